#pragma once
// CKeyExDlg: the key capture dialog. It opens on the key a slot holds
// (shown highlighted), shows the name of each key the user presses
// instead, and on OK writes the key into the slot of the current profile as
// a single key press (Function 5, or 7 when no key was captured). Cancel
// and the close button leave the slot untouched. Results: IDOK or IDCANCEL.
//
// Every key is captured, Enter and Escape too (a button may send them);
// once a key was pressed in the dialog, Enter presses OK and Escape Cancel,
// so the dialog finishes from the keyboard: "A" then Enter stores A, Enter
// then Enter stores Enter.

#include "buttons/dialogs/BaseKeyPressDlg.h"
#include "macros/controls/MacroDisplay.h"
#include "buttons/dialogs/SlotTarget.h"
#include "settings/MouseSettings.h"

class CKeyExDlg : public CBaseKeyPressDlg {
 public:
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{165, 252, 269, 274};
  static constexpr platform::Rect kCancelRect{272, 252, 376, 274};
  static constexpr platform::Rect kCloseRect{362, 10, 388, 36};
  static constexpr platform::Rect kDisplayRect{49, 128, 151, 143};
  // The prompt above the display (caption key "11"), so the dialog says what
  // it waits for also while it shows the key a slot holds.
  static constexpr platform::Rect kPromptRect{49, 104, 376, 124};

  explicit CKeyExDlg(CWnd* owner = nullptr);

  // The record (the working copy) and the slot (0 to 7) of its current
  // profile that the dialog edits; set before it runs.
  void SetTarget(settings::MouseSettings* settings, int slot) { target_.Set(settings, slot); }

  const CMacroDisplay& Display() const { return display_; }

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnAccept() override;
  void OnKeyListChanged() override;
  bool PreTranslateMessage(MSG* msg) override;

 private:
  SlotTarget target_;
  CMacroDisplay display_;
  CStaticTrans prompt_;
};
