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

}  // namespace

std::string_view XmlNodeReader::NameAt(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && !IsNameEnd(text[end])) ++end;
  return text.substr(pos, end - pos);
}

void XmlNodeReader::Skip(XmlNode& node, std::size_t from, const char* what,
                         XmlNodeProblem& problem) {
  const std::size_t gt = text_.find('>', from);
  node.kind = XmlNodeKind::Invalid;
  node.end = gt == npos ? text_.size() : gt + 1;
  problem.prefix = std::string("Incorrect ") + what;
  problem.suffix.clear();
  problem.offset = node.start;
}

bool XmlNodeReader::Unterminated(XmlNode& node, const char* kind, XmlNodeProblem& problem) {
  node.end = text_.size();
  problem.prefix = kind;
  problem.suffix = " unterminated";
  problem.offset = node.start;
  return true;
}

bool XmlNodeReader::Next(XmlNode& node, XmlNodeProblem& problem, bool& hasProblem) {
  hasProblem = false;
  if (pos_ >= text_.size()) return false;
  const std::size_t p = pos_;
  node = XmlNode{};
  node.start = p;
  const std::string_view s = text_;

  if (s[p] != '<') {
    const std::size_t lt = s.find('<', p);
    node.end = lt == npos ? s.size() : lt;
    node.kind = XmlNodeKind::Whitespace;
    for (std::size_t i = p; i < node.end; ++i) {
      if (!IsSpace(s[i])) {
        node.kind = XmlNodeKind::Text;
        break;
      }
    }
    pos_ = node.end;
    return true;
  }

  // Finds `close` from `from`; sets the node's end after it, or reports the
  // node as cut off.
  auto until = [&](std::size_t from, std::string_view close, XmlNodeKind kind, const char* name) {
    node.kind = kind;
    const std::size_t at = s.find(close, from);
    if (at == npos) {
      hasProblem = Unterminated(node, name, problem);
    } else {
      node.end = at + close.size();
    }
  };

  if (p + 1 >= s.size()) {
    node.kind = XmlNodeKind::Invalid;
    hasProblem = Unterminated(node, "tag", problem);
  } else if (s[p + 1] == '/') {
    node.name = NameAt(s, p + 2);
    until(p + 2, ">", XmlNodeKind::EndTag, "Element end tag");
  } else if (s[p + 1] == '?') {
    until(p + 2, "?>", XmlNodeKind::ProcessingInstruction, "Processing instruction");
  } else if (s[p + 1] == '!') {
    const char c = p + 2 < s.size() ? s[p + 2] : '\0';
    if (p + 2 >= s.size()) {
      node.kind = XmlNodeKind::Invalid;
      hasProblem = Unterminated(node, "tag", problem);
    } else if (c == '-') {
      if (p + 3 >= s.size()) {
        node.kind = XmlNodeKind::Comment;
        hasProblem = Unterminated(node, "Comment", problem);
      } else if (s[p + 3] == '-') {
        until(p + 4, "-->", XmlNodeKind::Comment, "Comment");
      } else {
        Skip(node, p + 2, "comment tag", problem);
        hasProblem = true;
      }
    } else if (c == '[') {
      constexpr std::string_view kOpen = "CDATA[";
      const std::string_view rest = s.substr(p + 3, kOpen.size());
      if (rest == kOpen) {
        until(p + 3 + kOpen.size(), "]]>", XmlNodeKind::CData, "CDATA Section");
      } else if (!rest.empty() && rest.size() < kOpen.size() && kOpen.substr(0, rest.size()) == rest &&
                 p + 3 + rest.size() == s.size()) {
        node.kind = XmlNodeKind::CData;
        hasProblem = Unterminated(node, "CDATA Section", problem);
      } else {
        Skip(node, p + 2, "tag", problem);
        hasProblem = true;
      }
    } else if (c == 'D') {
      node.kind = XmlNodeKind::DocType;
      const std::size_t stop = s.find_first_of("[>", p + 2);
      std::size_t gt = npos;
      if (stop != npos && s[stop] == '>') {
        gt = stop;
      } else if (stop != npos) {
        const std::size_t bracket = s.find(']', stop);
        if (bracket != npos) gt = s.find('>', bracket);
      }
      if (gt == npos) {
        hasProblem = Unterminated(node, "Doctype", problem);
      } else {
        node.end = gt + 1;
      }
    } else if (c == 'E' || c == 'A' || c == 'N') {
      until(p + 2, ">", XmlNodeKind::Declaration, "tag");
    } else {
      Skip(node, p + 2, "! tag", problem);
      hasProblem = true;
    }
  } else if (CanStartName(s[p + 1])) {
    node.kind = XmlNodeKind::Element;
    node.name = NameAt(s, p + 1);
    const std::size_t gt = FindTagEnd(s, p + 1);
    if (gt == npos) {
      hasProblem = Unterminated(node, "Element tag", problem);
    } else {
      node.end = gt + 1;
      node.empty = s[gt - 1] == '/';
    }
  } else {
    Skip(node, p + 1, "tag name character", problem);
    hasProblem = true;
  }
  pos_ = node.end;
  return true;
}

}  // namespace skin
