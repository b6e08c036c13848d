#pragma once
// A private session bus (our own dbus-daemon on a socket in a temporary
// folder) with the fake file-chooser portal on it, for the tests of the
// desktop's file chooser. While a PrivatePortal lives,
// DBUS_SESSION_BUS_ADDRESS names its bus; the daemon and the fake end with
// it. The fake's log of the questions it was asked is Questions().

#include <dbus/dbus.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace portaltest {

class PrivatePortal {
 public:
  enum class Answer { kChoose, kCancel, kRefuse, kNone };

  // kNone: the bus without any portal on it.
  explicit PrivatePortal(Answer answer, const std::string& chosen = {})
      : dir_(folder_.prefix()),
        address_("unix:path=" + dir_ + "bus"),
        busEnv_("DBUS_SESSION_BUS_ADDRESS", address_) {
    std::ofstream(dir_ + "bus.conf")
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type><listen>"
        << address_
        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
           "<allow own=\"*\"/></policy></busconfig>\n";
    daemon_ = Spawn({"dbus-daemon", "--config-file=" + dir_ + "bus.conf", "--nofork", "--nopidfile"});
    WaitFor([&] { return std::filesystem::exists(dir_ + "bus"); }, "the bus socket");
    if (answer == Answer::kNone) return;
    const char* modes[] = {"--choose", "--cancel", "--refuse"};
    portal_ = Spawn({BRONTEL_FAKE_PORTAL, Log(), modes[int(answer)], chosen});
    WaitFor([&] { return NameOwned(); }, "the fake portal");
  }
  ~PrivatePortal() {
    for (pid_t pid : {portal_, daemon_}) {
      if (pid <= 0) continue;
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  PrivatePortal(const PrivatePortal&) = delete;
  PrivatePortal& operator=(const PrivatePortal&) = delete;

  // Every "key=value" line the fake logged, questions separated by "end".
  std::vector<std::string> Questions() const {
    std::ifstream in(Log());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::string Log() const { return dir_ + "questions.log"; }

  static pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
      throw std::runtime_error("cannot start " + args[0]);
    return pid;
  }
  template <typename F>
  static void WaitFor(F ready, const char* what) {
    for (int i = 0; i < 500; ++i) {
      if (ready()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error(std::string("no ") + what + " after 5 s");
  }
  bool NameOwned() const {
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_connection_open_private(address_.c_str(), &error);
    bool owned = false;
    if (bus && dbus_bus_register(bus, &error))
      owned = dbus_bus_name_has_owner(bus, "org.freedesktop.portal.Desktop", &error);
    if (bus) {
      dbus_connection_close(bus);
      dbus_connection_unref(bus);
    }
    dbus_error_free(&error);
    return owned;
  }

  testsupport::TempFolder folder_{"bus"};
  std::string dir_;
  std::string address_;
  testsupport::EnvGuard busEnv_;
  pid_t daemon_ = -1;
  pid_t portal_ = -1;
};

}  // namespace portaltest
