// Reading and writing the settings file: key names, defaults, block values,
// what else in the file survives, and one replacement against key by key.

#include "common/IniFile.h"
#include "common/Utf16Text.h"
#include "settings/FactoryValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

#include "support/SettingsTestSupport.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace settings;
using settingstest::Fixture;
using settingstest::ReadFile;
using settingstest::TempFolder;
using settingstest::WriteFile;

std::unique_ptr<MouseSettings> Cleared() {
  auto r = std::make_unique<MouseSettings>();
  ClearSettings(*r);
  return r;
}

// A record where every field differs from its neighbours.
std::unique_ptr<MouseSettings> Varied() {
  auto r = Cleared();
  for (int p = 0; p < 5; ++p) SetProfileDefaults(*r, p);
  r->Profile = 2;
  r->TrayEnabled = 0;
  r->MouseButtons = 7;
  r->LeftCount = 123;
  r->RightCount = -45;
  r->PollingRate = 8;
  r->LedColor = 0x00FF8040;
  r->DpiStages[2] = {1, 3, 5, 7};
  r->LedModes[5] = {4, 2, 0};
  r->Profiles[4].DPI = 3;
  r->Profiles[4].Assignments[7].Function = 6;
  r->Profiles[4].Assignments[7].SetMacroNameText(u"Reload");
  return r;
}

std::u16string FieldText(const std::array<char16_t, ProfileRecord::kTextUnits>& field) {
  return std::u16string(Utf16FieldText(field.data(), field.size()));
}

std::string Line(const std::string& text, const std::string& key) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key + "=", 0) == 0) return line;
  }
  return {};
}

TEST(SettingsFileTest, ProfileSectionNames) {
  EXPECT_EQ(ProfileGroupSection(-1), "GROUP");
  EXPECT_EQ(ProfileGroupSection(0), "GROUP");
  EXPECT_EQ(ProfileGroupSection(1), "GROUP1");
  EXPECT_EQ(ProfileGroupSection(4), "GROUP4");
}

TEST(SettingsFileTest, FactoryStageOneIsStoredWithItsChecksum) {
  TempFolder folder;
  auto r = Varied();
  ASSERT_TRUE(WriteSettingsFile(*r, folder / "Mouse.ini"));
  const std::string text = ReadFile(folder / "Mouse.ini");
  EXPECT_EQ(Line(text, "DPI_INFO1"), "DPI_INFO1=0000000002000000020000000200000006");
  EXPECT_EQ(Line(text, "LED_MODE_INFO2"),
            "LED_MODE_INFO2=010000000A00000009000000"
            "14");
}

TEST(SettingsFileTest, WriteThenReadGivesTheSameRecord) {
  TempFolder folder;
  auto written = Varied();
  ASSERT_TRUE(WriteSettingsFile(*written, folder / "Mouse.ini"));
  auto read = Cleared();
  ReadSettingsFile(*read, folder / "Mouse.ini", -1);
  EXPECT_EQ(*read, *written);
}

TEST(SettingsFileTest, AnyChangedDigitOfABlockFailsItsRead) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  auto r = Varied();
  ASSERT_TRUE(WriteSettingsFile(*r, path));
  const std::string good = ReadFile(path);
  const std::size_t value = good.find("DPI_INFO2=") + 10;
  for (std::size_t i = 0; i < 34; ++i) {
    std::string bad = good;
    bad[value + i] = bad[value + i] == '0' ? '1' : '0';
    WriteFile(path, bad);
    auto read = Cleared();
    ReadSettingsFile(*read, path, -1);
    EXPECT_EQ(read->DpiStages[1], (DpiInfo{-1, -1, -1, -1})) << "digit " << i;
    EXPECT_EQ(read->DpiStages[0], kFactoryDpiStages[0]);
  }
}

TEST(SettingsFileTest, ReadsForeignFilesWithCrLfBomAndAnyCase) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, Fixture("foreign_mouse.ini"));
  auto r = Cleared();
  ReadSettingsFile(*r, path, -1);
  EXPECT_EQ(r->Profile, 3);
  EXPECT_EQ(r->MouseButtons, 6);
  EXPECT_EQ(r->PollingRate, 4);
  EXPECT_EQ(r->LedColor, 16711680);
  EXPECT_EQ(r->DpiStages[0], kFactoryDpiStages[0]);
  EXPECT_EQ(r->DpiStages[1], (DpiInfo{-1, -1, -1, -1}));
  EXPECT_EQ(r->LeftCount, 0);  // missing: default 0, not -1
  EXPECT_EQ(r->DPI, -1);
  EXPECT_EQ(FieldText(r->Profiles[2].Name), u"Shooter");
  EXPECT_EQ(FieldText(r->Profiles[2].Exe), u"game.exe");
  EXPECT_EQ(r->Profiles[2].DPI, 3);
  EXPECT_EQ(r->Profiles[1].DPI, -1);

  WriteFile(path, "[setting]\nprofile=3\nPOLLINGRATE=4\n[group2]\ndpi=2\n");
  ReadSettingsFile(*r, path, -1);
  EXPECT_EQ(r->Profile, 3);
  EXPECT_EQ(r->PollingRate, 4);
  EXPECT_EQ(r->Profiles[2].DPI, 2);
}

TEST(SettingsFileTest, GivenProfileReplacesTheFilesAndMissingProfileIsZero) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, "[Setting]\nProfile=3\n");
  auto r = Cleared();
  ReadSettingsFile(*r, path, 0);
  EXPECT_EQ(r->Profile, 0);
  ReadSettingsFile(*r, path, 4);
  EXPECT_EQ(r->Profile, 4);
  ReadSettingsFile(*r, path, -1);
  EXPECT_EQ(r->Profile, 3);
  WriteFile(path, "[Setting]\nPollingRate=1\n");
  ReadSettingsFile(*r, path, -1);
  EXPECT_EQ(r->Profile, 0);
}

TEST(SettingsFileTest, NameAndExeAreCutTo259Units) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, "[GROUP1]\nName=" + std::string(300, 'n') + "\nExe=" + std::string(259, 'e') + "\n");
  ProfileRecord p{};
  ReadProfileGroup(p, 1, path);
  EXPECT_EQ(FieldText(p.Name), std::u16string(259, u'n'));
  EXPECT_EQ(FieldText(p.Exe), std::u16string(259, u'e'));
}

TEST(SettingsFileTest, WritePollingRateChangesOnlyThatLine) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  const std::string before = Fixture("foreign_mouse.ini");
  WriteFile(path, before);
  ASSERT_TRUE(WritePollingRate(8, path));
  std::string expected = before;
  expected.replace(expected.find("PollingRate = 4 \r"), 17, "PollingRate =8\r");
  EXPECT_EQ(ReadFile(path), expected);
}

TEST(SettingsFileTest, SaveKeepsCommentsUnknownKeysAndTheMacroList) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  const std::string before = Fixture("foreign_mouse.ini");
  WriteFile(path, before);
  auto r = Varied();
  ASSERT_TRUE(WriteSettingsFile(*r, path));
  const std::string after = ReadFile(path);
  for (const char* kept :
       {"\xEF\xBB\xBF; Brontel mouse settings, edited by hand\r\n[Setting]\r\n", "VendorTweak=on\r\n",
        "ProfileName=club\r\n",
        "\r\n; the macro library\r\n[MACRO_LIST]\r\n"
        "0=Fire\r\n2=Reload\r\n[GROUP2]\r\nName=Shooter\r\nExe=  game.exe  \r\nDPI=1\r\n"}) {
    EXPECT_NE(after.find(kept), std::string::npos) << kept;
  }
  // Known keys are rewritten where they stand, the rest follows the last key.
  EXPECT_NE(after.find("Profile=2\r\nTrayEnabled=0\r\nMouseButtons=7\r\nPollingRate =8\r\n"),
            std::string::npos);
  EXPECT_NE(after.find("ProfileName=club\r\nLeftCount=123\n"), std::string::npos);
  auto read = Cleared();
  ReadSettingsFile(*read, path, -1);
  EXPECT_EQ(read->Profiles[4], r->Profiles[4]);
}

TEST(SettingsFileTest, OneReplacementEqualsKeyByKeyWriting) {
  for (const std::string& start : {std::string(), Fixture("foreign_mouse.ini")}) {
    TempFolder folder;
    WriteFile(folder / "batch.ini", start);
    WriteFile(folder / "single.ini", start);
    auto r = Varied();
    ASSERT_TRUE(WriteSettingsFile(*r, folder / "batch.ini", platform::FileFlush::kNoFlush));
    IniFile single(folder / "single.ini");
    single.SetFlush(platform::FileFlush::kNoFlush);
    ASSERT_TRUE(WriteSettingsKeys(*r, single));
    EXPECT_EQ(ReadFile(folder / "batch.ini"), ReadFile(folder / "single.ini"));
  }
}

TEST(SettingsFileTest, ReadDpiStagesReadsOnlyTheStages) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, Fixture("cut_block.ini"));
  auto r = Varied();
  const auto before = std::make_unique<MouseSettings>(*r);
  ReadDpiStages(*r, path);
  EXPECT_EQ(r->DpiStages[0], (DpiInfo{1, 3, 4, 5}));
  r->DpiStages[0] = before->DpiStages[0];
  EXPECT_EQ(*r, *before);  // the cut DPI_INFO2 and everything else unchanged
}

TEST(SettingsFileTest, WritesToAMissingFolderFail) {
  TempFolder folder;
  auto r = Varied();
  EXPECT_FALSE(WriteSettingsFile(*r, folder / "gone/Mouse.ini"));
  EXPECT_FALSE(WritePollingRate(2, folder / "gone/Mouse.ini"));
  EXPECT_FALSE(WriteProfileGroup(r->Profiles[0], 0, folder / "gone/Mouse.ini"));
}

}  // namespace
