#include "platform/ui/WindowSystem.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/ini/AtomicFile.h"
#include "platform/ui/Backend.h"
#include "platform/ui/WindowTreeAccess.h"

namespace platform {
namespace {

// Read from other threads too (posting, the backend's wake-up).
std::atomic<WindowSystem*> g_current{nullptr};

// Stops the process: the window layer has no state to work on, which only a
// caller's mistake (windows without an owner, two owners at once) causes.
[[noreturn]] void Stop(const char* what) {
  std::fprintf(stderr, "window layer: %s\n", what);
  std::abort();
}

}  // namespace

WindowSystem::WindowSystem(Backend* backend) : backend_(backend) {
  WindowSystem* none = nullptr;
  if (!g_current.compare_exchange_strong(none, this)) Stop("a second window system while one lives");
  NoteUiThread();
  SetBeforeFlushHook(backend ? &ShowChangesBeforeFlush : nullptr);
}

WindowSystem::~WindowSystem() {
  SetBeforeFlushHook(nullptr);
  g_current.store(nullptr);
}

WindowSystem& WindowSystem::Current() {
  WindowSystem* s = g_current.load();
  if (!s) Stop("used with no window system living");
  return *s;
}

WindowSystem* WindowSystem::Find() { return g_current.load(); }

WindowTree& WindowTree::Get() { return WindowSystem::Current().tree(); }
MessageQueue& MessageQueue::Get() { return WindowSystem::Current().queue(); }
TimerTable& TimerTable::Get() { return WindowSystem::Current().timers(); }
FocusManager& FocusManager::Get() { return WindowSystem::Current().focus(); }
InputRouter& InputRouter::Get() { return WindowSystem::Current().input(); }
WindowPainter& WindowPainter::Get() { return WindowSystem::Current().painter(); }
MessageLoop& MessageLoop::Get() { return WindowSystem::Current().loop(); }

Backend* GetBackend() {
  const WindowSystem* s = WindowSystem::Find();
  return s ? s->backend() : nullptr;
}

}  // namespace platform
