// The real window on screens of 96, 144 and 192 dpi (the X resource
// Xft.dpi), with GDK_SCALE and with the program's own override: the main
// window and the file dialog take the factor, the title-area line is drawn
// at the screen's resolution (at 2 its strokes are not doubled pixels), and
// clicks at the controls' scaled places do what they do at 96 dpi.

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/ServiceStatusLine.h"
#include "platform/stdctl/FileDialog.h"
#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using platform::Rect;

struct Screen {
  const char* name;
  const char* resources;  // the X server's resource text; "" sets none
  std::vector<std::pair<std::string, std::string>> env;
  double factor;  // what the windows are drawn at
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

int Scaled(int v, double f) { return int(std::lround(v * f)); }
Rect Scaled(const Rect& r, double f) {
  return {Scaled(r.left, f), Scaled(r.top, f), Scaled(r.right, f), Scaled(r.bottom, f)};
}

class HighDensity : public Journey, public ::testing::WithParamInterface<Screen> {
 protected:
  // Room for the window at 2 (1800 x 1320); the resources stay for the
  // program, which connects after xprop has gone.
  HighDensity() { UseScreen({.width = 2000, .height = 1400, .keepRootProperties = true}); }

  double F() const { return GetParam().factor; }
  ::testing::AssertionResult ClickScaled(const Rect& control) {
    return ClickAt(layout::Centre(Scaled(control, F())));
  }

  // The status line's amber text in the window's pixels: how many pixels,
  // and of the 2 x 2 blocks holding any, how many are one flat colour (an
  // enlarged rendering makes every block flat).
  struct Ink {
    int pixels = 0, blocks = 0, flatBlocks = 0;
  };
  Ink StatusLineInk() {
    Ink ink;
    const platform::Bitmap shot = WindowPixels();
    if (shot.IsEmpty()) return ink;
    const auto amber = [&](int x, int y) {
      const platform::Argb c = shot.GetPixel(x, y);
      return platform::ArgbR(c) > 150 && platform::ArgbG(c) > 80 && platform::ArgbB(c) < 110;
    };
    const Rect a = Scaled(app::ServiceStatusLine::kArea, F()).Intersect(shot.Bounds());
    for (int y = a.top; y < a.bottom; ++y)
      for (int x = a.left; x < a.right; ++x) ink.pixels += amber(x, y);
    for (int y = a.top; y + 1 < a.bottom; y += 2)
      for (int x = a.left; x + 1 < a.right; x += 2) {
        if (!amber(x, y) && !amber(x + 1, y) && !amber(x, y + 1) && !amber(x + 1, y + 1)) continue;
        ++ink.blocks;
        const platform::Argb p = shot.GetPixel(x, y);
        ink.flatBlocks +=
            p == shot.GetPixel(x + 1, y) && p == shot.GetPixel(x, y + 1) && p == shot.GetPixel(x + 1, y + 1);
      }
    return ink;
  }
};

TEST_P(HighDensity, WindowAndDialogTakeTheFactorTextIsSharpAndClicksLand) {
  if (*GetParam().resources) {
    ASSERT_TRUE(X().SetResources(GetParam().resources)) << X().Error();
  }
  ASSERT_TRUE(StartProgram(GetParam().env));  // no device service yet: the line shows

  Rect window;
  ASSERT_TRUE(WaitUntil(
      "the window " + std::to_string(Scaled(900, F())) + " x " + std::to_string(Scaled(660, F())),
      [&] {
        return GetWindowRect(&window) && window.Width() == Scaled(900, F()) &&
               window.Height() == Scaled(660, F());
      },
      [&] { return std::to_string(window.Width()) + " x " + std::to_string(window.Height()); }));

  Ink ink;
  ASSERT_TRUE(WaitUntil(
      "the title-area line drawn",
      [&] { return (ink = StatusLineInk()).pixels > Scaled(Scaled(100, F()), F()); },
      [&] { return std::to_string(ink.pixels) + " amber pixels"; }));
  if (F() == 2.0) {
    ASSERT_TRUE(Check(ink.flatBlocks * 2 < ink.blocks, "most inked 2 x 2 blocks of the text not flat",
                      std::to_string(ink.flatBlocks) + " of " + std::to_string(ink.blocks) + " flat"));
  }
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(WaitUntil(
      "the line gone once the service runs", [&] { return StatusLineInk().pixels == 0; },
      [&] { return std::to_string(StatusLineInk().pixels) + " amber pixels"; }));

  // Pointer positions come back to the controls: the buttons page, then
  // the second profile.
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "0"));
  ASSERT_TRUE(ClickScaled(layout::Route(layout::Page::kButtons).homeButton));
  ASSERT_TRUE(ClickScaled(layout::kProfileTabs[1]));
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "1"));

  // The file dialog of the export button, at the factor too; Escape closes it.
  ASSERT_TRUE(ClickScaled(layout::ControlRect(layout::Ctl::kExport)));
  Popup dialog;
  ASSERT_TRUE(WaitForDialog(&dialog));
  ASSERT_TRUE(
      CheckEqual("the file dialog's size", dialog.rect.GetSize(),
                 platform::Size{Scaled(CFileDialog::kWidth, F()), Scaled(CFileDialog::kHeight, F())}));
  ASSERT_TRUE(Xdo({"key", "Escape"}, "Escape"));
  ASSERT_TRUE(WaitForPopups(0));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HighDensity,
    ::testing::Values(Screen{"Dpi96", "Xft.dpi:\t96\n", {}, 1.0},
                      Screen{"Dpi144", "Xft.dpi:\t144\n", {}, 1.5},
                      Screen{"Dpi192", "Xft.dpi:\t192\n", {}, 2.0},
                      Screen{"GdkScale2", "", {{"GDK_SCALE", "2"}}, 2.0},
                      Screen{"OverrideAt192", "Xft.dpi:\t192\n", {{"BRONTEL_SCALE", "1.25"}}, 1.25}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
