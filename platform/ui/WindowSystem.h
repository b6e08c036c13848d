#pragma once
// Everything the window layer keeps for the process: the window tree, the
// message queue, the timers, focus and capture, input routing, painting,
// the loop's state and the backend the windows are shown on.
//
// Whoever runs windows owns one: the program's entry for its whole run, the
// headless harness for one test, each with a fresh state and nothing left
// over from before. One lives at a time; the layer's parts reach it through
// their Get(), which stops the process with a message when none lives.
//
//   platform::WindowSystem windows(backend.get());
//   CMyApp app;
//   return app.Execute();

#include "platform/ui/FocusManager.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TimerTable.h"
#include "platform/ui/WindowPainter.h"
#include "platform/ui/WindowTree.h"

namespace platform {

class Backend;

class WindowSystem {
 public:
  // backend: where the windows are shown (null: drawn but shown nowhere).
  // The caller keeps it alive while this lives; create windows after this.
  explicit WindowSystem(Backend* backend);
  // Windows still open should be destroyed before.
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // The living one; stops the process when there is none.
  static WindowSystem& Current();
  // The living one, or null (for callers on other threads and at exit).
  static WindowSystem* Find();

  Backend* backend() const { return backend_; }
  WindowTree& tree() { return tree_; }
  MessageQueue& queue() { return queue_; }
  TimerTable& timers() { return timers_; }
  FocusManager& focus() { return focus_; }
  InputRouter& input() { return input_; }
  WindowPainter& painter() { return painter_; }
  MessageLoop& loop() { return loop_; }

 private:
  Backend* backend_;
  WindowTree tree_;
  MessageQueue queue_;
  TimerTable timers_;
  FocusManager focus_;
  InputRouter input_;
  WindowPainter painter_;
  MessageLoop loop_;
};

}  // namespace platform
