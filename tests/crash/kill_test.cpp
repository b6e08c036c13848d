// The program killed (SIGKILL) at random moments while a scripted user keeps
// changing settings and macros, 200 times over the same files. After every
// kill Mouse.ini and every macro file parse completely and hold exactly the
// text of the last replacement journaled before the kill or of the one before
// it (never a mix, never a cut or empty file); files left over are only our
// temporary files and the lock files; and the next start reads the state
// the kill left, not a temporary.
//
// The driver (crash_driver) journals each replacement's text before its
// rename; this test waits for its "ready", sleeps 1-50 ms and kills it.

#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniBatch.h"
#include "settings/SettingsFile.h"
#include "tests/crash/support/CrashJournal.h"
#include "tests/platform/os_test_support.h"
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using crashtest::JournalEntry;
using ostest::ReadFile;
using ostest::TempFolder;
using ostest::WriteFile;

constexpr unsigned kSeed = 20261231;
constexpr int kKills = 200;
constexpr char kAbsent[] = "absent";

std::string StateOf(const std::string& path) {
  std::string text;
  return platform::ReadWholeFile(path, text) == platform::FileReadResult::kRead ? crashtest::TextHash(text)
                                                                                : kAbsent;
}

// Why the settings file is not complete, or empty when it is.
std::string SettingsProblem(const std::string& path) {
  platform::IniBatch ini(path, platform::IniAccess::kRead);
  if (ini.document()->Text().empty()) return "empty";
  for (const char* key :
       {"Profile", "TrayEnabled", "MouseButtons", "PollingRate", "LeftCount", "RightCount",
        "WheelScrollLines", "MouseSensitivity", "DoubleClickSpeed", "AccelerationEnabled", "Acceleration",
        "UniversalScrollEnabled", "AngleV", "LiftV", "DPI", "LedStateOn", "LedColor", "LedMode"})
    if (ini.GetString("Setting", key, "\n") == "\n") return std::string("no Setting/") + key;
  std::vector<unsigned char> block(644);
  auto readsAs = [&](const std::string& section, const std::string& key, std::size_t size) {
    return ini.GetBlock(section, key, block.data(), size);
  };
  for (int i = 1; i <= 4; ++i)
    if (!readsAs("Setting", "DPI_INFO" + std::to_string(i), 16)) return "DPI_INFO" + std::to_string(i);
  for (int i = 1; i <= 6; ++i)
    if (!readsAs("Setting", "LED_MODE_INFO" + std::to_string(i), 12))
      return "LED_MODE_INFO" + std::to_string(i);
  for (int p = 0; p < 5; ++p)
    for (int s = 1; s <= 8; ++s)
      if (!readsAs(settings::ProfileGroupSection(p), "ButtonAssigned" + std::to_string(s), 644))
        return settings::ProfileGroupSection(p) + "/ButtonAssigned" + std::to_string(s);
  if (ini.GetString("MACRO_LIST", "0", "") != "Edit") return "MACRO_LIST/0";
  return {};
}

// Why the macro file is not complete and consistent, or empty when it is.
std::string MacroProblem(const std::string& path) {
  platform::IniBatch ini(path, platform::IniAccess::kRead);
  if (ini.document()->Text().empty()) return "empty";
  if (ini.GetString("Setting", "MacroFilePath", "") != path) return "MacroFilePath";
  std::vector<unsigned char> block(180);
  if (!ini.GetBlock("Setting", "MacroSetting_0", block.data(), block.size())) return "MacroSetting_0";
  int used = 0;
  for (std::size_t i = 0; i < block.size(); i += 3) used += (block[i] | block[i + 1] | block[i + 2]) != 0;
  if (ini.GetInt("Setting", "Count", -1) != used) return "Count is not the block's";
  const int loop = ini.GetInt("Setting", "LoopTime", -1);
  if (loop < 0 || loop > 255) return "LoopTime";
  return {};
}

class KilledProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "program");
    fs::copy(std::string(BRONTEL_PROGRAM_DIR) + "skins", root / "program/skins", fs::copy_options::recursive);
    fs::copy_file(std::string(BRONTEL_PROGRAM_DIR) + "Strings.xml", root / "program/Strings.xml");
    root.MakePrivateFolder("runtime");
    WriteFile(data + "Mouse.ini", "[MACRO_LIST]\n0=Edit\n");
    fs::create_directories(data + "Macro");
  }

  bool StartDriver(testsupport::ChildProcess& driver, unsigned seed) {
    return driver.Start({CRASH_DRIVER, root.path(), std::to_string(seed)}, testsupport::EnvironmentWith({}),
                        {.keepOutput = true, .keepError = true});
  }

  // Waits for the journal's "ready"; false when the driver ended or 20 s passed.
  bool WaitForReady(testsupport::ChildProcess& driver) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (ReadFile(journal).find("ready\n") != std::string::npos) return true;
      if (!driver.Running()) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
  }

  // The tracked files: Mouse.ini and every macro file.
  std::set<std::string> TrackedFiles(const std::vector<JournalEntry>& entries) const {
    std::set<std::string> files{data + "Mouse.ini"};
    for (const auto& e : fs::directory_iterator(data + "Macro"))
      if (e.path().extension() == ".macro") files.insert(e.path().string());
    for (const JournalEntry& e : entries)
      if (e.kind == JournalEntry::Kind::kWrite) files.insert(e.text);
    return files;
  }

  // Files in the data and macro folders that are not the program's own.
  std::vector<std::string> Strangers(int& temporaries) const {
    std::vector<std::string> strangers;
    for (const std::string& folder : {data, data + "Macro/"}) {
      for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name == "Mouse.ini" || name == "Macro" || name == "Edit.macro" || name == "Mouse.ini.lock" ||
            name == "Edit.macro.lock")
          continue;
        if (platform::IsReplacementTemporary(name)) {
          ++temporaries;
          continue;
        }
        strangers.push_back(folder + name);
      }
    }
    return strangers;
  }

  TempFolder root;
  std::string data = root / "config/Brontel/GamingMouse/";
  std::string journal = root / "journal.txt";
};

TEST_F(KilledProgram, EveryFileHoldsTheStateBeforeOrAfterTheLastChange) {
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  std::mt19937 random(kSeed);
  std::map<std::string, std::string> known;  // file -> its state after the last kill
  int kills = 0, changes = 0, writes = 0, cutBetweenJournalAndRename = 0;
  const auto start = std::chrono::steady_clock::now();

  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    for (const std::string& file : TrackedFiles({})) known.emplace(file, StateOf(file));
    fs::remove(journal);  // so the last run's "ready" is never taken for this one's
    testsupport::ChildProcess driver;
    ASSERT_TRUE(StartDriver(driver, kSeed + static_cast<unsigned>(run))) << driver.Error();
    const bool ready = WaitForReady(driver);
    if (ready) {
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 50)(random)));
    }
    const bool killed = driver.Kill();
    ++kills;
    ASSERT_TRUE(ready) << "the driver ended or hung before its window was up";
    ASSERT_TRUE(killed) << "the driver ended before it was killed";

    const std::vector<JournalEntry> entries = crashtest::ReadJournal(journal);

    std::map<std::string, std::vector<std::string>> states;  // file -> known, then each write
    for (const std::string& file : TrackedFiles(entries))
      states[file] = {known.count(file) ? known[file] : kAbsent};
    bool firstSettingsWrite = true;
    for (const JournalEntry& e : entries) {
      changes += e.kind == JournalEntry::Kind::kDo;
      if (e.kind != JournalEntry::Kind::kWrite) continue;
      ++writes;
      // The start rewrites the settings file with what it read: the
      // state the last kill left (from the second start on, once every
      // key is there), never a leftover temporary's.
      if (run > 0 && firstSettingsWrite && e.text == data + "Mouse.ini") {
        EXPECT_EQ(e.hash, states[e.text].front()) << "the start read something else";
        firstSettingsWrite = false;
      }
      states[e.text].push_back(e.hash);
    }
    for (auto& [file, candidates] : states) {
      const std::string now = StateOf(file);
      const std::size_t n = candidates.size();
      const bool last = now == candidates[n - 1];
      const bool before = n >= 2 && now == candidates[n - 2];
      EXPECT_TRUE(last || before) << file << " holds a state never journaled";
      cutBetweenJournalAndRename += !last && before;
      const std::string problem = file == data + "Mouse.ini" ? SettingsProblem(file) : MacroProblem(file);
      EXPECT_EQ(problem, "") << file;
      known[file] = now;
    }
    int temporaries = 0;
    EXPECT_EQ(Strangers(temporaries), std::vector<std::string>{});
    if (HasFailure()) break;
  }
  int temporaries = 0;
  Strangers(temporaries);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%d kills in %.1f s: %d changes begun, %d replacements journaled, %d kills between a "
      "replacement's journal line and its rename, %d temporary files left\n",
      kills, seconds, changes, writes, cutBetweenJournalAndRename, temporaries);
}

}  // namespace
