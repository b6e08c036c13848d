#pragma once
// CBaseKeyPressDlg: a skinned dialog that turns every key press and release
// made while it runs into an event of its key list, before the keys do
// anything else: auto-repeated presses and the Windows and Applications
// keys are not captured, Space is captured and then swallowed (it does not
// press the focused button), and Enter and Escape are captured without
// ending the dialog. Only single-key mode is built: the list holds the last
// key pressed.

#include <string>

#include "buttons/model/KeyCapture.h"
#include "controls/SkinDialog.h"

class CBaseKeyPressDlg : public CSkinDialog {
 public:
  CBaseKeyPressDlg(CWnd* owner, std::string skinFile);

  bool PreTranslateMessage(MSG* msg) override;

  const buttons::KeyCapture& KeyList() const { return capture_; }

 protected:
  // One captured event; the base applies it to the list and calls
  // OnKeyListChanged when the list changed.
  virtual void OnKeyEvent(const buttons::KeyEvent& event);
  // The list changed (an event, or loading it from an assignment).
  virtual void OnKeyListChanged() {}

  buttons::KeyCapture capture_;
};
