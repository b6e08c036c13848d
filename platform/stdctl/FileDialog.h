#pragma once
// CFileDialog: the layer's open and save dialogs. A plain modal window with
// a fixed layout (the rectangles below, in the dialog's client coordinates,
// are stable so tests and users find the same things in the same places):
//
//   places          home, desktop, documents (those that exist) and the
//                   caller's own places; choosing one shows that folder
//   folder field    the folder shown; type a path and press Enter to go there
//   list            ".." (up), the subfolders ("name/") and the files that
//                   match the filter; a click puts a file's name in the name
//                   field, a double click opens a folder or chooses a file
//   name field      the file name; Enter or OK chooses it. A name with "*"
//                   or "?" filters the list instead (going first to a folder
//                   written before it); a folder name opens it
//   type text       the description of the filter in use
//   read-only box   only without OFN_HIDEREADONLY
//   OK, Cancel
//
// Choosing: a name without extension gets the default extension (save
// form; the open form too when only the extended name exists). The open
// form accepts only an existing file. The save form asks before replacing an
// existing file with OFN_OVERWRITEPROMPT (OK replaces, Cancel goes back to
// the dialog) and needs the file's folder to exist.
//
// The initial folder (m_ofn.lpstrInitialDir) may name a file: its folder is
// used. An initial file name with a folder part starts there instead. A
// typed folder or name may begin with "~", the home folder. The words come
// from m_ofn.texts.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stdctl/FileDialogTexts.h"
#include "platform/stdctl/FileFilter.h"
#include "platform/stdctl/FolderListing.h"
#include "platform/stdctl/PlainDialog.h"

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;

class CButton;
class CEdit;
class CListBox;
class CStatic;

class CFileDialog : public CPlainDialog {
 public:
  // ---- layout (client coordinates of the dialog) -------------------------------
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 384;
  static constexpr platform::Rect kPlacesRect{12, 66, 140, 338};
  static constexpr platform::Rect kFolderLabelRect{152, 36, 226, 58};
  static constexpr platform::Rect kFolderEditRect{230, 36, 588, 58};
  static constexpr platform::Rect kListRect{152, 66, 588, 278};
  static constexpr platform::Rect kNameLabelRect{152, 288, 226, 310};
  static constexpr platform::Rect kNameEditRect{230, 288, 588, 310};
  static constexpr platform::Rect kTypeLabelRect{152, 316, 226, 338};
  static constexpr platform::Rect kTypeTextRect{230, 316, 588, 338};
  static constexpr platform::Rect kReadOnlyRect{12, 348, 240, 372};
  static constexpr platform::Rect kOkRect{408, 346, 492, 372};
  static constexpr platform::Rect kCancelRect{504, 346, 588, 372};

  static constexpr UINT kPlacesId = 0x4A0;
  static constexpr UINT kFolderEditId = 0x480;
  static constexpr UINT kListId = 0x460;
  static constexpr UINT kNameEditId = 0x47C;
  static constexpr UINT kReadOnlyId = 0x410;

  // Options as the caller may change them before DoModal.
  struct Options {
    DWORD Flags = 0;
    std::string lpstrInitialDir;
    std::string lpstrTitle;  // empty: "Open" or "Save As"
    int nFilterIndex = 1;    // 1-based entry of the filter
    platform::stdctl::FileDialogTexts texts;
    // Listed after home, desktop and documents.
    std::vector<platform::stdctl::FilePlace> places;
  };

  // `defExt` with or without its leading "."; `filter` as
  // "Description|pattern|...|".
  CFileDialog(bool openFileDialog, std::string_view defExt = {}, std::string_view fileName = {},
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, std::string_view filter = {},
              CWnd* parentWnd = nullptr);
  ~CFileDialog() override;

  Options m_ofn;

  // IDOK with a chosen file, IDCANCEL otherwise.
  int DoModal() override;

  std::string GetPathName() const { return pathName_; }
  std::string GetFileName() const { return platform::stdctl::FolderListing::FileNameOf(pathName_); }
  std::string GetFileTitle() const;
  std::string GetFileExt() const;
  // Folder of the chosen file, without a trailing "/".
  std::string GetFolderPath() const;
  bool GetReadOnlyPref() const { return readOnly_; }

  // While the dialog runs: the folder shown (with a trailing "/") and the
  // list's entries in order.
  const std::string& CurrentFolder() const { return folder_; }
  const std::vector<platform::stdctl::FolderEntry>& Entries() const { return entries_; }
  // The places listed, in order.
  const std::vector<platform::stdctl::FilePlace>& Places() const { return places_; }
  // The topmost open file dialog, or null (for tests and scripts).
  static CFileDialog* FindOpen();

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  using FolderListing = platform::stdctl::FolderListing;

  bool IsOpen() const { return open_; }
  void Navigate(const std::string& folder);
  void Refill();
  void FillPlaces();
  // A list entry was chosen by double click or Enter.
  void Activate(int listIndex);
  // Checks the name field and ends the dialog when it names a usable file.
  void TryAccept();
  int Ask(const std::string& text, UINT type);
  std::string DefaultExtension() const;

  bool open_;
  std::string defExt_;
  std::string initialName_;
  platform::stdctl::FileFilter filter_;
  std::string pattern_;  // typed wildcard pattern replacing the filter
  std::string folder_;
  std::vector<platform::stdctl::FolderEntry> entries_;
  std::vector<platform::stdctl::FilePlace> places_;
  std::string pathName_;
  bool readOnly_ = false;

  std::unique_ptr<CStatic> folderLabel_, nameLabel_, typeLabel_, typeText_;
  std::unique_ptr<CEdit> folderEdit_, nameEdit_;
  std::unique_ptr<CListBox> list_, placesList_;
  std::unique_ptr<CButton> readOnlyBox_, ok_, cancel_;
};
