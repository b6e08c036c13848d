#pragma once
// The main window's pages. Exactly one is current.

namespace app {

enum Page : int {
  kHomePage = 100000,
  kButtonsPage = 100001,
  kMacroPage = 100002,
  kLightingPage = 100003,
  kPerformancePage = 100004,
  kBlankPage = 100005,  // shown on the device service's request; no picture
};

}  // namespace app
