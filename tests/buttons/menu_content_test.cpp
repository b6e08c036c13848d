// Menus built from their tables: the macro page's editing and mouse-click
// menus and the DPI-shift step menu on the shipped skins report the chosen
// command the way their pages read it; the sub-menu's report to the menu
// packs item, sub-item and Id; long texts are cut.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "buttons/menu/BmpMenuContent.h"
#include "buttons/menu/MacroPageMenus.h"
#include "buttons/menu/MenuMessages.h"
#include "buttons/model/DpiShiftStep.h"
#include "buttons/model/MenuPictures.h"
#include "controls/BitmapBtn.h"
#include "menu_test_support.h"

using menutest::ClickAt;
using menutest::ItemPoint;
using menutest::Owner;
using platform::Rect;

namespace {

std::vector<std::string> Captions(const CWnd& window) {
  std::vector<std::string> out;
  for (HWND child : window.GetChildren())
    if (auto* b = dynamic_cast<CBitmapBtn*>(CWnd::FromHandle(child))) out.push_back(b->GetCaption());
  return out;
}

TEST(MenuContentTest, PageMenusReportTheirCommandsOnTheShippedPictures) {
  struct Case {
    const char* what;
    std::function<buttons::BmpMenuContent()> content;
    Rect window;  // at (400, 300): the normal picture's size
    std::vector<std::string> captions;
    int item;
    LPARAM lParam;
    std::function<bool(LPARAM)> pageAccepts;
  };
  const auto text = buttonstest::FakeText();
  using buttonstest::PageText;
  const Case cases[] = {
      {"editing menu, paste",
       [&] { return buttons::MacroEditBmpMenu(text); },
       Rect::FromXYWH(400, 300, 140, 96),
       {PageText("INSERTNEWACT"), PageText("COPYACT"), PageText("CUTACT"), PageText("PASTEACT")},
       3,
       LPARAM(40004) << 16,
       [](LPARAM l) { return (l >> 16) == buttons::kPasteActionCommand; }},
      {"mouse-click menu, middle button",
       [&] { return buttons::MouseClickBmpMenu(text); },
       Rect::FromXYWH(400, 300, 140, 72),
       {PageText("CLICK"), PageText("MENU"), PageText("MIDDLE")},
       2,
       LPARAM(40017) << 16,
       [](LPARAM l) { return buttons::MouseClickButtonOfCommand(int(l >> 16)) == 4; }},
      {"DPI-shift steps, 750",
       [] { return buttons::ValueBmpMenu(buttons::kDpiShiftStepItems); },
       Rect::FromXYWH(400, 300, 140, 96),
       {"250", "500", "750", "1000"},
       2,
       0x30000,
       [](LPARAM l) { return buttons::IsValueMenuChoice(l) && (l >> 16) == 3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Headless h;
    menutest::ShippedSkins skins;
    Owner owner;
    auto menu = buttons::OpenBmpMenu(&owner, c.content(), {400, 300});
    h.Pump();
    EXPECT_EQ(menu->GetWindowRect(), c.window);
    EXPECT_EQ(Captions(*menu), c.captions);
    ClickAt(h, ItemPoint(menu->GetWindowRect(), c.item));
    ASSERT_EQ(owner.choices.size(), 1u);
    EXPECT_EQ(owner.choices[0].wParam, WPARAM(c.item) << 16);
    EXPECT_EQ(owner.choices[0].lParam, c.lParam);
    EXPECT_TRUE(c.pageAccepts(owner.choices[0].lParam));
  }
}

TEST(MenuContentTest, MouseClickCommandsNameTheirButtons) {
  const std::pair<int, int> cases[] = {{40015, 1}, {40016, 2}, {40017, 4}, {40014, 0}, {40018, 0}, {0, 0}};
  for (auto [command, button] : cases)
    EXPECT_EQ(buttons::MouseClickButtonOfCommand(command), button) << command;
}

TEST(MenuContentTest, SubMenuPickPacksItemSubItemAndTheIdsLowWord) {
  struct Case {
    buttons::SubMenuPick pick;
    WPARAM wParam;
    LPARAM lParam;
    buttons::SubMenuPick unpacked;
  };
  // clang-format off
  const Case cases[] = {
      {{7, 3, 15}, 0x70003, 15, {7, 3, 15}},
      {{0, 0, 0}, 0, 0, {0, 0, 0}},
      {{19, 19, 117}, 0x130013, 117, {19, 19, 117}},
      {{2, 1, 0x12345}, 0x20001, 0x2345, {2, 1, 0x2345}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(c.pick.wParam(), c.wParam);
    EXPECT_EQ(c.pick.lParam(), c.lParam);
    EXPECT_EQ(buttons::SubMenuPick::FromMessage(c.wParam, c.lParam), c.unpacked);
    // The owner's report keeps the pick's wParam and adds the item's Id.
    const buttons::MenuChoice choice = buttons::ChoiceOfSubMenuPick(c.unpacked, 8);
    EXPECT_EQ(choice.wParam(), c.wParam);
    EXPECT_EQ(choice.lParam(), (LPARAM(8) << 16) | c.lParam);
  }
}

TEST(MenuContentTest, TextsAreCutTo259Units) {
  platform::Headless h;
  menutest::ShippedSkins skins;
  Owner owner;
  buttons::BmpMenuContent content = buttons::ValueBmpMenu(buttons::kDpiShiftStepItems);
  content.items[0].text = std::string(300, 'x');
  // U+1F600 takes two units: cut whole, so the text ends after 129 of them.
  std::string faces;
  for (int i = 0; i < 130; ++i) faces += "\xF0\x9F\x98\x80";
  content.items[1].text = faces;
  auto menu = buttons::OpenBmpMenu(&owner, content, {100, 100});
  const std::vector<std::string> captions = Captions(*menu);
  ASSERT_EQ(captions.size(), 4u);
  EXPECT_EQ(captions[0], std::string(259, 'x'));
  EXPECT_EQ(captions[1], faces.substr(0, 4 * 129));
}

}  // namespace
