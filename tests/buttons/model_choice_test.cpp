// What a choice in the assignment menu writes into the slot, the left-click
// guard, the dialogs' completion and the save and notice that end a change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "buttons/model/AssignmentChoice.h"
#include "buttons/model/AssignmentMenu.h"
#include "settings/SettingsFile.h"
#include "support/ButtonsTestSupport.h"

namespace {

using buttons::ApplyAssignmentChoice;
using buttons::AssignmentNext;
using buttons::AssignmentOutcome;
using buttons::MenuChoice;
using buttons::SubItemChoice;
using buttons::TopLevelChoice;
using buttonstest::FakeText;
using settings::ButtonAssignment;

// Menu item indices, as the menu lists them.
constexpr int kMacroItem = 6, kAdvancedItem = 7, kMediaItem = 10;

const MenuChoice kClick = TopLevelChoice(0, 1);
const MenuChoice kRightClick = TopLevelChoice(1, 2);
const MenuChoice kDpiUp = SubItemChoice(kAdvancedItem, 8, 0, 12);
const MenuChoice kDpiShift = SubItemChoice(kAdvancedItem, 8, 3, 15);
const MenuChoice kXShoot = SubItemChoice(kAdvancedItem, 8, 6, 9);
const MenuChoice kAssignKey = SubItemChoice(kAdvancedItem, 8, 7, 5);
const MenuChoice kMute = SubItemChoice(kMediaItem, 19, 6, 39);
MenuChoice MacroChoice(int index) { return SubItemChoice(kMacroItem, 6, index, 6); }

// A slot whose every field is set, so a test sees what a choice touched.
void FillSlot(ButtonAssignment& a, std::uint8_t function) {
  a.Function = function;
  a.Param1 = 9;
  a.Param2 = 8;
  for (std::size_t i = 0; i < ButtonAssignment::kKeyEventPairs; ++i) a.SetKeyEvent(i, 0, 0x10 + i);
  a.SetMacroNameText(u"keep");
}

class AssignmentChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("Mouse.ini", "[MACRO_LIST]\n0=Fire\n2=Reload\n5=Sprint\n6=Burst\n");
    folder_.Write("Fire.macro", "[Setting]\nLoopTime=5\n");
    folder_.Write("Reload.macro", "[Setting]\nCount=0\n");  // no LoopTime
    folder_.Write("Sprint.macro", "[Setting]\nLoopTime=0\n");
    folder_.Write("Burst.macro", "[Setting]\nLoopTime=300\n");
    library_.LoadMacroList();
  }

  ButtonAssignment& Slot(int slot) { return settings_->CurrentProfile().Assignments[slot]; }

  buttonstest::TempFolder folder_;
  macros::MacroLibrary library_{folder_ / "Mouse.ini", folder_.prefix()};
  macros::MacroLibrary emptyLibrary_{folder_ / "none.ini", folder_.prefix()};
  std::unique_ptr<settings::MouseSettings> settings_ = buttonstest::FactorySettings(2);
};

TEST_F(AssignmentChoiceTest, LeftClickGuardRefusesEveryChangeOfTheOnlyLeftClick) {
  // Factory assignments: only slot 0 holds the left click.
  struct Case {
    const char* what;
    MenuChoice choice;
    bool emptyLibrary;
    AssignmentNext next;
  };
  const Case cases[] = {
      {"CLICK again", kClick, false, AssignmentNext::kNothing},
      {"top-level item", kRightClick, false, AssignmentNext::kShowWarn3},
      {"sub-item", kDpiUp, false, AssignmentNext::kShowWarn3},
      {"item with a dialog", kAssignKey, false, AssignmentNext::kShowWarn3},
      {"macro", MacroChoice(0), false, AssignmentNext::kShowWarn3},
      {"Macro Manage", MacroChoice(0), true, AssignmentNext::kShowWarn3},
  };
  for (const Case& c : cases) {
    const settings::MouseSettings before = *settings_;
    const auto outcome =
        ApplyAssignmentChoice(*settings_, 0, c.choice, c.emptyLibrary ? emptyLibrary_ : library_);
    EXPECT_EQ(outcome.next, c.next) << c.what;
    EXPECT_TRUE(*settings_ == before) << c.what;
  }
}

TEST_F(AssignmentChoiceTest, LeftClickOnAnyOtherSlotLetsTheChangeThrough) {
  // Slot 7 has no button on the page but counts.
  Slot(7).Function = 1;
  EXPECT_EQ(ApplyAssignmentChoice(*settings_, 0, kRightClick, library_).next, AssignmentNext::kSaveAndNotify);
  EXPECT_EQ(Slot(0).Function, 2);

  // Giving button 2 the left click first frees button 1.
  auto fresh = buttonstest::FactorySettings(2);
  EXPECT_EQ(ApplyAssignmentChoice(*fresh, 1, kClick, library_).next, AssignmentNext::kSaveAndNotify);
  EXPECT_EQ(ApplyAssignmentChoice(*fresh, 0, kMute, library_).next, AssignmentNext::kSaveAndNotify);
  EXPECT_EQ(fresh->CurrentProfile().Assignments[0].Function, 39);
  // Now slot 1 is the only one and is guarded in turn.
  EXPECT_EQ(ApplyAssignmentChoice(*fresh, 1, kMute, library_).next, AssignmentNext::kShowWarn3);
}

TEST_F(AssignmentChoiceTest, WithoutAnyLeftClickChoosingItGivesItBack) {
  Slot(0).Function = 4;
  EXPECT_EQ(ApplyAssignmentChoice(*settings_, 2, kMute, library_).next, AssignmentNext::kShowWarn3);
  EXPECT_EQ(Slot(2).Function, 3);
  EXPECT_EQ(ApplyAssignmentChoice(*settings_, 2, kClick, library_).next, AssignmentNext::kSaveAndNotify);
  EXPECT_EQ(Slot(2).Function, 1);
}

TEST_F(AssignmentChoiceTest, EveryItemWithoutDataWritesOnlyItsFunctionCode) {
  const auto menu = buttons::AssignmentMenuContent(2, library_.names(), FakeText());
  std::vector<std::tuple<MenuChoice, int>> choices;  // choice, function expected
  for (int i = 0; i < static_cast<int>(menu.size()); ++i) {
    if (menu[i].subItems.empty()) choices.emplace_back(TopLevelChoice(i, menu[i].id), menu[i].id);
    if (menu[i].id == buttons::kMacroCategory) continue;
    for (int j = 0; j < static_cast<int>(menu[i].subItems.size()); ++j) {
      const int id = menu[i].subItems[j].id;
      if (id == 5 || id == 9 || id == 15) continue;  // these open a dialog
      choices.emplace_back(SubItemChoice(i, menu[i].id, j, id), id);
    }
  }
  ASSERT_EQ(choices.size(), 7u + 5u + 9u + 6u + 7u + 4u);
  for (const auto& [choice, function] : choices) {
    FillSlot(Slot(3), 10);
    ButtonAssignment expected = Slot(3);
    expected.Function = static_cast<std::uint8_t>(function);
    const AssignmentOutcome outcome = ApplyAssignmentChoice(*settings_, 3, choice, library_);
    EXPECT_EQ(outcome, (AssignmentOutcome{AssignmentNext::kSaveAndNotify, 2, 3})) << function;
    EXPECT_EQ(Slot(3), expected) << function;
  }
}

TEST_F(AssignmentChoiceTest, ItemsWithDataAskForTheirDialogAndWriteNothingYet) {
  const std::tuple<MenuChoice, AssignmentNext> cases[] = {
      {kAssignKey, AssignmentNext::kRunKeyDialog},
      {kXShoot, AssignmentNext::kRunXShootDialog},
      {kDpiShift, AssignmentNext::kRunDpiShiftDialog},
  };
  for (const auto& [choice, dialog] : cases) {
    FillSlot(Slot(4), 11);
    const ButtonAssignment before = Slot(4);
    EXPECT_EQ(ApplyAssignmentChoice(*settings_, 4, choice, library_).next, dialog);
    EXPECT_EQ(Slot(4), before);
  }
}

TEST_F(AssignmentChoiceTest, DialogsSetTheFunctionOnlyOnOk) {
  struct Case {
    AssignmentNext dialog;
    int result;
    int step;
    std::uint8_t function;
    std::uint8_t param1;
  };
  const Case cases[] = {
      {AssignmentNext::kRunKeyDialog, 1, 1, 5, 9},       {AssignmentNext::kRunKeyDialog, 2, 1, 11, 9},
      {AssignmentNext::kRunXShootDialog, 1, 1, 9, 9},    {AssignmentNext::kRunXShootDialog, 2, 1, 11, 9},
      {AssignmentNext::kRunDpiShiftDialog, 1, 3, 15, 3}, {AssignmentNext::kRunDpiShiftDialog, 1, 1, 15, 1},
      {AssignmentNext::kRunDpiShiftDialog, 2, 4, 11, 9},
  };
  for (const Case& c : cases) {
    FillSlot(Slot(4), 11);
    ButtonAssignment expected = Slot(4);
    expected.Function = c.function;
    expected.Param1 = c.param1;
    // A cancelled dialog still ends in captions, save and notice.
    EXPECT_EQ(buttons::FinishAssignmentDialog(*settings_, 4, c.dialog, c.result, c.step),
              (AssignmentOutcome{AssignmentNext::kSaveAndNotify, 2, 4}));
    EXPECT_EQ(Slot(4), expected) << int(c.function) << " " << c.result;
  }
}

TEST_F(AssignmentChoiceTest, MacroStoresItsListPositionAndTheLoopCountOfItsOwnFile) {
  ASSERT_EQ(library_.names(), (std::vector<std::string>{"Fire", "Reload", "Sprint", "Burst"}));
  struct Case {
    int index;
    std::uint8_t loops;
  };
  const Case cases[] = {{0, 5}, {1, 1}, {2, 0}, {3, 255}};
  for (const Case& c : cases) {
    FillSlot(Slot(3), 10);
    ButtonAssignment expected = Slot(3);
    expected.Function = 6;
    expected.Param1 = c.loops;
    expected.Param2 = static_cast<std::uint8_t>(c.index);
    EXPECT_EQ(ApplyAssignmentChoice(*settings_, 3, MacroChoice(c.index), library_).next,
              AssignmentNext::kSaveAndNotify);
    EXPECT_EQ(Slot(3), expected) << c.index;
  }
}

TEST_F(AssignmentChoiceTest, EmptyLibraryLeadsToTheMacroPageAndChangesNothing) {
  const settings::MouseSettings before = *settings_;
  EXPECT_EQ(ApplyAssignmentChoice(*settings_, 3, MacroChoice(0), emptyLibrary_).next,
            AssignmentNext::kShowMacroPage);
  EXPECT_TRUE(*settings_ == before);
}

TEST_F(AssignmentChoiceTest, NoTargetSlotOrNoSuchMacroDoesNothing) {
  const settings::MouseSettings before = *settings_;
  for (int slot : {-1, 8, 100}) {
    EXPECT_EQ(ApplyAssignmentChoice(*settings_, slot, kMute, library_).next, AssignmentNext::kNothing)
        << slot;
  }
  EXPECT_EQ(ApplyAssignmentChoice(*settings_, 3, MacroChoice(4), library_).next, AssignmentNext::kNothing);
  EXPECT_TRUE(*settings_ == before);
}

TEST(MacroAssignmentLoopCountTest, MissingFileOrKeyGivesOne) {
  buttonstest::TempFolder folder;
  folder.Write("Neg.macro", "[Setting]\nLoopTime=-4\n");
  EXPECT_EQ(buttons::MacroAssignmentLoopCount(folder / "Absent.macro"), 1);
  EXPECT_EQ(buttons::MacroAssignmentLoopCount(""), 1);
  EXPECT_EQ(buttons::MacroAssignmentLoopCount(folder / "Neg.macro"), 0);
}

struct RecordingNotifier : settings::DeviceNotifier {
  std::vector<std::tuple<std::uint32_t, std::int64_t, std::int64_t>> posts;
  void Post(std::uint32_t m, std::int64_t w, std::int64_t l) override { posts.emplace_back(m, w, l); }
};

TEST(CompleteAssignmentChangeTest, RecaptionsSavesAndTellsTheDeviceService) {
  buttonstest::TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  RecordingNotifier notifier;
  settings::SettingsStore store(path);
  store.SetFlush(platform::FileFlush::kNoFlush);
  store.working() = *buttonstest::FactorySettings(1);
  macros::MacroLibrary noMacros;

  const auto outcome = ApplyAssignmentChoice(store.working(), 2, kMute, noMacros);
  ASSERT_EQ(outcome.next, AssignmentNext::kSaveAndNotify);
  // A macro slot past the library is repaired before the save.
  store.working().Profiles[1].Assignments[5].Function = 6;
  store.working().Profiles[1].Assignments[5].Param2 = 2;
  const auto captions = buttons::CompleteAssignmentChange(store, &notifier, {"Fire"}, FakeText(), outcome);

  EXPECT_EQ(captions[2], buttonstest::PageText("MUTE"));
  EXPECT_EQ(captions[5], buttonstest::PageText("OFFBUTTON"));
  auto saved = std::make_unique<settings::MouseSettings>();
  settings::ReadSettingsFile(*saved, path, -1);
  EXPECT_EQ(saved->Profile, 1);
  EXPECT_EQ(saved->Profiles[1].Assignments[2].Function, 39);
  EXPECT_EQ(saved->Profiles[1].Assignments[5].Function, 7);
  EXPECT_EQ(notifier.posts,
            (std::vector<std::tuple<std::uint32_t, std::int64_t, std::int64_t>>{{0x513, 1, 2}}));

  // Without the device service the change is still saved.
  ASSERT_EQ(ApplyAssignmentChoice(store.working(), 3, kDpiUp, noMacros).next, AssignmentNext::kSaveAndNotify);
  buttons::CompleteAssignmentChange(store, nullptr, {}, FakeText(), {AssignmentNext::kSaveAndNotify, 1, 3});
  settings::ReadSettingsFile(*saved, path, -1);
  EXPECT_EQ(saved->Profiles[1].Assignments[3].Function, 12);
}

}  // namespace
