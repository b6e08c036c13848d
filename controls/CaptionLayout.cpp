#include "controls/CaptionLayout.h"

namespace controls {

int CaptionEscapement(int orientation) {
  if (orientation == kCaptionUpwards) return 900;
  if (orientation == kCaptionDownwards) return 2700;
  return 0;
}

platform::Point CaptionOrigin(int w, int h, platform::Size text, int orientation) {
  const int cx = text.cx, cy = text.cy;
  // Upwards text is placed by the bottom-left corner of its turned cell,
  // downwards text by the top-right corner.
  if (orientation == kCaptionUpwards) return {w / 2 - cy / 2, h / 2 + cx / 2};
  if (orientation == kCaptionDownwards) return {w / 2 + cy / 2, h / 2 - cx / 2};
  return {w / 2 - cx / 2, h / 2 - cy / 2};
}

}  // namespace controls
