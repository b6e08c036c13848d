#pragma once
// CSkinDialog: the base of the program's small skinned modal dialogs. It
// reads the dialog's skin file, keeps the Main and Over screen images for
// the window's lifetime, sizes the window to Main when it is created (the
// platform then centres it over its owner at initialisation), paints Main
// over the whole window and erases nothing. Helpers place the skinned
// controls at their rectangles with their caption keys.
//
// Only the dialog's own buttons end it: its OK button runs the dialog's OK
// step (OnAccept) and ends it with IDOK, its Cancel and close buttons end it
// with IDCANCEL. A command without a control is ignored. Enter and Escape
// press the OK and Cancel buttons of a dialog that asks for it
// (FinishFromKeyboard), so it can be finished from the keyboard; without
// that neither key does anything. A close request from the desktop ends it
// as its Cancel button does.

#include <string>

#include "controls/BitmapBtn.h"
#include "controls/ClrEdit.h"
#include "controls/StaticTrans.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Dialog.h"
#include "skin/SkinFile.h"
#include "skin/SkinImages.h"

// The "Screen" keys of a skinned dialog's normal and hovered pictures.
struct SkinScreenKeys {
  const char* main = "Main";
  const char* over = "Over";
};

class CSkinDialog : public CDialog {
 public:
  using ScreenKeys = SkinScreenKeys;
  // `skinFile`: a file name in the skins folder, such as "skin_singlekey.ini".
  // A skin file without `keys.main` gives the dialog its "Main" and "Over"
  // pictures.
  CSkinDialog(CWnd* owner, std::string skinFile, ScreenKeys keys = {});
  ~CSkinDialog() override;

  const platform::Bitmap& MainImage() const { return main_; }
  const platform::Bitmap& OverImage() const { return over_; }

 protected:
  // Loads the skin and sizes the window; subclasses call it first, then
  // create their controls.
  int OnCreate() override;
  // Frees both screen images.
  void OnDestroy() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  void OnClose() override;
  bool PreTranslateMessage(MSG* msg) override;
  // Routes the OK, Cancel and close buttons and ignores commands without a
  // control; subclasses take their own controls' commands first and hand
  // the rest on.
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The dialog's own step when its OK button is clicked, before the dialog
  // ends with IDOK. Default: nothing.
  virtual void OnAccept() {}

  // The OK and Cancel buttons (caption keys 1 and 2) and the close button
  // (hover look, no caption) at their rectangles.
  void CreateEndButtons(const platform::Rect& ok, const platform::Rect& cancel, const platform::Rect& close);
  // From now on Enter presses the OK button and Escape the Cancel button.
  void FinishFromKeyboard() { keyboardEnds_ = true; }
  // Presses the OK button for VK_RETURN, else the Cancel button (either may
  // end the dialog); nothing before CreateEndButtons.
  void PressEndButtonFor(WPARAM vk);

  // Caption key `key` of the skin's "BUTTONPOS" section ("" when missing).
  std::string Caption(int key) const;
  const SkinFile& Skin() const { return skin_; }

  // A bitmap button at `rect` (left, top, right, bottom in window pixels)
  // whose four looks are cut from the screen images as `look` says, with
  // caption key `captionKey` (0: no caption).
  void CreateButton(CBitmapBtn& button, const platform::Rect& rect, ButtonLook look, int captionKey);
  // A transparent label with the caption of `captionKey` (0: no text).
  void CreateLabel(CStaticTrans& label, const platform::Rect& rect, int captionKey, DWORD align = SS_LEFT);
  // A number field in white on black, at most `limit` characters.
  void CreateField(CClrEdit& field, const platform::Rect& rect, UINT id, int limit, DWORD style);

  // True when the command came from `button`.
  static bool IsFrom(const CWnd& button, LPARAM lParam);

 private:
  SkinFile skin_;
  ScreenKeys keys_;
  platform::Bitmap main_;
  platform::Bitmap over_;
  CBitmapBtn ok_;
  CBitmapBtn cancel_;
  CBitmapBtn close_;
  bool keyboardEnds_ = false;
};
