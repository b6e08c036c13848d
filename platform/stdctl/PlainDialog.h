#pragma once
// CPlainDialog: the frame of the layer's own dialogs (message box, file
// dialogs). It draws a face-coloured window with a one-pixel edge and a
// title band of kTitleHeight pixels showing the dialog's title; the band
// drags the window. The title is drawn, not made the window text: a
// top-level window's text names it to other processes. Keys: Tab and Shift+Tab move the focus through the children
// with WS_TABSTOP, the arrows do the same among push buttons, and Enter on
// a focused push button clicks it (elsewhere Enter and Escape reach OnOK and
// OnCancel as in every dialog).

#include <string>
#include <string_view>

#include "platform/ui/Dialog.h"

class CPlainDialog : public CDialog {
 public:
  static constexpr int kTitleHeight = 26;

  explicit CPlainDialog(CWnd* owner = nullptr) : CDialog(owner) {}

  bool PreTranslateMessage(MSG* msg) override;

  void SetDialogTitle(std::string_view title) { title_ = std::string(title); }
  const std::string& Title() const { return title_; }

 protected:
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;

  // Focus to the next (or previous) child with WS_TABSTOP; with
  // `buttonsOnly` only push buttons count.
  void MoveFocus(bool forward, bool buttonsOnly);

 private:
  std::string title_;
};
