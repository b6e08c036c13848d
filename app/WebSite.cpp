#include "app/WebSite.h"

#include <algorithm>

#include "platform/os/Browser.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

namespace app {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool IsProgramFile(const std::string& path) {
  return platform::os::FileExists(path) && !platform::os::IsDirectory(path);
}

std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

}  // namespace

std::vector<std::string> BrowserArguments(const std::string& commandLine, const std::string& address) {
  std::string text = Trim(commandLine);
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  if (text.empty()) return {};
  // A program path may hold blanks: each blank is tried as its end.
  for (std::size_t pos = text.find(' '); pos != std::string::npos; pos = text.find(' ', pos + 1)) {
    std::string program = text.substr(0, pos);
    if (IsProgramFile(program)) return {program, address};
  }
  // No blank follows a path that is the whole text.
  if (IsProgramFile(text)) return {text, address};
  std::vector<std::string> argv = Words(text);
  argv.push_back(address);
  return argv;
}

int OpenWebSite(const std::string& address) {
  const std::vector<std::string> argv = BrowserArguments(platform::os::DefaultBrowserCommandLine(), address);
  if (argv.empty()) return -1;
  return platform::os::StartProcess(argv) ? 0 : -1;
}

}  // namespace app
