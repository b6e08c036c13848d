#include "app/pages/files/FileQuestion.h"

#include "app/ConfigDlg.h"
#include "platform/os/FileSystem.h"
#include "platform/stdctl/FileChooser.h"
#include "platform/stdctl/FolderListing.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "skin/LanguageStrings.h"

namespace app {
namespace {

constexpr char kSection[] = "FILEDIALOG";
constexpr char kTitleSection[] = "BUTTONPAGE";
constexpr char kTitleKey[] = "WARN";

using Texts = platform::stdctl::FileDialogTexts;

struct TextKey {
  const char* key;
  std::string Texts::*field;
};

constexpr TextKey kTextKeys[] = {
    {"OPENTITLE", &Texts::openTitle}, {"SAVETITLE", &Texts::saveTitle}, {"FOLDER", &Texts::folderLabel},
    {"FILENAME", &Texts::nameLabel},  {"TYPE", &Texts::typeLabel},      {"OPEN", &Texts::openButton},
    {"SAVE", &Texts::saveButton},     {"CANCEL", &Texts::cancelButton}, {"READONLY", &Texts::readOnly},
    {"ALLFILES", &Texts::allFiles},   {"NOFOLDER", &Texts::noFolder},   {"NOTFOUND", &Texts::notFound},
    {"REPLACE", &Texts::replace},     {"HOME", &Texts::home},           {"DESKTOP", &Texts::desktop},
    {"DOCUMENTS", &Texts::documents},
};

std::string FolderOfPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

platform::stdctl::FileDialogTexts LoadFileDialogTexts(const std::string& languageFile) {
  Texts texts;
  for (const TextKey& k : kTextKeys) {
    std::string text = LookupText(languageFile, kSection, k.key);
    if (!text.empty()) texts.*k.field = std::move(text);
  }
  return texts;
}

std::string FileQuestion::Ask(CConfigDlg& dlg, const FileKind& kind, bool open,
                              const std::string& proposedName) {
  platform::stdctl::FileRequest request;
  request.open = open;
  request.defaultExtension = kind.extension.substr(kind.extension.front() == '.' ? 1 : 0);
  request.filterName = kind.filterName;
  request.pattern = "*" + kind.extension;
  // The folder of the last choice while it is still there.
  request.startFolder =
      !lastFolder_.empty() && platform::os::IsDirectory(lastFolder_) ? lastFolder_ : kind.firstFolder;
  request.proposedName = proposedName;
  request.texts = LoadFileDialogTexts(dlg.LanguageFile());
  const std::string dataFolder = FolderOfPath(dlg.Store().settingsPath());
  const std::string dataLabel = LookupText(dlg.LanguageFile(), kSection, "DATAFOLDER");
  request.places.push_back({dataLabel.empty() ? dataFolder : dataLabel, dataFolder});
  const std::string path = platform::stdctl::ChooseFile(request, &dlg);
  if (!path.empty()) lastFolder_ = FolderOfPath(path);
  return path;
}

void TellFileProblem(CConfigDlg& dlg, const std::string& path, const char* key) {
  const std::string text = path + "\n" + LookupText(dlg.LanguageFile(), kSection, key);
  ::MessageBox(&dlg, text, LookupText(dlg.LanguageFile(), kTitleSection, kTitleKey), MB_OK);
}

}  // namespace app
