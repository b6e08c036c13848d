#pragma once
// Watches the keyboard of the whole X display and reports each key
// transition to one window as message 0x8D2, while reporting is enabled.
//
// A thread of its own reads raw XInput2 key events over a private display
// connection; a pipe polled beside the connection wakes it to stop. The
// report goes through a posting function handed in by the caller (the
// executable's export), so this code knows nothing of the window layer.
//
// The server going away ends the watch, not the process: the connection of
// the watcher started first is excepted from Xlib's exiting default handler
// (the process-wide handler is Xlib's, so one watcher at a time is covered).

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

struct _XDisplay;

namespace kbhook {

// Posts one message to a window; safe to call from any thread.
using PostFunction = int (*)(std::uintptr_t window, unsigned message, std::intptr_t wParam,
                             std::intptr_t lParam);

class KeyWatcher {
 public:
  static constexpr unsigned kKeyMessage = 0x8D2;
  // lParam of a report: bit 0 for an extended key, 0x80 on release.
  static constexpr std::intptr_t kFlagExtended = 0x01;
  static constexpr std::intptr_t kFlagUp = 0x80;
  static constexpr std::intptr_t Flags(bool down, bool extended) {
    return (down ? 0 : kFlagUp) | (extended ? kFlagExtended : 0);
  }

  KeyWatcher() = default;
  ~KeyWatcher();
  KeyWatcher(const KeyWatcher&) = delete;
  KeyWatcher& operator=(const KeyWatcher&) = delete;

  // Stops any earlier watch, then connects to the display named by $DISPLAY,
  // selects raw key events of every master device and starts the thread.
  // False, with nothing started, when there is no display, no XInput2 or no
  // posting function.
  bool Start(std::uintptr_t window, PostFunction post);
  // Stops and joins the thread and closes the connection; nothing when idle.
  void Stop();

  // Reports are made only while enabled; off at first.
  void Enable(bool on) { enabled_.store(on); }

 private:
  bool Connect();
  void Disconnect();
  void Run();
  void Report(unsigned xKeyCode, bool down);
  static void OnConnectionLost(_XDisplay* display, void* self);

  std::mutex lifecycle_;  // Start and Stop from different callers
  std::thread thread_;
  _XDisplay* display_ = nullptr;
  int xiOpcode_ = 0;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  std::atomic<bool> enabled_{false};
  bool lost_ = false;  // the server went away; touched by the thread only
  std::uintptr_t window_ = 0;
  PostFunction post_ = nullptr;
};

}  // namespace kbhook
