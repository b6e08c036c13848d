// Button assignment through the popup menus: the assignment menu opens
// beside the button, a choice is written to the profile's assignment,
// announced with 0x513 (profile, slot), shown as the button's caption, and
// still there after the program is started again; a sub-menu item is chosen
// the same way once its item has opened it, a recorded macro by its name;
// a key and the XShoot trigger are given through their dialogs.

#include <cstdint>
#include <vector>

#include "tests/e2e/support/AssignmentMenus.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::AssignmentButton;
using layout::MenuItemCentre;
using layout::Page;

// The XShoot dialog's trigger sources, items of its source menu.
constexpr int kRightButtonSource = 1;

// An assignment in Mouse.ini: 644 bytes, function code at 1, two
// parameters, 60 key-event pairs from byte 4, then the macro name.
constexpr size_t kAssignmentSize = 644;
constexpr size_t kFunction = 1, kParam1 = 2, kParam2 = 3, kKeyEvents = 4, kKeyEventsEnd = 124;

std::string AssignmentKey(int slot) { return "ButtonAssigned" + std::to_string(slot + 1); }

class ButtonAssignment : public AssignmentMenus {
 protected:
  // The pixels of assignment button `slot`, pointer parked, once settled.
  ::testing::AssertionResult ButtonLook(int slot, platform::Bitmap* look) {
    std::vector<platform::Bitmap> looks;
    if (auto r = ButtonLooks({slot}, &looks); !r) return r;
    *look = looks.front();
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult ButtonLooks(const std::vector<int>& slots,
                                         std::vector<platform::Bitmap>* looks) {
    if (auto r = ParkMouse(); !r) return r;
    platform::Bitmap window;
    if (auto r = SettledWindowPixels(&window); !r) return r;
    looks->clear();
    for (int slot : slots) looks->push_back(window.Clone(AssignmentButton(slot)));
    return ::testing::AssertionSuccess();
  }

  // The stored assignment of `slot` in profile 1, all 644 bytes.
  ::testing::AssertionResult StoredAssignment(int slot, std::vector<std::uint8_t>* bytes) {
    const std::optional<std::vector<std::uint8_t>> now =
        ReadBlock(SettingsPath(), "GROUP", AssignmentKey(slot));
    if (auto r = Check(now && now->size() == kAssignmentSize,
                       "[GROUP] " + AssignmentKey(slot) + " in " + SettingsPath() + " as a 644-byte block",
                       now ? std::to_string(now->size()) + " bytes" : "no valid block");
        !r) {
      return r;
    }
    *bytes = *now;
    return ::testing::AssertionSuccess();
  }
};

// Button 3 gets "MUTE" from the media sub-menu, button 5 the key K typed
// into the key dialog, button 4 XShoot with the right button as trigger and
// two numbers typed; each slot's bytes change only where the choice says.
TEST_F(ButtonAssignment, MuteKeyAndXShootThroughMenusAndDialogs) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  ASSERT_TRUE(WaitForSetting("Setting", "Profile", "0"));  // the file written at start-up
  const std::vector<int> slots = {2, 3, 4};
  std::vector<std::vector<std::uint8_t>> before(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) ASSERT_TRUE(StoredAssignment(slots[i], &before[i]));
  std::vector<platform::Bitmap> looksBefore;
  ASSERT_TRUE(ButtonLooks(slots, &looksBefore));

  // Button 3: MUTE (function 39); nothing else of the slot changes.
  size_t from = ServiceLineCount();
  ASSERT_TRUE(ChooseInSubMenu(2, kMediaItem, kMuteSubItem));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ", {"wParam=0 lParam=2 |", "GROUP ButtonAssigned3 code=39 function=mute"}, from));
  std::vector<std::uint8_t> mute = before[0];
  mute[kFunction] = 39;
  ASSERT_TRUE(WaitForBlock(SettingsPath(), "GROUP", AssignmentKey(2), mute));
  ASSERT_TRUE(WaitForPopups(0)) << "menu and sub-menu close after the choice";

  // Button 5: the key dialog takes the typed K; OK stores one press of
  // usage 0x0E as function 5.
  std::vector<platform::Rect> menus;
  ASSERT_TRUE(ChooseInSubMenu(4, kAdvancedItem, kAssignKeySubItem, &menus));
  Popup dialog;
  ASSERT_TRUE(WaitForDialog(&dialog, menus));
  ASSERT_TRUE(Xdo({"key", "k"}, "the key K typed into the key dialog"));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogOk)));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ",
      {"wParam=0 lParam=4 |", "ButtonAssigned5 code=5 function=key Param1=1 Param2=1 usage=0x0E key=K press"},
      from));
  std::vector<std::uint8_t> key = before[2];
  key[kFunction] = 5;
  key[kParam1] = 1;
  key[kParam2] = 1;
  std::fill(key.begin() + kKeyEvents, key.begin() + kKeyEventsEnd, 0);
  key[kKeyEvents + 1] = 0x0E;  // a press (first byte 0) of K
  ASSERT_TRUE(WaitForBlock(SettingsPath(), "GROUP", AssignmentKey(4), key));
  ASSERT_TRUE(WaitForPopups(0)) << "the key dialog closes on OK";

  // Button 4: XShoot, 20 in the first number field (Param2), 5 in the
  // second (Param1), the right button (0x82) chosen from the source menu.
  ASSERT_TRUE(ChooseInSubMenu(3, kAdvancedItem, kXShootSubItem, &menus));
  ASSERT_TRUE(WaitForDialog(&dialog, menus));
  // The second field first: the first field lies within the double-click
  // distance of the menu item just clicked (see FirstClickInANewDialog below).
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kXShootSecondNumber)));
  ASSERT_TRUE(Xdo({"type", "--delay", "50", "5"}, "5 typed into the second number field"));
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kXShootFirstNumber)));
  ASSERT_TRUE(Xdo({"type", "--delay", "50", "20"}, "20 typed into the first number field"));
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kXShootSource)));
  std::vector<platform::Rect> popups;
  ASSERT_TRUE(WaitForPopups(2, &popups)) << "the source menu opens over the dialog";
  const platform::Rect sourceMenu = popups[0] == dialog.rect ? popups[1] : popups[0];
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sourceMenu, kRightButtonSource)));
  ASSERT_TRUE(WaitForPopups(1)) << "the source menu closes after the choice";
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogOk)));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ",
      {"wParam=0 lParam=3 |", "ButtonAssigned4 code=9 function=xshoot Param1=5 Param2=20 trigger=130"},
      from));
  std::vector<std::uint8_t> xshoot = before[1];
  xshoot[kFunction] = 9;
  xshoot[kParam1] = 5;
  xshoot[kParam2] = 20;
  std::fill(xshoot.begin() + kKeyEvents, xshoot.begin() + kKeyEventsEnd, 0);
  xshoot[kKeyEvents + 1] = 0x82;
  ASSERT_TRUE(WaitForBlock(SettingsPath(), "GROUP", AssignmentKey(3), xshoot));
  ASSERT_TRUE(WaitForPopups(0)) << "the XShoot dialog closes on OK";

  // Each of the three buttons shows a new caption.
  std::vector<platform::Bitmap> looksAfter;
  ASSERT_TRUE(ButtonLooks(slots, &looksAfter));
  for (size_t i = 0; i < slots.size(); ++i) {
    EXPECT_TRUE(Check(looksAfter[i] != looksBefore[i],
                      "assignment button " + std::to_string(slots[i] + 1) + " drawn with another caption",
                      "the same pixels as before the change"));
  }
}

TEST_F(ButtonAssignment, ChoiceIsSavedAnnouncedShownAndKept) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Bitmap before;
  ASSERT_TRUE(ButtonLook(2, &before));

  platform::Rect menu;
  ASSERT_TRUE(OpenMenu(2, &menu));
  platform::Rect window;
  ASSERT_TRUE(GetWindowRect(&window));
  EXPECT_TRUE(CheckEqual(
      "the menu's top left corner (below the button, one pixel in)", menu.TopLeft(),
      platform::Point{window.left + AssignmentButton(2).left + 1, window.top + AssignmentButton(2).bottom}));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(menu, kBackItem)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x513 ",
                                 {"wParam=0 lParam=2 |", "ButtonAssigned3 code=10 function=button-4"}, from));
  ASSERT_TRUE(WaitForPopups(0)) << "the menu closes after the choice";

  platform::Bitmap after;
  ASSERT_TRUE(ButtonLook(2, &after));
  EXPECT_TRUE(Check(after != before, "the button's caption showing the new function",
                    "the button's pixels as before the choice"));

  // A new start reads the assignment back from Mouse.ini.
  ASSERT_TRUE(Click(layout::kClose));
  ASSERT_TRUE(Check(Program().WaitExit(kStepTimeout).has_value(), "the program ended by the close button",
                    "still running"));
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Bitmap again;
  ASSERT_TRUE(ButtonLook(2, &again));
  EXPECT_TRUE(Check(again == after, "after a restart the button drawn as before it",
                    "other pixels: another caption"));
}

// A click in another window is never the second of a double click, even
// when it comes within the double-click time at nearly the same point
// relative to its window. The dialog's first field lies 14 pixels from
// where the XShoot item was clicked in the sub-menu; a double click there
// would select the field's text without giving it the focus, so the typed
// 20 would be lost and Param2 would stay 1.
TEST_F(ButtonAssignment, FirstClickInANewDialogIsASingleClick) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  std::vector<platform::Rect> menus;
  ASSERT_TRUE(ChooseInSubMenu(3, kAdvancedItem, kXShootSubItem, &menus));
  Popup dialog;
  ASSERT_TRUE(WaitForDialog(&dialog, menus));
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kXShootFirstNumber)));
  ASSERT_TRUE(Xdo({"type", "--delay", "50", "20"}, "20 typed into the first number field"));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogOk)));
  ASSERT_TRUE(
      WaitForServiceLine("recv 0x513 ", {"wParam=0 lParam=3 |", "function=xshoot", "Param2=20"}, from));
}

TEST_F(ButtonAssignment, SubMenuChoice) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(OpenButtonsPage());
  platform::Rect menu;
  ASSERT_TRUE(OpenMenu(4, &menu));

  platform::Rect sub;
  ASSERT_TRUE(OpenSubMenu(menu, kSwitchProfileItem, &sub));
  EXPECT_TRUE(CheckEqual("the sub-menu's left edge (at the menu's right edge)", sub.left, menu.right));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ", {"wParam=0 lParam=4 |", "ButtonAssigned5", "function=switch-profile"}, from));
  ASSERT_TRUE(WaitForPopups(0)) << "menu and sub-menu close after the choice";
}

// A macro recorded on the macro page is offered by the assignment menu and
// assigned to a button by its name.
TEST_F(ButtonAssignment, RecordedMacroOnAButton) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kMacro));
  ASSERT_TRUE(Click(layout::kNewMacro));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Macro1"));
  ASSERT_TRUE(
      ClickAndWatch(layout::kStartRecording, layout::kStopRecording, "the stop button enabled: recording"));
  ASSERT_TRUE(Xdo({"key", "a"}, "A typed while recording"));
  platform::Bitmap settled;  // the key shown before the stop
  ASSERT_TRUE(SettledWindowPixels(&settled));
  size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kStopRecording));
  ASSERT_TRUE(WaitForServiceLine("recv 0x514 ", {"0=\"Macro1\""}, from));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).backButton));

  ASSERT_TRUE(OpenButtonsPage());
  platform::Rect menu, sub;
  ASSERT_TRUE(OpenMenu(3, &menu));
  ASSERT_TRUE(OpenSubMenu(menu, kMacroItem, &sub));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ", {"wParam=0 lParam=3 |", "ButtonAssigned4", "function=macro", "name=\"Macro1\""}, from));
}

}  // namespace
}  // namespace e2e
