// The main window's settings: loading through the scratch copy, saving the
// working copy, announcing it, and what damaged files load to.

#include "settings/FactoryValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "settings/SettingsStore.h"

#include "support/SettingsTestSupport.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace settings;
using settingstest::Fixture;
using settingstest::ReadFile;
using settingstest::TempFolder;
using settingstest::WriteFile;

struct Posted {
  std::uint32_t message;
  std::int64_t wParam, lParam;
  std::string fileAtPost;  // the settings file as the service would read it
};

class RecordingNotifier : public DeviceNotifier {
 public:
  explicit RecordingNotifier(std::string path) : path_(std::move(path)) {}
  void Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) override {
    posted.push_back({message, wParam, lParam, ReadFile(path_)});
  }
  std::vector<Posted> posted;

 private:
  std::string path_;
};

class SettingsStoreTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder / "Mouse.ini";
  RecordingNotifier notifier{path};
  SettingsStore store{path, &notifier};

  void SetUp() override { store.SetFlush(platform::FileFlush::kNoFlush); }

  // What every key of a record fresh from ClearSettings and an empty file
  // is written as.
  static std::string NotSetFileText() {
    std::string text = "[Setting]\nProfile=0\n";
    for (const char* key : {"TrayEnabled", "MouseButtons", "PollingRate"}) {
      text += std::string(key) + "=-1\n";
    }
    text += "LeftCount=0\nRightCount=0\n";
    for (const char* key : {"WheelScrollLines", "MouseSensitivity", "DoubleClickSpeed", "AccelerationEnabled",
                            "Acceleration", "UniversalScrollEnabled", "AngleV", "LiftV"}) {
      text += std::string(key) + "=-1\n";
    }
    for (int i = 1; i <= 4; ++i) {
      text += "DPI_INFO" + std::to_string(i) + "=" + Repeat("FF", 16) + "F0\n";
    }
    for (int i = 1; i <= 6; ++i) {
      text += "LED_MODE_INFO" + std::to_string(i) + "=" + Repeat("FF", 12) + "F4\n";
    }
    for (const char* key : {"DPI", "LedStateOn", "LedColor", "LedMode"}) {
      text += std::string(key) + "=-1\n";
    }
    for (int p = 0; p < 5; ++p) {
      text += "[" + ProfileGroupSection(p) + "]\nDPI=-1\n";
      for (int s = 1; s <= 8; ++s) {
        char slot[3];
        std::snprintf(slot, sizeof slot, "%02X", s);
        // Slot s, code FF, 01, 00, zeros; the byte sum is s + 256.
        text +=
            "ButtonAssigned" + std::to_string(s) + "=" + slot + "FF0100" + Repeat("00", 640) + slot + "\n";
      }
    }
    return text;
  }

  static std::string Repeat(const std::string& part, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += part;
    return out;
  }

  void ExpectValidatedNotSet(const MouseSettings& w) {
    EXPECT_EQ(w.Profile, 0);
    EXPECT_EQ(w.MouseButtons, 8);
    EXPECT_EQ(w.TrayEnabled, 1);
    EXPECT_EQ(w.PollingRate, 2);
    EXPECT_EQ(w.DPI, -1);
    EXPECT_EQ(w.LedMode, -1);
    for (const DpiInfo& s : w.DpiStages) EXPECT_EQ(s, (DpiInfo{-1, -1, -1, -1}));
    for (const LedModeInfo& m : w.LedModes) EXPECT_EQ(m, (LedModeInfo{-1, -1, -1}));
    for (const ProfileRecord& p : w.Profiles) {
      for (std::size_t s = 0; s < 8; ++s) {
        EXPECT_EQ(p.Assignments[s].Function, kFactoryFunctionCodes[s]);
        EXPECT_EQ(p.Assignments[s].Slot, s + 1);
      }
    }
  }
};

TEST_F(SettingsStoreTest, EmptyFileLoadsToNotSetValuesAndIsRewrittenWithEveryKey) {
  for (bool exists : {true, false}) {
    std::remove(path.c_str());
    if (exists) WriteFile(path, "");
    store.LoadSettings(-1);
    ExpectValidatedNotSet(store.working());
    EXPECT_EQ(store.scratch().MouseButtons, -1);  // the scratch copy is not validated
    EXPECT_EQ(ReadFile(path), NotSetFileText());
  }
}

TEST_F(SettingsStoreTest, LoadWritesBackWhatWasReadBeforeValidating) {
  WriteFile(path,
            "[Setting]\nProfile=7\nMouseButtons=9\nTrayEnabled=5\nPollingRate=3\n"
            "[GROUP]\nButtonAssigned4=04080203" +
                std::string(240, 'F') + std::string(1040, '0') + "0A\n");
  store.LoadSettings(-1);
  const MouseSettings& w = store.working();
  EXPECT_EQ(w.Profile, 0);
  EXPECT_EQ(w.MouseButtons, 8);
  EXPECT_EQ(w.TrayEnabled, 1);
  EXPECT_EQ(w.PollingRate, 3);
  const ButtonAssignment& slot4 = w.Profiles[0].Assignments[3];
  EXPECT_EQ(slot4.Slot, 4);
  EXPECT_EQ(slot4.Function, 10);
  EXPECT_EQ(slot4.Param1, 1);
  EXPECT_EQ(slot4.Param2, 0);
  for (std::uint8_t b : slot4.KeyEvents) EXPECT_EQ(b, 0);
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("Profile=7\nMouseButtons=9\nTrayEnabled=5\nPollingRate=3\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, SaveWritesTheWorkingCopyAndApplyAnnouncesItAfterwards) {
  store.LoadSettings(-1);
  store.working().LedColor = 0x123456;
  ASSERT_TRUE(store.SaveSettings());
  EXPECT_TRUE(notifier.posted.empty());
  EXPECT_NE(ReadFile(path).find("LedColor=1193046\n"), std::string::npos);

  store.working().PollingRate = 4;
  store.ApplySettings();
  ASSERT_EQ(notifier.posted.size(), 1u);
  EXPECT_EQ(notifier.posted[0].message, 0x4FFu);
  EXPECT_EQ(notifier.posted[0].wParam, 0);
  EXPECT_EQ(notifier.posted[0].lParam, 0);
  EXPECT_NE(notifier.posted[0].fileAtPost.find("PollingRate=4\n"), std::string::npos);

  auto reread = std::make_unique<MouseSettings>();
  ClearSettings(*reread);
  ReadSettingsFile(*reread, path, -1);
  EXPECT_EQ(*reread, store.working());
}

TEST_F(SettingsStoreTest, WithoutADataFolderNothingIsWrittenAndDefaultsStay) {
  store.SetSettingsPath(folder / "missing/Mouse.ini");
  store.LoadSettings(-1);
  ExpectValidatedNotSet(store.working());
  EXPECT_FALSE(store.SaveSettings());
  EXPECT_FALSE(store.ApplySettings());  // not written: not announced
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(SettingsStoreTest, DamagedFilesLoadWhatCanBeReadAndDefaultTheRest) {
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "[GROUP" + std::to_string(i + 5) + "]\nDPI=1\n";
  many += "[Setting]\nPollingRate=4\n";
  struct Case {
    const char* name;
    std::string text;
    std::function<void(const MouseSettings&)> check;
    bool textKept = true;  // no key of the text is rewritten with a new value
  };
  const Case cases[] = {
      {"binary garbage", Fixture("garbage.bin"), [](const MouseSettings&) {}},
      {"1 MB line",
       "[Setting]\nJunk=" + std::string(1 << 20, 'x') +
           "\nPollingRate=4\n[GROUP]\nName=" + std::string(1 << 20, 'n') + "\n",
       [](const MouseSettings& w) {
         EXPECT_EQ(w.PollingRate, 4);
         EXPECT_EQ(w.Profiles[0].Name[258], u'n');
         EXPECT_EQ(w.Profiles[0].Name[259], u'\0');
       },
       false},
      {"cut in a block", Fixture("cut_block.ini"),
       [](const MouseSettings& w) {
         EXPECT_EQ(w.Profile, 1);
         EXPECT_EQ(w.PollingRate, 8);
         EXPECT_EQ(w.DpiStages[0], (DpiInfo{1, 3, 4, 5}));
         EXPECT_EQ(w.DpiStages[1], (DpiInfo{-1, -1, -1, -1}));
       },
       false},
      {"10000 sections", many, [](const MouseSettings& w) { EXPECT_EQ(w.PollingRate, 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(path, c.text);
    store.LoadSettings(-1);
    const MouseSettings& w = store.working();
    EXPECT_LE(static_cast<unsigned>(w.Profile), 4u);
    EXPECT_GE(w.MouseButtons, 1);
    EXPECT_LE(w.MouseButtons, 8);
    for (const ProfileRecord& p : w.Profiles) {
      for (const ButtonAssignment& a : p.Assignments) {
        EXPECT_TRUE(IsValidFunctionCode(a.Function) || a.Function == 0);
      }
    }
    c.check(w);
    // The damaged text is kept and the keys now read back as loaded.
    const std::string text = ReadFile(path);
    if (c.textKept) {
      EXPECT_EQ(text.compare(0, c.text.size(), c.text), 0);
    }
    auto reread = std::make_unique<MouseSettings>();
    ClearSettings(*reread);
    ReadSettingsFile(*reread, path, -1);
    EXPECT_EQ(*reread, store.scratch());
  }
}

}  // namespace
