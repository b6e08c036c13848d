// The value dialogs of the macro page in the running program, opened by a
// double click on a delay or a movement: each speaks of what it edits, with
// texts from the language file and the skin, and the number field sits in
// the frame its picture draws for it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "macros/dialogs/EditDelay.h"
#include "macros/model/MacroFile.h"
#include "platform/gfx/Color.h"
#include "tests/support/Geometry.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Point;
using platform::Rect;
using uitest::ProgramHarness;

Point Item(int i) { return {150, 183 + 20 * i + 10}; }

struct Shown {
  std::vector<std::string> texts;  // the dialog's labels, top to bottom
  platform::Bitmap pixels;
};

// One macro: a delay of 100 ms and a movement of 10 right.
class ValueDialogs : public ::testing::Test {
 protected:
  ProgramHarness p;

  void SetUp() override {
    ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n0=Values\n");
    std::filesystem::create_directories(p.DataFolder() + "Macro");
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Delay(10);
    block[1] = macros::MacroEntry::Movement(10, 0);
    ASSERT_TRUE(macros::WriteMacroFile(p.DataFolder() + "Macro/Values.macro", block, 2, 0));
  }

  // Double-clicks list item `item` and takes what the dialog shows, then cancels it.
  Shown Open(int item) {
    Shown shown;
    p.H().Then([&] {
      HWND dialog = p.H().VisibleTopLevels().front();
      CWnd* w = CWnd::FromHandle(dialog);
      std::vector<std::pair<int, std::string>> labels;
      for (HWND child : w->GetChildren()) {
        CWnd* c = CWnd::FromHandle(child);
        if (dynamic_cast<CStaticTrans*>(c) && !c->GetWindowText().empty())
          labels.push_back({c->GetWindowRect().top, c->GetWindowText()});
      }
      std::sort(labels.begin(), labels.end());
      for (const auto& l : labels) shown.texts.push_back(l.second);
      shown.pixels = p.H().Pixels(dialog);
      const Rect r = w->GetWindowRect();
      p.H().Click(testsupport::At(r.TopLeft(), testsupport::Centre(CEditDelay::kCancelRect)));
    });
    p.H().DoubleClick(Item(item));
    p.H().Pump();
    return shown;
  }
};

bool HasCjk(const std::string& text) {
  // Every CJK ideograph is a three-byte UTF-8 sequence starting 0xE3 to 0xE9.
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xE3 && b <= 0xE9;
  });
}

TEST_F(ValueDialogs, EachDialogSpeaksOfWhatItEdits) {
  p.Run([&] {
    p.Click(app::Ctl::kMacroPageBtn);
    const Shown delay = Open(0);
    const Shown movement = Open(1);
    ASSERT_FALSE(delay.texts.empty());
    ASSERT_FALSE(movement.texts.empty());
    // Title, prompt and the two hints, in the order they stand.
    EXPECT_EQ(delay.texts, (std::vector<std::string>{"Delay", "New delay in milliseconds:", "1 to 131070 ms",
                                                     "Steps of 10 ms"}));
    EXPECT_EQ(movement.texts, (std::vector<std::string>{"Movement", "New movement size:", "1 to 120 steps",
                                                        "The direction stays"}));
    for (const std::string& t : movement.texts) EXPECT_FALSE(HasCjk(t)) << t;
  });
}

TEST_F(ValueDialogs, NumberFieldSitsInTheFrameOfItsPicture) {
  p.Run([&] {
    p.Click(app::Ctl::kMacroPageBtn);
    for (int item : {0, 1}) {
      SCOPED_TRACE(item);
      const Shown shown = Open(item);
      ASSERT_FALSE(shown.pixels.IsEmpty());
      const Rect f = CEditDelay::kFieldRect;
      const int midY = (f.top + f.bottom) / 2;
      const int midX = (f.left + f.right) / 2;
      auto at = [&](int x, int y) { return platform::ColorRefFromArgb(shown.pixels.GetPixel(x, y)); };
      // The panel behind the dialog, a little outside the field on the left;
      // the frame's edge 2 pixels outside each side of the field.
      const platform::ColorRef panel = at(f.left - 8, midY);
      const platform::ColorRef edge = at(f.left - 2, midY);
      EXPECT_NE(edge, panel);
      EXPECT_EQ(at(f.right + 1, midY), edge) << "right edge";
      EXPECT_EQ(at(midX, f.top - 2), edge) << "top edge";
      EXPECT_EQ(at(midX, f.bottom + 1), edge) << "bottom edge";
      // Beyond the frame on the right, the panel again.
      EXPECT_EQ(at(f.right + 8, midY), panel);
    }
  });
}

}  // namespace
