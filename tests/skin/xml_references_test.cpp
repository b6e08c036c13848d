// Character references in element text, and the UTF-8 helpers under them.

#include <gtest/gtest.h>

#include <string>

#include "skin/TextCodec.h"
#include "skin/XmlCharacterReferences.h"
#include "skin/XmlCharsetTable.h"

namespace {

TEST(XmlReferencesTest, Decoding) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"&#65;", "A"},
      {"&#x42;&#X43;&#x00044;", "BCD"},
      {"&Eacute;&eacute;", "\xC3\x89\xC3\xA9"},
      {"&thetasym;", "\xCF\x91"},           // longest name, 8 characters
      {"&#x1F600;", "\xF0\x9F\x98\x80"},    // above 0xFFFF
      {"&nbsp;&yuml;&OElig;&euro;&diams;&Omega;", "\xC2\xA0\xC3\xBF\xC5\x92\xE2\x82\xAC\xE2\x99\xA6\xCE\xA9"},
      {"a &unknown; b", "a &unknown; b"},
      {"&EACUTE;", "&EACUTE;"},             // names keep their case
      {"&#0;", "&#0;"},
      {"&#;&#x;", "&#;&#x;"},
      {"&#12a;", "&#12a;"},
      {"&#xD800;", "&#xD800;"},             // a lone surrogate is no character
      {"&#x110000;", "&#x110000;"},
      {"&#000000065;", "&#000000065;"},     // no ';' within 9 characters
      {"&amp", "&amp"},
      {"&\xC3\xA9;", "&\xC3\xA9;"},         // non-ASCII before ';'
      {"&&amp;;", "&&;"},
      {"&;", "&;"},
      {"tail &", "tail &"},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::DecodeCharacterReferences(c.in), c.out) << c.in;
}

TEST(Utf8Test, SanitizeReplacesEachBadSequence) {
  struct Case {
    std::string in;
    std::string out;
  };
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"ok \xC3\xA9", "ok \xC3\xA9"},
      {"\xC3", r},                         // cut
      {"\xC0\xAF", r + r},                 // overlong
      {"\xED\xA0\x80", r + r + r},         // encoded surrogate
      {"\xF4\x90\x80\x80", r + r + r + r}, // above 0x10FFFF
      {"a\xFFz", "a" + r + "z"},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::SanitizeUtf8(c.in), c.out);
}

TEST(Utf8Test, Utf16LengthAndCut) {
  EXPECT_EQ(skin::Utf16Length("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), 5u);
  EXPECT_EQ(skin::TruncateToUtf16Units("ab\xF0\x9F\x98\x80", 3), "ab");  // no half pair
  EXPECT_EQ(skin::TruncateToUtf16Units("ab\xF0\x9F\x98\x80", 4), "ab\xF0\x9F\x98\x80");
}

TEST(CharsetTableTest, NamesToCodePages) {
  struct Case {
    const char* name;
    int codePage;
  };
  const Case cases[] = {
      {"utf-8", 65001},        {"UTF-8", 65001},        {"utf-16", 1200},     {"unicode", 1200},
      {"unicodeFFFE", 1201},   {"ISO-8859-1", 28591},   {"latin1", 28591},    {"Windows-1252", 1252},
      {"us-ascii", 20127},     {"Shift_JIS", 932},      {"gb2312", 936},      {"big5", 950},
      {"euc-kr", 949},         {"KOI8-R", 20866},       {"UTF-32", 65005},    {"UTF-32LE", 65005},
      {"x-not-a-charset", 1252}, {"", 1252},
  };
  for (const Case& c : cases) EXPECT_EQ(skin::CodePageOfCharset(c.name), c.codePage) << c.name;
}

TEST(CodePageTest, ConvertsThroughIconvAndFallsBack) {
  EXPECT_EQ(skin::CodePageToUtf8("\x80", 1252), "\xE2\x82\xAC");
  EXPECT_EQ(skin::CodePageToUtf8("\xC1", 20866), "\xD0\xB0");
  EXPECT_EQ(skin::CodePageToUtf8("\x80", 99999), "\xE2\x82\xAC");   // unknown: windows-1252
  EXPECT_EQ(skin::CodePageToUtf8("a\x93", 932), "a\xEF\xBF\xBD");   // cut double-byte character
}

}  // namespace
