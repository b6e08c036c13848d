#include "platform/os/Browser.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform::os {

namespace {

std::string Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Folders holding desktop entries, most important first.
std::vector<std::string> ApplicationFolders() {
  std::vector<std::string> folders;
  std::string dataHome = Env("XDG_DATA_HOME");
  if (dataHome.empty() && !Env("HOME").empty()) dataHome = Env("HOME") + "/.local/share";
  if (!dataHome.empty()) folders.push_back(dataHome + "/applications/");
  std::string dataDirs = Env("XDG_DATA_DIRS");
  if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
  for (const std::string& dir : SplitList(dataDirs, ':')) folders.push_back(dir + "/applications/");
  return folders;
}

// Undoes the escapes of a desktop-entry string value: \s \n \t \r \\.
std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    char next = value[++i];
    switch (next) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default:
        out += '\\';
        out += next;
        break;
    }
  }
  return out;
}

// The Exec value of the [Desktop Entry] group of the file, or empty.
std::string ReadExecLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  bool inMainGroup = false;
  while (std::getline(in, line)) {
    std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (trimmed[0] == '[') {
      inMainGroup = trimmed == "[Desktop Entry]";
      continue;
    }
    if (!inMainGroup) continue;
    std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos || Trim(trimmed.substr(0, equals)) != "Exec") continue;
    return UnescapeValue(Trim(trimmed.substr(equals + 1)));
  }
  return {};
}

// Candidate file names of a desktop id: the id itself, and for "vendor-app"
// ids the sub-folder form "vendor/app".
std::vector<std::string> IdFileNames(const std::string& id) {
  std::vector<std::string> names{id};
  for (std::size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1)) {
    std::string sub = id;
    sub[dash] = '/';
    names.push_back(sub);
  }
  return names;
}

// Replaces a bare program name at the start of the command line with its
// full path found on PATH, so the caller's search for an existing program
// file succeeds as it would with a registry entry.
std::string WithProgramPath(const std::string& commandLine) {
  if (commandLine.empty() || commandLine[0] == '"' || commandLine[0] == '\'') return commandLine;
  std::size_t blank = commandLine.find_first_of(" \t");
  std::string program = commandLine.substr(0, blank);
  if (program.find('/') != std::string::npos) return commandLine;
  for (const std::string& dir : SplitList(Env("PATH"), ':')) {
    std::string candidate = dir + "/" + program;
    if (!IsDirectory(candidate) && access(candidate.c_str(), X_OK) == 0) {
      return candidate + (blank == std::string::npos ? "" : commandLine.substr(blank));
    }
  }
  return commandLine;
}

}  // namespace

std::string RemoveFieldCodes(const std::string& exec) {
  std::string out;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    if (exec[i] != '%' || i + 1 == exec.size()) {
      out += exec[i];
      continue;
    }
    char code = exec[++i];
    if (code == '%') {
      out += '%';
      continue;
    }
    // A code standing alone as an argument takes its leading blank along.
    bool alone = i + 1 == exec.size() || exec[i + 1] == ' ';
    if (alone && !out.empty() && out.back() == ' ') out.pop_back();
  }
  return Trim(out);
}

std::string DesktopEntryCommandLine(const std::string& desktopId) {
  if (!IsPlainFileName(desktopId) || desktopId[0] == '.') return {};
  for (const std::string& folder : ApplicationFolders()) {
    for (const std::string& name : IdFileNames(desktopId)) {
      std::string path = folder + name;
      if (!FileExists(path) || IsDirectory(path)) continue;
      std::string exec = ReadExecLine(path);
      if (!exec.empty()) return RemoveFieldCodes(exec);
    }
  }
  return {};
}

std::string DefaultBrowserCommandLine() {
  // $BROWSER may list several commands separated by ":"; the first is used.
  for (const std::string& entry : SplitList(Env("BROWSER"), ':')) {
    std::string command = Trim(entry);
    if (!command.empty()) return WithProgramPath(command);
  }
  std::optional<std::string> handler =
      RunAndCapture({"xdg-mime", "query", "default", "x-scheme-handler/http"});
  if (!handler) return {};
  std::string id = Trim(*handler);
  if (id.find('\n') != std::string::npos) id = Trim(id.substr(0, id.find('\n')));
  return WithProgramPath(DesktopEntryCommandLine(id));
}

}  // namespace platform::os
