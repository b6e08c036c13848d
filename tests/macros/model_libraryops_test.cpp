// Library operations of the macro model: new, rename, delete, import and
// export at the file level, with the library list and the notices after.

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "platform/ini/IniStore.h"
#include "tests/macros/support/ModelFixture.h"

namespace {

using macros::MacroEntry;
using macros::MacroOutcome;
using macrotest::Exists;
using macrotest::Posted;

using LibraryOpsTest = macrotest::ModelFixture;

const std::vector<MacroEntry> kThree = {MacroEntry::Key(0x04, true), MacroEntry::Delay(13),
                                        MacroEntry::Key(0x04, false)};

TEST_F(LibraryOpsTest, NewMacroTakesTheFirstFreeNumber) {
  PutMacro("Macro1", 0, kThree, 9);
  macrotest::WriteFile(FileOf("Macro3"), "");
  model.ShowFirstMacro();
  ASSERT_EQ(model.entries().count(), 3);
  model.ApplyLoopCount("4");
  notifier.posted.clear();

  const MacroOutcome outcome = model.NewMacro("Macro");
  EXPECT_TRUE(outcome.saved && outcome.listChanged && outcome.macroChanged);
  EXPECT_EQ(model.currentName(), "Macro2");
  EXPECT_EQ(Slot(1), "Macro2");
  EXPECT_EQ(model.library().names(), (std::vector<std::string>{"Macro1", "Macro2"}));
  EXPECT_EQ(model.libraryIndex(), 1);
  EXPECT_EQ(model.entries().count(), 0);
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Macro2"), "Count"), "0");
  EXPECT_EQ(macrotest::ValueInFile(FileOf("Macro2"), "MacroFilePath"), FileOf("Macro2"));
  EXPECT_EQ(macrotest::UsedEntries(macrotest::BlockInFile(FileOf("Macro2"))), 0);
  // The loop field is written with the file and shown from it.
  EXPECT_EQ(model.loopText(), "4");
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(LibraryOpsTest, NothingNewAtTwentyMacros) {
  for (int i = 0; i < 20; ++i) PutMacro("M" + std::to_string(i), i, {});
  model.ShowFirstMacro();
  const MacroOutcome outcome = model.NewMacro("Macro");
  EXPECT_FALSE(outcome.saved || outcome.macroChanged);
  EXPECT_FALSE(Exists(FileOf("Macro1")));
  EXPECT_FALSE(model.ImportMacro(FileOf("M3")).macroChanged);
  EXPECT_EQ(model.currentName(), "M0");
}

TEST_F(LibraryOpsTest, ImportFromAnotherFolder) {
  PutMacro("First", 0, {});
  PutMacro("Second", 2, {});
  model.ShowFirstMacro();
  const std::string elsewhere = dir / "elsewhere/";
  std::filesystem::create_directory(elsewhere);
  macros::MacroBlock block;
  for (int i = 0; i < 3; ++i) block[i] = kThree[i];
  ASSERT_TRUE(macros::WriteMacroFile(elsewhere + "Fire.macro", block, 3, 3));

  const MacroOutcome outcome = model.ImportMacro(elsewhere + "Fire.macro");
  EXPECT_TRUE(outcome.notified && outcome.macroChanged && outcome.listChanged);
  EXPECT_EQ(macrotest::ReadFile(FileOf("Fire")), macrotest::ReadFile(elsewhere + "Fire.macro"));
  EXPECT_EQ(Slot(1), "Fire");
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 1, 0}}));
  EXPECT_EQ(model.currentName(), "Fire");
  EXPECT_EQ(model.libraryIndex(), 1);
  EXPECT_EQ(model.entries().count(), 3);
  EXPECT_EQ(model.loopText(), "3");

  // The same title again replaces the file and keeps its one slot: a
  // second slot would stay listed without a file once one was deleted.
  macros::WriteMacroFile(elsewhere + "Fire.macro", macros::MacroBlock(), 0, 0);
  notifier.posted.clear();
  model.ImportMacro(elsewhere + "Fire.macro");
  EXPECT_EQ(Slot(1), "Fire");
  EXPECT_EQ(Slot(3), "<none>");
  EXPECT_EQ(model.entries().count(), 0);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 1, 0}}));
}

TEST_F(LibraryOpsTest, ImportOfTheMacroFolderItselfKeepsTheFile) {
  PutMacro("Keys", 0, kThree);
  const std::string before = macrotest::ReadFile(FileOf("Keys"));
  model.ImportMacro(FileOf("Keys"));
  EXPECT_EQ(macrotest::ReadFile(FileOf("Keys")), before);
  EXPECT_EQ(model.entries().count(), 3);
}

TEST_F(LibraryOpsTest, ImportRefusesTitlesThatCannotBeNames) {
  PutMacro("Keys", 0, kThree);
  model.ShowFirstMacro();
  const std::string elsewhere = dir / "in/";
  std::filesystem::create_directory(elsewhere);
  for (const std::string title : {" lead", "trail ", "tab\there", "..", "new\nline"}) {
    SCOPED_TRACE(title);
    const std::string source = elsewhere + title + ".macro";
    macrotest::WriteFile(source, "[Setting]\n");
    const MacroOutcome outcome = model.ImportMacro(source);
    EXPECT_TRUE(outcome.refused);
    EXPECT_FALSE(outcome.nameDoesNotFit);
    EXPECT_FALSE(outcome.notified || outcome.macroChanged);
    EXPECT_EQ(model.currentName(), "Keys");
  }
  EXPECT_EQ(model.library().names(), std::vector<std::string>{"Keys"});
  EXPECT_TRUE(notifier.posted.empty());
  // Nothing but the one macro (and its lock file) in the macro folder.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(macroFolder))
    files.insert(entry.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"Keys.macro", "Keys.macro.lock"}));
  EXPECT_FALSE(Exists(dir / "..macro"));
}

TEST_F(LibraryOpsTest, DeletingTheOnlyMacro) {
  PutMacro("Only", 4, kThree);
  model.ShowFirstMacro();
  const MacroOutcome outcome = model.DeleteMacro();
  EXPECT_TRUE(outcome.notified && outcome.macroChanged && outcome.listChanged);
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 4, 1}}));
  EXPECT_FALSE(Exists(FileOf("Only")));
  EXPECT_EQ(Slot(4), "");
  EXPECT_FALSE(model.HasMacro());
  EXPECT_EQ(model.currentName(), "");
  EXPECT_TRUE(model.items().empty());
  EXPECT_EQ(macrotest::UsedEntries(model.entries().block()), 0);
  EXPECT_EQ(model.TotalDelayText(), "0");

  // Without a macro nothing is written anywhere.
  notifier.posted.clear();
  EXPECT_FALSE(model.MoveUp().saved);
  EXPECT_FALSE(model.StopRecording().saved);
  EXPECT_TRUE(notifier.posted.empty());
  EXPECT_FALSE(Exists(macroFolder + ".macro"));
}

TEST_F(LibraryOpsTest, DeletingShowsTheFirstRemainingMacro) {
  PutMacro("A", 0, {});
  PutMacro("B", 1, kThree, 6);
  model.ShowFirstMacro();
  model.DeleteMacro();
  EXPECT_EQ(notifier.posted, (std::vector<Posted>{{0x514, 0, 1}}));
  EXPECT_EQ(model.currentName(), "B");
  EXPECT_EQ(model.entries().count(), 3);
  EXPECT_EQ(model.selection(), 2);
  EXPECT_EQ(model.loopText(), "6");
  EXPECT_TRUE(model.loopOn());
}

TEST_F(LibraryOpsTest, Rename) {
  PutMacro("Old", 0, kThree);
  PutMacro("Next", 1, {});
  model.ShowFirstMacro();
  const MacroOutcome outcome = model.RenameMacro("New");
  EXPECT_TRUE(outcome.saved && outcome.macroChanged);
  EXPECT_FALSE(Exists(FileOf("Old")));
  EXPECT_EQ(macrotest::BlockInFile(FileOf("New")), model.entries().block());
  EXPECT_EQ(model.currentName(), "New");
  EXPECT_EQ(model.library().names(), (std::vector<std::string>{"New", "Next"}));
  EXPECT_TRUE(notifier.posted.empty());
  EXPECT_TRUE(model.RenameMacro("").macroChanged == false);
  EXPECT_EQ(model.currentName(), "New");
}

TEST_F(LibraryOpsTest, RenameToTheSameFileKeepsIt) {
  PutMacro("Keep", 0, kThree);
  model.ShowFirstMacro();
  EXPECT_TRUE(model.RenameMacro("Keep").saved);
  ASSERT_TRUE(Exists(FileOf("Keep")));
  EXPECT_EQ(macrotest::BlockInFile(FileOf("Keep")), model.entries().block());
  EXPECT_EQ(model.library().names(), std::vector<std::string>{"Keep"});

  // A name differing in case: on this file system another file, which
  // holds the macro afterwards.
  EXPECT_TRUE(model.RenameMacro("KEEP").saved);
  ASSERT_TRUE(Exists(FileOf("KEEP")));
  EXPECT_EQ(macrotest::BlockInFile(FileOf("KEEP")), model.entries().block());
  EXPECT_EQ(model.library().names(), std::vector<std::string>{"KEEP"});

  // A link standing for the same file, as a file system ignoring case would.
  std::filesystem::create_symlink(FileOf("KEEP"), FileOf("Alias"));
  EXPECT_TRUE(model.RenameMacro("Alias").saved);
  EXPECT_TRUE(Exists(FileOf("KEEP")));
  EXPECT_EQ(macrotest::BlockInFile(FileOf("Alias")), model.entries().block());
}

TEST_F(LibraryOpsTest, RenameRefusesUnusableNames) {
  PutMacro("Keep", 0, kThree);
  model.ShowFirstMacro();
  const std::string before = macrotest::ReadFile(FileOf("Keep"));
  const std::vector<std::string> names = {".",    "..",     "../up", "a/b",
                                          "a\\b", "bell\a", " pad",  std::string("nul\0x", 5)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const MacroOutcome outcome = model.RenameMacro(name);
    EXPECT_TRUE(outcome.refused);
    EXPECT_FALSE(outcome.nameDoesNotFit);
    EXPECT_FALSE(outcome.saved || outcome.macroChanged);
    EXPECT_EQ(model.currentName(), "Keep");
  }
  EXPECT_FALSE(Exists(dir / "up.macro"));

  EXPECT_EQ(macrotest::ReadFile(FileOf("Keep")), before);
}

// "Café 中": where the settings file's code page lacks "中" (Windows with a
// Western code page) new, rename and import refuse it and say why, so the
// list never holds "Café ?"; where the files hold any character (Linux) it
// is a name like any other.
TEST_F(LibraryOpsTest, NamesTheSettingsFileCannotHoldAreRefusedAndSaidSo) {
  const std::string name = "Caf\xC3\xA9 \xE4\xB8\xAD";
  const bool fits = platform::IniTextFits(name);
  PutMacro("Keep", 0, kThree);
  model.ShowFirstMacro();
  const std::string source = dir / (name + "x.macro");
  macrotest::WriteFile(source, "[Setting]\n");
  struct Step {
    const char* what;
    std::function<MacroOutcome()> run;
    std::string becomes;
  };
  const std::vector<Step> steps = {
      {"new", [&] { return model.NewMacro(name); }, name + "1"},
      {"rename", [&] { return model.RenameMacro(name); }, name},
      {"import", [&] { return model.ImportMacro(source); }, name + "x"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const MacroOutcome outcome = step.run();
    EXPECT_EQ(outcome.refused, !fits);
    EXPECT_EQ(outcome.nameDoesNotFit, !fits);
    EXPECT_EQ(model.currentName(), fits ? step.becomes : "Keep");
    EXPECT_EQ(Exists(FileOf(step.becomes)), fits);
  }
  if (!fits) {
    EXPECT_EQ(model.library().names(), std::vector<std::string>{"Keep"});
  }
}

TEST_F(LibraryOpsTest, RenameNeverOverwritesAnotherMacro) {
  PutMacro("Keep", 0, kThree);
  PutMacro("Other", 1, {MacroEntry::Delay(1)});
  model.ShowFirstMacro();
  const std::string keep = macrotest::ReadFile(FileOf("Keep"));
  const std::string other = macrotest::ReadFile(FileOf("Other"));

  EXPECT_TRUE(model.RenameMacro("Other").refused);
  // A file that is there but not listed is kept as well.
  macrotest::WriteFile(FileOf("Stray"), "stray");
  EXPECT_TRUE(model.RenameMacro("Stray").refused);
  EXPECT_EQ(macrotest::ReadFile(FileOf("Stray")), "stray");

  std::filesystem::create_directory(FileOf("Folder"));
  EXPECT_TRUE(model.RenameMacro("Folder").refused);

  // The new file cannot be written (its name is too long for the file
  // system): the old macro stays.
  const MacroOutcome failed = model.RenameMacro(std::string(300, 'x'));
  EXPECT_FALSE(failed.saved || failed.macroChanged);

  EXPECT_EQ(model.currentName(), "Keep");
  EXPECT_EQ(macrotest::ReadFile(FileOf("Keep")), keep);
  EXPECT_EQ(macrotest::ReadFile(FileOf("Other")), other);
  EXPECT_EQ(model.library().names(), (std::vector<std::string>{"Keep", "Other"}));
}

TEST_F(LibraryOpsTest, ExportWritesOnlyTheChosenFile) {
  PutMacro("Keys", 0, kThree, 2);
  model.ShowFirstMacro();
  const std::string target = dir / "out.macro";
  EXPECT_TRUE(model.ExportMacro(target).saved);
  EXPECT_EQ(macrotest::BlockInFile(target), model.entries().block());
  EXPECT_EQ(macrotest::ValueInFile(target, "MacroFilePath"), target);
  EXPECT_EQ(macrotest::ValueInFile(target, "LoopTime"), "2");
  EXPECT_EQ(model.library().names(), std::vector<std::string>{"Keys"});
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(LibraryOpsTest, ChoosingAMacro) {
  PutMacro("A", 0, {});
  PutMacro("B", 5, kThree);
  model.library().LoadMacroList();
  EXPECT_FALSE(model.ChooseMacro(2).macroChanged);
  EXPECT_FALSE(model.ChooseMacro(-1).macroChanged);
  EXPECT_TRUE(model.ChooseMacro(1).macroChanged);
  EXPECT_EQ(model.currentName(), "B");
  EXPECT_EQ(model.entries().count(), 3);
  EXPECT_EQ(model.selection(), 2);
  EXPECT_TRUE(notifier.posted.empty());
}

TEST_F(LibraryOpsTest, MacroFolderIsCreatedInsideAnExistingDataFolder) {
  std::filesystem::remove_all(macroFolder);
  model.NewMacro("Macro");
  EXPECT_TRUE(Exists(FileOf("Macro1")));

  macros::MacroModel orphan(macros::MacroLibrary(dir / "none/Mouse.ini", dir / "none/Macro/"),
                            macrotest::TestTexts(), nullptr);
  orphan.NewMacro("Macro");
  EXPECT_FALSE(Exists(dir / "none"));  // the data folder is never created here
}

}  // namespace
