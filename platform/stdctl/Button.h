#pragma once
// CButton: push button, check box and option button of the layer. The
// owner-drawn style (BS_OWNERDRAW) leaves the drawing to DrawItem, which a
// subclass overrides; the other styles draw a plain flat look.
//
// Behaviour (what the mouse and keys do) is kept apart from the look:
//
//   event                 condition             effect
//   left button down/dbl  enabled               focus, capture, tracking, pushed
//   mouse move            tracking              pushed = pointer inside
//   left button up        tracking              release capture; inside: click
//   capture lost          tracking              tracking and pushed end, no click
//   Space down            enabled               pushed (keyboard press)
//   Space up              keyboard press        click
//   Enter down            push styles, enabled  click
//   focus lost            keyboard press        pushed ends, no click
//   disabled              -                     every press ends
//
// A click toggles the auto check box, checks an auto option button (and
// unchecks its auto option siblings), then sends the parent WM_COMMAND with
// MAKEWPARAM(id, BN_CLICKED) and the button's handle. The look follows from
// the state: disabled, pressed (pushed), checked, hover or normal.

#include <string_view>

#include "platform/ui/Wnd.h"

class CButton : public CWnd {
 public:
  enum class Look { Normal, Hover, Pressed, Checked, Disabled };

  CButton() = default;

  using CWnd::Create;
  // A child button of `parent` at `rect` (parent coordinates).
  bool Create(std::string_view caption, DWORD style, const platform::Rect& rect, CWnd* parent,
              UINT id);

  int GetCheck() const { return checked_; }
  // BST_UNCHECKED or BST_CHECKED; redraws when the value changes.
  void SetCheck(int check);
  // BST_PUSHED while pressed, BST_FOCUS while focused, plus the check state.
  UINT GetState() const;
  // Shows the button pressed or not, as BM_SETSTATE does.
  void SetState(bool pushed);
  // Clicks the button as a user would (BM_CLICK).
  void Click();

  Look CurrentLook() const;
  UINT ButtonType() const { return GetStyle() & BS_TYPEMASK; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // Owner-drawn buttons: draw the button for the record's state (canvas and
  // rectangle set up for the button). The default draws nothing.
  virtual void DrawItem(DRAWITEMSTRUCT& dis);

  void OnPaint(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnLButtonDblClk(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnMouseLeave() override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnKeyDown(UINT vk, UINT repeatCount, UINT flags) override;
  void OnKeyUp(UINT vk, UINT repeatCount, UINT flags) override;
  void OnSetFocus(HWND oldFocus) override;
  void OnKillFocus(HWND newFocus) override;
  void OnEnable(bool enable) override;

 private:
  bool IsOwnerDrawn() const { return ButtonType() == BS_OWNERDRAW; }
  bool IsPushType() const;
  void BeginPress();
  void EndPresses();
  // Applies the click to the check state and notifies the parent. The
  // parent may destroy the button: nothing of it is touched afterwards.
  void DoClick();
  void DrawPlain(platform::Canvas& canvas);

  int checked_ = BST_UNCHECKED;
  bool tracking_ = false;     // left button pressed on the button, capture held
  bool keyPressed_ = false;   // Space held on the focused button
  bool pushed_ = false;       // drawn pressed
  bool hover_ = false;        // pointer over a plain button
  bool focused_ = false;
  bool drawn_ = false;        // the last draw request came back to us
};
