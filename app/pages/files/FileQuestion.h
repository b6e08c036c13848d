#pragma once
// FileQuestion: asks the user for one kind of file (profiles, macros) to
// open or save, in the words of the language file. The first question
// starts in the kind's first folder; later ones start in the folder the
// user last chose a file in. The places offered are the home, desktop and
// documents folders and the program's data folder.

#include <string>

#include "platform/stdctl/FileDialogTexts.h"

class CWnd;

namespace app {

class CConfigDlg;

struct FileKind {
  std::string extension;   // ".prof"
  std::string filterName;  // "Profile File(*.prof)"
  std::string firstFolder;
};

class FileQuestion {
 public:
  // The chosen path, or empty when the user cancelled. `proposedName` is
  // the name the save form offers.
  std::string Ask(CConfigDlg& dlg, const FileKind& kind, bool open, const std::string& proposedName);
  // Where the next question starts when the user chose a file before.
  const std::string& LastFolder() const { return lastFolder_; }

 private:
  std::string lastFolder_;
};

// The dialogs' words: section FILEDIALOG of the language file, the layer's
// English where a key is missing.
platform::stdctl::FileDialogTexts LoadFileDialogTexts(const std::string& languageFile);

// Tells the user that `path` could not be taken: the path, a line break and
// the language file's FILEDIALOG text `key`.
void TellFileProblem(CConfigDlg& dlg, const std::string& path, const char* key);

}  // namespace app
