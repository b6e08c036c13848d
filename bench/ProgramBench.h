#pragma once
// The whole program for the benchmarks: a temporary configuration and
// runtime folder, the built program folder, a device service played by an
// endpoint bound at "BrontelMouseHid", and the main window built once on
// the headless backend.
//
// Where a save goes is the benchmark's argument (SaveMode): a folder in
// memory (/dev/shm) without the flush, which shows what the program itself
// costs; the temporary folder (TMPDIR, normally on a disk) without and with
// the flush. On ext4 a rename over a file whose new data is not written yet
// starts writing it out, so the disk figure without flush is not free of
// the disk either.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ConfigDlg.h"
#include "platform/headless/Headless.h"
#include "platform/ini/AtomicFile.h"
#include "platform/os/Endpoint.h"
#include "platform/os/Folders.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/Geometry.h"
#include "tests/support/TempFolder.h"

namespace benchprogram {

enum class SaveMode { kMemoryNoFlush = 0, kDiskNoFlush = 1, kDiskFlush = 2 };

inline SaveMode SaveModeArg(const benchmark::State& state) {
  return static_cast<SaveMode>(state.range(0));
}
inline const char* SaveModeLabel(SaveMode mode) {
  switch (mode) {
    case SaveMode::kMemoryNoFlush: return "memory, no flush";
    case SaveMode::kDiskNoFlush: return "disk, no flush";
    case SaveMode::kDiskFlush: return "disk, flush";
  }
  return "";
}
inline platform::FileFlush FlushOf(SaveMode mode) {
  return mode == SaveMode::kDiskFlush ? platform::FileFlush::kFlush : platform::FileFlush::kNoFlush;
}
// The folder scratch folders go into: /dev/shm for the memory mode when it
// is there, else the temporary folder.
inline std::filesystem::path BaseFolder(SaveMode mode) {
  std::error_code ignored;
  if (mode == SaveMode::kMemoryNoFlush && std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}
// The three modes as benchmark arguments.
inline void SaveModes(benchmark::internal::Benchmark* b) {
  b->ArgName("save")->Arg(0)->Arg(1)->Arg(2);
}

// Scratch configuration and runtime folders, and the environment that
// points the program at them.
struct ProgramFolders {
  explicit ProgramFolders(SaveMode mode = SaveMode::kDiskFlush)
      : folder("bench", BaseFolder(mode).string()) {
    platform::os::SetProgramFolder(BRONTEL_PROGRAM_DIR);
  }
  ~ProgramFolders() { platform::os::SetProgramFolder(""); }
  ProgramFolders(const ProgramFolders&) = delete;
  ProgramFolders& operator=(const ProgramFolders&) = delete;

  testsupport::TempFolder folder;
  const std::string root = folder.prefix();
  testsupport::EnvGuard config{"XDG_CONFIG_HOME", folder / "config"};
  testsupport::EnvGuard runtime{"XDG_RUNTIME_DIR", folder.MakePrivateFolder("runtime")};
};

// The main window, up and painted, with the service listening.
class RunningProgram {
 public:
  explicit RunningProgram(SaveMode mode = SaveMode::kDiskFlush) : folders_(mode) {
    service_ = platform::os::Endpoint::Bind("BrontelMouseHid");
    dlg_.CreateModeless();
    dlg_.Store().SetFlush(FlushOf(mode));
    headless_.Pump();
    Drain();
  }
  ~RunningProgram() {
    if (::IsWindow(dlg_.m_hWnd)) dlg_.DestroyWindow();
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool ok() const { return !folders_.root.empty() && service_ && ::IsWindow(dlg_.m_hWnd); }
  platform::Headless& H() { return headless_; }
  app::CConfigDlg& Dlg() { return dlg_; }
  std::string SettingsFile() const { return folders_.root + "config/Brontel/GamingMouse/Mouse.ini"; }

  // A point of the main window's client area on the screen.
  platform::Point Screen(platform::Point client) const {
    dlg_.ClientToScreen(&client);
    return client;
  }
  platform::Point Centre(const platform::Rect& r) const {
    return Screen(testsupport::Centre(r));
  }
  void Click(const platform::Rect& r) {
    headless_.Click(Centre(r));
    headless_.Pump();
  }

  // Whether the service got `message` since the last call (all read).
  bool Received(std::uint32_t message) {
    bool got = false;
    while (auto m = service_->ReceiveOne()) got = got || m->message == message;
    return got;
  }
  void Drain() {
    if (service_) Received(0);
  }

 private:
  ProgramFolders folders_;  // first in, last out: the window lives inside them
  platform::Headless headless_;
  std::optional<platform::os::Endpoint> service_;
  app::CConfigDlg dlg_;
};

}  // namespace benchprogram
