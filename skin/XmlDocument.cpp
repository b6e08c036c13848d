#include "skin/XmlDocument.h"

#include <algorithm>
#include <unordered_map>

#include "skin/TextCodec.h"
#include "skin/XmlCharacterReferences.h"
#include "skin/XmlFileReader.h"
#include "skin/XmlNodeReader.h"

namespace {

constexpr uint32_t kBlockSize = 65536;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool NamesEqual(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  if (!ignoreCase) return a == b;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Hash and equality of tag names, case-folded when the document says so.
struct NameHash {
  bool ignoreCase;
  std::size_t operator()(std::string_view s) const {
    std::size_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(ignoreCase ? Lower(c) : c)) * 1099511628211ull;
    return h;
  }
};
struct NameEqual {
  bool ignoreCase;
  bool operator()(std::string_view a, std::string_view b) const { return NamesEqual(a, b, ignoreCase); }
};

}  // namespace

// Builds the element table in one pass over the nodes with an explicit stack
// of open elements (no recursion, so nesting depth is limited by memory
// only). Open elements are also indexed by name, so matching an end tag
// against the stack costs the same however deep it is.
class XmlDocument::Builder {
 public:
  explicit Builder(XmlDocument& doc)
      : doc_(doc),
        text_(doc.text_),
        openByName_(16, NameHash{(doc.docFlags_ & kIgnoreCase) != 0},
                    NameEqual{(doc.docFlags_ & kIgnoreCase) != 0}) {}

  void Run() {
    skin::XmlNodeReader reader(text_);
    while (const auto read = reader.Next()) {
      const skin::XmlNode& node = read->node;
      if (const auto& problem = read->problem) {
        Problem(problem->prefix, problem->offset, problem->suffix);
        if (node.kind != skin::XmlNodeKind::Invalid) break;  // cut off at the end
      }
      if (node.kind == skin::XmlNodeKind::Element) {
        StartTag(node);
      } else if (node.kind == skin::XmlNodeKind::EndTag) {
        EndTag(node);
      }
    }
    while (!open_.empty()) {
      const uint32_t index = open_.back();
      if (!problem_)
        Problem("Element '" + std::string(doc_.TagName(index)) + "'", doc_.Rec(index).start,
                " not ended");
      CloseUnended(index, text_.size());
      Pop();
    }
    if (text_.empty()) {
      Problem("Empty document");
    } else if (doc_.Rec(0).firstChild == 0) {
      Problem("No root element");
    }
    if (problem_) doc_.Rec(0).flags |= kDocumentIllFormed;
  }

 private:
  void StartTag(const skin::XmlNode& node) {
    const uint32_t parent = open_.empty() ? 0 : open_.back();
    const uint32_t index = doc_.AddRecord();
    XmlElementRecord& rec = doc_.Rec(index);
    rec.start = static_cast<uint32_t>(node.start);
    rec.startTagLength = static_cast<uint32_t>(node.end - node.start);
    rec.length = rec.startTagLength;
    rec.depth = static_cast<uint32_t>(open_.size());
    rec.parent = parent;
    XmlElementRecord& p = doc_.Rec(parent);
    if (p.firstChild == 0) {
      p.firstChild = index;
      rec.flags |= kElementFirstChild;
      rec.previousSibling = index;
    } else {
      if (parent == 0 && !problem_) Problem("Root element has sibling");
      XmlElementRecord& first = doc_.Rec(p.firstChild);
      const uint32_t last = first.previousSibling;
      doc_.Rec(last).nextSibling = index;
      rec.previousSibling = last;
      first.previousSibling = index;
    }
    if (!node.empty) {
      openByName_[node.name].push_back(static_cast<uint32_t>(open_.size()));
      open_.push_back(index);
      openNames_.push_back(node.name);
    }
  }

  void EndTag(const skin::XmlNode& node) {
    const auto it = openByName_.find(node.name);
    if (it == openByName_.end() || it->second.empty()) {
      if (!problem_)
        Problem("No start tag for end tag '" + std::string(node.name) + "'", node.start);
      return;
    }
    const uint32_t level = it->second.back();
    while (open_.size() > level + 1) {
      const uint32_t index = open_.back();
      if (!problem_)
        Problem("End tag '" + std::string(node.name) + "' at offset " + Offset(node.start) +
                    " does not match start tag '" + std::string(doc_.TagName(index)) + "'",
                doc_.Rec(index).start);
      CloseUnended(index, node.start);
      Pop();
    }
    XmlElementRecord& rec = doc_.Rec(open_.back());
    rec.length = static_cast<uint32_t>(node.end - rec.start);
    rec.endTagLength = static_cast<uint32_t>(node.end - node.start);
    Pop();
  }

  void CloseUnended(uint32_t index, std::size_t at) {
    XmlElementRecord& rec = doc_.Rec(index);
    rec.length = static_cast<uint32_t>(at - rec.start);
    rec.flags |= kElementUnended;
    doc_.Rec(rec.parent).flags |= kElementContainsUnended;
  }

  void Pop() {
    auto it = openByName_.find(openNames_.back());
    it->second.pop_back();
    open_.pop_back();
    openNames_.pop_back();
  }

  // Offset as the reader counts it: UTF-16 units before the byte offset.
  std::string Offset(std::size_t byteOffset) const {
    return std::to_string(skin::Utf16Length(std::string_view(text_).substr(0, byteOffset)));
  }

  void Problem(const std::string& prefix, std::size_t offset, const std::string& suffix = {}) {
    if (problem_) return;
    problem_ = true;
    doc_.report_ += (doc_.report_.empty() ? "" : " ") + prefix + " at offset " + Offset(offset) + suffix;
  }
  void Problem(const std::string& text) {
    if (problem_) return;
    problem_ = true;
    doc_.report_ += (doc_.report_.empty() ? "" : " ") + text;
  }

  XmlDocument& doc_;
  std::string_view text_;
  std::vector<uint32_t> open_;               // open elements, innermost last
  std::vector<std::string_view> openNames_;  // their names
  std::unordered_map<std::string_view, std::vector<uint32_t>, NameHash, NameEqual> openByName_;
  bool problem_ = false;
};

XmlDocument::XmlDocument() { Clear(); }
XmlDocument::~XmlDocument() = default;

void XmlDocument::Clear() {
  text_.clear();
  report_.clear();
  blocks_.clear();
  recordCount_ = 0;
  AddRecord();  // the document record
  ResetPos();
}

void XmlDocument::ResetPos() { parent_ = current_ = child_ = 0; }

uint32_t XmlDocument::AddRecord() {
  const uint32_t slot = recordCount_ % kBlockSize;
  if (slot == 0) {
    blocks_.emplace_back();
    // Room for one record per 64 characters of text (plus a few), growing
    // by half when full.
    const std::size_t guess = text_.size() / 64 + 8;
    blocks_.back().reserve(std::min<std::size_t>(guess, kBlockSize));
  }
  std::vector<XmlElementRecord>& block = blocks_.back();
  if (block.size() == block.capacity())
    block.reserve(std::min<std::size_t>(block.capacity() + block.capacity() / 2 + 1, kBlockSize));
  block.emplace_back();
  const uint32_t index = (static_cast<uint32_t>(blocks_.size() - 1) << 16) | slot;
  ++recordCount_;
  return index;
}

XmlElementRecord& XmlDocument::Rec(uint32_t index) { return blocks_[index >> 16][index & 0xFFFF]; }

const XmlElementRecord& XmlDocument::Element(uint32_t index) const {
  return blocks_[index >> 16][index & 0xFFFF];
}

std::string_view XmlDocument::TagName(uint32_t index) const {
  if (index == 0) return {};
  return skin::XmlNodeReader::NameAt(text_, Element(index).start + 1);
}

bool XmlDocument::LoadFile(const std::string& path) {
  Clear();
  skin::XmlFileText file;
  if (!skin::XmlFileReader::Read(path, file, kMaxFileSize)) {
    report_ = file.report;
    return false;
  }
  text_ = std::move(file.text);
  report_ = std::move(file.report);
  Parse();
  return true;
}

void XmlDocument::LoadBytes(std::string_view bytes) {
  Clear();
  skin::XmlFileText file = skin::XmlFileReader::Decode(bytes);
  text_ = std::move(file.text);
  report_ = std::move(file.report);
  Parse();
}

void XmlDocument::SetDoc(std::string_view utf8) {
  Clear();
  text_ = skin::SanitizeUtf8(utf8);
  Parse();
}

void XmlDocument::Parse() {
  Rec(0).length = static_cast<uint32_t>(text_.size());
  Builder(*this).Run();
}

bool XmlDocument::IsWellFormed() const { return !(Element(0).flags & kDocumentIllFormed); }

bool XmlDocument::NameMatches(uint32_t index, std::string_view name) const {
  if (name.empty()) return true;
  const std::string_view tag = TagName(index);
  if (name.size() < tag.size()) return false;
  if (!NamesEqual(name.substr(0, tag.size()), tag, (docFlags_ & kIgnoreCase) != 0)) return false;
  if (name.size() == tag.size()) return true;
  const char next = name[tag.size()];
  return next == ' ' || next == '=' || next == '/' || next == '[' || next == ']';
}

bool XmlDocument::FindChildElement(std::string_view name) {
  if (current_ == 0) {
    current_ = Element(0).firstChild;
    parent_ = 0;
    child_ = 0;
    if (current_ == 0) return false;
  }
  uint32_t i = child_ ? Element(child_).nextSibling : Element(current_).firstChild;
  for (; i != 0; i = Element(i).nextSibling) {
    if (NameMatches(i, name)) {
      child_ = i;
      return true;
    }
  }
  return false;
}

bool XmlDocument::IntoElement() {
  if (current_ == 0 || child_ == 0) return false;
  parent_ = current_;
  current_ = child_;
  child_ = 0;
  return true;
}

std::string_view XmlDocument::GetChildTagName() const { return child_ ? TagName(child_) : std::string_view(); }

std::string XmlDocument::GetChildText() const {
  if (child_ == 0) return {};
  const XmlElementRecord& rec = Element(child_);
  if (rec.firstChild != 0) return {};
  const std::size_t contentStart = rec.start + rec.startTagLength;
  const std::size_t contentEnd = rec.start + rec.length - rec.endTagLength;
  if (contentEnd <= contentStart) return {};
  const std::string_view content = std::string_view(text_).substr(contentStart, contentEnd - contentStart);
  if (content.find('<') == std::string_view::npos) return skin::DecodeCharacterReferences(content);

  std::string out;
  skin::XmlNodeReader reader(content);
  while (const auto read = reader.Next()) {
    const skin::XmlNode& node = read->node;
    const bool hasProblem = read->problem.has_value();
    const std::string_view raw = content.substr(node.start, node.end - node.start);
    if (node.kind == skin::XmlNodeKind::Text || node.kind == skin::XmlNodeKind::Whitespace) {
      out += skin::DecodeCharacterReferences(raw);
    } else if (node.kind == skin::XmlNodeKind::CData && !hasProblem) {
      out += raw.substr(9, raw.size() - 12);  // between "<![CDATA[" and "]]>"
    }
  }
  return out;
}
