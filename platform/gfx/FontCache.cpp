// Sections: fontconfig chains, face opening and sizes, glyph rendering,
// public members (each takes the lock once).

#include "platform/gfx/FontCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

namespace platform {

namespace {

constexpr size_t kMaxCharsPerChain = 8192;
constexpr int kMaxHeight = 1024;  // pixels; larger requests are limited
// A rendered line ends after this many pixels, so a huge text cannot ask
// for a huge mask.
constexpr int kMaxLineWidth = 16384;

enum Synth : uint8_t { kSynthBold = 1, kSynthOblique = 2 };

struct FaceEntry {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;  // fontconfig scale
  int slant = FC_SLANT_ROMAN;
  FT_Face face = nullptr;
  bool failed = false;
  FT_F26Dot6 currentSize = 0;
};

struct SizeEntry {
  FT_F26Dot6 ppem26 = 0;  // em size in 1/64 pixel
  FontMetrics metrics;
};

struct Chain {
  FcFontSet* set = nullptr;   // sorted by fontconfig, owned
  std::vector<int> faceAt;    // face id per set position: -1 unknown, -2 unusable
  int primary = -1;           // face id of the first usable face
  int weight = 400;
  bool italic = false;
  std::unordered_map<int, SizeEntry> sizes;
  std::unordered_map<char32_t, std::pair<int, unsigned>> chars;  // -> face id, glyph
};

struct GlyphKey {
  int face;
  FT_F26Dot6 size;
  unsigned glyph;
  uint8_t synth;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    size_t h = std::hash<unsigned>()(k.glyph);
    h = h * 1000003u ^ std::hash<long>()(long(k.size));
    h = h * 1000003u ^ std::hash<int>()(k.face * 4 + k.synth);
    return h;
  }
};

struct Glyph {
  int left = 0, top = 0;  // bitmap origin relative to the pen on the baseline
  int width = 0, height = 0;
  int advance = 0;
  std::vector<uint8_t> alpha;
};

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

}  // namespace

struct FontCache::Impl {
  FT_Library lib = nullptr;
  FcConfig* config = nullptr;
  std::vector<FaceEntry> faces;
  std::map<std::pair<std::string, int>, int> faceIds;
  std::map<std::string, Chain> chains;
  std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;

  Impl() {
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    config = FcInitLoadConfigAndFonts();
  }
  ~Impl() {
    ClearChains();
    for (FaceEntry& f : faces)
      if (f.face) FT_Done_Face(f.face);
    if (lib) FT_Done_FreeType(lib);
    if (config) FcConfigDestroy(config);
  }

  void ClearChains() {
    for (auto& [key, c] : chains)
      if (c.set) FcFontSetDestroy(c.set);
    chains.clear();
  }

  // Starts again when over the bounds; called on entry of each public
  // member, so pointers handed out inside one call stay valid.
  void Trim() {
    if (glyphs.size() > kMaxGlyphs) glyphs.clear();
    if (chains.size() > kMaxChains) ClearChains();
  }

  // ---- fontconfig chains -------------------------------------------------
  Chain* Resolve(const Font& font) {
    if (!lib || !config) return nullptr;
    std::string name = font.faceName;
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const int weight = std::clamp(font.weight <= 0 ? 400 : font.weight, 1, 1000);
    const std::string key = name + '\n' + std::to_string(weight) + (font.italic ? "i" : "r");
    auto it = chains.find(key);
    if (it != chains.end()) return &it->second;

    FcPattern* pat = FcPatternCreate();
    const std::string family = font.faceName.empty() ? "sans-serif" : font.faceName;
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pat, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    FcFontSet* set = FcFontSort(config, pat, FcTrue, nullptr, &result);
    FcPatternDestroy(pat);

    Chain& c = chains[key];
    c.set = set;
    c.weight = weight;
    c.italic = font.italic;
    c.faceAt.assign(set ? size_t(set->nfont) : 0, -1);
    for (size_t pos = 0; pos < c.faceAt.size() && c.primary < 0; ++pos) {
      int id = FaceAt(c, pos);
      if (id >= 0 && Open(id)) c.primary = id;
    }
    return &c;
  }

  // Face id of position pos of the chain's set, registering the face.
  int FaceAt(Chain& c, size_t pos) {
    if (c.faceAt[pos] != -1) return c.faceAt[pos];
    FcPattern* p = c.set->fonts[pos];
    FcChar8* file = nullptr;
    int index = 0;
    FcBool color = FcFalse, scalable = FcTrue;
    FcPatternGetBool(p, FC_COLOR, 0, &color);
    FcPatternGetBool(p, FC_SCALABLE, 0, &scalable);
    if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || color || !scalable) {
      c.faceAt[pos] = -2;
      return -2;
    }
    FcPatternGetInteger(p, FC_INDEX, 0, &index);
    auto key = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
    auto found = faceIds.find(key);
    int id;
    if (found != faceIds.end()) {
      id = found->second;
    } else {
      id = int(faces.size());
      FaceEntry f;
      f.file = key.first;
      f.index = index;
      FcPatternGetInteger(p, FC_WEIGHT, 0, &f.weight);
      FcPatternGetInteger(p, FC_SLANT, 0, &f.slant);
      faces.push_back(std::move(f));
      faceIds.emplace(key, id);
    }
    c.faceAt[pos] = id;
    return id;
  }

  // ---- faces and sizes ---------------------------------------------------
  FT_Face Open(int id) {
    FaceEntry& f = faces[size_t(id)];
    if (f.face || f.failed) return f.face;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, f.file.c_str(), f.index, &face) != 0 || !FT_IS_SCALABLE(face)) {
      if (face) FT_Done_Face(face);
      f.failed = true;
      return nullptr;
    }
    f.face = face;
    return face;
  }

  uint8_t SynthFor(const Chain& c, int id) const {
    const FaceEntry& f = faces[size_t(id)];
    uint8_t s = 0;
    if (c.weight >= 600 && f.weight < FC_WEIGHT_DEMIBOLD) s |= kSynthBold;
    if (c.italic && f.slant == FC_SLANT_ROMAN) s |= kSynthOblique;
    return s;
  }

  // Em size and cell metrics for a height: a positive height is the cell
  // (ascent + descent of the face's Windows metrics, else its hhea ones),
  // a negative one the em size.
  const SizeEntry& SizeFor(Chain& c, int height) {
    auto it = c.sizes.find(height);
    if (it != c.sizes.end()) return it->second;
    SizeEntry s;
    FT_Face face = faces[size_t(c.primary)].face;
    const double upem = face->units_per_EM ? face->units_per_EM : 1000;
    double asc = face->ascender, desc = -face->descender;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      asc = os2->usWinAscent;
      desc = os2->usWinDescent;
    }
    if (asc + desc <= 0) {
      asc = upem * 0.8;
      desc = upem * 0.2;
    }
    int h = height == 0 ? 16 : std::clamp(height, -kMaxHeight, kMaxHeight);
    double ppem;
    if (h > 0) {
      ppem = h * upem / (asc + desc);
      s.metrics.ascent = int(std::lround(asc * ppem / upem));
      s.metrics.descent = h - s.metrics.ascent;
    } else {
      ppem = -h;
      s.metrics.ascent = int(std::lround(asc * ppem / upem));
      s.metrics.descent = int(std::lround(desc * ppem / upem));
    }
    s.ppem26 = std::max<FT_F26Dot6>(64, FT_F26Dot6(std::lround(ppem * 64)));
    return c.sizes.emplace(height, s).first->second;
  }

  // ---- characters and glyphs ---------------------------------------------
  // Face and glyph for c: the first face of the chain that has it; the
  // primary face's missing-glyph box when none has.
  std::pair<int, unsigned> Lookup(Chain& c, char32_t ch) {
    auto it = c.chars.find(ch);
    if (it != c.chars.end()) return it->second;
    std::pair<int, unsigned> found{c.primary, 0};
    for (size_t pos = 0; pos < c.faceAt.size(); ++pos) {
      FcCharSet* cs = nullptr;
      if (FcPatternGetCharSet(c.set->fonts[pos], FC_CHARSET, 0, &cs) == FcResultMatch &&
          !FcCharSetHasChar(cs, FcChar32(ch)))
        continue;
      int id = FaceAt(c, pos);
      if (id < 0) continue;
      FT_Face face = Open(id);
      if (!face) continue;
      if (FT_UInt gi = FT_Get_Char_Index(face, FT_ULong(ch))) {
        found = {id, gi};
        break;
      }
    }
    if (c.chars.size() >= kMaxCharsPerChain) c.chars.clear();
    c.chars.emplace(ch, found);
    return found;
  }

  const Glyph& Render(int id, FT_F26Dot6 size, unsigned gi, uint8_t synth) {
    GlyphKey key{id, size, gi, synth};
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    FaceEntry& f = faces[size_t(id)];
    FT_Face face = f.face;
    bool ok = true;
    if (f.currentSize != size) {
      ok = FT_Set_Char_Size(face, 0, size, 72, 72) == 0;
      f.currentSize = ok ? size : 0;
    }
    ok = ok && FT_Load_Glyph(face, gi, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0;
    if (ok) {
      FT_GlyphSlot slot = face->glyph;
      if (synth & kSynthOblique) FT_GlyphSlot_Oblique(slot);
      if (synth & kSynthBold) FT_GlyphSlot_Embolden(slot);
      g.advance = int((slot->advance.x + 32) >> 6);
      if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
          slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int(bm.width);
        g.height = int(bm.rows);
        g.alpha.resize(size_t(g.width) * size_t(g.height));
        for (int y = 0; y < g.height; ++y) {
          const unsigned char* row = bm.buffer + (bm.pitch >= 0 ? y : y - g.height + 1) * bm.pitch;
          std::copy(row, row + g.width, g.alpha.begin() + long(y) * g.width);
        }
      }
    }
    return glyphs.emplace(key, std::move(g)).first->second;
  }

  // Advance of each character of text in one chain and size.
  void Advances(Chain& c, const SizeEntry& s, std::u32string_view text, std::vector<int>& out) {
    out.clear();
    out.reserve(text.size());
    for (char32_t ch : text) {
      if (IsControl(ch)) {
        out.push_back(0);
        continue;
      }
      auto [id, gi] = Lookup(c, ch);
      out.push_back(Render(id, s.ppem26, gi, SynthFor(c, id)).advance);
    }
  }
};

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontCache::FontCache() : impl_(std::make_unique<Impl>()) {}
FontCache::~FontCache() = default;

FontMetrics FontCache::Metrics(const Font& font) {
  std::lock_guard lock(mutex_);
  impl_->Trim();
  Chain* c = impl_->Resolve(font);
  if (!c || c->primary < 0) return {};
  return impl_->SizeFor(*c, font.height).metrics;
}

std::vector<int> FontCache::Advances(const Font& font, std::u32string_view text) {
  std::lock_guard lock(mutex_);
  impl_->Trim();
  std::vector<int> out(text.size(), 0);
  Chain* c = impl_->Resolve(font);
  if (!c || c->primary < 0) return out;
  impl_->Advances(*c, impl_->SizeFor(*c, font.height), text, out);
  return out;
}

int FontCache::TextWidth(const Font& font, std::u32string_view text) {
  int w = 0;
  for (int a : Advances(font, text)) w += a;
  return w;
}

TextMask FontCache::Render(const Font& font, std::u32string_view text) {
  std::lock_guard lock(mutex_);
  impl_->Trim();
  TextMask m;
  Chain* c = impl_->Resolve(font);
  if (!c || c->primary < 0) return m;
  const SizeEntry& s = impl_->SizeFor(*c, font.height);
  const int cellH = s.metrics.Height();

  struct Placed {
    const Glyph* g;
    int x, y;  // bitmap top-left relative to the cell's top-left
  };
  std::vector<Placed> placed;
  placed.reserve(text.size());
  int pen = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = cellH;
  for (char32_t ch : text) {
    if (IsControl(ch)) continue;
    if (pen > kMaxLineWidth) break;  // no window is that wide
    auto [id, gi] = impl_->Lookup(*c, ch);
    const Glyph& g = impl_->Render(id, s.ppem26, gi, impl_->SynthFor(*c, id));
    Placed p{&g, pen + g.left, s.metrics.ascent - g.top};
    if (g.width > 0 && g.height > 0) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x + g.width);
      y1 = std::max(y1, p.y + g.height);
      placed.push_back(p);
    }
    pen += g.advance;
  }
  x1 = std::max(x1, pen);
  m.cellX = -x0;
  m.cellY = -y0;
  m.cellWidth = pen;
  m.width = x1 - x0;
  m.height = y1 - y0;
  m.alpha.assign(size_t(m.width) * size_t(m.height), 0);
  for (const Placed& p : placed) {
    for (int y = 0; y < p.g->height; ++y) {
      uint8_t* dst = m.alpha.data() + size_t(p.y + m.cellY + y) * size_t(m.width) + (p.x + m.cellX);
      const uint8_t* src = p.g->alpha.data() + size_t(y) * size_t(p.g->width);
      for (int x = 0; x < p.g->width; ++x) dst[x] = std::max(dst[x], src[x]);
    }
  }
  if (font.underline && pen > 0) {
    const int thick = std::max(1, cellH / 14);
    const int top = std::min(s.metrics.ascent + std::max(1, s.metrics.descent / 3), cellH - thick);
    for (int y = top; y < top + thick; ++y)
      std::fill_n(m.alpha.data() + size_t(y + m.cellY) * size_t(m.width) + m.cellX, pen, uint8_t(255));
  }
  return m;
}

bool FontCache::HasGlyph(const Font& font, char32_t ch) {
  std::lock_guard lock(mutex_);
  impl_->Trim();
  Chain* c = impl_->Resolve(font);
  return c && c->primary >= 0 && impl_->Lookup(*c, ch).second != 0;
}

std::string FontCache::PrimaryFile(const Font& font) {
  std::lock_guard lock(mutex_);
  impl_->Trim();
  Chain* c = impl_->Resolve(font);
  if (!c || c->primary < 0) return {};
  return impl_->faces[size_t(c->primary)].file;
}

size_t FontCache::CachedGlyphs() {
  std::lock_guard lock(mutex_);
  return impl_->glyphs.size();
}

void FontCache::Clear() {
  std::lock_guard lock(mutex_);
  impl_->glyphs.clear();
  impl_->ClearChains();
  for (FaceEntry& f : impl_->faces)
    if (f.face) FT_Done_Face(f.face);
  impl_->faces.clear();
  impl_->faceIds.clear();
}

}  // namespace platform
