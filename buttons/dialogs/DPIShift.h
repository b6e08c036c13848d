#pragma once
// CDPIShift: the DPI-shift dialog, in which the user picks one of four
// steps ("250", "500", "750", "1000") from the step menu. It always starts
// at step 1, whatever the slot held; after IDOK the caller reads the step
// and stores it (function 15). Results: IDOK or IDCANCEL.

#include <array>
#include <memory>

#include "buttons/menu/BmpMenu.h"
#include "buttons/model/DpiShiftStep.h"
#include "controls/SkinDialog.h"

class CDPIShift : public CSkinDialog {
 public:
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{167, 250, 268, 275};
  static constexpr platform::Rect kCancelRect{275, 250, 376, 275};
  static constexpr platform::Rect kStepRect{33, 127, 171, 152};

  explicit CDPIShift(CWnd* owner = nullptr);
  ~CDPIShift() override;

  // The chosen step, 1 to 4.
  int GetStep() const { return step_.step(); }
  const CBitmapBtn& StepButton() const { return stepButton_; }
  // The open step menu; null when none.
  const buttons::CBmpMenu* StepMenu() const { return menu_.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate() override;
  void OnDestroy() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void OpenStepMenu();
  void CloseStepMenu();

  buttons::DpiShiftStep step_;
  std::unique_ptr<buttons::CBmpMenu> menu_;
  CBitmapBtn stepButton_;
  // The skin has no close button or labels in this dialog: they have empty
  // rectangles and take no space.
  std::array<CStaticTrans, 4> labels_;
};
