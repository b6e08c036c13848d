// A macro through its whole life on the macro page: created, recorded from
// keys typed with real pauses, one delay changed in the delay dialog, a
// mouse click inserted from the mouse-click menu, renamed in the rename
// dialog, assigned to button 6, exported to a file named in the save dialog
// and imported again from it. The macro files are checked at each step.

#include <cstdint>
#include <filesystem>

#include "tests/e2e/support/AssignmentMenus.h"
#include "tests/e2e/support/MacroSteps.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

constexpr int kLeftClickItem = 0;  // of the mouse-click menu
constexpr std::uint8_t kLeftButton = 1;

class MacroLibrary : public Journey {
 protected:
  ::testing::AssertionResult Open(Page page) {
    if (auto r = WaitForPage(Page::kHome); !r) return r;
    if (auto r = Click(layout::Route(page).homeButton); !r) return r;
    return WaitForPage(page);
  }
  ::testing::AssertionResult Leave(Page page) {
    if (auto r = Click(layout::Route(page).backButton); !r) return r;
    return WaitForPage(Page::kHome);
  }

  // Waits until the macro file at `path` holds exactly `steps`, counted.
  ::testing::AssertionResult WaitForSteps(const std::string& path, const MacroSteps& steps) {
    if (auto r = WaitForBlock(path, "Setting", "MacroSetting_0", MacroBlock(steps), 3); !r) return r;
    const std::optional<std::string> count = IniValue(ReadText(path).value_or(""), "Setting", "Count");
    return CheckEqual("Count in " + path, count, std::optional<std::string>(std::to_string(steps.size())));
  }

  // Waits for the stand-in's 0x514 for the macro in `slot` named `name`
  // with `entries` entries.
  ::testing::AssertionResult WaitForMacroNotice(int slot, const std::string& name, size_t entries,
                                                size_t from) {
    return WaitForServiceLine(
        "recv 0x514 ",
        {"wParam=" + std::to_string(slot) + " lParam=0 |", std::to_string(slot) + "=\"" + name + "\"",
         "block=ok entries=" + std::to_string(entries)},
        from);
  }

  // Types `path` into the file dialog that is open (its name field has
  // the focus, its text selected) and chooses it with Enter.
  ::testing::AssertionResult ChooseFile(const std::string& path) {
    Popup dialog;
    if (auto r = WaitForDialog(&dialog); !r) return r;
    if (auto r = Xdo({"type", "--delay", "20", path}, "the path typed into the file dialog"); !r) return r;
    if (auto r = Xdo({"key", "Return"}, "Enter in the file dialog"); !r) return r;
    return WaitForPopups(0);
  }
};

TEST_F(MacroLibrary, RecordEditRenameAssignExportImport) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(Open(Page::kMacro));

  // Created, then recorded: A and B typed with 60 ms between each press
  // and release.
  ASSERT_TRUE(Click(layout::kNewMacro));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Macro1"));
  ASSERT_TRUE(WaitForSteps(MacroPath("Macro1"), {}));
  ASSERT_TRUE(
      ClickAndWatch(layout::kStartRecording, layout::kStopRecording, "the stop button enabled: recording"));
  ASSERT_TRUE(Xdo({"type", "--delay", "120", "ab"}, "A and B typed while recording"));
  platform::Bitmap settled;  // the last key shown before the stop
  ASSERT_TRUE(SettledWindowPixels(&settled));
  size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kStopRecording));
  ASSERT_TRUE(WaitForServiceLine("recv 0x514 ", {"wParam=0 lParam=0 |", "0=\"Macro1\"", "block=ok"}, from));
  std::optional<MacroSteps> recorded = ReadMacroSteps(MacroPath("Macro1"));
  ASSERT_TRUE(Check(recorded.has_value(), "a valid entry block in " + MacroPath("Macro1"), "none"));
  const MacroSteps keys = {MacroStep::KeyPress(0x04), MacroStep::KeyRelease(0x04), MacroStep::KeyPress(0x05),
                           MacroStep::KeyRelease(0x05)};
  ASSERT_TRUE(CheckEqual("the recorded entries other than delays", WithoutDelays(*recorded), keys));
  // A delay shorter than 10 ms would be left out, so look for the first one.
  size_t delay = 0;
  while (delay < recorded->size() && !(*recorded)[delay].IsDelay()) ++delay;
  ASSERT_TRUE(Check(delay < recorded->size(), "a delay among the recorded entries", "none"));
  MacroSteps steps = *recorded;

  // The delay changed to 250 ms: a double click on it opens the delay
  // dialog with its value selected, 250 is typed, OK.
  ASSERT_TRUE(DoubleClickAt(layout::MacroListItemCentre(int(delay))));
  Popup dialog;
  ASSERT_TRUE(WaitForDialog(&dialog));
  ASSERT_TRUE(Xdo({"type", "--delay", "50", "250"}, "250 typed into the delay dialog"));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogOk)));
  steps[delay] = MacroStep::Delay(250);
  ASSERT_TRUE(WaitForMacroNotice(0, "Macro1", steps.size(), from));
  ASSERT_TRUE(WaitForSteps(MacroPath("Macro1"), steps));

  // A left click inserted after the edited delay, which stays selected:
  // press, 10 ms, release, 10 ms.
  ASSERT_TRUE(Click(layout::kMouseClickMenu));
  std::vector<platform::Rect> menus;
  ASSERT_TRUE(WaitForPopups(1, &menus));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(layout::MenuItemCentre(menus[0], kLeftClickItem)));
  steps.insert(steps.begin() + std::ptrdiff_t(delay) + 1,
               {MacroStep::ButtonPress(kLeftButton), MacroStep::Delay(10),
                MacroStep::ButtonRelease(kLeftButton), MacroStep::Delay(10)});
  ASSERT_TRUE(WaitForMacroNotice(0, "Macro1", steps.size(), from));
  ASSERT_TRUE(WaitForSteps(MacroPath("Macro1"), steps));

  // Renamed to Fire: a double click selects the old name, Fire replaces
  // it. The file moves with the name; the list keeps its slot.
  ASSERT_TRUE(Click(layout::kRenameMacro));
  ASSERT_TRUE(WaitForDialog(&dialog));
  ASSERT_TRUE(DoubleClickScreen(InDialog(dialog.rect, layout::kRenameField)));
  ASSERT_TRUE(Xdo({"type", "--delay", "50", "Fire"}, "the new name typed into the rename dialog"));
  ASSERT_TRUE(ClickScreen(InDialog(dialog.rect, layout::kDialogOk)));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Fire"));
  ASSERT_TRUE(WaitForSteps(MacroPath("Fire"), steps));
  ASSERT_TRUE(WaitUntil(
      "no file " + MacroPath("Macro1") + " after the rename",
      [&] { return !std::filesystem::exists(MacroPath("Macro1")); },
      [] { return std::string("it is still there"); }));
  ASSERT_TRUE(Leave(Page::kMacro));

  // Assigned to button 6: function 6, its loop count, library slot 0 and
  // the name in UTF-16.
  ASSERT_TRUE(Open(Page::kButtons));
  const std::optional<std::vector<std::uint8_t>> before =
      ReadBlock(SettingsPath(), "GROUP", "ButtonAssigned6");
  ASSERT_TRUE(Check(before && before->size() == 644, "[GROUP] ButtonAssigned6 as a 644-byte block",
                    before ? std::to_string(before->size()) + " bytes" : "no valid block"));
  ASSERT_TRUE(Click(layout::AssignmentButton(5)));
  ASSERT_TRUE(WaitForPopups(1, &menus));
  const platform::Point macroItem = layout::MenuItemCentre(menus[0], kMacroItem);
  ASSERT_TRUE(Xdo({"mousemove", "--sync", std::to_string(macroItem.x), std::to_string(macroItem.y)},
                  "the pointer on the menu's macro item"));
  std::vector<platform::Rect> withSub;
  ASSERT_TRUE(WaitForPopups(2, &withSub));
  const platform::Rect sub = withSub[0] == menus[0] ? withSub[1] : withSub[0];
  ASSERT_TRUE(Xdo({"mousemove", "--sync", std::to_string(sub.left + 5), std::to_string(macroItem.y)},
                  "the pointer moved into the sub-menu"));
  from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(layout::MenuItemCentre(sub, 0)));
  ASSERT_TRUE(WaitForServiceLine(
      "recv 0x513 ", {"wParam=0 lParam=5 |", "ButtonAssigned6 code=6 function=macro", "slot=0 name=\"Fire\""},
      from));
  const std::string loop =
      IniValue(ReadText(MacroPath("Fire")).value_or(""), "Setting", "LoopTime").value_or("");
  ASSERT_TRUE(Check(!loop.empty(), "LoopTime in " + MacroPath("Fire"), "missing"));
  std::vector<std::uint8_t> assigned = *before;
  assigned[1] = 6;
  assigned[2] = std::uint8_t(std::stoi(loop));
  assigned[3] = 0;
  const std::string name = "Fire";
  for (size_t i = 0; i <= name.size(); ++i) {
    assigned[124 + 2 * i] = i < name.size() ? std::uint8_t(name[i]) : 0;
    assigned[125 + 2 * i] = 0;
  }
  ASSERT_TRUE(WaitForBlock(SettingsPath(), "GROUP", "ButtonAssigned6", assigned));
  ASSERT_TRUE(WaitForPopups(0));
  ASSERT_TRUE(Leave(Page::kButtons));

  // Exported to a file named in the save dialog: the same entries, with
  // the path it was written to.
  ASSERT_TRUE(Open(Page::kMacro));
  const std::string exported = ScratchDir() + "Shared.macro";
  ASSERT_TRUE(Click(layout::kExportMacro));
  ASSERT_TRUE(ChooseFile(exported));
  ASSERT_TRUE(WaitForSteps(exported, steps));
  EXPECT_TRUE(CheckEqual("MacroFilePath in " + exported,
                         IniValue(ReadText(exported).value_or(""), "Setting", "MacroFilePath"),
                         std::optional<std::string>(exported)));

  // Imported again: listed in the next free slot under the file's title,
  // copied into the macro folder as it was, announced.
  from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kImportMacro));
  ASSERT_TRUE(ChooseFile(exported));
  ASSERT_TRUE(WaitForMacroNotice(1, "Shared", steps.size(), from));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "1", "Shared"));
  ASSERT_TRUE(WaitForSteps(MacroPath("Shared"), steps));
  EXPECT_TRUE(Check(ReadText(MacroPath("Shared")) == ReadText(exported),
                    MacroPath("Shared") + " with the exported file's text", "another text"));
  EXPECT_TRUE(CheckEqual("MACRO_LIST 0 after the import",
                         IniValue(ReadText(SettingsPath()).value_or(""), "MACRO_LIST", "0"),
                         std::optional<std::string>("Fire")));
}

}  // namespace
}  // namespace e2e
