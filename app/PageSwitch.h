#pragma once
// The page switch: which controls each page shows, hides, enables and
// checks. Controls are never created or destroyed by it.

#include "app/MainControls.h"
#include "app/pages/LightingPageActions.h"
#include "app/pages/MacroPageActions.h"
#include "app/pages/PerformancePageActions.h"

namespace app {

struct PageHooks {
  int ledColor;  // the LED colour the colour picker shows (MouseSettings::ShownLedColor)
  PerformancePageActions& performance;
  LightingPageActions& lighting;
  MacroPageActions& macro;
};

// Puts the controls in the state of `page` (one of Page), runs the page's
// own set-up, and redraws the whole of `window`.
void ShowPage(int page, const MainControls& controls, const PageHooks& hooks, CWnd& window);

}  // namespace app
