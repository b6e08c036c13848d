// Transparent labels over a page picture and coloured number fields: the
// label's text is drawn alone and a new text leaves no trace of the old
// one; a field reports every key release and shows its owner's colours.

#include <gtest/gtest.h>

#include "controls/ClrEdit.h"
#include "controls/StaticTrans.h"
#include "controls_support.h"
#include "skin/CaptionFace.h"

using controlstest::Centre;
using controlstest::HasPixelNear;
using controlstest::InkBounds;
using controlstest::Opaque;
using controlstest::Owner;
using controlstest::ScreenPoint;
using platform::MakeColorRef;
using platform::Rect;

namespace {

constexpr Rect kLabelRect{40, 40, 240, 70};
constexpr Rect kFieldRect{40, 100, 100, 118};

// A page picture with detail everywhere, so any leftover shows.
platform::Bitmap PagePicture() {
  platform::Bitmap page(400, 300);
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      page.SetPixel(x, y, ((x / 3 + y / 3) % 2) ? platform::MakeArgb(255, 20, 40, 90)
                                                : platform::MakeArgb(255, 90, 20, 40));
  return page;
}

// Pixels of `area` that differ from the page picture.
int Differences(platform::Headless& h, const Owner& owner, const Rect& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (h.Pixel(owner.m_hWnd, x, y) != owner.picture.GetPixel(x, y)) ++n;
  return n;
}

TEST(StaticTrans, DrawsOnlyItsWhiteTextAndANewTextLeavesNoTrace) {
  platform::Headless h;
  Owner owner;
  owner.picture = PagePicture();
  CStaticTrans label;
  ASSERT_TRUE(label.Create("WWWWWWWW", WS_VISIBLE | SS_CENTERIMAGE | SS_LEFT, kLabelRect, &owner));
  h.Pump();
  EXPECT_GT(Differences(h, owner, kLabelRect), 40);
  EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, kLabelRect, CStaticTrans::kTextColor));
  // Around the text the picture shows unchanged.
  EXPECT_EQ(Differences(h, owner, {kLabelRect.right - 30, kLabelRect.top, kLabelRect.right, kLabelRect.bottom}), 0);

  label.SetWindowText("i");
  h.Pump();
  EXPECT_EQ(Differences(h, owner, {kLabelRect.left + 12, kLabelRect.top, kLabelRect.right, kLabelRect.bottom}), 0);
  label.SetWindowText("");
  h.Pump();
  EXPECT_EQ(Differences(h, owner, kLabelRect), 0);
}

class ClrEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(field.Create(WS_VISIBLE | ES_NUMBER, kFieldRect, &owner, 0x5001));
    field.LimitText(3);
  }
  platform::Headless h;
  Owner owner;
  CClrEdit field;
};

TEST_F(ClrEditTest, EveryKeyReleaseIsReportedAlsoWhenTheTextStaysTheSame) {
  h.Click(ScreenPoint(owner, Centre(kFieldRect)));
  h.Pump();
  ASSERT_EQ(::GetFocus(), field.m_hWnd);
  const UINT keys[] = {'5', 'A', VK_LEFT, '7', '8', '9'};  // 'A' is refused, '9' is past the limit
  for (UINT vk : keys) h.KeyPress(vk);
  h.Pump();
  EXPECT_EQ(field.GetWindowText(), "785");  // Left moved the caret before the 5
  const std::vector<MSG> reports = owner.Private(controls::kNumberFieldKeyUp);
  ASSERT_EQ(reports.size(), std::size(keys));
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].wParam, keys[i]) << i;
    EXPECT_EQ(reports[i].lParam, 0) << i;
  }
}

TEST_F(ClrEditTest, ShowsItsOwnersColorsOrItsDefaults) {
  struct Case {
    const char* name;
    bool ownerSets;
    platform::ColorRef text, back;
  };
  const Case cases[] = {
      {"defaults", false, CClrEdit::kDefaultTextColor, CClrEdit::kDefaultBackColor},
      {"white on black", true, MakeColorRef(255, 255, 255), MakeColorRef(0, 0, 0)},
      {"other colours", true, MakeColorRef(0, 255, 255), MakeColorRef(80, 0, 80)},
  };
  field.SetWindowText("888");
  for (const Case& c : cases) {
    if (c.ownerSets) {
      field.SetTextColor(c.text);
      field.SetBackColor(c.back);
    }
    h.Pump();
    EXPECT_EQ(h.Pixel(owner.m_hWnd, kFieldRect.left + 1, kFieldRect.top + 1), Opaque(c.back)) << c.name;
    EXPECT_TRUE(HasPixelNear(h, owner.m_hWnd, kFieldRect, c.text, 8)) << c.name;
    EXPECT_FALSE(InkBounds(h, owner.m_hWnd, kFieldRect, c.back).IsEmpty()) << c.name;
  }
}

TEST(ClrEditFont, IsMadeWithTheCaptionFaceOfConstruction) {
  const std::string saved = CaptionFaceName();
  SetCaptionFaceName("Face Of Then");
  CClrEdit field;
  SetCaptionFaceName("Face Of Later");
  EXPECT_EQ(field.FieldFont().faceName, "Face Of Then");
  EXPECT_EQ(field.FieldFont().height, CClrEdit::kFontHeight);
  EXPECT_EQ(field.FieldFont().weight, CClrEdit::kFontWeight);
  SetCaptionFaceName(saved);
}

}  // namespace
