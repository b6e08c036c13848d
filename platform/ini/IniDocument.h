#pragma once
// The text of one INI file, parsed once and indexed, with key writes applied
// in memory. Every line the writes do not touch comes out byte for byte:
// comments, blank lines, unknown keys, CR line ends, a byte-order mark.
//
// Reading rules: sections and keys are found without regard to ASCII case;
// the first section of a name and the first key of a name in it win; a line
// is a section header when its first non-blank is "[" and it has a "]", a
// comment when it starts with ";", a key when it has "=" after a non-empty
// name, and otherwise ignored.
// Writing rules: an existing key keeps its line up to the "=" and gets the
// new value (and its CR, if it had one); a new key goes after the last key
// line of its section (right after the header when there is none); a new
// section goes at the end of the file.
//
// Lookups build their index lazily, so even const calls must not run on two
// threads at once.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string text);

  // The raw text after "=" of the key (blanks not trimmed), or none.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // Sets the value of section/key. False, with nothing changed, when a name
  // or the value could not be read back as written (see IsWritable).
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // The whole text as it would be written to the file.
  std::string Text() const;

  // Names must be non-empty without surrounding blanks; no name or value may
  // hold CR, LF or NUL (they would split the line or be cut by readers);
  // a key may not hold "=" nor start with "[" or ";"; a section may not hold "]".
  static bool IsWritable(std::string_view section, std::string_view key, std::string_view value);

 private:
  enum class Kind : std::uint8_t { Other, Section, Key };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct Line {
    std::size_t begin = 0;  // content in source_, without the LF
    std::size_t size = 0;
    std::size_t equals = 0;        // Key: offset of "=" in the content
    std::size_t anchorOf = kNone;  // section whose new keys follow this line
    std::int32_t owned = -1;       // index in owned_ once rewritten
    bool newline = false;          // ends with LF
    Kind kind = Kind::Other;
  };
  struct AddedKey {
    std::string text;  // "key=value"
    std::size_t equals = 0;
  };
  struct KeyRef {
    bool added = false;
    std::size_t index = 0;  // in lines_, or in the section's added
  };
  struct Section {
    std::string name;
    std::size_t header = kNone;  // kNone for a section added in memory
    std::size_t end = 0;         // one past its last line
    std::vector<AddedKey> added;
    bool indexed = false;
    std::unordered_map<std::string, KeyRef> keys;  // lower-case name
  };

  void Parse();
  std::string_view LineText(const Line& line) const;
  std::size_t FindSection(std::string_view name) const;  // kNone when missing
  std::optional<KeyRef> FindKey(std::size_t section, std::string_view key) const;

  std::string source_;
  std::vector<Line> lines_;
  std::vector<std::string> owned_;
  // Sections and their key maps are built lazily on lookup, so they are
  // mutable: indexing changes no observable state.
  mutable std::vector<Section> sections_;
  std::unordered_map<std::string, std::size_t> sectionIndex_;  // lower-case name
};

}  // namespace platform
