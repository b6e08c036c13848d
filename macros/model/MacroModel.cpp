#include "macros/model/MacroModel.h"

#include "common/ServiceMessageNumbers.h"
#include "macros/model/MacroFile.h"
#include "platform/ini/AtomicFile.h"
#include "platform/ini/FileLock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace macros {

namespace {
constexpr int kLongestLoopCount = 255;

// The file name without its folder and its last extension. Cut from the
// UTF-8 text itself: a std::filesystem::path made from a std::string reads
// it in the system's code page on Windows, which mangles other characters.
std::string FileTitle(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

void RemoveFile(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}

// A macro file written for a name that was never listed goes with its lock
// file: nobody else knows the name, so nobody waits on that lock.
void RemoveUnlisted(const std::string& path) {
  RemoveFile(path);
  RemoveFile(platform::FileLock::LockPathOf(path));
}
}  // namespace

MacroModel::MacroModel(MacroLibrary library, MacroTexts texts, settings::DeviceNotifier* notifier)
    : library_(std::move(library)), texts_(std::move(texts)), notifier_(notifier) {}

// --- Saving ----------------------------------------------------------------

void MacroModel::EnsureMacroFolder() const {
  // The macro folder lives in the data folder, which is never created here.
  const std::string& folder = library_.macroFolder();
  if (folder.empty() || platform::os::IsDirectory(folder)) return;
  const std::string parent = std::filesystem::path(folder).parent_path().parent_path().string();
  if (platform::os::IsDirectory(parent)) platform::os::CreateFolderChain(folder);
}

bool MacroModel::Reported(bool written, const std::string& file) {
  return announcer_ == nullptr ? written : announcer_->Written(written, file);
}

bool MacroModel::WriteTo(const std::string& path, platform::IniAccess access) {
  if (path.empty()) return false;
  EnsureMacroFolder();
  const bool ok = WriteMacroFile(path, entries_.block(), entries_.count(), IntegerOfText(loopText_),
                                 library_.flush(), access);
  library_.LoadMacroList();
  if (access == platform::IniAccess::kUpdateUnshared) {
    return announcer_ == nullptr ? ok : announcer_->Written(ok, path, settings::WrittenFile::kUserFile);
  }
  return Reported(ok, path);
}

MacroOutcome MacroModel::Save() {
  MacroOutcome outcome;
  outcome.listChanged = true;
  if (!HasMacro()) return outcome;
  outcome.saved = WriteTo(CurrentFilePath());
  // A change whose file was not written is not announced.
  if (outcome.saved) outcome.notified = library_.NotifyMacroChanged(notifier_, currentName_, false);
  return outcome;
}

MacroOutcome MacroModel::SaveIf(bool changed) { return changed ? Save() : MacroOutcome{}; }

// --- Showing a macro -----------------------------------------------------------

void MacroModel::ShowCurrentMacro() {
  MacroBlock block = entries_.block();
  if (const std::string path = CurrentFilePath(); !path.empty()) ReadMacroFile(path, block);
  entries_.Show(block, texts_);
}

void MacroModel::ShowLoopCount() {
  const std::string path = CurrentFilePath();
  // A file from elsewhere may hold any number: kept to 0 .. 255 as a typed
  // loop count is, so the field never shows more and the next save is valid.
  const int loop = std::clamp(path.empty() ? 0 : ReadLoopTime(path), 0, kLongestLoopCount);
  loopOn_ = loop != 0;
  loopText_ = std::to_string(loop);
}

void MacroModel::MakeCurrent(const std::string& name) {
  currentName_ = name;
  libraryIndex_ = library_.IndexOf(name);
}

MacroOutcome MacroModel::PageShown() {
  editor_.ClearClipboard();
  delays_.mode = DelayMode::kReal;
  if (HasMacro()) ShowLoopCount();
  MacroOutcome outcome;
  outcome.listChanged = true;
  outcome.macroChanged = true;
  return outcome;
}

// --- Library operations ------------------------------------------------------

MacroOutcome MacroModel::ShowFirstMacro() {
  if (library_.LoadMacroList() == 0) return {};
  return ChooseMacro(0);
}

MacroOutcome MacroModel::ChooseMacro(int index) {
  if (index < 0 || index >= library_.size()) return {};
  MakeCurrent(library_.names()[index]);
  libraryIndex_ = index;
  ShowCurrentMacro();
  ShowLoopCount();
  MacroOutcome outcome;
  outcome.listChanged = true;
  outcome.macroChanged = true;
  return outcome;
}

MacroOutcome MacroModel::NewMacro(const std::string& baseName) {
  if (library_.IsFull()) return {};
  const std::string name = library_.NewMacroName(baseName);
  if (name.empty() || !MacroLibrary::NameFitsList(name)) {
    MacroOutcome refused;
    refused.refused = true;
    refused.nameDoesNotFit = !name.empty();
    return refused;
  }
  // The file first, then the list: a macro is never listed without its
  // file, and a file that could not be listed is removed again.
  const std::string path = library_.MacroFilePath(name);
  MacroBlock kept = entries_.block();
  entries_.Clear();
  MacroOutcome outcome;
  outcome.saved = WriteTo(path);
  if (!outcome.saved || !Reported(library_.AddMacroName(name), library_.settingsPath())) {
    RemoveUnlisted(path);
    outcome.saved = false;
  }
  library_.LoadMacroList();
  if (!outcome.saved) {
    // The current macro stays what it was, with its entries.
    entries_.Show(kept, texts_);
    outcome.listChanged = true;
    return outcome;
  }
  MakeCurrent(name);
  ShowLoopCount();
  outcome.listChanged = true;
  outcome.macroChanged = true;
  return outcome;
}

MacroOutcome MacroModel::RenameMacro(const std::string& newName) {
  if (!HasMacro() || newName.empty()) return {};
  MacroOutcome outcome;
  if (!MacroLibrary::IsValidMacroName(newName) || !MacroLibrary::NameFitsList(newName)) {
    outcome.refused = true;
    outcome.nameDoesNotFit = MacroLibrary::IsValidMacroName(newName);
    return outcome;
  }
  const std::string oldName = currentName_;
  const std::string oldPath = CurrentFilePath();
  const std::string newPath = library_.MacroFilePath(newName);
  // The same name, or one the file system takes for the same file.
  const bool sameFile = newName == oldName || SameFile(oldPath, newPath);
  // Another macro's file is never overwritten by a rename.
  if (!sameFile && platform::os::FileExists(newPath)) {
    outcome.refused = true;
    return outcome;
  }
  // Three steps, each leaving the macro listed under one of its names with
  // its whole file: the new file; the list changed in one replacement (the
  // old name out, the new one in the first free slot); the old file
  // removed. A failure keeps the old name and file as they were.
  if (!WriteTo(newPath)) {
    if (!sameFile) RemoveUnlisted(newPath);
    return outcome;
  }
  if (!sameFile && !Reported(library_.RenameMacroName(oldName, newName), library_.settingsPath())) {
    RemoveUnlisted(newPath);
    library_.LoadMacroList();
    return outcome;
  }
  outcome.saved = true;
  library_.LoadMacroList();
  MakeCurrent(newName);
  if (!sameFile) RemoveFile(oldPath);
  outcome.macroChanged = true;
  return outcome;
}

MacroOutcome MacroModel::DeleteMacro() {
  if (!HasMacro()) return {};
  MacroOutcome outcome;
  // The name leaves the list first, the file after it: a macro listed
  // always has its file. When the list cannot be written nothing changes.
  const int slot = library_.FindMacroSlot(currentName_);
  if (!Reported(library_.RemoveMacroName(currentName_), library_.settingsPath())) return outcome;
  RemoveFile(CurrentFilePath());
  if (notifier_ != nullptr) {
    notifier_->Post(external::kMacroChanged, slot, 1);
    outcome.notified = true;
  }
  if (library_.size() > 0) {
    MakeCurrent(library_.names().front());
    ShowCurrentMacro();
    library_.LoadMacroList();
    ShowLoopCount();
  } else {
    MakeCurrent({});
    entries_.Clear();
  }
  outcome.listChanged = true;
  outcome.macroChanged = true;
  return outcome;
}

MacroOutcome MacroModel::ImportMacro(const std::string& sourcePath) {
  if (library_.IsFull()) return {};
  MacroOutcome outcome;
  const std::string name = FileTitle(sourcePath);
  if (!MacroLibrary::IsValidMacroName(name) || !MacroLibrary::NameFitsList(name)) {
    outcome.refused = true;
    outcome.nameDoesNotFit = MacroLibrary::IsValidMacroName(name);
    return outcome;
  }
  // Copied by reading it whole and replacing the target, so importing a
  // file from the macro folder itself leaves it intact. A file that cannot
  // be read is refused: nothing is listed, copied or announced.
  std::string text;
  if (platform::ReadWholeFile(sourcePath, text, platform::kIniMaxFileBytes) !=
      platform::FileReadResult::kRead) {
    outcome.unreadable = true;
    return outcome;
  }
  EnsureMacroFolder();
  const std::string target = library_.MacroFilePath(name);
  const bool existed = platform::os::FileExists(target);
  {
    // The copy is a file of the macro folder: a writer sharing it waits.
    const platform::FileLock lock(target);
    if (!Reported(platform::ReplaceFileAtomically(target, text, library_.flush()), target)) {
      if (!existed) RemoveFile(platform::FileLock::LockPathOf(target));
      return outcome;
    }
  }
  // A name listed already keeps its slot; a new one is listed after the copy.
  if (library_.FindMacroSlot(name) < 0 && !Reported(library_.AddMacroName(name), library_.settingsPath())) {
    if (!existed) RemoveUnlisted(target);
    library_.LoadMacroList();
    return outcome;
  }
  library_.LoadMacroList();
  MakeCurrent(name);
  ShowCurrentMacro();
  // The field shows the imported macro's loop count, so the next save keeps it.
  ShowLoopCount();
  outcome.notified = library_.NotifyMacroChanged(notifier_, name, false);
  outcome.listChanged = true;
  outcome.macroChanged = true;
  return outcome;
}

MacroOutcome MacroModel::ExportMacro(const std::string& path) {
  MacroOutcome outcome;
  if (path.empty()) return outcome;
  outcome.saved = WriteTo(path, platform::IniAccess::kUpdateUnshared);
  return outcome;
}

// --- Recording -------------------------------------------------------------------

MacroOutcome MacroModel::StartRecording() {
  recorder_.Start(entries_);
  MacroOutcome outcome;
  outcome.listChanged = true;
  return outcome;
}

MacroOutcome MacroModel::StartInsertRecording() {
  recorder_.StartInsert();
  return {};
}

MacroOutcome MacroModel::StopRecording() {
  recorder_.Stop();
  return Save();
}

int MacroModel::OnHookKey(std::int64_t vk, std::int64_t flags, std::uint64_t tick) {
  return recorder_.OnKey(entries_, delays_, texts_, vk, flags, tick);
}

// --- Editing -------------------------------------------------------------------------

MacroOutcome MacroModel::MoveUp() { return SaveIf(editor_.MoveUp(entries_)); }
MacroOutcome MacroModel::MoveDown() { return SaveIf(editor_.MoveDown(entries_)); }
MacroOutcome MacroModel::DeleteEntry() { return SaveIf(editor_.Delete(entries_)); }
MacroOutcome MacroModel::Copy() { return SaveIf(editor_.Copy(entries_)); }
MacroOutcome MacroModel::Cut() { return SaveIf(editor_.Cut(entries_)); }
MacroOutcome MacroModel::Paste() { return SaveIf(editor_.Paste(entries_, texts_)); }

MacroOutcome MacroModel::InsertMouseClick(std::uint8_t button) {
  const std::string fieldBefore = delays_.fixedDelayText;
  MacroOutcome outcome = SaveIf(editor_.InsertMouseClick(entries_, delays_, texts_, button));
  outcome.fixedDelayChanged = delays_.fixedDelayText != fieldBefore;
  return outcome;
}

int MacroModel::DelayDialogValue(int index) const {
  return entries_.Contains(index) ? static_cast<int>(entries_.entry(index).delayMs()) : 0;
}

MacroOutcome MacroModel::EditDelay(int index, int ms) {
  return SaveIf(editor_.EditDelay(entries_, index, ms, texts_));
}

Movement MacroModel::MovementDialogValue(int index) const {
  return entries_.Contains(index) ? MovementOf(entries_.entry(index)) : Movement{};
}

MacroOutcome MacroModel::EditMovement(int index, int size) {
  return SaveIf(editor_.EditMovement(entries_, index, size, texts_));
}

// --- Loop count and delay mode ---------------------------------------------------

MacroOutcome MacroModel::ToggleLoop() {
  loopOn_ = !loopOn_;
  const int loop = loopOn_ ? 1 : 0;
  loopText_ = std::to_string(loop);
  MacroOutcome outcome;
  outcome.macroChanged = true;
  // Only the loop count changes; a macro whose file has gone is written
  // whole, so no file holds a loop count without its steps.
  if (const std::string path = CurrentFilePath(); !path.empty()) {
    outcome.saved = platform::os::FileExists(path)
                        ? Reported(WriteLoopTime(path, loop, library_.flush()), path)
                        : WriteTo(path);
    // Announced as every other change of the macro is, once its file holds it.
    if (outcome.saved) outcome.notified = library_.NotifyMacroChanged(notifier_, currentName_, false);
  }
  return outcome;
}

MacroOutcome MacroModel::ApplyLoopCount(const std::string& loopFieldText) {
  loopText_ = loopFieldText;
  if (IntegerOfText(loopText_) > kLongestLoopCount) loopText_ = std::to_string(kLongestLoopCount);
  MacroOutcome outcome = HasMacro() ? Save() : MacroOutcome{};
  outcome.listChanged = false;
  outcome.macroChanged = true;
  return outcome;
}

}  // namespace macros
