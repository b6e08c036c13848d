#pragma once
// CDialog: a top-level window built from code (no templates) that can run
// modally. A subclass gives its rectangle with SetDialogRect() (usually in
// its constructor) and creates its controls in OnCreate or OnInitDialog.
//
// DoModal(): creates the window (WM_CREATE, then WM_INITDIALOG), shows and
// activates it, disables the owner, runs a nested message loop until
// EndDialog(), then re-enables and re-activates the owner, destroys the
// window and returns the result. Modal loops nest: an inner loop ends before
// the outer one can. The loop holds handles only, so windows (the dialog
// included) may be destroyed or deleted while it runs; a dialog whose window
// was destroyed without EndDialog ends with -1.
//
// Default pre-translation: a key-down of Enter sends WM_COMMAND IDOK and
// Escape IDCANCEL to the dialog; OnOK/OnCancel end it. A close request
// (WM_CLOSE) sends WM_COMMAND IDCANCEL with no control.

#include "platform/ui/Wnd.h"

class CDialog : public CWnd {
 public:
  // `owner`: the window the dialog belongs to; disabled while it runs
  // modally (its top-level window is meant). Null: no owner. Its window is
  // looked up when the dialog is created, so the owner may get its window
  // after this constructor ran, but the object must still exist then.
  explicit CDialog(CWnd* owner = nullptr);
  ~CDialog() override;

  // Runs the dialog modally; the result passed to EndDialog, or -1 when the
  // window could not be created or was destroyed without EndDialog.
  virtual int DoModal();
  // Creates the dialog modeless (WM_CREATE, WM_INITDIALOG) and shows it
  // when the style has WS_VISIBLE. `owner` replaces the constructor's when
  // given.
  bool CreateModeless(CWnd* owner = nullptr);
  // Ends a modal run with `result` (the window goes when the loop returns);
  // a modeless dialog is hidden.
  void EndDialog(int result);

  // Screen rectangle of the window; with `centre`, only its size counts and
  // the dialog is centred over its owner (the work area when it has none).
  void SetDialogRect(const platform::Rect& rect, bool centre = false);
  // Style bits of the window (default WS_POPUP | WS_VISIBLE).
  void SetDialogStyle(DWORD style) { style_ = style; }
  CWnd* GetDialogOwner() const;

  bool PreTranslateMessage(MSG* msg) override;
  // WM_INITDIALOG reaches OnInitDialog; the rest goes to CWnd.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // After WM_CREATE, before the window is shown. Default: true.
  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  // IDOK and IDCANCEL reach OnOK/OnCancel; everything else the base.
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool CreateDialogWindow();

  HWND OwnerHandle() const;

  CWnd* ownerWnd_ = nullptr;
  HWND owner_ = nullptr;  // the owner's window once the dialog was created
  platform::Rect rect_ = platform::Rect::FromXYWH(0, 0, 300, 200);
  bool centre_ = true;
  DWORD style_ = WS_POPUP | WS_VISIBLE;
};
