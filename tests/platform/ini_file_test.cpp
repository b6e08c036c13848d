// The INI functions on files: typed reads and writes, and how a write
// replaces the file.

#include "platform/ini/IniBatch.h"
#include "platform/ini/IniFunctions.h"

#include "os_test_support.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using ostest::ReadFile;
using ostest::TempFolder;
using ostest::WriteFile;

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(IniFileTest, TypedReadsTakeTheirDefaultsOnlyWhenAKeyIsMissing) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  WriteFile(path, "[S]\nText=  padded value \t\nNum= -12x\nEmpty=\nBad=abc\nBlock=010203040A\n");
  EXPECT_EQ(platform::IniReadString(path, "S", "Text", "d"), "padded value");
  EXPECT_EQ(platform::IniReadString(path, "S", "Empty", "d"), "");
  EXPECT_EQ(platform::IniReadString(path, "S", "None", "d"), "d");
  EXPECT_EQ(platform::IniReadInt(path, "S", "Num", 7), -12);
  EXPECT_EQ(platform::IniReadInt(path, "S", "Bad", 7), 0);
  EXPECT_EQ(platform::IniReadInt(path, "S", "Empty", 7), 7);
  EXPECT_EQ(platform::IniReadInt(path, "S", "None", 7), 7);
  std::array<std::uint8_t, 4> block{};
  EXPECT_TRUE(platform::IniReadBlock(path, "S", "Block", block.data(), block.size()));
  EXPECT_EQ(block, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
  EXPECT_FALSE(platform::IniReadBlock(path, "S", "Block", block.data(), 3));
  EXPECT_FALSE(platform::IniReadBlock(path, "S", "None", block.data(), block.size()));

  const std::string missing = folder / "missing.ini";
  EXPECT_EQ(platform::IniReadString(missing, "S", "Text", "d"), "d");
  EXPECT_EQ(platform::IniReadInt(missing, "S", "Num", -1), -1);
}

TEST(IniFileTest, StringReadsAreCutTo2047Characters) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  WriteFile(path, "[S]\nLong=" + std::string(5000, 'y') + "\n");
  EXPECT_EQ(platform::IniReadString(path, "S", "Long", ""), std::string(2047, 'y'));
}

TEST(IniFileTest, WritesCreateAndEditTheFile) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  ASSERT_TRUE(platform::IniWriteInt(path, "S", "n", -5));
  ASSERT_TRUE(platform::IniWriteString(path, "S", "t", "text"));
  const std::array<std::uint8_t, 2> block{0xFE, 0x01};
  ASSERT_TRUE(platform::IniWriteBlock(path, "T", "b", block.data(), block.size()));
  ASSERT_TRUE(platform::IniWriteInt(path, "s", "N", 6));
  EXPECT_EQ(ReadFile(path), "[S]\nn=6\nt=text\n[T]\nb=FE01FF\n");
  EXPECT_FALSE(platform::IniWriteString(path, "S", "t", "two\nlines"));
  EXPECT_EQ(platform::IniReadString(path, "S", "t", ""), "text");
}

TEST(IniFileTest, ReplacementLeavesNoTemporaryAndKeepsThePermissions) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  WriteFile(path, "[S]\nk=1\n", 0640);
  for (platform::FileFlush flush : {platform::FileFlush::kFlush, platform::FileFlush::kNoFlush}) {
    ASSERT_TRUE(platform::IniWriteInt(path, "S", "k", 2, flush));
  }
  // The lock file stays beside the file.
  EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"a.ini", "a.ini.lock"}));
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  const std::string fresh = folder / "new.ini";
  ASSERT_TRUE(platform::IniWriteInt(fresh, "S", "k", 1));
  ASSERT_EQ(stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

TEST(IniFileTest, WriteThroughASymbolicLinkKeepsTheLink) {
  TempFolder folder;
  WriteFile(folder / "real.ini", "[S]\nk=1\n");
  ASSERT_EQ(symlink("real.ini", (folder / "link.ini").c_str()), 0);
  ASSERT_TRUE(platform::IniWriteInt(folder / "link.ini", "S", "k", 2));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ini"));
  EXPECT_EQ(ReadFile(folder / "real.ini"), "[S]\nk=2\n");
}

TEST(IniFileTest, NothingIsWrittenWhereNoFileCanBe) {
  TempFolder folder;
  EXPECT_FALSE(platform::IniWriteInt(folder / "no/such/folder/a.ini", "S", "k", 1));
  // A folder or a FIFO at the path is neither read (a FIFO would block)
  // nor replaced.
  std::filesystem::create_directory(folder / "dir.ini");
  EXPECT_FALSE(platform::IniWriteInt(folder / "dir.ini", "S", "k", 1));
  ASSERT_EQ(mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
  EXPECT_EQ(platform::IniReadInt(folder / "fifo.ini", "S", "k", -1), -1);
  EXPECT_FALSE(platform::IniWriteInt(folder / "fifo.ini", "S", "k", 1));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo.ini"));
  EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"dir.ini", "fifo.ini"}));
}

// Runs `body` where permission bits bind: in a child that gave up root when
// the tests run as root, else in this process. True when `body` returned true.
bool RunWithoutPrivileges(const std::function<bool()>& body) {
  if (geteuid() != 0) return body();
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    _exit(dropped && body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(IniFileTest, FailedReplacementKeepsTheOldFile) {
  struct Case {
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    std::vector<std::string> entries;
  };
  const Case cases[] = {
      {"folder not writable", 0555, 0644, {"Mouse.ini"}},
      // never overwrite what could not be read
      {"file not readable", 0777, 0000, {"Mouse.ini", "Mouse.ini.lock"}},
  };
  for (const Case& c : cases) {
    TempFolder root;
    chmod(root.path().c_str(), 0755);
    const std::string folder = root / "data";
    const std::string path = folder + "/Mouse.ini";
    WriteFile(path, "[S]\nk=1\n", c.fileMode);
    chmod(folder.c_str(), c.folderMode);
    const bool refused = RunWithoutPrivileges([&] { return !platform::IniWriteInt(path, "S", "k", 2); });
    chmod(folder.c_str(), 0755);
    EXPECT_TRUE(refused) << c.name;
    EXPECT_EQ(ReadFile(path), "[S]\nk=1\n") << c.name;
    EXPECT_EQ(FolderEntries(folder), c.entries) << c.name;
  }
}

TEST(IniFileTest, BatchReplacesOnceWithTheSameText) {
  TempFolder folder;
  const std::string text = "; keep\r\n[S]\r\nk=1\r\n\r\n[T]\nx=y";
  WriteFile(folder / "batch.ini", text);
  WriteFile(folder / "single.ini", text);
  platform::IniBatch batch(folder / "batch.ini");
  const std::array<std::uint8_t, 3> block{9, 8, 7};
  ASSERT_TRUE(batch.WriteInt("S", "k", 5));
  ASSERT_TRUE(batch.WriteString("T", "new", "v"));
  ASSERT_TRUE(batch.WriteBlock("U", "b", block.data(), block.size()));
  EXPECT_EQ(batch.GetInt("s", "K", 0), 5);          // reads see the batch's writes
  EXPECT_EQ(ReadFile(folder / "batch.ini"), text);  // nothing written before the commit
  ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush));

  ASSERT_TRUE(platform::IniWriteInt(folder / "single.ini", "S", "k", 5));
  ASSERT_TRUE(platform::IniWriteString(folder / "single.ini", "T", "new", "v"));
  ASSERT_TRUE(platform::IniWriteBlock(folder / "single.ini", "U", "b", block.data(), block.size()));
  EXPECT_EQ(ReadFile(folder / "batch.ini"), ReadFile(folder / "single.ini"));
  EXPECT_EQ(ReadFile(folder / "batch.ini"), "; keep\r\n[S]\r\nk=5\r\n\r\n[T]\nx=y\nnew=v\n[U]\nb=09080718\n");
}

// A commit whose text equals the file's leaves the file as it is (no
// replacement: same inode), in every kind of batch that writes; a write
// that changes a byte replaces it.
TEST(IniFileTest, CommitThatChangesNoByteLeavesTheFileInPlace) {
  TempFolder folder;
  const std::string path = folder / "same.ini";
  const std::string text = "[S]\r\nk=5\r\nname=abc\r\n";
  const auto inode = [&] {
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_ino;
  };
  for (const platform::IniAccess access :
       {platform::IniAccess::kUpdate, platform::IniAccess::kUpdateUnshared}) {
    WriteFile(path, text);
    const ino_t before = inode();
    platform::IniBatch batch(path, access);
    ASSERT_TRUE(batch.WriteInt("S", "k", 5));
    ASSERT_TRUE(batch.WriteString("s", "NAME", "abc"));
    ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(ReadFile(path), text);

    ASSERT_TRUE(batch.WriteInt("S", "k", 6));
    ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(ReadFile(path), "[S]\r\nk=6\r\nname=abc\r\n");
    // Back to the first value: the batch compares with what it wrote last.
    const ino_t replaced = inode();
    ASSERT_TRUE(batch.WriteInt("S", "k", 5));
    ASSERT_TRUE(batch.Commit(platform::FileFlush::kNoFlush));
    EXPECT_NE(inode(), replaced);
    EXPECT_EQ(ReadFile(path), text);
  }
}

}  // namespace
