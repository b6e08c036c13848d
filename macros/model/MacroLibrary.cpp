#include "macros/model/MacroLibrary.h"

#include "common/IniFile.h"
#include "common/ServiceMessageNumbers.h"
#include "macros/model/MacroFile.h"
#include "platform/ini/IniStore.h"
#include "platform/os/FileSystem.h"

#include <algorithm>

namespace macros {

namespace {
constexpr char kListSection[] = "MACRO_LIST";
constexpr char kCountKey[] = "count";

std::string SlotKey(int slot) { return std::to_string(slot); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

MacroLibrary::MacroLibrary(std::string settingsPath, std::string macroFolder)
    : settingsPath_(std::move(settingsPath)), macroFolder_(std::move(macroFolder)) {}

int MacroLibrary::LoadMacroList() {
  names_.clear();
  settings::IniFile file(settingsPath_);
  file.BeginBatch();  // one read of the file for all slots
  for (int slot = 0; slot < kSlots; ++slot) {
    std::string name = file.GetString(kListSection, SlotKey(slot), "");
    if (!name.empty() && IsValidMacroName(name)) names_.push_back(std::move(name));
  }
  return size();
}

bool MacroLibrary::AddMacroName(const std::string& name) {
  settings::IniFile file(settingsPath_);
  file.SetFlush(flush_);
  file.BeginBatch();
  (void)file.GetInt(kListSection, kCountKey, -1);  // read, its value unused
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!file.GetString(kListSection, SlotKey(slot), "").empty()) continue;
    file.WriteString(kListSection, SlotKey(slot), name);
    return file.CommitBatch();
  }
  file.DiscardBatch();
  return false;
}

bool MacroLibrary::RemoveMacroName(const std::string& name) {
  const int slot = FindMacroSlot(name);
  bool written = true;
  if (slot >= 0) {
    settings::IniFile file(settingsPath_);
    file.SetFlush(flush_);
    written = file.WriteString(kListSection, SlotKey(slot), "");
  }
  LoadMacroList();
  return written;
}

bool MacroLibrary::RenameMacroName(const std::string& oldName, const std::string& newName) {
  settings::IniFile file(settingsPath_);
  file.SetFlush(flush_);
  file.BeginBatch();
  for (int slot = 0; slot < kSlots; ++slot) {
    if (file.GetString(kListSection, SlotKey(slot), "") != oldName) continue;
    // As a removal followed by an addition: the new name takes the first
    // free slot, the old one's at the latest.
    file.WriteString(kListSection, SlotKey(slot), "");
    for (int free = 0; free <= slot; ++free) {
      if (!file.GetString(kListSection, SlotKey(free), "").empty()) continue;
      file.WriteString(kListSection, SlotKey(free), newName);
      break;
    }
    return file.CommitBatch();
  }
  file.DiscardBatch();
  return false;
}

int MacroLibrary::FindMacroSlot(const std::string& name) const {
  settings::IniFile file(settingsPath_);
  file.BeginBatch();
  for (int slot = 0; slot < kSlots; ++slot)
    if (file.GetString(kListSection, SlotKey(slot), "") == name) return slot;
  return -1;
}

int MacroLibrary::IndexOf(const std::string& name) const {
  const auto it = std::find(names_.begin(), names_.end(), name);
  return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

bool MacroLibrary::IsValidMacroName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.size() > kLongestName) return false;
  if (IsBlank(name.front()) || IsBlank(name.back())) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool MacroLibrary::NameFitsList(std::string_view name) { return platform::IniTextFits(name); }

std::string MacroLibrary::MacroFilePath(const std::string& name) const {
  if (!IsValidMacroName(name)) return {};
  return macroFolder_ + name + kMacroExtension;
}

std::string MacroLibrary::NewMacroName(const std::string& base) const {
  if (!IsValidMacroName(base + "1")) return {};
  for (long n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (!platform::os::FileExists(MacroFilePath(name))) return name;
  }
}

bool MacroLibrary::NotifyMacroChanged(settings::DeviceNotifier* notifier, const std::string& name,
                                      bool deleted) const {
  if (notifier == nullptr) return false;
  notifier->Post(external::kMacroChanged, FindMacroSlot(name), deleted ? 1 : 0);
  return true;
}

}  // namespace macros
