#include "platform/os/Endpoint.h"
#include "platform/os/Folders.h"
#include "platform/os/InstanceLock.h"

#include "os_test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace {

using platform::os::InstanceLock;
using platform::os::RuntimeFolder;

class RuntimeFolderTest : public ::testing::Test {
 protected:
  ostest::TempFolder base;
  ostest::EnvGuard env{"XDG_RUNTIME_DIR", base.path()};
  std::string folder = base / "brontel";
};

TEST_F(RuntimeFolderTest, IsCreatedPrivateWhenMissing) {
  mode_t old = umask(0);  // even a permissive umask must not widen the mode
  std::optional<std::string> runtime = RuntimeFolder();
  umask(old);
  ASSERT_TRUE(runtime);
  EXPECT_EQ(*runtime, folder + "/");
  struct stat st;
  ASSERT_EQ(lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(RuntimeFolder(), runtime);  // existing and sound: used again
}

TEST_F(RuntimeFolderTest, UnsoundExistingFolderIsRefused) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"mode 0755",
       [](const std::string& p) {
         mkdir(p.c_str(), 0700);
         chmod(p.c_str(), 0755);
       }},
      {"mode 0770",
       [](const std::string& p) {
         mkdir(p.c_str(), 0700);
         chmod(p.c_str(), 0770);
       }},
      {"sticky 01700",
       [](const std::string& p) {
         mkdir(p.c_str(), 0700);
         chmod(p.c_str(), 01700);
       }},
      {"symlink to a private folder",
       [this](const std::string& p) {
         mkdir((base / "real").c_str(), 0700);
         ASSERT_EQ(symlink((base / "real").c_str(), p.c_str()), 0);
       }},
      {"regular file", [](const std::string& p) { ostest::WriteFile(p, "x", 0700); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(base / "real");
    c.make(folder);
    EXPECT_FALSE(RuntimeFolder()) << c.what;
  }
}

TEST_F(RuntimeFolderTest, FolderOwnedByAnotherUserIsRefused) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  EXPECT_FALSE(RuntimeFolder());
}

// Without XDG_RUNTIME_DIR the folder is in the user's home, one per machine.
TEST_F(RuntimeFolderTest, WithoutRuntimeDirAPrivateFolderInTheHomeIsUsed) {
  ostest::EnvGuard home("HOME", base / "home");
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  for (std::optional<std::string> value :
       {std::optional<std::string>(), std::optional<std::string>("relative/dir")}) {
    ostest::EnvGuard unset("XDG_RUNTIME_DIR", value);
    std::optional<std::string> runtime = RuntimeFolder();
    ASSERT_TRUE(runtime) << value.value_or("(unset)");
    EXPECT_EQ(*runtime, base / "home/.cache/brontel/runtime-" + host + "/");
    for (const std::string& level :
         {std::string("home/.cache/brontel"), "home/.cache/brontel/runtime-" + std::string(host)}) {
      struct stat st;
      ASSERT_EQ(lstat((base / level).c_str(), &st), 0) << level;
      EXPECT_EQ(st.st_mode & 07777, 0700u) << level;
    }
  }
}

// Another local user who makes /tmp/brontel-<uid> first (the folder the
// program used to fall back to) cuts nothing off: the program's folder is in
// its home, its endpoint binds there and its lock holds, and stderr says so.
// Both users are uids no account has, played by children of the test.
TEST_F(RuntimeFolderTest, AnotherUserTakingTheTmpNameFirstCutsNothingOff) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
  uid_t victim = 0, attacker = 0;
  for (uid_t uid = 47000 + uid_t(getpid() % 1000); victim == 0 || attacker == 0; ++uid) {
    if (getpwuid(uid) != nullptr) continue;
    (victim == 0 ? victim : attacker) = uid;
  }
  const std::string taken = "/tmp/brontel-" + std::to_string(victim);
  std::filesystem::remove_all(taken);
  const std::string homeDir = base / "home";
  ASSERT_EQ(mkdir(homeDir.c_str(), 0700), 0);
  ASSERT_EQ(chown(homeDir.c_str(), victim, victim), 0);
  ASSERT_EQ(chmod(base.path().c_str(), 0755), 0);
  const std::string errFile = base / "stderr";

  auto asUser = [](uid_t uid, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
      if (setgroups(0, nullptr) != 0 || setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0)
        _exit(90);
      _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  };
  ASSERT_EQ(asUser(attacker, [&] { return mkdir(taken.c_str(), 0700) == 0 ? 0 : 1; }), 0);

  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(err, 0);
  const int result = asUser(victim, [&] {
    if (dup2(err, 2) < 0) return 2;
    setenv("HOME", homeDir.c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
    const std::optional<std::string> runtime = RuntimeFolder();
    if (!runtime) return 3;
    if (runtime->rfind(homeDir + "/", 0) != 0) return 4;
    if (!platform::os::Endpoint::Bind("BrontelMouseHid")) return 5;
    InstanceLock lock = InstanceLock::Acquire("Brontel gaming mouse_Mutex");
    if (lock.state() != InstanceLock::State::Acquired) return 6;
    return 0;
  });
  close(err);
  std::string said = ostest::ReadFile(errFile);
  std::filesystem::remove_all(taken);
  EXPECT_EQ(result, 0) << "3: no folder, 4: not in the home, 5: no endpoint, 6: no lock";
  EXPECT_NE(said.find("XDG_RUNTIME_DIR is not set; sockets and the lock are in " + homeDir +
                      "/.cache/brontel/runtime-"),
            std::string::npos)
      << said;
}

TEST(UserConfigFolderTest, FollowsXdgConfigHomeThenHome) {
  struct Case {
    std::optional<std::string> configHome, home;
    std::string expected;
  };
  const Case cases[] = {
      {"/x/conf", "/h", "/x/conf/"}, {"/x/conf/", "/h", "/x/conf/"},    {std::nullopt, "/h", "/h/.config/"},
      {"", "/h/", "/h/.config/"},    {"relative", "/h", "/h/.config/"},
  };
  for (const Case& c : cases) {
    ostest::EnvGuard config("XDG_CONFIG_HOME", c.configHome);
    ostest::EnvGuard home("HOME", c.home);
    EXPECT_EQ(platform::os::UserConfigFolder(), c.expected) << c.configHome.value_or("(unset)");
  }
}

TEST(CreateFolderChainTest, CreatesEveryMissingLevelWithTheMode) {
  ostest::TempFolder temp;
  const std::string deep = temp / "Brontel/GamingMouse/Macro/";
  mode_t old = umask(0);
  EXPECT_TRUE(platform::os::CreateFolderChain(deep, 0700));
  umask(old);
  for (const char* level : {"Brontel", "Brontel/GamingMouse", "Brontel/GamingMouse/Macro"}) {
    struct stat st;
    ASSERT_EQ(stat((temp / level).c_str(), &st), 0) << level;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << level;
  }
  EXPECT_TRUE(platform::os::CreateFolderChain(deep));  // already there

  ostest::WriteFile(temp / "file", "x");
  EXPECT_FALSE(platform::os::CreateFolderChain(temp / "file/sub"));
  EXPECT_FALSE(platform::os::CreateFolderChain(temp / "file"));
  EXPECT_FALSE(platform::os::CreateFolderChain(""));
}

TEST(ProgramFolderTest, IsTheExecutablesFolderUnlessSet) {
  const std::string folder = platform::os::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + program_invocation_short_name));

  platform::os::SetProgramFolder("/some/where");
  EXPECT_EQ(platform::os::ProgramFolder(), "/some/where/");
  platform::os::SetProgramFolder("");
  EXPECT_EQ(platform::os::ProgramFolder(), folder);
}

class InstanceLockTest : public RuntimeFolderTest {};

TEST_F(InstanceLockTest, SecondHolderSeesTheLockHeldUntilReleased) {
  const std::string name = "Brontel gaming mouse_Mutex";
  InstanceLock first = InstanceLock::Acquire(name);
  ASSERT_EQ(first.state(), InstanceLock::State::Acquired);
  EXPECT_TRUE(std::filesystem::exists(folder + "/" + name + ".lock"));

  // A second open of the file in this process conflicts like another copy.
  EXPECT_EQ(InstanceLock::Acquire(name).state(), InstanceLock::State::HeldElsewhere);
  EXPECT_EQ(InstanceLock::Acquire("Other_Mutex").state(), InstanceLock::State::Acquired);

  pid_t child = fork();
  if (child == 0) {
    _exit(InstanceLock::Acquire(name).state() == InstanceLock::State::HeldElsewhere ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  InstanceLock moved = std::move(first);
  EXPECT_EQ(InstanceLock::Acquire(name).state(), InstanceLock::State::HeldElsewhere);
  moved.Release();
  EXPECT_EQ(InstanceLock::Acquire(name).state(), InstanceLock::State::Acquired);
}

TEST_F(InstanceLockTest, UnavailableWithoutSoundRuntimeFolderOrFile) {
  EXPECT_EQ(InstanceLock::Acquire("a/b").state(), InstanceLock::State::Unavailable);
  EXPECT_EQ(InstanceLock::Acquire("").state(), InstanceLock::State::Unavailable);

  // A symlink planted at the lock's name is not followed.
  ASSERT_TRUE(RuntimeFolder());
  ostest::WriteFile(base / "target", "untouched");
  ASSERT_EQ(symlink((base / "target").c_str(), (folder + "/Linked.lock").c_str()), 0);
  EXPECT_EQ(InstanceLock::Acquire("Linked").state(), InstanceLock::State::Unavailable);
  int fd = open((base / "target").c_str(), O_RDONLY);
  EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  close(fd);

  chmod(folder.c_str(), 0755);
  EXPECT_EQ(InstanceLock::Acquire("Brontel gaming mouse_Mutex").state(), InstanceLock::State::Unavailable);
}

}  // namespace
