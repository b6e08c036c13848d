#include "tests/install/support/DesktopEntry.h"

#include <sstream>
#include <string_view>

namespace install_test {
namespace {

// Characters an unquoted Exec argument may not hold.
constexpr char kReserved[] = "\t\n'\\><~|&;$*?#()`";

std::string UnescapeString(const std::string& raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\' || i + 1 == raw.size()) {
      out += raw[i];
      continue;
    }
    const char c = raw[++i];
    switch (c) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace

std::optional<DesktopEntry> DesktopEntry::Parse(const std::string& text) {
  DesktopEntry entry;
  std::istringstream lines(text);
  std::string group;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return std::nullopt;
      group = line.substr(1, line.size() - 2);
      entry.groups_[group];
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos || group.empty()) return std::nullopt;
    std::string key = line.substr(0, eq);
    while (!key.empty() && key.back() == ' ') key.pop_back();
    size_t start = eq + 1;
    while (start < line.size() && line[start] == ' ') ++start;
    entry.groups_[group][key] = line.substr(start);
  }
  return entry;
}

std::optional<std::string> DesktopEntry::Value(const std::string& group, const std::string& key) const {
  const auto g = groups_.find(group);
  if (g == groups_.end()) return std::nullopt;
  const auto k = g->second.find(key);
  if (k == g->second.end()) return std::nullopt;
  return UnescapeString(k->second);
}

std::optional<std::vector<std::string>> DesktopEntry::ExecArguments() const {
  const std::optional<std::string> exec = Value("Desktop Entry", "Exec");
  if (!exec) return std::nullopt;
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false;
  for (size_t i = 0; i < exec->size(); ++i) {
    const char c = (*exec)[i];
    if (c == ' ') {
      if (inArgument) args.push_back(current);
      current.clear();
      inArgument = false;
    } else if (c == '"') {
      inArgument = true;
      for (++i;; ++i) {
        if (i >= exec->size()) return std::nullopt;  // quote not closed
        const char q = (*exec)[i];
        if (q == '"') break;
        if (q == '\\') {
          if (i + 1 >= exec->size()) return std::nullopt;
          const char e = (*exec)[++i];
          if (e != '"' && e != '`' && e != '$' && e != '\\') return std::nullopt;
          current += e;
        } else if (q == '`' || q == '$') {
          return std::nullopt;  // must be escaped inside quotes
        } else if (q == '%') {
          if (i + 1 >= exec->size() || (*exec)[i + 1] != '%') return std::nullopt;
          current += '%';
          ++i;
        } else {
          current += q;
        }
      }
    } else if (c == '%') {
      if (i + 1 >= exec->size() || (*exec)[i + 1] != '%') return std::nullopt;
      current += '%';
      inArgument = true;
      ++i;
    } else if (std::string_view(kReserved).find(c) != std::string_view::npos) {
      return std::nullopt;  // only allowed inside quotes
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) args.push_back(current);
  return args;
}

}  // namespace install_test
