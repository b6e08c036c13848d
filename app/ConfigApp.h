#pragma once
// CConfigApp: the application object. Only one copy of the program runs
// (a second start asks the running copy's window to come to the front and
// ends at once); the main window runs modally and the program ends with it.

#include <functional>

#include "platform/os/InstanceLock.h"
#include "platform/ui/WinApp.h"

namespace app {

class CConfigDlg;

class CConfigApp : public CWinApp {
 public:
  static constexpr char kInstanceLockName[] = "Brontel gaming mouse_Mutex";

  // Runs the main window modally; returns false so the application ends.
  bool InitInstance() override;
  // Releases the single-instance lock.
  int ExitInstance() override;

  // Called with the main window before it runs, so a caller can give it
  // its page logic.
  void SetWindowSetUp(std::function<void(CConfigDlg&)> setUp) { setUp_ = std::move(setUp); }
  // Whether this start found another copy running.
  bool WasSecondStart() const { return secondStart_; }

 private:
  platform::os::InstanceLock lock_;
  std::function<void(CConfigDlg&)> setUp_;
  bool secondStart_ = false;
};

}  // namespace app
