#include "app/SkinPlaces.h"

namespace app {
namespace {

struct PlaceName {
  Ctl ctl;
  const char* key;
};

constexpr PlaceName kPlaceNames[] = {
    // performance page ("skin_advance.ini")
    {Ctl::kSeparateXY, "SeparateXY"},
    {Ctl::kAccelSwitch, "Acceleration"},
    {Ctl::kAngleOn, "AngleOn"},
    {Ctl::kAngleOff, "AngleOff"},
    {Ctl::kLiftFirst, "LiftLow"},
    {Ctl::kLiftSecond, "LiftHigh"},
    {Ctl::kDblClickUp, "DoubleClickUp"},
    {Ctl::kDblClickDown, "DoubleClickDown"},
    {Ctl::kDblClickValue, "DoubleClickValue"},
    {Ctl::kScrollUp, "ScrollUp"},
    {Ctl::kScrollDown, "ScrollDown"},
    {Ctl::kScrollValue, "ScrollValue"},
    {Ctl::kPerfSpareLabel1, "AngleLabel"},
    {Ctl::kPerfSpareLabel2, "LiftLabel"},
    // lighting page ("skin_color.ini")
    {Ctl::kDirectionBtn, "Direction"},
    {Ctl::kLightSpareLabel, "DirectionLabel"},
};

}  // namespace

const char* PlaceKey(Ctl c) {
  for (const PlaceName& n : kPlaceNames)
    if (n.ctl == c) return n.key;
  return nullptr;
}

platform::Rect PlacedRect(const ControlRow& row, const SkinFile& skin) {
  if (!row.rect.IsEmpty()) return row.rect;
  const char* key = PlaceKey(row.ctl);
  if (!key) return row.rect;
  return skin.Place(key).value_or(row.rect);
}

}  // namespace app
