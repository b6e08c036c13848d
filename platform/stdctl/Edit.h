#pragma once
// CEdit: a single-line edit field. Typing inserts at the caret (replacing a
// selection), Backspace/Delete remove, Home/End/Left/Right move the caret
// (with Shift they extend the selection), a click sets the focus and the
// caret, dragging selects. ES_NUMBER refuses everything but digits,
// LimitText caps what typing can add, ES_CENTER / ES_RIGHT align the text,
// ES_READONLY refuses edits. Every change of the text, by typing or by
// SetWindowText (not limited, not filtered; the caret goes to the end),
// sends the parent WM_COMMAND with MAKEWPARAM(id, EN_CHANGE) and the field's
// handle; setting the text it already has sends nothing.
// Colours and font come from the control-colour request (WM_CTLCOLOREDIT),
// which the field may answer itself in CtlColor. Key releases reach
// OnKeyUp untouched, so a subclass can react to each one.
//
// Text is UTF-8; positions are byte offsets that always fall on character
// boundaries, the length limit counts characters.

#include <string>
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/ui/Wnd.h"

class CEdit : public CWnd {
 public:
  static constexpr int kMaxLimit = 0x7FFFFFFE;

  CEdit() = default;

  using CWnd::Create;
  bool Create(DWORD style, const platform::Rect& rect, CWnd* parent, UINT id);

  // At most `chars` characters can be typed; 0 means the largest limit.
  void LimitText(int chars = 0);

  // Selection from `start` to `end` (the caret sits at `end`); -1 as start
  // removes the selection, -1 as end means the end of the text.
  void SetSel(int start, int end, bool noScroll = false);
  int CaretPos() const { return caret_; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // The reflected colour request; `colors` holds the defaults (black on
  // white, the window's font). Return true when changed.
  virtual bool CtlColor(CTLCOLOR& colors, UINT message);

  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
  void OnKeyDown(UINT vk, UINT repeatCount, UINT flags) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnLButtonDblClk(UINT flags, platform::Point point) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnCaptureChanged(HWND newCapture) override;
  void OnSetFocus(HWND oldFocus) override;
  void OnKillFocus(HWND newFocus) override;
  void OnEnable(bool enable) override;

 private:
  struct Layout {
    platform::Font font;
    platform::Rect box;  // where text goes
    int textX = 0;       // x of the text's first character
  };

  bool Accepts(UINT ch) const;
  void Edit(std::string_view insert, bool filtered);
  void DeleteRange(int from, int to);
  // Stores a new text made by an edit and tells the parent.
  void CommitEdit(std::string text, int caret);
  // After the text was set from outside.
  void AfterTextSet(const std::string& old);
  void MoveCaret(int pos, bool extend);
  // Keeps the caret and the anchor inside `text` (the base class may have
  // changed the text behind our back).
  void ClampPositions(const std::string& text);
  bool HasSelection() const { return anchor_ != caret_; }
  int SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }

  platform::Font CurrentFont() const;
  Layout MakeLayout(const platform::Font& font);
  int PosFromX(int x);

  int limit_ = 30000;
  int caret_ = 0;   // byte offset
  int anchor_ = 0;  // other end of the selection
  int scroll_ = 0;  // pixels the text is shifted left to keep the caret in view
  bool focused_ = false;
  bool dragging_ = false;
  bool internalSet_ = false;  // the text is being stored by an edit
  platform::Font lastFont_;   // font of the last paint, for hit testing
};
