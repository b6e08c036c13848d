// Resident memory of the process running the program on the headless
// backend: after start-up, after each page was opened once from the home
// page and left again, and after each skinned dialog was opened over the
// main window and closed again. The time given is that of the whole run.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/StartupFolders.h"
#include "buttons/dialogs/DPIShift.h"
#include "buttons/dialogs/GunfireDlg.h"
#include "buttons/dialogs/KeyExDlg.h"
#include "buttons/dialogs/RenameProfileDlg.h"
#include "buttons/dialogs/XShoot.h"
#include "common/ControlRects.h"
#include "macros/dialogs/EditDelay.h"
#include "platform/gfx/Geometry.h"
#include "skin/PictureCache.h"

namespace {

void Click(platform::Headless& h, const platform::Rect& r) {
  h.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  h.Pump();
}

// Opens a dialog over `owner`, lets it paint, and closes it.
void Visit(platform::Headless& h, CWnd& owner, CDialog& dialog) {
  dialog.CreateModeless(&owner);
  h.Pump();
  dialog.DestroyWindow();
  h.Pump();
}

void BM_ResidentMemory(benchmark::State& state) {
  startupbench::Folders();
  const platform::Rect kPageButtons[] = {
      app::ControlRect(app::Ctl::kButtonsPageBtn),      // buttons
      app::ControlRect(app::Ctl::kLightingPageBtn),     // lighting
      app::ControlRect(app::Ctl::kPerformancePageBtn),  // performance
      app::ControlRect(app::Ctl::kMacroPageBtn),        // macro
  };
  // The performance, lighting and macro pages share one back button rectangle.
  const platform::Rect kBackButton = app::ControlRect(app::Ctl::kPerfBack);
  const platform::Rect kButtonsBackButton = app::ControlRect(app::Ctl::kButtonsBack);
  long afterStart = 0, afterPages = 0, afterDialogs = 0;
  for (auto _ : state) {
    PictureCache::Instance().Clear();
    platform::Headless h;
    startupbench::RunProgram(h, [&] {
      h.Pump();
      afterStart = startupbench::ResidentKiB();
      for (const platform::Rect& r : kPageButtons) {
        Click(h, r);
        Click(h, &r == &kPageButtons[0] ? kButtonsBackButton : kBackButton);
      }
      afterPages = startupbench::ResidentKiB();
      CWnd* main = CWnd::FromHandle(::FindWindow(app::CConfigDlg::kWindowTitle));
      if (!main) return;
      const std::function<std::unique_ptr<CDialog>()> dialogs[] = {
          [] { return std::make_unique<CKeyExDlg>(); },
          [] { return std::make_unique<CGunfireDlg>(); },
          [] { return std::make_unique<CXShoot>(); },
          [] { return std::make_unique<CDPIShift>(); },
          [] { return std::make_unique<CRenameProfileDlg>(); },
          [] { return std::make_unique<CEditDelay>(); },
      };
      for (const auto& make : dialogs) {
        std::unique_ptr<CDialog> dialog = make();
        Visit(h, *main, *dialog);
      }
      afterDialogs = startupbench::ResidentKiB();
    });
  }
  state.counters["rss_after_start_MiB"] = double(afterStart) / 1024.0;
  state.counters["rss_after_pages_MiB"] = double(afterPages) / 1024.0;
  state.counters["rss_after_dialogs_MiB"] = double(afterDialogs) / 1024.0;
}
BENCHMARK(BM_ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
