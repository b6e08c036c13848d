// The macro page's list inside the main window: its colours and the mouse
// reports it sends the main window, which go to the macro page.

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "macros/controls/ListBoxEx.h"
#include "tests/ui/support/ProgramHarness.h"
#include "tests/ui/support/RecordingPages.h"

namespace {

using uitest::CallLog;
using uitest::ProgramHarness;

const platform::Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
constexpr platform::Point kFirstItem{150, 183 + 10};

TEST(MacroList, IsDarkAndReportsClicksToTheMacroPage) {
  ProgramHarness p;
  CallLog log;
  p.SetUp([&](app::CConfigDlg& d) { uitest::InstallRecordingPages(d, log); });
  p.Run([&] {
    p.ClickCentre(kMacroPageButton);
    CListBoxEx* list = p.Dialog()->Controls().MacroList();
    ASSERT_NE(list, nullptr);
    list->AddItem("A", 149);
    list->AddItem("10 ms", 0);
    p.H().MoveMouse({300, 600});
    p.H().Pump();
    const platform::Argb empty = p.H().Pixel(p.Main(), 150, 440);
    EXPECT_EQ(empty & 0xFFFFFF, 0x191919u);

    log.calls.clear();
    p.H().Click(kFirstItem, platform::MouseButton::Right);
    p.H().Pump();
    EXPECT_EQ(log.calls, std::vector<std::string>{"OnListMessage 13312"});
    log.calls.clear();
    p.H().Click(kFirstItem);
    p.H().Pump();
    EXPECT_EQ(log.calls, std::vector<std::string>{"OnListMessage 13314"});
  });
}

}  // namespace
