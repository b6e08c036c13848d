#pragma once
// Runs the whole program on the headless backend for one test: a temporary
// program folder (the built skins/ and Strings.xml), configuration folder
// (XDG_CONFIG_HOME) and runtime folder (XDG_RUNTIME_DIR, mode 0700), and a
// device service played by an endpoint bound at "BrontelMouseHid".
//
//   ProgramHarness p;
//   p.Run([&] { p.ClickCentre(kSomeButton); EXPECT_...; });

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ConfigApp.h"
#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"
#include "platform/os/Endpoint.h"
#include "settings/MouseSettings.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

namespace uitest {

class ProgramHarness {
 public:
  struct Options {
    bool copySkins = true;
    bool bindService = true;
  };
  ProgramHarness() : ProgramHarness(Options{}) {}
  explicit ProgramHarness(Options options);
  ~ProgramHarness();
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  platform::Headless& H() { return headless_; }
  const std::string& Root() const { return root_; }
  std::string ProgramFolder() const { return root_ + "program/"; }
  std::string ConfigFolder() const { return root_ + "config/"; }
  std::string DataFolder() const { return ConfigFolder() + "Brontel/GamingMouse/"; }
  std::string SettingsFile() const { return DataFolder() + "Mouse.ini"; }

  // Called with the main window before it runs (page logic fakes).
  void SetUp(std::function<void(app::CConfigDlg&)> setUp) { setUp_ = std::move(setUp); }
  // Runs the program; `session` runs inside its modal loop once the window
  // is up, then the window is closed if it is still open. Returns the
  // application's exit code.
  int Run(std::function<void()> session, bool closeAfter = true);
  // Whether the program's loop waited for input after the session (with
  // closeAfter false: the session did not end the window). The window is
  // then closed from the desktop.
  bool WaitedAfterSession() const { return waited_; }
  app::CConfigApp& App() { return app_; }
  app::CConfigDlg* Dialog() const { return dialog_; }

  // ---- inside a session ---------------------------------------------------
  HWND Main() const;
  // Click at the centre of a rectangle of the main window and pump.
  void ClickCentre(const platform::Rect& r);
  // A control's rectangle in the main window, from the layout tables, and a
  // click at its centre.
  static platform::Rect ControlRect(app::Ctl c);
  void Click(app::Ctl c) { ClickCentre(ControlRect(c)); }
  // The deepest visible window at the centre of a window rectangle.
  HWND At(const platform::Rect& r) const;
  // Whether a control is visible (and not covered) at its rectangle.
  bool ShownAt(const platform::Rect& r) const { return At(r) != Main() && At(r) != nullptr; }
  // Posts a message to the main window as the device service does, and pumps.
  void FromService(std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

  // ---- the device service ----------------------------------------------------
  // Messages the service received since the last call.
  std::vector<platform::os::EndpointMessage> ServiceReceived();
  // The service ends (its endpoint goes) or starts (binds it again).
  void StopService() { service_.reset(); }
  void StartService();

  // ---- the settings file ------------------------------------------------------
  // The settings file as the program reads it.
  settings::MouseSettings SavedSettings() const;
  // Replaces the settings file with factory values changed by `edit`.
  bool WriteFactorySettings(const std::function<void(settings::MouseSettings&)>& edit) const;

  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& text);

 private:
  testsupport::TempFolder folder_{"ui"};
  const std::string root_ = folder_.prefix();
  std::optional<testsupport::EnvGuard> configEnv_;
  std::optional<testsupport::EnvGuard> runtimeEnv_;
  std::optional<testsupport::EnvGuard> fileDialogEnv_;
  platform::Headless headless_;
  std::optional<platform::os::Endpoint> service_;
  std::function<void(app::CConfigDlg&)> setUp_;
  app::CConfigApp app_;
  app::CConfigDlg* dialog_ = nullptr;
  bool waited_ = false;
};

}  // namespace uitest
