#include "kbhook/KeyWatcher.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "kbhook/KeyCodeTable.h"

namespace kbhook {

namespace {

// Xlib's default handler of a lost connection ends the process from
// whichever thread noticed. The watcher's own connection is let go quietly
// instead; every other connection keeps the handler that was in place.
std::atomic<Display*> g_guarded{nullptr};
XIOErrorHandler g_previousHandler = nullptr;

int OnIOError(Display* display) {
  if (display == g_guarded.load()) return 0;
  return g_previousHandler ? g_previousHandler(display) : 0;
}

// The server closed its end of the connection (seen without reading it).
bool PeerClosed(int fd) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if ((p.revents & (POLLHUP | POLLERR)) != 0) return true;
  char byte;
  return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace

KeyWatcher::~KeyWatcher() { Stop(); }

bool KeyWatcher::Start(std::uintptr_t window, PostFunction post) {
  Stop();
  std::lock_guard lock(lifecycle_);
  lost_ = false;
  if (post == nullptr || !Connect()) return false;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    Disconnect();
    return false;
  }
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
  window_ = window;
  post_ = post;
  thread_ = std::thread(&KeyWatcher::Run, this);
  return true;
}

void KeyWatcher::Stop() {
  std::lock_guard lock(lifecycle_);
  if (!thread_.joinable()) return;
  if (thread_.get_id() == std::this_thread::get_id()) {
    // The process is ending from inside the thread (exit in a handler).
    thread_.detach();
    return;
  }
  const char wake = 1;
  while (write(wakeWrite_, &wake, 1) < 0 && errno == EINTR) {
  }
  thread_.join();
  close(wakeRead_);
  close(wakeWrite_);
  wakeRead_ = wakeWrite_ = -1;
  Disconnect();
}

bool KeyWatcher::Connect() {
  display_ = XOpenDisplay(nullptr);
  if (display_ == nullptr) return false;
  // Without these Xlib ends the whole process when the server goes away.
  Display* none = nullptr;
  if (g_guarded.compare_exchange_strong(none, display_)) {
    g_previousHandler = XSetIOErrorHandler(&OnIOError);
  }
  XSetIOErrorExitHandler(display_, &KeyWatcher::OnConnectionLost, this);

  int event = 0, error = 0;
  int major = 2, minor = 1;
  if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error) ||
      XIQueryVersion(display_, &major, &minor) != Success || major < 2) {
    Disconnect();
    return false;
  }
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
  XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
  XSync(display_, False);
  return true;
}

void KeyWatcher::Disconnect() {
  if (display_ == nullptr) return;
  if (lost_ || PeerClosed(ConnectionNumber(display_))) {
    // Xlib cannot close a connection it gave up on (XCloseDisplay waits
    // forever for it): only the socket is closed, the small rest is left.
    close(ConnectionNumber(display_));
  } else {
    XCloseDisplay(display_);
  }
  if (g_guarded.load() == display_) {
    // Put the earlier handler back, unless another one replaced ours since.
    XIOErrorHandler current = XSetIOErrorHandler(g_previousHandler);
    if (current != &OnIOError) XSetIOErrorHandler(current);
    g_guarded.store(nullptr);
  }
  display_ = nullptr;
}

void KeyWatcher::OnConnectionLost(_XDisplay*, void* self) {
  // Returning here leaves the connection unusable instead of exiting; the
  // thread then only waits to be stopped.
  static_cast<KeyWatcher*>(self)->lost_ = true;
}

void KeyWatcher::Run() {
  pollfd fds[2] = {{wakeRead_, POLLIN, 0}, {ConnectionNumber(display_), POLLIN, 0}};
  for (;;) {
    // Events Xlib has read already are not seen by poll.
    while (!lost_ && XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      XGenericEventCookie& cookie = event.xcookie;
      if (cookie.type != GenericEvent || cookie.extension != xiOpcode_) continue;
      if (!XGetEventData(display_, &cookie)) continue;
      if (cookie.evtype == XI_RawKeyPress || cookie.evtype == XI_RawKeyRelease) {
        const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
        Report(static_cast<unsigned>(raw->detail), cookie.evtype == XI_RawKeyPress);
      }
      XFreeEventData(display_, &cookie);
    }
    const nfds_t watched = lost_ ? 1 : 2;
    if (poll(fds, watched, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents != 0) return;
    // A hang-up with nothing to read is seen by XPending as a lost connection.
  }
}

void KeyWatcher::Report(unsigned xKeyCode, bool down) {
  if (!enabled_.load()) return;
  const std::optional<VirtualKey> key = KeyCodeTable::FromXKeyCode(xKeyCode);
  if (!key) return;
  post_(window_, kKeyMessage, key->code, Flags(down, key->extended));
}

}  // namespace kbhook
