#pragma once
// What the macro page holds: the library, the current macro (its name, its
// entries with their list items and selection, its loop switch and count),
// the delay mode, recording and editing. The page turns its commands and
// messages into calls here and then shows what the returned MacroOutcome
// says changed; the model writes the files and tells the device service.
//
// Sections: library operations | showing a macro | recording | editing |
// loop count and delay mode | figures.

#include "macros/model/MacroDelay.h"
#include "macros/model/MacroEditor.h"
#include "macros/model/MacroEntries.h"
#include "macros/model/MacroLibrary.h"
#include "macros/model/MacroListText.h"
#include "macros/model/MacroRecorder.h"
#include "platform/ini/IniBatch.h"
#include "settings/DeviceNotifier.h"
#include "settings/SaveAnnouncer.h"

#include <cstdint>
#include <string>

namespace macros {

// What the page must bring up to date after an operation.
struct MacroOutcome {
  // The entries changed: refill the macro list from items(), select
  // selection(), and repaint both figures.
  bool listChanged = false;
  // Another macro (or none) is current: the macro name button shows
  // currentName(), the loop switch and field show loopOn() and loopText(),
  // and the editing controls are enabled exactly when HasMacro().
  bool macroChanged = false;
  // The current macro's file (or the exported file) was written.
  bool saved = false;
  // 0x514 was posted to the device service.
  bool notified = false;
  // The fixed-delay field now shows fixedDelayText().
  bool fixedDelayChanged = false;
  // The name was refused (empty, "." or "..", a path separator, a control
  // character, blanks at either end; for a rename also the name of another
  // existing macro file); nothing changed.
  bool refused = false;
  // Refused because the settings file cannot hold one of the name's
  // characters (MacroLibrary::NameFitsList); the page tells the user.
  bool nameDoesNotFit = false;
  // The file to import could not be read; nothing changed.
  bool unreadable = false;
};

class MacroModel {
 public:
  // Neither the notifier nor anything else is owned; the notifier may be null.
  MacroModel(MacroLibrary library, MacroTexts texts, settings::DeviceNotifier* notifier);
  // Where every write of a macro file, the macro list or an export is
  // reported (not owned; null: nobody is told of a failure).
  void SetAnnouncer(settings::SaveAnnouncer* announcer) { announcer_ = announcer; }

  MacroLibrary& library() { return library_; }
  const MacroLibrary& library() const { return library_; }
  const MacroEntries& entries() const { return entries_; }
  const std::vector<MacroListItem>& items() const { return entries_.items(); }
  int selection() const { return entries_.selection(); }
  const std::string& currentName() const { return currentName_; }
  bool HasMacro() const { return !currentName_.empty(); }
  // Position of the current macro in the library list; -1 when none.
  int libraryIndex() const { return libraryIndex_; }
  std::string CurrentFilePath() const { return library_.MacroFilePath(currentName_); }

  // --- Library operations -------------------------------------------------
  // Start-up: the first macro of the library, if any, becomes current.
  MacroOutcome ShowFirstMacro();
  // A choice in the macro name list (0x3414).
  MacroOutcome ChooseMacro(int index);
  // A new empty macro named `baseName` followed by the first number whose
  // file does not exist yet. Nothing at 20 macros.
  MacroOutcome NewMacro(const std::string& baseName);
  // The rename dialog ended with OK and `newName`. An empty name does
  // nothing; an unusable one is refused, and so is one whose file exists
  // and is not the current macro's. Renaming to a name that designates the
  // same file keeps that file; a failed write keeps the old macro.
  MacroOutcome RenameMacro(const std::string& newName);
  // Deletion after the user confirmed it.
  MacroOutcome DeleteMacro();
  // Imports the macro file at `sourcePath` under its title (the file name
  // without extension). Nothing at 20 macros; an unusable title is refused.
  // The source is only read; the copy in the macro folder is written
  // holding that file's lock.
  MacroOutcome ImportMacro(const std::string& sourcePath);
  // Writes the current macro to `path`, without a lock (no lock file beside
  // the user's file); the library is not touched.
  MacroOutcome ExportMacro(const std::string& path);

  // --- Showing a macro ----------------------------------------------------
  // Reads the current macro's file and rebuilds the list (last item selected).
  void ShowCurrentMacro();
  // The macro page is shown: clipboard cleared, delay mode 0, loop count shown.
  MacroOutcome PageShown();

  // --- Recording ----------------------------------------------------------
  bool recording() const { return recorder_.recording(); }
  bool inserting() const { return recorder_.inserting(); }
  MacroOutcome StartRecording();
  MacroOutcome StartInsertRecording();
  MacroOutcome StopRecording();
  // Message 0x8D2; returns the handler's result (1 taken, 0 ignored). When
  // it is 1 the list and the entry counter are to be updated, and the
  // fixed-delay field may have become "10" (fixedDelayText()).
  int OnHookKey(std::int64_t vk, std::int64_t flags, std::uint64_t tick);
  // The editing menu is offered on right clicks only while not recording.
  bool CanOpenEditingMenu() const { return !recording(); }

  // --- Editing ------------------------------------------------------------
  // The list's selection (left or right click, 0x3402 / 0x3400).
  void Select(int index) { entries_.Select(index); }
  MacroOutcome MoveUp();
  MacroOutcome MoveDown();
  MacroOutcome DeleteEntry();
  MacroOutcome Copy();
  MacroOutcome Cut();
  MacroOutcome Paste();
  // `button` is 1, 2 or 4 (the mouse-click menu's items).
  MacroOutcome InsertMouseClick(std::uint8_t button);
  // Value the delay dialog opens with for item `index`, in milliseconds.
  int DelayDialogValue(int index) const;
  MacroOutcome EditDelay(int index, int ms);
  // Direction and size the movement dialog opens with; the dialog's
  // largest value is MovementLimit(direction).
  Movement MovementDialogValue(int index) const;
  MacroOutcome EditMovement(int index, int size);
  bool HasClipboard() const { return editor_.clipboard().has_value(); }

  // --- Loop count and delay mode -----------------------------------------
  bool loopOn() const { return loopOn_; }
  const std::string& loopText() const { return loopText_; }
  // Option button "9": the field becomes "1" or "0" and only "LoopTime" is
  // written; the device service is told with 0x514, as for every change.
  MacroOutcome ToggleLoop();
  // A key was released in a number field: the loop field's text, kept to
  // at most 255, is saved.
  MacroOutcome ApplyLoopCount(const std::string& loopFieldText);
  DelayMode delayMode() const { return delays_.mode; }
  void SetDelayMode(DelayMode mode) { delays_.mode = mode; }
  const std::string& fixedDelayText() const { return delays_.fixedDelayText; }
  void SetFixedDelayText(std::string text) { delays_.fixedDelayText = std::move(text); }

  // --- Figures ------------------------------------------------------------
  std::string TotalDelayText() const { return FigureText(entries_.block().TotalDelayMs()); }
  std::string EntryCounterText() const { return FigureText(entries_.count()); }

 private:
  // Writes the current macro's file (when there is one) and tells the
  // device service.
  MacroOutcome Save();
  MacroOutcome SaveIf(bool changed);
  // kUpdate for the macro folder's files (the device service shares them),
  // kUpdateUnshared for a file the user picked.
  // The result is reported to the announcer.
  bool WriteTo(const std::string& path, platform::IniAccess access = platform::IniAccess::kUpdate);
  // Reports a write of a shared file (a macro file, the macro list in the
  // settings file) to the announcer; returns `written`.
  bool Reported(bool written, const std::string& file);
  void ShowLoopCount();
  void MakeCurrent(const std::string& name);
  void EnsureMacroFolder() const;

  MacroLibrary library_;
  MacroTexts texts_;
  settings::DeviceNotifier* notifier_;
  settings::SaveAnnouncer* announcer_ = nullptr;

  std::string currentName_;
  int libraryIndex_ = -1;
  MacroEntries entries_;
  MacroEditor editor_;
  MacroRecorder recorder_;
  DelaySettings delays_;
  bool loopOn_ = false;
  std::string loopText_ = "0";
};

}  // namespace macros
