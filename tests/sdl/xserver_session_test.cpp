// The private X server of the test-support library: a server stopped with
// StopKeepingDisplay leaves its display number to nobody while the session
// lasts, so a test that checks what clients do once their server has gone
// never meets another test's new server on that number.

#include <gtest/gtest.h>

#include "tests/support/XServerSession.h"

// After gtest: Xlib defines names such as None and Bool as macros.
#include <X11/Xlib.h>

namespace {

using testsupport::XServerSession;

TEST(XServerSession, StoppedServersNumberIsNotTakenByTheNextServer) {
  if (!XServerSession::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  XServerSession first;
  ASSERT_TRUE(first.Start({.width = 64, .height = 48})) << first.Error();
  const std::string display = first.Display();
  first.StopKeepingDisplay();
  EXPECT_FALSE(first.Running());
  EXPECT_EQ(first.Display(), display);

  // A server started now picks the first free number: not the old one.
  XServerSession next;
  ASSERT_TRUE(next.Start({.width = 64, .height = 48})) << next.Error();
  EXPECT_NE(next.Display(), display);
  // And a client of the old number finds no server at all.
  Display* client = XOpenDisplay(display.c_str());
  EXPECT_EQ(client, nullptr) << display << " answered";
  if (client != nullptr) XCloseDisplay(client);
}

}  // namespace
