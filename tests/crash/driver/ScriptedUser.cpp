#include "tests/crash/driver/ScriptedUser.h"

#include "macros/controls/ListBoxEx.h"
#include "tests/crash/driver/DriverJournal.h"

namespace crashtest {

namespace {

using platform::Rect;

constexpr Rect kBackButton{779, 510, 858, 535};
constexpr Rect kButtonsPageButton{91, 259, 219, 290};
constexpr Rect kPerformancePageButton{91, 378, 219, 409};
constexpr Rect kLightingPageButton{706, 259, 834, 290};
constexpr Rect kMacroPageButton{706, 378, 834, 409};

constexpr Rect kProfileTabs[] = {{113, 127, 206, 152},
                                 {208, 127, 301, 152},
                                 {303, 127, 396, 152},
                                 {398, 127, 491, 152},
                                 {493, 127, 586, 152}};
constexpr Rect kStageButtons[] = {
    {324, 164, 429, 228}, {431, 164, 537, 228}, {539, 164, 644, 228}, {646, 167, 753, 228}};
constexpr Rect kPollingButtons[] = {
    {324, 487, 430, 531}, {432, 487, 541, 531}, {543, 487, 645, 531}, {647, 487, 753, 531}};
constexpr Rect kLightOn{67, 171, 166, 200};
constexpr Rect kLightOff{172, 171, 271, 200};
constexpr Rect kLoopSwitch{407, 308, 580, 325};
constexpr Rect kLoopField{428, 331, 477, 348};
constexpr Rect kMouseClickButton{426, 382, 545, 402};
constexpr Rect kDeleteEntryButton{412, 447, 568, 468};
constexpr Rect kUpButton{412, 416, 568, 437};

// Entries a macro may reach before the user deletes instead of inserting
// (a mouse click adds four; the recorder stops at 58).
constexpr int kEnoughEntries = 40;

}  // namespace

ScriptedUser::ScriptedUser(platform::Headless& headless, app::CConfigDlg& dialog, unsigned seed)
    : headless_(headless), dialog_(dialog), random_(seed) {}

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
  static constexpr Rect kPageButtons[] = {
      {}, kButtonsPageButton, kPerformancePageButton, kLightingPageButton, kMacroPageButton};
  Click(kPageButtons[static_cast<int>(page)]);
  page_ = page;
}

bool ScriptedUser::ChangeSomething() {
  if (::FindWindow(app::CConfigDlg::kWindowTitle) == nullptr) return false;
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
