#pragma once
// One pass of the loop behind GetMessage/PeekMessage, in priority order:
//   1. the oldest queued message, if any, is the result;
//   2. the next backend input event, turned into posted messages
//      (InputRouter); then again from 1;
//   3. dirty top-level windows are painted (then the pass starts again,
//      since painting may post; once per call and wait, so a window that
//      marks itself dirty while painting cannot hold the loop);
//   4. due timers post one WM_TIMER each (then again from 1);
//   5. datagrams waiting at the endpoints of titled windows are read until
//      one is accepted, which is posted (then again from 1);
//   6. with nothing to do: a waiting caller gets a WM_NULL without window
//      if RequestLook() was called since (a modal run may be over), else it
//      waits for the backend (input, wake-up, endpoint readable) up to the
//      next timer; a caller that does not wait gets nothing.
// Datagrams come last, one message at a time: another process that floods
// an endpoint gets one message into the queue between two looks at the
// user's input, painting and timers, and the rest waits in the kernel's
// short receive queue, which refuses senders when it is full.

#include "platform/ui/Messages.h"

namespace platform {

class MessageLoop {
 public:
  static MessageLoop& Get();

  // At most this many datagrams are read from one endpoint per pass, valid
  // or not, in search of one to post.
  static constexpr int kDatagramsPerPass = 8;

  // False only when not waiting and nothing was there.
  bool Next(MSG& out, bool wait);
  // The next waiting Next() returns at once, so the loop around it looks at
  // its state (a dialog ended, a window went) even when a nested pump took
  // every message meanwhile.
  void RequestLook() { lookRequested_ = true; }

 private:
  friend class WindowSystem;  // owns the one of the process
  MessageLoop() = default;
  // Routes the next backend input event, if any; true when one was routed.
  bool TakeInput();
  // Reads datagrams of each endpoint until one is accepted and posted, at
  // most kDatagramsPerPass; true when any datagram was read.
  bool TakeDatagrams();
  bool PostDueTimers();
  void WaitForWork();

  bool lookRequested_ = false;
};

}  // namespace platform
