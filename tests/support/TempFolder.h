#pragma once
// A temporary folder for one test or benchmark, removed with everything in
// it at the end. Its path never ends with a separator; `folder / "name"`
// gives a path inside it.

#include <string>
#include <string_view>

namespace testsupport {

class TempFolder {
 public:
  // The folder's name starts with "brontel-<tag>-", so a left-over one
  // tells which suite made it. It lies below `below`, by default below
  // the system's temporary folder.
  explicit TempFolder(std::string_view tag = "test", const std::string& below = "");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path with a separator at its end, for code that takes a folder
  // prefix to which it appends file names.
  std::string prefix() const { return path_ + "/"; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Makes a folder below this one that only this user may enter (a
  // runtime folder) and returns its path.
  std::string MakePrivateFolder(std::string_view name) const;

  // Writes bytes to a file below the folder, making the subfolders on the
  // way, and returns its path. Throws std::runtime_error when it cannot.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace testsupport
