#pragma once
// CClrEdit: a number field with its own text and background colours and
// font, which tells its parent about every key release (kNumberFieldKeyUp)
// so owners can react while the user types. Its font is made when the
// object is constructed, with the caption face name of that moment; its
// owner may give it another face (SetFaceName).

#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/stdctl/Edit.h"

namespace controls {
// Posted to the parent on every key release in the field: wParam the
// virtual key, lParam 0. Posted also for keys that change nothing.
inline constexpr UINT kNumberFieldKeyUp = 0x1402;
}  // namespace controls

class CClrEdit : public CEdit {
 public:
  static constexpr platform::ColorRef kDefaultTextColor = platform::MakeColorRef(239, 204, 0);
  static constexpr platform::ColorRef kDefaultBackColor = platform::MakeColorRef(0, 0, 0);
  static constexpr int kFontHeight = 13;
  static constexpr int kFontWeight = 500;

  CClrEdit();

  // Owners set both colours after creating the field; each redraws it.
  void SetTextColor(platform::ColorRef color);
  void SetBackColor(platform::ColorRef color);
  platform::ColorRef TextColor() const { return textColor_; }
  platform::ColorRef BackColor() const { return backColor_; }
  const platform::Font& FieldFont() const { return font_; }
  // The face of the field's text; an empty name is the default face.
  void SetFaceName(std::string faceName);

 protected:
  // The reflected colour request: the field's colours and font.
  bool CtlColor(CTLCOLOR& colors, UINT message) override;
  void OnKeyUp(UINT vk, UINT repeatCount, UINT flags) override;

 private:
  platform::ColorRef textColor_ = kDefaultTextColor;
  platform::ColorRef backColor_ = kDefaultBackColor;
  platform::Font font_;
};
