// Graphics speed: decoding a window-sized PNG and composing a full window
// (stretched background, 150 child pictures with centred captions).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/Region.h"

using namespace platform;

namespace {

constexpr int kW = 900, kH = 660;

// A picture with some structure: gradients, shapes, text and fine detail,
// so compression and filtering see something like a skin screen.
Bitmap MakeScreen(int w, int h, ColorRef tint) {
  Bitmap b(w, h, 0xFF000000);
  Canvas c(b);
  c.FillLinearGradient({0, 0, w, h}, MakeColorRef(20, 20, 30), tint, GradientDirection::Vertical);
  for (int i = 0; i < 40; ++i) {
    Rect r = Rect::FromXYWH((i * 97) % w, (i * 61) % h, 40 + i % 50, 30 + i % 40);
    c.FillEllipse(r, MakeColorRef(uint8_t(i * 6), uint8_t(200 - i * 4), 90));
    c.FrameRect(r, MakeColorRef(200, 200, 200));
  }
  for (int y = 0; y < h; y += 3)
    for (int x = (y / 3) % 7; x < w; x += 7) b.SetPixel(x, y, 0xFF808080);
  Font f;
  f.height = 16;
  for (int y = 10; y < h; y += 60) c.DrawText(f, "Brontel skin picture", 20, y, MakeColorRef(240, 240, 240));
  return b;
}

void BM_DecodePng900x660(benchmark::State& state) {
  const std::string path = "/tmp/brontel_gfx_bench_" + std::to_string(::getpid()) + ".png";
  if (!SavePng(MakeScreen(kW, kH, MakeColorRef(60, 90, 160)), path)) {
    state.SkipWithError("cannot write the picture");
    return;
  }
  std::vector<uint8_t> bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    int ch;
    while ((ch = std::fgetc(f)) != EOF) bytes.push_back(uint8_t(ch));
    std::fclose(f);
  }
  std::remove(path.c_str());
  for (auto _ : state) {
    Bitmap b = LoadImageMemory(bytes);
    benchmark::DoNotOptimize(b.Data());
    if (b.Width() != kW) state.SkipWithError("decoding failed");
  }
  state.counters["file_kB"] = double(bytes.size()) / 1024.0;
}
BENCHMARK(BM_DecodePng900x660)->Unit(benchmark::kMillisecond);

void BM_ComposeWindow(benchmark::State& state) {
  const Bitmap background = MakeScreen(kW / 2, kH / 2, MakeColorRef(60, 90, 160));
  const Bitmap over = MakeScreen(kW, kH, MakeColorRef(160, 60, 60));
  std::vector<Rect> children;
  for (int i = 0; i < 150; ++i)  // 15 columns x 10 rows of 56 x 40 children
    children.push_back(Rect::FromXYWH(4 + (i % 15) * 59, 8 + (i / 15) * 64, 56, 40));
  std::vector<std::string> captions;
  for (int i = 0; i < 150; ++i) captions.push_back("Key " + std::to_string(i + 1));
  Font font;
  font.faceName = "Arial";
  font.height = 14;
  Bitmap frame(kW, kH);
  for (auto _ : state) {
    Canvas c(frame);
    c.DrawImage(background, frame.Bounds());
    for (size_t i = 0; i < children.size(); ++i) {
      const Rect& r = children[i];
      Canvas::SaveGuard guard(c);
      c.Translate(r.left, r.top);
      c.ClipRect({0, 0, r.Width(), r.Height()});
      c.DrawImageUnscaled(over, 0, 0, r);
      c.DrawTextInRect(font, captions[i], {0, 0, r.Width(), r.Height()},
                       kTextCenter | kTextVCenter | kTextSingleLine, MakeColorRef(255, 255, 255));
    }
    benchmark::DoNotOptimize(frame.Data());
  }
}
BENCHMARK(BM_ComposeWindow)->Unit(benchmark::kMillisecond);

// A window shape built row by row from opaque runs, as from a skin picture
// with rounded corners and a band of 30 holes per row.
void BM_RegionFromRuns(benchmark::State& state) {
  for (auto _ : state) {
    Region r;
    for (int y = 0; y < kH; ++y) {
      const int inset = y < 20 ? 20 - y : (y >= kH - 20 ? y - (kH - 21) : 0);
      if (y >= 300 && y < 340) {
        for (int x = inset; x < kW - inset; x += 30) r.Union(Rect{x, y, std::min(x + 25, kW - inset), y + 1});
      } else {
        r.Union(Rect{inset, y, kW - inset, y + 1});
      }
    }
    benchmark::DoNotOptimize(r.Rects().data());
  }
}
BENCHMARK(BM_RegionFromRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
