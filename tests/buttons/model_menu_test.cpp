// Content of the assignment menu, its profile and macro sub-menus, its
// placement, and the menu choice message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buttons/model/AssignmentMenu.h"
#include "buttons/model/MenuChoice.h"
#include "support/ButtonsTestSupport.h"

namespace {

using buttons::AssignmentMenuContent;
using buttons::AssignmentMenuSubItem;
using buttonstest::FakeText;
using buttonstest::PageText;

struct KeyId {
  std::string key;
  int id;
  bool operator==(const KeyId&) const = default;
};

std::vector<KeyId> KeysAndIds(const std::vector<AssignmentMenuSubItem>& items) {
  std::vector<KeyId> out;
  for (const auto& item : items) {
    out.push_back({item.key, item.id});
    if (!item.key.empty()) {
      EXPECT_EQ(item.text, PageText(item.key));
    }
  }
  return out;
}

TEST(AssignmentMenuTest, ItemsAndFixedSubItemsInOrder) {
  const auto menu = AssignmentMenuContent(0, {"Fire"}, FakeText());
  const std::vector<KeyId> top = {{"CLICK", 1},         {"MENU", 2},
                                  {"MIDDLE", 3},        {"DBCLICK", 4},
                                  {"BUTTON4", 10},      {"BUTTON5", 11},
                                  {"MACROCOMMAND", 6},  {"ADVANCEDCOMMAND", 8},
                                  {"BASICCOMMAND", 18}, {"ADDITIONALCOMMAND", 20},
                                  {"MEDIACOMMAND", 19}, {"SHIFT", 15},
                                  {"OFFBUTTON", 7}};
  ASSERT_EQ(menu.size(), top.size());
  for (std::size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ((KeyId{menu[i].key, menu[i].id}), top[i]) << i;
    EXPECT_EQ(menu[i].text, PageText(top[i].key)) << i;
  }
  for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 12u}) EXPECT_TRUE(menu[i].subItems.empty()) << i;

  EXPECT_EQ(KeysAndIds(menu[7].subItems), (std::vector<KeyId>{{"DPIUP", 12},
                                                              {"DPIDOWN", 13},
                                                              {"DPISWITCH", 14},
                                                              {"DPISHIFT", 15},
                                                              {"PROFILEUP", 23},
                                                              {"PROFILEDOWN", 24},
                                                              {"XSHOOT", 9},
                                                              {"ASSIGNKEY", 5}}));
  EXPECT_EQ(KeysAndIds(menu[8].subItems), (std::vector<KeyId>{{"CUT", 64},
                                                              {"COPY", 65},
                                                              {"PASTE", 66},
                                                              {"UNDO", 67},
                                                              {"SELECTALL", 68},
                                                              {"FIND", 69},
                                                              {"NEW", 70},
                                                              {"PRINT", 71},
                                                              {"SAVE", 72}}));
  EXPECT_EQ(KeysAndIds(menu[9].subItems), (std::vector<KeyId>{{"SWAP_WINDOWS", 80},
                                                              {"CLOSE_WINDOWS", 81},
                                                              {"OPEN_EXPLORER", 83},
                                                              {"RUN", 84},
                                                              {"SHOW_DESKTOP", 85},
                                                              {"LOCK_PC", 82}}));
  EXPECT_EQ(KeysAndIds(menu[10].subItems), (std::vector<KeyId>{{"PLAYPAUSE", 32},
                                                               {"STOP", 33},
                                                               {"PREVIOUS", 34},
                                                               {"NEXT", 35},
                                                               {"VOLUMEUP", 37},
                                                               {"VOLUMEDOWN", 38},
                                                               {"MUTE", 39}}));
}

TEST(AssignmentMenuTest, ShiftSubMenuLeavesOutTheCurrentProfile) {
  const std::vector<KeyId> all = {
      {"SHIFT1", 113}, {"SHIFT2", 114}, {"SHIFT3", 115}, {"SHIFT4", 116}, {"SHIFT5", 117}};
  for (int current = 0; current < 5; ++current) {
    std::vector<KeyId> expected = all;
    expected.erase(expected.begin() + current);
    EXPECT_EQ(KeysAndIds(buttons::ShiftSubItems(current, FakeText())), expected) << current;
    // The same list sits under "SHIFT" in the whole menu.
    EXPECT_EQ(KeysAndIds(AssignmentMenuContent(current, {}, FakeText())[11].subItems), expected) << current;
  }
}

TEST(AssignmentMenuTest, MacroSubMenuListsTheLibraryOrOffersMacroManage) {
  const auto empty = AssignmentMenuContent(0, {}, FakeText())[6].subItems;
  EXPECT_EQ(empty, (std::vector<AssignmentMenuSubItem>{{"", "Macro Manage", 6}}));

  const auto named = AssignmentMenuContent(0, {"Fire", "Reload", "Sprint"}, FakeText())[6];
  EXPECT_EQ(named.subItems,
            (std::vector<AssignmentMenuSubItem>{{"", "Fire", 6}, {"", "Reload", 6}, {"", "Sprint", 6}}));
}

TEST(AssignmentMenuTest, PositionBelowTheButtonKeptOnScreen) {
  struct Case {
    platform::Rect button;
    platform::Point at;
  };
  // clang-format off
  const Case cases[] = {
      {{100, 200, 180, 230}, {101, 230}},   // room on both sides
      {{900, 200, 980, 230}, {744, 230}},   // 901 + 157 > 1024: moved left
      {{100, 500, 180, 530}, {101, 266}},   // 530 + 264 > 768: moved up
      {{866, 200, 946, 504}, {867, 504}},   // exactly fits: 867 + 157 = 1024, 504 + 264 = 768
      {{900, 600, 980, 630}, {744, 366}},   // both
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(buttons::AssignmentMenuPosition(c.button, 1024, 768), c.at)
        << c.button.left << "," << c.button.top;
  }
}

TEST(MenuChoiceTest, UnpacksTheMessageParameters) {
  // Sub-item 3 ("PROFILEUP" would be 4) of item 7, Ids 8 and 23.
  const auto sub = buttons::MenuChoice::FromMessage((7 << 16) | 3, (8 << 16) | 23);
  EXPECT_EQ(sub, buttons::SubItemChoice(7, 8, 3, 23));
  EXPECT_EQ(sub.wParam(), WPARAM((7 << 16) | 3));
  EXPECT_EQ(sub.lParam(), LPARAM((8 << 16) | 23));

  const auto top = buttons::MenuChoice::FromMessage(12 << 16, 7 << 16);
  EXPECT_EQ(top, buttons::TopLevelChoice(12, 7));
  EXPECT_EQ(top.subId, 0);
}

}  // namespace
