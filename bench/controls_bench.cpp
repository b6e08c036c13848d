// Skinned controls speed: a hover change of a bitmap button on a page of 40
// as the pointer moves between two of them (hover taken or given up, the
// capture, the move passed on to the page, the repaint), and one step of a
// slider drag with a fill picture.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/BitmapBtn.h"
#include "controls/PngHSliderBar.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/headless/Headless.h"

#include <unistd.h>

using namespace platform;

namespace {

constexpr int kW = 900, kH = 660;
constexpr Point kOrigin{50, 50};

Bitmap MakeScreen(ColorRef from, ColorRef to) {
  Bitmap b(kW, kH, 0xFF000000);
  Canvas c(b);
  c.FillLinearGradient({0, 0, kW, kH}, from, to, GradientDirection::Vertical);
  return b;
}

class Page : public CWnd {
 public:
  explicit Page(const Bitmap& picture) : picture_(picture) {}

 protected:
  bool OnEraseBkgnd(Canvas&) override { return true; }
  void OnPaint(Canvas& c) override { c.DrawImageUnscaled(picture_, 0, 0); }

 private:
  const Bitmap& picture_;
};

struct ButtonPage {
  Headless headless;
  Bitmap main = MakeScreen(MakeColorRef(20, 20, 30), MakeColorRef(60, 90, 160));
  Bitmap over = MakeScreen(MakeColorRef(60, 20, 20), MakeColorRef(160, 60, 60));
  Page window{main};
  std::vector<std::unique_ptr<CBitmapBtn>> buttons;

  ButtonPage() {
    window.CreateEx(0, "", WS_POPUP | WS_VISIBLE, Rect::FromXYWH(kOrigin.x, kOrigin.y, kW, kH), nullptr);
    for (int i = 0; i < 40; ++i) {  // 5 columns x 8 rows of 128 x 31 buttons
      const Rect r = Rect::FromXYWH(20 + (i % 5) * 170, 20 + (i / 5) * 70, 128, 31);
      auto b = std::make_unique<CBitmapBtn>();
      b->Create(&window, r);
      b->SetStateImages(r.left, r.top, r.Width(), r.Height(), &main, &over, &over, &main);
      b->SetCaption("Button " + std::to_string(i + 1), 0, 1);
      b->SetFontHeight(16);
      buttons.push_back(std::move(b));
    }
    headless.Pump();
  }
  Point CentreOf(int i) const {
    Rect r = buttons[size_t(i)]->GetWindowRect();
    return {r.left + r.Width() / 2, r.top + r.Height() / 2};
  }
};

void BM_BitmapBtnHoverToNextButton(benchmark::State& state) {
  ButtonPage page;
  int i = 0;
  for (auto _ : state) {
    i = (i + 1) % 2;
    page.headless.MoveMouse(page.CentreOf(i));
    page.headless.Pump();
    benchmark::DoNotOptimize(page.headless.Pixels(page.window.m_hWnd).Data());
  }
}
BENCHMARK(BM_BitmapBtnHoverToNextButton)->Unit(benchmark::kMicrosecond);

void BM_SliderDragStep(benchmark::State& state) {
  Headless headless;
  const Bitmap track = MakeScreen(MakeColorRef(40, 40, 40), MakeColorRef(90, 90, 90));
  const Bitmap fill = MakeScreen(MakeColorRef(0, 120, 0), MakeColorRef(0, 200, 0));
  Page window{track};
  window.CreateEx(0, "", WS_POPUP | WS_VISIBLE, Rect::FromXYWH(kOrigin.x, kOrigin.y, kW, kH), nullptr);
  const std::string thumb = "/tmp/controls_bench_thumb_" + std::to_string(::getpid()) + ".png";
  SavePng(Bitmap(12, 16, 0xFFDDDDDD), thumb);
  CPngHSliderBar slider;
  const Rect r{339, 293, 745, 309};
  slider.Create(thumb, thumb, r, &window, 10001);
  slider.SetTrackImages(r.left, r.top, r.Width(), r.Height(), track, fill);
  slider.SetRange(1, 12);
  headless.Pump();
  const int y = kOrigin.y + r.top + 8;
  headless.Press({kOrigin.x + r.left + 6, y});
  headless.Pump();
  int step = 0;
  for (auto _ : state) {
    // Back and forth along the whole track, 8 pixels a move.
    const int x = (step / 48) % 2 == 0 ? (step % 48) * 8 : (47 - step % 48) * 8;
    ++step;
    headless.MoveMouse({kOrigin.x + r.left + 6 + x, y});
    headless.Pump();
    benchmark::DoNotOptimize(headless.Pixels(window.m_hWnd).Data());
  }
  headless.Release({kOrigin.x + r.left + 6, y});
  headless.Pump();
  ::unlink(thumb.c_str());
}
BENCHMARK(BM_SliderDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
