#pragma once
// One pass of the loop behind GetMessage/PeekMessage, in priority order:
//   1. backend input, turned into posted messages (InputRouter);
//   2. datagrams waiting at the endpoints of titled windows, posted;
//   3. the oldest queued message, if any, is the result;
//   4. dirty top-level windows are painted (then the pass starts again,
//      since painting may post);
//   5. due timers post one WM_TIMER each (then again from 1);
//   6. with nothing to do: wait for the backend (input, wake-up, endpoint
//      readable) up to the next timer, or return nothing when not waiting.

#include "platform/ui/Messages.h"

namespace platform {

class MessageLoop {
 public:
  static MessageLoop& Get();

  // False only when not waiting and nothing was there.
  bool Next(MSG& out, bool wait);
  // Queue empty, no input pending, nothing dirty, no timer due.
  bool Idle();

 private:
  MessageLoop() = default;
  void TakeInput();
  void TakeDatagrams();
  bool PostDueTimers();
  void WaitForWork();
};

}  // namespace platform
