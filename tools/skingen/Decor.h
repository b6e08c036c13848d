#pragma once
// Decorations of the skin that no control draws: the window chrome, panels,
// headings, the home page emblem and the small page icons. They are painted
// under the controls and look the same in the idle and lit pictures.

#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

class Decor {
 public:
  // Face of all decorative text.
  static platform::Font HeadingFont(int height, int weight = 700);

  // Frame of the whole window and the darker top bar with its accent line.
  static void WindowFrame(SkinPainter& p, platform::Size size, int barHeight);
  // "BRONTEL" with its accent underline (under the first letters, or
  // centred); returns the width drawn.
  static int Wordmark(SkinPainter& p, int x, int y, int height, int spacing,
                      bool centredLine = false);
  // Rounded panel; with a title, a small spaced heading in its top-left.
  static void Panel(SkinPainter& p, const platform::Rect& r, std::string_view title = {});
  // Text in the look of the program's labels (15 pixels, white), centred
  // in r: for captions no control of the layout shows.
  static void Label(SkinPainter& p, std::string_view text, const platform::Rect& r);
  // Faded accent line under a page label.
  static void Underline(SkinPainter& p, const platform::Rect& label);
  // Numbered badge centred on c.
  static void Badge(SkinPainter& p, PointF c, int number);
  // Tick marks under a slider track for `steps` values, thumb `thumbWidth`.
  static void Ticks(SkinPainter& p, const platform::Rect& track, int steps, int thumbWidth,
                    int y, int length);

  // Top view of the mouse: body `width` x `height` centred on c. With
  // glow, the light strip shines red.
  static void Mouse(SkinPainter& p, PointF c, double width, double height, bool glow);
  // Page icons, centred on c, about 90 px across.
  static void GaugeIcon(SkinPainter& p, PointF c);
  static void LightIcon(SkinPainter& p, PointF c);
  static void MacroIcon(SkinPainter& p, PointF c);
};

}  // namespace skingen
