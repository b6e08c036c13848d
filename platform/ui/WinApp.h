#pragma once
// CWinApp: the application object. Execute() runs InitInstance; when it
// returns false the application ends after ExitInstance (a program that
// runs its main window modally inside InitInstance does this); otherwise
// Run() runs the message loop until WM_QUIT and then ExitInstance.
//
//   class CMyApp : public CWinApp {
//     bool InitInstance() override { CMainDlg dlg; m_pMainWnd = &dlg; dlg.DoModal(); return false; }
//   };
//   int main() { platform::SdlBackend backend; platform::WindowSystem windows(&backend); CMyApp app; return app.Execute(); }

#include "platform/ui/Wnd.h"

class CWinApp {
 public:
  CWinApp();
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // The application object being executed (null when none).
  static CWinApp* Current();

  // InitInstance, then Run or ExitInstance; returns the exit code.
  int Execute();

  // Default: true.
  virtual bool InitInstance();
  // Returns the exit code (default: the WM_QUIT code, 0 when none came).
  virtual int ExitInstance();
  // The message loop with pre-translation; returns ExitInstance's code.
  virtual int Run();

  CWnd* m_pMainWnd = nullptr;

 protected:
  int quitCode_ = 0;
};

