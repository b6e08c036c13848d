#include "app/pages/buttons/AssignmentDialogs.h"

#include "buttons/dialogs/DPIShift.h"
#include "buttons/dialogs/KeyExDlg.h"
#include "buttons/dialogs/XShoot.h"

namespace app {
namespace {

int Result(int modalResult) { return modalResult == IDOK ? 1 : 2; }

}  // namespace

AssignmentDialogResult RunAssignmentDialog(CWnd& owner, buttons::AssignmentNext dialog,
                                           settings::MouseSettings& working, int slot) {
  using buttons::AssignmentNext;
  AssignmentDialogResult out;
  switch (dialog) {
    case AssignmentNext::kRunKeyDialog: {
      CKeyExDlg d(&owner);
      d.SetTarget(&working, slot);
      out.result = Result(d.DoModal());
      break;
    }
    case AssignmentNext::kRunXShootDialog: {
      CXShoot d(&owner);
      d.SetTarget(&working, slot);
      out.result = Result(d.DoModal());
      break;
    }
    case AssignmentNext::kRunDpiShiftDialog: {
      CDPIShift d(&owner);
      out.result = Result(d.DoModal());
      out.dpiShiftStep = d.GetStep();
      break;
    }
    default: break;
  }
  return out;
}

}  // namespace app
