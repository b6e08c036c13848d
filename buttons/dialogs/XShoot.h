#pragma once
// CXShoot: the XShoot dialog. It edits the data of an XShoot assignment
// (function 9): the trigger (left, right or middle mouse button, chosen
// from the source menu, or a keyboard key typed into the trigger field)
// and two numbers from 1 to 255. On OK it writes them into the slot of the
// current profile; Cancel and the close button leave the slot untouched.
// Results: IDOK or IDCANCEL.

#include <array>
#include <memory>

#include "buttons/menu/BmpMenu.h"
#include "buttons/model/XShootValues.h"
#include "controls/SkinDialog.h"
#include "buttons/dialogs/SlotTarget.h"
#include "settings/MouseSettings.h"

class CXShoot : public CSkinDialog {
 public:
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{165, 252, 269, 274};
  static constexpr platform::Rect kCancelRect{272, 252, 376, 274};
  static constexpr platform::Rect kCloseRect{364, 12, 388, 36};
  static constexpr platform::Rect kTriggerRect{38, 83, 130, 98};
  static constexpr platform::Rect kSourceRect{131, 82, 147, 99};
  static constexpr platform::Rect kFirstFieldRect{38, 133, 146, 148};
  static constexpr platform::Rect kSecondFieldRect{38, 183, 146, 198};

  explicit CXShoot(CWnd* owner = nullptr);
  ~CXShoot() override;

  void SetTarget(settings::MouseSettings* settings, int slot) { target_.Set(settings, slot); }

  const buttons::XShootValues& Values() const { return values_; }
  const CClrEdit& TriggerField() const { return trigger_; }
  const CClrEdit& FirstField() const { return firstField_; }   // Param2
  const CClrEdit& SecondField() const { return secondField_; } // Param1
  // The open source menu; null when none.
  const buttons::CBmpMenu* SourceMenu() const { return menu_.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnDestroy() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnAccept() override;
  void OnLButtonDown(UINT flags, platform::Point point) override;

 private:
  void OpenSourceMenu();
  void CloseSourceMenu();
  void OnSourceChosen(LPARAM lParam);
  // Shows the trigger as the values hold it, without taking it as typing.
  void ShowTrigger();
  void NumberChanged(CClrEdit& field, bool first);

  SlotTarget target_;
  buttons::XShootValues values_;
  bool settingTrigger_ = false;  // the dialog itself is writing the trigger field
  std::unique_ptr<buttons::CBmpMenu> menu_;
  CBitmapBtn source_;
  CClrEdit trigger_;
  CClrEdit firstField_;
  CClrEdit secondField_;
  // Caption keys 7 to 10 of the skin.
  std::array<CStaticTrans, 4> labels_;
};
