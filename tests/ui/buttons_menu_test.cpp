// The assignment menu as a user meets it on the buttons page: where it
// opens and what closes it, each kind of choice written into the slot and
// announced, the "SHIFT" sub-menu without the current profile, the macro
// sub-menu, the left-click guard, and the captions of the six buttons.

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/PageIds.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/ui/buttons_fixture.h"

namespace buttonsui {
namespace {

TEST_F(ButtonsPageTest, MenuOpensBelowItsButtonAndAnyClickElsewhereClosesIt) {
  p.Run([&] {
    ShowButtonsPage();
    for (int slot = 0; slot < 6; ++slot) {
      SCOPED_TRACE(slot);
      // Opening on another button replaces the open menu.
      OpenMenu(slot);
      int menus = 0;
      for (HWND w : H().VisibleTopLevels())
        if (dynamic_cast<buttons::CBmpMenu*>(CWnd::FromHandle(w))) ++menus;
      EXPECT_EQ(menus, 1);
      ASSERT_NE(Menu(), nullptr);
      const platform::Rect r = Menu()->GetWindowRect();
      EXPECT_EQ(r.left, AssignButton(slot).left + 1);
      EXPECT_EQ(r.top, AssignButton(slot).bottom);
    }
    // A command of another control closes it.
    p.ClickCentre(kButtonsPageButton);
    EXPECT_EQ(Menu(), nullptr);
    // So does a press on the window's own surface (the start of a drag),
    // with an open sub-menu.
    OpenMenu(1);
    Hover(kMedia);
    ASSERT_NE(SubMenu(), nullptr);
    ASSERT_EQ(p.At({700, 200, 701, 201}), p.Main());
    H().Click({700, 200});
    H().Pump();
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(SubMenu(), nullptr);
    EXPECT_TRUE(Received().empty());
  });
}

TEST_F(ButtonsPageTest, MenuNearTheScreenBottomOpensAboveItsButton) {
  H().SetWorkArea({0, 0, 1920, 600});
  p.Run([&] {
    ShowButtonsPage();
    OpenMenu(5);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetWindowRect().top, AssignButton(5).bottom - 264);
  });
}

TEST_F(ButtonsPageTest, EverySubMenuStaysOnALowWorkArea) {
  // 800 pixels high: the menus of the lower buttons open upwards and their
  // sub-menus near the bottom edge.
  const platform::Rect work{0, 0, 1280, 800};
  H().SetWorkArea(work);
  p.Run([&] {
    ShowButtonsPage();
    for (int slot = 0; slot < 6; ++slot) {
      for (int item : {kAdvanced, kBasic, kAdditional, kMedia, kShift}) {
        SCOPED_TRACE(::testing::Message() << "button " << slot + 1 << ", item " << item);
        OpenMenu(slot);
        ASSERT_NE(Menu(), nullptr);
        EXPECT_TRUE(work.Contains(Menu()->GetWindowRect()));
        Hover(item);
        ASSERT_NE(SubMenu(), nullptr);
        const platform::Rect sub = SubMenu()->GetWindowRect();
        EXPECT_TRUE(work.Contains(sub)) << sub.left << "," << sub.top << " - " << sub.right << ","
                                        << sub.bottom;
      }
    }
    // The last "Editing" item of button 5, clicked where it is shown, is
    // the one chosen.
    Choose(4, kBasic, 8);
    EXPECT_EQ(Stored(0, 4).Function, 72);
  });
}

TEST_F(ButtonsPageTest, EachKindOfChoiceIsWrittenCaptionedAndAnnounced) {
  struct Case {
    const char* name;
    int slot, item, sub;
    std::uint8_t function;
    const char* captionKey;
  };
  const Case cases[] = {
      {"top-level item", 1, kDbClick, -1, 4, "DBCLICK"},
      {"off", 5, kOff, -1, 7, "OFFBUTTON"},
      {"media: mute", 2, kMedia, 6, 39, "MUTE"},
      {"advanced: dpi up", 3, kAdvanced, kDpiUp, 12, "DPIUP"},
      {"advanced: profile down", 3, kAdvanced, kProfileDown, 24, "PROFILEDOWN"},
      {"basic: save (last)", 4, kBasic, 8, 72, "SAVE"},
      {"additional: lock (last, out of code order)", 5, kAdditional, 5, 82, "LOCK_PC"},
      {"additional: open explorer", 1, kAdditional, 2, 83, "OPEN_EXPLORER"},
      {"shift: first other profile", 2, kShift, 0, 114, "SHIFT2"},
  };
  settings::MouseSettings s = FactorySettings();
  settings::ButtonAssignment& marked = s.Profiles[0].Assignments[2];
  marked.Param1 = 9;
  marked.Param2 = 4;
  marked.SetKeyEvent(3, 0x80, 0x2C);
  marked.SetMacroNameText(u"kept");
  WriteSettings(s);
  p.Run([&] {
    ShowButtonsPage();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Choose(c.slot, c.item, c.sub);
      EXPECT_EQ(Menu(), nullptr);
      const settings::ButtonAssignment stored = Stored(0, c.slot);
      EXPECT_EQ(stored.Function, c.function);
      EXPECT_EQ(Caption(c.slot), Text(c.captionKey));
      EXPECT_NE(Caption(c.slot), "");
      EXPECT_EQ(Received(), std::vector{Changed(0, c.slot)});
    }
    // Only the function changed in a slot that carried data.
    settings::ButtonAssignment expected = marked;
    expected.Function = 114;
    const settings::ButtonAssignment got = Stored(0, 2);
    EXPECT_EQ(std::memcmp(&expected, &got, sizeof expected), 0);
  });
}

TEST_F(ButtonsPageTest, ShiftSubMenuListsTheOtherFourProfiles) {
  p.Run([&] {
    ShowButtonsPage();
    for (int profile = 0; profile < 5; ++profile) {
      SCOPED_TRACE(profile);
      p.ClickCentre(ProfileTab(profile));
      Received();
      std::vector<int> expected;
      for (int n = 1; n <= 5; ++n)
        if (n - 1 != profile) expected.push_back(112 + n);
      OpenMenu(1);
      Hover(kShift);
      ASSERT_NE(SubMenu(), nullptr);
      EXPECT_EQ(SubMenu()->GetWindowRect().Height(), 4 * kMenuItemHeight + 1);
      // Each of the four items gives its profile's code to a slot of its own.
      for (int j = 0; j < 4; ++j) {
        Choose(1 + j, kShift, j);
        EXPECT_EQ(Stored(profile, 1 + j).Function, expected[std::size_t(j)]);
        EXPECT_EQ(Caption(1 + j), Text("SHIFT" + std::to_string(expected[std::size_t(j)] - 112)));
        EXPECT_EQ(Received(), std::vector{Changed(profile, 1 + j)});
      }
    }
  });
}

TEST_F(ButtonsPageTest, LeftClickCannotLeaveEveryButton) {
  p.Run([&] {
    ShowButtonsPage();
    const std::string before = uitest::ProgramHarness::ReadFile(p.SettingsFile());

    // Button 1 holds the only left click: "CLICK" again does nothing.
    Choose(0, kClick);
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);

    // Anything else is refused with the OK-only box.
    std::string boxText, boxTitle;
    bool hadCancel = true;
    H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      boxText = box->Text();
      boxTitle = box->Title();
      hadCancel = box->HasCancel();
      H().Click(Centre(box->ButtonScreenRect(IDOK)));
      H().Pump();
    });
    Choose(0, kMedia, 0);
    EXPECT_EQ(H().PendingSteps(), 0u);
    EXPECT_EQ(boxText, Text("WARN3"));
    EXPECT_EQ(boxTitle, Text("WARN"));
    EXPECT_FALSE(boxText.empty());
    EXPECT_FALSE(hadCancel);
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);
    EXPECT_EQ(uitest::ProgramHarness::ReadFile(p.SettingsFile()), before);
    EXPECT_EQ(Caption(0), Text("CLICK"));
    EXPECT_TRUE(Received().empty());

    // Once button 2 has the left click too, button 1 can change.
    Choose(1, kClick);
    EXPECT_EQ(Received(), std::vector{Changed(0, 1)});
    Choose(0, kMedia, 0);
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);
    EXPECT_EQ(Stored(0, 0).Function, 32);
    EXPECT_EQ(Stored(0, 1).Function, 1);
    EXPECT_EQ(Received(), std::vector{Changed(0, 0)});
  });
}

// A settings file may come with no left click at all: choosing "CLICK" is
// then the one change let through, and it gives the left click back.
TEST_F(ButtonsPageTest, WithoutAnyLeftClickOnlyClickIsAccepted) {
  settings::MouseSettings s = FactorySettings();
  s.Profiles[0].Assignments[0].Function = 2;
  WriteSettings(s);
  p.Run([&] {
    ShowButtonsPage();
    bool boxShown = false;
    H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr);
      boxShown = true;
      H().Click(Centre(box->ButtonScreenRect(IDOK)));
      H().Pump();
    });
    Choose(2, kOff);
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(Stored(0, 2).Function, 3);
    EXPECT_TRUE(Received().empty());

    Choose(2, kClick);
    EXPECT_EQ(CMessageBoxDlg::FindOpen(), nullptr);
    EXPECT_EQ(Stored(0, 2).Function, 1);
    EXPECT_EQ(Caption(2), Text("CLICK"));
    EXPECT_EQ(Received(), std::vector{Changed(0, 2)});
  });
}

TEST_F(ButtonsPageTest, MacroManageWithAnEmptyLibraryShowsTheMacroPage) {
  p.Run([&] {
    ShowButtonsPage();
    const std::string before = uitest::ProgramHarness::ReadFile(p.SettingsFile());
    OpenMenu(3);
    Hover(kMacro);
    ASSERT_NE(SubMenu(), nullptr);
    EXPECT_EQ(SubMenu()->GetWindowRect().Height(), kMenuItemHeight + 1);
    Choose(3, kMacro, 0);
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kMacroPage);
    EXPECT_EQ(uitest::ProgramHarness::ReadFile(p.SettingsFile()), before);
    EXPECT_TRUE(Received().empty());
  });
}

TEST_F(ButtonsPageTest, MacroFromTheLibraryStoresItsPlaceAndLoopCount) {
  WriteSettings(FactorySettings(), "[MACRO_LIST]\n0=Alpha\n3=Beta\n7=Gamma\n");
  WriteMacro("Gamma", "[Setting]\nLoopTime=7\n");
  p.Run([&] {
    ShowButtonsPage();
    OpenMenu(3);
    Hover(kMacro);
    ASSERT_NE(SubMenu(), nullptr);
    EXPECT_EQ(SubMenu()->GetWindowRect().Height(), 3 * kMenuItemHeight + 1);
    Choose(3, kMacro, 2);
    const settings::ButtonAssignment stored = Stored(0, 3);
    EXPECT_EQ(stored.Function, 6);
    EXPECT_EQ(stored.Param2, 2);  // place in the list, not the file's slot 7
    EXPECT_EQ(stored.Param1, 7);
    EXPECT_EQ(stored.MacroNameText(), u"Gamma");
    EXPECT_EQ(Caption(3), "Gamma");
    EXPECT_EQ(p.Dialog()->CurrentPage(), app::kButtonsPage);
    EXPECT_EQ(Received(), std::vector{Changed(0, 3)});
  });
}

TEST_F(ButtonsPageTest, CaptionsFollowTheCurrentProfile) {
  settings::MouseSettings s = FactorySettings();
  settings::ButtonAssignment& key = s.Profiles[1].Assignments[2];
  key.Function = 5;
  key.SetKeyEvent(0, 0, 0x04);  // A
  s.Profiles[1].Assignments[4].Function = 25;  // a valid code without a caption
  WriteSettings(s);
  p.Run([&] {
    ShowButtonsPage();
    const char* factory[] = {"CLICK", "MENU", "MIDDLE", "BUTTON4", "BUTTON5", "DPISWITCH"};
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(Caption(slot), Text(factory[slot])) << slot;
    p.ClickCentre(ProfileTab(1));
    EXPECT_EQ(Caption(2), "A");
    EXPECT_EQ(Caption(4), "");
    EXPECT_EQ(Caption(1), Text("MENU"));
  });
}

// Source-over of premultiplied `top` onto `base` at `at`.
void Overlay(platform::Bitmap& base, const platform::Bitmap& top, platform::Point at) {
  for (int y = 0; y < top.Height(); ++y)
    for (int x = 0; x < top.Width(); ++x) {
      const int bx = at.x + x, by = at.y + y;
      if (bx < 0 || by < 0 || bx >= base.Width() || by >= base.Height()) continue;
      const std::uint32_t s = top.GetPixel(x, y), d = base.GetPixel(bx, by);
      const std::uint32_t inv = 255 - (s >> 24);
      std::uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t c = ((s >> shift) & 0xFF) + ((d >> shift) & 0xFF) * inv / 255;
        out |= std::min<std::uint32_t>(c, 255) << shift;
      }
      base.SetPixel(bx, by, out);
    }
}

// Saves the page with the menu and a sub-menu open when BRONTEL_UI_SHOTS
// names a folder; the picture itself is checked for the menu's presence.
TEST_F(ButtonsPageTest, PageWithMenuAndSubMenuOpenAsOnePicture) {
  p.Run([&] {
    ShowButtonsPage();
    OpenMenu(2);
    Hover(kAdvanced);
    buttons::CBmpMenu* menu = Menu();
    buttons::CSubBmpMenu* sub = SubMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(sub, nullptr);
    const platform::Bitmap& page = H().Pixels(p.Main());
    const platform::Rect m = menu->GetWindowRect(), s = sub->GetWindowRect();
    platform::Bitmap shot(std::max({page.Width(), m.right, s.right}),
                          std::max({page.Height(), m.bottom, s.bottom}), 0xFF000000u);
    Overlay(shot, page, {0, 0});
    const platform::Bitmap before = shot;
    Overlay(shot, H().Pixels(menu->m_hWnd), {m.left, m.top});
    Overlay(shot, H().Pixels(sub->m_hWnd), {s.left, s.top});
    EXPECT_NE(shot, before);
    if (const char* folder = std::getenv("BRONTEL_UI_SHOTS")) {
      EXPECT_TRUE(platform::SavePng(shot, std::string(folder) + "/buttons_menu_open.png"));
    }
  });
}

}  // namespace
}  // namespace buttonsui
