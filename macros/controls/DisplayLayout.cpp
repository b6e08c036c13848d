#include "macros/controls/DisplayLayout.h"

#include "platform/gfx/Utf8.h"

namespace macros {

DisplayLayout LayOutDisplayText(std::string_view text, int clientWidth,
                                const std::function<int(char32_t)>& widthOf) {
  DisplayLayout layout;
  int row = 0;
  int x = kDisplayLeft;
  for (char32_t ch : platform::DecodeUtf8(text)) {
    const int width = widthOf(ch);
    if (x + width >= clientWidth) {
      ++row;
      x = kDisplayLeft;
    }
    layout.cells.push_back({ch, row, x, width});
    x += width;
    if (int(layout.rowEnds.size()) <= row) layout.rowEnds.resize(size_t(row) + 1, -1);
    layout.rowEnds[size_t(row)] = x;
  }
  return layout;
}

}  // namespace macros
