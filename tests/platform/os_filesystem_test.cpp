#include "platform/os/FileSystem.h"
#include "platform/os/Folders.h"

#include "os_test_support.h"

namespace {

using platform::os::ResolveCaseInsensitive;

class ResolveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : {"skins/skin_Xshoot.ini", "skins/arrow3.png", "Strings.xml", "docs/README",
                             "docs/Readme", "docs/readme.TXT"}) {
      ostest::WriteFile(root / file, file);
    }
  }
  ostest::TempFolder root;
};

TEST_F(ResolveTest, EachComponentMatchesWithoutRegardToCase) {
  struct Case {
    const char* relative;
    const char* expected;  // below the root
  };
  // clang-format off
  const Case cases[] = {
      {"skins/skin_Xshoot.ini", "skins/skin_Xshoot.ini"},
      {"Skins/Skin_xshoot.INI", "skins/skin_Xshoot.ini"},
      {"SKINS/ARROW3.PNG", "skins/arrow3.png"},
      {"strings.XML", "Strings.xml"},
      {"skins", "skins"},
      {"SKINS/", "skins/"},
      // exact spelling wins; otherwise the first name in sorted order
      {"docs/Readme", "docs/Readme"},
      {"docs/README", "docs/README"},
      {"docs/readme", "docs/README"},
      {"docs/README.txt", "docs/readme.TXT"},
      // found prefix, then the rest as given
      {"Skins/new_file.ini", "skins/new_file.ini"},
      {"Missing/Skin_xshoot.INI", "Missing/Skin_xshoot.INI"},
      {"skins/skin_Xshoot.ini/deeper", "skins/skin_Xshoot.ini/deeper"},
      // "." and ".." are kept; slashes collapse
      {"skins/../STRINGS.xml", "skins/../Strings.xml"},
      {"./Skins//arrow3.PNG", "./skins/arrow3.png"},
      // no ASCII folding of other bytes
      {"SKİNS/arrow3.png", "SKİNS/arrow3.png"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(ResolveCaseInsensitive(root.path(), c.relative), root / c.expected) << c.relative;
  }
  // The base may be given with its trailing slash.
  EXPECT_EQ(ResolveCaseInsensitive(root.path() + "/", "SKINS/ARROW3.PNG"), root / "skins/arrow3.png");
}

TEST_F(ResolveTest, ProgramFileResolvesBelowTheProgramFolder) {
  platform::os::SetProgramFolder(root.path());
  EXPECT_EQ(platform::os::ProgramFile("Skins/Skin_xshoot.INI"), root / "skins/skin_Xshoot.ini");
  platform::os::SetProgramFolder("");
}

TEST(FileQueryTest, ExistenceAndDirectoryFollowLinks) {
  ostest::TempFolder temp;
  ostest::WriteFile(temp / "file", "x");
  std::filesystem::create_directory(temp / "dir");
  std::filesystem::create_directory_symlink(temp / "dir", temp / "link-to-dir");
  std::filesystem::create_symlink(temp / "nowhere", temp / "dangling");
  struct Case {
    std::string path;
    bool exists, directory;
  };
  // clang-format off
  const Case cases[] = {
      {temp / "file", true, false},         {temp / "dir", true, true},
      {temp / "link-to-dir", true, true},   {temp / "dangling", false, false},
      {temp / "missing", false, false},     {"", false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(platform::os::FileExists(c.path), c.exists) << c.path;
    EXPECT_EQ(platform::os::IsDirectory(c.path), c.directory) << c.path;
  }
}

TEST(FileNameTest, OnlySingleComponentNamesArePlain) {
  for (const char* ok : {"Brontel gaming mouse", "BrontelMouseHid", "...", ".hidden", "a\\b"}) {
    EXPECT_TRUE(platform::os::IsPlainFileName(ok)) << ok;
  }
  for (std::string bad : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                          std::string("/"), std::string("x\0y", 3)}) {
    EXPECT_FALSE(platform::os::IsPlainFileName(bad)) << bad;
  }
}

}  // namespace
