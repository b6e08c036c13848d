#include "tests/e2e/support/TextFiles.h"

#include <strings.h>
#include <sys/stat.h>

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
