#include "app/pages/macro/MacroPage.h"

#include "app/ConfigDlg.h"
#include "buttons/dialogs/RenameProfileDlg.h"
#include "buttons/menu/BmpMenuContent.h"
#include "buttons/menu/MacroPageMenus.h"
#include "buttons/model/MenuChoice.h"
#include "buttons/model/TextLookup.h"
#include "external/HookLibrary.h"
#include "macros/controls/MacroListMessages.h"
#include "macros/controls/MacroNameMenu.h"
#include "macros/dialogs/EditDelay.h"
#include "macros/model/MacroFile.h"
#include "platform/os/Clock.h"
#include "platform/os/Folders.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "skin/LanguageStrings.h"

namespace app {
namespace {

constexpr char kSection[] = "BUTTONPAGE";
// The popup-menu slot of each of the page's menus.
constexpr int kEditMenuTarget = 0;
constexpr int kMouseClickMenuTarget = 1;
// Positions of the editing menu's items.
enum EditMenuItem { kInsertItem = 0, kCopyItem = 1, kCutItem = 2, kPasteItem = 3 };

platform::Point BelowLeftCorner(const CWnd& w) {
  const platform::Rect r = w.GetWindowRect();
  return {r.left, r.bottom};
}

}  // namespace

MacroPage::MacroPage(CConfigDlg& dlg, HookSwitch enableHook)
    : dlg_(dlg), enableHook_(std::move(enableHook)), view_(dlg) {
  if (!enableHook_) enableHook_ = [this](int on) { dlg_.Hook().EnableHook(on); };
}

macros::MacroModel& MacroPage::Model() {
  if (!model_) {
    macros::MacroLibrary library(dlg_.Store().settingsPath(), dlg_.MacroFolder());
    model_.emplace(std::move(library), macros::LoadMacroTexts(dlg_.LanguageFile()), &dlg_.Link());
    model_->SetAnnouncer(&dlg_.Store().announcer());
  }
  return *model_;
}

std::string MacroPage::Text(const char* key) const { return LookupText(dlg_.LanguageFile(), kSection, key); }

void MacroPage::Show(const macros::MacroOutcome& outcome) { view_.Show(Model(), outcome); }

void MacroPage::TakeListSelection() { Model().Select(view_.ListSelection()); }

// ---- set-up ----------------------------------------------------------------------

void MacroPage::OnShown() {
  const macros::MacroOutcome outcome = Model().PageShown();
  view_.SetLoopFieldUsable(true);
  view_.ShowDelayMode(Model());
  Show(outcome);
}

void MacroPage::SelectFirstMacro() {
  view_.SetLoopFieldUsable(true);
  Show(Model().ShowFirstMacro());
}

void MacroPage::SelectMacro(int index) {
  view_.SetLoopFieldUsable(true);
  Show(Model().ChooseMacro(index));
}

bool MacroPage::OpenMacroNameList() {
  macros::MacroLibrary& library = Model().library();
  if (library.LoadMacroList() == 0) return false;
  const CWnd* button = dlg_.Controls().Window(Ctl::kMacroName);
  if (!button) return true;
  auto list = std::make_unique<CMacroNameMenu>(&dlg_, BelowLeftCorner(*button), library.names());
  if (list->Create()) dlg_.OpenMacroNameList(std::move(list));
  return true;
}

// ---- library ------------------------------------------------------------------------

std::vector<std::string> MacroPage::ListedNames() {
  Model().library().LoadMacroList();
  return Model().library().names();
}

void MacroPage::NewMacro() {
  enableHook_(0);
  view_.SetLoopFieldUsable(true);
  const std::vector<std::string> before = ListedNames();
  const macros::MacroOutcome outcome = Model().NewMacro(Text("NEWMACRO"));
  TellNameDoesNotFit(outcome);
  Show(outcome);
  dlg_.ButtonsPage().MacroLibraryChanged(before);
}

void MacroPage::TellNameDoesNotFit(const macros::MacroOutcome& outcome) {
  if (outcome.nameDoesNotFit) ::MessageBox(&dlg_, Text("NAMECHARS"), Text("WARN"), MB_OK);
}

void MacroPage::RenameMacro() {
  if (!Model().HasMacro()) return;
  CRenameProfileDlg dialog(&dlg_);
  dialog.SetText(Model().currentName());
  if (dialog.DoModal() != IDOK) return;
  const std::vector<std::string> before = ListedNames();
  const std::string oldName = Model().currentName();
  const macros::MacroOutcome outcome = Model().RenameMacro(dialog.GetText());
  TellNameDoesNotFit(outcome);
  Show(outcome);
  if (outcome.saved) dlg_.ButtonsPage().MacroLibraryChanged(before, oldName, Model().currentName());
}

void MacroPage::DeleteMacro() {
  if (!Model().HasMacro()) return;
  if (::MessageBox(&dlg_, Text("WARN2"), Text("WARN"), MB_OKCANCEL) != IDOK) return;
  view_.SetLoopFieldUsable(true);
  const std::vector<std::string> before = ListedNames();
  Show(Model().DeleteMacro());
  dlg_.ButtonsPage().MacroLibraryChanged(before);
}

std::string MacroPage::AskMacroFile(bool open) {
  // The program folder is no place for the user's files (installed, it is
  // not even writable): the first question starts at home.
  const FileKind kind{macros::kMacroExtension, Text("MACROFILENAME") + "(*" + macros::kMacroExtension + ")",
                      platform::os::HomeFolder()};
  const std::string proposed = open ? std::string() : Model().currentName() + macros::kMacroExtension;
  return files_.Ask(dlg_, kind, open, proposed);
}

void MacroPage::ImportMacro() {
  if (Model().library().IsFull()) return;
  const std::string path = AskMacroFile(true);
  if (path.empty()) return;
  const std::vector<std::string> before = ListedNames();
  const macros::MacroOutcome outcome = Model().ImportMacro(path);
  if (outcome.unreadable || outcome.nameDoesNotFit) {
    TellFileProblem(dlg_, path, outcome.unreadable ? "CANNOTREAD" : "NAMECHARS");
    return;
  }
  view_.SetLoopFieldUsable(true);
  Show(outcome);
  dlg_.ButtonsPage().MacroLibraryChanged(before);
}

void MacroPage::ExportMacro() {
  if (!Model().HasMacro()) return;
  const std::string path = AskMacroFile(false);
  if (!path.empty()) Show(Model().ExportMacro(path));
}

// ---- recording ------------------------------------------------------------------------

void MacroPage::StartRecording() {
  const macros::MacroOutcome outcome = Model().StartRecording();
  enableHook_(1);
  Show(outcome);
  if (CWnd* list = dlg_.Controls().MacroList()) list->UpdateWindow();
}

void MacroPage::StartInsertRecording() {
  const macros::MacroOutcome outcome = Model().StartInsertRecording();
  enableHook_(1);
  Show(outcome);
}

void MacroPage::StopRecording() {
  if (!Model().recording()) return;
  enableHook_(0);
  // Every control locked at the start is usable again, the loop count field included.
  view_.SetLoopFieldUsable(true);
  Show(Model().StopRecording());
  static_cast<CWnd&>(dlg_).RedrawWindow();
}

LRESULT MacroPage::OnHookKey(WPARAM vk, LPARAM flags) {
  macros::MacroModel& model = Model();
  if (!model.recording()) return 0;
  const std::string fieldBefore = view_.FixedDelayFieldText();
  model.SetFixedDelayText(fieldBefore);
  const int taken = model.OnHookKey(std::int64_t(vk), std::int64_t(flags), platform::os::TickCount());
  if (taken == 1) {
    view_.ShowRecordedEntries(model);
    if (model.fixedDelayText() != fieldBefore) view_.ShowFixedDelay(model);
  }
  return taken;
}

// ---- editing --------------------------------------------------------------------------

void MacroPage::MoveEntryUp() {
  TakeListSelection();
  Show(Model().MoveUp());
}

void MacroPage::DeleteEntry() {
  TakeListSelection();
  Show(Model().DeleteEntry());
}

void MacroPage::MoveEntryDown() {
  TakeListSelection();
  Show(Model().MoveDown());
}

void MacroPage::OpenEditMenuAt(platform::Point screen) {
  const buttons::TextLookup text = buttons::LanguageTextLookup(dlg_.LanguageFile());
  dlg_.OpenPopupMenu(buttons::OpenBmpMenu(&dlg_, buttons::MacroEditBmpMenu(text), screen), kEditMenuTarget);
}

void MacroPage::OpenEditMenu() {
  if (const CWnd* button = dlg_.Controls().Window(Ctl::kEditMenu)) OpenEditMenuAt(BelowLeftCorner(*button));
}

void MacroPage::OpenMouseClickMenu() {
  const CWnd* button = dlg_.Controls().Window(Ctl::kMouseClickMenu);
  if (!button) return;
  const buttons::TextLookup text = buttons::LanguageTextLookup(dlg_.LanguageFile());
  dlg_.OpenPopupMenu(buttons::OpenBmpMenu(&dlg_, buttons::MouseClickBmpMenu(text), BelowLeftCorner(*button)),
                     kMouseClickMenuTarget);
}

void MacroPage::OnMenuChoice(WPARAM wParam, LPARAM lParam) {
  const buttons::MenuChoice choice = buttons::MenuChoice::FromMessage(wParam, lParam);
  if (dlg_.PopupTarget() == kEditMenuTarget) {
    ChooseEditMenuItem(choice.item);
    return;
  }
  const int button = buttons::MouseClickButtonOfCommand(choice.topId);
  if (button == 0) return;
  TakeListSelection();
  Model().SetFixedDelayText(view_.FixedDelayFieldText());
  Show(Model().InsertMouseClick(std::uint8_t(button)));
}

void MacroPage::ChooseEditMenuItem(int position) {
  TakeListSelection();
  switch (position) {
    case kInsertItem: StartInsertRecording(); break;
    case kCopyItem: Show(Model().Copy()); break;
    case kCutItem: Show(Model().Cut()); break;
    case kPasteItem: Show(Model().Paste()); break;
    default: break;
  }
}

void MacroPage::OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const macros::MacroListClick click = macros::UnpackMacroListClick(wParam, lParam);
  switch (message) {
    case macros::kMacroListRightClick:
      if (dlg_.CurrentPage() != kMacroPage || !Model().CanOpenEditingMenu()) return;
      Model().Select(click.index);
      if (platform::Point at; ::GetCursorPos(&at)) OpenEditMenuAt(at);
      break;
    case macros::kMacroListLeftPress: Model().Select(click.index); break;
    case macros::kMacroListDelayDblClk: EditDelay(click.index); break;
    case macros::kMacroListMoveDblClk: EditMovement(click.index); break;
    default: break;
  }
}

std::optional<int> MacroPage::AskValue(CEditDelay::Purpose purpose, int value, int largest,
                                       const std::string& prompt) {
  CEditDelay dialog(&dlg_);
  dialog.SetPurpose(purpose);
  dialog.SetValue(value);
  dialog.SetLargest(largest);
  dialog.SetPrompt(prompt);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return dialog.GetValue();
}

void MacroPage::EditDelay(int index) {
  if (Model().recording()) return;
  const auto ms = AskValue(CEditDelay::Purpose::kDelay, Model().DelayDialogValue(index),
                           macros::MacroEditor::kLongestEditedDelayMs, Text("INSERTNEWDELAY"));
  if (ms) Show(Model().EditDelay(index, *ms));
}

void MacroPage::EditMovement(int index) {
  if (Model().recording()) return;
  const macros::Movement movement = Model().MovementDialogValue(index);
  if (movement.direction == macros::MoveDirection::kNone) return;
  const auto size = AskValue(CEditDelay::Purpose::kMovement, movement.size,
                             macros::MovementLimit(movement.direction), Text("INSERTNEWMOVE"));
  if (size) Show(Model().EditMovement(index, *size));
}

// ---- loop and delay mode ------------------------------------------------------------

void MacroPage::OnLoopSwitch() {
  const macros::MacroOutcome outcome = Model().ToggleLoop();
  view_.SetLoopFieldUsable(Model().loopOn());
  Show(outcome);
}

void MacroPage::OnLoopCountKey(WPARAM) {
  if (Model().recording()) return;
  const std::string typed = view_.LoopFieldText();
  const macros::MacroOutcome outcome = Model().ApplyLoopCount(typed);
  if (Model().loopText() != typed) view_.ShowLoop(Model());
  view_.ShowUsable(Model());
  (void)outcome;
}

void MacroPage::SetDelayMode(int mode) {
  if (mode < 0 || mode > 2) return;
  Model().SetDelayMode(macros::DelayMode(mode));
  view_.ShowDelayMode(Model());
  view_.ShowUsable(Model());
}

}  // namespace app
