#include "app/pages/macro/MacroPageView.h"

#include "app/ConfigDlg.h"
#include "controls/BitmapBtn.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/controls/MacroListFill.h"

namespace app {
namespace {

// Areas of the main window redrawn when a figure changes.
constexpr platform::Rect kTotalDelayArea{78, 462, 382, 492};
constexpr platform::Rect kEntryCounterArea{291, 453, 383, 502};

// Disabled while a recording runs (the start button too; the stop button
// is the one control enabled then).
constexpr Ctl kLockedWhileRecording[] = {
    Ctl::kMacroName,   Ctl::kMacroNew,     Ctl::kMacroRename,    Ctl::kMacroImport,
    Ctl::kMacroDelete, Ctl::kMacroExport,  Ctl::kDelayMode0,     Ctl::kDelayMode1,
    Ctl::kDelayMode2,  Ctl::kLoopSwitch,   Ctl::kLoopCountField, Ctl::kEntryUp,
    Ctl::kEntryDelete, Ctl::kEntryDown,    Ctl::kEditMenu,       Ctl::kMouseClickMenu,
    Ctl::kRecordStart,
};

// Usable only while a macro is shown (the two number fields have their own rules).
constexpr Ctl kNeedAMacro[] = {
    Ctl::kMacroName,  Ctl::kMacroDelete, Ctl::kMacroRename, Ctl::kMacroExport,
    Ctl::kRecordStart, Ctl::kDelayMode0, Ctl::kDelayMode1,  Ctl::kDelayMode2,
    Ctl::kLoopSwitch, Ctl::kEntryUp,     Ctl::kEntryDelete, Ctl::kEntryDown,
    Ctl::kEditMenu,   Ctl::kMouseClickMenu,
};

// Usable whenever the library has room, a macro shown or not.
constexpr Ctl kNeedRoom[] = {Ctl::kMacroNew, Ctl::kMacroImport};

constexpr Ctl kDelayModeButtons[] = {Ctl::kDelayMode0, Ctl::kDelayMode1, Ctl::kDelayMode2};

}  // namespace

MainControls& MacroPageView::Controls() const { return dlg_.Controls(); }

void MacroPageView::Show(const macros::MacroModel& model, const macros::MacroOutcome& outcome) {
  if (outcome.macroChanged) ShowMacro(model);
  if (outcome.listChanged) ShowEntries(model);
  if (outcome.fixedDelayChanged) ShowFixedDelay(model);
  ShowUsable(model);
}

void MacroPageView::FillList(const macros::MacroModel& model) {
  CListBoxEx* list = Controls().MacroList();
  if (!list) return;
  macros::FillMacroList(*list, model.items());
  list->SetCurSel(model.selection());
}

void MacroPageView::ShowFigures(const std::string& totalDelay, const std::string& counter) {
  dlg_.SetFigureTexts(totalDelay, counter);
  dlg_.InvalidateRect(&kTotalDelayArea, false);
  dlg_.InvalidateRect(&kEntryCounterArea, false);
}

void MacroPageView::ShowEntries(const macros::MacroModel& model) {
  FillList(model);
  ShowFigures(model.TotalDelayText(), model.EntryCounterText());
}

void MacroPageView::ShowRecordedEntries(const macros::MacroModel& model) {
  FillList(model);
  ShowFigures(dlg_.FirstFigure(), model.EntryCounterText());
}

void MacroPageView::ShowMacro(const macros::MacroModel& model) {
  if (CBitmapBtn* name = Controls().Button(Ctl::kMacroName)) {
    name->SetCaption(model.currentName(), 0, 0);
    name->Invalidate(false);
  }
  ShowLoop(model);
}

void MacroPageView::ShowLoop(const macros::MacroModel& model) {
  Controls().Check(Ctl::kLoopSwitch, model.loopOn());
  if (CWnd* field = Controls().Window(Ctl::kLoopCountField)) field->SetWindowText(model.loopText());
}

void MacroPageView::ShowDelayMode(const macros::MacroModel& model) {
  const int mode = static_cast<int>(model.delayMode());
  for (int i = 0; i < 3; ++i) Controls().Check(kDelayModeButtons[i], i == mode);
}

void MacroPageView::ShowFixedDelay(const macros::MacroModel& model) {
  if (CWnd* field = Controls().Window(Ctl::kDelayField)) field->SetWindowText(model.fixedDelayText());
}

void MacroPageView::ShowUsable(const macros::MacroModel& model) {
  const MainControls& c = Controls();
  if (model.recording()) {
    for (Ctl ctl : kLockedWhileRecording) c.Enable(ctl, false);
    c.Enable(Ctl::kRecordStop, true);
    return;
  }
  const bool has = model.HasMacro();
  for (Ctl ctl : kNeedAMacro) c.Enable(ctl, has);
  for (Ctl ctl : kNeedRoom) c.Enable(ctl, !model.library().IsFull());
  c.Enable(Ctl::kRecordStop, false);
  c.Enable(Ctl::kDelayField, has && model.delayMode() == macros::DelayMode::kFixed);
  c.Enable(Ctl::kLoopCountField, has && loopFieldUsable_);
}

std::string MacroPageView::LoopFieldText() const {
  const CWnd* field = Controls().Window(Ctl::kLoopCountField);
  return field ? field->GetWindowText() : std::string();
}

std::string MacroPageView::FixedDelayFieldText() const {
  const CWnd* field = Controls().Window(Ctl::kDelayField);
  return field ? field->GetWindowText() : std::string();
}

int MacroPageView::ListSelection() const {
  const CListBoxEx* list = Controls().MacroList();
  return list ? list->GetCurSel() : -1;
}

}  // namespace app
