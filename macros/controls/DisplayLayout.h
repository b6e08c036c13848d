#pragma once
// Where the macro display puts each character of its text: one line walked
// from x = 2, wrapped onto the next row whenever the next character would
// reach the right edge.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace macros {

struct DisplayCell {
  char32_t ch = 0;
  int row = 0;
  int x = 0;
  int width = 0;
};

struct DisplayLayout {
  std::vector<DisplayCell> cells;
  // Per row up to the last one used: the x reached after its last
  // character, or -1 for a row that holds none.
  std::vector<int> rowEnds;
};

inline constexpr int kDisplayLeft = 2;

// Lays out `text` (UTF-8, one cell per code point) for a client area
// `clientWidth` wide; `widthOf` gives each character's width.
DisplayLayout LayOutDisplayText(std::string_view text, int clientWidth,
                                const std::function<int(char32_t)>& widthOf);

}  // namespace macros
