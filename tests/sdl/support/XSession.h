#pragma once
// A private Xvfb for one test binary, and a plain X client beside the
// program under test that moves the pointer the way a user's mouse does and
// reads the pixels the server shows.

#include <optional>
#include <string>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"
#include "tests/support/XServerSession.h"

namespace sdltest {

class XSession {
 public:
  // Starts Xvfb with one screen of the given size and connects to it.
  // installed() is false when there is no Xvfb; ready() when it runs.
  XSession(int width, int height);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool installed() const { return installed_; }
  bool ready() const { return display_ != nullptr; }
  // ":N", for DISPLAY.
  const std::string& name() const { return server_.Display(); }

  // Moves the pointer there; the server reports motion and crossing
  // events as for a real mouse. Returns once the server has done it.
  void MovePointer(platform::Point screen);
  platform::Point Pointer();
  // One pixel of the screen (opaque), none outside it.
  std::optional<platform::Argb> Pixel(platform::Point screen);

 private:
  bool installed_ = false;
  testsupport::XServerSession server_;
  void* display_ = nullptr;  // Display*, kept out of the header
};

}  // namespace sdltest
