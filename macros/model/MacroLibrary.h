#pragma once
// The macro library: the names of at most 20 macros in section "MACRO_LIST"
// of the settings file (keys "0" to "19", slots may be free), and the macro
// folder that holds one "<name>.macro" file per macro. The main window holds
// the one library of the program; its name list also feeds the macro name
// list window and the assignment menu.

#include "platform/ini/AtomicFile.h"
#include "settings/DeviceNotifier.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace macros {

class MacroLibrary {
 public:
  static constexpr int kSlots = 20;

  // `macroFolder` ends with "/".
  MacroLibrary(std::string settingsPath = {}, std::string macroFolder = {});

  void SetSettingsPath(std::string path) { settingsPath_ = std::move(path); }
  void SetMacroFolder(std::string folder) { macroFolder_ = std::move(folder); }
  const std::string& settingsPath() const { return settingsPath_; }
  const std::string& macroFolder() const { return macroFolder_; }
  void SetFlush(platform::FileFlush flush) { flush_ = flush; }
  platform::FileFlush flush() const { return flush_; }

  // Empties the name list and appends the text of every non-empty slot in
  // slot order; returns how many were appended. A name that cannot be a
  // file name (IsValidMacroName) is left out, so no path is ever formed
  // from it.
  int LoadMacroList();
  // Writes `name` into the first free slot; false when there is none or
  // the settings file was not written.
  bool AddMacroName(const std::string& name);
  // Empties the first slot holding exactly `name`, then LoadMacroList.
  // False when the settings file was not written (the name stays listed);
  // true when the name was not listed.
  bool RemoveMacroName(const std::string& name);
  // Empties the slot of `oldName` and puts `newName` into the first free
  // slot (as RemoveMacroName then AddMacroName would) in one replacement of
  // the settings file, so the list never holds neither or both. False when
  // `oldName` is not listed or the file was not written.
  bool RenameMacroName(const std::string& oldName, const std::string& newName);
  // First slot holding exactly `name`; -1 when none does.
  int FindMacroSlot(const std::string& name) const;

  const std::vector<std::string>& names() const { return names_; }
  int size() const { return static_cast<int>(names_.size()); }
  bool IsFull() const { return size() >= kSlots; }
  // Position of `name` in the name list; -1 when it is not listed.
  int IndexOf(const std::string& name) const;

  // A name usable as a file name in the macro folder and as an INI value:
  // not empty, not "." or "..", no "/" or "\", no control character (NUL
  // included), no blank at either end (the INI reader drops those), at
  // most kLongestName bytes.
  static bool IsValidMacroName(std::string_view name);
  // Leaves room within a file name's 255 bytes for the extension and for
  // the temporary and lock files that writing the macro file makes beside it.
  static constexpr std::size_t kLongestName = 200;
  // Whether the settings file's library list stores `name` and reads it
  // back unchanged (platform::IniTextFits): where the system's code page
  // lacks one of its characters it would come back with "?" instead.
  static bool NameFitsList(std::string_view name);

  // macro folder + name + ".macro"; empty for a name that is not valid.
  std::string MacroFilePath(const std::string& name) const;
  // The first of base + "1", base + "2" ... whose file does not exist;
  // empty when base followed by a number is not a valid name.
  std::string NewMacroName(const std::string& base) const;

  // Posts external::kMacroChanged (0x514) with FindMacroSlot(name) and `deleted`;
  // nothing without a notifier.
  bool NotifyMacroChanged(settings::DeviceNotifier* notifier, const std::string& name, bool deleted) const;

 private:
  std::string settingsPath_;
  std::string macroFolder_;
  platform::FileFlush flush_ = platform::FileFlush::kFlush;
  std::vector<std::string> names_;
};

}  // namespace macros
