#include "app/demo/DemoApp.h"

#include "app/demo/DemoDialog.h"
#include "platform/os/InstanceLock.h"

namespace demo {

bool DemoApp::InitInstance() {
    // A second copy ends at once, silently; without a runtime folder the
    // program runs unguarded.
    platform::os::InstanceLock lock = platform::os::InstanceLock::Acquire("Brontel gaming mouse_Mutex");
    if (lock.state() == platform::os::InstanceLock::State::HeldElsewhere) return false;
    DemoDialog dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

}  // namespace demo
