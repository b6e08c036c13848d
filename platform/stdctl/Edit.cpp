#include "platform/stdctl/Edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/ControlSupport.h"
#include "platform/stdctl/StdLook.h"

using platform::Canvas;
using platform::Point;
using platform::Rect;
using platform::stdctl::StdLook;

namespace {

constexpr int kMargin = 2;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int NextBoundary(const std::string& s, int i) {
  int n = int(s.size());
  if (i >= n) return n;
  ++i;
  while (i < n && IsContinuation(static_cast<unsigned char>(s[size_t(i)]))) ++i;
  return i;
}

int PrevBoundary(const std::string& s, int i) {
  if (i <= 0) return 0;
  --i;
  while (i > 0 && IsContinuation(static_cast<unsigned char>(s[size_t(i)]))) --i;
  return i;
}

int CountChars(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

// Largest prefix of `s` of at most `chars` characters.
std::string_view TakeChars(std::string_view s, int chars) {
  size_t i = 0;
  int taken = 0;
  while (i < s.size()) {
    size_t next = i + 1;
    while (next < s.size() && IsContinuation(static_cast<unsigned char>(s[next]))) ++next;
    if (taken == chars) break;
    ++taken;
    i = next;
  }
  return s.substr(0, i);
}

void AppendUtf8(std::string& out, UINT cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

int TextWidth(const platform::Font& font, std::string_view s) {
  return s.empty() ? 0 : Canvas::MeasureText(font, s).cx;
}

bool ShiftHeld() { return GetKeyState(int(VK_SHIFT)) < 0; }

}  // namespace

bool CEdit::Create(DWORD style, const Rect& rect, CWnd* parent, UINT id) {
  return CWnd::Create(parent, rect, style | WS_CHILD, {}, id);
}

// ---- text ----------------------------------------------------------------------

void CEdit::AfterTextSet(const std::string& old) {
  if (internalSet_) return;
  std::string now = GetWindowText();
  caret_ = anchor_ = int(now.size());
  scroll_ = 0;
  Invalidate();
  if (now != old) platform::stdctl::NotifyParent(*this, EN_CHANGE);
}

void CEdit::LimitText(int chars) { limit_ = chars <= 0 ? kMaxLimit : chars; }

void CEdit::SetSel(int start, int end, bool) {
  std::string text = GetWindowText();
  int n = int(text.size());
  if (start < 0) {
    anchor_ = caret_ = std::clamp(caret_, 0, n);
  } else {
    if (end < 0 || end > n) end = n;
    start = std::min(start, n);
    // Keep both ends on character boundaries.
    while (start > 0 && start < n && IsContinuation(static_cast<unsigned char>(text[size_t(start)]))) --start;
    while (end > 0 && end < n && IsContinuation(static_cast<unsigned char>(text[size_t(end)]))) --end;
    anchor_ = start;
    caret_ = end;
  }
  Invalidate();
}

bool CEdit::Accepts(UINT ch) const {
  if (ch < 0x20 || ch == 0x7F) return false;
  if ((GetStyle() & ES_NUMBER) && (ch < '0' || ch > '9')) return false;
  return true;
}

void CEdit::Edit(std::string_view insert, bool filtered) {
  if (filtered && (GetStyle() & ES_READONLY)) return;
  std::string text = GetWindowText();
  ClampPositions(text);
  int start = SelStart(), end = SelEnd();
  if (filtered) {
    int room = limit_ - (CountChars(text) - CountChars(std::string_view(text).substr(
                                                size_t(start), size_t(end - start))));
    insert = TakeChars(insert, std::max(0, room));
    if (insert.empty() && start == end) return;  // full: the key is refused
  }
  text.replace(size_t(start), size_t(end - start), insert);
  CommitEdit(std::move(text), start + int(insert.size()));
}

void CEdit::DeleteRange(int from, int to) {
  if (GetStyle() & ES_READONLY) return;
  if (from >= to) return;
  std::string text = GetWindowText();
  text.erase(size_t(from), size_t(to - from));
  CommitEdit(std::move(text), from);
}

void CEdit::CommitEdit(std::string text, int caret) {
  bool changed = text != GetWindowText();
  internalSet_ = true;
  CWnd::SetWindowText(text);
  internalSet_ = false;
  caret_ = anchor_ = caret;
  Invalidate();
  if (changed) platform::stdctl::NotifyParent(*this, EN_CHANGE);
}

void CEdit::MoveCaret(int pos, bool extend) {
  caret_ = pos;
  if (!extend) anchor_ = pos;
  Invalidate();
}

// ---- messages ------------------------------------------------------------------

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT: {
      std::string old = GetWindowText();
      LRESULT r = CWnd::WindowProc(message, wParam, lParam);
      AfterTextSet(old);
      return r;
    }
    case EM_LIMITTEXT: LimitText(int(wParam)); return 0;
    case EM_SETSEL: SetSel(int(wParam), int(lParam)); return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

bool CEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto own = [this](CTLCOLOR& colors, UINT request) { return CtlColor(colors, request); };
  if (auto answered = platform::stdctl::AnswerHandedBackColors(*this, message, wParam, lParam, result, own))
    return *answered;
  return CWnd::OnChildNotify(message, wParam, lParam, result);
}

bool CEdit::CtlColor(CTLCOLOR&, UINT) { return false; }

void CEdit::OnChar(UINT ch, UINT repeatCount, UINT flags) {
  if (!Accepts(ch)) {
    CWnd::OnChar(ch, repeatCount, flags);
    return;
  }
  std::string s;
  for (UINT i = 0; i < std::max(1u, repeatCount); ++i) AppendUtf8(s, ch);
  Edit(s, true);
}

void CEdit::OnKeyDown(UINT vk, UINT repeatCount, UINT flags) {
  std::string text = GetWindowText();
  ClampPositions(text);
  int n = int(text.size());
  bool extend = ShiftHeld();
  switch (vk) {
    case VK_BACK:
      if (HasSelection()) DeleteRange(SelStart(), SelEnd());
      else DeleteRange(PrevBoundary(text, caret_), caret_);
      return;
    case VK_DELETE:
      if (HasSelection()) DeleteRange(SelStart(), SelEnd());
      else DeleteRange(caret_, NextBoundary(text, caret_));
      return;
    case VK_HOME: MoveCaret(0, extend); return;
    case VK_END: MoveCaret(n, extend); return;
    case VK_LEFT:
      if (HasSelection() && !extend) MoveCaret(SelStart(), false);
      else MoveCaret(PrevBoundary(text, caret_), extend);
      return;
    case VK_RIGHT:
      if (HasSelection() && !extend) MoveCaret(SelEnd(), false);
      else MoveCaret(NextBoundary(text, caret_), extend);
      return;
    default: CWnd::OnKeyDown(vk, repeatCount, flags);
  }
}

void CEdit::OnLButtonDown(UINT flags, Point point) {
  if (GetFocus() != m_hWnd) SetFocus();
  MoveCaret(PosFromX(point.x), (flags & MK_SHIFT) != 0);
  dragging_ = true;
  SetCapture();
}

void CEdit::OnLButtonDblClk(UINT, Point) {
  SetSel(0, -1);  // the whole field is one word for the numbers it holds
}

void CEdit::OnMouseMove(UINT flags, Point point) {
  if (dragging_) MoveCaret(PosFromX(point.x), true);
  CWnd::OnMouseMove(flags, point);
}

void CEdit::OnLButtonUp(UINT flags, Point point) {
  if (dragging_) {
    dragging_ = false;
    if (::GetCapture() == m_hWnd) ReleaseCapture();
  }
  CWnd::OnLButtonUp(flags, point);
}

void CEdit::OnCaptureChanged(HWND newCapture) {
  if (newCapture != m_hWnd) dragging_ = false;
  CWnd::OnCaptureChanged(newCapture);
}

void CEdit::OnSetFocus(HWND oldFocus) {
  focused_ = true;
  Invalidate();
  CWnd::OnSetFocus(oldFocus);
}

void CEdit::OnKillFocus(HWND newFocus) {
  focused_ = false;
  Invalidate();
  CWnd::OnKillFocus(newFocus);
}

void CEdit::OnEnable(bool enable) {
  Invalidate();
  CWnd::OnEnable(enable);
}

// ---- look ------------------------------------------------------------------------

platform::Font CEdit::CurrentFont() const {
  return GetFont() ? *GetFont() : StdLook::DefaultFont();
}

CEdit::Layout CEdit::MakeLayout(const platform::Font& font) {
  Layout l;
  l.font = font;
  Rect client = GetClientRect();
  int inset = (GetStyle() & WS_BORDER) ? kMargin + 1 : kMargin;
  l.box = client.Inflate(-inset, 0);
  std::string text = GetWindowText();
  ClampPositions(text);
  int width = TextWidth(font, text);
  int boxW = std::max(0, l.box.Width());
  DWORD align = GetStyle() & (ES_CENTER | ES_RIGHT);
  if (width <= boxW && align != ES_LEFT) {
    scroll_ = 0;
    l.textX = align == ES_CENTER ? l.box.left + (boxW - width) / 2 : l.box.right - width;
    return l;
  }
  // Left-aligned (or too long): shift so the caret stays in view.
  int caretX = TextWidth(font, std::string_view(text).substr(0, size_t(caret_)));
  if (caretX - scroll_ > boxW - 1) scroll_ = caretX - boxW + 1;
  if (caretX < scroll_) scroll_ = caretX;
  scroll_ = std::clamp(scroll_, 0, std::max(0, width - boxW + 1));
  l.textX = l.box.left - scroll_;
  return l;
}

int CEdit::PosFromX(int x) {
  std::string text = GetWindowText();
  ClampPositions(text);
  Layout l = MakeLayout(lastFont_ == platform::Font{} ? CurrentFont() : lastFont_);
  // The character boundary nearest to the click.
  int best = 0, bestDist = std::abs(x - l.textX);
  for (int i = 0; i < int(text.size());) {
    i = NextBoundary(text, i);
    int d = std::abs(x - (l.textX + TextWidth(l.font, std::string_view(text).substr(0, size_t(i)))));
    if (d < bestDist) {
      best = i;
      bestDist = d;
    }
  }
  return best;
}

void CEdit::ClampPositions(const std::string& text) {
  int n = int(text.size());
  caret_ = std::clamp(caret_, 0, n);
  anchor_ = std::clamp(anchor_, 0, n);
}

bool CEdit::OnEraseBkgnd(Canvas&) { return true; }  // OnPaint covers the field

void CEdit::OnPaint(Canvas& canvas) {
  const CTLCOLOR colors =
      platform::stdctl::AskColors(*this, WM_CTLCOLOREDIT, StdLook::kWindow,
                                  [this](CTLCOLOR& c, UINT request) { return CtlColor(c, request); });
  platform::Font font = colors.font ? *colors.font : StdLook::DefaultFont();
  lastFont_ = font;

  Rect client = GetClientRect();
  if (colors.fillBackground) canvas.FillRect(client, colors.backColor);
  if (GetStyle() & WS_BORDER) canvas.FrameRect(client, focused_ ? StdLook::kFocusEdge : StdLook::kEdge);

  Layout l = MakeLayout(font);
  std::string text = GetWindowText();
  int cellH = Canvas::MeasureText(font, "0").cy;
  int y = l.box.top + (l.box.Height() - cellH) / 2;
  platform::ColorRef ink = IsWindowEnabled() ? colors.textColor : StdLook::kGrayText;

  Canvas::SaveGuard guard(canvas);
  canvas.ClipRect(l.box);
  if (!text.empty()) canvas.DrawText(font, text, l.textX, y, ink);
  if (focused_ && HasSelection()) {
    std::string_view t(text);
    int x0 = l.textX + TextWidth(font, t.substr(0, size_t(SelStart())));
    std::string_view sel = t.substr(size_t(SelStart()), size_t(SelEnd() - SelStart()));
    canvas.FillRect({x0, y, x0 + TextWidth(font, sel), y + cellH}, StdLook::kHighlight);
    canvas.DrawText(font, sel, x0, y, StdLook::kHighlightText);
  }
  if (focused_) {
    int cx = l.textX + TextWidth(font, std::string_view(text).substr(0, size_t(caret_)));
    canvas.FillRect({cx, y, cx + 1, y + cellH}, ink);
  }
}
