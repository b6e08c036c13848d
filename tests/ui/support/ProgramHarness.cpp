#include "tests/ui/support/ProgramHarness.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/ControlRects.h"
#include "common/LayoutTables.h"
#include "platform/os/Folders.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;

namespace uitest {

ProgramHarness::ProgramHarness(Options options) {
  fs::create_directories(ProgramFolder());
  fs::create_directories(ConfigFolder());
  const std::string runtime = folder_.MakePrivateFolder("runtime");
  if (options.copySkins) {
    const std::string built = BRONTEL_PROGRAM_DIR;
    fs::copy(built + "skins", ProgramFolder() + "skins", fs::copy_options::recursive);
    fs::copy_file(built + "Strings.xml", ProgramFolder() + "Strings.xml");
  }
  configEnv_.emplace("XDG_CONFIG_HOME", ConfigFolder());
  runtimeEnv_.emplace("XDG_RUNTIME_DIR", runtime);
  // The layer's own file dialog, never a file chooser of the desktop the
  // tests happen to run on.
  fileDialogEnv_.emplace("BRONTEL_FILE_DIALOG", "own");
  platform::os::SetProgramFolder(ProgramFolder());
  if (options.bindService) service_ = platform::os::Endpoint::Bind("BrontelMouseHid");
  app_.SetWindowSetUp([this](app::CConfigDlg& dlg) {
    dialog_ = &dlg;
    if (setUp_) setUp_(dlg);
  });
}

ProgramHarness::~ProgramHarness() {
  service_.reset();
  platform::os::SetProgramFolder("");
}

int ProgramHarness::Run(std::function<void()> session, bool closeAfter) {
  waited_ = false;
  headless_.Backend().SetRealWaitLimit(500);
  headless_.Backend().SetStuckHandler([this] {
    waited_ = true;
    if (HWND main = Main()) headless_.RequestClose(main);
  });
  headless_.Then([this, session, closeAfter] {
    headless_.Pump();
    session();
    if (HWND main = Main(); main && closeAfter) headless_.RequestClose(main);
  });
  const int code = app_.Execute();
  dialog_ = nullptr;
  return code;
}

HWND ProgramHarness::Main() const { return ::FindWindow(app::CConfigDlg::kWindowTitle); }

HWND ProgramHarness::At(const platform::Rect& r) const {
  return ::WindowFromPoint({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

platform::Rect ProgramHarness::ControlRect(app::Ctl c) { return app::ControlRect(c); }

void ProgramHarness::ClickCentre(const platform::Rect& r) {
  headless_.Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  headless_.Pump();
}

void ProgramHarness::FromService(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  EXPECT_TRUE(platform::os::PostToTitle(app::CConfigDlg::kWindowTitle, message, wParam, lParam));
  headless_.Pump();
}

void ProgramHarness::StartService() {
  service_ = platform::os::Endpoint::Bind("BrontelMouseHid");
  ASSERT_TRUE(service_.has_value());
}

std::vector<platform::os::EndpointMessage> ProgramHarness::ServiceReceived() {
  std::vector<platform::os::EndpointMessage> out;
  if (!service_) return out;
  while (auto m = service_->ReceiveOne()) out.push_back(*m);
  return out;
}

std::string ProgramHarness::ReadFile(const std::string& path) { return testsupport::ReadFile(path); }

void ProgramHarness::WriteFile(const std::string& path, const std::string& text) {
  testsupport::WriteFile(path, text);
}

settings::MouseSettings ProgramHarness::SavedSettings() const {
  settings::MouseSettings s;
  settings::ReadSettingsFile(s, SettingsFile(), -1);
  return s;
}

bool ProgramHarness::WriteFactorySettings(
    const std::function<void(settings::MouseSettings&)>& edit) const {
  settings::MouseSettings s;
  settings::ClearSettings(s);
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(s, i);
  edit(s);
  WriteFile(SettingsFile(), "");
  return settings::WriteSettingsFile(s, SettingsFile());
}

}  // namespace uitest
