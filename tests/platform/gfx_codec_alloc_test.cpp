// How much memory decoding asks for: a few bytes of a damaged file must not
// make a decoder allocate what their header fields claim. Every allocation
// of this test binary is watched: through the sanitizer's malloc hook in a
// sanitizer build, else by putting our own malloc in front of the C
// library's.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodec.h"

#if defined(__SANITIZE_ADDRESS__)
#define BRONTEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRONTEL_ASAN 1
#endif
#endif

namespace {

std::atomic<bool> g_watching{false};
std::atomic<std::size_t> g_largest{0};

void Note(std::size_t size) {
  if (!g_watching.load(std::memory_order_relaxed)) return;
  std::size_t seen = g_largest.load(std::memory_order_relaxed);
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
}

}  // namespace

#ifdef BRONTEL_ASAN
// The sanitizer runtime's hook entry (the compilers do not all ship its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));
namespace {
void OnMalloc(const volatile void*, std::size_t size) { Note(size); }
void OnFree(const volatile void*) {}
const bool g_hooked = (__sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree), true);
}  // namespace
#else
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) {
  Note(size);
  return __libc_malloc(size);
}
#endif

namespace {

std::vector<uint8_t> ReadData(const std::string& name) {
  std::ifstream in(std::string(BRONTEL_TEST_DATA) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Largest single allocation while decoding `bytes`, and whether it decoded.
std::size_t LargestAllocation(const std::vector<uint8_t>& bytes, bool& decoded) {
  g_largest = 0;
  g_watching = true;
  decoded = !platform::LoadImageMemory(bytes).IsEmpty();
  g_watching = false;
  return g_largest;
}

TEST(GfxCodecAllocation, WatchSeesTheBitmapOfAGoodPicture) {
  // The watch itself works: a 7 x 5 picture needs its 140 bytes of pixels.
  platform::Bitmap picture(7, 5, 0xFF102030);
  const std::vector<uint8_t> png = platform::EncodePng(picture);
  bool decoded = false;
  EXPECT_GE(LargestAllocation(png, decoded), 7u * 5u * 4u);
  EXPECT_TRUE(decoded);
}

TEST(GfxCodecAllocation, HugeDeclaredChunkIsNotAllocated) {
  // 61 bytes: a 7 x 5 header, then a text chunk that claims 1.1 GB.
  const std::vector<uint8_t> bytes = ReadData("png_huge_text_chunk.png");
  ASSERT_EQ(bytes.size(), 61u);
  bool decoded = true;
  EXPECT_LT(LargestAllocation(bytes, decoded), std::size_t(16) << 20);
  EXPECT_FALSE(decoded);
}

}  // namespace
