// A macro file on any text, as the macro page shows it: ReadMacroFile into
// the entry block (a failed read leaves the block as it was), the macro list
// rebuilt from the block, then the shown macro written with WriteMacroFile
// and read again: the same entries, count and loop count come back.

#include "fuzz/support/FuzzSupport.h"
#include "macros/model/MacroEntries.h"
#include "macros/model/MacroFile.h"

namespace {

const macros::MacroTexts kTexts{"ms", "Left", "Right", "Middle", "Up", "Down", "Left", "Right"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::WriteScratchFile("Fuzz.macro", fuzz::AsText(data, size));

  // What the page held before: a block with an entry in every place.
  macros::MacroBlock block;
  for (int i = 0; i < macros::MacroBlock::kEntries; ++i) block[i] = macros::MacroEntry::Delay(i + 1);
  const macros::MacroBlock before = block;
  if (!macros::ReadMacroFile(path, block)) FUZZ_CHECK(block == before);

  macros::MacroEntries shown;
  shown.Show(block, kTexts);
  const int count = shown.count();
  FUZZ_CHECK(count >= 0 && count <= macros::MacroBlock::kEntries);
  FUZZ_CHECK(shown.selection() == count - 1);
  for (int i = 0; i < macros::MacroBlock::kEntries; ++i) {
    FUZZ_CHECK(shown.block()[i].IsShown() == (i < count));
    if (i >= count) FUZZ_CHECK(shown.block()[i].IsEmpty());
  }

  const int loop = macros::ReadLoopTime(path);
  FUZZ_CHECK(macros::WriteMacroFile(path, shown.block(), count, loop,
                                    platform::FileFlush::kNoFlush));
  macros::MacroBlock again;
  FUZZ_CHECK(macros::ReadMacroFile(path, again));
  FUZZ_CHECK(again == shown.block());
  FUZZ_CHECK(macros::ReadLoopTime(path) == loop);
  macros::MacroEntries reshown;
  reshown.Show(again, kTexts);
  FUZZ_CHECK(reshown.items() == shown.items());
  return 0;
}
