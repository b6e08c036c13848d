#include "external/HookLibrary.h"

#include <cerrno>
#include <cstdio>

#include "platform/os/FileSystem.h"
#include "platform/ui/PostMessageExport.h"

namespace external {

namespace {

// The hook library finds the posting function in the executable by name;
// naming it here links it into every program that loads the library.
[[gnu::used]] int (*const kPostExport)(std::uintptr_t, unsigned, std::intptr_t,
                                       std::intptr_t) = &brontel_post_message;

std::string FormatError(int code) {
  char text[32];
  std::snprintf(text, sizeof text, "GetError:%d\n", code);
  return text;
}

}  // namespace

bool HookLibrary::Load(const std::string& programFolder) {
  Unload();
  errorText_.clear();
  std::string path = platform::os::ResolveCaseInsensitive(programFolder, kFileName);
  // A name without a folder would make the loader search the system paths.
  if (path.find('/') == std::string::npos) path = "./" + path;
  if (!platform::os::FileExists(path)) {
    errorText_ = FormatError(ENOENT);
    return false;
  }
  if (!library_.Open(path)) {
    // The loader gives a text, not a number; its length stands in.
    errorText_ = FormatError(static_cast<int>(library_.Error().size()));
    return false;
  }
  entries_.installhook = library_.Function<InstallHookEntry>("installhook");
  entries_.enablehook = library_.Function<EnableHookEntry>("enablehook");
  entries_.removehook = library_.Function<RemoveHookEntry>("removehook");
  entries_.installmousehook = library_.Function<MouseHookEntry>("installmousehook");
  entries_.removemousehook = library_.Function<MouseHookEntry>("removemousehook");
  return true;
}

void HookLibrary::Unload() {
  entries_ = HookEntries{};
  library_.Close();
}

void HookLibrary::InstallHook(HWND window) {
  if (entries_.installhook) entries_.installhook(reinterpret_cast<std::uintptr_t>(window));
}

void HookLibrary::EnableHook(int enable) {
  if (entries_.enablehook) entries_.enablehook(enable);
}

void HookLibrary::RemoveHook() {
  if (entries_.removehook) entries_.removehook();
}

}  // namespace external
