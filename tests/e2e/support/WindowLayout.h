#pragma once
// Where the journeys click: the main window's control rectangles, in window
// pixels (left, top, right, bottom), read from the layout tables and the
// dialogs' own rectangles, and points of bare background.

#include <array>

#include "buttons/dialogs/KeyExDlg.h"
#include "buttons/dialogs/RenameProfileDlg.h"
#include "buttons/dialogs/XShoot.h"
#include "common/ControlRects.h"
#include "platform/gfx/Geometry.h"
#include "tests/support/Geometry.h"

namespace e2e::layout {

using app::ControlRect;
using app::Ctl;
using platform::Point;
using platform::Rect;

// The pages, with the home page button that opens each and its back button.
enum class Page { kHome, kButtons, kPerformance, kLighting, kMacro };

inline const Rect kClose = ControlRect(Ctl::kClose);
inline const Rect kMinimise = ControlRect(Ctl::kMinimise);

struct PageRoute {
  Page page;
  const char* name;
  const char* skinFile;  // its background is this skin file's Screen "Main"
  Rect homeButton;       // the home page's button that opens it
  Rect backButton;       // its button back to the home page
};

inline const std::array<PageRoute, 5> kPages{{
    {Page::kHome, "home", "skin_main.ini", {}, {}},
    {Page::kButtons, "buttons", "skin_button.ini", ControlRect(Ctl::kButtonsPageBtn),
     ControlRect(Ctl::kButtonsBack)},
    {Page::kPerformance, "performance", "skin_advance.ini", ControlRect(Ctl::kPerformancePageBtn),
     ControlRect(Ctl::kPerfBack)},
    {Page::kLighting, "lighting", "skin_color.ini", ControlRect(Ctl::kLightingPageBtn),
     ControlRect(Ctl::kLightBack)},
    {Page::kMacro, "macro", "skin_macro.ini", ControlRect(Ctl::kMacroPageBtn), ControlRect(Ctl::kMacroBack)},
}};

inline const PageRoute& Route(Page page) { return kPages[size_t(page)]; }

// Buttons page: profile tabs 1 to 5.
inline const std::array<Rect, 5> kProfileTabs{{
    ControlRect(Ctl::kProfileTab1),
    ControlRect(Ctl::kProfileTab2),
    ControlRect(Ctl::kProfileTab3),
    ControlRect(Ctl::kProfileTab4),
    ControlRect(Ctl::kProfileTab5),
}};

// Buttons page: assignment button k (0 to 5).
inline Rect AssignmentButton(int k) { return ControlRect(Ctl::kAssign1 + k); }

// Popup menus: item i of a menu whose window is at `menu` on the screen.
inline constexpr int kMenuItemHeight = 24;
inline constexpr Point MenuItemCentre(const Rect& menu, int i) {
  return {(menu.left + menu.right) / 2, menu.top + kMenuItemHeight * i + kMenuItemHeight / 2};
}

// Macro page: the library's buttons, start and stop recording, the list of
// the current macro's entries (items 20 pixels high from its top) and the
// button of the mouse-click menu.
inline const Rect kNewMacro = ControlRect(Ctl::kMacroNew);
inline const Rect kRenameMacro = ControlRect(Ctl::kMacroRename);
inline const Rect kImportMacro = ControlRect(Ctl::kMacroImport);
inline const Rect kExportMacro = ControlRect(Ctl::kMacroExport);
inline const Rect kStartRecording = ControlRect(Ctl::kRecordStart);
inline const Rect kStopRecording = ControlRect(Ctl::kRecordStop);
inline const Rect kMacroList = ControlRect(Ctl::kMacroList);
inline constexpr int kMacroListItemHeight = 20;
inline Point MacroListItemCentre(int i) {
  return {(kMacroList.left + kMacroList.right) / 2,
          kMacroList.top + kMacroListItemHeight * i + kMacroListItemHeight / 2};
}
inline const Rect kMouseClickMenu = ControlRect(Ctl::kMouseClickMenu);

// The skinned dialogs (key, XShoot, delay, rename), in the dialog's own
// pixels: the OK and Cancel buttons all of them share, the rename field, and the XShoot
// dialog's trigger-source button and its two number fields.
inline constexpr Rect kDialogOk = CKeyExDlg::kOkRect;
inline constexpr Rect kDialogCancel = CKeyExDlg::kCancelRect;
inline constexpr Rect kRenameField = CRenameProfileDlg::kFieldRect;
inline constexpr Rect kXShootSource = CXShoot::kSourceRect;
inline constexpr Rect kXShootFirstNumber = CXShoot::kFirstFieldRect;
inline constexpr Rect kXShootSecondNumber = CXShoot::kSecondFieldRect;

// Performance page: DPI stage buttons 1 to 4, polling rate buttons for
// report intervals 8, 4, 2 and 1 ms.
inline const std::array<Rect, 4> kDpiStages{{
    ControlRect(Ctl::kDpiStage1),
    ControlRect(Ctl::kDpiStage2),
    ControlRect(Ctl::kDpiStage3),
    ControlRect(Ctl::kDpiStage4),
}};
inline const std::array<Rect, 4> kPollingRates{{
    ControlRect(Ctl::kPolling1),
    ControlRect(Ctl::kPolling2),
    ControlRect(Ctl::kPolling3),
    ControlRect(Ctl::kPolling4),
}};

// Performance page: the track of the DPI level slider (levels 1 to 12);
// its thumb is the picture "arrow1.png" at the track's top.
inline const Rect kDpiSlider = ControlRect(Ctl::kDpiSlider);
inline constexpr int kDpiLevels = 12;

// Lighting page: lights on and off, the mode button, and the colour
// picker with, in its own pixels, the hue bar (its colours are read at
// x = 205), and the colour field.
inline const Rect kLightsOn = ControlRect(Ctl::kLightsOn);
inline const Rect kLightsOff = ControlRect(Ctl::kLightsOff);
inline const Rect kLedModeButton = ControlRect(Ctl::kLedModeBtn);
inline const Rect kColorPicker = ControlRect(Ctl::kColorPicker);
inline constexpr int kHueColumn = 205;
inline constexpr int kHueTop = 2, kHueBottom = 191;  // rows of the hue bar
inline constexpr Rect kColorField{0, 1, 190, 191};

// A point of the home page's background, away from every control: a press
// there drags the window.
inline constexpr Point kHomeBackground{30, 120};

using testsupport::Centre;

}  // namespace e2e::layout
