#pragma once
// Small readers of the files the program writes: whole text, one INI value,
// and a file's content with its modification time (to tell "unchanged" from
// "written again with the same text").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

std::optional<std::string> ReadText(const std::string& path);

// The value of `key` in `[section]` of INI text (names without regard to
// case, blanks around the value trimmed); nothing when missing.
std::optional<std::string> IniValue(const std::string& text, const std::string& section,
                                    const std::string& key);

// The bytes of a block value (two upper-case hex digits a byte, then a
// one-byte checksum: the sum of the bytes modulo 256); nothing when the
// value has an odd length, a character that is no hex digit, or a wrong sum.
std::optional<std::vector<std::uint8_t>> HexBlock(const std::string& value);

// The block value of `bytes`, as the program writes it (for fixtures).
std::string HexBlockValue(const std::vector<std::uint8_t>& bytes);

// Bytes as "84 04 00 06 ..." for messages, `group` bytes to a word.
std::string HexBytes(const std::vector<std::uint8_t>& bytes, size_t group = 1);

struct FileState {
  bool exists = false;
  std::string content;
  std::int64_t mtimeNs = 0;
  std::uint64_t inode = 0;  // a write by replacement gives a new inode

  static FileState Of(const std::string& path);
  bool operator==(const FileState&) const = default;
  std::string Describe() const;  // for failure messages
};

}  // namespace e2e
