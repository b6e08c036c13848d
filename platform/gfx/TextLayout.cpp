#include "platform/gfx/TextLayout.h"

#include <algorithm>
#include <numeric>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/FontCache.h"

namespace platform {

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

int Sum(const std::vector<int>& adv, size_t from, size_t to) {
  return std::accumulate(adv.begin() + long(from), adv.begin() + long(to), 0);
}

TextLine Make(const Font& font, std::u32string_view s) {
  return {std::u32string(s), FontCache::Instance().TextWidth(font, s)};
}

}  // namespace

TextLine TextLayout::Ellipsize(const Font& font, std::u32string_view text, int width, bool force) {
  FontCache& fc = FontCache::Instance();
  std::vector<int> adv = fc.Advances(font, text);
  const int full = Sum(adv, 0, adv.size());
  if (!force && full <= width) return {std::u32string(text), full};
  const std::u32string dots = U"...";
  const int dotsW = fc.TextWidth(font, dots);
  if (dotsW > width) {
    // Not even the ellipsis fits: as many dots as do.
    std::vector<int> d = fc.Advances(font, dots);
    size_t n = 0;
    int w = 0;
    while (n < d.size() && w + d[n] <= width) w += d[n++];
    return {dots.substr(0, n), w};
  }
  size_t keep = text.size();
  int w = full;
  while (keep > 0 && w + dotsW > width) w -= adv[--keep];
  while (keep > 0 && IsBlank(text[keep - 1])) w -= adv[--keep];
  return {std::u32string(text.substr(0, keep)) + dots, w + dotsW};
}

void TextLayout::Wrap(const Font& font, std::u32string_view para, int width,
                      std::vector<TextLine>& out) {
  std::vector<int> adv = FontCache::Instance().Advances(font, para);
  const size_t n = para.size();
  size_t i = 0;
  do {
    const size_t start = i;
    size_t lastBlank = std::u32string_view::npos;  // a blank run inside the line
    int w = 0;
    size_t j = i;
    while (j < n) {
      if (IsBlank(para[j])) lastBlank = j;
      else if (w + adv[j] > width && j > start) break;
      w += adv[j];
      ++j;
    }
    size_t end = j;
    if (j < n && lastBlank != std::u32string_view::npos && lastBlank > start) {
      end = lastBlank;  // break at the last blank
      j = lastBlank;
    }
    // Progress is sure: the first character of a line is always taken.
    size_t trim = end;
    while (trim > start && IsBlank(para[trim - 1])) --trim;
    out.push_back({std::u32string(para.substr(start, trim - start)), Sum(adv, start, trim)});
    i = j;
    while (i < n && IsBlank(para[i])) ++i;  // blanks at a break are dropped
  } while (i < n);
}

std::vector<TextLine> TextLayout::Lines(const Font& font, std::u32string_view text, int width,
                                        int height, unsigned flags) {
  std::vector<TextLine> lines;
  const bool ellipsis = flags & kTextEndEllipsis;
  if (flags & kTextSingleLine) {
    std::u32string one(text);
    for (char32_t& c : one)
      if (c == U'\n' || c == U'\r') c = U' ';
    lines.push_back(ellipsis ? Ellipsize(font, one, width, false) : Make(font, one));
    return lines;
  }
  // Paragraphs at CR LF, LF or CR.
  size_t pos = 0;
  for (;;) {
    size_t brk = text.find_first_of(U"\r\n", pos);
    std::u32string_view para = text.substr(pos, brk == std::u32string_view::npos ? brk : brk - pos);
    if (flags & kTextWordBreak)
      Wrap(font, para, std::max(width, 0), lines);
    else
      lines.push_back(ellipsis ? Ellipsize(font, para, width, false) : Make(font, para));
    if (brk == std::u32string_view::npos) break;
    pos = brk + 1;
    if (text[brk] == U'\r' && pos < text.size() && text[pos] == U'\n') ++pos;
  }
  if (ellipsis) {
    const int lineH = FontCache::Instance().Metrics(font).Height();
    const size_t fit = lineH > 0 ? size_t(std::max(1, height / lineH)) : lines.size();
    if (lines.size() > fit) {
      lines.resize(fit);
      lines.back() = Ellipsize(font, lines.back().text, width, true);
    }
    for (TextLine& l : lines)
      if (l.width > width) l = Ellipsize(font, l.text, width, false);
  }
  return lines;
}

}  // namespace platform
