#pragma once
// A user who keeps changing settings and macros in the running program:
// polling rate, DPI stage, lighting on and off, profile tabs, and the
// current macro's loop count and entries, each by a click (or typing) at the
// control's rectangle. Before each change it journals what it is about to do.

#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"

#include <random>
#include <string>

namespace crashtest {

class ScriptedUser {
 public:
  ScriptedUser(platform::Headless& headless, app::CConfigDlg& dialog, unsigned seed);

  // One change chosen at random; false when the window is gone.
  bool ChangeSomething();

 private:
  enum class Page { kHome, kButtons, kPerformance, kLighting, kMacro };
  void Show(Page page);
  void Click(const platform::Rect& r);
  void TypeOver(const std::string& text);
  int Pick(int count);

  platform::Headless& headless_;
  app::CConfigDlg& dialog_;
  std::mt19937 random_;
  Page page_ = Page::kHome;
};

}  // namespace crashtest
