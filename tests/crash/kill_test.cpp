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

#include "macros/model/MacroEntry.h"
#include "macros/model/MacroFile.h"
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

// Why the settings file is not complete, or empty when it is. With
// `editListed` the macro "Edit" must be listed first.
std::string SettingsProblem(const std::string& path, bool editListed = true) {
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
  if (editListed && ini.GetString("MACRO_LIST", "0", "") != "Edit") return "MACRO_LIST/0";
  return {};
}

// Why the macro file is not complete and consistent, or empty when it is.
// An imported file keeps the MacroFilePath of where it came from: checked
// only with `ownPath`.
std::string MacroProblem(const std::string& path, bool ownPath = true) {
  platform::IniBatch ini(path, platform::IniAccess::kRead);
  if (ini.document()->Text().empty()) return "empty";
  if (ownPath && ini.GetString("Setting", "MacroFilePath", "") != path) return "MacroFilePath";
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

  bool StartDriver(testsupport::ChildProcess& driver, unsigned seed, bool library = false) {
    std::vector<std::string> argv{CRASH_DRIVER, root.path(), std::to_string(seed)};
    if (library) argv.push_back("library");
    return driver.Start(argv, testsupport::EnvironmentWith({}), {.keepOutput = true, .keepError = true});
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
    bool changeBegun = false;
    for (const JournalEntry& e : entries) {
      changes += e.kind == JournalEntry::Kind::kDo;
      changeBegun = changeBegun || e.kind == JournalEntry::Kind::kDo;
      if (e.kind != JournalEntry::Kind::kWrite) continue;
      ++writes;
      // The start writes back what it read, and a write that changes no
      // byte replaces nothing: from the second start on (once every key is
      // there) the start reads the state the last kill left, never a
      // leftover temporary's, so it writes no settings file at all.
      if (run > 0 && !changeBegun && e.text == data + "Mouse.ini") {
        ADD_FAILURE() << "the start read something else: it rewrote the settings file (" << e.hash
                      << " where the last kill left " << states[e.text].front() << ")";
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
      // The macro file is not there until its first write (nothing deletes
      // it): a kill before that write's rename leaves it absent, as before.
      const bool notWrittenYet = now == kAbsent && file != data + "Mouse.ini";
      if (!notWrittenYet) {
        const std::string problem = file == data + "Mouse.ini" ? SettingsProblem(file) : MacroProblem(file);
        EXPECT_EQ(problem, "") << file;
      }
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

// The library user adds, renames, imports and deletes macros while it is
// killed: after every kill each listed name has its complete file, no name
// is listed twice, a rename under way left the macro under exactly one of
// its two names, every macro file is whole, and nothing else is left.
TEST_F(KilledProgram, EveryListedMacroHasItsCompleteFileWhateverTheLibraryChange) {
  SCOPED_TRACE("seed " + std::to_string(kSeed));
  const std::string macroFolder = data + "Macro/";
  fs::create_directories(root / "import");
  for (int i = 0; i < 5; ++i) {
    macros::MacroBlock block;
    for (int e = 0; e <= i; ++e) block[std::size_t(e)] = macros::MacroEntry::Key(std::uint8_t(4 + e), true);
    ASSERT_TRUE(
        macros::WriteMacroFile(root / ("import/Import" + std::to_string(i) + ".macro"), block, i + 1, i));
  }
  ASSERT_TRUE(macros::WriteMacroFile(macroFolder + "Edit.macro", macros::MacroBlock{}, 0, 0));
  std::mt19937 random(kSeed);
  int kills = 0, renames = 0, imports = 0, deletes = 0, news = 0, leftovers = 0;
  // Kills that cut a rename after its new file, after its list change.
  int cutBeforeList = 0, cutBeforeRemoval = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    fs::remove(journal);
    testsupport::ChildProcess driver;
    ASSERT_TRUE(StartDriver(driver, kSeed + static_cast<unsigned>(run), true)) << driver.Error();
    const bool ready = WaitForReady(driver);
    // Longer than the settings user's: a library change is up to three
    // flushed replacements.
    if (ready)
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 150)(random)));
    const bool killed = driver.Kill();
    ++kills;
    ASSERT_TRUE(ready) << "the driver ended or hung before its window was up";
    ASSERT_TRUE(killed) << "the driver ended before it was killed";

    std::string lastDo;
    for (const JournalEntry& e : crashtest::ReadJournal(journal)) {
      if (e.kind != JournalEntry::Kind::kDo) continue;
      lastDo = e.text;
      renames += e.text.rfind("rename ", 0) == 0;
      imports += e.text.rfind("import ", 0) == 0;
      deletes += e.text.rfind("delete ", 0) == 0;
      news += e.text == "new macro";
    }
    EXPECT_EQ(SettingsProblem(data + "Mouse.ini", false), "");
    platform::IniBatch ini(data + "Mouse.ini", platform::IniAccess::kRead);
    std::set<std::string> listed;
    for (int slot = 0; slot < 20; ++slot) {
      const std::string name = ini.GetString("MACRO_LIST", std::to_string(slot), "");
      if (name.empty()) continue;
      EXPECT_TRUE(listed.insert(name).second) << name << " listed twice";
      EXPECT_TRUE(fs::exists(macroFolder + name + ".macro")) << name << " listed without its file";
      EXPECT_EQ(MacroProblem(macroFolder + name + ".macro", false), "") << name;
    }
    if (lastDo.rfind("rename ", 0) == 0) {
      const std::string names = lastDo.substr(7);
      const std::string from = names.substr(0, names.find(' '));
      const std::string to = names.substr(names.find(' ') + 1);
      EXPECT_EQ(listed.count(from) + listed.count(to), 1u) << lastDo;
      cutBeforeList += listed.count(from) && fs::exists(macroFolder + to + ".macro");
      cutBeforeRemoval += listed.count(to) && fs::exists(macroFolder + from + ".macro");
    }
    for (const auto& e : fs::directory_iterator(data)) {
      const std::string name = e.path().filename().string();
      EXPECT_TRUE(name == "Mouse.ini" || name == "Mouse.ini.lock" || name == "Macro" ||
                  platform::IsReplacementTemporary(name))
          << data + name;
    }
    for (const auto& e : fs::directory_iterator(macroFolder)) {
      const std::string name = e.path().filename().string();
      if (platform::IsReplacementTemporary(name) || e.path().extension() == ".lock") continue;
      EXPECT_EQ(e.path().extension(), ".macro") << name;
      EXPECT_EQ(MacroProblem(e.path().string(), false), "") << name;
      leftovers += listed.count(e.path().stem().string()) == 0;
    }
    if (HasFailure()) break;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%d kills in %.1f s: %d new macros, %d renames, %d imports, %d deletes begun; "
      "renames cut after the new file %d, after the list change %d; %d unlisted macro "
      "files seen after kills\n",
      kills, seconds, news, renames, imports, deletes, cutBeforeList, cutBeforeRemoval, leftovers);
}

}  // namespace
