// LookupText over language files, its parsed-file cache, the missing-file
// notice and the caption face name.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "skin/CaptionFace.h"
#include "skin/LanguageFileCache.h"
#include "platform/os/Clock.h"
#include "skin/LanguageStrings.h"
#include "tests/support/TempFolder.h"

namespace {

const char* const kStrings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Strings>\n"
    "  <MAIN><FONT>Deja Vu Sans</FONT></MAIN>\n"
    "  <BUTTONPAGE>\n"
    "    <DPISTAGE>Stage</DPISTAGE>\n"
    "    <SAVE>Load &amp; save</SAVE>\n"
    "    <EMPTY/>\n"
    "    <BUTTONPAGE><NESTED>inner</NESTED></BUTTONPAGE>\n"
    "  </BUTTONPAGE>\n"
    "  <BUTTONPAGE><DPIUP>second section</DPIUP></BUTTONPAGE>\n"
    "</Strings>\n";

void SetModificationTime(const std::string& path, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST(LookupTextTest, HitsAndMisses) {
  testsupport::TempFolder dir;
  const std::string file = dir.Write("Strings.xml", kStrings);
  struct Case {
    const char* section;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"MAIN", "FONT", "Deja Vu Sans"},
      {"BUTTONPAGE", "DPISTAGE", "Stage"},
      {"BUTTONPAGE", "SAVE", "Load & save"},
      {"BUTTONPAGE", "NESTED", "inner"},      // in a section nested under its own name
      {"BUTTONPAGE", "DPIUP", ""},            // only the first section is searched
      {"BUTTONPAGE", "dpistage", ""},         // names keep their case
      {"buttonpage", "DPISTAGE", ""},
      {"BUTTONPAGE", "EMPTY", ""},
      {"BUTTONPAGE", "MISSING", ""},
      {"NOSECTION", "FONT", ""},
      {"MAIN", "DPISTAGE", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookupText(file, c.section, c.key), c.text) << c.section << "/" << c.key;
  EXPECT_EQ(LookupText(dir / "absent.xml", "MAIN", "FONT"), "");
}

TEST(LookupTextTest, Utf16FileWithLineEndsOfTwoCharacters) {
  const std::u16string text =
      u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<Strings>\r\n<BUTTONPAGE>\r\n"
      u"<DPISTAGE>Gr\u00F6\u00DFe &amp; Stufe</DPISTAGE>\r\n<MS>\u6BEB\u79D2</MS>\r\n"
      u"</BUTTONPAGE>\r\n</Strings>\r\n";
  std::string bytes = "\xFF\xFE";
  for (char16_t u : text) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  testsupport::TempFolder dir;
  const std::string file = dir.Write("Strings.xml", bytes);
  EXPECT_EQ(LookupText(file, "BUTTONPAGE", "DPISTAGE"), "Gr\xC3\xB6\xC3\x9F" "e & Stufe");
  EXPECT_EQ(LookupText(file, "BUTTONPAGE", "MS"), "\xE6\xAF\xAB\xE7\xA7\x92");
}

TEST(LookupTextTest, LanguageFileBesideTheProgram) {
  testsupport::TempFolder dir;
  EXPECT_EQ(LanguageFilePath(dir.prefix()), dir / "Strings.xml");  // not there yet
  const std::string file = dir.Write("strings.XML", kStrings);
  EXPECT_EQ(LanguageFilePath(dir.prefix()), file);
  EXPECT_EQ(LookupText(LanguageFilePath(dir.prefix()), "BUTTONPAGE", "DPISTAGE"), "Stage");
}

TEST(LookupTextTest, MissingFileIsNotedOncePerPath) {
  testsupport::TempFolder dir;
  const std::string missing = dir / "gone/Strings.xml";
  testing::internal::CaptureStderr();
  EXPECT_EQ(LookupText(missing, "MAIN", "FONT"), "");
  EXPECT_EQ(LookupText(missing, "BUTTONPAGE", "MS"), "");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "brontel-config: language file missing or unreadable: " + missing + "\n");
}

// The layer's clock, moved by hand while a test holds it.
class ManualTicks : public platform::os::TickSource {
 public:
  ManualTicks() { platform::os::SetTickSource(this); }
  ~ManualTicks() override { platform::os::SetTickSource(nullptr); }
  std::uint64_t Milliseconds() const override { return now; }
  std::uint64_t now = 1000;
};

// Once a check's window has passed, every change of the file is seen.
TEST(LanguageCacheTest, ChangedFileGivesFreshResults) {
  ManualTicks ticks;
  testsupport::TempFolder dir;
  const std::string file = dir.Write("Strings.xml", "<r><S><K>one</K></S></r>");
  SetModificationTime(file, 1600000000);
  EXPECT_EQ(LookupText(file, "S", "K"), "one");
  EXPECT_EQ(LookupText(file, "S", "K"), "one");

  // Same size, new modification time.
  dir.Write("Strings.xml", "<r><S><K>two</K></S></r>");
  SetModificationTime(file, 1600000100);
  ticks.now += LanguageFileCache::kRecheckMs;
  EXPECT_EQ(LookupText(file, "S", "K"), "two");

  // Same size and the old modification time put back.
  dir.Write("Strings.xml", "<r><S><K>six</K></S></r>");
  SetModificationTime(file, 1600000100);
  ticks.now += LanguageFileCache::kRecheckMs;
  EXPECT_EQ(LookupText(file, "S", "K"), "six");

  // Replaced by another file.
  const std::string other = dir.Write("other.xml", "<r><S><K>ten</K></S></r>");
  ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
  ticks.now += LanguageFileCache::kRecheckMs;
  EXPECT_EQ(LookupText(file, "S", "K"), "ten");

  ASSERT_EQ(std::remove(file.c_str()), 0);
  ticks.now += LanguageFileCache::kRecheckMs;
  testing::internal::CaptureStderr();
  EXPECT_EQ(LookupText(file, "S", "K"), "");
  testing::internal::GetCapturedStderr();
}

// Lookups close together share one check of the file: a change is seen
// from the first lookup kRecheckMs after the check on, not before.
TEST(LanguageCacheTest, OneCheckStandsForLookupsWithinItsWindow) {
  ManualTicks ticks;
  testsupport::TempFolder dir;
  const std::string file = dir.Write("Strings.xml", "<r><S><K>one</K></S></r>");
  EXPECT_EQ(LookupText(file, "S", "K"), "one");

  dir.Write("Strings.xml", "<r><S><K>changed</K></S></r>");
  ticks.now += LanguageFileCache::kRecheckMs - 1;
  EXPECT_EQ(LookupText(file, "S", "K"), "one");
  ticks.now += 1;
  EXPECT_EQ(LookupText(file, "S", "K"), "changed");

  // The window runs from the check, not from each lookup: lookups every
  // few milliseconds don't keep the old text alive.
  dir.Write("Strings.xml", "<r><S><K>third</K></S></r>");
  for (std::uint64_t step = 0; step < LanguageFileCache::kRecheckMs; step += 10) {
    ticks.now += 10;
    LookupText(file, "S", "K");
  }
  EXPECT_EQ(LookupText(file, "S", "K"), "third");

  // A clock that went back checks at once.
  dir.Write("Strings.xml", "<r><S><K>fourth</K></S></r>");
  ticks.now -= 5;
  EXPECT_EQ(LookupText(file, "S", "K"), "fourth");
}

TEST(LanguageCacheTest, CachedDocumentStartsEachLookupAfresh) {
  testsupport::TempFolder dir;
  const std::string file = dir.Write("Strings.xml", "<r><A><K>a</K></A><B><K>b</K></B></r>");
  // A lookup leaves the document positioned inside a section; the next
  // lookup must still start at the root.
  EXPECT_EQ(LookupText(file, "B", "K"), "b");
  EXPECT_EQ(LookupText(file, "A", "K"), "a");
  EXPECT_EQ(LookupText(file, "B", "K"), "b");
}

TEST(LanguageCacheTest, KeepsSeveralFilesApart) {
  testsupport::TempFolder dir;
  std::string files[LanguageFileCache::kMaxEntries + 2];
  for (std::size_t i = 0; i < std::size(files); ++i)
    files[i] = dir.Write("f" + std::to_string(i) + ".xml",
                         "<r><S><K>" + std::to_string(i) + "</K></S></r>");
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < std::size(files); ++i)
      EXPECT_EQ(LookupText(files[i], "S", "K"), std::to_string(i));
}

TEST(CaptionFaceTest, SetFromLanguageFileAndCut) {
  testsupport::TempFolder dir;
  LoadCaptionFaceName(dir.Write("Strings.xml", kStrings));
  EXPECT_EQ(CaptionFaceName(), "Deja Vu Sans");

  LoadCaptionFaceName(dir.Write("NoFont.xml", "<r><MAIN/></r>"));
  EXPECT_EQ(CaptionFaceName(), "");

  SetCaptionFaceName(std::string(300, 'x'));
  EXPECT_EQ(CaptionFaceName(), std::string(kMaxCaptionFaceUnits, 'x'));
  // A character taking two UTF-16 units is not split at the limit.
  SetCaptionFaceName(std::string(kMaxCaptionFaceUnits - 1, 'x') + "\xF0\x9F\x98\x80");
  EXPECT_EQ(CaptionFaceName(), std::string(kMaxCaptionFaceUnits - 1, 'x'));
  SetCaptionFaceName("");
}

}  // namespace
