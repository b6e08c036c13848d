// Editing on the macro page of the running program: the entry buttons, the
// editing menu (from its button and from a right click), the mouse-click
// menu, the value dialog on a double-clicked delay, and the loop count
// field; each checked in the list's selection and in the file afterwards.
// Also saves pictures of the page when BRONTEL_SHOTS names a folder.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "macros/controls/ListBoxEx.h"
#include "macros/model/MacroFile.h"
#include "tests/ui/support/ProgramHarness.h"

namespace {

using platform::Point;
using platform::Rect;
using uitest::ProgramHarness;

const Rect kMacroPageButton = app::ControlRect(app::Ctl::kMacroPageBtn);
const Rect kNameButton = app::ControlRect(app::Ctl::kMacroName);
const Rect kUpButton = app::ControlRect(app::Ctl::kEntryUp);
const Rect kDeleteEntryButton = app::ControlRect(app::Ctl::kEntryDelete);
const Rect kDownButton = app::ControlRect(app::Ctl::kEntryDown);
const Rect kEditMenuButton = app::ControlRect(app::Ctl::kEditMenu);
const Rect kMouseClickButton = app::ControlRect(app::Ctl::kMouseClickMenu);
const Rect kLoopSwitch = app::ControlRect(app::Ctl::kLoopSwitch);
const Rect kLoopField = app::ControlRect(app::Ctl::kLoopCountField);
const Rect kFixedDelayMode = app::ControlRect(app::Ctl::kDelayMode1);
const Rect kNoDelayMode = app::ControlRect(app::Ctl::kDelayMode2);
const Rect kBackButton = app::ControlRect(app::Ctl::kMacroBack);

using Bytes = std::array<int, 3>;
constexpr Bytes P{0x84, 0x04, 0}, D{0x06, 0x0A, 0}, R{0x04, 0x04, 0};

Point Item(int i) { return {150, 183 + 20 * i + 10}; }
// Item `i` of a popup menu whose top-left corner is `origin`.
Point MenuItem(Point origin, int i) { return {origin.x + 30, origin.y + 24 * i + 12}; }

// One macro "Edit": A pressed, 100 ms, A released; listed in slot 0.
struct EditingPage {
  ProgramHarness p;
  std::string file = p.DataFolder() + "Macro/Edit.macro";

  // `more` follows the three entries.
  explicit EditingPage(std::vector<macros::MacroEntry> more = {}) {
    ProgramHarness::WriteFile(p.SettingsFile(), "[MACRO_LIST]\n0=Edit\n");
    std::filesystem::create_directories(p.DataFolder() + "Macro");
    macros::MacroBlock block;
    block[0] = macros::MacroEntry::Key(0x04, true);
    block[1] = macros::MacroEntry::Delay(10);
    block[2] = macros::MacroEntry::Key(0x04, false);
    for (std::size_t i = 0; i < more.size(); ++i) block[3 + int(i)] = more[i];
    EXPECT_TRUE(macros::WriteMacroFile(file, block, 3 + int(more.size()), 0));
  }
  CListBoxEx& List() const { return *p.Dialog()->Controls().MacroList(); }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int i = 0; i < List().GetCount(); ++i) out.push_back(List().GetText(i));
    return out;
  }
  std::vector<Bytes> Stored() const {
    macros::MacroBlock block;
    EXPECT_TRUE(macros::ReadMacroFile(file, block));
    std::vector<Bytes> out;
    for (int i = 0; i < macros::MacroBlock::kEntries; ++i)
      if (!block[i].IsEmpty()) out.push_back({block[i].bytes[0], block[i].bytes[1], block[i].bytes[2]});
    return out;
  }
  std::string FileText() const { return ProgramHarness::ReadFile(file); }
  void Click(Point at, platform::MouseButton b = platform::MouseButton::Left) {
    p.H().Click(at, b);
    p.H().Pump();
  }
  // The macro page, with the messages of entering it taken away.
  void Enter() {
    p.ClickCentre(kMacroPageButton);
    p.ServiceReceived();
  }
  bool Announced() {
    return p.ServiceReceived() == std::vector<platform::os::EndpointMessage>{{0x514, 0, 0}};
  }
  // Replaces the focused field's text by typing.
  void TypeOver(const std::string& text) {
    p.H().KeyPress(VK_END);
    p.H().KeyDown(VK_SHIFT);
    p.H().KeyPress(VK_HOME);
    p.H().KeyUp(VK_SHIFT);
    p.H().TypeText(text);
    p.H().Pump();
  }
};

TEST(MacroEditingPage, EntryButtonsMoveAndDeleteTheSelectedEntry) {
  struct Case {
    const char* name;
    int selected;
    Rect button;
    std::vector<Bytes> entries;
    int selection;
  };
  const Case cases[] = {
      {"up", 1, kUpButton, {D, P, R}, 0},
      {"first up", 0, kUpButton, {P, D, R}, 0},
      {"down", 1, kDownButton, {P, R, D}, 2},
      {"last down", 2, kDownButton, {P, D, R}, 2},
      {"delete last", 2, kDeleteEntryButton, {P, D}, 1},
      {"delete first", 0, kDeleteEntryButton, {D, R}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditingPage e;
    e.p.Run([&] {
      e.Enter();
      e.Click(Item(c.selected));
      ProgramHarness::WriteFile(e.file, "");  // so a rewrite shows
      e.p.ClickCentre(c.button);
      EXPECT_EQ(e.Stored(), c.entries);
      EXPECT_EQ(e.List().GetCurSel(), c.selection);
      EXPECT_EQ(int(e.Texts().size()), int(c.entries.size()));
      EXPECT_TRUE(e.Announced());
      EXPECT_NE(e.FileText().find("Count=" + std::to_string(c.entries.size())), std::string::npos);
    });
  }
}

TEST(MacroEditingPage, CopyPasteAndCutThroughTheEditingMenu) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    const Point menuAt{kEditMenuButton.left, kEditMenuButton.bottom};
    e.Click(Item(0));
    e.p.ClickCentre(kEditMenuButton);
    ASSERT_TRUE(e.p.Dialog()->HasPopupMenu());
    e.Click(MenuItem(menuAt, 1));  // copy
    EXPECT_FALSE(e.p.Dialog()->HasPopupMenu());
    EXPECT_TRUE(e.p.ServiceReceived().empty());

    e.Click(Item(2));
    e.p.ClickCentre(kEditMenuButton);
    e.Click(MenuItem(menuAt, 3));  // paste after the release
    EXPECT_EQ(e.Stored(), (std::vector<Bytes>{P, D, R, P}));
    EXPECT_EQ(e.Texts(), (std::vector<std::string>{"A", "100 ms", "A", "A"}));
    EXPECT_TRUE(e.Announced());

    // A right click on the delay opens the menu at the pointer; cut it.
    const Point delay = Item(1);
    e.Click(delay, platform::MouseButton::Right);
    ASSERT_TRUE(e.p.Dialog()->HasPopupMenu());
    e.Click(MenuItem(delay, 2));
    EXPECT_EQ(e.Stored(), (std::vector<Bytes>{P, R, P}));
    EXPECT_EQ(e.List().GetCurSel(), -1);
    EXPECT_EQ(e.p.Dialog()->FirstFigure(), "0");
    EXPECT_EQ(e.p.Dialog()->SecondFigure(), "3");
    EXPECT_TRUE(e.Announced());
  });
}

TEST(MacroEditingPage, MouseClickAfterASelectedDelay) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    e.Click(Item(1));
    e.p.ClickCentre(kMouseClickButton);
    ASSERT_TRUE(e.p.Dialog()->HasPopupMenu());
    e.Click(MenuItem({kMouseClickButton.left, kMouseClickButton.bottom}, 1));  // right button
    const Bytes press{0x81, 0x02, 0}, release{0x01, 0x02, 0}, step{0x06, 0x01, 0};
    EXPECT_EQ(e.Stored(), (std::vector<Bytes>{P, D, press, step, release, step, R}));
    EXPECT_EQ(e.List().GetCurSel(), 5);
    EXPECT_EQ(e.p.Dialog()->FirstFigure(), "120");
    EXPECT_TRUE(e.Announced());
  });
}

TEST(MacroEditingPage, MouseClickWithAFixedDelayBelowTenSetsTheFieldToTen) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    e.p.ClickCentre(kFixedDelayMode);
    CWnd* field = e.p.Dialog()->Controls().Window(app::Ctl::kDelayField);
    EXPECT_TRUE(field->IsWindowEnabled());
    field->SetWindowText("5");
    e.Click(Item(0));  // a key: delay, press, delay, release after it
    e.p.ClickCentre(kMouseClickButton);
    e.Click(MenuItem({kMouseClickButton.left, kMouseClickButton.bottom}, 0));  // left button
    EXPECT_EQ(field->GetWindowText(), "10");
    const Bytes press{0x81, 0x01, 0}, release{0x01, 0x01, 0}, step{0x06, 0x01, 0};
    EXPECT_EQ(e.Stored(), (std::vector<Bytes>{P, step, press, step, release, D, R}));
    EXPECT_EQ(e.List().GetCurSel(), 4);
  });
}

TEST(MacroEditingPage, EnteringThePageAgainResetsDelayModeAndClipboard) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    EXPECT_TRUE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kDelayMode0));
    e.p.ClickCentre(kNoDelayMode);
    EXPECT_TRUE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kDelayMode2));
    EXPECT_FALSE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kDelayMode0));
    e.Click(Item(0));
    e.p.ClickCentre(kEditMenuButton);
    e.Click(MenuItem({kEditMenuButton.left, kEditMenuButton.bottom}, 1));  // copy

    e.p.ClickCentre(kBackButton);
    e.Enter();
    EXPECT_TRUE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kDelayMode0));
    EXPECT_FALSE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kDelayMode2));
    EXPECT_FALSE(e.p.Dialog()->Controls().Window(app::Ctl::kDelayField)->IsWindowEnabled());
    e.Click(Item(0));
    e.p.ClickCentre(kEditMenuButton);
    e.Click(MenuItem({kEditMenuButton.left, kEditMenuButton.bottom}, 3));  // paste: nothing held
    EXPECT_EQ(e.Stored(), (std::vector<Bytes>{P, D, R}));
    EXPECT_TRUE(e.p.ServiceReceived().empty());
  });
}

TEST(MacroEditingPage, EditedDelayShowsWhatWasTypedAndStoresWholeUnits) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    e.p.H().Then([&] {
      e.TypeOver("25");
      HWND dialog = e.p.H().VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
      e.p.H().Click({r.left + 200, r.top + 263});  // OK
    });
    e.p.H().DoubleClick(Item(1));
    e.p.H().Pump();
    EXPECT_EQ(e.Texts()[1], "25 ms");
    EXPECT_EQ(e.List().GetCurSel(), 1);
    EXPECT_EQ(e.Stored()[1], (Bytes{0x06, 0x02, 0}));
    EXPECT_TRUE(e.Announced());

    // Shown again from its file: 20 ms.
    e.p.ClickCentre(kNameButton);
    e.Click({kNameButton.left + 20, kNameButton.bottom + 10});
    EXPECT_EQ(e.Texts()[1], "20 ms");
    EXPECT_TRUE(e.p.ServiceReceived().empty());
  });
}

TEST(MacroEditingPage, EditedMovementKeepsItsDirection) {
  EditingPage e({macros::MacroEntry::Movement(0, 0xF6)});  // 10 up
  e.p.Run([&] {
    e.Enter();
    EXPECT_EQ(e.Texts()[3], "Move up : 10");
    std::string shown;
    e.p.H().Then([&] {
      HWND dialog = e.p.H().VisibleTopLevels().front();
      const Rect r = CWnd::FromHandle(dialog)->GetWindowRect();
      shown = CWnd::FromHandle(::WindowFromPoint({r.left + 74, r.top + 140}))->GetWindowText();
      e.TypeOver("30");
      e.p.H().Click({r.left + 217, r.top + 263});  // OK
    });
    e.p.H().DoubleClick(Item(3));
    e.p.H().Pump();
    EXPECT_EQ(shown, "10");
    EXPECT_EQ(e.Texts()[3], "Move up : 30");
    EXPECT_EQ(e.Stored()[3], (Bytes{0x02, 0x00, 0xE2}));
    EXPECT_TRUE(e.Announced());

    // Double clicks on a key change nothing and open no dialog.
    e.p.H().DoubleClick(Item(0));
    e.p.H().Pump();
    EXPECT_EQ(e.p.H().VisibleTopLevels().front(), e.p.Main());
    EXPECT_TRUE(e.p.ServiceReceived().empty());
  });
}

TEST(MacroEditingPage, LoopCountIsKeptTo255) {
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    CWnd* field = e.p.Dialog()->Controls().Window(app::Ctl::kLoopCountField);
    EXPECT_FALSE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kLoopSwitch));
    e.p.ClickCentre(kLoopSwitch);
    EXPECT_TRUE(e.p.Dialog()->Controls().IsChecked(app::Ctl::kLoopSwitch));
    EXPECT_EQ(field->GetWindowText(), "1");
    EXPECT_TRUE(field->IsWindowEnabled());
    EXPECT_NE(e.FileText().find("LoopTime=1"), std::string::npos);
    EXPECT_TRUE(e.Announced());

    e.p.ClickCentre(kLoopField);
    e.TypeOver("300");
    EXPECT_EQ(field->GetWindowText(), "255");
    EXPECT_NE(e.FileText().find("LoopTime=255"), std::string::npos);
    EXPECT_FALSE(e.p.ServiceReceived().empty());

    e.p.ClickCentre(kLoopSwitch);
    EXPECT_EQ(field->GetWindowText(), "0");
    EXPECT_FALSE(field->IsWindowEnabled());
    EXPECT_NE(e.FileText().find("LoopTime=0"), std::string::npos);
  });
}

TEST(MacroEditingPage, PicturesOfThePage) {
  const char* folder = std::getenv("BRONTEL_SHOTS");
  auto save = [&](ProgramHarness& p, HWND w, const char* name) {
    if (folder) {
      EXPECT_TRUE(p.H().SavePng(w, std::string(folder) + "/" + name));
    }
  };
  EditingPage e;
  e.p.Run([&] {
    e.Enter();
    e.p.H().MoveMouse({700, 600});
    e.p.H().Pump();
    // The selected (last) item is drawn in the highlight colour.
    EXPECT_EQ(e.p.H().Pixel(e.p.Main(), 370, Item(2).y) & 0xFFFFFF, 0x3C3C3Cu);
    EXPECT_EQ(e.p.H().Pixel(e.p.Main(), 370, Item(0).y) & 0xFFFFFF, 0x191919u);
    save(e.p, e.p.Main(), "macro_page.png");

    e.p.ClickCentre(kEditMenuButton);
    HWND menu = e.p.H().VisibleTopLevels().front();
    EXPECT_NE(menu, e.p.Main());
    save(e.p, menu, "macro_edit_menu.png");

    e.p.ClickCentre(kNameButton);
    HWND names = e.p.H().VisibleTopLevels().front();
    EXPECT_NE(names, e.p.Main());
    EXPECT_EQ(e.p.H().Pixel(names, 120, 11) & 0xFFFFFF, 0x1E1E1Eu);
    save(e.p, names, "macro_name_list.png");
  });
}

}  // namespace
