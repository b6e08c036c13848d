#pragma once
// Drops a slider report that repeats the last one of the same message: the
// main window keeps one (position, slider) pair for the dragging message and
// one for the release message, and ignores a report equal to its pair.

#include <cstdint>
#include <optional>

namespace pages {

class SliderReportFilter {
 public:
  // True when the report is new (and remembers it); false for a repeat.
  // Messages other than the two slider reports always pass.
  bool Accept(std::uint32_t message, int position, std::uint32_t sliderId);
  // Forgets both pairs: the sliders now show another stage or mode, whose
  // first report is new whatever position it names.
  void Forget();

 private:
  struct Pair {
    int position;
    std::uint32_t sliderId;
    bool operator==(const Pair&) const = default;
  };
  std::optional<Pair> lastDragging_;
  std::optional<Pair> lastSet_;
};

}  // namespace pages
