#include "macros/model/MacroFile.h"

#include "common/IniFile.h"

#include <climits>

namespace macros {

namespace {
constexpr char kPathKey[] = "MacroFilePath";
constexpr char kCountKey[] = "Count";
constexpr char kLoopKey[] = "LoopTime";
constexpr char kBlockKey[] = "MacroSetting_0";
}  // namespace

bool WriteMacroFile(const std::string& path, const MacroBlock& block, int count, int loopTime,
                    platform::FileFlush flush, platform::IniAccess access) {
  settings::IniFile file(path);
  file.SetFlush(flush);
  file.BeginBatch(access);
  file.WriteString(kMacroSection, kPathKey, path);
  file.WriteInt(kMacroSection, kCountKey, count);
  file.WriteInt(kMacroSection, kLoopKey, loopTime);
  file.WriteStruct(kMacroSection, kBlockKey, block.data(), MacroBlock::kBytes);
  return file.CommitBatch();
}

bool ReadMacroFile(const std::string& path, MacroBlock& block) {
  MacroBlock read;
  if (!settings::IniFile(path).GetStruct(kMacroSection, kBlockKey, read.data(), MacroBlock::kBytes))
    return false;
  block = read;
  return true;
}

int ReadLoopTime(const std::string& path) {
  return settings::IniFile(path).GetInt(kMacroSection, kLoopKey, 0);
}

bool WriteLoopTime(const std::string& path, int loopTime, platform::FileFlush flush) {
  settings::IniFile file(path);
  file.SetFlush(flush);
  return file.WriteInt(kMacroSection, kLoopKey, loopTime);
}

int IntegerOfText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT_MAX) {
      value = INT_MAX;
      break;
    }
  }
  return static_cast<int>(negative ? -value : value);
}

}  // namespace macros
