#pragma once
// The process-wide cache of text faces and rendered glyphs, the one place
// where FreeType and fontconfig are used.
//
// A Font is resolved through fontconfig to a sorted chain of faces: the
// first is the match for the family name (or its substitute; an empty name
// means "sans-serif"), the others cover characters the first one lacks.
// Rendered glyphs are kept by (face, size, glyph, synthetic style). The cache
// is bounded: past kMaxGlyphs glyphs or kMaxChains resolved fonts it starts
// again empty. All members are safe to call from any thread.

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/gfx/Font.h"

namespace platform {

struct FontMetrics {
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below it
  int Height() const { return ascent + descent; }
};

// A line of text as 8-bit coverage. The text cell (advance width x cell
// height) has its top-left at (cellX, cellY) inside the mask; glyph parts
// overhanging the cell are kept.
struct TextMask {
  int width = 0;
  int height = 0;
  int cellX = 0;
  int cellY = 0;
  int cellWidth = 0;
  std::vector<uint8_t> alpha;  // width * height, row-major
};

class FontCache {
 public:
  static constexpr size_t kMaxGlyphs = 4096;
  static constexpr size_t kMaxChains = 64;

  static FontCache& Instance();

  FontMetrics Metrics(const Font& font);
  // Pen advance in pixels of each character (control characters take none).
  std::vector<int> Advances(const Font& font, std::u32string_view text);
  int TextWidth(const Font& font, std::u32string_view text);
  // The line's coverage; characters starting beyond 16384 pixels are left
  // out.
  TextMask Render(const Font& font, std::u32string_view text);
  // True when some face of the font's chain has a glyph for c.
  bool HasGlyph(const Font& font, char32_t c);
  // File of the first face of the chain (the match for the family name).
  std::string PrimaryFile(const Font& font);

  size_t CachedGlyphs();
  // Drops every glyph, resolved font and open face; the next text opens its
  // faces again (fontconfig's configuration is kept).
  void Clear();

  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

 private:
  FontCache();
  ~FontCache();

  struct Impl;
  std::mutex mutex_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
