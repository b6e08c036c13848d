// What the main window paints itself: the page picture and, on the macro
// page only, the two figures in red.

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "macros/model/MacroBlock.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using uitest::ProgramHarness;

const platform::Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const platform::Rect kBackButton = app::ControlRect(app::Ctl::kMacroBack);
// Where the two figures are written (from their top-left corners on).
constexpr platform::Rect kFirstFigure{305, 459, 345, 477};
constexpr platform::Rect kSecondFigure{318, 481, 358, 499};

// Pixels close to the figure colour (230, 30, 0), anti-aliasing allowed.
int RedPixels(platform::Headless& h, HWND w, const platform::Rect& r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) {
      const platform::Argb p = h.Pixel(w, x, y);
      const int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
      if (red > 180 && green < 70 && blue < 40) ++n;
    }
  return n;
}

TEST(Paint, FiguresAreDrawnOnTheMacroPageOnly) {
  ProgramHarness p;
  p.Run([&] {
    app::CConfigDlg& d = *p.Dialog();
    d.SetFigureTexts("8888", "");
    d.Invalidate();
    p.H().Pump();
    EXPECT_EQ(RedPixels(p.H(), p.Main(), kFirstFigure), 0);

    p.ClickCentre(kMacroPageButton);
    d.SetFigureTexts("", "77");
    d.Invalidate();
    p.H().Pump();
    EXPECT_EQ(RedPixels(p.H(), p.Main(), kFirstFigure), 0);
    EXPECT_GT(RedPixels(p.H(), p.Main(), kSecondFigure), 10);

    p.ClickCentre(kBackButton);
    p.H().Pump();
    EXPECT_EQ(RedPixels(p.H(), p.Main(), kSecondFigure), 0);
  });
}

TEST(Paint, TotalDelaySumsTheDelayEntries) {
  ProgramHarness p;
  p.Run([&] {
    macros::MacroBlock block;
    block.Insert(0, macros::MacroEntry::Delay(25));        // 250 ms
    block.Insert(1, macros::MacroEntry::Key(0x04, true));  // not a delay
    block.Insert(2, macros::MacroEntry::Delay(0x1234));    // 46600 ms
    p.Dialog()->ShowTotalDelay(block);
    EXPECT_EQ(p.Dialog()->FirstFigure(), "46850");
    p.Dialog()->ShowTotalDelay(macros::MacroBlock{});
    EXPECT_EQ(p.Dialog()->FirstFigure(), "0");
  });
}

}  // namespace
