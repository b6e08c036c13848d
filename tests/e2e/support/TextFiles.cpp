#include "tests/e2e/support/TextFiles.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace e2e {
namespace {

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<std::string> IniValue(const std::string& text, const std::string& section,
                                    const std::string& key) {
  std::istringstream lines(text);
  bool inSection = false;
  for (std::string line; std::getline(lines, line);) {
    line = Trim(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      inSection = SameName(Trim(line.substr(1, line.size() - 2)), section);
      continue;
    }
    const size_t eq = line.find('=');
    if (inSection && eq != std::string::npos && SameName(Trim(line.substr(0, eq)), key)) {
      return Trim(line.substr(eq + 1));
    }
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> HexBlock(const std::string& value) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (value.size() < 2 || value.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  for (size_t i = 0; i < value.size(); i += 2) {
    const int high = digit(value[i]);
    const int low = digit(value[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(std::uint8_t(high * 16 + low));
  }
  const std::uint8_t sum = bytes.back();
  bytes.pop_back();
  std::uint8_t total = 0;
  for (std::uint8_t b : bytes) total = std::uint8_t(total + b);
  if (total != sum) return std::nullopt;
  return bytes;
}

std::string HexBlockValue(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> withSum = bytes;
  std::uint8_t total = 0;
  for (std::uint8_t b : bytes) total = std::uint8_t(total + b);
  withSum.push_back(total);
  std::string out = HexBytes(withSum);
  out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
  return out;
}

std::string HexBytes(const std::vector<std::uint8_t>& bytes, size_t group) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0 && i % group == 0) out += ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

FileState FileState::Of(const std::string& path) {
  FileState state;
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return state;
  state.exists = true;
  state.mtimeNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  state.inode = st.st_ino;
  state.content = ReadText(path).value_or("");
  return state;
}

std::string FileState::Describe() const {
  if (!exists) return "no file";
  return std::to_string(content.size()) + " bytes, mtime " + std::to_string(mtimeNs) + " ns, inode " +
         std::to_string(inode);
}

}  // namespace e2e
