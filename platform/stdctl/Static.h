#pragma once
// CStatic: a text label. SS_LEFT, SS_CENTER and SS_RIGHT place the text
// horizontally; SS_CENTERIMAGE centres one line vertically (without it the
// text starts at the top and wraps at blanks). Before drawing, the label
// asks its parent for colours and font (WM_CTLCOLORSTATIC); the parent's
// default handling hands the request back to the label's CtlColor, so a
// label class can answer it itself (a transparent background, its own text
// colour and font). Setting the text redraws the parent's area under the
// label, so a transparent label leaves no trace of its old text. Without
// SS_NOTIFY a label takes no mouse input: it goes to the window beneath.

#include <string_view>

#include "platform/ui/Wnd.h"

class CStatic : public CWnd {
 public:
  CStatic() = default;

  using CWnd::Create;
  // A child label of `parent` at `rect` (parent coordinates); the usual
  // identifier of a label is 0xFFFF.
  bool Create(std::string_view text, DWORD style, const platform::Rect& rect, CWnd* parent,
              UINT id = 0xFFFF);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // The reflected colour request. `colors` holds the defaults (black text
  // on the dialog face colour, the window's font); return true when changed.
  // The default leaves them.
  virtual bool CtlColor(CTLCOLOR& colors, UINT message);

  void OnPaint(platform::Canvas& canvas) override;
  void OnEnable(bool enable) override;
  LRESULT OnNcHitTest(platform::Point screenPoint) override;

 private:
  void InvalidateUnder();
};
