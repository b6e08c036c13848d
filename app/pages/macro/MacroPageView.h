#pragma once
// MacroPageView: puts what the macro model holds onto the macro page's
// controls: the macro list and its selection, the two figures, the macro
// name button, the loop switch and count field, the delay-mode buttons, and
// which controls may be used (nothing while recording but the stop button;
// without a macro only "new" and "import", and those only while the library
// has room).

#include <string>

#include "macros/model/MacroModel.h"

namespace app {

class CConfigDlg;
class MainControls;

class MacroPageView {
 public:
  explicit MacroPageView(CConfigDlg& dlg) : dlg_(dlg) {}

  // Everything an operation's outcome names, then the controls' states.
  void Show(const macros::MacroModel& model, const macros::MacroOutcome& outcome);

  // The list refilled from the model, its selection, and both figures.
  void ShowEntries(const macros::MacroModel& model);
  // During a recording: the list and the entry counter only.
  void ShowRecordedEntries(const macros::MacroModel& model);
  void ShowMacro(const macros::MacroModel& model);
  void ShowLoop(const macros::MacroModel& model);
  void ShowDelayMode(const macros::MacroModel& model);
  void ShowFixedDelay(const macros::MacroModel& model);
  // Enables and disables the page's controls for the model's state.
  void ShowUsable(const macros::MacroModel& model);

  // The loop-count field is usable while a macro is shown, except after
  // looping was switched off.
  void SetLoopFieldUsable(bool usable) { loopFieldUsable_ = usable; }

  std::string LoopFieldText() const;
  std::string FixedDelayFieldText() const;
  // The list's selected item; -1 when none.
  int ListSelection() const;

 private:
  MainControls& Controls() const;
  void FillList(const macros::MacroModel& model);
  void ShowFigures(const std::string& totalDelay, const std::string& counter);

  CConfigDlg& dlg_;
  bool loopFieldUsable_ = true;
};

}  // namespace app
