#pragma once
// What the main window asks of the macro page: its buttons, the messages of
// its list, its number fields and the hook library's key reports. The
// hooks here do nothing; the macro page work overrides them.

#include "platform/ui/Messages.h"

namespace app {

class MacroPageActions {
 public:
  virtual ~MacroPageActions() = default;
  virtual void OnLoopSwitch() {}
  virtual void MoveEntryUp() {}
  virtual void DeleteEntry() {}
  virtual void MoveEntryDown() {}
  virtual void OpenEditMenu() {}
  virtual void OpenMouseClickMenu() {}
  virtual void RenameMacro() {}
  virtual void NewMacro() {}
  // Only while the library holds fewer than 20 macros.
  virtual void ImportMacro() {}
  virtual void ExportMacro() {}
  virtual void DeleteMacro() {}
  // mode 0, 1 or 2.
  virtual void SetDelayMode(int /*mode*/) {}
  // Reloads the library; false when it is empty (no list is opened, and
  // the command skips its default processing).
  virtual bool OpenMacroNameList() { return true; }
  virtual void StopRecording() {}
  virtual void StartRecording() {}
  // An item of the editing or mouse-click menu was chosen (menu closed).
  virtual void OnMenuChoice(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  // Macro number `index` of the library was chosen in the name list.
  virtual void SelectMacro(int /*index*/) {}
  // The library's first macro, if any, becomes the current one.
  virtual void SelectFirstMacro() {}
  // A key went down or up (hook library); 1 when it was taken.
  virtual LRESULT OnHookKey(WPARAM /*vk*/, LPARAM /*flags*/) { return 0; }
  // A key was released in the loop-count field.
  virtual void OnLoopCountKey(WPARAM /*vk*/) {}
  // Right click, left click, double click on a delay or on a movement in
  // the list (0x3400, 0x3402, 0x3403, 0x3404).
  virtual void OnListMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  // Entering the page: the page's own set-up.
  virtual void OnShown() {}
};

}  // namespace app
