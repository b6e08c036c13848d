#include "controls/ClrEdit.h"

#include "skin/CaptionFace.h"

CClrEdit::CClrEdit() {
  font_.faceName = CaptionFaceName();
  font_.height = kFontHeight;
  font_.weight = kFontWeight;
  font_.italic = false;
}

void CClrEdit::SetFaceName(std::string faceName) {
  font_.faceName = std::move(faceName);
  if (IsWindow()) Invalidate();
}

void CClrEdit::SetTextColor(platform::ColorRef color) {
  textColor_ = color;
  if (IsWindow()) Invalidate();
}

void CClrEdit::SetBackColor(platform::ColorRef color) {
  backColor_ = color;
  if (IsWindow()) Invalidate();
}

bool CClrEdit::CtlColor(CTLCOLOR& colors, UINT) {
  colors.fillBackground = true;
  colors.backColor = backColor_;
  colors.textColor = textColor_;
  colors.font = &font_;
  return true;
}

void CClrEdit::OnKeyUp(UINT vk, UINT repeatCount, UINT flags) {
  if (HWND parent = GetParentHwnd()) ::PostMessage(parent, controls::kNumberFieldKeyUp, WPARAM(vk), 0);
  CEdit::OnKeyUp(vk, repeatCount, flags);
}
