#pragma once
// The fixture of the SDL tests: one private Xvfb of 640 x 480 for the test
// binary, and for each test a window system on the SDL backend.
// A test's own TearDown destroys its windows first, then calls this one's.

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/SdlBackend.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/Wnd.h"
#include "tests/sdl/support/XSession.h"
#include "tests/support/System.h"

namespace sdltest {

class SdlOnX : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    x = new XSession(640, 480);
    if (x->ready()) testsupport::sys::SetEnv("DISPLAY", x->name());
  }
  static void TearDownTestSuite() {
    delete x;
    x = nullptr;
  }
  void SetUp() override {
    if (!x->installed()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(x->ready()) << "Xvfb did not start";
    backend = platform::sdl::SdlBackend::Create();
    ASSERT_TRUE(backend) << SDL_GetError();
    windows = std::make_unique<platform::WindowSystem>(backend.get());
  }
  void TearDown() override {
    windows.reset();
    backend.reset();
  }
  // False when SetUp skipped the test or failed: a test's own SetUp stops then.
  bool Ready() const { return backend != nullptr; }

  static inline XSession* x = nullptr;
  std::unique_ptr<platform::sdl::SdlBackend> backend;
  std::unique_ptr<platform::WindowSystem> windows;
};

}  // namespace sdltest
