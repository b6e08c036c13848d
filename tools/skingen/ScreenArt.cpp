#include "tools/skingen/ScreenArt.h"

#include "tools/skingen/ElementPainter.h"

namespace skingen {

platform::Bitmap ScreenArt::Render(Look look) const {
  platform::Bitmap bmp(size.cx, size.cy, platform::MakeArgb(255, 0, 0, 0));
  SkinPainter painter(bmp);
  painter.FillBody(bmp.Bounds());
  if (backdrop) backdrop(painter);
  for (const Element& e : elements) ElementPainter::Draw(painter, e, look);
  return bmp;
}

}  // namespace skingen
