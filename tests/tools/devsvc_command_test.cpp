#include "tools/devsvc/service/DeviceCommand.h"
#include "tools/devsvc/service/ServiceMessages.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using devsvc::DeviceCommand;
using devsvc::ParseDeviceCommand;
using Kind = DeviceCommand::Kind;

struct ParsedCase {
  const char* line;
  Kind kind;
  std::uint32_t message;
  std::int64_t wParam;
  std::int64_t lParam;
};

class ParsedCommand : public ::testing::TestWithParam<ParsedCase> {};

TEST_P(ParsedCommand, GivesItsMessage) {
  const ParsedCase& c = GetParam();
  auto parsed = ParseDeviceCommand(c.line);
  ASSERT_TRUE(std::holds_alternative<DeviceCommand>(parsed)) << std::get<std::string>(parsed);
  const DeviceCommand& command = std::get<DeviceCommand>(parsed);
  EXPECT_EQ(command.kind, c.kind);
  EXPECT_EQ(command.message, c.message);
  EXPECT_EQ(command.wParam, c.wParam);
  EXPECT_EQ(command.lParam, c.lParam);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ParsedCommand,
    ::testing::Values(
        ParsedCase{"profile 3", Kind::Profile, 0x505, 9, 3},
        ParsedCase{"profile 0", Kind::Profile, 0x505, 9, 0}, ParsedCase{"  dpi\t2 ", Kind::Dpi, 0x505, 8, 2},
        ParsedCase{"ledmode 1", Kind::LedMode, 0x505, 10, 1},
        ParsedCase{"ledmode 2", Kind::LedMode, 0x505, 10, 2},
        ParsedCase{"ledmode 4", Kind::LedMode, 0x505, 10, 8},
        ParsedCase{"ledmode 6", Kind::LedMode, 0x505, 10, 32},
        ParsedCase{"dpilevels 2 4 6 10", Kind::DpiLevels, 0x4C8, 0, 0},
        ParsedCase{"unplug", Kind::Post, 0x500, 0, 0}, ParsedCase{"blank", Kind::Post, 0x50E, 0, 0},
        ParsedCase{"reset-profile", Kind::Post, 0x40A, 0, 11}, ParsedCase{"apply", Kind::Post, 0x40A, 0, 12},
        ParsedCase{"help", Kind::Post, 0x40A, 0, 22},
        ParsedCase{"raw 0x502 -1 0x7fffffffffffffff", Kind::Post, 0x502, -1, INT64_MAX},
        ParsedCase{"raw 1285 -9223372036854775808 0", Kind::Post, 0x505, INT64_MIN, 0},
        ParsedCase{"quit\r", Kind::Quit, 0, 0, 0}));

TEST(DeviceCommandParse, KeepsValuesAndLevels) {
  auto profile = std::get<DeviceCommand>(ParseDeviceCommand("profile 4"));
  EXPECT_EQ(profile.value, 4);
  auto levels = std::get<DeviceCommand>(ParseDeviceCommand("dpilevels 1 12 0x3 7"));
  EXPECT_EQ(levels.levels, (std::array<int, 4>{1, 12, 3, 7}));
}

class RejectedCommand : public ::testing::TestWithParam<const char*> {};

TEST_P(RejectedCommand, GivesAnError) {
  auto parsed = ParseDeviceCommand(GetParam());
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_FALSE(std::get<std::string>(parsed).empty());
}

INSTANTIATE_TEST_SUITE_P(Errors, RejectedCommand,
                         ::testing::Values("", "   ", "profile", "profile 5", "profile -1", "profile 3 4",
                                           "profile 3x", "dpi 4", "ledmode 0", "ledmode 7", "dpilevels 2 4 6",
                                           "dpilevels 2 4 6 13", "dpilevels 0 4 6 10",
                                           "dpilevels 2 4 6 10 12", "unplug now", "raw 0x505 9", "raw -1 0 0",
                                           "raw 0x100000000 0 0", "raw 1 9223372036854775808 0", "raw 1 0x 0",
                                           "raw 1 - 0", "PROFILE 3", "jump"));

}  // namespace
