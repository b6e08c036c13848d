// The stored layout of the record's blocks, the function code list, and the
// accessors that keep not-set values from being used as indices.

#include "common/Utf16Text.h"
#include "settings/ButtonAssignment.h"
#include "settings/DpiInfo.h"
#include "settings/FactoryValues.h"
#include "settings/LedModeInfo.h"
#include "settings/MouseSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace settings;

TEST(RecordTest, ButtonAssignmentBytesAreTheStoredLayout) {
  ButtonAssignment a;
  a.Slot = 4;
  a.Function = 5;
  a.Param1 = 1;
  a.Param2 = 2;
  a.SetKeyEvent(0, 0, 0x04);
  a.SetKeyEvent(59, ButtonAssignment::kKeyReleaseFlag, 0x29);
  a.SetKeyEvent(60, 0xAA, 0xBB);  // beyond the last pair: ignored
  a.SetMacroNameText(u"M\u20AC");
  a.MacroName[259] = u'\xABCD';  // the last unit, to see its byte order

  const ButtonAssignment::Bytes bytes = a.ToBytes();
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[1], 5);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 2);
  EXPECT_EQ(bytes[4], 0x00);
  EXPECT_EQ(bytes[5], 0x04);
  EXPECT_EQ(bytes[122], 0x80);
  EXPECT_EQ(bytes[123], 0x29);
  EXPECT_EQ(bytes[124], 'M');
  EXPECT_EQ(bytes[125], 0x00);
  EXPECT_EQ(bytes[126], 0xAC);
  EXPECT_EQ(bytes[127], 0x20);
  EXPECT_EQ(bytes[128], 0x00);
  EXPECT_EQ(bytes[642], 0xCD);
  EXPECT_EQ(bytes[643], 0xAB);

  const ButtonAssignment back = ButtonAssignment::FromBytes(bytes);
  EXPECT_EQ(back, a);
  EXPECT_EQ(back.KeyEventUsage(59), 0x29);
  EXPECT_EQ(back.KeyEventFlags(59), 0x80);
}

TEST(RecordTest, StageAndModeBlocksAreLittleEndianFields) {
  const DpiInfo stage{1, -2, 0x01020304, 12};
  const DpiInfo::Bytes bytes = stage.ToBytes();
  const DpiInfo::Bytes expected{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 12, 0, 0, 0};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(DpiInfo::FromBytes(bytes), stage);

  const LedModeInfo mode{3, 10, -1};
  const LedModeInfo::Bytes modeBytes{3, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(mode.ToBytes(), modeBytes);
  EXPECT_EQ(LedModeInfo::FromBytes(modeBytes), mode);
}

TEST(RecordTest, Utf16FieldsAreCutWithoutHalvingAPair) {
  ButtonAssignment a;
  a.SetMacroNameText(std::u16string(300, u'x'));
  EXPECT_EQ(a.MacroNameText(), std::u16string(259, u'x'));
  EXPECT_EQ(a.MacroName[259], u'\0');

  // A pair that would end at unit 259 is left out whole.
  const std::u16string pair = u"\U0001F600";
  a.SetMacroNameText(std::u16string(258, u'x') + pair);
  EXPECT_EQ(a.MacroNameText(), std::u16string(258, u'x'));
  a.SetMacroNameText(std::u16string(257, u'x') + pair);
  EXPECT_EQ(a.MacroNameText(), std::u16string(257, u'x') + pair);

  EXPECT_EQ(Utf8ToUtf16("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00E9\U0001F600");
  EXPECT_EQ(Utf8ToUtf16("a\xFF\xC3"), u"a\uFFFD\uFFFD");
  EXPECT_EQ(Utf16ToUtf8(u"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(RecordTest, ValidFunctionCodesAtTheEdgesOfEachRange) {
  const int valid[] = {1, 7, 9, 15, 21, 23, 25, 32, 39, 48, 51, 64, 72, 80, 85, 99, 101, 113, 117};
  const int invalid[] = {0, 8, 16, 20, 22, 26, 31, 40, 47, 52, 63, 73, 79, 86, 96, 98, 102, 112, 118, 255};
  for (int code : valid) EXPECT_TRUE(IsValidFunctionCode(code)) << code;
  for (int code : invalid) EXPECT_FALSE(IsValidFunctionCode(code)) << code;
}

TEST(RecordTest, IndicesFallBackToTheFactoryValueWhenOutOfRange) {
  struct Case {
    std::int32_t stored;
    int profile, dpi, ledIndex;
  };
  // Stored value used for Profile, DPI, LedMode and every profile's DPI.
  // clang-format off
  const Case cases[] = {
      {-1, 0, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}, {3, 3, 3, 2},
      {4, 4, 1, 3},  {5, 0, 1, 4}, {6, 0, 1, 5}, {7, 0, 1, 0}, {INT32_MIN, 0, 1, 0},
  };
  // clang-format on
  auto record = std::make_unique<MouseSettings>();
  for (const Case& c : cases) {
    record->Profile = record->DPI = record->LedMode = c.stored;
    for (ProfileRecord& p : record->Profiles) p.DPI = c.stored;
    EXPECT_EQ(record->CurrentProfileIndex(), c.profile) << c.stored;
    EXPECT_EQ(record->CurrentDpiStage(), c.dpi) << c.stored;
    EXPECT_EQ(record->CurrentLedModeIndex(), c.ledIndex) << c.stored;
    EXPECT_EQ(record->ProfileDpiStage(2), c.dpi) << c.stored;
    EXPECT_EQ(&record->CurrentProfile(), &record->Profiles[c.profile]);
  }
  record->Profile = 3;
  record->Profiles[3].DPI = 2;
  EXPECT_EQ(record->ProfileDpiStage(-1), 2);  // out-of-range profile: the current one
  EXPECT_EQ(record->ProfileDpiStage(9), 2);
}

}  // namespace
