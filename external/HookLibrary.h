#pragma once
// HookLibrary: the keyboard hook library KBHook.so, loaded from the program
// folder only, and its five entry points. The program's main window owns
// the one it uses; the library is unloaded when its owner goes.
//
// Every call goes through a helper that skips it when its entry is empty, so
// a missing library or a missing export only takes away recording input.
// No result of an entry is read.

#include <cstdint>
#include <string>

#include "platform/os/DynamicLibrary.h"
#include "platform/ui/Messages.h"

namespace external {

// The entry points, as KBHook.so exports them (C linkage).
using InstallHookEntry = int(std::uintptr_t window);
using EnableHookEntry = int(int enable);
using RemoveHookEntry = int();
using MouseHookEntry = int();

struct HookEntries {
  InstallHookEntry* installhook = nullptr;
  EnableHookEntry* enablehook = nullptr;
  RemoveHookEntry* removehook = nullptr;
  MouseHookEntry* installmousehook = nullptr;  // looked up, never called
  MouseHookEntry* removemousehook = nullptr;   // looked up, never called
};

class HookLibrary {
 public:
  static constexpr const char* kFileName = "KBHook.so";

  HookLibrary() = default;
  ~HookLibrary() { Unload(); }
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  // Loads KBHook.so from `programFolder` (name matched without regard to
  // case) and looks up the five entries; an entry not exported stays empty.
  // When loading fails every entry stays empty and the error text is set.
  // A library loaded before is unloaded first. True when loaded.
  bool Load(const std::string& programFolder);
  // Empties the entries and unloads the library (its hook stops with it).
  void Unload();

  bool Loaded() const { return library_.IsOpen(); }
  const HookEntries& Entries() const { return entries_; }
  // "GetError:%d\n" of the last failed load, empty otherwise. Neither shown
  // nor logged: kept as the only trace of the failure.
  const std::string& ErrorText() const { return errorText_; }

  void InstallHook(HWND window);
  void EnableHook(int enable);
  void RemoveHook();

 private:
  platform::os::DynamicLibrary library_;
  HookEntries entries_;
  std::string errorText_;
};

}  // namespace external
