// The lock that writers of one INI file share: its lock file, who waits for
// whom, and what an update batch holds it for.

#include "platform/ini/FileLock.h"
#include "platform/ini/IniBatch.h"
#include "platform/ini/IniFunctions.h"

#include "os_test_support.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ostest::ReadFile;
using ostest::TempFolder;
using ostest::WriteFile;
using platform::FileLock;

// Tries the lock from another thread, which has descriptors of its own and so
// competes as another process would.
FileLock::State StateFromAnotherThread(const std::string& path, std::chrono::milliseconds wait) {
  return std::async(std::launch::async, [&] { return FileLock(path, wait).state(); }).get();
}

TEST(FileLockTest, LockFileBesideTheFileIsPrivateAndOutlivesReplacements) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  {
    FileLock lock(path);
    ASSERT_TRUE(lock.held());
    ASSERT_TRUE(platform::ReplaceFileAtomically(path, "[S]\nk=1\n"));
  }
  struct stat st;
  ASSERT_EQ(stat((folder / "Mouse.ini.lock").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const ino_t inode = st.st_ino;
  // Released and taken again: the same lock file, never replaced or removed.
  ASSERT_TRUE(platform::IniWriteInt(path, "S", "k", 2));
  ASSERT_EQ(stat((folder / "Mouse.ini.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_ino, inode);
}

TEST(FileLockTest, AnotherHolderWaitsUntilReleaseOrItsLimit) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  FileLock lock(path);
  ASSERT_TRUE(lock.held());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(StateFromAnotherThread(path, 150ms), FileLock::State::kTimedOut);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);

  // Released while the other one waits: it gets the lock then.
  auto waiter = std::async(std::launch::async, [&] { return FileLock(path, 5000ms).state(); });
  EXPECT_EQ(waiter.wait_for(100ms), std::future_status::timeout);
  lock.Release();
  EXPECT_EQ(waiter.get(), FileLock::State::kHeld);
  // The wait given up on earlier holds nothing now.
  EXPECT_EQ(StateFromAnotherThread(path, 500ms), FileLock::State::kHeld);
}

TEST(FileLockTest, NestedLocksInOneThreadShareTheHold) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  FileLock outer(path);
  {
    FileLock inner(path, 0ms);
    EXPECT_TRUE(inner.held());
  }
  // The inner release left the outer hold in place.
  EXPECT_EQ(StateFromAnotherThread(path, 50ms), FileLock::State::kTimedOut);
  outer.Release();
  EXPECT_EQ(StateFromAnotherThread(path, 50ms), FileLock::State::kHeld);
}

TEST(FileLockTest, LinkedFileIsLockedBesideItsTarget) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "real");
  WriteFile(folder / "real/Mouse.ini", "[S]\n");
  ASSERT_EQ(symlink((folder / "real/Mouse.ini").c_str(), (folder / "Mouse.ini").c_str()), 0);
  EXPECT_EQ(FileLock::LockPathOf(folder / "Mouse.ini"),
            std::filesystem::canonical(folder / "real").string() + "/Mouse.ini.lock");
  FileLock viaLink(folder / "Mouse.ini");
  ASSERT_TRUE(viaLink.held());
  EXPECT_EQ(StateFromAnotherThread(folder / "real/Mouse.ini", 50ms), FileLock::State::kTimedOut);
}

TEST(FileLockTest, NoLockWhereNoPlainLockFileCanBe) {
  TempFolder folder;
  // A link planted at the lock file's name is not followed, nor is anything
  // created where it points.
  ASSERT_EQ(symlink((folder / "elsewhere").c_str(), (folder / "a.ini.lock").c_str()), 0);
  std::filesystem::create_directory(folder / "b.ini.lock");
  const struct {
    std::string path;
    FileLock::State state;
  } cases[] = {
      {folder / "a.ini", FileLock::State::kUnavailable},
      {folder / "b.ini", FileLock::State::kUnavailable},
      {folder / "no/such/folder/c.ini", FileLock::State::kUnavailable},
      {"", FileLock::State::kUnavailable},
      {folder.path() + "/", FileLock::State::kUnavailable},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLock(c.path).state(), c.state) << c.path;
  EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere"));
  EXPECT_FALSE(std::filesystem::exists(folder / ".lock"));
  EXPECT_FALSE(std::filesystem::exists(".lock"));
}

TEST(FileLockTest, UpdateBatchHoldsTheLockFromReadToEndSoNoKeyIsLost) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, "[Setting]\nProfile=0\n");
  std::future<bool> peer;
  {
    platform::IniBatch batch(path);
    ASSERT_EQ(batch.lockState(), FileLock::State::kHeld);
    // A peer's write starts after our read and must wait for our end...
    peer =
        std::async(std::launch::async, [&] { return platform::IniWriteInt(path, "Setting", "Profile", 3); });
    EXPECT_EQ(peer.wait_for(100ms), std::future_status::timeout);
    ASSERT_TRUE(batch.WriteInt("Setting", "PollingRate", 4));
    ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush));
    // ...which is the batch's end, not its commit.
    EXPECT_EQ(peer.wait_for(50ms), std::future_status::timeout);
  }
  ASSERT_TRUE(peer.get());
  EXPECT_EQ(ReadFile(path), "[Setting]\nProfile=3\nPollingRate=4\n");
}

TEST(FileLockTest, UnsharedUpdateWritesWithoutALockFile) {
  TempFolder folder;
  const std::string existing = folder / "kept.prof";
  WriteFile(existing, "; the user's own line\n[Setting]\nProfile=2\n");
  for (const std::string& path : {existing, std::string(folder / "new.prof")}) {
    platform::IniBatch batch(path, platform::IniAccess::kUpdateUnshared);
    EXPECT_EQ(batch.lockState(), FileLock::State::kNone) << path;
    ASSERT_TRUE(batch.WriteInt("Setting", "Profile", 4)) << path;
    ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush)) << path;
  }
  EXPECT_EQ(ReadFile(existing), "; the user's own line\n[Setting]\nProfile=4\n");
  EXPECT_EQ(ReadFile(folder / "new.prof"), "[Setting]\nProfile=4\n");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"kept.prof", "new.prof"}));
}

TEST(FileLockTest, ReadsNeitherWaitNorWrite) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  WriteFile(path, "[Setting]\nProfile=2\n");
  FileLock held(path);
  ASSERT_TRUE(held.held());
  auto read = std::async(std::launch::async, [&] {
    platform::IniBatch reader(path, platform::IniAccess::kRead);
    return std::make_pair(reader.GetInt("Setting", "Profile", -1), reader.WriteInt("Setting", "Profile", 4));
  });
  ASSERT_EQ(read.wait_for(1000ms), std::future_status::ready);
  // Read at once while the lock was held; the write refused.
  EXPECT_EQ(read.get(), std::make_pair(2, false));
  EXPECT_EQ(ReadFile(path), "[Setting]\nProfile=2\n");
}

TEST(FileLockTest, WriteGoesOnAfterTheWaitLimitWhenAPeerIsStuck) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  std::promise<void> release;
  std::promise<void> locked;
  std::thread stuck([&] {
    FileLock lock(path);
    locked.set_value();
    release.get_future().wait();
  });
  locked.get_future().wait();
  const auto start = std::chrono::steady_clock::now();
  const bool written = platform::IniWriteInt(path, "S", "k", 1, platform::FileFlush::kNoFlush);
  const auto took = std::chrono::steady_clock::now() - start;
  release.set_value();
  stuck.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadFile(path), "[S]\nk=1\n");
  EXPECT_GE(took, FileLock::kWaitLimit);
  EXPECT_LT(took, FileLock::kWaitLimit + 1000ms);
}

std::size_t CountEntries(const char* folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// Another process that takes the lock and keeps it: twelve writes cost one
// wait limit in all, one thread and one descriptor while it holds on, one
// line on stderr, and nothing once it lets go.
TEST(FileLockTest, AHolderThatNeverLetsGoCostsOneWaitAndLeavesNothingBehind) {
  TempFolder folder;
  const std::string path = folder / "Mouse.ini";
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    close(ready[0]);
    close(release[1]);
    const int fd = open(FileLock::LockPathOf(path).c_str(), O_RDWR | O_CREAT, 0600);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
    char c = 'x';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    (void)!read(release[0], &c, 1);  // until the test closes its end
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  close(ready[0]);
  const std::size_t threads = CountEntries("/proc/self/task");
  const std::size_t before = CountEntries("/proc/self/fd");
  testing::internal::CaptureStderr();
  const std::size_t descriptors = CountEntries("/proc/self/fd");  // the capture's included

  std::vector<std::chrono::milliseconds> took;
  std::size_t mostThreads = 0, mostDescriptors = 0;
  for (int i = 0; i < 12; ++i) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(platform::IniWriteInt(path, "S", "k", i, platform::FileFlush::kNoFlush));
    took.push_back(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
    mostThreads = std::max(mostThreads, CountEntries("/proc/self/task"));
    mostDescriptors = std::max(mostDescriptors, CountEntries("/proc/self/fd"));
  }
  EXPECT_EQ(ReadFile(path), "[S]\nk=11\n");
  EXPECT_GE(took[0], FileLock::kWaitLimit);
  for (int i = 1; i < 12; ++i) EXPECT_LT(took[std::size_t(i)], 300ms) << "write " << i + 1 << " waited again";
  EXPECT_LE(mostThreads, threads + 1);
  EXPECT_LE(mostDescriptors, descriptors + 1);
  const std::string said = testing::internal::GetCapturedStderr();
  std::size_t lines = 0;
  for (std::size_t at = said.find("still locked"); at != std::string::npos;
       at = said.find("still locked", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << said;

  close(release[1]);
  int status = 0;
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  EXPECT_TRUE(ostest::WaitUntil([&] {
    return CountEntries("/proc/self/task") <= threads && CountEntries("/proc/self/fd") <= before;
  })) << "the queued wait stayed after the holder let go";
  FileLock after(path, 0ms);
  EXPECT_TRUE(after.held());
}

// A lock file that is no plain file is said on stderr; the write goes on.
TEST(FileLockTest, UnusableLockFileIsSaid) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "a.ini.lock");
  ASSERT_EQ(mkfifo((folder / "b.ini.lock").c_str(), 0600), 0);
  for (const char* name : {"a.ini", "b.ini"}) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(platform::IniWriteInt(folder / name, "S", "k", 1, platform::FileFlush::kNoFlush)) << name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder / name + ".lock: cannot be used as a lock"), std::string::npos) << said;
  }
}

// A lock file of mode 000 that another user left: the user who writes cannot
// open it, which is said on stderr, and the write goes on. Played by a child
// of the test as a uid no account has (root would open any file).
TEST(FileLockTest, LockFileOfModeZeroIsSaidToAnUnprivilegedUser) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  uid_t user = 48000 + uid_t(getpid() % 1000);
  while (getpwuid(user) != nullptr) ++user;
  TempFolder folder;
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  const std::string data = folder / "data";
  ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
  ASSERT_EQ(chown(data.c_str(), user, user), 0);
  const std::string path = data + "/Mouse.ini";
  const int lock = open(FileLock::LockPathOf(path).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0);
  ASSERT_GE(lock, 0);
  close(lock);
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(err[0]);
    if (dup2(err[1], 2) < 0 || setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0 ||
        setresuid(user, user, user) != 0)
      _exit(90);
    _exit(platform::IniWriteInt(path, "S", "k", 7, platform::FileFlush::kNoFlush) ? 0 : 1);
  }
  close(err[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
  close(err[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not go on: " << said;
  EXPECT_EQ(ReadFile(path), "[S]\nk=7\n");
  EXPECT_NE(said.find(FileLock::LockPathOf(path) + ": cannot be used as a lock (Permission denied)"),
            std::string::npos)
      << said;
}

}  // namespace
