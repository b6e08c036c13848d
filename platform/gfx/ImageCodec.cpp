#include "platform/gfx/ImageCodec.h"

#include <cstdio>
#include <memory>

#include "platform/gfx/ImageDecoders.h"

namespace platform {

namespace {

// Files above this size are not read at all: no picture the program can
// accept (see Bitmap's limits) needs more.
constexpr long kMaxFileBytes = 512L * 1024 * 1024;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f.get());
  if (size < 0 || size > kMaxFileBytes || std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
  out.resize(size_t(size));
  return std::fread(out.data(), 1, out.size(), f.get()) == out.size();
}

}  // namespace

ImageFormat DetectImageFormat(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return ImageFormat::Jpeg;
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return ImageFormat::Bmp;
  return ImageFormat::Unknown;
}

Bitmap LoadImageMemory(std::span<const uint8_t> bytes) {
  switch (DetectImageFormat(bytes)) {
    case ImageFormat::Png: return codec::DecodePng(bytes);
    case ImageFormat::Jpeg: return codec::DecodeJpeg(bytes);
    case ImageFormat::Bmp: return codec::DecodeBmp(bytes);
    case ImageFormat::Unknown: break;
  }
  return {};
}

Bitmap LoadImageFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return {};
  return LoadImageMemory(bytes);
}

std::vector<uint8_t> EncodePng(const Bitmap& bitmap) { return codec::EncodePng(bitmap); }

bool SavePng(const Bitmap& bitmap, const std::string& path) {
  std::vector<uint8_t> bytes = codec::EncodePng(bitmap);
  if (bytes.empty()) return false;
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
  return std::fclose(f.release()) == 0 && ok;
}

}  // namespace platform
