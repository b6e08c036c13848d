#pragma once
// Description of a text face as the program asks for it. Faces are found
// through fontconfig when text is measured or drawn (see FontCache.h).

#include <string>

namespace platform {

struct Font {
  // Family name such as "Arial"; matched or substituted by fontconfig. An
  // empty name means the sans-serif family.
  std::string faceName;
  // Height in pixels. Positive: cell height (ascent + descent), as the
  // desktop's "font height in logical units" means it. Negative: the
  // character (em) height. 0 picks 16.
  int height = 16;
  int weight = 400;  // 400 normal, 500 medium, 700 bold
  bool italic = false;
  bool underline = false;
  // Tenths of a degree, counter-clockwise: 0 horizontal, 900 reads upwards,
  // 2700 reads downwards. Other values are treated as 0.
  int orientation = 0;

  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
