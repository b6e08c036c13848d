// Profile tabs, profile file export and import, and the factory reset, on a
// settings store over a temporary data folder.

#include "common/IniFile.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"
#include "settings/profiles/ProfileOperations.h"

#include "support/SettingsTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace settings;
using settingstest::ReadFile;
using settingstest::TempFolder;
using settingstest::WriteFile;

struct Posted {
  std::uint32_t message;
  std::int64_t wParam, lParam;
  bool operator==(const Posted&) const = default;
};

class RecordingNotifier : public DeviceNotifier {
 public:
  void Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) override {
    posted.push_back({message, wParam, lParam});
  }
  std::vector<Posted> posted;
};

// Every field a value of its own that validation keeps.
std::unique_ptr<MouseSettings> Distinctive() {
  auto r = std::make_unique<MouseSettings>();
  static constexpr std::uint8_t kCodes[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15};
  for (int p = 0; p < MouseSettings::kProfiles; ++p) {
    ProfileRecord& profile = r->Profiles[p];
    profile.DPI = p % 4;
    for (int s = 0; s < 8; ++s) {
      ButtonAssignment& a = profile.Assignments[s];
      a.Slot = std::uint8_t(s + 1);
      a.Function = kCodes[(p * 8 + s) % std::size(kCodes)];
      a.Param1 = std::uint8_t(p);
      a.Param2 = std::uint8_t(s);
      a.SetKeyEvent(std::size_t(s), 0x80, std::uint8_t(4 + p));
    }
  }
  r->LeftCount = 11;
  r->RightCount = 12;
  r->MouseButtons = 6;
  r->Profile = 3;
  r->TrayEnabled = 0;
  r->UniversalScrollEnabled = 1;
  r->MouseSensitivity = 7;
  r->AccelerationEnabled = 1;
  r->LedStateOn = 0;
  r->LedColor = 0x00123456;
  r->DPI = 2;
  for (int i = 0; i < MouseSettings::kDpiStages; ++i) r->DpiStages[i] = {i % 2, i + 1, i + 5, i + 8};
  r->PollingRate = 4;
  r->DoubleClickSpeed = 17;
  r->WheelScrollLines = 6;
  r->LedMode = 5;
  for (int i = 0; i < MouseSettings::kLedModes; ++i) r->LedModes[i] = {i % 4 + 1, 10 - i, i + 1};
  r->Acceleration = 9;
  r->AngleV = 128;
  r->LiftV = 1;
  return r;
}

std::unique_ptr<MouseSettings> Factory() {
  auto r = std::make_unique<MouseSettings>();
  for (int i = 0; i < MouseSettings::kProfiles; ++i) SetProfileDefaults(*r, i);
  return r;
}

std::unique_ptr<MouseSettings> ReadBack(const std::string& path) {
  auto r = std::make_unique<MouseSettings>();
  ClearSettings(*r);
  ReadSettingsFile(*r, path, -1);
  return r;
}

class ProfilesTest : public testing::Test {
 protected:
  void SetUp() override { store.working() = *Factory(); }

  std::string SettingsPath() const { return folder / "Mouse.ini"; }
  bool SettingsWritten() const { return std::filesystem::exists(SettingsPath()); }

  TempFolder folder;
  RecordingNotifier notifier;
  SettingsStore store{folder / "Mouse.ini", &notifier};
};

TEST_F(ProfilesTest, SelectingTheCurrentProfileNeitherSavesNorPosts) {
  store.working().Profile = 2;
  EXPECT_FALSE(SelectProfile(store, &notifier, 2));
  for (int outside : {-1, 5}) EXPECT_FALSE(SelectProfile(store, &notifier, outside));
  EXPECT_EQ(store.working().Profile, 2);
  EXPECT_FALSE(SettingsWritten());
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(ProfilesTest, SelectingAnotherProfileSavesItAndPosts512) {
  EXPECT_TRUE(SelectProfile(store, &notifier, 4));
  EXPECT_EQ(store.working().Profile, 4);
  EXPECT_EQ(IniFile(SettingsPath()).GetInt("Setting", "Profile", -1), 4);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x512, 0, 0}}));
  EXPECT_TRUE(SelectProfile(store, nullptr, 1)) << "no service: saved all the same";
  EXPECT_EQ(IniFile(SettingsPath()).GetInt("Setting", "Profile", -1), 1);
}

TEST_F(ProfilesTest, ExportWritesEveryGlobalValueAndAllFiveProfilesOnly) {
  store.working() = *Distinctive();
  const std::string chosen = folder / "all.prof";
  ASSERT_TRUE(ExportProfileFile(store, chosen));
  EXPECT_EQ(*ReadBack(chosen), store.working());
  const IniFile file(chosen);
  EXPECT_EQ(file.GetString("Setting", "ProfileName", "<none>"), "<none>");
  EXPECT_EQ(file.GetString("GROUP4", "DPI", "<none>"), "0");
  EXPECT_FALSE(SettingsWritten());
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(ProfilesTest, ImportTakesTheFileWithProfileZeroAndStoresItsBareName) {
  const std::string chosen = folder / "my.prof";
  ASSERT_TRUE(WriteSettingsFile(*Distinctive(), chosen));  // its Profile is 3
  ASSERT_TRUE(ImportProfileFile(store, chosen));

  auto expected = Distinctive();
  expected->Profile = 0;
  EXPECT_EQ(store.working(), *expected);
  EXPECT_EQ(*ReadBack(SettingsPath()), *expected);
  EXPECT_EQ(IniFile(SettingsPath()).GetString("Setting", "ProfileName", ""), "my");
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x4FF, 0, 0}}));
  // The chosen file is rewritten with what was read, profile 0 included.
  EXPECT_EQ(IniFile(chosen).GetInt("Setting", "Profile", -1), 0);
}

TEST_F(ProfilesTest, ImportOfAPartialFileFillsItAndKeepsNotSetMarksValidated) {
  const std::string chosen = folder / "part.prof";
  WriteFile(chosen, "; kept\n[Setting]\nDoubleClickSpeed=9\nMouseButtons=0\n");
  ASSERT_TRUE(ImportProfileFile(store, chosen));
  const MouseSettings& w = store.working();
  EXPECT_EQ(w.DoubleClickSpeed, 9);
  EXPECT_EQ(w.MouseButtons, 8);
  EXPECT_EQ(w.PollingRate, 2);
  EXPECT_EQ(w.DpiStages[0].Level, -1);
  EXPECT_EQ(w.Profiles[2].Assignments[0].Function, 1);
  const std::string text = ReadFile(chosen);
  EXPECT_EQ(text.rfind("; kept\n[Setting]\n", 0), 0u) << text;
  EXPECT_NE(text.find("ButtonAssigned8="), std::string::npos);
  EXPECT_NE(text.find("[GROUP4]"), std::string::npos);
}

TEST_F(ProfilesTest, AFileThatIsNotAProfileFileIsRefusedAndLeftAsItWas) {
  static constexpr char kBinary[] = "\x89PNG\r\n\x1a\n\0\0[\x01]=";
  // clang-format off
  const std::pair<const char*, std::string> cases[] = {
      {"empty.prof", ""},
      {"other.prof", "[Window]\nLeft=10\n; Setting\n"},
      {"binary.prof", std::string(kBinary, sizeof kBinary - 1)},
      {"keys-elsewhere.prof", "[Settings]\nProfile=1\n[GROUP9]\nDPI=1\n"},
  };
  // clang-format on
  ASSERT_TRUE(store.SaveSettings());
  const std::string settingsBefore = ReadFile(SettingsPath());
  const MouseSettings workingBefore = store.working();
  for (const auto& [name, text] : cases) {
    const std::string chosen = folder / name;
    WriteFile(chosen, text);
    EXPECT_FALSE(ImportProfileFile(store, chosen)) << name;
    EXPECT_EQ(ReadFile(chosen), text) << name;
  }
  EXPECT_FALSE(ImportProfileFile(store, folder / "missing.prof"));
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.prof"));
  EXPECT_EQ(store.working(), workingBefore);
  EXPECT_EQ(ReadFile(SettingsPath()), settingsBefore);
  EXPECT_TRUE(notifier.posted.empty());
}

TEST(ProfileName, IsTheFileNameWithoutFolderAndExtension) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"my.prof", "my"},           {"/home/u/my.prof", "my"}, {"/a.b/c.d.prof", "c.d"},
      {"/x/noext", "noext"},       {"/x/.prof", ""},          {"", ""},
  };
  // clang-format on
  for (auto [path, name] : cases) EXPECT_EQ(ProfileName(path), name) << path;
}

TEST_F(ProfilesTest, ConfirmedResetRestoresFactoryValuesEverywhereAndApplies) {
  store.working() = *Distinctive();
  EXPECT_TRUE(ResetAllProfiles(store, true));
  auto expected = Distinctive();
  for (int i = 0; i < MouseSettings::kProfiles; ++i) SetProfileDefaults(*expected, i);
  expected->Profile = 0;
  EXPECT_EQ(store.working(), *expected);
  EXPECT_EQ(store.working().Profiles[4].Assignments[5].Function, 14);
  EXPECT_EQ(store.working().MouseButtons, 6) << "not a factory-reset value";
  EXPECT_EQ(*ReadBack(SettingsPath()), *expected);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x4FF, 0, 0}}));
}

TEST_F(ProfilesTest, CancelledResetChangesNothing) {
  store.working() = *Distinctive();
  EXPECT_FALSE(ResetAllProfiles(store, false));
  EXPECT_EQ(store.working(), *Distinctive());
  EXPECT_FALSE(SettingsWritten());
  EXPECT_TRUE(notifier.posted.empty());
}

}  // namespace
