#pragma once
// ChooseFile: the one way the program asks the user for a file to open or
// save. Where the desktop offers its own file chooser (the desktop portal
// on the session bus) that one is shown; otherwise, or when it fails, the
// layer's CFileDialog. The environment variable BRONTEL_FILE_DIALOG set to
// "own" always shows the layer's dialog.

#include <string>
#include <vector>

#include "platform/stdctl/FileDialogTexts.h"

class CWnd;

namespace platform::stdctl {

struct FileRequest {
  bool open = true;
  std::string defaultExtension;  // without the "."
  std::string filterName;        // "Profile File(*.prof)"
  std::string pattern;           // "*.prof"
  std::string startFolder;       // with a trailing "/"; a file names its folder
  // The name the save form proposes ("Profiles.prof"); the open form shows
  // the pattern.
  std::string proposedName;
  // Listed after home, desktop and documents in the layer's dialog.
  std::vector<FilePlace> places;
  FileDialogTexts texts;
};

// The chosen file's path, empty when the user cancelled. `owner` (may be
// null) is disabled while the choice is open.
std::string ChooseFile(const FileRequest& request, CWnd* owner);

}  // namespace platform::stdctl
