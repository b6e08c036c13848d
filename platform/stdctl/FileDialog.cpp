#include "platform/stdctl/FileDialog.h"

#include <filesystem>

#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"
#include "platform/os/UserFolders.h"
#include "platform/stdctl/Button.h"
#include "platform/stdctl/Edit.h"
#include "platform/stdctl/ListBox.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "platform/stdctl/Static.h"

using platform::Rect;
using platform::stdctl::FileFilter;
using platform::stdctl::FolderEntry;
using platform::stdctl::FolderListing;

namespace {

std::string Trim(std::string s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

std::string NormalPath(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

CFileDialog::CFileDialog(bool openFileDialog, std::string_view defExt, std::string_view fileName, DWORD flags,
                         std::string_view filter, CWnd* parentWnd)
    : CPlainDialog(parentWnd ? parentWnd->GetTopLevelParent() : nullptr),
      open_(openFileDialog),
      defExt_(defExt),
      initialName_(fileName),
      filter_(filter) {
  m_ofn.Flags = flags;
  if (!defExt_.empty() && defExt_.front() == '.') defExt_.erase(0, 1);
  SetDialogRect(Rect::FromXYWH(0, 0, kWidth, kHeight), true);
}

CFileDialog::~CFileDialog() = default;

int CFileDialog::DoModal() {
  const platform::stdctl::FileDialogTexts& t = m_ofn.texts;
  SetDialogTitle(!m_ofn.lpstrTitle.empty() ? m_ofn.lpstrTitle : open_ ? t.openTitle : t.saveTitle);
  pathName_.clear();
  int result = CPlainDialog::DoModal();
  return result == IDOK ? IDOK : IDCANCEL;
}

std::string CFileDialog::GetFileTitle() const { return FolderListing::TitleOf(GetFileName()); }

std::string CFileDialog::GetFileExt() const {
  std::string name = GetFileName();
  if (!FolderListing::HasExtension(name)) return {};
  return name.substr(name.rfind('.') + 1);
}

std::string CFileDialog::GetFolderPath() const {
  std::string folder = FolderOf(pathName_);
  if (folder.size() > 1) folder.pop_back();
  return folder;
}

CFileDialog* CFileDialog::FindOpen() {
  for (HWND h : GetTopLevelWindows())
    if (auto* dlg = dynamic_cast<CFileDialog*>(CWnd::FromHandle(h)); dlg && dlg->IsWindowVisible())
      return dlg;
  return nullptr;
}

// ---- creation -------------------------------------------------------------------

int CFileDialog::OnCreate() {
  if (CPlainDialog::OnCreate() == -1) return -1;
  const platform::stdctl::FileDialogTexts& t = m_ofn.texts;
  const DWORD label = WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE;
  placesList_ = std::make_unique<CListBox>();
  placesList_->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, kPlacesRect, this,
                      kPlacesId);
  folderLabel_ = std::make_unique<CStatic>();
  folderLabel_->Create(t.folderLabel, label, kFolderLabelRect, this);
  folderEdit_ = std::make_unique<CEdit>();
  folderEdit_->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kFolderEditRect, this,
                      kFolderEditId);
  list_ = std::make_unique<CListBox>();
  list_->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, kListRect, this, kListId);
  nameLabel_ = std::make_unique<CStatic>();
  nameLabel_->Create(t.nameLabel, label, kNameLabelRect, this);
  nameEdit_ = std::make_unique<CEdit>();
  nameEdit_->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kNameEditRect, this, kNameEditId);
  typeLabel_ = std::make_unique<CStatic>();
  typeLabel_->Create(t.typeLabel, label, kTypeLabelRect, this);
  typeText_ = std::make_unique<CStatic>();
  typeText_->Create({}, label, kTypeTextRect, this);
  if (!(m_ofn.Flags & OFN_HIDEREADONLY)) {
    readOnlyBox_ = std::make_unique<CButton>();
    readOnlyBox_->Create(t.readOnly, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, kReadOnlyRect, this,
                         kReadOnlyId);
    readOnlyBox_->SetCheck((m_ofn.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
  }
  ok_ = std::make_unique<CButton>();
  ok_->Create(open_ ? t.openButton : t.saveButton, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, kOkRect, this,
              IDOK);
  cancel_ = std::make_unique<CButton>();
  cancel_->Create(t.cancelButton, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kCancelRect, this, IDCANCEL);
  return 0;
}

bool CFileDialog::OnInitDialog() {
  CPlainDialog::OnInitDialog();
  size_t index = m_ofn.nFilterIndex >= 1 ? size_t(m_ofn.nFilterIndex - 1) : 0;
  if (index >= filter_.Entries().size()) index = 0;
  m_ofn.nFilterIndex = int(index) + 1;
  typeText_->SetWindowText(filter_.IsEmpty() ? m_ofn.texts.allFiles : filter_.Entries()[index].description);

  // A folder part in the initial name wins over the initial folder.
  std::string name = initialName_;
  std::string start = m_ofn.lpstrInitialDir;
  if (size_t slash = name.rfind('/'); slash != std::string::npos) {
    std::string folderPart = name.substr(0, slash + 1);
    if (platform::os::IsDirectory(folderPart)) start = folderPart;
    name.erase(0, slash + 1);
  }
  if (FileFilter::HasWildcard(name)) pattern_ = name;
  folder_ = FolderListing::StartFolder(platform::os::ExpandHome(start));
  FillPlaces();
  Refill();
  nameEdit_->SetWindowText(name);
  nameEdit_->SetFocus();
  nameEdit_->SetSel(0, -1);
  return false;
}

// ---- folders ------------------------------------------------------------------------

void CFileDialog::FillPlaces() {
  using platform::os::UserFolder;
  using platform::os::UserFolderPath;
  const platform::stdctl::FileDialogTexts& t = m_ofn.texts;
  places_.clear();
  std::vector<platform::stdctl::FilePlace> all = {
      {t.home, platform::os::HomeFolder()},
      {t.desktop, UserFolderPath(UserFolder::kDesktop)},
      {t.documents, UserFolderPath(UserFolder::kDocuments)},
  };
  all.insert(all.end(), m_ofn.places.begin(), m_ofn.places.end());
  // A place that is not there (no Desktop folder, say) is left out, and so
  // is one that repeats an earlier folder.
  for (platform::stdctl::FilePlace& place : all) {
    if (place.folder.empty() || !platform::os::IsDirectory(place.folder)) continue;
    place.folder = FolderListing::NormalFolder(place.folder);
    bool seen = false;
    for (const auto& p : places_) seen = seen || p.folder == place.folder;
    if (!seen) places_.push_back(std::move(place));
  }
  placesList_->ResetContent();
  for (const auto& place : places_) placesList_->AddString(place.label);
}

void CFileDialog::Navigate(const std::string& typed) {
  const std::string folder = platform::os::ExpandHome(typed);
  std::string target = FolderListing::NormalFolder(folder);
  if (!platform::os::IsDirectory(target)) {
    Ask(typed + "\n" + m_ofn.texts.noFolder, MB_OK);
    return;
  }
  folder_ = target;
  Refill();
}

void CFileDialog::Refill() {
  entries_ = FolderListing::Read(folder_, filter_, size_t(m_ofn.nFilterIndex - 1), pattern_);
  list_->ResetContent();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const FolderEntry& e = entries_[i];
    bool parent = e.name == "..";
    int at = list_->AddString(e.isFolder && !parent ? e.name + "/" : e.name);
    list_->SetItemData(at, i);
  }
  folderEdit_->SetWindowText(folder_);
  // The place showing, if any, is marked.
  int mark = -1;
  for (size_t i = 0; i < places_.size(); ++i)
    if (places_[i].folder == folder_) mark = int(i);
  placesList_->SetCurSel(mark);
}

void CFileDialog::Activate(int listIndex) {
  if (listIndex < 0 || size_t(listIndex) >= entries_.size()) return;
  const FolderEntry& e = entries_[size_t(listIndex)];
  if (e.name == "..") {
    Navigate(FolderListing::ParentFolder(folder_));
  } else if (e.isFolder) {
    Navigate(folder_ + e.name);
  } else {
    nameEdit_->SetWindowText(e.name);
    TryAccept();
  }
}

// ---- commands -------------------------------------------------------------------------

bool CFileDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kPlacesId) {
    const int sel = placesList_->GetCurSel();
    if (HIWORD(wParam) == LBN_SELCHANGE && sel >= 0 && size_t(sel) < places_.size() &&
        places_[size_t(sel)].folder != folder_)
      Navigate(places_[size_t(sel)].folder);
    return true;
  }
  if (LOWORD(wParam) == kListId) {
    int sel = list_->GetCurSel();
    if (HIWORD(wParam) == LBN_SELCHANGE) {
      if (sel >= 0 && size_t(sel) < entries_.size() && !entries_[size_t(sel)].isFolder)
        nameEdit_->SetWindowText(entries_[size_t(sel)].name);
      return true;
    }
    if (HIWORD(wParam) == LBN_DBLCLK) {
      Activate(sel);
      return true;
    }
  }
  return CPlainDialog::OnCommand(wParam, lParam);
}

void CFileDialog::OnOK() {
  HWND focus = GetFocus();
  if (focus == folderEdit_->m_hWnd) {
    Navigate(Trim(folderEdit_->GetWindowText()));
    return;
  }
  if (focus == list_->m_hWnd) {
    int sel = list_->GetCurSel();
    if (sel >= 0 && size_t(sel) < entries_.size() && entries_[size_t(sel)].isFolder) {
      Activate(sel);
      return;
    }
  }
  TryAccept();
}

std::string CFileDialog::DefaultExtension() const { return defExt_.empty() ? std::string() : "." + defExt_; }

int CFileDialog::Ask(const std::string& text, UINT type) { return ::MessageBox(this, text, Title(), type); }

void CFileDialog::TryAccept() {
  std::string name = platform::os::ExpandHome(Trim(nameEdit_->GetWindowText()));
  if (name.empty()) return;
  if (FileFilter::HasWildcard(name)) {
    // A pattern filters the list; a folder part before it moves there first.
    size_t slash = name.rfind('/');
    pattern_ = name.substr(slash == std::string::npos ? 0 : slash + 1);
    if (slash == std::string::npos) Refill();
    else Navigate(name.front() == '/' ? name.substr(0, slash + 1) : folder_ + name.substr(0, slash + 1));
    nameEdit_->SetWindowText(pattern_);
    return;
  }
  std::string path = NormalPath(name.front() == '/' ? name : folder_ + name);
  if (platform::os::IsDirectory(path)) {
    Navigate(path);
    nameEdit_->SetWindowText("");
    return;
  }
  std::string fileName = FolderListing::FileNameOf(path);
  if (!FolderListing::HasExtension(fileName) && !defExt_.empty()) {
    std::string extended = path + DefaultExtension();
    if (!open_ || (!platform::os::FileExists(path) && platform::os::FileExists(extended))) path = extended;
    fileName = FolderListing::FileNameOf(path);
  }
  if (!platform::os::IsDirectory(FolderOf(path))) {
    Ask(FolderOf(path) + "\n" + m_ofn.texts.noFolder, MB_OK);
    return;
  }
  if (open_) {
    // The open form chooses a file that is there.
    if (!platform::os::FileExists(path) || platform::os::IsDirectory(path)) {
      Ask(fileName + "\n" + m_ofn.texts.notFound, MB_OK);
      return;
    }
  } else if (platform::os::FileExists(path) && (m_ofn.Flags & OFN_OVERWRITEPROMPT)) {
    if (Ask(fileName + "\n" + m_ofn.texts.replace, MB_OKCANCEL) != IDOK) return;
  }
  pathName_ = path;
  readOnly_ = readOnlyBox_ && readOnlyBox_->GetCheck() == BST_CHECKED;
  EndDialog(IDOK);
}
