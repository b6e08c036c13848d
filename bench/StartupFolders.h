#pragma once
// What the start-up and memory benchmarks share: a program folder with a
// copy of the built skins and language file and empty configuration and
// runtime folders (made once per benchmark process), the process's resident
// memory, and one run of the whole program on the headless backend.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "app/ConfigApp.h"
#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "platform/ui/Wnd.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

namespace startupbench {

class ProgramFolders {
 public:
  ProgramFolders() {
    namespace fs = std::filesystem;
    fs::create_directories(program_);
    fs::create_directories(root_ + "config");
    const std::string built = BRONTEL_PROGRAM_DIR;
    fs::copy(built + "skins", program_ + "skins", fs::copy_options::recursive);
    fs::copy_file(built + "Strings.xml", program_ + "Strings.xml");
    // The picture and language caches check a file changed in the last two
    // seconds by its contents; an installed program's files are older.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  ProgramFolders(const ProgramFolders&) = delete;
  ProgramFolders& operator=(const ProgramFolders&) = delete;

  const std::string& Program() const { return program_; }
  std::string SettingsFile() const { return root_ + "config/Brontel/GamingMouse/Mouse.ini"; }

 private:
  testsupport::TempFolder folder_{"bench"};
  const std::string root_ = folder_.prefix();
  const std::string program_ = root_ + "program/";
  testsupport::EnvGuard config_{"XDG_CONFIG_HOME", root_ + "config"};
  testsupport::EnvGuard runtime_{"XDG_RUNTIME_DIR", folder_.MakePrivateFolder("runtime")};
};

// The folders of this benchmark process, made the program folder again on
// each call (other benchmarks point it elsewhere).
inline ProgramFolders& Folders() {
  static ProgramFolders folders;
  platform::os::SetProgramFolder(folders.Program());
  return folders;
}

// Resident set size of this process in KiB (-1 when unknown).
inline long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

// Runs the program; `atFirstFrame` is called once its loop first waits for
// input (the main window built and painted), and then the window is closed.
inline void RunProgram(platform::Headless& h, const std::function<void()>& atFirstFrame) {
  app::CConfigApp program;
  h.Then([&] {
    atFirstFrame();
    h.RequestClose(::FindWindow(app::CConfigDlg::kWindowTitle));
  });
  program.Execute();
}

}  // namespace startupbench
