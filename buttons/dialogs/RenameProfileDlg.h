#pragma once
// CRenameProfileDlg: the small skinned dialog with one text field in which
// the user edits a name (the macro page renames the current macro with
// it). The caller sets the text, runs the dialog modally and on IDOK reads
// the edited text back; Cancel and the close button leave it as it was.
// Enter and Escape do nothing: only the three buttons end the dialog.

#include <string>

#include "controls/SkinDialog.h"

class CRenameProfileDlg : public CSkinDialog {
 public:
  // Rectangles in window pixels (left, top, right, bottom).
  static constexpr platform::Rect kOkRect{165, 252, 269, 274};
  static constexpr platform::Rect kCancelRect{272, 252, 376, 274};
  static constexpr platform::Rect kCloseRect{362, 10, 388, 36};
  static constexpr platform::Rect kFieldRect{49, 128, 151, 143};

  explicit CRenameProfileDlg(CWnd* owner = nullptr);

  void SetText(std::string text) { text_ = std::move(text); }
  const std::string& GetText() const { return text_; }

  const CClrEdit& Field() const { return field_; }

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnDestroy() override;
  void OnAccept() override;

 private:
  // Puts the text into the field and gives it the keyboard focus.
  void FocusField();

  std::string text_;
  // The picture whose non-white pixels would shape the window. The dialog
  // is given none, so it stays rectangular.
  platform::Bitmap mask_;
  CClrEdit field_;
};
