#pragma once
// What a picture slider tells its owner. Both messages are posted with the
// value as wParam and the slider's identifier as lParam.

#include "platform/ui/Messages.h"

namespace controls {

// The user set a value: the thumb was released, or the track was clicked
// (a track click reports on press and again on release).
inline constexpr UINT kSliderValueSet = 0x446;
// The thumb is being dragged: the value of where it was before this move.
inline constexpr UINT kSliderValueDragging = 0x447;

struct SliderReport {
  int value = 0;
  UINT sliderId = 0;
};

inline WPARAM PackSliderValue(int value) { return WPARAM(std::int64_t(value)); }
inline SliderReport UnpackSliderReport(WPARAM wParam, LPARAM lParam) {
  return {int(std::int64_t(wParam)), UINT(lParam)};
}

}  // namespace controls
