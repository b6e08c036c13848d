#pragma once
// CWnd: one window of the window tree, and the functions of the
// tree that are not tied to one window (capture, focus, queue, ...).
//
// A CWnd object is the C++ side of a window; its handle (m_hWnd) names the
// window in the tree. Children are plain windows without a native
// counterpart; top-level windows (no WS_CHILD) get one from the backend and
// an off-screen canvas of their own.
//
// Messages reach a window through WindowProc(), which unpacks them (in one
// place, WndProc.cpp) and calls the handler named after the message. A
// handler's default implementation calls DefWindowProc(), so a subclass
// overriding DefWindowProc sees every message no handler took, private ones
// (WM_USER and up) included.
//
// Ownership: a CWnd may be a member (or unique_ptr) of its C++ parent, or
// live on the heap and delete itself in PostNcDestroy(). Destroying the
// object destroys its window if it still exists. Destroying a window
// destroys its children's windows first (their objects stay with whoever
// owns them).
//
// Sections: structures passed by messages - CWnd - tree functions.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/ui/Messages.h"

namespace platform {
class Bitmap;
class Canvas;
class Backend;
// The window tree's private entry into CWnd (creation bookkeeping).
class WindowTreeAccess;
}  // namespace platform

// ---- structures passed by messages ---------------------------------------------

// WM_DRAWITEM: wParam = control id, lParam = pointer to this. The canvas is
// set up for the control: origin at its top-left, clipped to it.
struct DRAWITEMSTRUCT {
  UINT CtlType = 0;  // ODT_BUTTON, ODT_LISTBOX, ...
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;  // ODA_*
  UINT itemState = 0;   // ODS_*
  HWND hwndItem = nullptr;
  platform::Canvas* canvas = nullptr;
  platform::Rect rcItem;
  UINT_PTR itemData = 0;
};

// WM_MEASUREITEM: wParam = control id, lParam = pointer to this.
struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  UINT_PTR itemData = 0;
  // The asking control, so the parent can hand the request back to it even
  // when several controls share an identifier. Null: found by CtlID.
  HWND hwndItem = nullptr;
};

// WM_CTLCOLOR*: a control asks its parent how to draw itself. wParam =
// pointer to this, lParam = the control's handle. The control fills in its
// defaults before asking; whoever answers changes what it wants and the
// message returns non-zero.
struct CTLCOLOR {
  platform::ColorRef textColor = 0;
  platform::ColorRef backColor = 0xFFFFFF;
  bool fillBackground = true;  // false: transparent, the parent's picture shows
  const platform::Font* font = nullptr;  // null: the control's own font
};

// TrackMouseEvent: ask for one WM_MOUSELEAVE when the mouse leaves hwndTrack.
struct TRACKMOUSEEVENT {
  DWORD dwFlags = TME_LEAVE;  // TME_LEAVE, optionally | TME_CANCEL
  HWND hwndTrack = nullptr;
};

// ---- CWnd --------------------------------------------------------------------

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The window's handle; null before creation and after destruction.
  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The object of a live window; null for a stale or null handle.
  static CWnd* FromHandle(HWND hWnd);

  // ---- creation and destruction --------------------------------------------
  // A child (style has WS_CHILD) of `parent` at `rect` in parent coordinates,
  // or a top-level window owned by `parent` (may be null) at `rect` in screen
  // coordinates. Sends WM_CREATE; false (and no window) when OnCreate returns
  // -1 or the object already has a window.
  bool Create(CWnd* parent, const platform::Rect& rect, DWORD style, std::string_view text = {},
              UINT id = 0);
  // A top-level window with extended style bits.
  bool CreateEx(DWORD exStyle, std::string_view text, DWORD style, const platform::Rect& screenRect,
                CWnd* owner, UINT id = 0);
  // Destroys the children, sends WM_DESTROY, removes the window from the
  // tree, then calls PostNcDestroy. False when there was no window.
  virtual bool DestroyWindow();
  bool IsWindow() const;

  // ---- messages ------------------------------------------------------------
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Unpacks the message and calls its handler; unknown numbers go to
  // DefWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Default processing: dragging by WM_NCLBUTTONDOWN/HTCAPTION, minimise and
  // restore by WM_SYSCOMMAND, WM_CLOSE destroys, wheel messages go on to the
  // parent, Alt+F4 asks to close, WM_SETTEXT stores the text (lParam: a
  // NUL-terminated UTF-8 string), WM_SETFONT the font, WM_ERASEBKGND fills
  // with the background colour. Everything else returns 0.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs for every message taken from the queue for this window or one of
  // its descendants, before dispatch; true swallows the message.
  virtual bool PreTranslateMessage(MSG* msg);
  // A message a child sent to its parent (WM_DRAWITEM, WM_MEASUREITEM,
  // WM_CTLCOLOR*, WM_COMMAND, WM_HSCROLL/VSCROLL), handed back to the child
  // by the parent's default handling. True: the child handled it.
  virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Walks PreTranslateMessage from msg->hwnd up through its ancestors.
  static bool WalkPreTranslateTree(MSG* msg);
  // Whether a message another process sent to this top-level window's
  // endpoint is posted to it. Default: the private range (WM_USER and up);
  // a window that knows its peers narrows it to what they may send.
  virtual bool AcceptsRemoteMessage(UINT message) const { return message >= WM_USER; }

  // ---- relations and identity ----------------------------------------------
  CWnd* GetParent() const;
  // Owner of a top-level window (the parent of a child).
  CWnd* GetOwner() const;
  // The top-level window this window belongs to (itself for a top-level).
  CWnd* GetTopLevelParent() const;
  HWND GetParentHwnd() const;
  // Children in z-order, bottom first.
  std::vector<HWND> GetChildren() const;
  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  DWORD GetStyle() const;
  // Removes then adds style bits; visibility and enabling through the bits
  // take effect as ShowWindow/EnableWindow would, without their messages.
  void ModifyStyle(DWORD remove, DWORD add);
  bool IsChild() const { return (GetStyle() & WS_CHILD) != 0; }

  // ---- geometry --------------------------------------------------------------
  // Screen rectangle of the window.
  void GetWindowRect(platform::Rect* rect) const;
  platform::Rect GetWindowRect() const;
  // (0, 0, width, height): windows have no frame.
  void GetClientRect(platform::Rect* rect) const;
  platform::Rect GetClientRect() const;
  // Rectangle in the parent's coordinates (screen for a top-level).
  platform::Rect GetRectInParent() const;
  void ClientToScreen(platform::Point* p) const;
  void ClientToScreen(platform::Rect* r) const;
  void ScreenToClient(platform::Point* p) const;
  void ScreenToClient(platform::Rect* r) const;
  // Parent coordinates for a child, screen for a top-level. Sends WM_MOVE /
  // WM_SIZE when they change.
  void MoveWindow(int x, int y, int width, int height, bool repaint = true);
  void MoveWindow(const platform::Rect& rect, bool repaint = true);
  // insertAfter: HWND_TOP, HWND_BOTTOM or a sibling to place it above.
  bool SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
  // Centres a top-level window over `alternate`, else its owner, else the
  // work area, kept inside the work area.
  void CenterWindow(CWnd* alternate = nullptr);
  // Shape of a top-level window in window coordinates; null removes it.
  // Mouse input outside the shape falls through to what lies below.
  void SetWindowRgn(const platform::Region* region, bool redraw = true);
  // The picture the desktop shows for a top-level window (task bar, window
  // list), as the big and the small icon.
  void SetWindowIcon(const platform::Bitmap& picture);

  // ---- state ---------------------------------------------------------------
  // SW_SHOW, SW_SHOWNA, SW_HIDE, SW_MINIMIZE, SW_RESTORE,
  // SW_SHOWNORMAL. Returns whether the window was visible before.
  bool ShowWindow(int cmd);
  // Visible itself and every ancestor.
  bool IsWindowVisible() const;
  bool IsIconic() const;
  // Returns whether the window was disabled before. Sends WM_ENABLE.
  bool EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  // Sends WM_SETTEXT, so a control can react to its new text; a top-level
  // window's text is also its address for other processes (an endpoint at
  // that title; none for an empty text).
  void SetWindowText(std::string_view text);
  std::string GetWindowText() const;
  void GetWindowText(std::string& out) const { out = GetWindowText(); }
  // A font the window's drawing uses (not owned); null: the layer's default.
  // Sends WM_SETFONT.
  void SetFont(const platform::Font* font, bool redraw = true);
  const platform::Font* GetFont() const;
  // Colour OnEraseBkgnd fills with by default; none: nothing is erased
  // (default for children, so they show their parent's picture).
  void SetBackgroundColor(std::optional<platform::ColorRef> color);

  // ---- painting ------------------------------------------------------------
  // Marks the window's area (or r, client coordinates) to be painted when the
  // loop is idle. Painting composes the whole top-level window in that area,
  // so whatever lies under a transparent window is drawn again too.
  void Invalidate(bool erase = true);
  void InvalidateRect(const platform::Rect* r, bool erase = true);
  // Paints the top-level window now if part of it is marked.
  void UpdateWindow();
  // Equivalent to Invalidate + UpdateWindow.
  void RedrawWindow();

  // ---- input state -----------------------------------------------------------
  // Return the previous holder.
  HWND SetCapture();
  HWND SetFocus();
  HWND SetActiveWindow();
  bool SetForegroundWindow();
  // Timer `id` fires WM_TIMER every `elapseMs` (at least 1) while the loop
  // runs; setting an existing id again restarts it with the new period.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
  bool KillTimer(UINT_PTR id);

 protected:
  // ---- hooks -----------------------------------------------------------------
  // After the handle exists, before WM_CREATE.
  virtual void PreSubclassWindow() {}
  // After the window left the tree; the object may delete itself here.
  virtual void PostNcDestroy() {}

  // ---- handlers (defaults call DefWindowProc with the original message) ------
  virtual int OnCreate();  // -1 refuses creation
  virtual void OnDestroy();
  // Canvas origin at the window's top-left, clipped to it and to the dirty
  // area. The parent has been painted already.
  virtual void OnPaint(platform::Canvas& canvas);
  // True when the background was erased. Default: fills with the background
  // colour if one is set.
  virtual bool OnEraseBkgnd(platform::Canvas& canvas);
  virtual void OnTimer(UINT_PTR id);
  // wParam: MAKEWPARAM(id, code); lParam: control handle (0 for menus,
  // accelerators and dialog keys). True when handled. Default: hands it to
  // the control named by lParam (OnChildNotify), else false.
  virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual void OnClose();
  // Mouse: flags MK_*, point in client coordinates.
  virtual void OnMouseMove(UINT flags, platform::Point point);
  virtual void OnLButtonDown(UINT flags, platform::Point point);
  virtual void OnLButtonUp(UINT flags, platform::Point point);
  virtual void OnLButtonDblClk(UINT flags, platform::Point point);
  virtual void OnRButtonDown(UINT flags, platform::Point point);
  virtual void OnRButtonUp(UINT flags, platform::Point point);
  virtual void OnRButtonDblClk(UINT flags, platform::Point point);
  // Point in screen coordinates; delta in WHEEL_DELTA units. True: handled
  // (otherwise the parent gets it).
  virtual bool OnMouseWheel(UINT flags, short delta, platform::Point screenPoint);
  virtual void OnMouseLeave();
  virtual void OnCaptureChanged(HWND newCapture);
  virtual LRESULT OnNcHitTest(platform::Point screenPoint);
  virtual void OnNcLButtonDown(UINT hitTest, platform::Point screenPoint);
  // Keys: virtual key, repeat count, flags = high word of the key data
  // (scan code in the low byte, then the extended, alt-down, repeat and up bits).
  virtual void OnKeyDown(UINT vk, UINT repeatCount, UINT flags);
  virtual void OnKeyUp(UINT vk, UINT repeatCount, UINT flags);
  virtual void OnSysKeyDown(UINT vk, UINT repeatCount, UINT flags);
  virtual void OnSysKeyUp(UINT vk, UINT repeatCount, UINT flags);
  // ch: the Unicode code point typed.
  virtual void OnChar(UINT ch, UINT repeatCount, UINT flags);
  virtual void OnSysChar(UINT ch, UINT repeatCount, UINT flags);
  virtual void OnSetFocus(HWND oldFocus);
  virtual void OnKillFocus(HWND newFocus);
  // state: WA_ACTIVE, WA_CLICKACTIVE or WA_INACTIVE; other: the window
  // losing or gaining activation (may be null).
  virtual void OnActivate(UINT state, HWND other, bool minimized);
  virtual void OnMove(int x, int y);
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnShowWindow(bool show, UINT status);
  virtual void OnEnable(bool enable);
  virtual void OnHScroll(UINT code, UINT pos, HWND scrollBar);
  virtual void OnVScroll(UINT code, UINT pos, HWND scrollBar);
  // Owner drawing and colour requests of children; defaults hand them to the
  // child (OnChildNotify).
  virtual void OnDrawItem(int ctlId, DRAWITEMSTRUCT& dis);
  virtual void OnMeasureItem(int ctlId, MEASUREITEMSTRUCT& mis);
  // message: which WM_CTLCOLOR* asked. True when colours were set.
  virtual bool OnCtlColor(CTLCOLOR& colors, HWND control, UINT message);

  // Hands the current message to the child `child` (reflection).
  bool ReflectToChild(HWND child, LRESULT* result);
  LRESULT Default();

 private:
  friend class platform::WindowTreeAccess;
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  MSG current_;
  std::optional<platform::ColorRef> background_;
  const platform::Font* font_ = nullptr;
};

// ---- tree functions ------------------------------------------------------------

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Appends to the queue; safe from any thread. False for a null or stale
// handle, and for messages that carry pointers (paint, draw-item, colour
// requests, text), which only SendMessage can deliver.
bool PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Makes GetMessage return false (ends the loop) with exitCode as wParam.
void PostQuitMessage(int exitCode);

// Takes the next message, waiting while there is none. While waiting the
// loop presents backend input, endpoint datagrams, paints marked windows and
// fires due timers. False for WM_QUIT.
bool GetMessage(MSG* msg);
// Like GetMessage without waiting; false when nothing is there (msg not
// set). Paints marked windows before reporting nothing.
bool PeekMessage(MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

bool IsWindow(HWND hWnd);
bool DestroyWindow(HWND hWnd);
bool IsWindowVisible(HWND hWnd);
bool IsWindowEnabled(HWND hWnd);
bool EnableWindow(HWND hWnd, bool enable);
HWND GetParent(HWND hWnd);

HWND GetCapture();
bool ReleaseCapture();
HWND GetFocus();
HWND SetFocus(HWND hWnd);
// The active top-level window; null when the program is not the active
// application.
HWND GetActiveWindow();
bool TrackMouseEvent(TRACKMOUSEEVENT* tme);

// Deepest visible window (enabled or not) under a screen point; top-level
// windows by their z-order, then children. Null when none.
HWND WindowFromPoint(platform::Point screenPoint);
// First top-level window whose text equals `title`.
HWND FindWindow(std::string_view title);
// Visible and hidden top-level windows, topmost first.
std::vector<HWND> GetTopLevelWindows();

bool GetCursorPos(platform::Point* p);
// High bit set (value < 0) while the key or mouse button is down; low bit
// toggles on each press. VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_SHIFT, ...
short GetKeyState(int vk);
// The usable screen area reported by the backend.
platform::Rect GetWorkArea();

namespace platform {
// The backend of the living window system (WindowSystem.h); null when none
// lives or it shows its windows nowhere.
Backend* GetBackend();
}  // namespace platform
