// What the popup menus show: each item is its own 24-pixel band of the
// menu pictures in every look, sub-items bands of the sub-menu pictures,
// the picture's height (not the item count) decides which items exist on
// screen, at most 20 items, missing pictures, and captions from the
// language file centred in their items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buttons/menu/BmpMenuContent.h"
#include "buttons/model/TextLookup.h"
#include "controls/BitmapBtn.h"
#include "menu_test_support.h"
#include "skin/CaptionFace.h"
#include "skin/LanguageStrings.h"

using menutest::BandColor;
using menutest::ClickAt;
using menutest::GeneratedSkins;
using menutest::Opaque;
using menutest::OtherWindows;
using menutest::Owner;
using menutest::RestAt;
using menutest::SubBandColor;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

constexpr int kNormal = 0, kOver = 1, kDown = 2;

// Items and sub-items without texts, so every pixel is picture.
buttons::BmpMenuContent Blank(int items, int subItemsOfFirst = 0) {
  buttons::BmpMenuContent c;
  c.pictures = GeneratedSkins::MenuPictures();
  c.subMenuPictures = GeneratedSkins::SubMenuPictures();
  for (int i = 0; i < items; ++i) c.items.push_back({"", 100 + i, {}});
  for (int j = 0; j < subItemsOfFirst; ++j) c.items[0].subItems.push_back({"", 200 + j});
  return c;
}

class MenuLookTest : public ::testing::Test {
 protected:
  void Open(Size menuPicture, Size subPicture, const buttons::BmpMenuContent& content) {
    skins = std::make_unique<GeneratedSkins>(menuPicture, subPicture);
    menu = buttons::OpenBmpMenu(&owner, content, kAt);
    h.Pump();
  }
  platform::Argb MenuPixel(int x, int y) { return h.Pixel(menu->m_hWnd, x, y); }
  Point OnScreen(int x, int y) const { return {kAt.x + x, kAt.y + y}; }
  HWND SubMenu() {
    const std::vector<HWND> others = OtherWindows(h, owner.m_hWnd, menu->m_hWnd);
    return others.empty() ? nullptr : others.front();
  }

  static constexpr Point kAt{200, 150};
  platform::Headless h;
  Owner owner;
  std::unique_ptr<GeneratedSkins> skins;
  std::unique_ptr<buttons::CBmpMenu> menu;
};

TEST_F(MenuLookTest, EachItemShowsItsOwnBandOfTheLookItIsIn) {
  Open({80, 96}, {70, 73}, Blank(4));
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(MenuPixel(40, 24 * i + 12), Opaque(BandColor(kNormal, i))) << "item " << i;

  RestAt(h, OnScreen(40, 24 * 2 + 12));
  EXPECT_EQ(MenuPixel(40, 24 * 2 + 3), Opaque(BandColor(kOver, 2)));
  EXPECT_EQ(MenuPixel(40, 24 * 1 + 3), Opaque(BandColor(kNormal, 1)));

  RestAt(h, OnScreen(40, 24 * 1 + 12));
  h.Press(OnScreen(41, 24 * 1 + 12));
  h.Pump();
  EXPECT_EQ(MenuPixel(10, 24 * 1 + 20), Opaque(BandColor(kDown, 1)));
  EXPECT_EQ(MenuPixel(10, 24 * 2 + 20), Opaque(BandColor(kNormal, 2)));
  h.Release(OnScreen(41, 24 * 1 + 12));
  h.Pump();
  ASSERT_EQ(owner.choices.size(), 1u);
  EXPECT_EQ(buttons::MenuChoice::FromMessage(owner.choices[0].wParam, owner.choices[0].lParam),
            buttons::TopLevelChoice(1, 101));
}

TEST_F(MenuLookTest, SubItemsShowTheirBandsOfTheSubMenuPictures) {
  Open({80, 96}, {70, 73}, Blank(4, 3));
  RestAt(h, OnScreen(40, 12));
  HWND sub = SubMenu();
  ASSERT_NE(sub, nullptr);
  const Rect subRect = CWnd::FromHandle(sub)->GetWindowRect();
  EXPECT_EQ(subRect, Rect::FromXYWH(kAt.x + 80, kAt.y, 70, 73));
  for (int j = 0; j < 3; ++j)
    EXPECT_EQ(h.Pixel(sub, 35, 24 * j + 12), Opaque(SubBandColor(kNormal, j))) << "sub-item " << j;

  RestAt(h, {subRect.left + 35, subRect.top + 24 + 12});
  EXPECT_EQ(h.Pixel(sub, 35, 24 + 3), Opaque(SubBandColor(kOver, 1)));
  EXPECT_EQ(h.Pixel(sub, 35, 48 + 3), Opaque(SubBandColor(kNormal, 2)));
}

TEST_F(MenuLookTest, PictureHeightDecidesWhichItemsCanBeReached) {
  // Three and a half bands for five items: item 3 is cut to 12 pixels,
  // item 4 lies below the picture.
  Open({80, 84}, {70, 73}, Blank(5));
  EXPECT_EQ(menu->GetWindowRect(), Rect::FromXYWH(kAt.x, kAt.y, 80, 84));

  RestAt(h, OnScreen(40, 78));
  EXPECT_EQ(MenuPixel(40, 80), Opaque(BandColor(kOver, 3)));
  ClickAt(h, OnScreen(40, 78));
  ClickAt(h, OnScreen(40, 84 + 6));  // where item 4's band would be
  ClickAt(h, OnScreen(40, 84 + 18));
  std::vector<buttons::MenuChoice> got;
  for (const auto& c : owner.choices) got.push_back(buttons::MenuChoice::FromMessage(c.wParam, c.lParam));
  EXPECT_EQ(got, (std::vector{buttons::TopLevelChoice(3, 103)}));
}

TEST_F(MenuLookTest, TwentyItemsAndTwentySubItemsAtMost) {
  Open({80, 24 * 21}, {70, 24 * 21 + 1}, Blank(21, 21));
  // The twenty-first band is the menu's own picture: no item to light up
  // or to click.
  RestAt(h, OnScreen(40, 24 * 20 + 12));
  EXPECT_EQ(MenuPixel(40, 24 * 20 + 3), Opaque(BandColor(kNormal, 20)));
  ClickAt(h, OnScreen(40, 24 * 20 + 12));
  EXPECT_TRUE(owner.choices.empty());

  RestAt(h, OnScreen(40, 12));
  HWND sub = SubMenu();
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(CWnd::FromHandle(sub)->GetWindowRect().Height(), 24 * 20 + 1);
}

TEST_F(MenuLookTest, MissingPictures) {
  // Without a normal picture the window is empty; without an over
  // picture a hovered item shows the menu's picture under it.
  skins = std::make_unique<GeneratedSkins>(Size{80, 96}, Size{70, 73});
  struct Case {
    const char* what;
    buttons::BmpMenuPictures pictures;
  };
  // clang-format off
  const Case cases[] = {
      {"no normal picture", {"none.png", "m1.png", "m2.png", "m3.png"}},
      {"no over picture", {"m0.png", "none.png", "m2.png", "m3.png"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    buttons::BmpMenuContent content = Blank(4);
    content.pictures = c.pictures;
    menu = buttons::OpenBmpMenu(&owner, content, kAt);
    h.Pump();
    ASSERT_TRUE(menu->IsWindow());
    RestAt(h, OnScreen(40, 36));
    if (c.pictures.normal == "none.png") {
      EXPECT_EQ(menu->GetWindowRect(), Rect::FromXYWH(kAt.x, kAt.y, 0, 0));
    } else {
      EXPECT_EQ(MenuPixel(40, 30), Opaque(BandColor(kNormal, 1)));
    }
    ClickAt(h, OnScreen(40, 36));
    EXPECT_EQ(owner.choices.size(), c.pictures.normal == "none.png" ? 0u : 1u);
    owner.choices.clear();
  }
}

TEST(ShippedMenuLookTest, AssignmentItemsShowTheBandsOfTheSkinPictures) {
  platform::Headless h;
  menutest::ShippedSkins skins;
  Owner owner;
  // No texts: every pixel of a band is picture.
  const buttons::TextLookup noText = [](std::string_view, std::string_view) { return std::string(); };
  auto menu = buttons::OpenBmpMenu(&owner, buttons::AssignmentBmpMenu(0, {}, noText), {300, 100});
  h.Pump();
  const platform::Bitmap normal =
      platform::LoadImageFile(BRONTEL_SOURCE_DIR "/skins/button_menu1_normal.png");
  const platform::Bitmap over = platform::LoadImageFile(BRONTEL_SOURCE_DIR "/skins/button_menu1_over.png");
  ASSERT_EQ(normal.GetSize(), (Size{157, 312}));
  auto bandMatches = [&](int item, const platform::Bitmap& picture) {
    for (int y = 24 * item; y < 24 * item + 24; ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (h.Pixel(menu->m_hWnd, x, y) != picture.GetPixel(x, y)) return false;
    return true;
  };
  RestAt(h, menutest::ItemPoint(menu->GetWindowRect(), 7));
  EXPECT_TRUE(bandMatches(7, over));
  EXPECT_FALSE(bandMatches(7, normal));
  EXPECT_TRUE(bandMatches(6, normal));
  EXPECT_TRUE(bandMatches(8, normal));
}

// The caption buttons of a menu or sub-menu window, top to bottom.
std::vector<std::string> Captions(HWND window) {
  std::vector<std::string> out;
  for (HWND child : CWnd::FromHandle(window)->GetChildren()) {
    auto* button = dynamic_cast<CBitmapBtn*>(CWnd::FromHandle(child));
    if (button) out.push_back(button->GetCaption());
  }
  return out;
}

TEST(MenuCaptionTest, AssignmentMenuTextsComeFromTheLanguageFileCentredInTheirItems) {
  platform::Headless h;
  menutest::ShippedSkins skins;
  const std::string language = LanguageFilePath(BRONTEL_SOURCE_DIR "/");
  LoadCaptionFaceName(language);
  const buttons::TextLookup text = buttons::LanguageTextLookup(language);
  auto page = [&](const char* key) { return LookupText(language, "BUTTONPAGE", key); };

  Owner owner;
  auto menu = buttons::OpenBmpMenu(&owner, buttons::AssignmentBmpMenu(2, {"alpha"}, text), {300, 100});
  h.Pump();
  const std::vector<std::string> items = Captions(menu->m_hWnd);
  ASSERT_EQ(items.size(), 13u);
  EXPECT_EQ(items[0], page("CLICK"));
  EXPECT_FALSE(items[0].empty());
  EXPECT_EQ(items[12], page("OFFBUTTON"));

  RestAt(h, menutest::ItemPoint(menu->GetWindowRect(), 11));  // "SHIFT"
  const std::vector<HWND> subs = OtherWindows(h, owner.m_hWnd, menu->m_hWnd);
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(Captions(subs[0]), (std::vector{page("SHIFT1"), page("SHIFT2"), page("SHIFT4"), page("SHIFT5")}));

  // Item 12's caption: white ink on one line, centred in its band.
  const Rect band = Rect::FromXYWH(0, 24 * 12, 157, 24);
  Rect ink;
  for (int y = band.top; y < band.bottom; ++y)
    for (int x = band.left; x < band.right; ++x)
      if (h.Pixel(menu->m_hWnd, x, y) == Opaque(CBitmapBtn::kNormalColor))
        ink = ink.Union({x, y, x + 1, y + 1});
  ASSERT_FALSE(ink.IsEmpty());
  EXPECT_LE(std::abs((ink.left + ink.right) / 2 - band.Width() / 2), 2);
  EXPECT_LE(std::abs((ink.top + ink.bottom) / 2 - (band.top + 12)), 3);
  EXPECT_LT(ink.Height(), 16);
}

}  // namespace
