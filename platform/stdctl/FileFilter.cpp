#include "platform/stdctl/FileFilter.h"

#include <cctype>

namespace platform::stdctl {
namespace {

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

FileFilter::FileFilter(std::string_view description) {
  std::vector<std::string_view> parts = Split(description, '|');
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() && parts[i + 1].empty()) break;  // the closing "|"
    Entry entry;
    entry.description = std::string(parts[i]);
    for (std::string_view p : Split(parts[i + 1], ';')) {
      p = Trim(p);
      if (!p.empty()) entry.patterns.emplace_back(p);
    }
    if (!entry.patterns.empty()) entries_.push_back(std::move(entry));
  }
}

bool FileFilter::Matches(std::string_view name, size_t index) const {
  if (index >= entries_.size()) return true;
  for (const std::string& p : entries_[index].patterns)
    if (MatchPattern(name, p)) return true;
  return false;
}

bool FileFilter::MatchPattern(std::string_view name, std::string_view pattern) {
  // Iterative glob with one backtrack point: the last '*' seen.
  size_t n = 0, p = 0;
  size_t starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool FileFilter::HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace platform::stdctl
