#include "app/ConfigApp.h"

#include <memory>

#include "app/ConfigDlg.h"
#include "app/MainMessages.h"
#include "platform/os/Endpoint.h"

namespace app {

bool CConfigApp::InitInstance() {
  lock_ = platform::os::InstanceLock::Acquire(kInstanceLockName);
  // Without a runtime folder the lock is unavailable and the program runs
  // unguarded, as it would without the mutex.
  if (lock_.state() == platform::os::InstanceLock::State::HeldElsewhere) {
    // The running copy's window comes to the front instead; this one ends
    // without a window. The request reaches only a window of the same user
    // (the runtime folder is the user's own, and the receiver checks the
    // sender), and it is the one thing the running copy takes from it.
    secondStart_ = true;
    lock_.Release();
    platform::os::PostToTitle(CConfigDlg::kWindowTitle, kBringToFront, 0, 0);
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
