// Shows one dialog that the screenshots cannot reach through the program's
// own window over a plain owner window, with the skin and language file of
// the program folder given, until the dialog is closed or the process is
// ended: the fire-key dialog (no menu entry opens it), or the movement
// editor (the macros a recording makes hold no movement).
// Usage: brontel-dialogshot <program-folder> [firekey|movement]

#include <cstdio>
#include <string>

#include "buttons/dialogs/GunfireDlg.h"
#include "macros/dialogs/EditDelay.h"
#include "platform/gfx/Canvas.h"
#include "platform/os/Folders.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/WindowSystem.h"
#include "settings/MouseSettings.h"
#include "skin/CaptionFace.h"
#include "skin/LanguageStrings.h"

namespace {

// Stands where the main window would be, so the dialog is centred as in the
// program.
class Owner : public CWnd {
 protected:
  void OnPaint(platform::Canvas& canvas) override {
    canvas.FillRect(GetClientRect(), platform::MakeColorRef(24, 24, 28));
  }
};

int ShowFireKeyDialog(CWnd& owner) {
  settings::MouseSettings record{};
  CGunfireDlg dialog(&owner);
  dialog.SetTarget(&record, 0);
  return dialog.DoModal();
}

// As the macro page opens it for a movement of 10 steps.
int ShowMovementEditor(CWnd& owner, const std::string& languageFile) {
  CEditDelay dialog(&owner);
  dialog.SetPurpose(CEditDelay::Purpose::kMovement);
  dialog.SetValue(10);
  dialog.SetLargest(120);
  dialog.SetPrompt(LookupText(languageFile, "BUTTONPAGE", "INSERTNEWMOVE"));
  return dialog.DoModal();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc == 3 ? argv[2] : "firekey";
  if ((argc != 2 && argc != 3) || (which != "firekey" && which != "movement")) {
    std::fprintf(stderr, "usage: brontel-dialogshot <program-folder> [firekey|movement]\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '/') folder += '/';
  std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
  if (!backend) {
    std::fprintf(stderr, "brontel-dialogshot: no display to show the window on\n");
    return 1;
  }
  platform::WindowSystem windows(backend.get());
  platform::os::SetProgramFolder(folder);
  const std::string languageFile = LanguageFilePath(folder);
  LoadCaptionFaceName(languageFile);
  int result = 0;
  {
    Owner owner;
    owner.Create(nullptr, platform::Rect::FromXYWH(0, 0, 900, 660), WS_POPUP | WS_VISIBLE);
    result = which == "movement" ? ShowMovementEditor(owner, languageFile) : ShowFireKeyDialog(owner);
    owner.DestroyWindow();
  }
  return result >= 0 ? 0 : 1;
}
