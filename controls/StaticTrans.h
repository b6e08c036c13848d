#pragma once
// CStaticTrans: a text label that draws only its text, so the page picture
// shows around it. Every label of the program is white, 15 pixels high,
// weight 400, upright, in the caption face name. Setting its text redraws
// the part of the parent under it first, so no trace of the old text stays
// on the picture. Created with the usual label identifier 0xFFFF.

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/stdctl/Static.h"

class CStaticTrans : public CStatic {
 public:
  static constexpr platform::ColorRef kTextColor = platform::MakeColorRef(255, 255, 255);
  static constexpr int kFontHeight = 15;
  static constexpr int kFontWeight = 400;

  CStaticTrans() = default;

 protected:
  // The reflected colour request: transparent background, the label's text
  // colour, and a font made now with the caption face name.
  bool CtlColor(CTLCOLOR& colors, UINT message) override;

 private:
  platform::Font font_;  // kept alive for the drawing that asked for it
};
