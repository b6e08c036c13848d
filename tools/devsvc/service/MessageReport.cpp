#include "tools/devsvc/service/MessageReport.h"

#include "common/IniFile.h"
#include "platform/os/FileSystem.h"
#include "settings/ButtonAssignment.h"
#include "settings/DpiInfo.h"
#include "settings/LedModeInfo.h"
#include "settings/MouseSettings.h"
#include "tools/devsvc/service/AssignmentDecoder.h"
#include "tools/devsvc/service/ReportLine.h"
#include "tools/devsvc/service/ServiceMessages.h"
#include "tools/devsvc/service/SettingsKeys.h"

#include <array>
#include <string_view>

namespace devsvc {

namespace {

using platform::os::EndpointMessage;
using settings::IniFile;

constexpr std::string_view kSetting = kSettingSection;
constexpr std::string_view kMacroList = kMacroListSection;
constexpr int kMacroSlots = 20;
constexpr std::size_t kMacroBlockSize = 180;  // 60 entries of 3 bytes

// The files one message is described from, read once each.
struct Context {
  const DataFolder& data;
  const IniFile& ini;  // Mouse.ini

  std::int32_t Int(std::string_view key) const { return ini.GetInt(kSetting, key, -1); }
  void Key(ReportLine& line, std::string_view key) const { line.Int(key, Int(key)); }
};

// The settings record is the one place that decides which stored values may
// index something; these ask it about a single value.
int ProfileIndex(std::int32_t stored) {
  settings::MouseSettings record;
  record.Profile = stored;
  return record.CurrentProfileIndex();
}

int DpiStageIndex(std::int32_t stored) {
  settings::MouseSettings record;
  record.DPI = stored;
  return record.CurrentDpiStage();
}

int LedModeIndex(std::int32_t stored) {
  settings::MouseSettings record;
  record.LedMode = stored;
  return record.CurrentLedModeIndex();
}

// Levels 1 to 8 are 250 DPI steps, 9 to 12 steps of 500 from 2500.
int LevelDpi(std::int32_t level) {
  if (level >= 1 && level <= 8) return level * 250;
  if (level >= 9 && level <= 12) return level * 500 - 2000;
  return 0;
}

void DpiStage(const Context& c, int stage, ReportLine& line) {
  std::string key = DpiInfoKey(static_cast<int>(stage));
  line.Word(key);
  settings::DpiInfo::Bytes bytes{};
  if (!c.ini.GetStruct(kSetting, key, bytes.data(), bytes.size())) {
    line.Word("missing-or-bad");
    return;
  }
  settings::DpiInfo info = settings::DpiInfo::FromBytes(bytes);
  line.Int("Separate", info.Separate).Int("Level", info.Level);
  line.Int("LevelX", info.LevelX).Int("LevelY", info.LevelY);
  if (info.Separate == 1) {
    if (int x = LevelDpi(info.LevelX)) line.Int("dpi-x", x);
    if (int y = LevelDpi(info.LevelY)) line.Int("dpi-y", y);
  } else if (int dpi = LevelDpi(info.Level)) {
    line.Int("dpi", dpi);
  }
}

void Assignment(const Context& c, int profile, int slot, ReportLine& line) {
  std::string key = ButtonAssignedKey(slot);
  line.Word(GroupSection(profile)).Word(key);
  settings::ButtonAssignment::Bytes bytes{};
  if (!c.ini.GetStruct(GroupSection(profile), key, bytes.data(), bytes.size())) {
    line.Word("missing-or-bad");
    return;
  }
  AssignmentDecoder::Describe(settings::ButtonAssignment::FromBytes(bytes), line);
}

int ListedMacros(const Context& c) {
  int count = 0;
  for (int slot = 0; slot < kMacroSlots; ++slot) {
    if (!c.ini.GetString(kMacroList, std::to_string(slot), "").empty()) ++count;
  }
  return count;
}

// --- one function per message ------------------------------------------------

void Lighting(const Context& c, const EndpointMessage&, ReportLine& line) {
  std::int32_t color = c.Int("LedColor");
  c.Key(line, "LedStateOn");
  line.Hex("LedColor", static_cast<std::uint32_t>(color), 6);
  if (color >= 0) {
    line.Word("rgb=" + std::to_string(color & 0xFF) + "," + std::to_string((color >> 8) & 0xFF) + "," +
              std::to_string((color >> 16) & 0xFF));
  }
  std::int32_t mode = c.Int("LedMode");
  line.Int("LedMode", mode);
  std::string key = LedModeInfoKey(LedModeIndex(mode));
  line.Word(key);
  settings::LedModeInfo::Bytes bytes{};
  if (!c.ini.GetStruct(kSetting, key, bytes.data(), bytes.size())) {
    line.Word("missing-or-bad");
    return;
  }
  settings::LedModeInfo info = settings::LedModeInfo::FromBytes(bytes);
  line.Int("Direction", info.Direction).Int("Brightness", info.Brightness).Int("Rate", info.Rate);
}

void AngleLift(const Context& c, const EndpointMessage&, ReportLine& line) {
  c.Key(line, "AngleV");
  c.Key(line, "LiftV");
}

// The code the program sends for each polling interval; 8 shares code 1.
int PollingCode(std::int32_t interval) {
  switch (interval) {
    case 1: return 3;
    case 2: return 2;
    case 4: return 1;
    case 8: return 1;
    default: return 0;
  }
}

void PollingRate(const Context& c, const EndpointMessage& msg, ReportLine& line) {
  std::int32_t interval = c.Int("PollingRate");
  line.Int("PollingRate", interval);
  int code = PollingCode(interval);
  if (code == 0) {
    line.Word("interval-unknown");
    return;
  }
  line.Int("interval-ms", interval);
  if (msg.lParam != code) line.Int("code-mismatch-expected", code);
}

void SettingsApplied(const Context& c, const EndpointMessage&, ReportLine& line) {
  for (std::string_view key : {"Profile", "DPI", "PollingRate", "LedStateOn", "LedMode"}) c.Key(line, key);
  line.Hex("LedColor", static_cast<std::uint32_t>(c.Int("LedColor")), 6);
  for (std::string_view key :
       {"AngleV", "LiftV", "WheelScrollLines", "DoubleClickSpeed", "AccelerationEnabled", "Acceleration"}) {
    c.Key(line, key);
  }
  line.Int("macros", ListedMacros(c));
}

void WheelLines(const Context& c, const EndpointMessage&, ReportLine& line) {
  c.Key(line, "WheelScrollLines");
}

void DoubleClick(const Context& c, const EndpointMessage&, ReportLine& line) {
  c.Key(line, "DoubleClickSpeed");
}

void StageOrAcceleration(const Context& c, const EndpointMessage& msg, ReportLine& line) {
  if (msg.wParam == external::kAccelerationMark) {
    c.Key(line, "AccelerationEnabled");
    c.Key(line, "Acceleration");
  }
  std::int32_t stage = c.Int("DPI");
  std::int32_t profile = c.Int("Profile");
  line.Int("DPI", stage).Int("Profile", profile);
  std::string group = GroupSection(ProfileIndex(profile));
  line.Word(group).Int("DPI", c.ini.GetInt(group, "DPI", -1));
  DpiStage(c, DpiStageIndex(stage), line);
}

void DpiLevel(const Context& c, const EndpointMessage& msg, ReportLine& line) {
  c.Key(line, "DPI");
  if (msg.wParam < 0 || msg.wParam >= settings::MouseSettings::kDpiStages) {
    line.Word("stage-out-of-range");
    return;
  }
  DpiStage(c, static_cast<int>(msg.wParam), line);
}

void ProfileChanged(const Context& c, const EndpointMessage&, ReportLine& line) {
  std::int32_t profile = c.Int("Profile");
  line.Int("Profile", profile);
  std::string group = GroupSection(ProfileIndex(profile));
  line.Word(group).Int("DPI", c.ini.GetInt(group, "DPI", -1));
  std::string buttons;
  for (int slot = 0; slot < static_cast<int>(settings::ProfileRecord::kSlots); ++slot) {
    settings::ButtonAssignment::Bytes bytes{};
    std::string key = ButtonAssignedKey(slot);
    bool ok = c.ini.GetStruct(group, key, bytes.data(), bytes.size());
    if (slot > 0) buttons += ',';
    buttons += ok ? AssignmentDecoder::FunctionWord(settings::ButtonAssignment::FromBytes(bytes).Function)
                  : "missing-or-bad";
  }
  line.Word("buttons=" + buttons);
}

void AssignmentChanged(const Context& c, const EndpointMessage& msg, ReportLine& line) {
  if (msg.wParam < 0 || msg.wParam >= settings::MouseSettings::kProfiles) {
    line.Word("profile-out-of-range");
  } else if (msg.lParam < 0 || msg.lParam >= static_cast<std::int64_t>(settings::ProfileRecord::kSlots)) {
    line.Word("slot-out-of-range");
  } else {
    Assignment(c, static_cast<int>(msg.wParam), static_cast<int>(msg.lParam), line);
  }
}

void MacroChanged(const Context& c, const EndpointMessage& msg, ReportLine& line) {
  line.Word(kMacroList);
  if (msg.wParam < 0 || msg.wParam >= kMacroSlots) {
    line.Word(msg.wParam == -1 ? "not-listed" : "slot-out-of-range");
    return;
  }
  std::string slot = std::to_string(msg.wParam);
  std::string name = c.ini.GetString(kMacroList, slot, "");
  line.Text(slot, name);
  if (name.empty()) {
    line.Word("free-slot");
    return;
  }
  std::optional<std::string> path = c.data.MacroFile(name);
  if (!path) {
    line.Word("unsafe-name");
    return;
  }
  if (!platform::os::FileExists(*path)) {
    line.Word("file=missing");
    return;
  }
  IniFile macro(*path);
  macro.BeginBatch(platform::IniAccess::kRead);
  line.Int("Count", macro.GetInt(kSetting, "Count", -1))
      .Int("LoopTime", macro.GetInt(kSetting, "LoopTime", -1));
  std::array<std::uint8_t, kMacroBlockSize> block{};
  if (!macro.GetStruct(kSetting, "MacroSetting_0", block.data(), block.size())) {
    line.Word("block=missing-or-bad");
    return;
  }
  int entries = 0;
  for (std::size_t i = 0; i < block.size(); i += 3) {
    if ((block[i] | block[i + 1] | block[i + 2]) != 0) ++entries;
  }
  line.Word("block=ok").Int("entries", entries);
}

using DetailFunction = void (*)(const Context&, const EndpointMessage&, ReportLine&);

struct Detail {
  std::uint32_t message;
  DetailFunction describe;
};

constexpr Detail kDetails[] = {
    {external::kLightingChanged, Lighting},
    {external::kAngleOrLiftChanged, AngleLift},
    {external::kPollingRateChanged, PollingRate},
    {external::kSettingsApplied, SettingsApplied},
    {external::kWheelScrollLinesChanged, WheelLines},
    {external::kDoubleClickSpeedChanged, DoubleClick},
    {external::kDpiStageOrAccelerationChanged, StageOrAcceleration},
    {external::kProfileChanged, ProfileChanged},
    {external::kAssignmentChanged, AssignmentChanged},
    {external::kMacroChanged, MacroChanged},
    {external::kDpiLevelChanged, DpiLevel},
};

}  // namespace

MessageReport::MessageReport(DataFolder data) : data_(std::move(data)) {}

std::string MessageReport::Describe(const EndpointMessage& msg) const {
  ReportLine line("recv " + ReportLine::MessageNumber(msg.message));
  line.Word(MessageMeaning(msg.message, msg.wParam, msg.lParam));
  line.Int("wParam", msg.wParam).Int("lParam", msg.lParam);
  for (const Detail& detail : kDetails) {
    if (detail.message != msg.message) continue;
    line.Bar();
    std::string settingsFile = data_.SettingsFile();
    if (!platform::os::FileExists(settingsFile)) {
      line.Word("no settings file");
      break;
    }
    IniFile ini(settingsFile);
    ini.BeginBatch(platform::IniAccess::kRead);  // one consistent read of the file for the whole line
    detail.describe(Context{data_, ini}, msg, line);
    break;
  }
  return line.str();
}

}  // namespace devsvc
