// A click that saves shows its new look before the save waits for the disk:
// when the first flush of the click's save begins, the window's pixels
// already show the button checked. The flush is watched by wrapping fsync
// (linked with --wrap=fsync); the wrapper takes the window's picture at that
// moment.

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "platform/gfx/Bitmap.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

std::function<void()> g_atFlush;

}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __wrap_fsync(int fd) {
  if (g_atFlush) {
    auto probe = std::move(g_atFlush);
    g_atFlush = nullptr;
    probe();
  }
  return __real_fsync(fd);
}

namespace {

using platform::Bitmap;
using platform::Rect;
using uitest::ProgramHarness;

const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kPolling1000 = app::ControlRect(app::Ctl::kPolling4);

// The pixels of `r` in `b`, row by row.
std::vector<platform::Argb> PixelsIn(const Bitmap& b, const Rect& r) {
  std::vector<platform::Argb> out;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) out.push_back(b.GetPixel(x, y));
  return out;
}

TEST(PaintBeforeFlush, PollingButtonShowsCheckedWhenTheSaveFlushes) {
  ProgramHarness p;
  ASSERT_TRUE(p.WriteFactorySettings([](settings::MouseSettings& s) { s.PollingRate = 8; }));
  p.Run([&] {
    p.ClickCentre(kPerformancePageButton);
    const auto before = PixelsIn(p.H().Pixels(p.Main()), kPolling1000);
    std::vector<platform::Argb> atFlush;
    g_atFlush = [&] { atFlush = PixelsIn(p.H().Pixels(p.Main()), kPolling1000); };
    p.ClickCentre(kPolling1000);
    g_atFlush = nullptr;
    const auto after = PixelsIn(p.H().Pixels(p.Main()), kPolling1000);

    ASSERT_EQ(p.SavedSettings().PollingRate, 1);
    ASSERT_FALSE(atFlush.empty()) << "the click's save flushed nothing";
    ASSERT_TRUE(before != after) << "the button's look did not change at all";
    EXPECT_TRUE(atFlush == after) << "the new look was painted only after the flush";
  });
}

}  // namespace
