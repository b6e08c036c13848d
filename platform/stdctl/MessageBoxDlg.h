#pragma once
// The layer's message box: a small modal window with a title, the text
// wrapped to its width, and OK (MB_OK) or OK and Cancel (MB_OKCANCEL)
// buttons at the bottom right. OK is the default button and has the focus;
// Enter clicks the focused button, Escape answers Cancel (OK when there is
// no Cancel). The window is centred over its owner's top-level window.
//
// Tests find an open box among the top-level windows (FindOpen), read its
// text and title, and click its buttons at ButtonScreenRect.

#include <memory>
#include <string>
#include <string_view>

#include "platform/stdctl/PlainDialog.h"

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_TYPEMASK = 0xF;

class CButton;
class CStatic;

class CMessageBoxDlg : public CPlainDialog {
 public:
  static constexpr int kMargin = 16;
  static constexpr int kButtonWidth = 84;
  static constexpr int kButtonHeight = 26;
  static constexpr int kButtonGap = 10;
  static constexpr int kBottomMargin = 12;
  static constexpr int kMinWidth = 260;
  static constexpr int kMaxWidth = 460;

  CMessageBoxDlg(CWnd* owner, std::string_view text, std::string_view title, UINT type);
  ~CMessageBoxDlg() override;

  const std::string& Text() const { return text_; }
  bool HasCancel() const { return (type_ & MB_TYPEMASK) == MB_OKCANCEL; }
  // Screen rectangle of the button IDOK or IDCANCEL; empty when absent.
  platform::Rect ButtonScreenRect(int id) const;

  // The topmost open message box, or null.
  static CMessageBoxDlg* FindOpen();

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnCancel() override;

 private:
  platform::Rect ButtonRect(int index) const;  // client coordinates, 0 = rightmost

  std::string text_;
  UINT type_;
  int textHeight_ = 0;
  std::unique_ptr<CStatic> label_;
  std::unique_ptr<CButton> ok_, cancel_;
};

// Shows a message box and returns IDOK or IDCANCEL. `owner` (may be null)
// is disabled while it runs.
int MessageBox(CWnd* owner, std::string_view text, std::string_view title, UINT type = MB_OK);
