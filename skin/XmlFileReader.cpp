#include "skin/XmlFileReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "skin/TextCodec.h"
#include "skin/XmlCharsetTable.h"

namespace skin {
namespace {

constexpr std::size_t kSniffLength = 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

std::size_t FindNoCase(std::string_view hay, std::string_view needle) {
  if (needle.size() > hay.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i)
    if (EqualsNoCase(hay.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

bool IsNameEnd(char c) {
  return IsSpace(c) || std::strchr("<>=\\/?!\"';", c) != nullptr;
}

// Value of attribute `name` (case-insensitive) in the inside of a tag.
// found is set when the attribute is there at all.
std::string_view AttributeValue(std::string_view tag, std::string_view name, bool& found) {
  found = false;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/' || tag[i] == '?')) ++i;
    const std::size_t nameStart = i;
    while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/' && tag[i] != '?') ++i;
    const std::string_view attr = tag.substr(nameStart, i - nameStart);
    while (i < tag.size() && IsSpace(tag[i])) ++i;
    std::string_view value;
    if (i < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() && IsSpace(tag[i])) ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const char quote = tag[i++];
        const std::size_t end = tag.find(quote, i);
        const std::size_t stop = end == std::string_view::npos ? tag.size() : end;
        value = tag.substr(i, stop - i);
        i = stop == tag.size() ? stop : stop + 1;
      } else {
        const std::size_t start = i;
        while (i < tag.size() && !IsSpace(tag[i])) ++i;
        value = tag.substr(start, i - start);
      }
    }
    if (attr.empty()) {
      if (i < tag.size()) ++i;  // stray character: step over it
      continue;
    }
    if (EqualsNoCase(attr, name)) {
      found = true;
      return value;
    }
  }
  return {};
}

// Charset named in a meta tag's content attribute ("text/html; charset=x").
std::string CharsetOfContent(std::string_view content) {
  const std::size_t at = FindNoCase(content, "charset");
  if (at == std::string_view::npos) return {};
  std::size_t i = at + 7;
  while (i < content.size() && IsSpace(content[i])) ++i;
  if (i >= content.size() || content[i] != '=') return {};
  ++i;
  while (i < content.size() && IsSpace(content[i])) ++i;
  const std::size_t start = i;
  while (i < content.size() && !IsSpace(content[i]) && content[i] != ';') ++i;
  return std::string(content.substr(start, i - start));
}

std::string MetaCharset(std::string_view s) {
  bool rootSeen = false;
  std::size_t i = 0;
  while ((i = s.find('<', i)) != std::string_view::npos) {
    if (s.substr(i, 4) == "<!--") {
      const std::size_t end = s.find("-->", i + 4);
      if (end == std::string_view::npos) return {};
      i = end + 3;
      continue;
    }
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos) return {};
    const std::string_view inside = s.substr(i + 1, close - i - 1);
    i = close + 1;
    if (inside.empty() || inside[0] == '?' || inside[0] == '!') continue;
    if (inside[0] == '/') {
      std::size_t n = 1;
      while (n < inside.size() && !IsNameEnd(inside[n])) ++n;
      if (EqualsNoCase(inside.substr(1, n - 1), "head")) return {};
      continue;
    }
    std::size_t n = 0;
    while (n < inside.size() && !IsNameEnd(inside[n])) ++n;
    const std::string_view name = inside.substr(0, n);
    if (!rootSeen) {
      if (!EqualsNoCase(name, "html")) return {};
      rootSeen = true;
      continue;
    }
    if (!EqualsNoCase(name, "meta")) continue;
    bool found = false;
    const std::string_view equiv = AttributeValue(inside.substr(n), "http-equiv", found);
    if (!found || !EqualsNoCase(equiv, "Content-Type")) continue;
    return CharsetOfContent(AttributeValue(inside.substr(n), "content", found));
  }
  return {};
}

// The lenient UTF-8 check of files without a known encoding: a byte with
// the high bit set leads 1, 2 or 3 bytes that must all have it set too.
bool LooksLikeUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (!(lead & 0x80)) continue;
    std::size_t follow;
    if (!(lead & 0x20)) {
      follow = 1;
    } else if (!(lead & 0x10)) {
      follow = 2;
    } else if (!(lead & 0x08)) {
      follow = 3;
    } else {
      return false;
    }
    for (std::size_t k = 1; k <= follow; ++k)
      if (i + k >= s.size() || !(static_cast<unsigned char>(s[i + k]) & 0x80)) return false;
    i += follow;
  }
  return true;
}

bool IsWideCodePage(int cp) { return cp == 1200 || cp == 1201 || cp == kUtf32CodePage; }

}  // namespace

std::string XmlFileReader::DeclaredEncoding(std::string_view bytes) {
  const std::string_view s = bytes.substr(0, kSniffLength);
  if (s.substr(0, 2) == "<?") {
    std::size_t n = 2;
    while (n < s.size() && !IsNameEnd(s[n])) ++n;
    if (EqualsNoCase(s.substr(2, n - 2), "xml")) {
      const std::size_t end = s.find("?>", n);
      if (end == std::string_view::npos) return {};
      bool found = false;
      return std::string(AttributeValue(s.substr(n, end - n), "encoding", found));
    }
  }
  return MetaCharset(s);
}

XmlFileText XmlFileReader::Decode(std::string_view bytes) {
  XmlFileText out;
  std::string encoding;
  bool bom = false;
  bool wideUnits = false;
  bool bigEndian = false;
  struct Mark {
    std::string_view bytes;
    const char* name;
  };
  static constexpr Mark kMarks[] = {
      {"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};
  for (const Mark& mark : kMarks) {
    if (bytes.substr(0, mark.bytes.size()) == mark.bytes) {
      encoding = mark.name;
      bom = true;
      wideUnits = mark.bytes.size() == 2;
      bigEndian = mark.bytes[0] == '\xFE';
      bytes.remove_prefix(mark.bytes.size());
      break;
    }
  }
  if (encoding.empty()) encoding = DeclaredEncoding(bytes);
  if (encoding.empty() && !bytes.empty() && bytes[0] == '<') encoding = "UTF-8";

  std::string notes;
  const std::size_t unitCount = wideUnits ? bytes.size() / 2 : bytes.size();
  if (unitCount == 0) {
    out.report = (encoding.empty() ? std::string("ANSI") : encoding) + (bom ? " BOM +" : "") +
                 " 0 length ";
    return out;
  }

  if (wideUnits) {
    std::u16string units;
    units.reserve(unitCount);
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < unitCount; ++i) {
      const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
      const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
      const char16_t u = bigEndian ? static_cast<char16_t>((b0 << 8) | b1)
                                   : static_cast<char16_t>((b1 << 8) | b0);
      if (u == 0) {
        ++nulls;
        continue;
      }
      units.push_back(u);
    }
    if (nulls) notes += "(" + std::to_string(nulls) + " nulls removed) ";
    if (bigEndian) notes += "endian swap ";
    out.text = Utf16ToUtf8(units);
  } else {
    std::string narrow;
    narrow.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
      const std::size_t nul = bytes.find('\0', i);
      const std::size_t stop = nul == std::string_view::npos ? bytes.size() : nul;
      narrow.append(bytes.substr(i, stop - i));
      i = stop + 1;
    }
    const std::size_t nulls = bytes.size() - narrow.size();
    if (nulls) notes += "(" + std::to_string(nulls) + " nulls removed) ";
    if (encoding.empty() && LooksLikeUtf8(narrow)) {
      encoding = "UTF-8";
      notes += "(used UTF-8 detection) ";
    }
    int codePage = encoding.empty() ? kDefaultAnsiCodePage : CodePageOfCharset(encoding);
    // A wide encoding can't be right for bytes read one by one (its NULs are
    // gone, or the declaration could not have been read): take them as UTF-8.
    if (IsWideCodePage(codePage)) codePage = 65001;
    out.text = CodePageToUtf8(narrow, codePage);
    notes += "to " + std::to_string(Utf16Length(out.text)) + " wide chars ";
  }
  out.report = (encoding.empty() ? std::string("ANSI") : encoding) + (bom ? " BOM +" : "") +
               " length " + std::to_string(unitCount) + " " + notes;
  return out;
}

bool XmlFileReader::Read(const std::string& path, XmlFileText& out, std::size_t maxSize) {
  out = XmlFileText{};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    out.report = std::strerror(errno);
    return false;
  }
  std::string bytes;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    bytes.append(buffer, n);
    if (bytes.size() > maxSize) {
      std::fclose(f);
      out.report = "File too large";
      return false;
    }
  }
  const bool failed = std::ferror(f) != 0;
  const int error = errno;
  std::fclose(f);
  if (failed) {
    out.report = std::strerror(error);
    return false;
  }
  out = Decode(bytes);
  return true;
}

}  // namespace skin
