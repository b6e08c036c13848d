#pragma once
// Cuts XML text into nodes (tags, end tags, comments, CDATA sections,
// processing instructions, declarations, text), leniently: a bad node is
// skipped and described, and the reader goes on after it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skin {

enum class XmlNodeKind {
  Element,      // start tag or empty-element tag
  EndTag,
  ProcessingInstruction,
  Comment,
  CData,
  DocType,
  Declaration,  // <!ELEMENT ...>, <!ATTLIST ...>, <!NOTATION ...>, <!ENTITY ...>
  Text,
  Whitespace,   // a text run of blanks, tabs and line ends only
  Invalid,      // a bad "<" construct, skipped to its ">"
};

struct XmlNode {
  XmlNodeKind kind = XmlNodeKind::Text;
  std::size_t start = 0;  // offset of the node's first character
  std::size_t end = 0;    // offset just after its last character
  std::string_view name;  // tag name of Element and EndTag nodes
  bool empty = false;     // Element closed by "/>"
};

// What went wrong in a node, as text without the offset: the message is
// `prefix` + " at offset " + N + `suffix`.
struct XmlNodeProblem {
  std::string prefix;
  std::string suffix;
  std::size_t offset = 0;
};

// One node read. A bad node comes as Invalid with its problem; a node the
// text ends inside keeps its kind and comes with its problem too.
struct XmlNodeRead {
  XmlNode node;
  std::optional<XmlNodeProblem> problem;
};

class XmlNodeReader {
 public:
  explicit XmlNodeReader(std::string_view text) : text_(text) {}

  // The node at the current position, moving past it; nothing at the end of
  // the text.
  std::optional<XmlNodeRead> Next();

  // The tag name starting at offset pos.
  static std::string_view NameAt(std::string_view text, std::size_t pos);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace skin
