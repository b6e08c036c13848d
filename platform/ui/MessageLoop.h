#pragma once
// One pass of the loop behind GetMessage/PeekMessage, in priority order:
//   1. backend input, turned into posted messages (InputRouter);
//   2. datagrams waiting at the endpoints of titled windows, posted;
//   3. the oldest queued message, if any, is the result;
//   4. dirty top-level windows are painted (then the pass starts again,
//      since painting may post; once per call and wait, so a window that
//      marks itself dirty while painting cannot hold the loop);
//   5. due timers post one WM_TIMER each (then again from 1);
//   6. with nothing to do: a waiting caller gets a WM_NULL without window
//      if RequestLook() was called since (a modal run may be over), else it
//      waits for the backend (input, wake-up, endpoint readable) up to the
//      next timer; a caller that does not wait gets nothing.

#include "platform/ui/Messages.h"

namespace platform {

class MessageLoop {
 public:
  static MessageLoop& Get();

  // False only when not waiting and nothing was there.
  bool Next(MSG& out, bool wait);
  // The next waiting Next() returns at once, so the loop around it looks at
  // its state (a dialog ended, a window went) even when a nested pump took
  // every message meanwhile.
  void RequestLook() { lookRequested_ = true; }
  // Forgets a pending look (a fresh start between tests).
  void Reset() { lookRequested_ = false; }

 private:
  MessageLoop() = default;
  // Routes the next backend input event, if any; true when one was routed.
  bool TakeInput();
  void TakeDatagrams();
  bool PostDueTimers();
  void WaitForWork();

  bool lookRequested_ = false;
};

}  // namespace platform
