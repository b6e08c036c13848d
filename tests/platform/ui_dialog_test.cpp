// Dialogs and the application object: modal runs and their order, the
// owner disabled meanwhile, windows destroyed during a run, default keys,
// close requests, centring, and CWinApp's start and end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"
#include "tests/platform/ui_test_support.h"

using platform::Point;
using uitest::R;
using uitest::RecordingWnd;

namespace {

// Records its life in `events`; onPosted runs for WM_USER.
class TestDialog : public CDialog {
 public:
  explicit TestDialog(CWnd* owner, std::vector<std::string>& events, std::string name)
      : CDialog(owner), events_(events), name_(std::move(name)) {
    SetDialogRect(R(300, 300, 120, 80));
  }
  std::function<void()> onPosted;
  std::function<bool(MSG*)> onPreTranslate;
  int timerTicks = 0;

 protected:
  int OnCreate() override {
    events_.push_back(name_ + ":create");
    okButton.Create(this, R(10, 50, 40, 20), WS_CHILD | WS_VISIBLE, "OK", IDOK);
    return CDialog::OnCreate();
  }
  bool OnInitDialog() override {
    events_.push_back(name_ + ":init" + (okButton.IsWindow() ? "+controls" : ""));
    return CDialog::OnInitDialog();
  }
  void OnDestroy() override {
    events_.push_back(name_ + ":destroy");
    CDialog::OnDestroy();
  }
  LRESULT DefWindowProc(UINT m, WPARAM wp, LPARAM lp) override {
    if (m == WM_TIMER) ++timerTicks;
    if (m == WM_USER && onPosted) onPosted();
    return CDialog::DefWindowProc(m, wp, lp);
  }
  bool PreTranslateMessage(MSG* msg) override {
    if (onPreTranslate && onPreTranslate(msg)) return true;
    return CDialog::PreTranslateMessage(msg);
  }

 public:
  // A child that clicks like a push button: WM_COMMAND to the dialog.
  struct Button : CWnd {
    void OnLButtonUp(UINT, Point) override {
      GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(unsigned(GetDlgCtrlID()), BN_CLICKED),
                               HandleToLParam(m_hWnd));
    }
  } okButton;

 private:
  std::vector<std::string>& events_;
  std::string name_;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(100, 100, 400, 300), nullptr));
    h.Pump();
  }
  platform::Headless h;
  RecordingWnd main;
  std::vector<std::string> events;
};

TEST_F(DialogTest, ModalRunCreatesInitialisesDisablesTheOwnerAndCleansUp) {
  TestDialog dlg(&main, events, "dlg");
  HWND seen = nullptr;
  h.Then([&] {
    seen = dlg.m_hWnd;
    events.push_back("running");
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(GetActiveWindow(), dlg.m_hWnd);
    EXPECT_FALSE(main.IsWindowEnabled());
    EXPECT_GT(h.Native(dlg.m_hWnd)->presents, 0);  // painted before the user acts
    dlg.EndDialog(42);
  });
  EXPECT_EQ(dlg.DoModal(), 42);
  EXPECT_EQ(events, (std::vector<std::string>{"dlg:create", "dlg:init+controls", "running",
                                              "dlg:destroy"}));
  EXPECT_FALSE(IsWindow(seen));
  EXPECT_TRUE(main.IsWindowEnabled());
  EXPECT_EQ(GetActiveWindow(), main.m_hWnd);
}

TEST_F(DialogTest, OwnerDisabledByTheRunTakesNoInputAndPassesActivationOn) {
  TestDialog dlg(&main, events, "dlg");
  h.Then([&] {
    main.SetActiveWindow();  // something else took activation
    h.Click({150, 150});     // on the disabled owner
  });
  h.Then([&] {
    EXPECT_EQ(GetActiveWindow(), dlg.m_hWnd);
    main.SetActiveWindow();
    h.ActivateFromDesktop(main.m_hWnd);  // the desktop picks the owner
  });
  h.Then([&] {
    EXPECT_EQ(GetActiveWindow(), dlg.m_hWnd);
    dlg.EndDialog(0);
  });
  uitest::Log().clear();
  dlg.DoModal();
  EXPECT_TRUE(uitest::Only(WM_LBUTTONDOWN, main.m_hWnd).empty());
}

TEST_F(DialogTest, ClickingAControlInsideTheRunningDialogEndsIt) {
  TestDialog dlg(&main, events, "dlg");
  h.Then([&] {
    Point p{20, 60};
    dlg.ClientToScreen(&p);
    h.Click(p);
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(DialogTest, DialogOpenedByAClickIsDrivenByQueuedSteps) {
  TestDialog dlg(&main, events, "dlg");
  int result = 0;
  main.onMessage = [&](UINT m, WPARAM, LPARAM) {
    if (m == WM_LBUTTONUP) result = dlg.DoModal();
    return false;
  };
  std::vector<HWND> shown;
  HWND running = nullptr;
  h.Then([&] {
    shown = h.VisibleTopLevels();
    running = dlg.m_hWnd;
    h.Click({300 + 20, 300 + 60});  // the dialog's OK control
  });
  h.Click({150, 150});
  h.Pump();
  EXPECT_EQ(result, IDOK);
  // While it ran, the dialog was the topmost of two windows.
  EXPECT_EQ(shown, (std::vector<HWND>{running, main.m_hWnd}));
  EXPECT_EQ(h.PendingSteps(), 0u);
  EXPECT_EQ(h.VisibleTopLevels(), (std::vector<HWND>{main.m_hWnd}));
}

TEST_F(DialogTest, OneStepCanActPumpCheckAndActAgain) {
  TestDialog dlg(&main, events, "dlg");
  h.Then([&] {
    dlg.SetTimer(1, 50);
    h.RunFor(120);  // time passes while the dialog runs
    EXPECT_EQ(dlg.timerTicks, 2);
    h.KeyPress(VK_RETURN);
    h.Pump();  // the dialog ends inside this pump; its run notices afterwards
  });
  h.Then([&] { ADD_FAILURE() << "the run should have ended after the first step"; });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(h.PendingSteps(), 1u);
}

TEST_F(DialogTest, NestedModalRunsEndInsideOut) {
  TestDialog outer(&main, events, "outer");
  TestDialog inner(&outer, events, "inner");
  outer.onPosted = [&] {
    int r = inner.DoModal();
    events.push_back("inner returned " + std::to_string(r));
  };
  h.Then([&] { outer.PostMessage(WM_USER); });
  h.Then([&] {
    // Inside the inner run: both owners are disabled.
    EXPECT_FALSE(outer.IsWindowEnabled());
    EXPECT_FALSE(main.IsWindowEnabled());
    outer.EndDialog(5);  // asked first, but the inner run still holds
  });
  h.Then([&] {
    EXPECT_TRUE(inner.IsWindowVisible());
    inner.EndDialog(7);
  });
  int r = outer.DoModal();
  events.push_back("outer returned " + std::to_string(r));
  std::vector<std::string> ends;
  for (auto& e : events) {
    if (e.find("returned") != std::string::npos) ends.push_back(e);
  }
  EXPECT_EQ(ends, (std::vector<std::string>{"inner returned 7", "outer returned 5"}));
  EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(DialogTest, DialogDestroyedDuringItsRunEndsIt) {
  TestDialog dlg(&main, events, "dlg");
  h.Then([&] { dlg.DestroyWindow(); });
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(DialogTest, SelfDeletingDialogDestroyedDuringItsRunIsNotTouchedAgain) {
  struct HeapDialog : TestDialog {
    using TestDialog::TestDialog;
    bool* deleted = nullptr;
    void PostNcDestroy() override {
      *deleted = true;
      delete this;
    }
  };
  bool deleted = false;
  auto* dlg = new HeapDialog(&main, events, "heap");
  dlg->deleted = &deleted;
  HWND hd = nullptr;
  h.Then([&] {
    hd = dlg->m_hWnd;
    ::DestroyWindow(hd);
  });
  EXPECT_EQ(dlg->DoModal(), -1);
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(IsWindow(hd));
}

TEST_F(DialogTest, OtherWindowsDestroyedDuringTheRunDoNotDisturbIt) {
  TestDialog dlg(&main, events, "dlg");
  auto* popup = new RecordingWnd;
  ASSERT_TRUE(popup->CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 10, 10), &main));
  popup->PostMessage(WM_USER + 5);  // still queued when the window goes
  h.Then([&] {
    popup->DestroyWindow();
    delete popup;
  });
  h.Then([&] { dlg.EndDialog(1); });
  EXPECT_EQ(dlg.DoModal(), 1);
}

TEST_F(DialogTest, EnterAndEscapeReachOkAndCancelUnlessSwallowed) {
  struct Case {
    UINT key;
    int result;
  };
  for (Case k : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    TestDialog dlg(&main, events, "dlg");
    h.Then([&] { h.KeyPress(k.key); });
    EXPECT_EQ(dlg.DoModal(), k.result);
  }
  // A dialog that swallows both keys, as the main window does.
  TestDialog dlg(&main, events, "dlg");
  dlg.onPreTranslate = [](MSG* m) {
    return m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE);
  };
  h.Then([&] {
    h.KeyPress(VK_RETURN);
    h.KeyPress(VK_ESCAPE);
  });
  h.Then([&] {
    EXPECT_TRUE(dlg.IsWindowVisible());
    dlg.EndDialog(9);
  });
  EXPECT_EQ(dlg.DoModal(), 9);
}

TEST_F(DialogTest, CloseRequestBecomesCancelWithNoControl) {
  struct Spy : TestDialog {
    using TestDialog::TestDialog;
    std::vector<std::pair<WPARAM, LPARAM>> commands;
    bool OnCommand(WPARAM wp, LPARAM lp) override {
      commands.emplace_back(wp, lp);
      return TestDialog::OnCommand(wp, lp);
    }
  } dlg(&main, events, "dlg");
  h.Then([&] { h.RequestClose(dlg.m_hWnd); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(dlg.commands.size(), 1u);
  EXPECT_EQ(LOWORD(dlg.commands[0].first), unsigned(IDCANCEL));
  EXPECT_EQ(dlg.commands[0].second, 0);
}

TEST_F(DialogTest, CentresOverTheOwnerOrTheWorkAreaInsideTheWorkArea) {
  h.SetWorkArea(R(0, 0, 800, 600));
  struct Case {
    CWnd* owner;
    platform::Rect ownerRect;
    platform::Rect expected;
  };
  const Case cases[] = {
      {&main, R(100, 100, 400, 300), R(240, 210, 120, 80)},
      {nullptr, {}, R(340, 260, 120, 80)},
      {&main, R(-300, -200, 100, 100), R(0, 0, 120, 80)},  // kept on the screen
  };
  for (const Case& c : cases) {
    if (c.owner) main.MoveWindow(c.ownerRect);
    TestDialog dlg(c.owner, events, "dlg");
    dlg.SetDialogRect(R(0, 0, 120, 80), true);
    platform::Rect got;
    h.Then([&] {
      got = dlg.GetWindowRect();
      dlg.EndDialog(0);
    });
    dlg.DoModal();
    EXPECT_EQ(got, c.expected);
  }
}

// ---- the application object ------------------------------------------------------

struct TestApp : CWinApp {
  bool init = true;
  std::vector<std::string> calls;
  bool InitInstance() override {
    calls.push_back("init");
    return init;
  }
  int ExitInstance() override {
    calls.push_back("exit");
    return CWinApp::ExitInstance();
  }
};

TEST(WinAppTest, InitInstanceFalseEndsAfterExitInstanceWithoutALoop) {
  platform::Headless h;
  TestApp app;
  app.init = false;
  EXPECT_EQ(app.Execute(), 0);
  EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
  EXPECT_EQ(h.PendingSteps(), 0u);
}

TEST(WinAppTest, RunEndsWhenTheMainWindowIsDestroyedOrOnQuit) {
  platform::Headless h;
  {
    TestApp app;
    RecordingWnd mainWnd;
    ASSERT_TRUE(mainWnd.CreateEx(0, "", WS_POPUP | WS_VISIBLE, R(0, 0, 50, 50), nullptr));
    app.m_pMainWnd = &mainWnd;
    h.Then([&] { h.RequestClose(mainWnd.m_hWnd); });
    EXPECT_EQ(app.Execute(), 0);
    EXPECT_FALSE(mainWnd.IsWindow());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"init", "exit"}));
  }
  TestApp app;
  h.Then([] { PostQuitMessage(4); });
  EXPECT_EQ(app.Execute(), 4);
}

}  // namespace
