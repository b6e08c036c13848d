#include "platform/stdctl/Static.h"

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/ControlSupport.h"
#include "platform/stdctl/StdLook.h"

using platform::stdctl::StdLook;

bool CStatic::Create(std::string_view text, DWORD style, const platform::Rect& rect, CWnd* parent,
                     UINT id) {
  return CWnd::Create(parent, rect, style | WS_CHILD, text, id);
}

void CStatic::InvalidateUnder() {
  if (CWnd* parent = GetParent()) {
    platform::Rect r = GetRectInParent();
    parent->InvalidateRect(&r);
  } else {
    Invalidate();
  }
}

LRESULT CStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CWnd::WindowProc(message, wParam, lParam);
  // New text: redraw the parent's area under the label too.
  if (message == WM_SETTEXT) InvalidateUnder();
  return result;
}

bool CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto own = [this](CTLCOLOR& colors, UINT request) { return CtlColor(colors, request); };
  if (auto answered = platform::stdctl::AnswerHandedBackColors(*this, message, wParam, lParam, result, own))
    return *answered;
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

bool CStatic::CtlColor(CTLCOLOR&, UINT) { return false; }

LRESULT CStatic::OnNcHitTest(platform::Point screenPoint) {
  // Only a label that notifies takes the mouse; any other lets presses and
  // moves through to the window beneath (a drag of the window's background).
  if (!(GetStyle() & SS_NOTIFY)) return HTTRANSPARENT;
  return CWnd::OnNcHitTest(screenPoint);
}

void CStatic::OnEnable(bool enable) {
  InvalidateUnder();
  CWnd::OnEnable(enable);
}

void CStatic::OnPaint(platform::Canvas& canvas) {
  const CTLCOLOR colors =
      platform::stdctl::AskColors(*this, WM_CTLCOLORSTATIC, StdLook::kFace,
                                  [this](CTLCOLOR& c, UINT request) { return CtlColor(c, request); });

  platform::Rect client = GetClientRect();
  if (colors.fillBackground) canvas.FillRect(client, colors.backColor);

  DWORD style = GetStyle();
  unsigned flags = 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: flags |= platform::kTextCenter; break;
    case SS_RIGHT: flags |= platform::kTextRight; break;
    default: break;
  }
  if (style & SS_CENTERIMAGE)
    flags |= platform::kTextVCenter | platform::kTextSingleLine;
  else
    flags |= platform::kTextWordBreak;

  platform::Font font = colors.font ? *colors.font : StdLook::DefaultFont();
  platform::ColorRef text = IsWindowEnabled() ? colors.textColor : StdLook::kGrayText;
  canvas.DrawTextInRect(font, GetWindowText(), client, flags, text);
}
