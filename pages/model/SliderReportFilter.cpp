#include "pages/model/SliderReportFilter.h"

#include "controls/SliderReports.h"

namespace pages {

bool SliderReportFilter::Accept(std::uint32_t message, int position, std::uint32_t sliderId) {
  std::optional<Pair>* last = nullptr;
  if (message == controls::kSliderValueDragging) last = &lastDragging_;
  else if (message == controls::kSliderValueSet) last = &lastSet_;
  if (last == nullptr) return true;
  const Pair pair{position, sliderId};
  if (*last == pair) return false;
  *last = pair;
  return true;
}

void SliderReportFilter::Forget() {
    lastDragging_.reset();
    lastSet_.reset();
}

}  // namespace pages
