// The colour picker window on the headless backend: what it shows, and what
// clicks, hue drags, step buttons and typing in its fields post to its
// parent.

#include "pages/OwnColorSelect.h"
#include "pages/model/ColorField.h"
#include "pages/model/HueTable.h"
#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ColorRef;
using platform::MakeColorRef;
using platform::Point;

constexpr ColorRef kRed = 0x0000FF;

// A top-level window that keeps every colour its picker reports.
class Parent : public CWnd {
 public:
  Parent() { Create(nullptr, platform::Rect::FromXYWH(100, 100, 300, 300), WS_POPUP | WS_VISIBLE); }
  std::vector<ColorRef> picked;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == pages::kColorPicked) {
      EXPECT_EQ(lParam, 0);
      picked.push_back(ColorRef(wParam));
      return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
};

class ColorSelectWindowTest : public testing::Test {
 protected:
  static constexpr Point kPickerOrigin{110, 120};  // screen; (10, 20) in the parent

  void SetUp() override {
    platform::os::SetProgramFolder(BRONTEL_SOURCE_DIR);  // the shipped skins
    ASSERT_TRUE(picker.Create(&parent, {10, 20}));
    picker.Reset(kRed);
    h.Pump();
  }
  void TearDown() override { platform::os::SetProgramFolder(""); }

  static Point Screen(Point p) { return {kPickerOrigin.x + p.x, kPickerOrigin.y + p.y}; }
  ColorRef Shown(Point p) const {
    return platform::ColorRefFromArgb(h.Pixel(parent.m_hWnd, 10 + p.x, 20 + p.y));
  }
  std::string Text(UINT id) const { return picker.GetDlgItem(int(id))->GetWindowText(); }
  std::vector<std::string> Fields() const {
    return {Text(COwnColorSelect::kRedFieldId), Text(COwnColorSelect::kGreenFieldId),
            Text(COwnColorSelect::kBlueFieldId), Text(COwnColorSelect::kHexFieldId)};
  }

  platform::Headless h;
  Parent parent;
  COwnColorSelect picker;
};

TEST_F(ColorSelectWindowTest, ShowsTheFieldOfTheHueTheBarAndTheSwatch) {
  EXPECT_EQ(Shown({0, 1}), MakeColorRef(255, 255, 255));
  EXPECT_EQ(Shown({180, 1}), pages::ColorFieldColor(180, 1, kRed));
  EXPECT_EQ(Shown({191, 8}), pages::ColorFieldColor(191, 8, kRed)) << "beside the marker ring";
  EXPECT_EQ(Shown({0, 192}), MakeColorRef(0, 0, 0));
  EXPECT_EQ(Shown({120, 90}), pages::ColorFieldColor(120, 90, kRed));
  EXPECT_EQ(Shown({193, 100}), MakeColorRef(22, 22, 22)) << "background between field and bar";
  EXPECT_NE(Shown({205, 100}), MakeColorRef(22, 22, 22)) << "the hue bar picture";
  EXPECT_EQ(Shown({20, 220}), kRed) << "swatch";
  EXPECT_FALSE(picker.GetDlgItem(int(COwnColorSelect::kHexFieldId))->IsWindowEnabled());
  EXPECT_EQ(Fields(), (std::vector<std::string>{"255", "0", "0", "0000ff"}));
}

TEST_F(ColorSelectWindowTest, ClickInTheFieldPicksThePixelUnderTheCursor) {
  const ColorRef expected = pages::ColorFieldColor(60, 80, kRed);
  h.Click(Screen({60, 80}));
  h.Pump();
  EXPECT_EQ(parent.picked, std::vector<ColorRef>{expected});
  EXPECT_EQ(picker.State().marker(), (Point{60, 80}));
  EXPECT_EQ(Shown({20, 220}), expected);
  EXPECT_EQ(Text(COwnColorSelect::kRedFieldId), std::to_string(platform::GetR(expected)));
}

TEST_F(ColorSelectWindowTest, DraggingTheHueBarFollowsTheTableAndPostsOnRelease) {
  h.Press(Screen({205, 100}));
  h.Pump();
  EXPECT_TRUE(parent.picked.empty());
  EXPECT_TRUE(picker.State().dragging());
  EXPECT_EQ(::GetCapture(), picker.m_hWnd);
  h.MoveMouse(Screen({205, 150}));
  h.Pump();
  EXPECT_EQ(Shown({191, 8}), pages::ColorFieldColor(191, 8, pages::HueOfRow(150)))
      << "the field shows the new hue";
  h.MoveMouse(Screen({250, -40}));  // outside the picker, still captured
  h.Pump();
  EXPECT_EQ(picker.State().hueRow(), 2);
  h.Release(Screen({250, -40}));
  h.Pump();
  EXPECT_EQ(parent.picked, std::vector<ColorRef>{pages::HueOfRow(2)});
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(ColorSelectWindowTest, StepButtonsStopAtTheEndsAndPostEachClick) {
  h.Click(Screen({112, 203}));  // red up, red already 255
  h.Click(Screen({112, 212}));  // red down
  h.Click(Screen({112, 245}));  // blue down, blue already 0
  h.Click(Screen({112, 221}));  // green up
  h.Pump();
  EXPECT_EQ(parent.picked, (std::vector<ColorRef>{kRed, MakeColorRef(254, 0, 0),
                                                  MakeColorRef(254, 0, 0),
                                                  MakeColorRef(254, 1, 0)}));
  EXPECT_EQ(Fields(), (std::vector<std::string>{"254", "1", "0", "0001fe"}));
}

TEST_F(ColorSelectWindowTest, TypingAbove255InAFieldLeaves255) {
  h.Click(Screen({90, 225}));  // the green field, holding "0"
  h.KeyPress(VK_END);
  h.KeyPress(VK_BACK);
  h.TypeText("300");
  h.Pump();
  EXPECT_EQ(Text(COwnColorSelect::kGreenFieldId), "255");
  EXPECT_EQ(picker.State().current(), MakeColorRef(255, 255, 0));
  ASSERT_FALSE(parent.picked.empty());
  EXPECT_EQ(parent.picked.back(), MakeColorRef(255, 255, 0));
  EXPECT_EQ(Text(COwnColorSelect::kHexFieldId), "00ffff");
}

// A picker that notes the area of each of its paints (picker coordinates).
class WatchedPicker : public COwnColorSelect {
 public:
  std::vector<platform::Rect> painted;

 protected:
  void OnPaint(platform::Canvas& canvas) override {
    painted.push_back(canvas.ClipBounds());
    COwnColorSelect::OnPaint(canvas);
  }
};

bool AnyContains(const std::vector<platform::Rect>& rects, Point p) {
  for (const platform::Rect& r : rects)
    if (r.Contains(p)) return true;
  return false;
}

// A pick in the colour field repaints the rings where the marker was and
// is, the swatch and the number fields (about 4 400 of the picker's 55 660
// pixels); the screen then shows what a full repaint shows. A new hue
// repaints the field.
TEST(ColorSelectRepaint, APickRepaintsOnlyWhatItChanges) {
  platform::os::SetProgramFolder(BRONTEL_SOURCE_DIR);
  platform::Headless h;
  Parent parent;
  WatchedPicker picker;
  ASSERT_TRUE(picker.Create(&parent, {10, 20}));
  picker.Reset(kRed);
  h.Pump();

  struct Step {
    const char* what;
    Point click;  // picker coordinates
    std::vector<Point> repainted;
    int mostPixels;
  };
  const Step steps[] = {
      {"pick in the field", {60, 80}, {{190, 1}, {60, 80}, {20, 220}}, 5000},
      {"another pick", {150, 120}, {{60, 80}, {150, 120}, {20, 220}}, 5000},
      {"new hue", {205, 100}, {{10, 10}, {180, 180}, {20, 220}}, 220 * 253},
  };
  for (const Step& s : steps) {
    picker.painted.clear();
    h.Click({110 + s.click.x, 120 + s.click.y});  // the picker is at (110, 120) on the screen
    h.Pump();
    int pixels = 0;
    for (const platform::Rect& r : picker.painted) pixels += r.Width() * r.Height();
    EXPECT_LE(pixels, s.mostPixels) << s.what;
    for (Point p : s.repainted) EXPECT_TRUE(AnyContains(picker.painted, p)) << s.what << " " << p.x << "," << p.y;

    const platform::Bitmap shown = h.Pixels(parent.m_hWnd);
    parent.RedrawWindow();
    const platform::Bitmap full = h.Pixels(parent.m_hWnd);
    int stale = 0;
    for (int y = 0; y < full.Height(); ++y)
      for (int x = 0; x < full.Width(); ++x) stale += shown.GetPixel(x, y) != full.GetPixel(x, y);
    EXPECT_EQ(stale, 0) << s.what;
  }
  platform::os::SetProgramFolder("");
}

}  // namespace
