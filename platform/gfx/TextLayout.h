#pragma once
// Breaking text into the lines DrawTextInRect draws: line breaks, word wrap
// at blanks, and the end ellipsis.

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"

namespace platform {

struct TextLine {
  std::u32string text;
  int width = 0;
};

class TextLayout {
 public:
  // Lines of text for a box `width` pixels wide and `height` pixels high,
  // by the TextFlags of Canvas.h: kTextSingleLine keeps one line (line
  // breaks become blanks); kTextWordBreak wraps at blanks, cutting a word
  // wider than the box; kTextEndEllipsis shortens a line wider than the box
  // and, when the wrapped lines are more than the box holds, ends the last
  // line that fits with the ellipsis.
  static std::vector<TextLine> Lines(const Font& font, std::u32string_view text, int width,
                                     int height, unsigned flags);

  // text shortened from its end with "..." appended so the whole is at most
  // `width` wide; text itself when it already fits and !force.
  static TextLine Ellipsize(const Font& font, std::u32string_view text, int width, bool force);

 private:
  static void Wrap(const Font& font, std::u32string_view para, int width,
                   std::vector<TextLine>& out);
};

}  // namespace platform
