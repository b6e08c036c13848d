#include "tools/skingen/DialogArt.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tools/skingen/Decor.h"
#include "tools/skingen/Palette.h"

namespace skingen {

using platform::Rect;
using K = ElementKind;
namespace pal = palette;

namespace {

constexpr int kTitleBar = 46;

// Crosshair emblem for the XShoot dialog.
void Crosshair(SkinPainter& p, PointF c) {
  p.GlowCircle(c, 4, 30, WithAlpha(pal::kAccent, 40));
  p.StrokeCircle(c, 34, 2, {80, 80, 92});
  p.StrokeCircle(c, 18, 1.5, pal::kAccent);
  for (int i = 0; i < 4; ++i) {
    const double dx = i == 0 ? 1 : i == 1 ? -1 : 0, dy = i == 2 ? 1 : i == 3 ? -1 : 0;
    p.DrawSegment({c.x + dx * 24, c.y + dy * 24}, {c.x + dx * 44, c.y + dy * 44}, 2, pal::kSubtle);
  }
  p.FillCircle(c, 3, pal::kAccentBright);
}

}  // namespace

platform::Size DialogArt::SizeFor(const std::vector<Element>& elements,
                                  const std::vector<Rect>& labels) {
  int right = 0, bottom = 0;
  auto take = [&](const Rect& r) {
    if (r.IsEmpty()) return;
    right = std::max(right, r.right);
    bottom = std::max(bottom, r.bottom);
  };
  for (const Element& e : elements) take(e.rect);
  for (const Rect& r : labels) take(r);
  return {right + kMargin, bottom + kMargin};
}

ScreenArt DialogArt::Make(std::string name, std::string_view heading,
                          std::vector<Element> elements, std::vector<Rect> labels,
                          std::function<void(SkinPainter&)> backdrop) {
  ScreenArt art;
  art.name = std::move(name);
  art.litName = "over";
  art.size = SizeFor(elements, labels);
  art.elements = std::move(elements);
  const platform::Size size = art.size;
  art.backdrop = [size, heading = std::string(heading), backdrop = std::move(backdrop)](
                     SkinPainter& p) {
    Decor::WindowFrame(p, size, kTitleBar);
    const int w = Decor::Wordmark(p, 18, 13, 15, 3);
    if (!heading.empty()) {
      p.GetCanvas().FillRect({18 + w + 12, 15, 18 + w + 13, 31},
                             platform::MakeColorRef(80, 80, 90));
      p.SpacedText(Decor::HeadingFont(12, 700), heading, 18 + w + 25, 15, 2, pal::kSubtle);
    }
    if (backdrop) backdrop(p);
  };
  return art;
}

ScreenArt DialogArt::SingleKey() {
  std::vector<Element> elements = {
      {K::PushButton, {165, 252, 269, 274}},  // OK
      {K::PushButton, {272, 252, 376, 274}},  // Cancel
      {K::CloseButton, {362, 10, 388, 36}},
      // The key display and the name field.
      {K::Field, {49, 128, 151, 143}},
  };
  return Make("singlekey", "", elements, {}, [](SkinPainter& p) {
    Decor::Panel(p, {12, 92, 388, 236});
    p.FadedLine(24, 376, 242, WithAlpha(pal::kWhite, 20));
  });
}

ScreenArt DialogArt::Value() {
  std::vector<Element> elements = {
      {K::PushButton, {165, 252, 269, 274}},  // OK
      {K::PushButton, {272, 252, 376, 274}},  // Cancel
      {K::CloseButton, {362, 10, 388, 36}},
      {K::Field, {33, 128, 115, 153}},  // the value
  };
  // The prompt above the field, the two hints beside it.
  std::vector<Rect> labels = {{20, 105, 196, 125}, {165, 127, 380, 140}, {165, 141, 380, 154}};
  return Make("value", "", elements, labels, [](SkinPainter& p) {
    Decor::Panel(p, {12, 92, 388, 236});
    p.FadedLine(24, 376, 242, WithAlpha(pal::kWhite, 20));
  });
}

ScreenArt DialogArt::Gunfire() {
  std::vector<Element> elements = {
      {K::PushButton, {167, 250, 268, 275}},  // OK
      {K::PushButton, {275, 250, 376, 275}},  // Cancel
      {K::CloseButton, {363, 11, 388, 36}},
      {K::SliderGroove, {30, 118, 371, 133}},
      {K::Field, {111, 181, 194, 205}},  // second number
      {K::Field, {280, 181, 359, 205}},  // first number
  };
  std::vector<Rect> labels = {{23, 100, 73, 113},   {74, 100, 106, 113}, {32, 138, 54, 151},
                              {339, 138, 369, 151}, {216, 183, 277, 201}, {41, 183, 107, 201}};
  return Make("gunfire", "RAPID FIRE", elements, labels, [](SkinPainter& p) {
    Decor::Panel(p, {12, 62, 388, 230});
    p.FadedLine(24, 376, 165, WithAlpha(pal::kWhite, 24));
  });
}

ScreenArt DialogArt::XShoot() {
  std::vector<Element> elements = {
      {K::PushButton, {165, 252, 269, 274}},  // OK
      {K::PushButton, {272, 252, 376, 274}},  // Cancel
      {K::CloseButton, {364, 12, 388, 36}},
      {K::Field, {38, 83, 130, 98}},         // trigger
      {K::DropDown, {131, 82, 147, 99}},     // source menu
      {K::Field, {38, 133, 146, 148}},       // first number
      {K::Field, {38, 183, 146, 198}},       // second number
  };
  std::vector<Rect> labels = {{34, 110, 132, 125}, {34, 161, 132, 176}, {34, 225, 323, 241},
                              {34, 244, 323, 259}};
  return Make("xshoot", "XSHOOT", elements, labels, [](SkinPainter& p) {
    Decor::Panel(p, {20, 62, 162, 212});
    Crosshair(p, {275, 138});
  });
}

ScreenArt DialogArt::Shift(const SkinSource& skin) {
  static constexpr char kSkinFile[] = "skin_shift.ini";
  std::vector<Element> elements = {
      {K::PushButton, {167, 250, 268, 275}},  // OK
      {K::PushButton, {275, 250, 376, 275}},  // Cancel
      {K::DropDown, {33, 127, 171, 152}},     // step
  };
  // Caption 3 names the step; 8 to 10 are the lines saying what it does.
  const std::string title = skin.Caption(kSkinFile, 3);
  std::vector<std::string> lines;
  for (int key : {8, 9, 10})
    if (std::string line = skin.Caption(kSkinFile, key); !line.empty()) lines.push_back(line);
  return Make("shift", "DPI SHIFT", elements, {}, [title, lines](SkinPainter& p) {
    Decor::Panel(p, {16, 92, 190, 186});
    if (!title.empty()) Decor::Label(p, title, {33, 102, 171, 122});
    if (lines.empty()) {
      Decor::GaugeIcon(p, {286, 146});
    } else {
      // The explanation takes the emblem's place, centred beside the panel.
      const platform::Font f = Decor::HeadingFont(13, 400);
      const int lineHeight = 19;
      int y = 139 - int(lines.size()) * lineHeight / 2;
      for (const std::string& line : lines) {
        p.CentredText(f, line, {200, y, 384, y + lineHeight}, pal::kHeading);
        y += lineHeight;
      }
    }
    p.FadedLine(24, 364, 230, WithAlpha(pal::kWhite, 20));
  });
}

}  // namespace skingen
