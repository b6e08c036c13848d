#include "platform/stdctl/FolderListing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace platform::stdctl {
namespace {

bool LessIgnoringCase(const FolderEntry& a, const FolderEntry& b) {
  return std::lexicographical_compare(
      a.name.begin(), a.name.end(), b.name.begin(), b.name.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) <
               std::tolower(static_cast<unsigned char>(y));
      });
}

std::string WithSlash(std::string s) {
  if (s.empty() || s.back() != '/') s += '/';
  return s;
}

}  // namespace

std::vector<FolderEntry> FolderListing::Read(const std::string& folder, const FileFilter& filter,
                                             size_t filterIndex, std::string_view pattern) {
  std::vector<FolderEntry> folders, files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      folders.push_back({name, true});
    } else {
      bool match = pattern.empty() ? filter.Matches(name, filterIndex)
                                   : FileFilter::MatchPattern(name, pattern);
      if (match) files.push_back({name, false});
    }
  }
  std::sort(folders.begin(), folders.end(), LessIgnoringCase);
  std::sort(files.begin(), files.end(), LessIgnoringCase);
  std::vector<FolderEntry> out;
  if (NormalFolder(folder) != "/") out.push_back({"..", true});
  out.insert(out.end(), folders.begin(), folders.end());
  out.insert(out.end(), files.begin(), files.end());
  return out;
}

std::string FolderListing::ParentFolder(const std::string& folder) {
  std::string f = NormalFolder(folder);
  if (f == "/") return f;
  f.pop_back();
  size_t slash = f.rfind('/');
  return slash == std::string::npos ? std::string("/") : f.substr(0, slash + 1);
}

std::string FolderListing::NormalFolder(const std::string& folder) {
  std::error_code ec;
  fs::path p = folder.empty() ? fs::current_path(ec) : fs::path(folder);
  if (p.is_relative()) p = fs::current_path(ec) / p;
  std::string s = p.lexically_normal().string();
  return WithSlash(s);
}

std::string FolderListing::StartFolder(const std::string& initial) {
  std::error_code ec;
  fs::path p = initial.empty() ? fs::path(".") : fs::path(initial);
  for (int guard = 0; guard < 256 && !p.empty(); ++guard) {
    if (fs::is_directory(p, ec)) return NormalFolder(p.string());
    fs::path parent = p.parent_path();
    if (parent == p) break;
    p = parent;
  }
  return NormalFolder(fs::current_path(ec).string());
}

std::string FolderListing::FileNameOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderListing::TitleOf(std::string_view fileName) {
  size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(fileName);
  return std::string(fileName.substr(0, dot));
}

bool FolderListing::HasExtension(std::string_view fileName) {
  size_t dot = fileName.rfind('.');
  return dot != std::string_view::npos && dot != 0 && dot + 1 < fileName.size();
}

}  // namespace platform::stdctl
