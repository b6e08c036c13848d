// The whole program on a high-density screen (the headless backend at a
// scale): every window, its dialogs included, twice (or one and a half
// times) the size in device pixels, the skin's pictures stretched and the
// captions drawn at the screen's resolution, and clicks at the controls'
// places doing what they do at scale 1.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/stdctl/FileDialog.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Argb;
using platform::Bitmap;
using platform::Rect;
using uitest::ProgramHarness;

using app::Ctl;

// Every shown top-level window's pixels are its rectangle at the factor.
void ExpectEveryWindowAt(ProgramHarness& p, double factor) {
  const std::vector<HWND> shown = p.H().VisibleTopLevels();
  ASSERT_FALSE(shown.empty());
  for (HWND h : shown) {
    const Rect r = p.H().Native(h)->rect;
    EXPECT_EQ(p.H().Pixels(h).GetSize(),
              (platform::Size{int(std::lround(r.Width() * factor)), int(std::lround(r.Height() * factor))}))
        << "window " << h << " of " << r.Width() << " x " << r.Height();
  }
}

// The main window's pixels after a start at `factor`; with `session`, what
// it does inside the running program.
Bitmap MainWindowAt(double factor, const std::function<void(ProgramHarness&)>& session = {}) {
  ProgramHarness p;
  p.H().Backend().SetScale(factor);
  Bitmap pixels;
  p.Run([&] {
    pixels = p.H().Pixels(p.Main());
    if (session) session(p);
  });
  return pixels;
}

TEST(HighDensity, WindowsAndDialogsTakeTheFactorAndClicksStillLand) {
  struct Case {
    double factor;
    int width, height;              // the main window, device pixels
    int dialogWidth, dialogHeight;  // the file dialog
  };
  for (const Case& c : {Case{2.0, 1800, 1320, 1200, 768}, Case{1.5, 1350, 990, 900, 576}}) {
    SCOPED_TRACE(c.factor);
    const Bitmap pixels = MainWindowAt(c.factor, [&](ProgramHarness& p) {
      // The file dialog: as large as the window is.
      p.H().Then([&] {
        CFileDialog* d = CFileDialog::FindOpen();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(p.H().Pixels(d->m_hWnd).GetSize(), (platform::Size{c.dialogWidth, c.dialogHeight}));
        d->EndDialog(IDCANCEL);
      });
      p.Click(Ctl::kExport);
      EXPECT_EQ(p.H().PendingSteps(), 0u);
      // A click at a tab's place in layer pixels selects it.
      p.ServiceReceived();
      p.Click(Ctl::kButtonsPageBtn);
      p.Click(Ctl::kProfileTab2);
      EXPECT_EQ(p.SavedSettings().Profile, 1);
      EXPECT_EQ(p.ServiceReceived(), (std::vector<platform::os::EndpointMessage>{{0x512, 0, 0}}));
      // The assignment menu, with the main window.
      p.Click(Ctl::kAssign2);
      ASSERT_EQ(p.H().VisibleTopLevels().size(), 2u) << "the menu open";
      ExpectEveryWindowAt(p, c.factor);
    });
    EXPECT_EQ(pixels.GetSize(), (platform::Size{c.width, c.height}));
  }
}

// At 2 the skin's pictures are the scale-1 pixels stretched; the captions
// are not: drawn at twice the size, their strokes have device pixels of
// their own where a stretched caption would repeat each pixel four times.
TEST(HighDensity, PicturesAreStretchedAndCaptionsDrawnSharp) {
  const Bitmap one = MainWindowAt(1.0);
  const Bitmap two = MainWindowAt(2.0);
  ASSERT_EQ(two.GetSize(), (platform::Size{one.Width() * 2, one.Height() * 2}));
  int same = 0, differing = 0, flatCaptionBlocks = 0, captionBlocks = 0;
  for (int y = 0; y < one.Height(); ++y)
    for (int x = 0; x < one.Width(); ++x) {
      const Argb a = two.GetPixel(2 * x, 2 * y), b = two.GetPixel(2 * x + 1, 2 * y),
                 c = two.GetPixel(2 * x, 2 * y + 1), d = two.GetPixel(2 * x + 1, 2 * y + 1);
      const bool flat = a == b && a == c && a == d;
      if (flat && a == one.GetPixel(x, y)) {
        ++same;
        continue;
      }
      ++differing;
      ++captionBlocks;
      flatCaptionBlocks += flat;
    }
  // Nearly everything is picture; what differs is text, mostly not flat.
  EXPECT_GT(same, one.Width() * one.Height() * 9 / 10);
  EXPECT_GT(differing, 500) << "no caption drawn anew";
  EXPECT_LT(flatCaptionBlocks * 2, captionBlocks);
}

}  // namespace
