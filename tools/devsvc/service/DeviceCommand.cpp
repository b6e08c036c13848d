#include "tools/devsvc/service/DeviceCommand.h"

#include "tools/devsvc/service/ServiceMessages.h"

#include <charconv>
#include <optional>
#include <vector>

namespace devsvc {

namespace {

std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A whole word as a number: optional minus, then decimal digits or 0x and
// hex digits. None on anything else, including overflow.
std::optional<std::int64_t> ParseNumber(std::string_view word) {
  bool negative = !word.empty() && word.front() == '-';
  if (negative) word.remove_prefix(1);
  int base = 10;
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  if (word.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), magnitude, base);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(INT64_MAX);
  if (negative) {
    if (magnitude > kMaxPositive + 1) return std::nullopt;
    return static_cast<std::int64_t>(0 - magnitude);
  }
  if (magnitude > kMaxPositive) return std::nullopt;
  return static_cast<std::int64_t>(magnitude);
}

std::optional<int> ParseInRange(std::string_view word, int low, int high) {
  std::optional<std::int64_t> n = ParseNumber(word);
  if (!n || *n < low || *n > high) return std::nullopt;
  return static_cast<int>(*n);
}

struct FixedPost {
  std::string_view name;
  std::uint32_t message;
  std::int64_t lParam;
};

constexpr FixedPost kFixedPosts[] = {
    {"unplug", external::kMouseUnplugged, 0},
    {"blank", external::kShowBlankPage, 0},
    {"reset-profile", external::kServiceRequest, external::kRequestProfileDefaults},
    {"apply", external::kServiceRequest, external::kRequestApplySettings},
    {"help", external::kServiceRequest, external::kRequestHelp},
};

// Commands that take one number in a range and post 0x505.
struct ValueCommand {
  std::string_view name;
  DeviceCommand::Kind kind;
  int low;
  int high;
};

constexpr ValueCommand kValueCommands[] = {
    {"profile", DeviceCommand::Kind::Profile, 0, 4},
    {"dpi", DeviceCommand::Kind::Dpi, 0, 3},
    {"ledmode", DeviceCommand::Kind::LedMode, 1, 6},
};

std::string Expect(std::string_view name, std::string_view what) {
  return std::string(name) + ": expected " + std::string(what);
}

}  // namespace

std::variant<DeviceCommand, std::string> ParseDeviceCommand(std::string_view line) {
  std::vector<std::string_view> words = SplitWords(line);
  if (words.empty()) return std::string("empty command");
  std::string_view name = words[0];
  std::size_t argc = words.size() - 1;
  DeviceCommand command;

  for (const FixedPost& fixed : kFixedPosts) {
    if (name != fixed.name) continue;
    if (argc != 0) return Expect(name, "no arguments");
    command.message = fixed.message;
    command.lParam = fixed.lParam;
    return command;
  }

  for (const ValueCommand& vc : kValueCommands) {
    if (name != vc.name) continue;
    std::optional<int> value = argc == 1 ? ParseInRange(words[1], vc.low, vc.high) : std::nullopt;
    if (!value) {
      return Expect(name, "one number " + std::to_string(vc.low) + " to " + std::to_string(vc.high));
    }
    command.kind = vc.kind;
    command.value = *value;
    command.message = external::kDeviceSideChange;
    switch (vc.kind) {
      case DeviceCommand::Kind::Profile: command.wParam = external::kChangeProfile; break;
      case DeviceCommand::Kind::Dpi: command.wParam = external::kChangeDpiStage; break;
      default: command.wParam = external::kChangeLedMode; break;
    }
    command.lParam = vc.kind == DeviceCommand::Kind::LedMode ? LedModeBit(*value) : *value;
    return command;
  }

  if (name == "dpilevels") {
    if (argc != command.levels.size()) return Expect(name, "four levels 1 to 12");
    for (std::size_t i = 0; i < command.levels.size(); ++i) {
      std::optional<int> level = ParseInRange(words[i + 1], 1, 12);
      if (!level) return Expect(name, "four levels 1 to 12");
      command.levels[i] = *level;
    }
    command.kind = DeviceCommand::Kind::DpiLevels;
    command.message = external::kDpiStagesChanged;
    return command;
  }

  if (name == "raw") {
    std::optional<std::int64_t> n[3];
    for (std::size_t i = 0; i < 3 && i < argc; ++i) n[i] = ParseNumber(words[i + 1]);
    if (argc != 3 || !n[0] || !n[1] || !n[2] || *n[0] < 0 || *n[0] > UINT32_MAX) {
      return Expect(name, "MSG WPARAM LPARAM (MSG 0 to 0xFFFFFFFF)");
    }
    command.message = static_cast<std::uint32_t>(*n[0]);
    command.wParam = *n[1];
    command.lParam = *n[2];
    return command;
  }

  if (name == "quit") {
    if (argc != 0) return Expect(name, "no arguments");
    command.kind = DeviceCommand::Kind::Quit;
    return command;
  }

  return "unknown command \"" + std::string(name) + "\"";
}

std::string_view DeviceCommandUsage() {
  return "  profile N            write Setting/Profile=N (0..4), post 0x505 9 N\n"
         "  dpi N                write the current profile's DPI and Setting/DPI (0..3), post 0x505 8 N\n"
         "  ledmode M            write Setting/LedMode=M (1..6), post 0x505 10 with the mode's bit\n"
         "  dpilevels A B C D    write DPI_INFO1..4 with these levels (1..12), post 0x4C8\n"
         "  unplug               post 0x500\n"
         "  blank                post 0x50E\n"
         "  reset-profile        post 0x40A 0 11\n"
         "  apply                post 0x40A 0 12\n"
         "  help                 post 0x40A 0 22\n"
         "  raw MSG WPARAM LPARAM  post any message (decimal or 0x hex)\n"
         "  quit                 end the stand-in (standard input only)\n";
}

}  // namespace devsvc
