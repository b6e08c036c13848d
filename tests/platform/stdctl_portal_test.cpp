// The desktop's file chooser asked through the desktop portal, against our
// own fake portal on a private session bus: what the question carries, the
// answer taken, and the layer's own dialog where the portal is missing,
// refuses, or is turned off.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/os/DesktopPortal.h"
#include "platform/stdctl/FileChooser.h"
#include "platform/stdctl/FileDialog.h"
#include "portal_support.h"
#include "stdctl_support.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

using platform::stdctl::ChooseFile;
using platform::stdctl::FileRequest;
using portaltest::PrivatePortal;

namespace {

TEST(PortalUri, LocalFileUrisBecomePaths) {
  struct Case {
    const char* uri;
    const char* path;
  };
  const Case cases[] = {
      {"file:///home/a/x.prof", "/home/a/x.prof"},
      {"file:///home/a%20b/Jump%20shot.macro", "/home/a b/Jump shot.macro"},
      {"file://localhost/tmp/%C3%A9.prof", "/tmp/\xC3\xA9.prof"},
      {"file:///tmp/100%25.prof", "/tmp/100%.prof"},
      {"file://otherhost/tmp/x.prof", ""},  // another machine's file
      {"https://example.org/x.prof", ""},
      {"file:///tmp/bad%2", ""},
      {"file:///tmp/bad%zz", ""},
      {"file:///tmp/nul%00.prof", ""},
      {"file://", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::os::PathFromFileUri(c.uri), c.path) << c.uri;
}

class PortalChooser : public ::testing::Test {
 public:
  platform::Headless h;
  stdctltest::RecordingParent owner;
  testsupport::TempFolder dir;
  // The layer's own dialog is cancelled if it shows; this says whether it did.
  bool ownDialogShown = false;

  FileRequest Request(bool open) {
    FileRequest r;
    r.open = open;
    r.defaultExtension = "macro";
    r.filterName = "Brontel macros (*.macro)";
    r.pattern = "*.macro";
    r.startFolder = dir.path() + "/";
    r.proposedName = open ? "" : "Jump shot.macro";
    r.texts.saveTitle = "Save the macro";
    r.texts.saveButton = "Keep";
    return r;
  }
  void CancelOwnDialog() {
    h.Then([this] {
      CFileDialog* d = CFileDialog::FindOpen();
      ownDialogShown = d != nullptr;
      if (d) d->EndDialog(IDCANCEL);
    });
  }
};

TEST_F(PortalChooser, SaveAsksThePortalWithNameFolderAndFilterAndTakesItsAnswer) {
  const std::string chosen = dir.path() + "/my folder/Jump shot.macro";
  PrivatePortal portal(PrivatePortal::Answer::kChoose, chosen);
  CancelOwnDialog();
  EXPECT_EQ(ChooseFile(Request(false), &owner), chosen);
  EXPECT_EQ(h.PendingSteps(), 1u) << "the layer's own dialog was shown as well";
  EXPECT_TRUE(owner.IsWindowEnabled());
  const std::vector<std::string> q = portal.Questions();
  auto has = [&](const std::string& line) { return std::find(q.begin(), q.end(), line) != q.end(); };
  EXPECT_TRUE(has("method=SaveFile"));
  EXPECT_TRUE(has("title=Save the macro"));
  EXPECT_TRUE(has("accept_label=Keep"));
  EXPECT_TRUE(has("modal=true"));
  EXPECT_TRUE(has("current_name=Jump shot.macro"));
  EXPECT_TRUE(has("current_folder=" + dir.path() + "/\\0"));
  EXPECT_TRUE(has("filters=1:Brontel macros (*.macro)|0|*.macro"));
  EXPECT_TRUE(has("current_filter=Brontel macros (*.macro)|*.macro"));
  EXPECT_EQ(std::count(q.begin(), q.end(), "end"), 1);
}

TEST_F(PortalChooser, OpenProposesNoNameAndACancelChoosesNothing) {
  PrivatePortal portal(PrivatePortal::Answer::kCancel);
  CancelOwnDialog();
  EXPECT_EQ(ChooseFile(Request(true), &owner), "");
  EXPECT_FALSE(ownDialogShown) << "a cancel in the portal is the user's answer";
  const std::vector<std::string> q = portal.Questions();
  EXPECT_NE(std::find(q.begin(), q.end(), "method=OpenFile"), q.end());
  EXPECT_EQ(
      std::find_if(q.begin(), q.end(), [](const std::string& l) { return l.rfind("current_name=", 0) == 0; }),
      q.end());
}

// Without a portal that takes the question, the layer's own dialog asks.
TEST_F(PortalChooser, OwnDialogWhereThePortalIsMissingRefusesOrIsTurnedOff) {
  struct Case {
    const char* name;
    PrivatePortal::Answer answer;
    const char* setting;  // BRONTEL_FILE_DIALOG
    bool portalAsked;
  };
  const Case cases[] = {
      {"no portal on the bus", PrivatePortal::Answer::kNone, nullptr, false},
      {"the portal refuses", PrivatePortal::Answer::kRefuse, nullptr, true},
      {"turned off", PrivatePortal::Answer::kChoose, "own", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrivatePortal portal(c.answer, "/tmp/never.macro");
    testsupport::EnvGuard setting("BRONTEL_FILE_DIALOG",
                                  c.setting ? std::optional<std::string>(c.setting) : std::nullopt);
    ownDialogShown = false;
    CancelOwnDialog();
    EXPECT_EQ(ChooseFile(Request(false), &owner), "");
    EXPECT_TRUE(ownDialogShown);
    EXPECT_EQ(!portal.Questions().empty(), c.portalAsked);
  }
  // No session bus at all.
  testsupport::EnvGuard noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
  ownDialogShown = false;
  CancelOwnDialog();
  EXPECT_EQ(ChooseFile(Request(true), &owner), "");
  EXPECT_TRUE(ownDialogShown);
}

}  // namespace
