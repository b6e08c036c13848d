// How a file is replaced, seen at its system calls: the temporary's data is
// synced before the rename, the folder after it; the temporary sits in the
// same folder under a random name and is never opened through a planted
// link; a failed sync keeps the old file and says why; a refused mode change
// does not stop the write. This binary is linked with
// --wrap=fsync,--wrap=rename,--wrap=getrandom,--wrap=fchmod to watch and
// steer them.

#include "platform/ini/AtomicFile.h"

#include "tests/platform/os_test_support.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> gCalls;         // "fsync <path>", "rename <from> <to>"
std::deque<unsigned char> gRandomBytes;  // given out before the real source
std::string gFailSyncOf;                 // a path whose fsync fails with EIO
bool gRefuseChmod = false;               // fchmod fails with EPERM, as on some file systems

std::string PathOf(int fd) {
  char link[PATH_MAX];
  const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), link, sizeof link);
  return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : "?";
}

}  // namespace

extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);
extern "C" ssize_t __real_getrandom(void* buffer, size_t length, unsigned int flags);
extern "C" int __real_fchmod(int fd, mode_t mode);

extern "C" int __wrap_fchmod(int fd, mode_t mode) {
  if (gRefuseChmod) {
    errno = EPERM;
    return -1;
  }
  return __real_fchmod(fd, mode);
}

extern "C" int __wrap_fsync(int fd) {
  const std::string path = PathOf(fd);
  gCalls.push_back("fsync " + path);
  if (!gFailSyncOf.empty() && path.find(gFailSyncOf) != std::string::npos) {
    errno = EIO;
    return -1;
  }
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  gCalls.push_back(std::string("rename ") + from + " " + to);
  return __real_rename(from, to);
}

extern "C" ssize_t __wrap_getrandom(void* buffer, size_t length, unsigned int flags) {
  if (gRandomBytes.empty()) return __real_getrandom(buffer, length, flags);
  auto* out = static_cast<unsigned char*>(buffer);
  for (size_t i = 0; i < length; ++i) {
    out[i] = gRandomBytes.empty() ? 0 : gRandomBytes.front();
    if (!gRandomBytes.empty()) gRandomBytes.pop_front();
  }
  return static_cast<ssize_t>(length);
}

namespace {

using ostest::ReadFile;
using ostest::TempFolder;
using ostest::WriteFile;

class ReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCalls.clear();
    gRandomBytes.clear();
    gFailSyncOf.clear();
    gRefuseChmod = false;
  }
  void TearDown() override { SetUp(); }
  // The real folder path (as /proc shows descriptors), with a trailing "/".
  std::string Folder() const { return std::filesystem::canonical(folder.path()).string() + "/"; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempFolder folder;
};

TEST_F(ReplaceTest, DataIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
  const std::string path = Folder() + "Mouse.ini";
  WriteFile(path, "[S]\nk=1\n");
  gRandomBytes.assign({0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef});
  ASSERT_TRUE(platform::ReplaceFileAtomically(path, "[S]\nk=2\n"));
  const std::string temporary = Folder() + ".Mouse.ini.0123456789abcdef.tmp";
  EXPECT_EQ(gCalls, (std::vector<std::string>{"fsync " + temporary, "rename " + temporary + " " + path,
                                              "fsync " + Folder().substr(0, Folder().size() - 1)}));
  EXPECT_EQ(ReadFile(path), "[S]\nk=2\n");

  gCalls.clear();
  ASSERT_TRUE(platform::ReplaceFileAtomically(path, "[S]\nk=3\n", platform::FileFlush::kNoFlush));
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(gCalls[0].rfind("rename " + Folder() + ".Mouse.ini.", 0), 0u) << gCalls[0];
}

TEST_F(ReplaceTest, TemporaryNamesAreRandomAndRecognisable) {
  const std::string path = Folder() + "Edit.macro";
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i) {
    gCalls.clear();
    ASSERT_TRUE(platform::ReplaceFileAtomically(path, "x", platform::FileFlush::kNoFlush));
    ASSERT_EQ(gCalls.size(), 1u);
    const std::string from = gCalls[0].substr(7, gCalls[0].find(' ', 7) - 7);
    names.push_back(std::filesystem::path(from).filename().string());
    EXPECT_TRUE(platform::IsReplacementTemporary(names.back())) << names.back();
  }
  EXPECT_NE(names[0], names[1]);
  EXPECT_EQ(Entries(), std::vector<std::string>{"Edit.macro"});
}

TEST_F(ReplaceTest, PlantedLinkAtTheTemporaryNameIsNeverFollowed) {
  const std::string path = Folder() + "Mouse.ini";
  const std::string victim = Folder() + "victim";
  WriteFile(victim, "keep");
  // The first name drawn is taken by a link; the second is free.
  const std::string planted = ".Mouse.ini.0000000000000000.tmp";
  ASSERT_EQ(symlink(victim.c_str(), (Folder() + planted).c_str()), 0);
  gRandomBytes.assign(8, 0x00);
  for (int i = 0; i < 8; ++i) gRandomBytes.push_back(0x11);
  ASSERT_TRUE(platform::ReplaceFileAtomically(path, "[S]\n"));
  EXPECT_EQ(ReadFile(victim), "keep");
  EXPECT_EQ(ReadFile(path), "[S]\n");
  EXPECT_TRUE(std::filesystem::is_symlink(Folder() + planted));
  EXPECT_EQ(Entries(), (std::vector<std::string>{planted, "Mouse.ini", "victim"}));
}

TEST_F(ReplaceTest, FailedSyncKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string path = Folder() + "Mouse.ini";
  WriteFile(path, "[S]\nk=1\n");
  gFailSyncOf = ".Mouse.ini.";
  EXPECT_FALSE(platform::ReplaceFileAtomically(path, "[S]\nk=2\n"));
  EXPECT_EQ(ReadFile(path), "[S]\nk=1\n");
  EXPECT_EQ(Entries(), std::vector<std::string>{"Mouse.ini"});
  for (const std::string& call : gCalls) EXPECT_EQ(call.rfind("rename", 0), std::string::npos) << call;
  EXPECT_EQ(platform::LastFileError(), std::strerror(EIO));
}

// A file system that refuses mode changes (some FUSE and network mounts)
// still gets the file: a new one keeps the 0600 it was created with.
TEST_F(ReplaceTest, RefusedModeChangeDoesNotStopTheWrite) {
  gRefuseChmod = true;
  const std::string existing = Folder() + "Mouse.ini";
  WriteFile(existing, "[S]\nk=1\n", 0644);
  EXPECT_TRUE(platform::ReplaceFileAtomically(existing, "[S]\nk=2\n"));
  EXPECT_EQ(ReadFile(existing), "[S]\nk=2\n");
  const std::string created = Folder() + "holiday.prof";
  EXPECT_TRUE(platform::ReplaceFileAtomically(created, "[S]\n"));
  EXPECT_EQ(ReadFile(created), "[S]\n");
  struct stat st;
  ASSERT_EQ(stat(created.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Mouse.ini", "holiday.prof"}));
}

TEST(ReplacementTemporaryTest, OnlyOurOwnTemporaryNamesAreRecognised) {
  const struct {
    const char* name;
    bool ours;
  } cases[] = {
      {".Mouse.ini.0123456789abcdef.tmp", true},
      {".Fire 2.macro.ffffffffffffffff.tmp", true},
      {"Mouse.ini", false},
      {"Mouse.ini.lock", false},
      {"Edit.macro", false},
      {"Mouse.ini.0123456789abcdef.tmp", false},   // not hidden
      {"..0123456789abcdef.tmp", false},           // no file name
      {".Mouse.ini.0123456789abcdeF.tmp", false},  // not our digits
      {".Mouse.ini.0123456789abcde.tmp", false},   // one digit short
      {".Mouse.ini-0123456789abcdef.tmp", false},
      {".Mouse.ini.0123456789abcdef.tmp.macro", false},
      {".Mouse.ini.XXXXXX", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsReplacementTemporary(c.name), c.ours) << c.name;
}

}  // namespace
