// File dialog helpers: filter strings, wildcard matching, folder listings and
// the start folder rule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/TempFolder.h"
#include "platform/stdctl/FileFilter.h"
#include "platform/stdctl/FolderListing.h"

using platform::stdctl::FileFilter;
using platform::stdctl::FolderEntry;
using platform::stdctl::FolderListing;
namespace fs = std::filesystem;

namespace {

// The shared temporary folder, with empty files made in it.
class TempDir : public testsupport::TempFolder {
 public:
  TempDir() : TempFolder("stdctl-files") {}
  void Touch(const std::string& name) const { Write(name, "x"); }
};

}  // namespace

TEST(FileFilterTest, ParsesDescriptionPatternPairs) {
  FileFilter f("Profile File(*.prof)|*.prof|Pictures|*.png; *.JPG|");
  ASSERT_EQ(f.Entries().size(), 2u);
  EXPECT_EQ(f.Entries()[0].description, "Profile File(*.prof)");
  EXPECT_EQ(f.Entries()[0].patterns, std::vector<std::string>{"*.prof"});
  EXPECT_EQ(f.Entries()[1].patterns, (std::vector<std::string>{"*.png", "*.JPG"}));
  EXPECT_TRUE(f.Matches("a.jpg", 1));
  EXPECT_FALSE(f.Matches("a.jpg", 0));
}

TEST(FileFilterTest, MalformedFiltersKeepOnlyCompletePairs) {
  EXPECT_TRUE(FileFilter("").IsEmpty());
  EXPECT_TRUE(FileFilter("Only a description").IsEmpty());
  EXPECT_TRUE(FileFilter("Empty pattern||").IsEmpty());
  EXPECT_EQ(FileFilter("A|*.a|Dangling").Entries().size(), 1u);
  // No filter: everything is listed.
  EXPECT_TRUE(FileFilter("").Matches("anything.txt"));
}

TEST(FileFilterTest, PatternMatching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  };
  const Case cases[] = {
      {"my.prof", "*.prof", true},     {"MY.PROF", "*.prof", true},
      {"my.prof.bak", "*.prof", false}, {".prof", "*.prof", true},
      {"a.macro", "*.prof", false},     {"abc", "a?c", true},
      {"ac", "a?c", false},             {"a.b.c", "*.*", true},
      {"abcabd", "*abd", true},         {"", "*", true},
      {"x", "", false},                 {"prof", "*.prof", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileFilter::MatchPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(FolderListingTest, FoldersFirstThenMatchingFilesSortedIgnoringCase) {
  TempDir dir;
  fs::create_directory(dir / "zeta");
  fs::create_directory(dir / "Alpha");
  fs::create_directory(dir / ".hidden");
  dir.Touch("b.prof");
  dir.Touch("A.PROF");
  dir.Touch("notes.txt");
  dir.Touch(".secret.prof");
  FileFilter filter("Profile File(*.prof)|*.prof|");
  std::vector<FolderEntry> expected = {
      {"..", true}, {"Alpha", true}, {"zeta", true}, {"A.PROF", false}, {"b.prof", false}};
  EXPECT_EQ(FolderListing::Read(dir.path(), filter, 0), expected);
  // A typed wildcard replaces the filter.
  std::vector<FolderEntry> txt = FolderListing::Read(dir.path(), filter, 0, "*.txt");
  ASSERT_EQ(txt.size(), 4u);
  EXPECT_EQ(txt.back(), (FolderEntry{"notes.txt", false}));
}

TEST(FolderListingTest, RootHasNoParentEntryAndUnreadableFolderOnlyParent) {
  std::vector<FolderEntry> root = FolderListing::Read("/", FileFilter(), 0);
  ASSERT_FALSE(root.empty());
  EXPECT_NE(root.front().name, "..");
  TempDir dir;
  std::vector<FolderEntry> missing = FolderListing::Read(dir / "nope", FileFilter(), 0);
  EXPECT_EQ(missing, (std::vector<FolderEntry>{{"..", true}}));
}

TEST(FolderListingTest, StartFolderOfAFileIsItsFolder) {
  TempDir dir;
  fs::create_directory(dir / "sub");
  dir.Touch("sub/Mouse.ini");
  std::string sub = FolderListing::NormalFolder(dir / "sub");
  EXPECT_EQ(FolderListing::StartFolder(dir / "sub/Mouse.ini"), sub);
  EXPECT_EQ(FolderListing::StartFolder(dir / "sub"), sub);
  // A file that does not exist yet, even below a missing folder.
  EXPECT_EQ(FolderListing::StartFolder(dir / "sub/missing/x.prof"), sub);
  EXPECT_EQ(sub.back(), '/');
}

TEST(FolderListingTest, PathParts) {
  EXPECT_EQ(FolderListing::ParentFolder("/a/b/"), "/a/");
  EXPECT_EQ(FolderListing::ParentFolder("/a/b"), "/a/");
  EXPECT_EQ(FolderListing::ParentFolder("/"), "/");
  EXPECT_EQ(FolderListing::NormalFolder("/a/./b/../c"), "/a/c/");
  EXPECT_EQ(FolderListing::FileNameOf("/x/my.prof"), "my.prof");
  EXPECT_EQ(FolderListing::TitleOf("my.prof"), "my");
  EXPECT_EQ(FolderListing::TitleOf("a.b.macro"), "a.b");
  EXPECT_EQ(FolderListing::TitleOf(".rc"), ".rc");
  EXPECT_TRUE(FolderListing::HasExtension("my.prof"));
  EXPECT_FALSE(FolderListing::HasExtension("my"));
  EXPECT_FALSE(FolderListing::HasExtension("my."));
  EXPECT_FALSE(FolderListing::HasExtension(".rc"));
}
