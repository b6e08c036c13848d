#pragma once
// A macro model on a temporary data folder: "Mouse.ini", the folder
// "Macro/", a recording notifier, and helpers to put macros in place.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "macros/model/MacroFile.h"
#include "macros/model/MacroModel.h"
#include "tests/macros/support/ModelTestSupport.h"

namespace macrotest {

struct ModelFixture : ::testing::Test {
  TempFolder dir;
  std::string settingsPath = dir / "Mouse.ini";
  std::string macroFolder = dir / "Macro/";
  RecordingNotifier notifier;
  macros::MacroModel model{MakeLibrary(), TestTexts(), &notifier};

  macros::MacroLibrary MakeLibrary() {
    std::filesystem::create_directory(macroFolder);
    macros::MacroLibrary library(settingsPath, macroFolder);
    library.SetFlush(platform::FileFlush::kNoFlush);
    return library;
  }

  std::string FileOf(const std::string& name) { return macroFolder + name + ".macro"; }

  // A macro file with these entries, listed in `slot`.
  void PutMacro(const std::string& name, int slot, const std::vector<macros::MacroEntry>& list,
                int loop = 0) {
    macros::MacroBlock block;
    for (std::size_t i = 0; i < list.size(); ++i) block[static_cast<int>(i)] = list[i];
    ASSERT_TRUE(macros::WriteMacroFile(FileOf(name), block, static_cast<int>(list.size()), loop,
                                       platform::FileFlush::kNoFlush));
    settings::IniFile(settingsPath).WriteString("MACRO_LIST", std::to_string(slot), name);
  }

  std::string Slot(int slot) {
    return settings::IniFile(settingsPath).GetString("MACRO_LIST", std::to_string(slot), "<none>");
  }

  // The file of the current macro holds exactly the model's entries.
  void ExpectFileMatchesModel() {
    const std::string path = FileOf(model.currentName());
    EXPECT_EQ(BlockInFile(path), model.entries().block());
    EXPECT_EQ(ValueInFile(path, "Count"), std::to_string(model.entries().count()));
    EXPECT_EQ(UsedEntries(model.entries().block()), model.entries().count());
    EXPECT_EQ(static_cast<int>(model.items().size()), model.entries().count());
  }
};

}  // namespace macrotest
