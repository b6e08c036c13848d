// Parsing and editing INI text: what is found, where writes go, what they
// keep, and what garbage does to them.

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::IniDocument;

std::optional<std::string> Lookup(const IniDocument& doc, const std::string& section,
                                  const std::string& key) {
  const auto value = doc.Find(section, key);
  if (!value) return std::nullopt;
  return std::string(platform::TrimIniBlanks(*value));
}

TEST(IniDocumentTest, FindsKeysAsThePrivateProfileRulesSay) {
  using namespace std::string_literals;
  struct Case {
    std::string text, section, key;
    std::optional<std::string> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"[Setting]\nProfile=3\n", "setting", "PROFILE", "3"},
      {"[ Setting ]\n  Profile  =  3  \n", "Setting", "Profile", "3"},
      {"[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
      {"[A]\nk=1\nK=2\n", "A", "k", "1"},                  // first key wins
      {"[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "j", std::nullopt},  // first section wins
      {"k=0\n[A]\n", "A", "k", std::nullopt},             // before any section
      {"[A]\n;k=1\n", "A", "k", std::nullopt},            // comment
      {"[A]\nk\n", "A", "k", std::nullopt},               // no "="
      {"[A]\n=v\n", "A", "", std::nullopt},               // no name
      {"[A\nk=1\n", "A", "k", std::nullopt},              // header without "]"
      {"[A] tail\nk=1", "A", "k", "1"},                   // no final LF
      {"[A]\nk=a=b\n", "A", "k", "a=b"},
      {"[A]\nk=\n", "A", "k", ""},
      {"[A]\nk=v\0w\n"s, "A", "k", "v\0w"s},
      {"[A]\r\nk=v\r\n", "A", "k", "v"},
      {"\xEF\xBB\xBF[A]\r\nk=v\r\n", "A", "k", "v"},
      {"\xEF\xBB\xBFk=v\n", "", "k", std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    const IniDocument doc(c.text);
    EXPECT_EQ(Lookup(doc, c.section, c.key), c.expected) << c.text;
  }
}

struct Write {
  std::string section, key, value;
};

// The text after the writes, once applied to one document and once with the
// text written out and parsed again after every write, as separate calls on
// a file would do; the two must agree.
std::pair<std::string, std::string> ApplyBothWays(const std::string& text, const std::vector<Write>& writes) {
  IniDocument batch(text);
  std::string keyByKey = text;
  for (const Write& w : writes) {
    EXPECT_TRUE(batch.Set(w.section, w.key, w.value));
    IniDocument single(keyByKey);
    EXPECT_TRUE(single.Set(w.section, w.key, w.value));
    keyByKey = single.Text();
  }
  return {batch.Text(), keyByKey};
}

TEST(IniDocumentTest, WritesChangeOnlyTheirKey) {
  struct Case {
    std::string before;
    std::vector<Write> writes;
    std::string after;
  };
  // clang-format off
  const Case cases[] = {
      {"", {{"S", "k", "v"}}, "[S]\nk=v\n"},
      {"[S]\nk=1\n", {{"s", "K", "2"}}, "[S]\nk=2\n"},
      {"[S]\na=1\n; note\n\n[T]\nb=2\n", {{"S", "c", "3"}},
       "[S]\na=1\nc=3\n; note\n\n[T]\nb=2\n"},
      {"[S]\n; only a comment\n", {{"S", "k", "v"}}, "[S]\nk=v\n; only a comment\n"},
      {"[S]\nk=1", {{"S", "j", "2"}}, "[S]\nk=1\nj=2\n"},
      {"[S]\nk=1", {{"S", "k", "2"}}, "[S]\nk=2"},
      {"x", {{"S", "k", "v"}}, "x\n[S]\nk=v\n"},
      {"[S]\r\n  k = old \r\nz=1\r\n", {{"S", "k", "new"}}, "[S]\r\n  k =new\r\nz=1\r\n"},
      {"\xEF\xBB\xBF[S]\nk=1\n", {{"S", "k", "2"}}, "\xEF\xBB\xBF[S]\nk=2\n"},
      {"[S]\nk=1\nk=2\n", {{"S", "k", "9"}}, "[S]\nk=9\nk=2\n"},
      {"[A]\na=1\n",
       {{"B", "b", "1"}, {"A", "c", "2"}, {"B", "d", "3"}, {"A", "c", "4"}, {"b", "B", "5"}},
       "[A]\na=1\nc=4\n[B]\nb=5\nd=3\n"},
      {"[A]\na=1\n\n[A]\nz=0\n", {{"A", "z", "1"}}, "[A]\na=1\nz=1\n\n[A]\nz=0\n"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto [batch, keyByKey] = ApplyBothWays(c.before, c.writes);
    EXPECT_EQ(batch, c.after) << c.before;
    EXPECT_EQ(keyByKey, c.after) << c.before;
  }
}

TEST(IniDocumentTest, RefusesNamesAndValuesThatWouldNotReadBack) {
  using namespace std::string_literals;
  const std::string text = "[S]\nk=1\n";
  // clang-format off
  const Write refused[] = {
      {"S", "k", "1\n[Other]\nx=2"}, {"S", "k", "a\rb"}, {"S", "k", "a\0b"s},
      {"S", "a=b", "1"},             {"S", "[x", "1"},   {"S", ";x", "1"},
      {"S", "", "1"},                {"S", " k", "1"},   {"S", "k ", "1"},
      {"a]b", "k", "1"},             {"", "k", "1"},     {"S\n", "k", "1"},
  };
  // clang-format on
  for (const Write& w : refused) {
    IniDocument doc(text);
    EXPECT_FALSE(doc.Set(w.section, w.key, w.value)) << w.section << "/" << w.key;
    EXPECT_EQ(doc.Text(), text);
  }
}

// A file another program wrote: CRLF and LF lines, comments, blank lines,
// unknown keys, spacing around "=", a duplicate section, no final LF.
const char kForeign[] =
    "\xEF\xBB\xBF; written elsewhere\r\n"
    "[Setting]\r\n"
    "Profile = 2\r\n"
    "Unknown=keep me\r\n"
    "\r\n"
    "[GROUP]\n"
    "  DPI=1\n"
    "; trailing comment\n"
    "\n"
    "[MACRO_LIST]\n"
    "0=Fire\n"
    "[setting]\n"
    "Profile=4\n"
    "[Tail]\n"
    "last=1";

TEST(IniDocumentTest, ManyWritesInOneDocumentEqualWritingThemOneByOne) {
  std::mt19937 random(7);
  const char* sections[] = {"Setting", "SETTING", "GROUP", "group1", "New", "Tail", "MACRO_LIST"};
  const char* keys[] = {"Profile", "profile", "DPI", "Unknown", "last", "Added", "0", "x1"};
  for (const std::string& start : {std::string(), std::string(kForeign)}) {
    std::vector<Write> writes;
    for (int i = 0; i < 200; ++i) {
      writes.push_back({sections[random() % 7], keys[random() % 8],
                        std::to_string(static_cast<int>(random() % 1000) - 500)});
    }
    const auto [batch, keyByKey] = ApplyBothWays(start, writes);
    EXPECT_EQ(batch, keyByKey);
    const IniDocument reread(batch);
    EXPECT_EQ(Lookup(reread, writes.back().section, writes.back().key), writes.back().value);
  }
}

TEST(IniDocumentTest, UntouchedLinesOfAForeignFileStayByteForByte) {
  IniDocument doc(kForeign);
  ASSERT_TRUE(doc.Set("Setting", "Profile", "0"));
  ASSERT_TRUE(doc.Set("GROUP", "ButtonAssigned1", "00"));
  std::string expected = kForeign;
  expected.replace(expected.find("Profile = 2\r"), 12, "Profile =0\r");
  expected.replace(expected.find("  DPI=1\n") + 8, 0, "ButtonAssigned1=00\n");
  EXPECT_EQ(doc.Text(), expected);
}

// Garbage in, sane document out: the text is kept, a write lands readable.
void ExpectSurvives(const std::string& text) {
  IniDocument doc(text);
  (void)doc.Find("Setting", "Profile");
  ASSERT_TRUE(doc.Set("Probe", "key", "value"));
  const std::string out = doc.Text();
  ASSERT_EQ(out.compare(0, text.size(), text), 0) << "original text not kept";
  EXPECT_EQ(Lookup(IniDocument(out), "Probe", "key"), "value");
}

TEST(IniDocumentTest, BinaryGarbageIsKeptAndDoesNotBreakWrites) {
  std::mt19937 random(11);
  const char alphabet[] = {'[', ']', '=', '\n', '\r', ';', ' ', '\0', 'a', 'P', '\xEF', '\xFF'};
  for (int round = 0; round < 50; ++round) {
    std::string text(static_cast<std::size_t>(random() % 2000), '\0');
    for (char& c : text) {
      c = (random() % 2) ? alphabet[random() % sizeof alphabet] : static_cast<char>(random() % 256);
    }
    // A garbage section named "Probe" would take the write; keep the
    // check simple by making sure none is there.
    if (IniDocument(text).Find("Probe", "key")) continue;
    ExpectSurvives(text);
  }
}

TEST(IniDocumentTest, EveryCutOfAFileStillParses) {
  const std::string text = kForeign;
  for (std::size_t n = 0; n <= text.size(); ++n) ExpectSurvives(text.substr(0, n));
}

TEST(IniDocumentTest, LongLinesAndManySections) {
  const std::string big(1 << 20, 'x');
  IniDocument longLine("[S]\nk=" + big + "\nafter=1\n");
  EXPECT_EQ(longLine.Find("S", "k")->size(), big.size());
  EXPECT_EQ(Lookup(longLine, "S", "after"), "1");

  std::string many;
  for (int i = 0; i < 10000; ++i) many += "[S" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  IniDocument doc(many);
  for (int i = 0; i < 10000; i += 997) {
    EXPECT_EQ(Lookup(doc, "s" + std::to_string(i), "K"), std::to_string(i));
    ASSERT_TRUE(doc.Set("S" + std::to_string(i), "j", "x"));
  }
  const IniDocument reread(doc.Text());
  EXPECT_EQ(Lookup(reread, "S9970", "j"), "x");
  EXPECT_EQ(Lookup(reread, "S9970", "k"), "9970");
  EXPECT_FALSE(reread.Find("S9971", "j"));
}

}  // namespace
