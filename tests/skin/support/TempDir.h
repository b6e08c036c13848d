#pragma once
// A temporary folder for one test, removed with everything in it.

#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder's path, ending with "/".
  const std::string& Path() const { return path_; }
  // Writes bytes to a file below the folder (creating subfolders) and
  // returns its full path.
  std::string Write(const std::string& name, std::string_view bytes) const;

 private:
  std::string path_;
};
