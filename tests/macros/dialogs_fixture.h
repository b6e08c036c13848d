#pragma once
// Shared by the skinned dialog tests: the headless desktop, the shipped
// skins as the program folder's, a main window the dialogs belong to, and
// helpers that click a dialog's controls at their rectangles.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "platform/ui/Dialog.h"
#include "skin/SkinFile.h"

namespace dialogstest {

// The window the dialogs are centred over.
class MainWindow : public CWnd {
 public:
  static constexpr platform::Rect kRect = platform::Rect::FromXYWH(60, 40, 900, 640);
  MainWindow() { Create(nullptr, kRect, WS_POPUP | WS_VISIBLE); }
};

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() { platform::os::SetProgramFolder(BRONTEL_SOURCE_DIR); }
  ~DialogTest() override { platform::os::SetProgramFolder(""); }

  // Screen point at the centre of `r` (window pixels of `dialog`).
  static platform::Point At(const CWnd& dialog, const platform::Rect& r) {
    platform::Point p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    dialog.ClientToScreen(&p);
    return p;
  }
  void ClickAt(const CWnd& dialog, const platform::Rect& r) {
    h.Click(At(dialog, r));
    h.Pump();
  }
  void Type(std::string_view text) {
    h.TypeText(text);
    h.Pump();
  }
  void Key(UINT vk, platform::Headless::KeyOptions o = {}) {
    h.KeyDown(vk, o);
    h.KeyUp(vk, o);
    h.Pump();
  }

  // Runs `dialog` modally; `steps` are what the user does while it runs,
  // one after the other, each when the dialog waits for input. Only the
  // last may end the dialog: a dialog that ends earlier leaves steps
  // undone, which fails the test (and they never run).
  int Run(CDialog& dialog, std::vector<std::function<void()>> steps) {
    const int run = ++runs_;
    int ran = 0;
    for (auto& step : steps) {
      h.Then([this, run, &ran, step] {
        if (run != runs_ || !running_) return;
        ++ran;
        step();
      });
    }
    running_ = true;
    const int result = dialog.DoModal();
    running_ = false;
    EXPECT_EQ(ran, int(steps.size())) << "the dialog ended before the user was done";
    return result;
  }
  int Run(CDialog& dialog, std::function<void()> step) {
    return Run(dialog, std::vector<std::function<void()>>{std::move(step)});
  }

  // Saves what the dialog shows when BRONTEL_DIALOG_SHOTS names a folder.
  void Shot(HWND window, const std::string& name) {
    if (const char* folder = std::getenv("BRONTEL_DIALOG_SHOTS")) {
      EXPECT_TRUE(h.SavePng(window, std::string(folder) + "/" + name + ".png"));
    }
  }

  // The dialog sized to its Main picture, centred over the main window,
  // and showing that picture where no control lies (at `background`).
  void ExpectSkinnedWindow(const CWnd& dialog, const std::string& skinFile,
                           platform::Point background) {
    const platform::Bitmap main = SkinFile::Named(skinFile).LoadScreenImage("Main");
    ASSERT_FALSE(main.IsEmpty()) << skinFile;
    const platform::Rect r = dialog.GetWindowRect();
    EXPECT_EQ(r.GetSize(), main.GetSize());
    const platform::Rect owner = MainWindow::kRect;
    EXPECT_NEAR((r.left + r.right) / 2, (owner.left + owner.right) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
    EXPECT_EQ(h.Pixel(dialog.m_hWnd, background.x, background.y),
              main.GetPixel(background.x, background.y));
  }

  platform::Headless h;
  MainWindow mainWindow;

 private:
  int runs_ = 0;
  bool running_ = false;
};

}  // namespace dialogstest
