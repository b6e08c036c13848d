// Picture decoding and encoding: PNG kinds, JPEG, BMP, and every kind of
// broken input. PNG and BMP inputs are built byte by byte here so each case
// controls exactly what the decoder sees; JPEG inputs come from libjpeg's
// encoder.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodec.h"

using namespace platform;
using Bytes = std::vector<uint8_t>;

namespace {

void Put32(Bytes& b, uint32_t v) {  // big-endian, as PNG wants
  for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void PutLe(Bytes& b, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// Minimal PNG writer: filter 0 on every row, optional Adam7 interlacing.
// Samples are given per pixel (1..4 channels of `depth` bits each, or one
// palette index).
struct PngShape {
  int width, height, depth, colorType;
  bool interlaced = false;
  std::vector<std::vector<uint16_t>> pixels;  // row-major, channels per pixel
  Bytes plte, trns;
};

void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, uint32_t(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Put32(out, uint32_t(crc32(0, body.data(), uInt(body.size()))));
}

void PackRow(Bytes& raw, const PngShape& s, const std::vector<int>& xs, int y) {
  raw.push_back(0);  // filter: none
  unsigned acc = 0;
  int bits = 0;
  for (int x : xs) {
    for (uint16_t v : s.pixels[size_t(y * s.width + x)]) {
      if (s.depth == 16) {
        raw.push_back(uint8_t(v >> 8));
        raw.push_back(uint8_t(v));
      } else {
        acc = (acc << s.depth) | v;
        bits += s.depth;
        if (bits == 8) {
          raw.push_back(uint8_t(acc));
          acc = 0;
          bits = 0;
        }
      }
    }
  }
  if (bits) raw.push_back(uint8_t(acc << (8 - bits)));
}

Bytes MakePng(const PngShape& s) {
  Bytes raw;
  if (!s.interlaced) {
    std::vector<int> xs;
    for (int x = 0; x < s.width; ++x) xs.push_back(x);
    for (int y = 0; y < s.height; ++y) PackRow(raw, s, xs, y);
  } else {
    static const int start[7][2] = {{0, 0}, {4, 0}, {0, 4}, {2, 0}, {0, 2}, {1, 0}, {0, 1}};
    static const int step[7][2] = {{8, 8}, {8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}};
    for (int p = 0; p < 7; ++p) {
      std::vector<int> xs;
      for (int x = start[p][0]; x < s.width; x += step[p][0]) xs.push_back(x);
      if (xs.empty()) continue;
      for (int y = start[p][1]; y < s.height; y += step[p][1]) PackRow(raw, s, xs, y);
    }
  }
  uLongf zlen = compressBound(uLong(raw.size()));
  Bytes z(zlen);
  compress(z.data(), &zlen, raw.data(), uLong(raw.size()));
  z.resize(zlen);

  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  Put32(ihdr, uint32_t(s.width));
  Put32(ihdr, uint32_t(s.height));
  ihdr.insert(ihdr.end(), {uint8_t(s.depth), uint8_t(s.colorType), 0, 0, uint8_t(s.interlaced)});
  Chunk(out, "IHDR", ihdr);
  if (!s.plte.empty()) Chunk(out, "PLTE", s.plte);
  if (!s.trns.empty()) Chunk(out, "tRNS", s.trns);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}

// 3 x 2 RGBA picture with transparency, straight alpha.
PngShape RgbaSpec() {
  PngShape s{3, 2, 8, 6, false, {}, {}, {}};
  s.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
              {255, 255, 255, 0}, {200, 100, 50, 128}, {10, 20, 30, 255}};
  return s;
}

// Uncompressed BMP: 24 or 32 bits, bottom-up unless topDown.
Bytes MakeBmp(int w, int h, int bpp, bool topDown, const std::vector<Argb>& px) {
  const int stride = ((w * bpp + 31) / 32) * 4;
  Bytes b = {'B', 'M'};
  PutLe(b, uint32_t(54 + stride * h), 4);
  PutLe(b, 0, 4);
  PutLe(b, 54, 4);
  PutLe(b, 40, 4);
  PutLe(b, uint32_t(w), 4);
  PutLe(b, uint32_t(topDown ? -h : h), 4);
  PutLe(b, 1, 2);
  PutLe(b, uint32_t(bpp), 2);
  for (int i = 0; i < 6; ++i) PutLe(b, 0, 4);
  for (int r = 0; r < h; ++r) {
    const int y = topDown ? r : h - 1 - r;
    const size_t rowStart = b.size();
    for (int x = 0; x < w; ++x) {
      Argb p = px[size_t(y * w + x)];
      b.insert(b.end(), {ArgbB(p), ArgbG(p), ArgbR(p)});
      if (bpp == 32) b.push_back(0);  // ignored alpha byte of BI_RGB
    }
    while (b.size() - rowStart < size_t(stride)) b.push_back(0);
  }
  return b;
}

Bytes MakeJpeg(int w, int h, bool grey) {
  jpeg_compress_struct c{};
  jpeg_error_mgr err{};
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = grey ? 1 : 3;
  c.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(size_t(w) * size_t(c.input_components));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Left half dark, right half bright (red-ish in colour).
      uint8_t v = x < w / 2 ? 40 : 220;
      if (grey) {
        row[size_t(x)] = v;
      } else {
        row[size_t(x) * 3] = v;
        row[size_t(x) * 3 + 1] = 60;
        row[size_t(x) * 3 + 2] = 60;
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  Bytes out(mem, mem + size);
  std::free(mem);
  return out;
}

bool Near(Argb a, Argb b, int tol) {
  for (int s = 0; s < 32; s += 8)
    if (std::abs(int((a >> s) & 255) - int((b >> s) & 255)) > tol) return false;
  return true;
}

}  // namespace

TEST(GfxCodecPng, RoundTripKeepsPremultipliedPixelsExactly) {
  Bitmap b(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      b.SetPixel(x, y, Premultiply(MakeArgb(uint8_t(x * 40), uint8_t(y * 60), uint8_t(x * y * 9),
                                            uint8_t(100 + x))));
  b.SetPixel(0, 0, 0);  // fully transparent
  const std::string path = testing::TempDir() + "gfx_roundtrip.jpg";  // the name does not matter
  ASSERT_TRUE(SavePng(b, path));
  Bitmap back = LoadImageFile(path);
  EXPECT_EQ(back, b);
  std::remove(path.c_str());
  EXPECT_FALSE(SavePng(Bitmap(), testing::TempDir() + "gfx_empty.png"));
  EXPECT_FALSE(SavePng(b, testing::TempDir() + "no/such/dir/x.png"));
  EXPECT_TRUE(LoadImageFile(testing::TempDir() + "gfx_missing.png").IsEmpty());
  EXPECT_TRUE(LoadImageFile(testing::TempDir()).IsEmpty());  // a folder
  EXPECT_TRUE(LoadImageFile("/dev/null").IsEmpty());
}

TEST(GfxCodecPng, EveryColorKindDecodes) {
  const Argb kOrange = 0xFFFF8000;
  struct Case {
    const char* name;
    PngShape shape;
    Argb expect00, expect10;  // pixels (0,0) and (1,0), premultiplied
  };
  std::vector<Case> cases = {
      {"grey8", {2, 1, 8, 0, false, {{0}, {255}}, {}, {}}, 0xFF000000, 0xFFFFFFFF},
      {"grey16", {2, 1, 16, 0, false, {{0x8080}, {0xFFFF}}, {}, {}}, 0xFF808080, 0xFFFFFFFF},
      {"grey4", {2, 1, 4, 0, false, {{0}, {15}}, {}, {}}, 0xFF000000, 0xFFFFFFFF},
      {"greyAlpha", {2, 1, 8, 4, false, {{255, 255}, {255, 0}}, {}, {}}, 0xFFFFFFFF, 0},
      {"rgb16", {2, 1, 16, 2, false, {{0xFFFF, 0x8080, 0}, {0, 0, 0xFFFF}}, {}, {}}, kOrange,
       0xFF0000FF},
      {"palette8",
       {2, 1, 8, 3, false, {{1}, {0}}, {0, 0, 0, 255, 128, 0}, {0}},
       kOrange,
       0},
      {"palette2", {2, 1, 2, 3, false, {{1}, {2}}, {0, 0, 0, 255, 128, 0, 0, 0, 255}, {}},
       kOrange, 0xFF0000FF},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap b = LoadImageMemory(MakePng(c.shape));
    ASSERT_EQ(b.GetSize(), (Size{2, 1}));
    EXPECT_EQ(b.GetPixel(0, 0), c.expect00);
    EXPECT_EQ(b.GetPixel(1, 0), c.expect10);
  }

  // Interlaced: 9 x 9 so every pass, including partial ones, holds pixels.
  for (int depth : {8, 16}) {
    PngShape s{9, 9, depth, 2, true, {}, {}, {}};
    const int k = depth == 16 ? 257 : 1;
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        s.pixels.push_back({uint16_t(x * 25 * k), uint16_t(y * 25 * k), uint16_t(7 * k)});
    Bitmap b = LoadImageMemory(MakePng(s));
    ASSERT_EQ(b.GetSize(), (Size{9, 9})) << depth;
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 9; ++x)
        ASSERT_EQ(b.GetPixel(x, y), MakeArgb(255, uint8_t(x * 25), uint8_t(y * 25), 7)) << x << y;
  }

  Bitmap rgba = LoadImageMemory(MakePng(RgbaSpec()));
  EXPECT_EQ(rgba.GetPixel(1, 1), Premultiply(MakeArgb(128, 200, 100, 50)));
  EXPECT_EQ(rgba.GetPixel(0, 1), 0u);  // transparent white is stored as 0
}

TEST(GfxCodecPng, BrokenInputGivesEmptyBitmap) {
  const Bytes good = MakePng(RgbaSpec());
  ASSERT_FALSE(LoadImageMemory(good).IsEmpty());
  // Every cut: inside the signature, IHDR, IDAT, before and inside IEND.
  for (size_t n = 0; n < good.size(); ++n)
    ASSERT_TRUE(LoadImageMemory(std::span(good.data(), n)).IsEmpty()) << "prefix " << n;

  const size_t ihdrCrc = 8 + 8 + 13, idatData = 8 + 25 + 8;
  struct Damage {
    const char* name;
    size_t at;
    uint8_t xorWith;
  };
  for (Damage d : {Damage{"IHDR crc", ihdrCrc, 0x01}, Damage{"IHDR width", 16, 0x40},
                   Damage{"IDAT data", idatData + 2, 0xFF}, Damage{"IDAT crc", good.size() - 13, 0x10},
                   Damage{"signature", 1, 0x20}}) {
    Bytes bad = good;
    bad[d.at] ^= d.xorWith;
    EXPECT_TRUE(LoadImageMemory(bad).IsEmpty()) << d.name;
  }

  // Garbage zlib data with a correct CRC.
  PngShape s = RgbaSpec();
  Bytes garbage(good.begin(), good.begin() + 33);
  Chunk(garbage, "IDAT", Bytes(40, 0x5A));
  Chunk(garbage, "IEND", {});
  EXPECT_TRUE(LoadImageMemory(garbage).IsEmpty());

  // Huge declared sizes with valid checksums: refused before allocating.
  for (auto [w, h] : {std::pair{100000, 100000}, std::pair{16385, 1}, std::pair{9000, 9000}}) {
    Bytes huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32(ihdr, uint32_t(w));
    Put32(ihdr, uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(huge, "IHDR", ihdr);
    Chunk(huge, "IDAT", Bytes(good.begin() + 41, good.end() - 24));
    Chunk(huge, "IEND", {});
    EXPECT_TRUE(LoadImageMemory(huge).IsEmpty()) << w << "x" << h;
  }
}

TEST(GfxCodecJpeg, ColorAndGreyDecodeOpaque) {
  for (bool grey : {false, true}) {
    SCOPED_TRACE(grey ? "grey" : "colour");
    Bitmap b = LoadImageMemory(MakeJpeg(16, 8, grey));
    ASSERT_EQ(b.GetSize(), (Size{16, 8}));
    const Argb dark = grey ? 0xFF282828 : 0xFF283C3C, bright = grey ? 0xFFDCDCDC : 0xFFDC3C3C;
    EXPECT_TRUE(Near(b.GetPixel(2, 4), dark, 6)) << std::hex << b.GetPixel(2, 4);
    EXPECT_TRUE(Near(b.GetPixel(13, 4), bright, 6)) << std::hex << b.GetPixel(13, 4);
    EXPECT_EQ(ArgbA(b.GetPixel(8, 0)), 255);
  }
}

TEST(GfxCodecJpeg, BrokenInputGivesEmptyBitmap) {
  const Bytes good = MakeJpeg(16, 8, false);
  ASSERT_FALSE(LoadImageMemory(good).IsEmpty());
  for (size_t n = 0; n < good.size(); ++n)
    ASSERT_TRUE(LoadImageMemory(std::span(good.data(), n)).IsEmpty()) << "prefix " << n;

  // Corrupt entropy-coded data (bytes near the end, before EOI).
  Bytes bad = good;
  for (size_t i = bad.size() - 40; i < bad.size() - 2; ++i) bad[i] = 0xFF;
  EXPECT_TRUE(LoadImageMemory(bad).IsEmpty());

  // A frame header declaring 60000 x 60000 pixels.
  Bytes huge = good;
  for (size_t i = 2; i + 8 < huge.size(); ++i) {
    if (huge[i] == 0xFF && (huge[i + 1] == 0xC0 || huge[i + 1] == 0xC2)) {
      huge[i + 5] = 0xEA;
      huge[i + 6] = 0x60;
      huge[i + 7] = 0xEA;
      huge[i + 8] = 0x60;
      break;
    }
  }
  ASSERT_NE(huge, good);
  EXPECT_TRUE(LoadImageMemory(huge).IsEmpty());
}

TEST(GfxCodecBmp, UncompressedKindsDecode) {
  const std::vector<Argb> px = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                0xFF102030, 0xFFFFFFFF, 0xFF000000};
  for (int bpp : {24, 32}) {
    for (bool topDown : {false, true}) {
      SCOPED_TRACE(testing::Message() << bpp << (topDown ? " top-down" : " bottom-up"));
      Bitmap b = LoadImageMemory(MakeBmp(3, 2, bpp, topDown, px));
      ASSERT_EQ(b.GetSize(), (Size{3, 2}));
      for (int i = 0; i < 6; ++i) EXPECT_EQ(b.GetPixel(i % 3, i / 3), px[size_t(i)]) << i;
    }
  }

  // 8-bit palette picture, 2 x 1 (row padded to 4 bytes).
  Bytes pal = {'B', 'M'};
  PutLe(pal, 54 + 8 + 4, 4);
  PutLe(pal, 0, 4);
  PutLe(pal, 54 + 8, 4);
  PutLe(pal, 40, 4);
  PutLe(pal, 2, 4);
  PutLe(pal, 1, 4);
  PutLe(pal, 1, 2);
  PutLe(pal, 8, 2);
  PutLe(pal, 0, 4);
  PutLe(pal, 0, 4);
  PutLe(pal, 0, 4);
  PutLe(pal, 0, 4);
  PutLe(pal, 2, 4);  // colours used
  PutLe(pal, 0, 4);
  pal.insert(pal.end(), {0, 0, 255, 0, 255, 0, 0, 0});  // red, blue (BGRx)
  pal.insert(pal.end(), {1, 0, 0, 0});
  Bitmap p = LoadImageMemory(pal);
  ASSERT_EQ(p.GetSize(), (Size{2, 1}));
  EXPECT_EQ(p.GetPixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(p.GetPixel(1, 0), 0xFFFF0000u);

  // 32 bits with bit-field masks in a 108-byte header, alpha included.
  Bytes v4 = {'B', 'M'};
  PutLe(v4, 14 + 108 + 8, 4);
  PutLe(v4, 0, 4);
  PutLe(v4, 14 + 108, 4);
  PutLe(v4, 108, 4);
  PutLe(v4, 2, 4);
  PutLe(v4, 1, 4);
  PutLe(v4, 1, 2);
  PutLe(v4, 32, 2);
  PutLe(v4, 3, 4);  // BI_BITFIELDS
  for (int i = 0; i < 5; ++i) PutLe(v4, 0, 4);
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) PutLe(v4, mask, 4);
  while (v4.size() < 14 + 108) v4.push_back(0);
  PutLe(v4, 0x80FF0000, 4);  // half-transparent red, straight
  PutLe(v4, 0xFF00FF00, 4);
  Bitmap a = LoadImageMemory(v4);
  ASSERT_EQ(a.GetSize(), (Size{2, 1}));
  EXPECT_EQ(a.GetPixel(0, 0), 0x80800000u);  // stored premultiplied
  EXPECT_EQ(a.GetPixel(1, 0), 0xFF00FF00u);
}

TEST(GfxCodecBmp, BrokenInputGivesEmptyBitmap) {
  const Bytes good = MakeBmp(3, 2, 24, false, std::vector<Argb>(6, 0xFF808080));
  for (size_t n = 0; n < good.size(); ++n)
    ASSERT_TRUE(LoadImageMemory(std::span(good.data(), n)).IsEmpty()) << "prefix " << n;

  struct Patch {
    const char* name;
    size_t at;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Patch> patches = {
      {"width 100000", 18, {0xA0, 0x86, 0x01, 0x00}},
      {"height -100000", 22, {0x60, 0x79, 0xFE, 0xFF}},
      {"width 0", 18, {0, 0, 0, 0}},
      {"16 bits per pixel", 28, {16, 0}},
      {"run-length compressed", 30, {1, 0, 0, 0}},
      {"pixel offset past the end", 10, {0xFF, 0xFF, 0, 0}},
      {"info header larger than the file", 14, {0xFF, 0xFF, 0, 0}},
  };
  for (const Patch& p : patches) {
    Bytes bad = good;
    std::copy(p.bytes.begin(), p.bytes.end(), bad.begin() + long(p.at));
    EXPECT_TRUE(LoadImageMemory(bad).IsEmpty()) << p.name;
  }
  EXPECT_TRUE(LoadImageMemory(Bytes{'G', 'I', 'F', '8', '9', 'a'}).IsEmpty());
}

// Random damage to valid files of each format: the decoders must neither
// crash nor read outside the data (the sanitizer build checks that), and a
// picture that does come out stays within the limits.
TEST(GfxCodecRobustness, RandomlyDamagedFilesDecodeSafely) {
  const std::vector<std::pair<const char*, Bytes>> seeds = {
      {"png", MakePng(RgbaSpec())},
      {"jpeg", MakeJpeg(16, 8, true)},
      {"bmp", MakeBmp(3, 2, 32, false, std::vector<Argb>(6, 0xFF123456))},
  };
  std::mt19937 rng(1234);
  for (const auto& [name, good] : seeds) {
    int refused = 0;
    for (int trial = 0; trial < 400; ++trial) {
      Bytes bad = good;
      const int flips = 1 + int(rng() % 4);
      for (int f = 0; f < flips; ++f) bad[rng() % bad.size()] = uint8_t(rng());
      if (trial % 5 == 0) bad.resize(rng() % bad.size());
      Bitmap b = LoadImageMemory(bad);
      if (b.IsEmpty()) {
        ++refused;
        continue;
      }
      ASSERT_TRUE(Bitmap::SizeAllowed(b.Width(), b.Height())) << name;
    }
    EXPECT_GT(refused, 0) << name;
  }
}
