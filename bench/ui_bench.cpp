// Window tree speed: composing a full 900 x 660 window (stretched
// background, 150 child windows each drawing a picture and a caption)
// through the tree's paint path, and repainting one child (a hover change).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Wnd.h"

using namespace platform;

namespace {

constexpr int kW = 900, kH = 660;

Bitmap MakePicture(int w, int h, ColorRef from, ColorRef to) {
  Bitmap b(w, h, 0xFF000000);
  Canvas c(b);
  c.FillLinearGradient({0, 0, w, h}, from, to, GradientDirection::Vertical);
  for (int i = 0; i < 40; ++i) {
    c.FillEllipse(Rect::FromXYWH((i * 97) % w, (i * 61) % h, 40 + i % 50, 30 + i % 40),
                  MakeColorRef(uint8_t(i * 6), uint8_t(200 - i * 4), 90));
  }
  return b;
}

class Background : public CWnd {
 public:
  explicit Background(const Bitmap& picture) : picture_(picture) {}

 protected:
  bool OnEraseBkgnd(Canvas&) override { return true; }
  void OnPaint(Canvas& c) override { c.DrawImage(picture_, GetClientRect()); }

 private:
  const Bitmap& picture_;
};

// A skinned button: its part of the screen picture and a centred caption.
class PictureChild : public CWnd {
 public:
  PictureChild(const Bitmap& screen, const Font& font, std::string caption)
      : screen_(screen), font_(font), caption_(std::move(caption)) {}

 protected:
  void OnPaint(Canvas& c) override {
    Rect r = GetRectInParent();
    c.DrawImageUnscaled(screen_, 0, 0, r);
    c.DrawTextInRect(font_, caption_, GetClientRect(), kTextCenter | kTextVCenter | kTextSingleLine,
                     MakeColorRef(255, 255, 255));
  }

 private:
  const Bitmap& screen_;
  const Font& font_;
  std::string caption_;
};

struct Scene {
  Headless headless;
  Bitmap background = MakePicture(kW / 2, kH / 2, MakeColorRef(20, 20, 30), MakeColorRef(60, 90, 160));
  Bitmap screen = MakePicture(kW, kH, MakeColorRef(30, 10, 10), MakeColorRef(160, 60, 60));
  Font font;
  Background window{background};
  std::vector<std::unique_ptr<PictureChild>> children;

  Scene() {
    font.faceName = "Arial";
    font.height = 14;
    window.CreateEx(0, "", WS_POPUP | WS_VISIBLE, Rect::FromXYWH(50, 50, kW, kH), nullptr);
    for (int i = 0; i < 150; ++i) {  // 15 columns x 10 rows of 56 x 40 children
      auto child = std::make_unique<PictureChild>(screen, font, "Key " + std::to_string(i + 1));
      child->Create(&window, Rect::FromXYWH(4 + (i % 15) * 59, 8 + (i / 15) * 64, 56, 40),
                    WS_CHILD | WS_VISIBLE);
      children.push_back(std::move(child));
    }
    headless.Pump();
  }
};

void BM_TreeComposeFullWindow(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.window.Invalidate();
    scene.window.UpdateWindow();
    benchmark::DoNotOptimize(scene.headless.Pixels(scene.window.m_hWnd).Data());
  }
}
BENCHMARK(BM_TreeComposeFullWindow)->Unit(benchmark::kMillisecond);

void BM_TreeRepaintOneChild(benchmark::State& state) {
  Scene scene;
  size_t i = 0;
  for (auto _ : state) {
    scene.children[i++ % scene.children.size()]->Invalidate();
    scene.window.UpdateWindow();
    benchmark::DoNotOptimize(scene.headless.Pixels(scene.window.m_hWnd).Data());
  }
}
BENCHMARK(BM_TreeRepaintOneChild)->Unit(benchmark::kMicrosecond);

}  // namespace
