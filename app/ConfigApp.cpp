#include "app/ConfigApp.h"

#include <memory>

#include "app/ConfigDlg.h"

namespace app {

bool CConfigApp::InitInstance() {
  lock_ = platform::os::InstanceLock::Acquire(kInstanceLockName);
  // Without a runtime folder the lock is unavailable and the program runs
  // unguarded, as it would without the mutex.
  if (lock_.state() == platform::os::InstanceLock::State::HeldElsewhere) {
    secondStart_ = true;
    lock_.Release();
    return false;
  }
  {
    // Some 60 KB of settings: kept off the stack.
    auto dialog = std::make_unique<CConfigDlg>();
    if (setUp_) setUp_(*dialog);
    m_pMainWnd = dialog.get();
    dialog->DoModal();
    m_pMainWnd = nullptr;
  }
  return false;
}

int CConfigApp::ExitInstance() {
  lock_.Release();
  return CWinApp::ExitInstance();
}

}  // namespace app
