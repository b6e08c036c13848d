#include "controls/SkinDialog.h"

#include <utility>

#include "platform/gfx/Canvas.h"

CSkinDialog::CSkinDialog(CWnd* owner, std::string skinFile, ScreenKeys keys)
    : CDialog(owner), skin_(SkinFile::Named(skinFile)), keys_(keys) {
  // Only the size counts: the window is sized to its Main picture when it
  // is created, and centred over the owner when it is initialised.
  SetDialogRect(platform::Rect{0, 0, 0, 0}, true);
}

CSkinDialog::~CSkinDialog() = default;

int CSkinDialog::OnCreate() {
  if (CDialog::OnCreate() == -1) return -1;
  const bool own = !skin_.ScreenImageName(keys_.main).empty();
  main_ = skin_.LoadScreenImage(own ? keys_.main : "Main");
  over_ = skin_.LoadScreenImage(own ? keys_.over : "Over");
  const platform::Size size = SkinWindowSize(main_);
  MoveWindow(0, 0, size.cx, size.cy, true);
  return 0;
}

void CSkinDialog::OnDestroy() {
  CDialog::OnDestroy();
  main_ = platform::Bitmap();
  over_ = platform::Bitmap();
}

void CSkinDialog::OnPaint(platform::Canvas& canvas) {
  if (!main_.IsEmpty()) canvas.DrawImage(main_, GetClientRect());
}

bool CSkinDialog::OnEraseBkgnd(platform::Canvas&) { return true; }

void CSkinDialog::OnClose() { EndDialog(IDCANCEL); }

bool CSkinDialog::PreTranslateMessage(MSG* msg) {
  // Enter and Escape press the dialog's OK and Cancel buttons when it asked
  // for it, never a focused one.
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) {
    if (keyboardEnds_) PressEndButtonFor(msg->wParam);
    return true;
  }
  return CDialog::PreTranslateMessage(msg);
}

bool CSkinDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Enter, Escape and a close request give commands without a control.
  if (lParam == 0) return true;
  if (IsFrom(ok_, lParam)) {
    OnAccept();
    EndDialog(IDOK);
    return true;
  }
  if (IsFrom(cancel_, lParam) || IsFrom(close_, lParam)) {
    EndDialog(IDCANCEL);
    return true;
  }
  return CWnd::OnCommand(wParam, lParam);
}

void CSkinDialog::CreateEndButtons(const platform::Rect& ok, const platform::Rect& cancel,
                                   const platform::Rect& close) {
  CreateButton(ok_, ok, ButtonLook::kPlain, 1);
  CreateButton(cancel_, cancel, ButtonLook::kPlain, 2);
  CreateButton(close_, close, ButtonLook::kHover, 0);
}

void CSkinDialog::PressEndButtonFor(WPARAM vk) {
  CBitmapBtn& button = vk == VK_RETURN ? ok_ : cancel_;
  if (button.IsWindow()) button.Press();
}

std::string CSkinDialog::Caption(int key) const { return key > 0 ? skin_.Caption(key) : ""; }

void CSkinDialog::CreateButton(CBitmapBtn& button, const platform::Rect& rect, ButtonLook look,
                               int captionKey) {
  button.Create(this, rect);
  const platform::Bitmap* hover = look == ButtonLook::kHover ? &over_ : &main_;
  button.SetStateImages(rect.left, rect.top, rect.Width(), rect.Height(), &main_, hover, hover, &main_);
  if (captionKey > 0) button.SetCaption(Caption(captionKey), 0, 1);
}

void CSkinDialog::CreateLabel(CStaticTrans& label, const platform::Rect& rect, int captionKey, DWORD align) {
  label.Create(Caption(captionKey), WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | align, rect, this);
}

void CSkinDialog::CreateField(CClrEdit& field, const platform::Rect& rect, UINT id, int limit, DWORD style) {
  field.Create(WS_CHILD | WS_VISIBLE | style, rect, this, id);
  field.LimitText(limit);
  field.SetTextColor(platform::MakeColorRef(255, 255, 255));
  field.SetBackColor(platform::MakeColorRef(0, 0, 0));
}

bool CSkinDialog::IsFrom(const CWnd& button, LPARAM lParam) {
  return button.m_hWnd != nullptr && HandleFromLParam(lParam) == button.m_hWnd;
}
