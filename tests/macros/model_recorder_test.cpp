// Recording key transitions: the three delay modes, repeats dropped, the
// entry limit, inserting after the selection.

#include <gtest/gtest.h>

#include "macros/model/MacroRecorder.h"
#include "tests/macros/support/ModelTestSupport.h"

namespace {

using macros::DelayMode;
using macros::MacroEntries;
using macros::MacroRecorder;
using macrotest::Bytes;

constexpr std::int64_t kA = 0x41, kB = 0x42;

struct RecorderFixture : ::testing::Test {
  MacroEntries entries;
  MacroRecorder recorder;
  macros::DelaySettings delays;
  macros::MacroTexts texts = macrotest::TestTexts();

  int Key(std::int64_t vk, std::int64_t flags, std::uint64_t tick) {
    return recorder.OnKey(entries, delays, texts, vk, flags, tick);
  }
  std::vector<Bytes> Recorded() { return macrotest::EntryBytes(entries.block(), entries.count()); }
};

TEST_F(RecorderFixture, PressAndReleaseInEachDelayMode) {
  struct Case {
    DelayMode mode;
    const char* field;
    std::vector<Bytes> bytes;
    std::vector<std::string> texts;
  };
  // clang-format off
  const Case cases[] = {
      {DelayMode::kReal, "",
       {{0x84, 0x04, 0}, {0x06, 0x0D, 0}, {0x04, 0x04, 0}},
       {"A", "130 ms", "A"}},
      {DelayMode::kNone, "250", {{0x84, 0x04, 0}, {0x04, 0x04, 0}}, {"A", "A"}},
      {DelayMode::kFixed, "250",
       {{0x84, 0x04, 0}, {0x06, 0x19, 0}, {0x04, 0x04, 0}},
       {"A", "250 ms", "A"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    delays = {c.mode, c.field};
    recorder.Start(entries);
    EXPECT_EQ(Key(kA, 0x00, 5000), 1);
    EXPECT_EQ(Key(kA, 0x80, 5137), 1);
    EXPECT_EQ(Recorded(), c.bytes) << static_cast<int>(c.mode);
    EXPECT_EQ(macrotest::Texts(entries.items()), c.texts);
    EXPECT_EQ(macrotest::Pictures(entries.items()).front(), 149);
    EXPECT_EQ(macrotest::Pictures(entries.items()).back(), 148);
    EXPECT_EQ(entries.selection(), entries.count() - 1);
    EXPECT_EQ(macrotest::UsedEntries(entries.block()), entries.count());
  }
}

TEST_F(RecorderFixture, FixedDelayBelowTenBecomesTen) {
  delays = {DelayMode::kFixed, "5"};
  recorder.Start(entries);
  Key(kA, 0x00, 100);
  Key(kA, 0x80, 90000);
  EXPECT_EQ(delays.fixedDelayText, "10");
  EXPECT_EQ(Recorded()[1], Bytes(0x06, 0x01, 0));
}

TEST_F(RecorderFixture, RealDelaysRoundDownAndStopAt65535Ms) {
  recorder.Start(entries);
  Key(kA, 0x00, 1000);
  Key(kA, 0x80, 1009);           // 9 ms: no delay
  Key(kB, 0x00, 1009 + 70000);   // 70 s: 6553 units
  Key(kB, 0x80, 71009 + 65539);  // 65.539 s: 6553 units too
  EXPECT_EQ(Recorded(), (std::vector<Bytes>{{0x84, 0x04, 0},
                                            {0x04, 0x04, 0},
                                            {0x06, 0x99, 0x19},
                                            {0x84, 0x05, 0},
                                            {0x06, 0x99, 0x19},
                                            {0x04, 0x05, 0}}));
  EXPECT_EQ(entries.items()[2].text, "65530 ms");
}

TEST_F(RecorderFixture, HeldKeyGivesOnePress) {
  delays.mode = DelayMode::kNone;
  recorder.Start(entries);
  EXPECT_EQ(Key(kA, 0x00, 10), 1);
  for (int repeat = 1; repeat <= 4; ++repeat) EXPECT_EQ(Key(kA, 0x00, 10 + repeat * 30), 0);
  EXPECT_EQ(Key(kA, 0x80, 200), 1);
  EXPECT_EQ(Key(kA, 0x80, 210), 0);
  EXPECT_EQ(entries.count(), 2);
}

TEST_F(RecorderFixture, ExtendedAndUnknownKeys) {
  delays.mode = DelayMode::kNone;
  recorder.Start(entries);
  Key(0xA3, 0x01, 1);
  Key(0xA3, 0x81, 2);
  Key(0x5B, 0x00, 3);
  Key(0xAD, 0x00, 4);              // mute: a name but no usage
  EXPECT_EQ(Key(kA, 0x10, 5), 1);  // not a down or up flag: no key entry
  EXPECT_EQ(Recorded(),
            (std::vector<Bytes>{{0x84, 0xE4, 0}, {0x04, 0xE4, 0}, {0x84, 0xE3, 0}, {0x84, 0x00, 0}}));
  EXPECT_EQ(macrotest::Texts(entries.items()),
            (std::vector<std::string>{"Right Ctrl", "Right Ctrl", "Left Windows", "Mute"}));
}

TEST_F(RecorderFixture, IgnoredWhenNotRecording) {
  EXPECT_EQ(Key(kA, 0x00, 1), 0);
  recorder.Start(entries);
  recorder.Stop();
  EXPECT_EQ(Key(kA, 0x00, 1), 0);
  EXPECT_EQ(entries.count(), 0);
}

TEST_F(RecorderFixture, StopsTakingKeysAt58Entries) {
  delays.mode = DelayMode::kNone;
  recorder.Start(entries);
  for (int i = 0; i < 58; ++i) ASSERT_EQ(Key(kA, i % 2 ? 0x80 : 0x00, i + 1), 1) << i;
  EXPECT_EQ(Key(kB, 0x00, 100), 0);
  EXPECT_EQ(entries.count(), 58);

  // With delays the key after 57 entries still gets its delay: 59 in all.
  delays.mode = DelayMode::kReal;
  recorder.Start(entries);
  for (int i = 0; i < 57; ++i) {
    ASSERT_EQ(Key(kA, i % 2 ? 0x80 : 0x00, 1000 + i * 5), 1) << i;  // 5 ms: no delays
  }
  EXPECT_EQ(Key(kB, 0x00, 5000), 1);
  EXPECT_EQ(entries.count(), 59);
  EXPECT_EQ(Key(kB, 0x80, 6000), 0);
}

TEST_F(RecorderFixture, InsertingPutsEntriesAfterTheSelection) {
  delays.mode = DelayMode::kReal;
  recorder.Start(entries);
  Key(kA, 0x00, 100);
  Key(kA, 0x80, 100);
  recorder.Stop();
  entries.Select(0);

  recorder.StartInsert();
  EXPECT_TRUE(recorder.inserting());
  EXPECT_EQ(Key(kB, 0x00, 5000), 1);  // first event: no delay
  EXPECT_EQ(entries.selection(), 1);
  EXPECT_EQ(Key(kB, 0x80, 5050), 1);
  EXPECT_EQ(Recorded(),
            (std::vector<Bytes>{
                {0x84, 0x04, 0}, {0x84, 0x05, 0}, {0x06, 0x05, 0}, {0x04, 0x05, 0}, {0x04, 0x04, 0}}));
  EXPECT_EQ(macrotest::Texts(entries.items()), (std::vector<std::string>{"A", "B", "50 ms", "B", "A"}));
  EXPECT_EQ(entries.selection(), 3);

  recorder.Stop();
  EXPECT_TRUE(recorder.inserting());  // stays set until a plain start
  recorder.Start(entries);
  EXPECT_FALSE(recorder.inserting());
  EXPECT_EQ(entries.count(), 0);
}

}  // namespace
