#include "common/LayoutTables.h"

namespace app {
namespace {

using platform::Rect;
constexpr Rect kZero{0, 0, 0, 0};

// Row builders, so each table row reads like the layout it describes.
constexpr ControlRow Button(Ctl c, Rect r, int key, Images img, int font = 0, unsigned flags = 0,
                             int captionX = 0) {
  return {c, Kind::kButton, r, key, img, font, flags, captionX, nullptr, 0, 0};
}
constexpr ControlRow TextButton(Ctl c, Rect r, const char* text, Images img, int font) {
  return {c, Kind::kButton, r, kNoCaption, img, font, kNoFlags, 0, text, 0, 0};
}
constexpr ControlRow Label(Ctl c, Rect r, int key, unsigned align = kNoFlags) {
  return {c, Kind::kLabel, r, key, Images::kNone, 0, align, 0, nullptr, 0, 0};
}
constexpr ControlRow TextLabel(Ctl c, Rect r, const char* text, unsigned align) {
  return {c, Kind::kLabel, r, kNoCaption, Images::kNone, 0, align, 0, text, 0, 0};
}
constexpr ControlRow Slider(Ctl c, Rect r, const char* picture, int id, int max) {
  return {c, Kind::kSlider, r, kNoCaption, Images::kNone, 0, kNoFlags, 0, picture, id, max};
}
constexpr ControlRow Field(Ctl c, Rect r, int id, int limit, const char* text) {
  return {c, Kind::kNumberField, r, kNoCaption, Images::kNone, 0, kNoFlags, 0, text, id, limit};
}

constexpr Images P = Images::kPlain;
constexpr Images H = Images::kHover;

// ---- common controls and home page ("skin_main.ini", Main and Over) ----
constexpr ControlRow kMain[] = {
    Button(Ctl::kSpare, kZero, kNoCaption, Images::kNone),
    Button(Ctl::kImport, {333, 9, 404, 34}, 72, P, 16),
    Button(Ctl::kReset, {418, 9, 489, 34}, 17, P, 16),
    Button(Ctl::kExport, {499, 9, 570, 34}, 74, P, 16),
    TextButton(Ctl::kWeb, {366, 612, 541, 645}, kMakerWebCaption, P, 18),
    Button(Ctl::kButtonsPageBtn, {91, 259, 219, 290}, 10, P, 16),
    Button(Ctl::kLightingPageBtn, {706, 259, 834, 290}, 12, P, 16),
    Button(Ctl::kPerformancePageBtn, {91, 378, 219, 409}, 13, P, 16),
    Button(Ctl::kMacroPageBtn, {706, 378, 834, 409}, 14, P, 16),
    Label(Ctl::kButtonsPageLabel, {55, 325, 183, 356}, 10),
    Label(Ctl::kPerformancePageLabel, {67, 308, 195, 339}, 13),
    Label(Ctl::kLightingPageLabel, {724, 322, 852, 353}, 12),
    Label(Ctl::kMacroPageLabel, {730, 375, 858, 406}, 14),
    Button(Ctl::kClose, {850, 27, 874, 51}, kNoCaption, H),
    Button(Ctl::kMinimise, {814, 27, 838, 51}, kNoCaption, H),
};

// ---- buttons page ("skin_button.ini", all Main, font 14) ----
constexpr ControlRow kButtons[] = {
    Label(Ctl::kButtonsHeading, {207, 208, 344, 229}, 1),
    Button(Ctl::kProfileTab1, {113, 127, 206, 152}, 4, P, 14),
    Button(Ctl::kProfileTab2, {208, 127, 301, 152}, 5, P, 14),
    Button(Ctl::kProfileTab3, {303, 127, 396, 152}, 6, P, 14),
    Button(Ctl::kProfileTab4, {398, 127, 491, 152}, 7, P, 14),
    Button(Ctl::kProfileTab5, {493, 127, 586, 152}, 8, P, 14),
    Button(Ctl::kAssign1, {292, 247 + 37 * 0, 477, 268 + 37 * 0}, kNoCaption, P, 14),
    Button(Ctl::kAssign2, {292, 247 + 37 * 1, 477, 268 + 37 * 1}, kNoCaption, P, 14),
    Button(Ctl::kAssign3, {292, 247 + 37 * 2, 477, 268 + 37 * 2}, kNoCaption, P, 14),
    Button(Ctl::kAssign4, {292, 247 + 37 * 3, 477, 268 + 37 * 3}, kNoCaption, P, 14),
    Button(Ctl::kAssign5, {292, 247 + 37 * 4, 477, 268 + 37 * 4}, kNoCaption, P, 14),
    Button(Ctl::kAssign6, {292, 247 + 37 * 5, 477, 268 + 37 * 5}, kNoCaption, P, 14),
    Button(Ctl::kMacroShortcut, {306, 504, 434, 535}, 18, P, 14),
    Button(Ctl::kButtonsBack, {780, 511, 858, 536}, 71, P, 14),
};

// ---- performance page ("skin_advance.ini", Main and Down) ----
constexpr ControlRow kPerformance[] = {
    Label(Ctl::kPerfTitleStages, {335, 134, 592, 163}, 72, kAlignLeft),
    Label(Ctl::kPerfTitleDpi, {335, 251, 592, 280}, 73, kAlignLeft),
    Label(Ctl::kPerfTitlePolling, {335, 457, 592, 486}, 74, kAlignLeft),
    Label(Ctl::kPerfTitleAccel, {335, 358, 592, 387}, 1, kAlignLeft),
    TextLabel(Ctl::kDpiScale1, {340, 313, 374, 331}, "250", kAlignLeft),
    TextLabel(Ctl::kDpiScale2, {437, 313, 490, 331}, "1000", kAlignLeft),
    TextLabel(Ctl::kDpiScale3, {589, 313, 641, 331}, "2000", kAlignLeft),
    TextLabel(Ctl::kDpiScale4, {710, 313, 751, 331}, "4000", kAlignLeft),
    Button(Ctl::kDpiStage1, {324, 164, 429, 228}, 6, P, 0, kWrappedCaption),
    Button(Ctl::kDpiStage2, {431, 164, 537, 228}, 7, P, 0, kWrappedCaption),
    Button(Ctl::kDpiStage3, {539, 164, 644, 228}, 8, P, 0, kWrappedCaption),
    Button(Ctl::kDpiStage4, {646, 167, 753, 228}, 9, P, 0, kWrappedCaption),
    Button(Ctl::kPolling1, {324, 487, 430, 531}, 16, P),
    Button(Ctl::kPolling2, {432, 487, 541, 531}, 17, P),
    Button(Ctl::kPolling3, {543, 487, 645, 531}, 18, P),
    Button(Ctl::kPolling4, {647, 487, 753, 531}, 19, P),
    Slider(Ctl::kDpiSlider, {339, 293, 745, 307}, "arrow1.png", 10001, 12),
    Slider(Ctl::kDpiXSlider, {339, 290, 745, 297}, "bar3.png", 10002, 12),
    Slider(Ctl::kDpiYSlider, {339, 303, 745, 310}, "bar4.png", 10003, 12),
    Slider(Ctl::kAccelSlider, {358, 412, 731, 430}, "arrow2.png", 10010, 13),
    Button(Ctl::kPerfBack, {779, 510, 858, 535}, 71, P),
    Button(Ctl::kSeparateXY, kZero, 12, H, 0, kToggle),
    Button(Ctl::kAccelSwitch, kZero, 1, P, 0, kToggle),
    Button(Ctl::kAngleOn, kZero, 21, H, 0, kToggle, 2),
    Button(Ctl::kAngleOff, kZero, 22, H, 0, kToggle, 2),
    Button(Ctl::kLiftFirst, kZero, 24, H, 0, kToggle, 2),
    Button(Ctl::kLiftSecond, kZero, 25, H, 0, kToggle, 2),
    Button(Ctl::kDblClickUp, kZero, 2, Images::kNone, 0, kCaptionUnset),
    Button(Ctl::kDblClickDown, kZero, 3, Images::kNone, 0, kCaptionUnset),
    Button(Ctl::kDblClickValue, kZero, 10, Images::kNone, 0, kCaptionUnset),
    Button(Ctl::kScrollUp, kZero, 4, Images::kNone, 0, kCaptionUnset),
    Button(Ctl::kScrollDown, kZero, 5, Images::kNone, 0, kCaptionUnset),
    Button(Ctl::kScrollValue, kZero, 11, Images::kNone, 0, kCaptionUnset),
    Label(Ctl::kPerfSpareLabel1, kZero, 20),
    Label(Ctl::kPerfSpareLabel2, kZero, 23),
};

// ---- lighting page ("skin_color.ini", Main and Down) ----
constexpr ControlRow kLighting[] = {
    Label(Ctl::kLightLabel, {81, 215, 259, 245}, 1),
    Label(Ctl::kLightTitleMode, {324, 172, 467, 202}, 2, kAlignLeft),
    Label(Ctl::kLightTitleBrightness, {324, 278, 470, 308}, 3, kAlignLeft),
    Label(Ctl::kLightTitleRate, {324, 374, 470, 404}, 4, kAlignLeft),
    Label(Ctl::kBrightnessValue, {611, 321, 640, 333}, kNoCaption),
    Button(Ctl::kLightsOn, {67, 171, 166, 200}, 43, P),
    Button(Ctl::kLightsOff, {172, 171, 271, 200}, 6, P),
    Button(Ctl::kLedModeBtn, {329, 211, 452, 231}, kNoCaption, P, 14),
    Button(Ctl::kRateSwitch, {329, 414, 397, 437}, kNoCaption, H, 0, kToggle),
    {Ctl::kColorPicker, Kind::kColorPicker, {64, 254, 284, 507}, kNoCaption, Images::kNone, 0,
     kNoFlags, 0, nullptr, 10012, 0},
    Slider(Ctl::kRateSlider, {377, 467, 624, 486}, "arrow2.png", 10008, 9),
    Slider(Ctl::kBrightnessSlider, {325, 320, 606, 334}, "arrow1.png", 10009, 10),
    Button(Ctl::kLightBack, {779, 510, 858, 535}, 71, P),
    Button(Ctl::kDirectionBtn, kZero, kNoCaption, P),
    Button(Ctl::kLightSpare1, kZero, 3, P, 0, kCaptionUnset),
    Button(Ctl::kLightSpare2, kZero, 4, P, 0, kCaptionUnset),
    Button(Ctl::kLightSpare3, kZero, 5, P, 0, kCaptionUnset),
    Label(Ctl::kLightSpareLabel, kZero, 5),
};

// ---- macro page ("skin_macro.ini", Main and Down) ----
constexpr ControlRow kMacro[] = {
    {Ctl::kMacroList, Kind::kMacroList, {82, 183, 379, 451}, kNoCaption, Images::kNone, 0,
     kNoFlags, 0, nullptr, 0x1012, 0},
    Label(Ctl::kMacroFigureLabel1, {78, 456, 298, 476}, 18, kAlignRight),
    Label(Ctl::kMacroFigureLabel2, {78, 479, 298, 499}, 19, kAlignRight),
    Label(Ctl::kMacroLabel20, {428, 359, 578, 378}, 20, kAlignLeft),
    Label(Ctl::kMacroLabel21, {484, 330, 562, 349}, 21, kAlignLeft),
    Label(Ctl::kMacroSpareLabel, kZero, kNoCaption),
    Button(Ctl::kMacroName, {93, 141, 212, 162}, kNoCaption, P),
    Button(Ctl::kMacroNew, {215, 139, 265, 163}, 2, P),
    Button(Ctl::kMacroDelete, {267, 139, 317, 163}, 4, P),
    Button(Ctl::kMacroRename, {319, 139, 388, 163}, 16, P),
    Button(Ctl::kMacroImport, {438, 139, 488, 163}, 3, P),
    Button(Ctl::kMacroExport, {491, 139, 568, 163}, 1, P),
    Button(Ctl::kRecordStart, {128, 505, 227, 529}, 5, P),
    Button(Ctl::kRecordStop, {244, 505, 344, 529}, 17, P, 0, kDisabled),
    Button(Ctl::kDelayMode0, {407, 187, 580, 220}, 6, H, 0, kToggle, 26),
    Button(Ctl::kDelayMode1, {407, 225, 580, 246}, 7, H, 0, kToggle, 26),
    Button(Ctl::kDelayMode2, {407, 274, 580, 295}, 8, H, 0, kToggle, 26),
    Button(Ctl::kLoopSwitch, {407, 308, 580, 325}, 9, H, 0, kToggle, 26),
    Button(Ctl::kEntryUp, {412, 416, 568, 437}, 12, P),
    Button(Ctl::kEntryDelete, {412, 447, 568, 468}, 13, P),
    Button(Ctl::kEntryDown, {412, 476, 568, 497}, 14, P),
    Button(Ctl::kEditMenu, {412, 506, 568, 527}, 15, P),
    Button(Ctl::kMouseClickMenu, {426, 382, 545, 402}, kNoCaption, P),
    Field(Ctl::kDelayField, {428, 251, 464, 268}, 0x5001, 5, "10"),
    Field(Ctl::kLoopCountField, {428, 331, 477, 348}, 0x5002, 3, ""),
    Button(Ctl::kMacroBack, {779, 510, 858, 535}, 71, P),
};

constexpr PageLayout kPages[] = {
    {kHomePage, "skin_main.ini", "Over", kMain},
    {kButtonsPage, "skin_button.ini", "Down", kButtons},
    {kPerformancePage, "skin_advance.ini", "Down", kPerformance},
    {kLightingPage, "skin_color.ini", "Down", kLighting},
    {kMacroPage, "skin_macro.ini", "Down", kMacro},
};

// Every control appears once, in enumeration order, so MainControls can
// index its windows by Ctl.
constexpr bool TablesFollowEnumeration() {
  int next = 0;
  for (const PageLayout& p : kPages)
    for (const ControlRow& c : p.controls)
      if (int(c.ctl) != next++) return false;
  return next == int(Ctl::kCount);
}
static_assert(TablesFollowEnumeration(), "layout rows must follow the Ctl order");

}  // namespace

std::span<const PageLayout> PageLayouts() { return kPages; }

}  // namespace app
