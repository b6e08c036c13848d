// The delay dialog as a user reaches it: the value it opens with, typing a
// new one, the limits the field keeps while typing, and what the macro
// keeps of an edited delay (whole 10 ms units).

#include <string>

#include <gtest/gtest.h>

#include "macros/dialogs/EditDelay.h"
#include "macros/model/MacroBlock.h"
#include "macros/model/MacroEditor.h"
#include "macros/model/MacroEntries.h"
#include "tests/macros/dialogs_fixture.h"

namespace {

using Dlg = CEditDelay;

class EditDelayTest : public dialogstest::DialogTest {
 protected:
  // The field's whole text is replaced by what is typed.
  void Retype(Dlg& d, std::string_view text) {
    h.DoubleClick(At(d, Dlg::kFieldRect));
    h.Pump();
    Type(text);
  }
};

TEST_F(EditDelayTest, TwentyFiveMsShownAndTwentyStored) {
  macros::MacroTexts texts;
  texts.ms = "ms";
  macros::MacroBlock block;
  block[0] = macros::MacroEntry::Delay(3);
  macros::MacroEntries entries;
  entries.Show(block, texts);

  Dlg dialog(&mainWindow);
  dialog.SetValue(int(entries.entry(0).delayMs()));
  dialog.SetPrompt("New delay");
  const int result = Run(dialog, [&] {
    h.Pump();
    ExpectSkinnedWindow(dialog, "skin_singlekey.ini", {200, 70});
    EXPECT_EQ(dialog.Field().GetWindowText(), "30");
    EXPECT_EQ(::GetFocus(), dialog.Field().m_hWnd);
    Type("25");  // the value shown is selected: typing replaces it
    EXPECT_EQ(dialog.Field().GetWindowText(), "25");
    Shot(dialog.m_hWnd, "editdelay");
    ClickAt(dialog, Dlg::kOkRect);
  });
  ASSERT_EQ(result, IDOK);
  ASSERT_EQ(dialog.GetValue(), 25);

  macros::MacroEditor editor;
  ASSERT_TRUE(editor.EditDelay(entries, 0, dialog.GetValue(), texts));
  EXPECT_EQ(entries.items()[0].text, "25 ms");
  EXPECT_EQ(entries.entry(0).delayUnits(), 2u);
  entries.Show(entries.block(), texts);
  EXPECT_EQ(entries.items()[0].text, "20 ms");
}

TEST_F(EditDelayTest, FieldKeptWithinOneAndTheLargestValue) {
  struct Case {
    int largest;
    const char* typed;
    const char* shown;
    int value;
  };
  const Case cases[] = {
      {Dlg::kDefaultLargest, "0", "1", 1},
      {Dlg::kDefaultLargest, "200000", "131070", 131070},
      {Dlg::kDefaultLargest, "131070", "131070", 131070},
      {120, "500", "120", 120},
      {120, "119", "119", 119},
  };
  for (const Case& c : cases) {
    Dlg d(&mainWindow);
    d.SetValue(40);
    d.SetLargest(c.largest);
    Run(d, [&] {
      h.Pump();
      Retype(d, c.typed);
      EXPECT_EQ(d.Field().GetWindowText(), c.shown) << c.typed;
      ClickAt(d, Dlg::kOkRect);
    });
    EXPECT_EQ(d.GetValue(), c.value) << c.typed;
  }
}

TEST_F(EditDelayTest, EmptiedFieldBecomesOneAndEnterIsOkWhileCancelAndEscapeCancel) {
  struct Case {
    const char* how;
    int result;
  };
  for (const Case& c : {Case{"enter", IDOK}, Case{"escape", IDCANCEL}, Case{"cancel", IDCANCEL}}) {
    Dlg dialog(&mainWindow);
    dialog.SetValue(40);
    const int result = Run(dialog, [&] {
      h.Pump();
      Key(VK_BACK);  // the selected value goes
      EXPECT_EQ(dialog.Field().GetWindowText(), "1");
      if (c.how == std::string("enter")) Key(VK_RETURN);
      if (c.how == std::string("escape")) Key(VK_ESCAPE);
      if (c.how == std::string("cancel")) ClickAt(dialog, Dlg::kCancelRect);
    });
    EXPECT_EQ(result, c.result) << c.how;
    if (c.result == IDOK) {
      EXPECT_EQ(dialog.GetValue(), 1);
    }
  }
}

}  // namespace
