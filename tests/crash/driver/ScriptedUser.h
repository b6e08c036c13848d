#pragma once
// A user who keeps changing settings and macros in the running program:
// polling rate, DPI stage, lighting on and off, profile tabs, and the
// current macro's loop count and entries, each by a click (or typing) at the
// control's rectangle. Before each change it journals what it is about to do.
// The library user instead keeps adding, renaming, importing and deleting
// macros (and adding entries to them) on the macro page.

#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"

#include <functional>
#include <random>
#include <string>

namespace crashtest {

class ScriptedUser {
 public:
  // `importFolder`: where the library user's import sources are
  // (Import0.macro ... Import4.macro); empty for the settings user.
  ScriptedUser(platform::Headless& headless, app::CConfigDlg& dialog, unsigned seed,
               std::string importFolder = {});

  // Before the first change: the library user opens the macro page, so
  // its changes start at once.
  void Begin();
  // One change chosen at random; false when the window is gone.
  bool ChangeSomething();

 private:
  bool ChangeTheLibrary();
  // Answers the next modal window with `step` (run inside its loop).
  void Answer(const std::function<void()>& step);
  enum class Page { kHome, kButtons, kPerformance, kLighting, kMacro };
  void Show(Page page);
  void Click(const platform::Rect& r);
  void TypeOver(const std::string& text);
  int Pick(int count);

  platform::Headless& headless_;
  app::CConfigDlg& dialog_;
  std::mt19937 random_;
  Page page_ = Page::kHome;
  std::string importFolder_;
};

}  // namespace crashtest
