// Macro model: showing a full macro from its file, and one edit with its save.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "common/IniFile.h"
#include "macros/model/MacroFile.h"
#include "macros/model/MacroModel.h"
#include "tests/support/TempFolder.h"

namespace {

struct MacroBenchFolder {
  testsupport::TempFolder folder{"macros-bench"};
  std::string path = folder.prefix();
  MacroBenchFolder() {
    std::filesystem::create_directory(path + "Macro");
    macros::MacroBlock block;
    for (int i = 0; i < macros::MacroBlock::kEntries; ++i)
      block[i] = i % 2 ? macros::MacroEntry::Delay(i) : macros::MacroEntry::Key(0x04, i % 4 == 0);
    macros::WriteMacroFile(path + "Macro/Full.macro", block, 60, 0, platform::FileFlush::kNoFlush);
    settings::IniFile(path + "Mouse.ini").WriteString("MACRO_LIST", "0", "Full");
  }
};

macros::MacroModel MakeModel(const MacroBenchFolder& folder) {
  macros::MacroLibrary library(folder.path + "Mouse.ini", folder.path + "Macro/");
  library.SetFlush(platform::FileFlush::kNoFlush);
  macros::MacroModel model(std::move(library), {"ms", "L", "R", "M", "U", "D", "Le", "Ri"}, nullptr);
  model.ShowFirstMacro();
  return model;
}

void BM_ShowFullMacro(benchmark::State& state) {
  MacroBenchFolder folder;
  macros::MacroModel model = MakeModel(folder);
  for (auto _ : state) {
    model.ChooseMacro(0);
    benchmark::DoNotOptimize(model.items().data());
  }
}
BENCHMARK(BM_ShowFullMacro);

void BM_MoveUpAndSave(benchmark::State& state) {
  MacroBenchFolder folder;
  macros::MacroModel model = MakeModel(folder);
  model.Select(30);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.MoveUp());
    model.Select(30);
  }
}
BENCHMARK(BM_MoveUpAndSave);

}  // namespace
