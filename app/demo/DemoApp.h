#pragma once
// The demonstration's application object: one copy at a time, and the demo
// dialog run modally; the program ends when it closes.

#include "platform/ui/WinApp.h"

namespace demo {

class DemoApp : public CWinApp {
public:
    bool InitInstance() override;
};

}  // namespace demo
