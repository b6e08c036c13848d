#include "tests/crash/driver/ScriptedUser.h"

#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/model/MacroLibrary.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/crash/driver/DriverJournal.h"

namespace crashtest {

namespace {

using platform::Rect;

// The performance, lighting and macro pages share one back button rectangle.
const Rect kBackButton = app::ControlRect(app::Ctl::kPerfBack);
const Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);
const Rect kPerformancePageButton = app::ControlRect(app::Ctl::kPerformancePageBtn);
const Rect kLightingPageButton = app::ControlRect(app::Ctl::kLightingPageBtn);
const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);

const Rect kProfileTabs[] = {
    app::ControlRect(app::Ctl::kProfileTab1), app::ControlRect(app::Ctl::kProfileTab2),
    app::ControlRect(app::Ctl::kProfileTab3), app::ControlRect(app::Ctl::kProfileTab4),
    app::ControlRect(app::Ctl::kProfileTab5)};
const Rect kStageButtons[] = {app::ControlRect(app::Ctl::kDpiStage1), app::ControlRect(app::Ctl::kDpiStage2),
                              app::ControlRect(app::Ctl::kDpiStage3), app::ControlRect(app::Ctl::kDpiStage4)};
const Rect kPollingButtons[] = {app::ControlRect(app::Ctl::kPolling1), app::ControlRect(app::Ctl::kPolling2),
                                app::ControlRect(app::Ctl::kPolling3), app::ControlRect(app::Ctl::kPolling4)};
const Rect kLightOn = app::ControlRect(app::Ctl::kLightsOn);
const Rect kLightOff = app::ControlRect(app::Ctl::kLightsOff);
const Rect kLoopSwitch = app::ControlRect(app::Ctl::kLoopSwitch);
const Rect kLoopField = app::ControlRect(app::Ctl::kLoopCountField);
const Rect kMouseClickButton = app::ControlRect(app::Ctl::kMouseClickMenu);
const Rect kDeleteEntryButton = app::ControlRect(app::Ctl::kEntryDelete);
const Rect kUpButton = app::ControlRect(app::Ctl::kEntryUp);
constexpr Rect kNewButton{215, 139, 265, 163};
constexpr Rect kDeleteButton{267, 139, 317, 163};
constexpr Rect kRenameButton{319, 139, 388, 163};
constexpr Rect kImportButton{438, 139, 488, 163};

// Entries a macro may reach before the user deletes instead of inserting
// (a mouse click adds four; the recorder stops at 58).
constexpr int kEnoughEntries = 40;

}  // namespace

ScriptedUser::ScriptedUser(platform::Headless& headless, app::CConfigDlg& dialog, unsigned seed,
                           std::string importFolder)
    : headless_(headless), dialog_(dialog), random_(seed), importFolder_(std::move(importFolder)) {}

void ScriptedUser::Answer(const std::function<void()>& step) { headless_.Then(step); }

int ScriptedUser::Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

void ScriptedUser::Click(const Rect& r) {
  headless_.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  headless_.Pump();
}

void ScriptedUser::TypeOver(const std::string& text) {
  headless_.KeyPress(VK_END);
  headless_.KeyDown(VK_SHIFT);
  headless_.KeyPress(VK_HOME);
  headless_.KeyUp(VK_SHIFT);
  headless_.TypeText(text);
  headless_.Pump();
}

void ScriptedUser::Show(Page page) {
  if (page_ == page) return;
  if (page_ != Page::kHome) Click(kBackButton);
  static const Rect kPageButtons[] = {
      {}, kButtonsPageButton, kPerformancePageButton, kLightingPageButton, kMacroPageButton};
  Click(kPageButtons[static_cast<int>(page)]);
  page_ = page;
}

void ScriptedUser::Begin() {
  if (!importFolder_.empty()) Show(Page::kMacro);
}

bool ScriptedUser::ChangeTheLibrary() {
  Show(Page::kMacro);
  JournalWriter& journal = DriverJournal();
  macros::MacroLibrary library(dialog_.Store().settingsPath());
  const int listed = library.LoadMacroList();
  const std::string current = dialog_.Controls().Button(app::Ctl::kMacroName)->GetCaption();
  const int pick = Pick(10);
  if (current.empty() || (pick < 2 && listed < 20)) {
    journal.Line("do new macro");
    Click(kNewButton);
  } else if (pick < 4) {
    const std::string name = "R" + std::to_string(random_() % 100000);
    journal.Line("do rename " + current + " " + name);
    Answer([this, name] {
      TypeOver(name);
      HWND dialog = headless_.VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
      headless_.Click({r.left + 217, r.top + 263});  // OK
    });
    Click(kRenameButton);
  } else if (pick < 6 && listed < 20) {
    const std::string source = importFolder_ + "Import" + std::to_string(Pick(5)) + ".macro";
    journal.Line("do import " + source);
    Answer([this, source] {
      CFileDialog* files = CFileDialog::FindOpen();
      if (files == nullptr) return;
      Rect field = CFileDialog::kNameEditRect;
      files->ClientToScreen(&field);
      CWnd::FromHandle(::WindowFromPoint({(field.left + field.right) / 2, (field.top + field.bottom) / 2}))
          ->SetWindowText(source);
      headless_.KeyPress(VK_RETURN);
    });
    Click(kImportButton);
  } else if (pick < 8 || listed >= 20) {
    journal.Line("do delete " + current);
    Answer([this] {
      if (CMessageBoxDlg* box = CMessageBoxDlg::FindOpen()) {
        const Rect ok = box->ButtonScreenRect(IDOK);
        headless_.Click({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
      }
    });
    Click(kDeleteButton);
  } else {
    journal.Line("do mouse click 0");
    Click(kMouseClickButton);
    headless_.Click({kMouseClickButton.left + 30, kMouseClickButton.bottom + 12});
    headless_.Pump();
  }
  return true;
}

bool ScriptedUser::ChangeSomething() {
  if (::FindWindow(app::CConfigDlg::kWindowTitle) == nullptr) return false;
  if (!importFolder_.empty()) return ChangeTheLibrary();
  JournalWriter& journal = DriverJournal();
  switch (Pick(7)) {
    case 0: {
      Show(Page::kPerformance);
      const int button = Pick(4);
      journal.Line("do polling " + std::to_string(button));
      Click(kPollingButtons[button]);
      break;
    }
    case 1: {
      Show(Page::kPerformance);
      const int stage = Pick(4);
      journal.Line("do stage " + std::to_string(stage));
      Click(kStageButtons[stage]);
      break;
    }
    case 2: {
      Show(Page::kLighting);
      const bool on = Pick(2) == 0;
      journal.Line(on ? "do light on" : "do light off");
      Click(on ? kLightOn : kLightOff);
      break;
    }
    case 3: {
      Show(Page::kButtons);
      const int tab = Pick(5);
      journal.Line("do profile " + std::to_string(tab));
      Click(kProfileTabs[tab]);
      break;
    }
    case 4: {
      Show(Page::kMacro);
      journal.Line("do loop switch");
      Click(kLoopSwitch);
      break;
    }
    case 5: {
      Show(Page::kMacro);
      const std::string count = std::to_string(1 + Pick(255));
      journal.Line("do loop count " + count);
      Click(kLoopField);
      TypeOver(count);
      break;
    }
    default: {
      Show(Page::kMacro);
      const CListBoxEx* list = dialog_.Controls().MacroList();
      const int entries = list != nullptr ? list->GetCount() : 0;
      if (entries >= kEnoughEntries || (entries > 0 && Pick(3) == 0)) {
        journal.Line("do delete entry");
        Click(kDeleteEntryButton);
      } else if (entries > 1 && Pick(4) == 0) {
        journal.Line("do entry up");
        Click(kUpButton);
      } else {
        const int button = Pick(3);
        journal.Line("do mouse click " + std::to_string(button));
        Click(kMouseClickButton);
        // The menu's items: left, right, middle button.
        headless_.Click({kMouseClickButton.left + 30, kMouseClickButton.bottom + 24 * button + 12});
        headless_.Pump();
      }
      break;
    }
  }
  return true;
}

}  // namespace crashtest
