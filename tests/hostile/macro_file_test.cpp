// A macro file whose entry block holds kinds and steps out of range, met
// when the macro page shows the library's first macro.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ControlIds.h"
#include "common/ControlRects.h"
#include "common/IniFile.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/model/MacroBlock.h"
#include "macros/model/MacroFile.h"
#include "tests/hostile/support/HostileProgram.h"

namespace {

using uitest::ProgramHarness;

const platform::Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);

TEST(HostileMacroFile, KindsOutOfRangeAreSkippedAndTheLoopCountKeptTo255) {
  hostile::HostileProgram h;
  // Kind, then the two data bytes; a checksummed block as the program writes it.
  const std::vector<std::array<std::uint8_t, 3>> entries = {
      {0x7F, 1, 2},        // kind 127: skipped
      {0x03, 0, 0},        // kind 3: skipped
      {0x85, 0xFF, 0xFF},  // kind 5, pressed: skipped
      {0x00, 5, 0},        // kind 0, not empty: skipped
      {0x81, 9, 0},        // mouse button code 9
      {0x02, 0, 0},        // movement of no step on either axis
      {0x06, 0xFF, 0xFF},  // longest delay, 655 350 ms
      {0x84, 0xFF, 0},     // key usage 0xFF, in no table
      {0x06, 10, 0},       // 100 ms
  };
  macros::MacroBlock block;
  for (std::size_t i = 0; i < entries.size(); ++i)
    std::copy(entries[i].begin(), entries[i].end(), block.data() + 3 * i);
  const std::string file = h.p.DataFolder() + "Macro/Hostile.macro";
  ProgramHarness::WriteFile(file, "");
  // Count and loop count out of range too; the list is rebuilt from the block.
  ASSERT_TRUE(macros::WriteMacroFile(file, block, 200, 99999));
  ProgramHarness::WriteFile(h.p.SettingsFile(), "[MACRO_LIST]\n0=Hostile\n");

  h.Check([&] {
    h.p.ClickCentre(kMacroPageButton);
    app::CConfigDlg& dlg = *h.p.Dialog();
    ASSERT_EQ(dlg.CurrentPage(), app::kMacroPage);
    CListBoxEx* list = dlg.Controls().MacroList();
    ASSERT_NE(list, nullptr);
    // The five entries of kinds 1, 2, 4 and 6.
    ASSERT_EQ(list->GetCount(), 5);
    // A button code or key usage without a name shows no name, only its
    // press or release picture.
    const std::string kShown[] = {"", "Move right : 0", "655350 ms", "", "100 ms"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list->GetText(i), kShown[i]) << i;
    // The loop count kept to 255, as a typed one is.
    EXPECT_EQ(dlg.Controls().Window(app::Ctl::kLoopCountField)->GetWindowText(), "255");
    EXPECT_EQ(dlg.FirstFigure(), "655450");  // both delays
    EXPECT_EQ(dlg.SecondFigure(), "5");
  });
  // Showing a macro writes nothing: the file is as it was.
  macros::MacroBlock again;
  ASSERT_TRUE(macros::ReadMacroFile(file, again));
  EXPECT_EQ(again, block);
}

}  // namespace
