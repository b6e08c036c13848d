#pragma once
// Helpers shared by the macro model tests: a temporary data folder with a
// settings file and a macro folder, a notifier that records what was posted,
// fixed language texts, and small readers of the files written.

#include <gtest/gtest.h>

#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "common/IniFile.h"
#include "macros/model/MacroBlock.h"
#include "macros/model/MacroListText.h"
#include "settings/DeviceNotifier.h"

namespace macrotest {

// The shared temporary folder; its path has no separator at its end.
using testsupport::TempFolder;

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The shared recording notifier and what it keeps.
using testsupport::Posted;
using testsupport::RecordingNotifier;

// Language texts as the tests expect to see them.
inline macros::MacroTexts TestTexts() {
  return {"ms", "Left", "Right", "Middle", "Up", "Down", "LeftMove", "RightMove"};
}

// The entry block a macro file holds, read back through the INI layer.
inline macros::MacroBlock BlockInFile(const std::string& path) {
  macros::MacroBlock block;
  EXPECT_TRUE(settings::IniFile(path).GetStruct("Setting", "MacroSetting_0", block.data(),
                                                macros::MacroBlock::kBytes))
      << path;
  return block;
}

inline std::string ValueInFile(const std::string& path, const std::string& key) {
  return settings::IniFile(path).GetString("Setting", key, "<missing>");
}

// The first `n` entries of a block as byte triples, to compare with a table.
using Bytes = std::tuple<int, int, int>;
inline std::vector<Bytes> EntryBytes(const macros::MacroBlock& block, int n) {
  std::vector<Bytes> out;
  for (int i = 0; i < n; ++i) out.emplace_back(block[i].bytes[0], block[i].bytes[1], block[i].bytes[2]);
  return out;
}

// How many entries of a block are not empty.
inline int UsedEntries(const macros::MacroBlock& block) {
  int used = 0;
  for (int i = 0; i < macros::MacroBlock::kEntries; ++i) used += !block[i].IsEmpty();
  return used;
}

inline std::vector<std::string> Texts(const std::vector<macros::MacroListItem>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.text);
  return out;
}

inline std::vector<int> Pictures(const std::vector<macros::MacroListItem>& items) {
  std::vector<int> out;
  for (const auto& item : items) out.push_back(item.picture);
  return out;
}

}  // namespace macrotest
