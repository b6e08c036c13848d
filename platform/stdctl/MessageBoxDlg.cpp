#include "platform/stdctl/MessageBoxDlg.h"

#include <algorithm>

#include "platform/gfx/Canvas.h"
#include "platform/stdctl/Button.h"
#include "platform/stdctl/StdLook.h"
#include "platform/stdctl/Static.h"

using platform::Canvas;
using platform::Rect;
using platform::stdctl::StdLook;

namespace {

CWnd* TopLevelOf(CWnd* w) { return w ? w->GetTopLevelParent() : nullptr; }

}  // namespace

CMessageBoxDlg::CMessageBoxDlg(CWnd* owner, std::string_view text, std::string_view title, UINT type)
    : CPlainDialog(TopLevelOf(owner)), text_(text), type_(type) {
  platform::Font font = StdLook::DefaultFont();
  int buttons = HasCancel() ? 2 : 1;
  int buttonsWidth = buttons * kButtonWidth + (buttons - 1) * kButtonGap;
  // As wide as the longest line wants, within bounds, then wrap to it.
  int natural = Canvas::MeasureTextInRect(font, text_, kMaxWidth - 2 * kMargin, 0).cx;
  int titleWidth = Canvas::MeasureText(StdLook::TitleFont(), title).cx + 20;
  int width = std::clamp(std::max({natural + 2 * kMargin, buttonsWidth + 2 * kMargin, titleWidth}),
                         kMinWidth, kMaxWidth);
  textHeight_ = std::max(Canvas::MeasureText(font, "Ag").cy,
                         Canvas::MeasureTextInRect(font, text_, width - 2 * kMargin,
                                                   platform::kTextWordBreak).cy);
  int height = kTitleHeight + kMargin + textHeight_ + kMargin + kButtonHeight + kBottomMargin;
  SetDialogRect(Rect::FromXYWH(0, 0, width, height), true);
  SetDialogTitle(title);
}

CMessageBoxDlg::~CMessageBoxDlg() = default;

Rect CMessageBoxDlg::ButtonRect(int index) const {
  Rect client = GetClientRect();
  int right = client.right - kMargin - index * (kButtonWidth + kButtonGap);
  int bottom = client.bottom - kBottomMargin;
  return {right - kButtonWidth, bottom - kButtonHeight, right, bottom};
}

int CMessageBoxDlg::OnCreate() {
  if (CPlainDialog::OnCreate() == -1) return -1;
  Rect client = GetClientRect();
  label_ = std::make_unique<CStatic>();
  label_->Create(text_, WS_VISIBLE | SS_LEFT,
                 {kMargin, kTitleHeight + kMargin, client.right - kMargin, kTitleHeight + kMargin + textHeight_},
                 this);
  ok_ = std::make_unique<CButton>();
  if (HasCancel()) cancel_ = std::make_unique<CButton>();
  ok_->Create("OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, ButtonRect(cancel_ ? 1 : 0), this, IDOK);
  if (cancel_) cancel_->Create("Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, ButtonRect(0), this, IDCANCEL);
  return 0;
}

bool CMessageBoxDlg::OnInitDialog() {
  CPlainDialog::OnInitDialog();
  ok_->SetFocus();
  return false;
}

void CMessageBoxDlg::OnCancel() { EndDialog(HasCancel() ? IDCANCEL : IDOK); }

Rect CMessageBoxDlg::ButtonScreenRect(int id) const {
  CButton* button = id == IDOK ? ok_.get() : id == IDCANCEL ? cancel_.get() : nullptr;
  if (button == nullptr || !button->IsWindow()) return {};
  return button->GetWindowRect();
}

CMessageBoxDlg* CMessageBoxDlg::FindOpen() {
  for (HWND h : GetTopLevelWindows())
    if (auto* box = dynamic_cast<CMessageBoxDlg*>(CWnd::FromHandle(h)); box && box->IsWindowVisible())
      return box;
  return nullptr;
}

int MessageBox(CWnd* owner, std::string_view text, std::string_view title, UINT type) {
  CMessageBoxDlg box(owner, text, title, type);
  int result = box.DoModal();
  // A box closed by other means than its buttons counts as Cancel.
  if (result != IDOK && result != IDCANCEL) result = box.HasCancel() ? IDCANCEL : IDOK;
  return result;
}
