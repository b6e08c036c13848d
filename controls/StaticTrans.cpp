#include "controls/StaticTrans.h"

#include "skin/CaptionFace.h"

bool CStaticTrans::CtlColor(CTLCOLOR& colors, UINT) {
  font_ = platform::Font{};
  font_.faceName = CaptionFaceName();
  font_.height = kFontHeight;
  font_.weight = kFontWeight;
  font_.italic = false;
  colors.font = &font_;
  colors.fillBackground = false;
  colors.textColor = kTextColor;
  return true;
}
