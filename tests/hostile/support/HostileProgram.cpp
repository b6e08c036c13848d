#include "tests/hostile/support/HostileProgram.h"

#include <filesystem>

#include "macros/model/MacroFile.h"
#include "common/IniFile.h"
#include "settings/SettingsFile.h"

namespace fs = std::filesystem;

namespace hostile {
namespace {

constexpr const char* kIntegerKeys[] = {
    "Profile", "TrayEnabled", "MouseButtons", "PollingRate", "LeftCount", "RightCount",
    "WheelScrollLines", "MouseSensitivity", "DoubleClickSpeed", "AccelerationEnabled",
    "Acceleration", "UniversalScrollEnabled", "AngleV", "LiftV", "DPI", "LedStateOn",
    "LedColor", "LedMode"};

std::string Listing(const std::map<std::string, std::string>& files) {
  std::string out;
  for (const auto& [path, content] : files) out += path + " (" + std::to_string(content.size()) + " bytes) ";
  return out;
}

}  // namespace

std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = fs::relative(entry.path(), folder).string();
    files[relative] = entry.is_regular_file() ? uitest::ProgramHarness::ReadFile(entry.path().string())
                                              : std::string("<folder>");
  }
  return files;
}

testing::AssertionResult SettingsFileParses(const std::string& path) {
  const settings::IniFile ini(path);
  // No value holds a line break, so this default shows a missing key.
  constexpr char kMissing[] = "\n";
  for (const char* key : kIntegerKeys)
    if (ini.GetString(settings::kSettingSection, key, kMissing) == kMissing)
      return testing::AssertionFailure() << "no Setting/" << key;
  auto block = [&](const std::string& section, const std::string& key, std::size_t size) {
    std::string buffer(size, '\0');
    return ini.GetStruct(section, key, buffer.data(), size);
  };
  for (int i = 1; i <= 4; ++i)
    if (!block(settings::kSettingSection, "DPI_INFO" + std::to_string(i), settings::DpiInfo::kSize))
      return testing::AssertionFailure() << "DPI_INFO" << i << " does not read";
  for (int i = 1; i <= 6; ++i)
    if (!block(settings::kSettingSection, "LED_MODE_INFO" + std::to_string(i), settings::LedModeInfo::kSize))
      return testing::AssertionFailure() << "LED_MODE_INFO" << i << " does not read";
  for (int p = 0; p < settings::MouseSettings::kProfiles; ++p)
    for (int slot = 1; slot <= 8; ++slot)
      if (!block(settings::ProfileGroupSection(p), "ButtonAssigned" + std::to_string(slot),
                 settings::ButtonAssignment::kSize))
        return testing::AssertionFailure() << "profile " << p << " ButtonAssigned" << slot << " does not read";
  return testing::AssertionSuccess();
}

testing::AssertionResult MacroFileParses(const std::string& path) {
  macros::MacroBlock block;
  if (!macros::ReadMacroFile(path, block)) return testing::AssertionFailure() << path << " does not read";
  return testing::AssertionSuccess();
}

HostileProgram::HostileProgram() {
  fs::create_directories(DecoyFolder());
  uitest::ProgramHarness::WriteFile(DecoyFolder() + "notes.txt", "the user's own file\n");
}

void HostileProgram::Check(const std::function<void()>& session) {
  const auto programBefore = Snapshot(p.ProgramFolder());
  const auto decoyBefore = Snapshot(DecoyFolder());
  bool started = false;
  p.Run([&] {
    started = p.Main() != nullptr;
    if (session) session();
  });
  EXPECT_TRUE(started) << "the main window did not come up";
  const auto programAfter = Snapshot(p.ProgramFolder());
  EXPECT_TRUE(programAfter == programBefore) << "the program folder changed: " << Listing(programAfter);
  const auto decoyAfter = Snapshot(DecoyFolder());
  EXPECT_TRUE(decoyAfter == decoyBefore) << "the decoy folder changed: " << Listing(decoyAfter);
  // Only the data folder is the program's; everything else of the root
  // (configuration folder, runtime folder) holds nothing new but it.
  for (const auto& entry : fs::directory_iterator(p.ConfigFolder()))
    EXPECT_EQ(entry.path().filename(), "Brontel") << "written outside the data folder";
  EXPECT_TRUE(SettingsFileParses(p.SettingsFile()));
  const std::string macros = p.DataFolder() + "Macro";
  if (fs::exists(macros)) {
    for (const auto& entry : fs::directory_iterator(macros)) {
      if (entry.path().extension() == ".macro") {
        EXPECT_TRUE(MacroFileParses(entry.path().string()));
      }
    }
  }
}

}  // namespace hostile
