// Clearing, factory values and validation of the settings record.

#include "settings/FactoryValues.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsRules.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace settings;

// Records are some 30 KB each: keep them off the stack.
std::unique_ptr<MouseSettings> NewRecord() { return std::make_unique<MouseSettings>(); }

// Every byte of the assignment set to `fill`, to see which bytes change.
ButtonAssignment Filled(std::uint8_t fill) {
  ButtonAssignment::Bytes bytes;
  bytes.fill(fill);
  return ButtonAssignment::FromBytes(bytes);
}

TEST(RulesTest, ClearSettingsMarksEverythingNotSetButTheCarriedValues) {
  auto r = NewRecord();
  r->LeftCount = 11;
  r->RightCount = 12;
  r->MouseButtons = 5;
  r->LedMode = 4;
  r->AngleV = 128;
  r->LiftV = 1;
  r->Profile = 2;
  r->PollingRate = 4;
  for (ProfileRecord& p : r->Profiles) {
    p.Name[0] = u'N';
    for (ButtonAssignment& a : p.Assignments) a = Filled(0x77);
  }
  ClearSettings(*r);

  EXPECT_EQ(r->LeftCount, 11);
  EXPECT_EQ(r->RightCount, 12);
  EXPECT_EQ(r->MouseButtons, 5);
  EXPECT_EQ(r->LedMode, 4);
  EXPECT_EQ(r->AngleV, 128);
  EXPECT_EQ(r->LiftV, 1);
  for (std::int32_t v : {r->Profile, r->TrayEnabled, r->PollingRate, r->MouseSensitivity, r->DoubleClickSpeed,
                         r->WheelScrollLines, r->UniversalScrollEnabled, r->AccelerationEnabled,
                         r->Acceleration, r->LedStateOn, r->LedColor, r->DPI}) {
    EXPECT_EQ(v, -1);
  }
  for (const DpiInfo& s : r->DpiStages) EXPECT_EQ(s, (DpiInfo{-1, -1, -1, -1}));
  for (const LedModeInfo& m : r->LedModes) EXPECT_EQ(m, (LedModeInfo{-1, -1, -1}));
  for (const ProfileRecord& p : r->Profiles) {
    EXPECT_EQ(p.DPI, -1);
    EXPECT_EQ(p.Name[0], u'\0');
    for (std::size_t s = 0; s < 8; ++s) {
      ButtonAssignment expected;
      expected.Slot = static_cast<std::uint8_t>(s + 1);
      expected.Function = 255;
      expected.Param1 = 1;
      EXPECT_EQ(p.Assignments[s], expected) << s;
    }
  }
}

TEST(RulesTest, ProfileDefaultsSetGlobalsAndOneProfile) {
  auto r = NewRecord();
  ClearSettings(*r);
  r->Profile = 3;
  r->TrayEnabled = 0;
  r->MouseButtons = 6;
  r->LeftCount = 9;
  r->Profiles[2].Name[0] = u'K';
  r->Profiles[2].Assignments[3] = Filled(0x55);
  SetProfileDefaults(*r, 2);

  EXPECT_EQ(r->Profile, 3);
  EXPECT_EQ(r->TrayEnabled, 0);
  EXPECT_EQ(r->MouseButtons, 6);
  EXPECT_EQ(r->LeftCount, 9);
  EXPECT_EQ(r->DPI, 1);
  EXPECT_EQ(r->PollingRate, 2);
  EXPECT_EQ(r->AngleV, 0);
  EXPECT_EQ(r->LiftV, 0);
  EXPECT_EQ(r->LedStateOn, 1);
  EXPECT_EQ(r->LedColor, 0xFF);
  EXPECT_EQ(r->LedMode, 1);
  EXPECT_EQ(r->AccelerationEnabled, 0);
  EXPECT_EQ(r->Acceleration, 1);
  EXPECT_EQ(r->MouseSensitivity, 5);
  EXPECT_EQ(r->UniversalScrollEnabled, 0);
  EXPECT_EQ(r->WheelScrollLines, 1);
  EXPECT_EQ(r->DoubleClickSpeed, 12);
  EXPECT_EQ(r->DpiStages[3], (DpiInfo{0, 10, 10, 10}));
  EXPECT_EQ(r->LedModes[4], (LedModeInfo{3, 10, 9}));

  const ProfileRecord& p = r->Profiles[2];
  EXPECT_EQ(p.DPI, 1);
  EXPECT_EQ(p.Name[0], u'K');
  const std::uint8_t codes[] = {1, 2, 3, 10, 11, 14, 0, 0};
  for (std::size_t s = 0; s < 8; ++s) {
    EXPECT_EQ(p.Assignments[s].Function, codes[s]);
    EXPECT_EQ(p.Assignments[s].Param1, 1);
    EXPECT_EQ(p.Assignments[s].Param2, 0);
  }
  // Slot byte and macro name stay; the key events are cleared.
  EXPECT_EQ(p.Assignments[3].Slot, 0x55);
  EXPECT_EQ(p.Assignments[3].MacroName[0], u'\x5555');
  EXPECT_EQ(p.Assignments[3].KeyEvents[119], 0);
  // Other profiles are not touched; an out-of-range index touches none.
  EXPECT_EQ(r->Profiles[1].DPI, -1);
  EXPECT_EQ(r->Profiles[1].Assignments[0].Function, 255);
  const auto before = std::make_unique<MouseSettings>(*r);
  SetProfileDefaults(*r, 5);
  SetProfileDefaults(*r, -1);
  EXPECT_EQ(*r, *before);
}

TEST(RulesTest, InvalidAssignmentsGetTheirSlotsFactoryAssignment) {
  ProfileRecord p{};
  const std::uint8_t stored[] = {4, 255, 3, 8, 96, 117, 0, 0};
  for (std::size_t s = 0; s < 8; ++s) {
    p.Assignments[s] = Filled(0x99);
    p.Assignments[s].Function = stored[s];
  }
  CheckAssignments(p);
  // Kept: valid codes 4, 3 and 117, every byte as it was.
  for (std::size_t s : {0u, 2u, 5u}) {
    ButtonAssignment kept = Filled(0x99);
    kept.Function = stored[s];
    EXPECT_EQ(p.Assignments[s], kept) << s;
  }
  // Replaced: slot 2 (255), slot 4 (8), slot 5 (96), slots 7 and 8 (0).
  const std::pair<std::size_t, std::uint8_t> replaced[] = {{1, 2}, {3, 10}, {4, 11}, {6, 0}, {7, 0}};
  for (const auto& [s, code] : replaced) {
    ButtonAssignment expected = Filled(0x99);
    expected.Function = code;
    expected.Param1 = 1;
    expected.Param2 = 0;
    expected.KeyEvents.fill(0);
    EXPECT_EQ(p.Assignments[s], expected) << s;
  }
}

TEST(RulesTest, ValidatedCopyRepairsTheCheckedFieldsOnly) {
  struct Case {
    std::int32_t profile, mouseButtons, trayEnabled, pollingRate;
    std::int32_t expectProfile, expectButtons, expectTray, expectRate;
  };
  const Case cases[] = {
      {7, 0, 5, 16, 0, 8, 1, 2},
      {-1, 9, -1, -1, 0, 8, 1, 2},
      {4, 1, 0, 1, 4, 1, 0, 1},
      {0, 8, 1, 8, 0, 8, 1, 8},
      {5, -1, 2, 0, 0, 8, 1, 2},
      {2, 3, 1, 3, 2, 3, 1, 3},  // 3, 5, 6 and 7 pass as rates
      {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX, 0, 8, 1, 2},
  };
  auto source = NewRecord();
  auto destination = NewRecord();
  ClearSettings(*source);
  source->Profiles[1].Assignments[6].Function = 0;
  source->Profiles[3].Assignments[0].Function = 5;
  for (const Case& c : cases) {
    source->Profile = c.profile;
    source->MouseButtons = c.mouseButtons;
    source->TrayEnabled = c.trayEnabled;
    source->PollingRate = c.pollingRate;
    CopySettingsValidated(*destination, *source);
    EXPECT_EQ(destination->Profile, c.expectProfile) << c.profile;
    EXPECT_EQ(destination->MouseButtons, c.expectButtons) << c.mouseButtons;
    EXPECT_EQ(destination->TrayEnabled, c.expectTray) << c.trayEnabled;
    EXPECT_EQ(destination->PollingRate, c.expectRate) << c.pollingRate;
  }
  // Not-set marks elsewhere stay; all five profiles are checked.
  EXPECT_EQ(destination->DPI, -1);
  EXPECT_EQ(destination->LedColor, -1);
  EXPECT_EQ(destination->DpiStages[0], (DpiInfo{-1, -1, -1, -1}));
  EXPECT_EQ(destination->Profiles[4].Assignments[5].Function, 14);
  EXPECT_EQ(destination->Profiles[1].Assignments[6].Function, 0);
  EXPECT_EQ(destination->Profiles[3].Assignments[0].Function, 5);
  EXPECT_EQ(source->Profiles[4].Assignments[5].Function, 255);  // the source is untouched
}

}  // namespace
