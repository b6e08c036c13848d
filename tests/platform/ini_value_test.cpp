// Value conversions of the INI functions: integers, block encoding, cuts.

#include "platform/ini/IniValue.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace {

using platform::CutIniCharacters;
using platform::DecodeIniBlock;
using platform::EncodeIniBlock;
using platform::ParseIniInt;

TEST(IniValueTest, LeadingIntegerOfTheValue) {
  struct Case {
    const char* text;
    std::int32_t expected;
  };
  // clang-format off
  const Case cases[] = {
      {"42", 42},          {"  -17  ", -17},      {"+8", 8},        {"12abc", 12},
      {"abc", 0},          {"-", 0},              {"--3", 0},       {"0x1F", 0},
      {"1 2", 1},          {"-2147483648", INT32_MIN},              {"2147483647", INT32_MAX},
      {"4294967295", -1},  {"4294967296", 0},     {"99999999999999999999", 1661992959},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(ParseIniInt(c.text), c.expected) << c.text;
}

TEST(IniValueTest, BlockIsUpperHexOfEachByteThenTheByteSum) {
  const std::array<std::uint8_t, 4> bytes{0x00, 0xAB, 0xFF, 0x10};
  EXPECT_EQ(EncodeIniBlock(bytes.data(), bytes.size()), "00ABFF10BA");
  EXPECT_EQ(EncodeIniBlock(nullptr, 0), "00");
}

TEST(IniValueTest, BlockRoundTripAcceptsEitherCase) {
  std::array<std::uint8_t, 256> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(255 - i);
  const std::string text = EncodeIniBlock(bytes.data(), bytes.size());
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string& form : {text, lower}) {
    std::array<std::uint8_t, 256> out{};
    ASSERT_TRUE(DecodeIniBlock(form, out.data(), out.size()));
    EXPECT_EQ(out, bytes);
  }
}

TEST(IniValueTest, BrokenBlocksFail) {
  const std::array<std::uint8_t, 3> bytes{1, 2, 3};
  const std::string good = EncodeIniBlock(bytes.data(), bytes.size());  // "01020306"
  ASSERT_EQ(good, "01020306");
  const char* broken[] = {
      "0102030",     // cut by one digit
      "010203",      // checksum missing
      "0102030600",  // too long
      "01020307",    // wrong checksum
      "0102G306",    // not a hex digit
      "01 20306",    // blank inside
      "",
  };
  for (const char* text : broken) {
    std::array<std::uint8_t, 3> out{};
    EXPECT_FALSE(DecodeIniBlock(text, out.data(), out.size())) << text;
  }
}

TEST(IniValueTest, CutCountsCharactersAndNeverSplitsOne) {
  EXPECT_EQ(CutIniCharacters("abcdef", 4), "abcd");
  EXPECT_EQ(CutIniCharacters("ab", 4), "ab");
  // "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes): one character each.
  const std::string mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
  EXPECT_EQ(CutIniCharacters(mixed, 2), "a\xC3\xA9");
  EXPECT_EQ(CutIniCharacters(mixed, 4), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // Invalid bytes count one each, and a cut sequence at the end is one byte.
  EXPECT_EQ(CutIniCharacters("\xFF\xFE\xE2\x82", 3), "\xFF\xFE\xE2");
}

}  // namespace
