#pragma once
// The filter of a file dialog, given as "Description|pattern;pattern|...|":
// pairs of a description shown to the user and a list of name patterns
// (separated by ';') that a listed file must match. "*" matches any run of
// characters, "?" one character; matching ignores ASCII case, as the file
// names of the profile and macro files always have.

#include <string>
#include <string_view>
#include <vector>

namespace platform::stdctl {

class FileFilter {
 public:
  struct Entry {
    std::string description;
    std::vector<std::string> patterns;
  };

  FileFilter() = default;
  // Parses the filter text; a trailing part without its pattern is dropped.
  explicit FileFilter(std::string_view description);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool IsEmpty() const { return entries_.empty(); }

  // True when `name` matches a pattern of entry `index`; with no entries (or
  // an index out of range) every name matches.
  bool Matches(std::string_view name, size_t index = 0) const;

  // Glob match of one pattern against one name, ignoring ASCII case.
  static bool MatchPattern(std::string_view name, std::string_view pattern);
  // True when the text holds a wildcard character.
  static bool HasWildcard(std::string_view text);

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform::stdctl
