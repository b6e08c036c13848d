#include "skin/TextCodec.h"

#include "common/Utf16Text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "skin/XmlCharsetTable.h"

namespace skin {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a valid UTF-8 sequence at s[i], or 0 when it is invalid there.
std::size_t ValidSequenceLength(std::string_view s, std::size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) return 1;
  std::size_t len;
  char32_t min;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  char32_t cp = b0 & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// iconv name of a code page: the few whose glibc name is not "CP<n>".
std::string IconvName(int codePage) {
  struct Row {
    int codePage;
    const char* name;
  };
  static constexpr Row kRows[] = {
      {1200, "UTF-16LE"},        {1201, "UTF-16BE"},     {65005, "UTF-32LE"},
      {65000, "UTF-7"},          {65001, "UTF-8"},       {20127, "ASCII"},
      {20866, "KOI8-R"},         {21866, "KOI8-U"},      {28591, "ISO-8859-1"},
      {28592, "ISO-8859-2"},     {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},
      {28595, "ISO-8859-5"},     {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},
      {28598, "ISO-8859-8"},     {38598, "ISO-8859-8"},  {28599, "ISO-8859-9"},
      {28603, "ISO-8859-13"},    {28605, "ISO-8859-15"}, {10000, "MACINTOSH"},
      {10007, "MAC-CYRILLIC"},   {10017, "MAC-UK"},      {10029, "MAC-CENTRALEUROPE"},
      {10079, "MAC-IS"},         {50220, "ISO-2022-JP"}, {50221, "ISO-2022-JP"},
      {50222, "ISO-2022-JP"},    {50225, "ISO-2022-KR"}, {51932, "EUC-JP"},
      {51936, "EUC-CN"},         {51949, "EUC-KR"},      {52936, "HZ"},
      {54936, "GB18030"},        {874, "WINDOWS-874"},   {20932, "EUC-JP"},
  };
  for (const Row& row : kRows)
    if (row.codePage == codePage) return row.name;
  // The EBCDIC code pages 20273..20905 are IBM273..IBM905 in glibc.
  if (codePage > 20000 && codePage < 21000) return "IBM" + std::to_string(codePage - 20000);
  return "CP" + std::to_string(codePage);
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) { settings::AppendUtf8(out, cp); }

std::string Utf16ToUtf8(std::u16string_view units) { return settings::Utf16ToUtf8(units); }

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    // Copy valid sequences in runs; stop only at a bad byte.
    const std::size_t runStart = i;
    std::size_t len = 0;
    while (i < bytes.size()) {
      if (static_cast<unsigned char>(bytes[i]) < 0x80) {
        ++i;
        continue;
      }
      len = ValidSequenceLength(bytes, i);
      if (len == 0) break;
      i += len;
    }
    out.append(bytes.substr(runStart, i - runStart));
    if (i < bytes.size()) {
      AppendUtf8(out, kReplacement);
      ++i;
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++n;  // one unit per lead byte
    if (c >= 0xF0) ++n;           // and a second for 4-byte sequences
  }
  return n;
}

std::string CodePageToUtf8(std::string_view bytes, int codePage) {
  if (codePage == 65001) return SanitizeUtf8(bytes);
  iconv_t cd = iconv_open("UTF-8", IconvName(codePage).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1))
    cd = iconv_open("UTF-8", IconvName(kDefaultAnsiCodePage).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return SanitizeUtf8(bytes);

  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2 + 16);
  char buffer[4096];
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (true) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, inLeft ? &in : nullptr, &inLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    if (rc != static_cast<std::size_t>(-1)) {
      if (inLeft == 0) break;
      continue;
    }
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL (cut sequence at the end): one replacement, skip a byte.
    AppendUtf8(out, kReplacement);
    if (inLeft == 0) break;
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  iconv_close(cd);
  return out;
}

std::string TruncateToUtf16Units(std::string_view utf8, std::size_t maxUnits) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::size_t need = len == 4 ? 2 : 1;
    if (units + need > maxUnits) break;
    units += need;
    i += len;
  }
  return std::string(utf8.substr(0, std::min(i, utf8.size())));
}

}  // namespace skin
