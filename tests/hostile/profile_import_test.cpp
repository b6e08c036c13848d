// A picture chosen by mistake in the profile import: the import is refused
// with a word to the user, and the picture, the settings and the device
// service are left alone.

#include <string>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "platform/stdctl/FileDialog.h"
#include "platform/stdctl/MessageBoxDlg.h"
#include "tests/hostile/support/HostileProgram.h"

namespace {

using uitest::ProgramHarness;

const platform::Rect kImportButton = app::ControlRect(app::Ctl::kImport);

platform::Point ScreenCentre(const CWnd& w, const platform::Rect& client) {
  platform::Point pt{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
  w.ClientToScreen(&pt);
  return pt;
}

TEST(HostileProfileFile, APictureIsNotImported) {
  hostile::HostileProgram h;
  // A real picture of the skins, named as a profile file in the user's folder.
  const std::string picture = h.DecoyFolder() + "holiday.prof";
  const std::string pictureBytes = ProgramHarness::ReadFile(BRONTEL_SOURCE_DIR "/skins/arrow1.png");
  ASSERT_GT(pictureBytes.size(), 8u);
  ProgramHarness::WriteFile(picture, pictureBytes);

  h.Check([&] {
    const std::string settingsBefore = ProgramHarness::ReadFile(h.p.SettingsFile());
    h.p.ServiceReceived();
    h.p.H().Then([&] {
      CFileDialog* d = CFileDialog::FindOpen();
      ASSERT_NE(d, nullptr) << "no file dialog";
      h.p.H().DoubleClick(ScreenCentre(*d, CFileDialog::kNameEditRect));
    });
    h.p.H().Then([&] {
      h.p.H().TypeText(picture);
      h.p.H().KeyPress(VK_RETURN);
    });
    std::string said;
    h.p.H().Then([&] {
      CMessageBoxDlg* box = CMessageBoxDlg::FindOpen();
      ASSERT_NE(box, nullptr) << "the user is not told";
      said = box->Text();
      const platform::Rect ok = box->ButtonScreenRect(IDOK);
      h.p.H().Click({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
    });
    h.p.ClickCentre(kImportButton);
    EXPECT_EQ(said, picture + "\nThis is not a Brontel profile file, so nothing was imported.");
    EXPECT_EQ(h.p.H().PendingSteps(), 0u) << "the dialog did not run its steps";
    EXPECT_EQ(CFileDialog::FindOpen(), nullptr);
    EXPECT_EQ(ProgramHarness::ReadFile(h.p.SettingsFile()), settingsBefore);
    EXPECT_TRUE(h.p.ServiceReceived().empty());
  });
  // Check() has compared the decoy folder, the picture in it included.
  EXPECT_EQ(ProgramHarness::ReadFile(picture), pictureBytes);
}

}  // namespace
