#include "platform/ui/Dialog.h"

#include <algorithm>
#include <vector>

#include "platform/ui/FocusManager.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowTree.h"

namespace {

// One modal run in progress. Frames live on DoModal's stack and are found
// by the dialog's handle, so EndDialog works whatever happened to windows
// in between.
struct ModalFrame {
  HWND dialog = nullptr;
  bool ended = false;
  int result = -1;
};

// Modal runs in progress, innermost last.
std::vector<ModalFrame*>& ModalFrames() {
  static std::vector<ModalFrame*> frames;
  return frames;
}

ModalFrame* FrameOf(HWND h) {
  auto& frames = ModalFrames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if ((*it)->dialog == h) return *it;
  }
  return nullptr;
}

}  // namespace

CDialog::CDialog(CWnd* owner) : ownerWnd_(owner) {}

HWND CDialog::OwnerHandle() const {
  if (::IsWindow(owner_)) return owner_;
  return ownerWnd_ ? ownerWnd_->m_hWnd : nullptr;
}

CWnd* CDialog::GetDialogOwner() const { return CWnd::FromHandle(OwnerHandle()); }

CDialog::~CDialog() = default;

void CDialog::SetDialogRect(const platform::Rect& rect, bool centre) {
  rect_ = rect;
  centre_ = centre;
}

bool CDialog::CreateDialogWindow() {
  owner_ = OwnerHandle();
  CWnd* owner = CWnd::FromHandle(owner_);
  if (!CreateEx(0, "", style_ & ~(WS_VISIBLE | WS_CHILD), rect_, owner, 0)) return false;
  HWND self = m_hWnd;
  ::SendMessage(self, WM_INITDIALOG, 0, 0);
  if (!::IsWindow(self)) return false;
  if (centre_) CenterWindow();
  return true;
}

int CDialog::DoModal() {
  platform::WindowTree& tree = platform::WindowTree::Get();
  if (!CreateDialogWindow()) return -1;
  HWND ownerTop = tree.TopLevelOf(owner_);
  HWND self = m_hWnd;

  ModalFrame frame{self};
  ModalFrames().push_back(&frame);
  bool disabledOwner = false;
  if (ownerTop && ::IsWindowEnabled(ownerTop)) {
    ::EnableWindow(ownerTop, false);
    disabledOwner = true;
  }
  ShowWindow(SW_SHOW);

  // From here on `this` may be deleted by whatever a message does; only
  // handles and the frame are used.
  MSG msg;
  while (!frame.ended && ::IsWindow(self)) {
    if (!::GetMessage(&msg)) {
      PostQuitMessage(int(msg.wParam));  // the outer loops end too
      break;
    }
    if (!CWnd::WalkPreTranslateTree(&msg)) ::DispatchMessage(&msg);
  }
  std::erase(ModalFrames(), &frame);

  if (disabledOwner) ::EnableWindow(ownerTop, true);
  if (ownerTop && ::IsWindowVisible(ownerTop)) {
    platform::FocusManager::Get().SetActive(ownerTop, WA_ACTIVE, false);
  }
  if (CWnd* w = CWnd::FromHandle(self)) w->DestroyWindow();
  return frame.ended ? frame.result : -1;
}

bool CDialog::CreateModeless(CWnd* owner) {
  if (owner) {
    ownerWnd_ = owner;
    owner_ = nullptr;
  }
  if (!CreateDialogWindow()) return false;
  if (style_ & WS_VISIBLE) ShowWindow(SW_SHOW);
  return true;
}

void CDialog::EndDialog(int result) {
  if (ModalFrame* f = FrameOf(m_hWnd)) {
    f->ended = true;
    f->result = result;
    // The run notices when its loop looks next, even if this was called
    // from outside a dispatch (a test step, a nested pump).
    platform::MessageLoop::Get().RequestLook();
    return;
  }
  ShowWindow(SW_HIDE);
}

bool CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_ESCAPE)) {
    return false;
  }
  if (!platform::WindowTree::Get().IsSelfOrDescendant(msg->hwnd, m_hWnd)) return false;
  int id = msg->wParam == VK_RETURN ? IDOK : IDCANCEL;
  SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(id), BN_CLICKED), 0);
  return true;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) return OnInitDialog() ? 1 : 0;
  return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::OnInitDialog() { return true; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) {
      OnOK();
      return true;
    }
    if (LOWORD(wParam) == IDCANCEL) {
      OnCancel();
      return true;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(IDCANCEL), 0), 0);
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
