#pragma once
// Tells which page the window shows by comparing its pixels with each
// page's background picture from the program folder's skin: the page whose
// picture matches the most pixels, with that share. Controls and captions
// cover part of every page, so a share well below 1 is normal; the pages'
// pictures differ enough that the shown one is plainly ahead.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "tests/e2e/support/WindowLayout.h"

namespace e2e {

class PageLook {
 public:
  // Loads the five backgrounds; Error() names any that is missing.
  explicit PageLook(const std::string& programDir);

  const std::string& Error() const { return error_; }

  struct Score {
    layout::Page page;
    double share;  // of the window's pixels equal (within a small tolerance) to the picture's
  };

  // Scores of every page for the window's pixels, best first.
  std::vector<Score> Rank(const platform::Bitmap& window) const;

  // "buttons 0.83, home 0.21, ..." for messages.
  static std::string Describe(const std::vector<Score>& scores);

 private:
  std::vector<platform::Bitmap> backgrounds_;  // by layout::Page
  std::string error_;
};

}  // namespace e2e
