#include "skin/XmlNodeReader.h"

#include <array>

namespace skin {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// White space and the characters that end a tag name.
constexpr auto kNameEnd = [] {
  std::array<bool, 256> table{};
  for (unsigned char c : std::string_view(" \t\r\n<>=\\/?!\"';")) table[c] = true;
  return table;
}();

bool IsNameEnd(char c) { return kNameEnd[static_cast<unsigned char>(c)]; }

// ':' or '_' or anything outside 0x00..0x40 and 0x5B..0x60 (so letters, and
// every byte of a non-ASCII character).
bool CanStartName(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c == ':' || c == '_') return true;
  return !(c <= 0x40 || (c >= 0x5B && c <= 0x60));
}

// The ">" ending a start tag, outside quoted attribute values.
std::size_t FindTagEnd(std::string_view s, std::size_t from) {
  char quote = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    const char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return npos;
}

// A node starting at `start` whose kind is `kind`; its end is set by the
// reader of its construct.
XmlNode NodeAt(std::size_t start, XmlNodeKind kind) {
  XmlNode node;
  node.start = start;
  node.kind = kind;
  return node;
}

// The node runs to the end of the text without its closing characters.
XmlNodeRead Unterminated(std::string_view s, XmlNode node, const char* what) {
  node.end = s.size();
  return {node, XmlNodeProblem{what, " unterminated", node.start}};
}

// A bad "<" construct: skipped to the first ">" from `from` (or the end).
XmlNodeRead Skipped(std::string_view s, XmlNode node, std::size_t from, const char* what) {
  const std::size_t gt = s.find('>', from);
  node.kind = XmlNodeKind::Invalid;
  node.end = gt == npos ? s.size() : gt + 1;
  return {node, XmlNodeProblem{std::string("Incorrect ") + what, "", node.start}};
}

// The node ends after the first `close` from `from`.
XmlNodeRead Until(std::string_view s, XmlNode node, std::size_t from, std::string_view close,
                  const char* what) {
  const std::size_t at = s.find(close, from);
  if (at == npos) return Unterminated(s, node, what);
  node.end = at + close.size();
  return {node, std::nullopt};
}

// Text up to the next "<": Whitespace when it holds only blanks.
XmlNodeRead ReadText(std::string_view s, std::size_t p) {
  XmlNode node = NodeAt(p, XmlNodeKind::Whitespace);
  const std::size_t lt = s.find('<', p);
  node.end = lt == npos ? s.size() : lt;
  for (std::size_t i = p; i < node.end; ++i) {
    if (!IsSpace(s[i])) {
      node.kind = XmlNodeKind::Text;
      break;
    }
  }
  return {node, std::nullopt};
}

// "</name ...>".
XmlNodeRead ReadEndTag(std::string_view s, std::size_t p) {
  XmlNode node = NodeAt(p, XmlNodeKind::EndTag);
  node.name = XmlNodeReader::NameAt(s, p + 2);
  return Until(s, node, p + 2, ">", "Element end tag");
}

// "<?...?>".
XmlNodeRead ReadProcessingInstruction(std::string_view s, std::size_t p) {
  return Until(s, NodeAt(p, XmlNodeKind::ProcessingInstruction), p + 2, "?>", "Processing instruction");
}

// "<!--...-->"; `p` is at the "<".
XmlNodeRead ReadComment(std::string_view s, std::size_t p) {
  const XmlNode node = NodeAt(p, XmlNodeKind::Comment);
  if (p + 3 >= s.size()) return Unterminated(s, node, "Comment");
  if (s[p + 3] != '-') return Skipped(s, node, p + 2, "comment tag");
  return Until(s, node, p + 4, "-->", "Comment");
}

// "<![CDATA[...]]>". A text that ends inside "CDATA[" itself is a cut-off
// section; anything else after "<![" is a bad tag.
XmlNodeRead ReadCData(std::string_view s, std::size_t p) {
  constexpr std::string_view kOpen = "CDATA[";
  const XmlNode node = NodeAt(p, XmlNodeKind::CData);
  const std::string_view rest = s.substr(p + 3, kOpen.size());
  if (rest == kOpen) return Until(s, node, p + 3 + kOpen.size(), "]]>", "CDATA Section");
  const bool cutInOpening = !rest.empty() && rest.size() < kOpen.size() &&
                            kOpen.substr(0, rest.size()) == rest && p + 3 + rest.size() == s.size();
  if (cutInOpening) return Unterminated(s, node, "CDATA Section");
  return Skipped(s, node, p + 2, "tag");
}

// "<!DOCTYPE ...>", with an internal subset in "[...]" that may hold ">".
XmlNodeRead ReadDocType(std::string_view s, std::size_t p) {
  XmlNode node = NodeAt(p, XmlNodeKind::DocType);
  const std::size_t stop = s.find_first_of("[>", p + 2);
  std::size_t gt = npos;
  if (stop != npos && s[stop] == '>') {
    gt = stop;
  } else if (stop != npos) {
    const std::size_t bracket = s.find(']', stop);
    if (bracket != npos) gt = s.find('>', bracket);
  }
  if (gt == npos) return Unterminated(s, node, "Doctype");
  node.end = gt + 1;
  return {node, std::nullopt};
}

// "<!" and what follows it: comment, CDATA section, doctype or declaration.
XmlNodeRead ReadMarkupDeclaration(std::string_view s, std::size_t p) {
  if (p + 2 >= s.size()) return Unterminated(s, NodeAt(p, XmlNodeKind::Invalid), "tag");
  switch (s[p + 2]) {
    case '-': return ReadComment(s, p);
    case '[': return ReadCData(s, p);
    case 'D': return ReadDocType(s, p);
    case 'E':
    case 'A':
    case 'N': return Until(s, NodeAt(p, XmlNodeKind::Declaration), p + 2, ">", "tag");
    default: return Skipped(s, NodeAt(p, XmlNodeKind::Invalid), p + 2, "! tag");
  }
}

// "<name ...>" or "<name .../>"; a ">" inside a quoted value does not end it.
XmlNodeRead ReadElement(std::string_view s, std::size_t p) {
  XmlNode node = NodeAt(p, XmlNodeKind::Element);
  node.name = XmlNodeReader::NameAt(s, p + 1);
  const std::size_t gt = FindTagEnd(s, p + 1);
  if (gt == npos) return Unterminated(s, node, "Element tag");
  node.end = gt + 1;
  node.empty = s[gt - 1] == '/';
  return {node, std::nullopt};
}

// The node at `p`, chosen by its first two characters.
XmlNodeRead ReadNode(std::string_view s, std::size_t p) {
  if (s[p] != '<') return ReadText(s, p);
  if (p + 1 >= s.size()) return Unterminated(s, NodeAt(p, XmlNodeKind::Invalid), "tag");
  const char c = s[p + 1];
  if (c == '/') return ReadEndTag(s, p);
  if (c == '?') return ReadProcessingInstruction(s, p);
  if (c == '!') return ReadMarkupDeclaration(s, p);
  if (CanStartName(c)) return ReadElement(s, p);
  return Skipped(s, NodeAt(p, XmlNodeKind::Invalid), p + 1, "tag name character");
}

}  // namespace

std::string_view XmlNodeReader::NameAt(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && !IsNameEnd(text[end])) ++end;
  return text.substr(pos, end - pos);
}

std::optional<XmlNodeRead> XmlNodeReader::Next() {
  if (pos_ >= text_.size()) return std::nullopt;
  XmlNodeRead read = ReadNode(text_, pos_);
  pos_ = read.node.end;
  return read;
}

}  // namespace skin
