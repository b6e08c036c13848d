#pragma once
// CGunfireDlg: the fire-key dialog. It edits the data of a fire-key
// assignment (function 101): a speed on a slider (10 to 200) and two
// numbers, and on OK writes them into the slot of the current profile; the
// caller then sets Function 101. Cancel and the close button leave the slot
// untouched. The window can be dragged by its background. Results: IDOK or
// IDCANCEL.

#include <array>

#include "buttons/model/GunfireValues.h"
#include "controls/PngHSliderBar.h"
#include "controls/SkinDialog.h"
#include "buttons/dialogs/SlotTarget.h"
#include "settings/MouseSettings.h"

class CGunfireDlg : public CSkinDialog {
 public:
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{167, 250, 268, 275};
  static constexpr platform::Rect kCancelRect{275, 250, 376, 275};
  static constexpr platform::Rect kCloseRect{363, 11, 388, 36};
  static constexpr platform::Rect kValueLabelRect{74, 100, 106, 113};
  static constexpr platform::Rect kSliderRect{30, 118, 371, 133};
  static constexpr platform::Rect kSecondFieldRect{111, 181, 194, 205};
  static constexpr platform::Rect kFirstFieldRect{280, 181, 359, 205};

  explicit CGunfireDlg(CWnd* owner = nullptr);

  void SetTarget(settings::MouseSettings* settings, int slot) { target_.Set(settings, slot); }

  // What the dialog shows now.
  const buttons::GunfireValues& Values() const { return values_; }
  const CClrEdit& FirstField() const { return firstField_; }
  const CClrEdit& SecondField() const { return secondField_; }
  const CStaticTrans& ValueLabel() const { return valueLabel_; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnAccept() override;
  void OnLButtonDown(UINT flags, platform::Point point) override;

 private:
  void ShowSliderValue();
  void CorrectFields();

  SlotTarget target_;
  buttons::GunfireValues values_;
  // Caption keys 3 to 7 of the skin.
  std::array<CStaticTrans, 5> labels_;
  CStaticTrans valueLabel_;
  CPngHSliderBar slider_;
  CClrEdit secondField_;  // Param2
  CClrEdit firstField_;   // Param1
};
