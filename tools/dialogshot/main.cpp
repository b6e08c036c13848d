// Shows the fire-key dialog over a plain owner window, with the skin and
// language file of the program folder given, until the dialog is closed or
// the process is ended.
// Usage: brontel-dialogshot <program-folder>

#include <cstdio>
#include <string>

#include "buttons/dialogs/GunfireDlg.h"
#include "platform/gfx/Canvas.h"
#include "platform/os/Folders.h"
#include "platform/sdl/SdlBackend.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brontel-dialogshot <program-folder>\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder.back() != '/') folder += '/';
  std::unique_ptr<platform::sdl::SdlBackend> backend = platform::sdl::SdlBackend::Create();
  if (!backend) {
    std::fprintf(stderr, "brontel-dialogshot: no display to show the window on\n");
    return 1;
  }
  platform::SetBackend(backend.get());
  platform::os::SetProgramFolder(folder);
  LoadCaptionFaceName(LanguageFilePath(folder));
  int result = 0;
  {
    Owner owner;
    owner.Create(nullptr, platform::Rect::FromXYWH(0, 0, 900, 660), WS_POPUP | WS_VISIBLE);
    settings::MouseSettings record{};
    CGunfireDlg dialog(&owner);
    dialog.SetTarget(&record, 0);
    result = dialog.DoModal();
    owner.DestroyWindow();
  }
  platform::SetBackend(nullptr);
  return result >= 0 ? 0 : 1;
}
