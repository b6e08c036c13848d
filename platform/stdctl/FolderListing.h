#pragma once
// What the file dialogs show of one folder: its subfolders (with ".." first
// unless the folder is the root) and the files whose names match a filter.
// Names starting with "." are hidden, as file managers do. Each group is
// sorted ignoring case. Also the small path helpers the dialogs need.

#include <string>
#include <string_view>
#include <vector>

#include "platform/stdctl/FileFilter.h"

namespace platform::stdctl {

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

class FolderListing {
 public:
  // Entries of `folder`. A folder that cannot be read lists only "..".
  // `pattern`, when not empty, replaces the filter (a name typed with
  // wildcards).
  static std::vector<FolderEntry> Read(const std::string& folder, const FileFilter& filter,
                                       size_t filterIndex, std::string_view pattern = {});

  // "/a/b/" -> "/a/", "/" -> "/". Folders are kept with a trailing "/".
  static std::string ParentFolder(const std::string& folder);
  // Absolute, lexically normal form with a trailing "/". A relative text is
  // taken below the current directory.
  static std::string NormalFolder(const std::string& folder);
  // The folder a dialog starts in when given `initial`: a folder as it is, a
  // file (or a path whose last part does not exist) means the folder holding
  // it; falls back to the current directory when nothing of it exists.
  static std::string StartFolder(const std::string& initial);

  // Last component of a path ("/a/b.prof" -> "b.prof").
  static std::string FileNameOf(std::string_view path);
  // File name without its extension ("b.prof" -> "b", ".rc" -> ".rc").
  static std::string TitleOf(std::string_view fileName);
  // True when the file name has an extension ("b.prof", not "b" or ".rc").
  static bool HasExtension(std::string_view fileName);
};

}  // namespace platform::stdctl
