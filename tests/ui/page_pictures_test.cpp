// The pages other than the home page get their pictures after the window
// is up: once a page is shown, a button under the pointer shows the look
// cut from that page's hover picture (Over or Down), not the page behind it.

#include <gtest/gtest.h>

#include "common/LayoutTables.h"
#include "platform/gfx/ImageCodec.h"
#include "skin/SkinFile.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using uitest::ProgramHarness;

// The first button of a shown layout that has a hover look, is enabled and
// is the window under its own rectangle.
const app::ControlRow* HoverButton(ProgramHarness& p, const app::PageLayout& layout) {
  for (const app::ControlRow& row : layout.controls)
    if (row.kind == app::Kind::kButton && row.images == app::Images::kHover && !row.rect.IsEmpty() &&
        p.At(row.rect) == p.Dialog()->Controls().Handle(row.ctl) && ::IsWindowEnabled(p.At(row.rect)))
      return &row;
  return nullptr;
}

TEST(PagePictures, EachPagesButtonShowsItsHoverLookOnceThePageIsShown) {
  ProgramHarness p;
  p.Run([&] {
    const auto layouts = app::PageLayouts();
    int checked = 0;
    for (std::size_t i = 1; i < layouts.size(); ++i) {
      const app::PageLayout& layout = layouts[i];
      SCOPED_TRACE(layout.skinFile);
      p.Dialog()->SwitchPage(layout.page);
      p.H().Pump();
      const app::ControlRow* button = HoverButton(p, layout);
      if (!button) continue;  // every look of its buttons is the page itself
      const SkinFile skin = SkinFile::Named(layout.skinFile);
      const platform::Bitmap main = platform::LoadImageFile(skin.ScreenImagePath("Main"));
      const platform::Bitmap hover = platform::LoadImageFile(skin.ScreenImagePath(layout.hoverImage));
      ASSERT_FALSE(main.IsEmpty());
      ASSERT_FALSE(hover.IsEmpty());
      const platform::Rect& r = button->rect;
      p.H().MoveMouse({r.left + 2, r.top + 2});
      p.H().Pump();
      // Where the two pictures differ, the window shows the hover one
      // (captions may cover some of those pixels).
      int differ = 0, asHover = 0;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
          if (main.GetPixel(x, y) == hover.GetPixel(x, y)) continue;
          ++differ;
          asHover += p.H().Pixel(p.Main(), x, y) == hover.GetPixel(x, y);
        }
      ASSERT_GT(differ, 0);
      EXPECT_GT(asHover, differ / 2) << asHover << " of " << differ << " pixels";
      ++checked;
      p.H().MoveMouse({2, 2});
      p.H().Pump();
    }
    EXPECT_GE(checked, 1);  // the lighting page has one on a first start
  });
}

}  // namespace
