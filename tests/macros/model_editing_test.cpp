// Editing the current macro at the selection, through the model the macro
// page holds: the entries and items afterwards, the selection, the file
// written and the notice to the device service.

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/macros/support/ModelFixture.h"

namespace {

using macros::DelayMode;
using macros::MacroEntry;
using macros::MacroOutcome;
using macrotest::Bytes;
using macrotest::Posted;

const MacroEntry kDown = MacroEntry::Key(0x04, true);
const MacroEntry kDelay = MacroEntry::Delay(13);
const MacroEntry kUp = MacroEntry::Key(0x04, false);
const Bytes D{0x84, 0x04, 0}, W{0x06, 0x0D, 0}, U{0x04, 0x04, 0};

struct EditingTest : macrotest::ModelFixture {
  void SetUp() override {
    PutMacro("Other", 0, {});
    PutMacro("Keys", 2, {kDown, kDelay, kUp});
    model.library().LoadMacroList();
    model.ChooseMacro(1);
    ASSERT_EQ(model.currentName(), "Keys");
  }
  std::vector<Bytes> Entries() {
    return macrotest::EntryBytes(model.entries().block(), model.entries().count());
  }
  // The operation saved the file and posted 0x514 for slot 2.
  void ExpectSaved(const MacroOutcome& outcome) {
    EXPECT_TRUE(outcome.saved);
    EXPECT_TRUE(outcome.notified);
    EXPECT_TRUE(outcome.listChanged);
    EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 2, 0}}));
    ExpectFileMatchesModel();
  }
};

TEST_F(EditingTest, MoveAndDelete) {
  struct Case {
    const char* name;
    MacroOutcome (macros::MacroModel::*op)();
    int selection;
    std::vector<Bytes> after;
    int selectionAfter;
  };
  using M = macros::MacroModel;
  const Case cases[] = {
      {"up", &M::MoveUp, 1, {W, D, U}, 0},
      {"up at the first", &M::MoveUp, 0, {D, W, U}, 0},
      {"up without selection", &M::MoveUp, -1, {D, W, U}, -1},
      {"down", &M::MoveDown, 1, {D, U, W}, 2},
      {"down at the last", &M::MoveDown, 2, {D, W, U}, 2},
      {"delete middle", &M::DeleteEntry, 1, {D, U}, 1},
      {"delete last", &M::DeleteEntry, 2, {D, W}, 1},
      {"delete without selection", &M::DeleteEntry, -1, {D, W, U}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.posted.clear();
    PutMacro("Keys", 2, {kDown, kDelay, kUp});
    model.ChooseMacro(1);
    model.Select(c.selection);
    ExpectSaved((model.*c.op)());
    EXPECT_EQ(Entries(), c.after);
    EXPECT_EQ(model.selection(), c.selectionAfter);
    // Items travel with their entries.
    for (int i = 0; i < model.entries().count(); ++i)
      EXPECT_EQ(model.items()[i], macros::ItemOf(model.entries().entry(i), macrotest::TestTexts()));
  }
}

TEST_F(EditingTest, CopyCutPaste) {
  model.Select(0);
  MacroOutcome copy = model.Copy();
  EXPECT_FALSE(copy.saved);
  EXPECT_TRUE(notifier.posted.empty());
  EXPECT_TRUE(model.HasClipboard());

  model.Select(2);
  ExpectSaved(model.Paste());
  EXPECT_EQ(Entries(), (std::vector<Bytes>{D, W, U, D}));
  EXPECT_EQ(model.items()[3].picture, 149);

  notifier.posted.clear();
  model.Select(1);
  ExpectSaved(model.Cut());
  EXPECT_EQ(Entries(), (std::vector<Bytes>{D, U, D}));
  EXPECT_EQ(model.selection(), -1);

  EXPECT_FALSE(model.Paste().saved);  // no selection
  model.Select(0);
  notifier.posted.clear();
  ExpectSaved(model.Paste());
  EXPECT_EQ(Entries(), (std::vector<Bytes>{D, W, U, D}));
  EXPECT_EQ(model.items()[1].text, "130 ms");

  model.PageShown();  // clears the clipboard
  EXPECT_FALSE(model.HasClipboard());
  EXPECT_FALSE(model.Paste().saved);
}

TEST_F(EditingTest, PasteIntoAFullMacroDoesNothing) {
  std::vector<MacroEntry> full(60, kDelay);
  PutMacro("Keys", 2, full);
  model.ChooseMacro(1);
  ASSERT_EQ(model.entries().count(), 60);
  model.Select(10);
  model.Copy();
  const MacroOutcome outcome = model.Paste();
  EXPECT_FALSE(outcome.saved);
  EXPECT_FALSE(outcome.listChanged);
  EXPECT_EQ(model.entries().count(), 60);
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(EditingTest, InsertMouseClick) {
  const Bytes P{0x81, 0x02, 0}, R{0x01, 0x02, 0}, T{0x06, 0x01, 0};
  struct Case {
    const char* name;
    std::vector<MacroEntry> before;
    DelayMode mode;
    int selection;
    std::vector<Bytes> after;
    int selectionAfter;
  };
  const Case cases[] = {
      {"empty list", {}, DelayMode::kReal, -1, {P, T, R, T}, -1},
      {"after a delay", {kDown, kDelay, kUp}, DelayMode::kReal, 1, {D, W, P, T, R, T, U}, 5},
      {"after a key", {kDown, kDelay, kUp}, DelayMode::kReal, 0, {D, T, P, T, R, W, U}, 4},
      {"no delays", {kDown, kDelay, kUp}, DelayMode::kNone, 0, {D, P, R, W, U}, 2},
      // Items but no selection: block and list both get the click at the end.
      {"no selection", {kDown, kDelay, kUp}, DelayMode::kReal, -1, {D, W, U, P, T, R, T}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notifier.posted.clear();
    PutMacro("Keys", 2, c.before);
    model.ChooseMacro(1);
    model.SetDelayMode(c.mode);
    model.Select(c.selection);
    ExpectSaved(model.InsertMouseClick(macros::kRightButton));
    EXPECT_EQ(Entries(), c.after);
    EXPECT_EQ(model.selection(), c.selectionAfter);
    for (int i = 0; i < model.entries().count(); ++i)
      EXPECT_EQ(model.items()[i].text, macros::ItemOf(model.entries().entry(i), macrotest::TestTexts()).text)
          << i;
  }
}

TEST_F(EditingTest, MouseClickWithASmallFixedDelay) {
  model.SetDelayMode(DelayMode::kFixed);
  model.SetFixedDelayText("5");
  model.Select(1);
  const MacroOutcome outcome = model.InsertMouseClick(macros::kLeftButton);
  EXPECT_TRUE(outcome.fixedDelayChanged);
  EXPECT_EQ(model.fixedDelayText(), "10");
  EXPECT_EQ(Entries(), (std::vector<Bytes>{D, W, {0x81, 1, 0}, {6, 1, 0}, {1, 1, 0}, {6, 1, 0}, U}));
  EXPECT_EQ(model.items()[3].text, "10 ms");
  EXPECT_EQ(model.items()[2].text, "Left");
}

TEST_F(EditingTest, MouseClickNeedsRoomForFourEntries) {
  PutMacro("Keys", 2, std::vector<MacroEntry>(56, kDelay));
  model.ChooseMacro(1);
  EXPECT_FALSE(model.InsertMouseClick(macros::kLeftButton).saved);
  EXPECT_EQ(model.entries().count(), 56);

  PutMacro("Keys", 2, std::vector<MacroEntry>(55, kDelay));
  model.ChooseMacro(1);
  EXPECT_TRUE(model.InsertMouseClick(macros::kLeftButton).saved);
  EXPECT_EQ(model.entries().count(), 59);
}

TEST_F(EditingTest, EditDelayStoresWholeUnitsButShowsTheValue) {
  EXPECT_EQ(model.DelayDialogValue(1), 130);
  ExpectSaved(model.EditDelay(1, 25));
  EXPECT_EQ(Entries()[1], Bytes(0x06, 0x02, 0x00));
  EXPECT_EQ(model.items()[1].text, "25 ms");
  EXPECT_EQ(model.selection(), 1);
  EXPECT_EQ(model.TotalDelayText(), "20");

  model.ChooseMacro(1);
  EXPECT_EQ(model.items()[1].text, "20 ms");

  model.EditDelay(1, 500000);  // kept to 131070 ms
  EXPECT_EQ(model.entries().entry(1).delayUnits(), 13107u);
  model.EditDelay(1, 0);  // kept to 1 ms: 0 units
  EXPECT_EQ(model.entries().entry(1).delayUnits(), 0u);

  notifier.posted.clear();
  EXPECT_FALSE(model.EditDelay(0, 100).saved);  // a key, not a delay
  EXPECT_FALSE(model.EditDelay(7, 100).saved);
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(EditingTest, EditMovementKeepsDirectionAndLimit) {
  struct Case {
    MacroEntry entry;
    int shownSize;
    int newSize;
    Bytes stored;
    const char* text;
  };
  const Case cases[] = {
      {MacroEntry::Movement(0, 0xF6), 10, 30, {2, 0, 226}, "Up : 30"},
      {MacroEntry::Movement(0x0A, 0), 10, 120, {2, 119, 0}, "RightMove : 119"},
      {MacroEntry::Movement(0, 0x0A), 10, 120, {2, 0, 119}, "Down : 119"},
      {MacroEntry::Movement(0xF6, 0), 10, 120, {2, 136, 0}, "LeftMove : 120"},
      {MacroEntry::Movement(0x01, 0), 1, 5, {2, 5, 0}, "RightMove : 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    PutMacro("Keys", 2, {kDown, c.entry});
    model.ChooseMacro(1);
    EXPECT_EQ(model.MovementDialogValue(1).size, c.shownSize);
    EXPECT_TRUE(model.EditMovement(1, c.newSize).saved);
    EXPECT_EQ(Entries()[1], c.stored);
    EXPECT_EQ(model.items()[1].text, c.text);
    EXPECT_EQ(model.items()[1].picture, 160);
    ExpectFileMatchesModel();
    model.ChooseMacro(1);
    EXPECT_EQ(model.items()[1].text, c.text);  // reads back the same way
  }
  EXPECT_FALSE(model.EditMovement(0, 5).saved);  // a key
}

TEST_F(EditingTest, LoopCountAndSwitch) {
  MacroOutcome outcome = model.ApplyLoopCount("300");
  EXPECT_EQ(model.loopText(), "255");
  EXPECT_TRUE(outcome.saved);
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "LoopTime"), "255");
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 2, 0}}));

  model.ApplyLoopCount("abc");
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "LoopTime"), "0");

  notifier.posted.clear();
  ASSERT_FALSE(model.loopOn());
  model.ToggleLoop();
  EXPECT_TRUE(model.loopOn());
  EXPECT_EQ(model.loopText(), "1");
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "LoopTime"), "1");
  model.ToggleLoop();
  EXPECT_EQ(model.loopText(), "0");
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "LoopTime"), "0");
  // Each switch is announced as every other change of the macro.
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 2, 0}, {0x514, 2, 0}}));

  PutMacro("Looped", 3, {}, 17);
  model.library().LoadMacroList();
  model.ChooseMacro(2);
  EXPECT_TRUE(model.loopOn());
  EXPECT_EQ(model.loopText(), "17");
}

// A listed macro whose file has gone: the switch writes the whole macro, not
// a file holding only its loop count that no reader would take as a macro.
TEST_F(EditingTest, LoopSwitchOnAMacroWithoutItsFileWritesTheWholeMacro) {
  ASSERT_TRUE(std::filesystem::remove(FileOf("Keys")));
  EXPECT_TRUE(model.ToggleLoop().saved);
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "LoopTime"), "1");
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Keys"), "MacroFilePath"), FileOf("Keys"));
  ExpectFileMatchesModel();
}

TEST_F(EditingTest, RecordingReplacesTheMacroAndSavesAtTheStop) {
  EXPECT_TRUE(model.StartRecording().listChanged);
  EXPECT_EQ(model.entries().count(), 0);
  EXPECT_FALSE(model.CanOpenEditingMenu());
  EXPECT_EQ(model.OnHookKey(0x5B, 0x00, 1000), 1);
  EXPECT_EQ(model.OnHookKey(0x5B, 0x00, 1030), 0);
  EXPECT_EQ(model.OnHookKey(0x5B, 0x80, 1200), 1);
  EXPECT_EQ(model.EntryCounterText(), "3");
  EXPECT_TRUE(notifier.posted.empty());

  ExpectSaved(model.StopRecording());
  EXPECT_EQ(model.items()[0].text, "Left Windows");
  EXPECT_EQ(model.TotalDelayText(), "200");
  model.ChooseMacro(1);
  EXPECT_EQ(model.items()[0].text, "Win");
}

TEST_F(EditingTest, InsertRecordingAfterTheSelection) {
  model.SetDelayMode(DelayMode::kNone);
  model.Select(0);
  model.StartInsertRecording();
  model.OnHookKey(0x42, 0x00, 10);
  ExpectSaved(model.StopRecording());
  EXPECT_EQ(Entries(), (std::vector<Bytes>{D, {0x84, 0x05, 0}, W, U}));
}

}  // namespace
