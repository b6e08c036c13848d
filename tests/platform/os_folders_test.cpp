#include "platform/os/Folders.h"
#include "platform/os/InstanceLock.h"

#include "os_test_support.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>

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

TEST_F(RuntimeFolderTest, WithoutUsableRuntimeDirTheTmpFolderOfTheUserIsUsed) {
  const std::string expected = "/tmp/brontel-" + std::to_string(getuid()) + "/";
  for (std::optional<std::string> value :
       {std::optional<std::string>(), std::optional<std::string>("relative/dir")}) {
    ostest::EnvGuard unset("XDG_RUNTIME_DIR", value);
    std::optional<std::string> runtime = RuntimeFolder();
    // The shared /tmp folder may have been made unsound by someone else;
    // then none is the right answer too.
    if (runtime) {
      EXPECT_EQ(*runtime, expected);
    }
  }
}

TEST(UserConfigFolderTest, FollowsXdgConfigHomeThenHome) {
  struct Case {
    std::optional<std::string> configHome, home;
    std::string expected;
  };
  // clang-format off
  const Case cases[] = {
      {"/x/conf", "/h", "/x/conf/"},
      {"/x/conf/", "/h", "/x/conf/"},
      {std::nullopt, "/h", "/h/.config/"},
      {"", "/h/", "/h/.config/"},
      {"relative", "/h", "/h/.config/"},
  };
  // clang-format on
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
