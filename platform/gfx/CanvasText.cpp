// Canvas: measuring and drawing text.

#include "platform/gfx/Canvas.h"

namespace platform {

Size Canvas::MeasureText(const Font&, std::string_view) { return {}; }
void Canvas::DrawText(const Font&, std::string_view, int, int, ColorRef) {}
int Canvas::DrawTextInRect(const Font&, std::string_view, const Rect&, unsigned, ColorRef) { return 0; }
Size Canvas::MeasureTextInRect(const Font&, std::string_view, int, unsigned) { return {}; }

}  // namespace platform
