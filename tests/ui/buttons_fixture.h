#pragma once
// Shared by the buttons page tests: the whole program on the headless
// backend with a settings file of our own, and a user's hands for the
// assignment menu (open it on a button, rest on an item, choose an item or
// a sub-item), the dialogs it opens and the message box.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "buttons/menu/BmpMenu.h"
#include "buttons/menu/SubBmpMenu.h"
#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "skin/LanguageStrings.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace buttonsui {

inline const platform::Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
constexpr int kMenuItemHeight = 24;

// Assignment button `slot` + 1 on the buttons page.
inline platform::Rect AssignButton(int slot) { return app::ControlRect(app::Ctl::kAssign1 + slot); }
inline platform::Rect ProfileTab(int profile) { return app::ControlRect(app::Ctl::kProfileTab1 + profile); }

// Items of the assignment menu, by position.
enum Item {
  kClick,
  kMenu,
  kMiddle,
  kDbClick,
  kButton4,
  kButton5,
  kMacro,
  kAdvanced,
  kBasic,
  kAdditional,
  kMedia,
  kShift,
  kOff,
};
// Sub-items of "ADVANCEDCOMMAND", by position.
enum Advanced { kDpiUp, kDpiDown, kDpiSwitch, kDpiShift, kProfileUp, kProfileDown, kXShoot, kAssignKey };

using testsupport::Centre;

// The topmost visible top-level window of class T, or null.
template <class T>
T* TopWindow(const platform::Headless& h) {
  for (HWND w : h.VisibleTopLevels())
    if (T* t = dynamic_cast<T*>(CWnd::FromHandle(w))) return t;
  return nullptr;
}

// All five profiles at factory values, profile `profile` current.
inline settings::MouseSettings FactorySettings(int profile = 0) {
  settings::MouseSettings s;
  settings::ClearSettings(s);
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(s, i);
  s.Profile = profile;
  return s;
}

class ButtonsPageTest : public ::testing::Test {
 public:
  platform::Headless& H() { return p.H(); }

  // Writes `s` as the settings file, followed by `extra` text (the macro
  // list, which the settings writer leaves alone).
  void WriteSettings(const settings::MouseSettings& s, const std::string& extra = "") {
    uitest::ProgramHarness::WriteFile(p.SettingsFile(), "");
    ASSERT_TRUE(settings::WriteSettingsFile(s, p.SettingsFile()));
    if (!extra.empty())
      uitest::ProgramHarness::WriteFile(p.SettingsFile(),
                                        uitest::ProgramHarness::ReadFile(p.SettingsFile()) + extra);
  }
  void WriteMacro(const std::string& name, const std::string& text) {
    uitest::ProgramHarness::WriteFile(p.DataFolder() + "Macro/" + name + ".macro", text);
  }

  std::string Text(std::string_view key) const {
    return LookupText(p.ProgramFolder() + "Strings.xml", "BUTTONPAGE", key);
  }

  // What the settings file holds for `slot` of `profile`.
  settings::ButtonAssignment Stored(int profile, int slot) const {
    settings::MouseSettings s;
    settings::ReadSettingsFile(s, p.SettingsFile(), -1);
    return s.Profiles[std::size_t(profile)].Assignments[std::size_t(slot)];
  }
  std::string Caption(int slot) const {
    CBitmapBtn* b = p.Dialog()->Controls().Button(app::Ctl::kAssign1 + slot);
    return b ? b->GetCaption() : "(no button)";
  }

  void ShowButtonsPage() {
    p.ClickCentre(kButtonsPageButton);
    p.ServiceReceived();
  }
  // Clicks the button right of where an open menu covers the buttons below
  // its own (the menu is 157 pixels wide, the buttons 185).
  void OpenMenu(int slot) {
    const platform::Rect b = AssignButton(slot);
    H().Click({b.right - 12, (b.top + b.bottom) / 2});
    H().Pump();
  }

  buttons::CBmpMenu* Menu() { return TopWindow<buttons::CBmpMenu>(p.H()); }
  buttons::CSubBmpMenu* SubMenu() { return TopWindow<buttons::CSubBmpMenu>(p.H()); }

  // The centre of band `index` of a menu window.
  static platform::Point Band(const CWnd& menu, int index) {
    const platform::Rect r = menu.GetWindowRect();
    return {(r.left + r.right) / 2, r.top + kMenuItemHeight * index + kMenuItemHeight / 2};
  }
  // Rests the pointer on item `item` of the open menu.
  void Hover(int item) {
    buttons::CBmpMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    H().MoveMouse(Band(*menu, item));
    H().Pump();
  }
  // Clicks item `item` of the menu opened on `slot`, or its sub-item `sub`.
  void Choose(int slot, int item, int sub = -1) {
    OpenMenu(slot);
    buttons::CBmpMenu* menu = Menu();
    ASSERT_NE(menu, nullptr) << "no menu on button " << slot + 1;
    if (sub < 0) {
      H().Click(Band(*menu, item));
    } else {
      Hover(item);
      buttons::CSubBmpMenu* subMenu = SubMenu();
      ASSERT_NE(subMenu, nullptr) << "no sub-menu on item " << item;
      H().Click(Band(*subMenu, sub));
    }
    H().Pump();
  }

  // Clicks rectangle `r` (window pixels) of a dialog or menu.
  void ClickIn(const CWnd& w, const platform::Rect& r) {
    platform::Point c = Centre(r);
    w.ClientToScreen(&c);
    H().Click(c);
    H().Pump();
  }
  // Clicks item `index` of the small value menu a dialog opened.
  void ChooseValue(int index) {
    buttons::CBmpMenu* menu = Menu();
    ASSERT_NE(menu, nullptr) << "no value menu";
    H().Click(Band(*menu, index));
    H().Pump();
  }

  // The service's messages since the last call.
  std::vector<platform::os::EndpointMessage> Received() { return p.ServiceReceived(); }
  static platform::os::EndpointMessage Changed(int profile, int slot) { return {0x513, profile, slot}; }

  uitest::ProgramHarness p;
};

}  // namespace buttonsui
