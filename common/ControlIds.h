#pragma once
// Every control of the main window, named by its role, in the order the
// layout tables create them. MainControls finds a control's window by this
// name; the dispatch table and the page switch speak of controls this way.

#include <cstddef>

namespace app {

enum class Ctl : int {
  // ---- common controls and home page ----
  kSpare, kImport, kReset, kExport, kWeb,
  kButtonsPageBtn, kLightingPageBtn, kPerformancePageBtn, kMacroPageBtn,
  kButtonsPageLabel, kPerformancePageLabel, kLightingPageLabel, kMacroPageLabel,
  kClose, kMinimise,
  // ---- buttons page ----
  kButtonsHeading,
  kProfileTab1, kProfileTab2, kProfileTab3, kProfileTab4, kProfileTab5,
  kAssign1, kAssign2, kAssign3, kAssign4, kAssign5, kAssign6,
  kMacroShortcut, kButtonsBack,
  // ---- performance page ----
  kPerfTitleStages, kPerfTitleDpi, kPerfTitlePolling, kPerfTitleAccel,
  kDpiScale1, kDpiScale2, kDpiScale3, kDpiScale4,
  kDpiStage1, kDpiStage2, kDpiStage3, kDpiStage4,
  kPolling1, kPolling2, kPolling3, kPolling4,
  kDpiSlider, kDpiXSlider, kDpiYSlider, kAccelSlider,
  kPerfBack,
  kSeparateXY, kAccelSwitch, kAngleOn, kAngleOff, kLiftFirst, kLiftSecond,
  kDblClickUp, kDblClickDown, kDblClickValue, kScrollUp, kScrollDown, kScrollValue,
  kPerfSpareLabel1, kPerfSpareLabel2,
  // ---- lighting page ----
  kLightLabel, kLightTitleMode, kLightTitleBrightness, kLightTitleRate, kBrightnessValue,
  kLightsOn, kLightsOff, kLedModeBtn, kRateSwitch, kColorPicker, kRateSlider,
  kBrightnessSlider, kLightBack, kDirectionBtn, kLightSpare1, kLightSpare2, kLightSpare3,
  kLightSpareLabel,
  // ---- macro page ----
  kMacroList, kMacroFigureLabel1, kMacroFigureLabel2, kMacroLabel20, kMacroLabel21,
  kMacroSpareLabel, kMacroName,
  kMacroNew, kMacroDelete, kMacroRename, kMacroImport, kMacroExport, kRecordStart,
  kRecordStop,
  kDelayMode0, kDelayMode1, kDelayMode2, kLoopSwitch,
  kEntryUp, kEntryDelete, kEntryDown, kEditMenu,
  kMouseClickMenu, kDelayField, kLoopCountField, kMacroBack,
  kCount
};

inline constexpr std::size_t kControlCount = std::size_t(Ctl::kCount);

// Ctl arithmetic for runs of like controls (tabs, stages, slots).
constexpr Ctl operator+(Ctl c, int n) { return Ctl(int(c) + n); }

}  // namespace app
