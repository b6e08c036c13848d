// crash_driver ROOT SEED [library]: the whole program on the headless backend, with
// ROOT/program as its program folder, ROOT/config as the configuration
// folder and ROOT/runtime as the runtime folder. Once the main window is up a
// scripted user (seeded with SEED) changes settings and macros until the
// process is killed, or ends the program after kMaxChanges. With "library"
// the user works on the macro library instead, importing from ROOT/import/. Everything is
// journaled to ROOT/journal.txt (CrashJournal.h).

#include "app/ConfigApp.h"
#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "tests/crash/driver/DriverJournal.h"
#include "tests/crash/driver/ScriptedUser.h"
#include "tests/support/System.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr int kMaxChanges = 2000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "library")) {
    std::fprintf(stderr, "usage: crash_driver ROOT SEED [library]\n");
    return 2;
  }
  // The library user imports from ROOT/import/.
  const std::string importFolder = argc == 4 ? std::string(argv[1]) + "/import/" : std::string();
  const std::string root = std::string(argv[1]) + "/";
  const unsigned seed = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
  if (!crashtest::DriverJournal().Open(root + "journal.txt")) return 1;
  testsupport::sys::SetEnv("XDG_CONFIG_HOME", root + "config");
  testsupport::sys::SetEnv("XDG_RUNTIME_DIR", root + "runtime");
  platform::os::SetProgramFolder(root + "program/");

  platform::Headless headless;
  app::CConfigApp application;
  app::CConfigDlg* dialog = nullptr;
  application.SetWindowSetUp([&](app::CConfigDlg& dlg) { dialog = &dlg; });
  headless.Then([&] {
    headless.Pump();
    if (dialog == nullptr) return;
    crashtest::ScriptedUser user(headless, *dialog, seed, importFolder);
    user.Begin();
    crashtest::DriverJournal().Line("ready");
    for (int i = 0; i < kMaxChanges && user.ChangeSomething(); ++i) {
    }
    if (HWND main = ::FindWindow(app::CConfigDlg::kWindowTitle)) headless.RequestClose(main);
  });
  application.Execute();
  return 0;
}
