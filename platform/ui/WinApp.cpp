#include "platform/ui/WinApp.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp() { g_app = this; }

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

CWinApp* CWinApp::Current() { return g_app; }

int CWinApp::Execute() {
  g_app = this;
  if (!InitInstance()) return ExitInstance();
  return Run();
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() { return quitCode_; }

int CWinApp::Run() {
  MSG msg;
  while (::GetMessage(&msg)) {
    if (!CWnd::WalkPreTranslateTree(&msg)) ::DispatchMessage(&msg);
  }
  quitCode_ = int(msg.wParam);
  return ExitInstance();
}
