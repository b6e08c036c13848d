#include "platform/stdctl/FileChooser.h"

#include <cstdlib>
#include <cstring>

#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/PortalDialog.h"

namespace platform::stdctl {

namespace {

bool OwnDialogOnly() {
  const char* choice = std::getenv("BRONTEL_FILE_DIALOG");
  return choice != nullptr && std::strcmp(choice, "own") == 0;
}

std::string OwnDialog(const FileRequest& request, CWnd* owner) {
  const std::string name =
      request.open || request.proposedName.empty() ? request.pattern : request.proposedName;
  const std::string filter = request.filterName + "|" + request.pattern + "|";
  CFileDialog dialog(request.open, request.defaultExtension, name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     filter, owner);
  dialog.m_ofn.lpstrInitialDir = request.startFolder;
  dialog.m_ofn.texts = request.texts;
  dialog.m_ofn.places = request.places;
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}

}  // namespace

std::string ChooseFile(const FileRequest& request, CWnd* owner) {
  if (!OwnDialogOnly()) {
    const PortalChoice choice = ChooseWithPortal(request, owner);
    if (choice.status == PortalChoice::Status::kChosen) return choice.path;
    if (choice.status == PortalChoice::Status::kCancelled) return {};
  }
  return OwnDialog(request, owner);
}

}  // namespace platform::stdctl
