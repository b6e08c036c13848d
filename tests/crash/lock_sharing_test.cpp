// The program and the device-service stand-in writing Mouse.ini at the same
// time: the real brontel-devsvc plays "profile N" commands as fast as it can
// while this process saves other keys through the program's own code (the
// macro library's slots and the polling rate). Each side's keys must hold
// what that side wrote last; with the shared lock neither loses any.
//
// Probe: with BRONTEL_PROBE_WITHOUT_LOCK=1 a folder stands where the lock
// file goes, so neither side can take the lock and both write without it;
// the test only prints how many keys were lost (then skips).

#include "macros/model/MacroLibrary.h"
#include "platform/ini/FileLock.h"
#include "platform/ini/IniFunctions.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tests/platform/os_test_support.h"
#include "tests/support/ChildProcess.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using ostest::EnvGuard;
using ostest::TempFolder;

const std::string kStandIn = std::string(BRONTEL_PROGRAM_DIR) + "brontel-devsvc";
constexpr int kRounds = 12;
constexpr int kCommandsPerRound = 20;

// The stand-in running with its standard input and output on pipes.
class StandIn {
 public:
  explicit StandIn(const std::string& dataFolder) {
    if (!child_.Start({kStandIn, "--data", dataFolder}, testsupport::EnvironmentWith({}),
                      {.pipeInput = true, .captureOutput = true, .keepError = true}))
      throw std::runtime_error(child_.Error());
  }

  bool Send(const std::string& text) { return child_.Write(text); }
  // The next complete output line, waiting at most `waitMs`; nullopt when none.
  std::optional<std::string> Line(int waitMs) { return child_.NextLine(std::chrono::milliseconds(waitMs)); }
  // Exit status after "quit"; -1 when it did not end within a minute.
  int Quit() {
    Send("quit\n");
    return child_.WaitExit(std::chrono::minutes(1)).value_or(-1);
  }

 private:
  testsupport::ChildProcess child_;
};

struct Figures {
  int programWrites = 0;
  int standInWrites = 0;
  int programKeysLost = 0;  // a slot or PollingRate not as the program last wrote it
  int standInKeysLost = 0;  // Profile not as the stand-in last wrote it, at a round's end
};

class SharedSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto record = std::make_unique<settings::MouseSettings>();
    settings::ClearSettings(*record);
    settings::SetProfileDefaults(*record, 0);
    record->Profile = 0;
    ASSERT_TRUE(settings::WriteSettingsFile(*record, SettingsFile()));
  }
  std::string SettingsFile() const { return data / "Mouse.ini"; }

  // Both writers at once for kRounds rounds; the figures of what was lost.
  Figures WriteFromBothSides() {
    Figures figures;
    StandIn standIn(data.path());
    const std::optional<std::string> ready = standIn.Line(5000);
    EXPECT_TRUE(ready && ready->rfind("ready ", 0) == 0) << ready.value_or("<nothing>");

    macros::MacroLibrary library(SettingsFile(), data / "Macro/");
    std::array<std::string, macros::MacroLibrary::kSlots> slots{};  // what the program wrote
    int polling = 0, filled = 0, serial = 0;
    bool adding = true;
    auto checkProgramKeys = [&] {
      for (int s = 0; s < macros::MacroLibrary::kSlots; ++s) {
        const std::string now = platform::IniReadString(SettingsFile(), "MACRO_LIST", std::to_string(s), "");
        if (now != slots[static_cast<std::size_t>(s)]) {
          ++figures.programKeysLost;
          slots[static_cast<std::size_t>(s)] = now;  // go on from what is there
        }
      }
      filled = 0;
      for (const std::string& s : slots) filled += !s.empty();
      if (platform::IniReadInt(SettingsFile(), "Setting", "PollingRate", -1) != polling)
        ++figures.programKeysLost;
    };

    for (int round = 0; round < kRounds; ++round) {
      int lastProfile = -1;
      std::string commands;
      for (int c = 0; c < kCommandsPerRound; ++c) {
        lastProfile = (round + c + 1) % 5;
        commands += "profile " + std::to_string(lastProfile) + "\n";
      }
      EXPECT_TRUE(standIn.Send(commands));
      int answered = 0;
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (answered < kCommandsPerRound) {
        if (std::chrono::steady_clock::now() > deadline) {
          ADD_FAILURE() << "the stand-in answered " << answered << " commands of round " << round;
          return figures;
        }
        // One change of the program's own keys, then a look at them.
        if (adding && filled < macros::MacroLibrary::kSlots) {
          const std::string name = "M" + std::to_string(++serial);
          for (std::string& s : slots)
            if (s.empty()) {
              s = name;
              break;
            }
          library.AddMacroName(name);
        } else {
          adding = filled == 0;
          for (std::string& s : slots)
            if (!s.empty()) {
              library.RemoveMacroName(s);
              s.clear();
              break;
            }
        }
        polling = 1 + serial % 8;
        settings::WritePollingRate(polling, SettingsFile());
        figures.programWrites += 2;
        checkProgramKeys();
        while (const std::optional<std::string> line = standIn.Line(0)) {
          EXPECT_NE(line->find("wrote Profile="), std::string::npos) << *line;
          ++answered;
          ++figures.standInWrites;
        }
      }
      if (platform::IniReadInt(SettingsFile(), "Setting", "Profile", -1) != lastProfile)
        ++figures.standInKeysLost;
    }
    EXPECT_EQ(standIn.Quit(), 0);
    return figures;
  }

  TempFolder runtime;
  TempFolder data;
  EnvGuard runtimeEnv{"XDG_RUNTIME_DIR", runtime.path()};
};

TEST_F(SharedSettingsFile, NeitherWriterLosesTheOthersKeys) {
  const bool probe = std::getenv("BRONTEL_PROBE_WITHOUT_LOCK") != nullptr;
  if (probe) {
    const std::string lock = platform::FileLock::LockPathOf(SettingsFile());
    std::filesystem::remove(lock);
    ASSERT_TRUE(std::filesystem::create_directory(lock)) << lock;
  }
  const Figures f = WriteFromBothSides();
  std::printf(
      "%s: program %d writes, %d of its keys lost; stand-in %d writes, %d of %d rounds "
      "ended without its last profile\n",
      probe ? "without the lock" : "with the lock", f.programWrites, f.programKeysLost,
      f.standInWrites, f.standInKeysLost, kRounds);
  if (probe) GTEST_SKIP() << "probe only";
  EXPECT_GT(f.standInWrites, 0);
  EXPECT_EQ(f.programKeysLost, 0);
  EXPECT_EQ(f.standInKeysLost, 0);
}

}  // namespace
