// What a gamer checks first on the Linux desktop, in the real window: the
// title-area line saying the device service is not running, gone soon
// after the service starts; the keyboard's focus mark, and a page opened
// with Space; and angle snapping, which the skin places, switched on with a
// click and written to Mouse.ini.

#include <cstdio>

#include "app/ServiceStatusLine.h"
#include "platform/ini/IniFunctions.h"
#include "tests/e2e/support/Journey.h"

namespace e2e {
namespace {

using layout::Page;
using platform::Rect;

class Desktop : public Journey {
 protected:
  // Amber text pixels in the status line's area.
  int AmberPixels() {
    const platform::Bitmap shot = WindowPixels();
    if (shot.IsEmpty()) return -1;
    int n = 0;
    const Rect a = app::ServiceStatusLine::kArea;
    for (int y = a.top; y < a.bottom; ++y)
      for (int x = a.left; x < a.right; ++x) {
        const platform::Argb c = shot.GetPixel(x, y);
        if (platform::ArgbR(c) > 150 && platform::ArgbG(c) > 80 && platform::ArgbB(c) < 110) ++n;
      }
    return n;
  }
  bool WhiteAt(platform::Point p) {
    const platform::Bitmap shot = WindowPixels();
    return !shot.IsEmpty() && shot.GetPixel(p.x, p.y) == platform::MakeArgb(255, 255, 255, 255);
  }
  // A rectangle of the shipped skin's "PLACES" section.
  static Rect Placed(const char* skinFile, const char* name) {
    const std::string v = platform::IniReadString(ProgramDir() + "skins/" + skinFile, "PLACES", name, "");
    Rect r;
    std::sscanf(v.c_str(), "%d , %d , %d , %d", &r.left, &r.top, &r.right, &r.bottom);
    return r;
  }
};

TEST_F(Desktop, ServiceLineKeyboardMarkAndAPlacedSetting) {
  ASSERT_TRUE(StartProgram());  // no device service yet
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(WaitUntil(
      "the line about the device service in the title area", [&] { return AmberPixels() > 100; },
      [&] { return std::to_string(AmberPixels()) + " amber pixels"; }));
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(WaitUntil(
      "the line gone once the service runs", [&] { return AmberPixels() == 0; },
      [&] { return std::to_string(AmberPixels()) + " amber pixels"; }));

  // Tab shows the mark around the first control (import), five more reach
  // the buttons page's button, Space opens the page.
  ASSERT_TRUE(Xdo({"windowfocus", "--sync", WindowId()}, "the keyboard focus on the window"));
  ASSERT_TRUE(Check(!WhiteAt({332, 21}), "no mark before the keyboard is used", "a mark"));
  ASSERT_TRUE(Xdo({"key", "Tab"}, "Tab"));
  ASSERT_TRUE(WaitUntil(
      "the focus mark left of the import button",
      [&] {
        return WhiteAt({332, 21});
      },
      [] { return std::string("no white ring pixel at (332, 21)"); }));
  ASSERT_TRUE(Xdo({"key", "--delay", "60", "Tab", "Tab", "Tab", "Tab", "Tab", "space"},
                  "Tab to the buttons page's button and Space"));
  ASSERT_TRUE(WaitForPage(Page::kButtons));
  ASSERT_TRUE(Click(layout::Route(Page::kButtons).backButton));
  ASSERT_TRUE(WaitForPage(Page::kHome));

  ASSERT_TRUE(Click(layout::Route(Page::kPerformance).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kPerformance));
  const Rect angleOn = Placed("skin_advance.ini", "AngleOn");
  ASSERT_TRUE(Check(!angleOn.IsEmpty(), "the skin places the angle snapping buttons", "no place"));
  const size_t lines = ServiceLineCount();
  ASSERT_TRUE(Click(angleOn));
  ASSERT_TRUE(WaitForSetting("Setting", "AngleV", "128"));
  ASSERT_TRUE(WaitForServiceLine("recv 0x4CD ", {}, lines));
}

}  // namespace
}  // namespace e2e
