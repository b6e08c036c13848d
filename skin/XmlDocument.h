#pragma once
// XmlDocument: the program's own lenient XML reader. LoadFile reads a whole
// file (any encoding, held as UTF-8 text), parses it once into an element
// table and records the first problem in the load report; the caller then
// walks the tree with three positions (parent, current element, current
// child) and reads an element's text with character references decoded.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One element of the table. Index 0 is the document itself; its first child
// is the root element. Offsets and lengths count bytes of the UTF-8 text.
struct XmlElementRecord {
  uint32_t start = 0;           // offset of the element's "<"
  uint32_t length = 0;          // from "<" to the end of its end tag
  uint32_t startTagLength = 0;
  uint32_t endTagLength = 0;    // 0 when closed without an end tag
  uint32_t flags = 0;           // the kElement... bits below
  uint32_t depth = 0;           // nesting depth, the root element is 0
  uint32_t parent = 0;
  uint32_t firstChild = 0;      // 0 if none
  uint32_t nextSibling = 0;     // 0 for the last one
  uint32_t previousSibling = 0; // the first child's points to the last child
};

class XmlDocument {
 public:
  // Element flags.
  static constexpr uint32_t kElementFirstChild = 0x80000;
  static constexpr uint32_t kElementUnended = 0x100000;          // closed without an end tag
  static constexpr uint32_t kElementContainsUnended = 0x200000;  // holds such an element
  static constexpr uint32_t kDocumentIllFormed = 0x800000;       // on record 0
  // Document flag: element names compare without regard to ASCII case.
  static constexpr uint32_t kIgnoreCase = 0x100;
  // Files larger than this are not read (offsets are 32-bit).
  static constexpr std::size_t kMaxFileSize = 1u << 30;

  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  void SetDocFlags(uint32_t flags) { docFlags_ = flags; }
  uint32_t GetDocFlags() const { return docFlags_; }

  // Reads and parses the file. False when it can't be read; the document is
  // then empty and the report holds the system's error text.
  bool LoadFile(const std::string& path);
  // Decodes and parses the bytes of a whole file, as LoadFile does.
  void LoadBytes(std::string_view bytes);
  // Parses text that is already UTF-8 (the report is empty before the
  // parse's own problem).
  void SetDoc(std::string_view utf8);

  // The reading report followed by the first parse problem, if any.
  const std::string& GetResult() const { return report_; }
  bool IsWellFormed() const;
  const std::string& GetDoc() const { return text_; }

  // Searches the children of the current element (the root element when
  // there is none), after the current child, for the next element named
  // `name` (empty matches any). The found element becomes the current child.
  bool FindChildElement(std::string_view name = {});
  // The current child becomes the current element (and the current element
  // the parent); there is no current child afterwards.
  bool IntoElement();
  // Text of the current child: empty when it has child elements, otherwise
  // its content with references decoded and CDATA kept.
  std::string GetChildText() const;
  // Tag name of the current child; empty when there is none.
  std::string_view GetChildTagName() const;
  // Back to the state right after loading: no current element or child.
  void ResetPos();

  uint32_t ParentIndex() const { return parent_; }
  uint32_t CurrentIndex() const { return current_; }
  uint32_t ChildIndex() const { return child_; }
  // The record of an element index (index 0: the document).
  const XmlElementRecord& Element(uint32_t index) const;
  std::string_view TagName(uint32_t index) const;

 private:
  class Builder;

  void Clear();
  void Parse();
  uint32_t AddRecord();
  XmlElementRecord& Rec(uint32_t index);
  bool NameMatches(uint32_t index, std::string_view name) const;

  std::string text_;
  std::string report_;
  uint32_t docFlags_ = 0;
  // Blocks of 65536 records: an index is block << 16 | slot, so indexes and
  // records stay put while the table grows.
  std::vector<std::vector<XmlElementRecord>> blocks_;
  uint32_t recordCount_ = 0;
  uint32_t parent_ = 0;
  uint32_t current_ = 0;
  uint32_t child_ = 0;
};
