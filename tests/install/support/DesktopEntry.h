#pragma once
// Reads a desktop entry file the way a desktop's launcher does: groups of
// "Key=Value" lines, string escapes in values, and the Exec line's quoting,
// so a test can see which program the entry really starts.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace install_test {

class DesktopEntry {
 public:
  // Nothing when a line is neither a comment, a group header nor Key=Value,
  // or a key comes before the first group.
  static std::optional<DesktopEntry> Parse(const std::string& text);

  // The value with its string escapes (\s \n \t \r \\) undone; nothing when
  // the key is missing.
  std::optional<std::string> Value(const std::string& group, const std::string& key) const;

  // The arguments of the "Desktop Entry" group's Exec line: split at blanks,
  // double-quoted arguments unescaped, "%%" made "%". Nothing when the line
  // is missing, a quote is not closed, an escape inside quotes is not one
  // of \" \` \$ \\, a ` or $ inside quotes or a reserved character
  // outside them is not escaped, or a field code (%f, %u ...) is present.
  std::optional<std::vector<std::string>> ExecArguments() const;

 private:
  std::map<std::string, std::map<std::string, std::string>> groups_;  // raw values
};

}  // namespace install_test
