#pragma once
// COwnColorSelect: the lighting page's colour picker, a 220 x 253 child
// window. A colour field for the current hue, a hue bar to choose the hue
// from, red, green and blue number fields with step buttons, and a hex
// field showing the colour value. Every colour the user picks is posted to
// the parent as kColorPicked (colour, 0). What the picker holds and how
// events change it is ColorPickerState; this class is its window.

#include "controls/BitmapBtn.h"
#include "controls/ClrEdit.h"
#include "pages/model/ColorPickerPicture.h"
#include "pages/model/ColorPickerState.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"

#include <array>

class COwnColorSelect : public CWnd {
 public:
  static constexpr UINT kId = 10012;
  static constexpr UINT kRedFieldId = 0x5003;
  static constexpr UINT kGreenFieldId = 0x5004;
  static constexpr UINT kBlueFieldId = 0x5005;
  static constexpr UINT kHexFieldId = 0x5006;

  COwnColorSelect() = default;

  using CWnd::Create;
  // A visible child of `parent` with its top-left corner at `topLeft`.
  bool Create(CWnd* parent, platform::Point topLeft, UINT id = kId);

  // Entering the lighting page: hue row 1, red hue, marker home, current
  // colour `ledColor`; the number fields and the hex field show it; redrawn.
  void Reset(platform::ColorRef ledColor);

  const pages::ColorPickerState& State() const { return state_; }
  // The picture as last drawn (before the child fields drew over it).
  const platform::Bitmap& Picture() const { return picture_; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Apply(const pages::PickerResponse& response);
  void Redraw();
  // Marks for repainting the parts where `fresh` differs from the picture
  // shown: a pick moves the ring and recolours the swatch, nothing else.
  void InvalidateChanges(const platform::Bitmap& fresh);
  void ShowColorTexts();
  void FieldsEdited();

  pages::ColorPickerState state_;
  pages::ColorPickerPictures pictures_;
  platform::Bitmap picture_;
  std::array<CClrEdit, 3> channelFields_;
  CClrEdit hexField_;
  std::array<CBitmapBtn, 6> stepButtons_;
};
