#include "platform/stdctl/PortalDialog.h"

#include "platform/os/DesktopPortal.h"
#include "platform/os/UserFolders.h"
#include "platform/stdctl/FolderListing.h"
#include "platform/ui/Wnd.h"

namespace platform::stdctl {

namespace {

// How long one look at the bus lasts before the layer's own messages are
// taken again.
constexpr int kBusSliceMs = 15;

platform::os::PortalFileQuery QueryOf(const FileRequest& request) {
  platform::os::PortalFileQuery query;
  query.open = request.open;
  query.title = request.open ? request.texts.openTitle : request.texts.saveTitle;
  query.acceptLabel = request.open ? request.texts.openButton : request.texts.saveButton;
  query.filterName = request.filterName;
  query.pattern = request.pattern;
  query.folder = FolderListing::StartFolder(platform::os::ExpandHome(request.startFolder));
  query.proposedName = request.proposedName;
  return query;
}

// Runs the layer's queued messages; false once the program is ending.
bool PumpMessages() {
  MSG msg;
  while (::PeekMessage(&msg)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(int(msg.wParam));
      return false;
    }
    ::DispatchMessage(&msg);
  }
  return true;
}

}  // namespace

PortalChoice ChooseWithPortal(const FileRequest& request, CWnd* owner) {
  auto call = platform::os::PortalFileCall::Start(QueryOf(request));
  if (!call) return {};
  CWnd* top = owner ? owner->GetTopLevelParent() : nullptr;
  HWND ownerTop = top ? top->m_hWnd : nullptr;
  const bool disabled = ownerTop && ::IsWindowEnabled(ownerTop);
  if (disabled) ::EnableWindow(ownerTop, false);

  using State = platform::os::PortalFileCall::State;
  State state = State::kWaiting;
  bool running = true;
  while (state == State::kWaiting && running) {
    state = call->Poll(kBusSliceMs);
    running = PumpMessages();
  }
  if (disabled && ::IsWindow(ownerTop)) ::EnableWindow(ownerTop, true);

  PortalChoice choice;
  if (state == State::kChosen) choice = {PortalChoice::Status::kChosen, call->path()};
  else if (state == State::kCancelled || !running) choice.status = PortalChoice::Status::kCancelled;
  return choice;
}

}  // namespace platform::stdctl
