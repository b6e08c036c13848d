#pragma once
// Draws one control's element in its idle or lit look. Every element stays
// inside its rectangle (lit glows included), because a button shows exactly
// what lies under it in the screen pictures.

#include "tools/skingen/ScreenArt.h"
#include "tools/skingen/SkinPainter.h"

namespace skingen {

class ElementPainter {
 public:
  static void Draw(SkinPainter& p, const Element& e, Look look);

 private:
  static void PushButton(SkinPainter& p, const platform::Rect& r, Look look, double radius);
  static void Tab(SkinPainter& p, const platform::Rect& r, Look look);
  static void PageButton(SkinPainter& p, const platform::Rect& r, Look look);
  static void LinkButton(SkinPainter& p, const platform::Rect& r, Look look);
  static void RoundGlyphButton(SkinPainter& p, const platform::Rect& r, Look look, bool cross);
  static void OptionButton(SkinPainter& p, const platform::Rect& r, Look look);
  static void Switch(SkinPainter& p, const platform::Rect& r, Look look);
  static void StageCard(SkinPainter& p, const platform::Rect& r, Look look);
  static void DropDown(SkinPainter& p, const platform::Rect& r, Look look);
  static void Field(SkinPainter& p, const platform::Rect& r);
  static void SliderGroove(SkinPainter& p, const platform::Rect& r, Look look);
  static void ListWell(SkinPainter& p, const platform::Rect& r);
  static void MouseMenuButton(SkinPainter& p, const platform::Rect& r, Look look);
  static void RecorderButton(SkinPainter& p, const platform::Rect& r, Look look, bool record);
  static void StepButton(SkinPainter& p, const platform::Rect& r, Look look, bool up);
};

}  // namespace skingen
