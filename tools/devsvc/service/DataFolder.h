#pragma once
// Where the files the service shares with the program live: the data folder
// (normally <config>/Brontel/GamingMouse/), Mouse.ini in it and the macro
// files in its Macro/ folder.

#include <optional>
#include <string>

namespace devsvc {

class DataFolder {
 public:
  // `folder` gets a trailing "/" when it lacks one.
  explicit DataFolder(std::string folder);

  // The user's configuration folder followed by "Brontel/GamingMouse/";
  // empty when there is no configuration folder.
  static DataFolder Default();

  const std::string& path() const { return folder_; }
  std::string SettingsFile() const { return folder_ + "Mouse.ini"; }
  std::string MacroFolder() const { return folder_ + "Macro/"; }

  // The file of the macro `name`, or none when the name cannot be a plain
  // file name (empty, "/" inside, "." or ".."): a name taken from the
  // settings file never leads outside the macro folder.
  std::optional<std::string> MacroFile(const std::string& name) const;

 private:
  std::string folder_;
};

}  // namespace devsvc
