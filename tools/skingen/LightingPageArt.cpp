#include "tools/skingen/LightingPageArt.h"

#include <string>

#include "common/ColorPickerLayout.h"
#include "common/ControlRects.h"
#include "tools/skingen/Decor.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/Palette.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

namespace {

constexpr char kSkinFile[] = "skin_color.ini";

// Guidance texts of the picker's red, green and blue fields ("PICTURETEXT").
constexpr const char* kChannelTextKeys[] = {"Red", "Green", "Blue"};

// The picker's step buttons have no pictures of their own: small arrows
// under them in the page picture show where they are.
void StepArrow(SkinPainter& p, const Rect& r, bool up) {
  const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
  const double half = 3, dy = up ? -1.5 : 1.5;
  p.DrawSegment({cx - half, cy - dy}, {cx, cy + dy}, 1.4, pal::kIdleMark);
  p.DrawSegment({cx, cy + dy}, {cx + half, cy - dy}, 1.4, pal::kIdleMark);
}

}  // namespace

ScreenArt LightingPageArt::Build(const SkinSource& skin) {
  static const Rect kPicker = app::ControlRect(app::Ctl::kColorPicker);
  static const Rect kRateSlider = app::ControlRect(app::Ctl::kRateSlider);
  static const Rect kBrightnessSlider = app::ControlRect(app::Ctl::kBrightnessSlider);
  std::vector<Element> own = {
      {K::Tab, app::ControlRect(app::Ctl::kLightsOn)},         // lights on
      {K::Tab, app::ControlRect(app::Ctl::kLightsOff)},        // lights off
      {K::DropDown, app::ControlRect(app::Ctl::kLedModeBtn)},  // mode
      {K::Switch, app::ControlRect(app::Ctl::kRateSwitch)},    // rate switch
      {K::SliderGroove, kRateSlider},
      {K::SliderGroove, kBrightnessSlider},
      {K::PushButton, app::ControlRect(app::Ctl::kLightBack)},  // back
  };
  if (auto r = skin.Place(kSkinFile, "Direction")) own.push_back({K::DropDown, *r});
  std::vector<std::string> channelTexts;
  for (const char* key : kChannelTextKeys) channelTexts.push_back(skin.PictureText(kSkinFile, key));

  auto backdrop = [channelTexts](SkinPainter& p) {
    Decor::Panel(p, {52, 158, 296, 520});
    Decor::Panel(p, {310, 158, 664, 520});
    // The picker paints its own face over all but its bottom strip; give
    // that strip the same dark tone and frame the whole picker.
    p.FillRoundRect(kPicker.Inflate(3, 3), 5, {22, 22, 22}, {22, 22, 22});
    p.StrokeRoundRect(kPicker.Inflate(3, 3), 5, 1, pal::kWellEdge);
    // In that strip: R, G and B before the number fields, and the arrows
    // of the step buttons beside them.
    const platform::Font letters = Decor::HeadingFont(11, 700);
    for (std::size_t i = 0; i < channelTexts.size(); ++i) {
      const Rect field = pages::kChannelFieldRects[i].Offset(kPicker.left, kPicker.top);
      p.CentredText(letters, channelTexts[i], {field.left - 16, field.top, field.left - 2, field.bottom},
                    pal::kHeading);
    }
    for (const pages::ColorStepButton& b : pages::kColorStepButtons)
      StepArrow(p, b.rect.Offset(kPicker.left, kPicker.top), b.up);
    for (int y : {266, 362, 455}) p.FadedLine(320, 654, y, WithAlpha(pal::kWhite, 24));
    Decor::Ticks(p, kBrightnessSlider, 10, SliderArt::kDpiThumbWidth, 336, 2);
    Decor::Ticks(p, kRateSlider, 9, SliderArt::kWideThumbWidth, 488, 2);
    Decor::LightIcon(p, {788, 272});
    Decor::Underline(p, app::ControlRect(app::Ctl::kLightingPageLabel));
  };
  return MainWindowArt::Page("lighting", "down", backdrop, own);
}

}  // namespace skingen
