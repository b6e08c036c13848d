// How XmlDocument reads files: byte-order marks, declared encodings, UTF-8
// detection, NUL removal, byte swapping, and the load report of each.

#include <gtest/gtest.h>

#include <string>

#include "skin/XmlDocument.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string out;
  for (char16_t u : text) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

// Text of the root's child "k" after loading the bytes from a file.
std::string EntryText(XmlDocument& doc) {
  doc.ResetPos();
  return doc.FindChildElement("k") ? doc.GetChildText() : "<no k>";
}

struct EncodingCase {
  const char* name;
  std::string bytes;
  std::string text;    // of <k>
  std::string report;  // exact load report
};

class XmlEncodingTest : public testing::TestWithParam<EncodingCase> {};

TEST_P(XmlEncodingTest, DecodesAndReports) {
  const EncodingCase& c = GetParam();
  testsupport::TempFolder dir;
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.Write("f.xml", c.bytes)));
  EXPECT_EQ(EntryText(doc), c.text);
  EXPECT_EQ(doc.GetResult(), c.report);
  EXPECT_TRUE(doc.IsWellFormed());
}

const std::string kBody = "<r><k>\xC3\xA9-\xE2\x82\xAC</k></r>";  // é-€ in UTF-8
const std::u16string kBody16 = u"<r><k>\u00E9-\u20AC</k></r>";
const std::string kAscii = "<r><k>plain</k></r>";
const std::u16string kAscii16 = u"<r><k>plain</k></r>";
const std::string kDecl1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";
const std::string kSjis = "<?xml version='1.0' encoding='Shift_JIS'?><r><k>\x93\xFA\x96\x7B</k></r>";
const std::string kLatin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><k>\xE9\x80</k></r>";
const std::string kUnknown = "<?xml version=\"1.0\" encoding=\"x-unheard-of\"?><r><k>\xE9\x80</k></r>";
const std::string kHtml =
    "<html><head><meta http-equiv=\"content-type\" content=\"text/html; charset=koi8-r\"/>"
    "</head><k>\xC1</k></html>";
const std::string kBadUtf8 = " <r><k>\xE9t\xE9</k></r>";          // 1252 bytes, no declaration
const std::string kGoodUtf8 = " <r><k>\xC3\xA9t\xC3\xA9</k></r>";  // UTF-8, no declaration
const std::string kWithNuls = std::string("<r>\0<k>a\0b</k></r>", 18);

std::string Len(std::size_t n) { return "length " + std::to_string(n) + " "; }
std::string Wide(std::size_t n) { return "to " + std::to_string(n) + " wide chars "; }

INSTANTIATE_TEST_SUITE_P(
    Files, XmlEncodingTest,
    testing::Values(
        EncodingCase{"Utf8NoMark", kBody, "\xC3\xA9-\xE2\x82\xAC",
                     "UTF-8 " + Len(kBody.size()) + Wide(kBody16.size())},
        EncodingCase{"Utf8Mark", "\xEF\xBB\xBF" + kBody, "\xC3\xA9-\xE2\x82\xAC",
                     "UTF-8 BOM + " + Len(kBody.size()) + Wide(kBody16.size())},
        EncodingCase{"Utf16LeMark", "\xFF\xFE" + Utf16(kBody16, false), "\xC3\xA9-\xE2\x82\xAC",
                     "UTF-16LE BOM + " + Len(kBody16.size())},
        EncodingCase{"Utf16BeMark", "\xFE\xFF" + Utf16(kBody16, true), "\xC3\xA9-\xE2\x82\xAC",
                     "UTF-16BE BOM + " + Len(kBody16.size()) + "endian swap "},
        // Without a mark: LE starts with "<" so it is taken as UTF-8 and its
        // NUL bytes dropped; BE starts with a NUL and passes UTF-8 detection.
        EncodingCase{"Utf16LeNoMark", Utf16(kAscii16, false), "plain",
                     "UTF-8 " + Len(2 * kAscii.size()) + "(" + std::to_string(kAscii.size()) +
                         " nulls removed) " + Wide(kAscii.size())},
        EncodingCase{"Utf16BeNoMark", Utf16(kAscii16, true), "plain",
                     "UTF-8 " + Len(2 * kAscii.size()) + "(" + std::to_string(kAscii.size()) +
                         " nulls removed) (used UTF-8 detection) " + Wide(kAscii.size())},
        EncodingCase{"Windows1252", kDecl1252 + "<r><k>\x80\xE9\x9F</k></r>",
                     "\xE2\x82\xAC\xC3\xA9\xC5\xB8",
                     "windows-1252 " + Len(kDecl1252.size() + 17) + Wide(kDecl1252.size() + 17)},
        EncodingCase{"ShiftJis", kSjis, "\xE6\x97\xA5\xE6\x9C\xAC",
                     "Shift_JIS " + Len(kSjis.size()) + Wide(kSjis.size() - 2)},
        EncodingCase{"Latin1", kLatin1, "\xC3\xA9\xC2\x80",
                     "ISO-8859-1 " + Len(kLatin1.size()) + Wide(kLatin1.size())},
        EncodingCase{"UnknownNameIsWindows1252", kUnknown, "\xC3\xA9\xE2\x82\xAC",
                     "x-unheard-of " + Len(kUnknown.size()) + Wide(kUnknown.size())},
        EncodingCase{"HtmlMetaCharset", kHtml, "\xD0\xB0",
                     "koi8-r " + Len(kHtml.size()) + Wide(kHtml.size())},
        EncodingCase{"InvalidUtf8IsAnsi", kBadUtf8, "\xC3\xA9t\xC3\xA9",
                     "ANSI " + Len(kBadUtf8.size()) + Wide(kBadUtf8.size())},
        // 0xF8 can't lead a sequence; a cut sequence at the end fails too.
        EncodingCase{"LeadByteF8IsAnsi", " <r><k>\xF8\x80\x80\x80</k></r>",
                     "\xC3\xB8\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
                     "ANSI " + Len(19) + Wide(19)},
        EncodingCase{"CutSequenceIsAnsi", " <r><k>x</k></r>\xC3", "x",
                     "ANSI " + Len(17) + Wide(17)},
        EncodingCase{"Utf8Detected", kGoodUtf8, "\xC3\xA9t\xC3\xA9",
                     "UTF-8 " + Len(kGoodUtf8.size()) + "(used UTF-8 detection) " +
                         Wide(kGoodUtf8.size() - 2)},
        EncodingCase{"NulBytesDropped", kWithNuls, "ab",
                     "UTF-8 " + Len(18) + "(2 nulls removed) " + Wide(16)},
        EncodingCase{"NulUnitsDropped", "\xFF\xFE" + Utf16(std::u16string(u"<r><k>a\0b</k></r>", 17), false),
                     "ab", "UTF-16LE BOM + " + Len(17) + "(1 nulls removed) "},
        // Bytes read one by one can't be UTF-16 whatever they declare.
        EncodingCase{"DeclaredUtf16OnBytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + kBody,
                     "\xC3\xA9-\xE2\x82\xAC",
                     "UTF-16 " + Len(39 + kBody.size()) + Wide(39 + kBody16.size())}),
    [](const testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });

TEST(XmlFileTest, EmptyFileReportsZeroLength) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.Write("empty.xml", "")));
  EXPECT_EQ(doc.GetResult(), "ANSI 0 length  Empty document");
  EXPECT_FALSE(doc.IsWellFormed());
  EXPECT_FALSE(doc.FindChildElement());
}

TEST(XmlFileTest, OddTrailingByteOfUtf16IsDropped) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.Write("odd.xml", "\xFF\xFE" + Utf16(kAscii16, false) + "x")));
  EXPECT_EQ(EntryText(doc), "plain");
  EXPECT_TRUE(doc.IsWellFormed());
}

TEST(XmlFileTest, UnpairedSurrogateBecomesReplacementCharacter) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.Write("s.xml", "\xFF\xFE" + Utf16(u"<r><k>a\xD800z</k></r>", false))));
  EXPECT_EQ(EntryText(doc), "a\xEF\xBF\xBDz");
}

TEST(XmlFileTest, MissingFileFailsWithSystemText) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  EXPECT_FALSE(doc.LoadFile(dir / "absent.xml"));
  EXPECT_EQ(doc.GetResult(), "No such file or directory");
  EXPECT_FALSE(doc.FindChildElement());
}

TEST(XmlFileTest, FolderIsNotReadable) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  EXPECT_FALSE(doc.LoadFile(dir.prefix()));
  EXPECT_EQ(doc.GetDoc(), "");
}

TEST(XmlFileTest, ReloadingForgetsThePreviousDocument) {
  testsupport::TempFolder dir;
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(dir.Write("a.xml", "<r><k>one</k></r>")));
  ASSERT_TRUE(doc.FindChildElement("k"));
  ASSERT_TRUE(doc.LoadFile(dir.Write("b.xml", "<r><j>two</j></r>")));
  EXPECT_FALSE(doc.FindChildElement("k"));
  EXPECT_TRUE(doc.FindChildElement("j"));
  EXPECT_EQ(doc.GetChildText(), "two");
}

}  // namespace
