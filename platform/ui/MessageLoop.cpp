#include "platform/ui/MessageLoop.h"

#include <poll.h>

#include <vector>

#include "platform/os/Clock.h"
#include "platform/ui/Backend.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowTree.h"
#include "platform/ui/Wnd.h"

namespace platform {


bool MessageLoop::Next(MSG& out, bool wait) {
  MessageQueue& queue = MessageQueue::Get();
  // Paint at most once per call: a window that marks itself dirty while it
  // paints must not keep the loop from its messages and timers.
  bool painted = false;
  for (;;) {
    if (queue.Take(out)) return true;
    // Input is routed one event at a time, only once the queue is empty, so
    // each event sees the capture, focus and key state that the messages of
    // the event before it left behind (a press that takes the capture gets
    // its release delivered to the capturing window).
    if (TakeInput()) continue;
    if (!painted && WindowPainter::Get().PaintDirty()) {
      painted = true;
      continue;
    }
    if (PostDueTimers()) continue;
    if (TakeDatagrams()) continue;
    if (!wait) return false;
    if (lookRequested_) {
      lookRequested_ = false;
      out = MSG{nullptr, WM_NULL, 0, 0, os::TickCount(), {}};
      return true;
    }
    WaitForWork();
    painted = false;
  }
}

bool MessageLoop::TakeInput() {
  Backend* backend = GetBackend();
  if (!backend) return false;
  BackendEvent e;
  if (!backend->PollEvent(e)) return false;
  InputRouter::Get().Handle(e);
  return true;
}

bool MessageLoop::TakeDatagrams() {
  WindowTree& tree = WindowTree::Get();
  bool read = false;
  for (HWND t : tree.ZOrder()) {
    for (int i = 0; i < kDatagramsPerPass; ++i) {
      // Looked up again each time: the window may have lost its title (and
      // endpoint) since the last pass.
      WindowNode* n = tree.Find(t);
      if (!n || !n->top->endpoint) break;
      os::EndpointMessage m;
      const os::Endpoint::Read r = n->top->endpoint->ReadOne(m);
      if (r == os::Endpoint::Read::kNothing) break;
      read = true;
      if (r == os::Endpoint::Read::kDropped) continue;
      // Only the private range is taken from other processes: the system
      // messages below WM_USER mean things (pointers, destruction, input)
      // that no peer may ask for; the window may narrow it further.
      if (m.message < WM_USER || !n->wnd || !n->wnd->AcceptsRemoteMessage(m.message)) continue;
      ::PostMessage(t, m.message, WPARAM(m.wParam), LPARAM(m.lParam));
      // One message per window and pass: the user's input is looked at
      // again before the next, however long its handler takes.
      break;
    }
  }
  return read;
}

bool MessageLoop::PostDueTimers() {
  auto due = TimerTable::Get().TakeDue(os::TickCount());
  for (auto& [h, id] : due) ::PostMessage(h, WM_TIMER, id, 0);
  return !due.empty();
}

void MessageLoop::WaitForWork() {
  std::vector<int> fds;
  WindowTree& tree = WindowTree::Get();
  for (HWND t : tree.ZOrder()) {
    WindowNode* n = tree.Find(t);
    if (n && n->top->endpoint) fds.push_back(n->top->endpoint->fd());
  }
  auto next = TimerTable::Get().TimeToNext(os::TickCount());
  int timeout = next ? int(std::min<std::uint64_t>(*next, 1u << 30)) : -1;
  if (Backend* backend = GetBackend()) {
    backend->Wait(timeout, fds);
    return;
  }
  // No backend: nothing can wake us but the clock, endpoints and posts;
  // look again every few milliseconds for posts from other threads.
  std::vector<pollfd> pfds;
  for (int fd : fds) pfds.push_back({fd, POLLIN, 0});
  int slice = timeout < 0 || timeout > 5 ? 5 : timeout;
  ::poll(pfds.data(), pfds.size(), slice);
}

}  // namespace platform
