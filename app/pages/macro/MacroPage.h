#pragma once
// MacroPage: the macro page's logic inside the main window. Its commands
// and messages become calls of the macro model (macros/model), which writes
// the files and tells the device service; the page then shows what the
// model says changed (MacroPageView) and runs the dialogs and menus the
// user answers: the macro name list, the rename dialog, the delete
// confirmation, the file dialogs, the editing and mouse-click menus and the
// value dialog for delays and movements.
//
// Sections: set-up - library - recording - editing - loop and delay mode.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/pages/MacroPageActions.h"
#include "app/pages/files/FileQuestion.h"
#include "app/pages/macro/MacroPageView.h"
#include "macros/dialogs/EditDelay.h"
#include "macros/model/MacroModel.h"

namespace app {

class CConfigDlg;

class MacroPage : public MacroPageActions {
 public:
  // Switches the hook library's key reports on (1) or off (0).
  using HookSwitch = std::function<void(int)>;

  // `enableHook` defaults to the loaded hook library's enablehook.
  explicit MacroPage(CConfigDlg& dlg, HookSwitch enableHook = {});

  // ---- set-up ------------------------------------------------------------
  void OnShown() override;
  void SelectFirstMacro() override;
  void SelectMacro(int index) override;
  bool OpenMacroNameList() override;

  // ---- library -----------------------------------------------------------
  void NewMacro() override;
  void RenameMacro() override;
  void DeleteMacro() override;
  void ImportMacro() override;
  void ExportMacro() override;

  // ---- recording ---------------------------------------------------------
  void StartRecording() override;
  void StopRecording() override;
  LRESULT OnHookKey(WPARAM vk, LPARAM flags) override;

  // ---- editing -----------------------------------------------------------
  void MoveEntryUp() override;
  void DeleteEntry() override;
  void MoveEntryDown() override;
  void OpenEditMenu() override;
  void OpenMouseClickMenu() override;
  void OnMenuChoice(WPARAM wParam, LPARAM lParam) override;
  void OnListMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // ---- loop and delay mode -----------------------------------------------
  void OnLoopSwitch() override;
  void OnLoopCountKey(WPARAM vk) override;
  void SetDelayMode(int mode) override;

  // The model, made on first use (the main window knows its folders only
  // once it is initialised).
  macros::MacroModel& Model();

 private:
  void Show(const macros::MacroOutcome& outcome);
  // A name the settings file cannot hold was refused: says so in a message box.
  void TellNameDoesNotFit(const macros::MacroOutcome& outcome);
  std::string Text(const char* key) const;
  // The library list as the settings file holds it now: what a library
  // operation starts from, for the buttons that play its macros.
  std::vector<std::string> ListedNames();
  // The model's selection taken from the list, where the user made it.
  void TakeListSelection();
  void OpenEditMenuAt(platform::Point screen);
  void ChooseEditMenuItem(int position);
  void StartInsertRecording();
  void EditDelay(int index);
  void EditMovement(int index);
  // Runs the value dialog; the value typed on OK, nothing on Cancel.
  std::optional<int> AskValue(CEditDelay::Purpose purpose, int value, int largest, const std::string& prompt);
  // Runs the open or save dialog for macro files; the chosen path or empty.
  std::string AskMacroFile(bool open);

  CConfigDlg& dlg_;
  HookSwitch enableHook_;
  MacroPageView view_;
  FileQuestion files_;
  std::optional<macros::MacroModel> model_;
};

}  // namespace app
