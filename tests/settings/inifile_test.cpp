// IniFile: the same calls straight on the file and inside a batch.

#include "common/IniFile.h"

#include "support/SettingsTestSupport.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

using settings::IniFile;
using settingstest::ReadFile;
using settingstest::TempFolder;
using settingstest::WriteFile;

TEST(SettingsIniFileTest, BatchSeesItsOwnWritesAndReplacesTheFileOnceAtTheEnd) {
  TempFolder folder;
  const std::string path = folder / "a.ini";
  WriteFile(path, "[S]\nk=1\n");
  IniFile ini(path);
  ini.BeginBatch();
  ASSERT_TRUE(ini.WriteInt("S", "k", 2));
  const std::array<std::uint8_t, 2> block{7, 9};
  ASSERT_TRUE(ini.WriteStruct("T", "b", block.data(), block.size()));
  EXPECT_EQ(ini.GetInt("s", "K", 0), 2);
  std::array<std::uint8_t, 2> back{};
  EXPECT_TRUE(ini.GetStruct("T", "b", back.data(), back.size()));
  EXPECT_EQ(back, block);
  EXPECT_EQ(ReadFile(path), "[S]\nk=1\n");
  EXPECT_TRUE(ini.CommitBatch());
  EXPECT_FALSE(ini.InBatch());
  EXPECT_EQ(ReadFile(path), "[S]\nk=2\n[T]\nb=070910\n");

  // Straight on the file again, and a discarded batch writes nothing.
  EXPECT_TRUE(ini.WriteString("S", "t", "x"));
  EXPECT_EQ(IniFile(path).GetString("S", "t", ""), "x");
  ini.BeginBatch();
  ini.WriteInt("S", "k", 3);
  ini.DiscardBatch();
  EXPECT_EQ(ini.GetInt("S", "k", 0), 2);
}

TEST(SettingsIniFileTest, RebindingDropsTheBatchAndReadsTheNewFile) {
  TempFolder folder;
  WriteFile(folder / "a.ini", "[S]\nk=1\n");
  WriteFile(folder / "b.ini", "[S]\nk=5\n");
  IniFile ini(folder / "a.ini");
  ini.BeginBatch();
  ini.WriteInt("S", "k", 2);
  ini.SetPath(folder / "b.ini");
  EXPECT_FALSE(ini.InBatch());
  EXPECT_EQ(ini.GetInt("S", "k", 0), 5);
  EXPECT_EQ(ReadFile(folder / "a.ini"), "[S]\nk=1\n");
}

}  // namespace
