#pragma once
// CBitmapBtn: the program's one button class. Every push button, page tab,
// check box, option button and popup-menu item is one: an owner-drawn
// button that paints one of four state images (normally cut from the
// window's screen images under the button) with an optional caption over
// it in the caption face name.
//
// It follows the mouse to show its hover look: while the pointer is over
// it (and the program is the active application) it holds the mouse
// capture, and it passes every mouse move on to its parent with the cursor
// in screen coordinates, so a parent can follow the mouse across its
// buttons. A toggle button flips its check on each release and reports the
// click itself; a push button reports clicks as the platform's button does.
// Both report WM_COMMAND with MAKEWPARAM(id, BN_CLICKED) and the handle.

#include <array>
#include <string>
#include <string_view>

#include "controls/BtnFaceTable.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/stdctl/Button.h"

class CBitmapBtn : public CButton {
 public:
  static constexpr int kDefaultFontHeight = 14;
  static constexpr platform::ColorRef kNormalColor = platform::MakeColorRef(255, 255, 255);
  static constexpr platform::ColorRef kOverColor = platform::MakeColorRef(220, 30, 0);
  static constexpr platform::ColorRef kDownColor = platform::MakeColorRef(200, 10, 0);
  static constexpr platform::ColorRef kDisabledColor = platform::MakeColorRef(100, 100, 100);

  CBitmapBtn() = default;

  using CButton::Create;
  // A visible child owner-drawn push button with an empty caption at `rect`
  // (parent coordinates). The program gives its buttons identifier 0 and
  // tells them apart by handle.
  bool Create(CWnd* parent, const platform::Rect& rect, UINT id = 0);

  // Keeps a copy of the rectangle (left, top, width, height) of each source
  // picture as the normal, over, down and disabled image; a null or empty
  // source, or a rectangle outside it, leaves that image empty. Removes the
  // border and tab-stop styles.
  void SetStateImages(int left, int top, int width, int height, const platform::Bitmap* normal,
                      const platform::Bitmap* over, const platform::Bitmap* down,
                      const platform::Bitmap* disabled);
  // The same with the four images already cut (normal, over, down, disabled).
  void SetStateImages(std::array<platform::Bitmap, controls::kBtnFaceCount> images);

  // xOffset 0 centres the caption; otherwise it is the caption's left edge.
  // orientation 2 turns it to read upwards, 3 downwards (CaptionLayout.h).
  // Setting what is already shown marks nothing for repainting.
  void SetCaption(std::string_view text, int xOffset, int orientation);
  std::string GetCaption() const { return caption_; }
  // Caption font height in pixels; a new height repaints the button.
  void SetFontHeight(int height);
  void SetToggleMode(bool on) { toggle_ = on ? 1 : 0; }
  bool IsToggleMode() const { return toggle_ != 0; }
  // Pressed from the keyboard: does what a click's release does (a toggle
  // flips and reports, a push button reports). Nothing when disabled.
  void Press();
  // The hover look without the pointer: the current item of a keyboard walk.
  void SetHighlight(bool on);
  bool IsHighlighted() const { return hover_ != 0; }

  // Stores and redraws only when the value changes.
  void SetCheck(int checked);
  int GetCheck() const { return checked_; }

  // The caption is drawn centred on one line inside the box (client
  // coordinates) instead of at the computed point.
  void SetCaptionBox(int left, int top, int right, int bottom);
  // The caption is wrapped at blanks inside the box, each line centred.
  void SetWrappedCaptionBox(int left, int top, int right, int bottom);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void DrawItem(DRAWITEMSTRUCT& dis) override;
  void PreSubclassWindow() override;

  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnKillFocus(HWND newFocus) override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnMouseLeave() override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;

 private:
  void Toggle();
  void DrawCaption(platform::Canvas& canvas, const platform::Rect& client, platform::ColorRef color);

  int checked_ = 0;
  int toggle_ = 0;
  // 1 while the pointer is over the button: it holds the capture, or (after
  // a release took the capture) waits for the mouse-leave.
  int hover_ = 0;
  std::array<platform::Bitmap, controls::kBtnFaceCount> images_;  // by BtnFace
  int wrappedBox_ = 0;
  int singleLineBox_ = 0;
  platform::Rect captionBox_;
  std::string caption_;
  int fontHeight_ = kDefaultFontHeight;
  int xOffset_ = 0;
  int orientation_ = 0;
  std::array<platform::ColorRef, controls::kBtnFaceCount> colors_{kNormalColor, kOverColor,
                                                                   kDownColor, kDisabledColor};
};
