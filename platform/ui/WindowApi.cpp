// The tree functions that are not members of a window: sending, posting and
// the loop entry points, and the input state queries.

#include <atomic>
#include <thread>

#include "platform/os/Clock.h"
#include "platform/ui/Backend.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/WindowTreeAccess.h"
#include "platform/ui/Wnd.h"

using platform::FocusManager;
using platform::WindowTree;

namespace {

std::atomic<std::thread::id> g_uiThread{};

bool OnUiThread() { return g_uiThread.load() == std::this_thread::get_id(); }

// Messages whose parameters point into the sender's memory: only a direct
// call can carry them.
bool CarriesPointer(UINT m) {
  switch (m) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_SETFONT: return true;
    default: return m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC;
  }
}

}  // namespace

namespace platform {

void NoteUiThread() {
  std::thread::id none{};
  g_uiThread.compare_exchange_strong(none, std::this_thread::get_id());
}

// A user's action that saves shows its new look first: the flush of the
// save can take milliseconds on a disk, the paint a fraction of that. Only
// on the interface thread, which owns the windows.
void ShowChangesBeforeFlush() {
  if (!OnUiThread()) return;
  if (!WindowPainter::Get().PaintDirty()) return;
  if (Backend* b = GetBackend()) b->ShowPresentedNow();
}

}  // namespace platform

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* w = WindowTree::Get().Window(hWnd);
  return w ? platform::WindowTreeAccess::Deliver(w, message, wParam, lParam) : 0;
}

bool PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!hWnd || CarriesPointer(message)) return false;
  // No window system living (a thread that posts after the run ended): no
  // window to take it.
  platform::WindowSystem* system = platform::WindowSystem::Find();
  if (!system) return false;
  MSG msg{hWnd, message, wParam, lParam, platform::os::TickCount(), {}};
  // Another thread cannot look into the tree; a stale handle posted from
  // there is dropped when the message is dispatched.
  bool ui = OnUiThread();
  if (ui) {
    if (!system->tree().Find(hWnd)) return false;
    msg.pt = system->input().Cursor();
  }
  system->queue().Post(msg, !ui);
  return true;
}

void PostQuitMessage(int exitCode) {
  platform::MessageQueue::Get().Post(MSG{nullptr, WM_QUIT, WPARAM(exitCode), 0, 0, {}}, !OnUiThread());
}

bool GetMessage(MSG* msg) {
  platform::MessageLoop::Get().Next(*msg, true);
  return msg->message != WM_QUIT;
}

bool PeekMessage(MSG* msg) { return platform::MessageLoop::Get().Next(*msg, false); }

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg->hwnd) return 0;
  // A timer killed after its message was queued does not fire.
  if (msg->message == WM_TIMER && !platform::TimerTable::Get().Exists(msg->hwnd, UINT_PTR(msg->wParam))) {
    return 0;
  }
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool IsWindow(HWND hWnd) { return WindowTree::Get().Find(hWnd) != nullptr; }

bool DestroyWindow(HWND hWnd) {
  CWnd* w = WindowTree::Get().Window(hWnd);
  return w && w->DestroyWindow();
}

bool IsWindowVisible(HWND hWnd) { return WindowTree::Get().IsVisibleChain(hWnd); }

bool IsWindowEnabled(HWND hWnd) {
  CWnd* w = WindowTree::Get().Window(hWnd);
  return w && w->IsWindowEnabled();
}

bool EnableWindow(HWND hWnd, bool enable) {
  CWnd* w = WindowTree::Get().Window(hWnd);
  return w && w->EnableWindow(enable);
}

HWND GetParent(HWND hWnd) {
  CWnd* w = WindowTree::Get().Window(hWnd);
  return w ? w->GetParentHwnd() : nullptr;
}

HWND GetCapture() { return FocusManager::Get().Capture(); }
bool ReleaseCapture() { return FocusManager::Get().ReleaseCapture(); }
HWND GetFocus() { return FocusManager::Get().Focus(); }
HWND SetFocus(HWND hWnd) { return FocusManager::Get().SetFocus(hWnd); }
HWND GetActiveWindow() { return FocusManager::Get().Active(); }

bool TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme || !IsWindow(tme->hwndTrack)) return false;
  if (tme->dwFlags & TME_CANCEL) {
    platform::InputRouter::Get().CancelLeave(tme->hwndTrack);
  } else if (tme->dwFlags & TME_LEAVE) {
    platform::InputRouter::Get().TrackLeave(tme->hwndTrack);
  }
  return true;
}

HWND WindowFromPoint(platform::Point screenPoint) { return WindowTree::Get().HitTest(screenPoint, false); }

HWND FindWindow(std::string_view title) {
  WindowTree& tree = WindowTree::Get();
  for (HWND h : tree.ZOrder()) {
    platform::WindowNode* n = tree.Find(h);
    if (n && n->text == title) return h;
  }
  return nullptr;
}

std::vector<HWND> GetTopLevelWindows() { return WindowTree::Get().ZOrder(); }

bool GetCursorPos(platform::Point* p) {
  *p = platform::InputRouter::Get().Cursor();
  return true;
}

short GetKeyState(int vk) { return platform::InputRouter::Get().KeyState(vk); }

platform::Rect GetWorkArea() {
  if (platform::Backend* b = platform::GetBackend()) return b->WorkArea();
  return {0, 0, 1920, 1040};
}
