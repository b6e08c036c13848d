#include "tools/devsvc/service/CommandRunner.h"

#include "common/IniFile.h"
#include "platform/os/Endpoint.h"
#include "settings/DpiInfo.h"
#include "settings/MouseSettings.h"
#include "tools/devsvc/service/ReportLine.h"
#include "tools/devsvc/service/ServiceMessages.h"
#include "tools/devsvc/service/SettingsKeys.h"

#include <string_view>

namespace devsvc {

namespace {

constexpr std::string_view kSetting = kSettingSection;

// The profile whose DPI a device-side stage change updates: the stored
// current profile, through the record's rule for values out of range.
int CurrentProfile(const settings::IniFile& ini) {
  settings::MouseSettings record;
  record.Profile = ini.GetInt(kSetting, "Profile", -1);
  return record.CurrentProfileIndex();
}

// Applies the command's writes to `ini` (in a batch) and names them on `line`.
bool ApplyWrites(const DeviceCommand& command, settings::IniFile& ini, ReportLine& line) {
  using Kind = DeviceCommand::Kind;
  line.Word("wrote");
  switch (command.kind) {
    case Kind::Profile:
      line.Int("Profile", command.value);
      return ini.WriteInt(kSetting, "Profile", command.value);
    case Kind::LedMode:
      line.Int("LedMode", command.value);
      return ini.WriteInt(kSetting, "LedMode", command.value);
    case Kind::Dpi: {
      // Setting/DPI first, then the profile's: both name the same stage.
      std::string group = GroupSection(CurrentProfile(ini));
      line.Int("DPI", command.value).Word(group).Int("DPI", command.value);
      return ini.WriteInt(kSetting, "DPI", command.value) && ini.WriteInt(group, "DPI", command.value);
    }
    case Kind::DpiLevels: {
      bool ok = true;
      for (std::size_t stage = 0; stage < command.levels.size(); ++stage) {
        int level = command.levels[stage];
        settings::DpiInfo info{0, level, level, level};
        settings::DpiInfo::Bytes bytes = info.ToBytes();
        std::string key = DpiInfoKey(static_cast<int>(stage));
        line.Word(key).Int("Level", level);
        ok = ok && ini.WriteStruct(kSetting, key, bytes.data(), bytes.size());
      }
      return ok;
    }
    case Kind::Post:
    case Kind::Quit: break;
  }
  return true;
}

}  // namespace

CommandRunner::CommandRunner(DataFolder data)
    : CommandRunner(std::move(data), [](std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
        return platform::os::PostToTitle(std::string(kMainWindowTitle), message, wParam, lParam);
      }) {}

CommandRunner::CommandRunner(DataFolder data, Poster poster)
    : data_(std::move(data)), poster_(std::move(poster)) {}

CommandRunner::Result CommandRunner::Run(const DeviceCommand& command) {
  ReportLine line("send " + ReportLine::MessageNumber(command.message));
  line.Word(MessageMeaning(command.message, command.wParam, command.lParam));
  line.Int("wParam", command.wParam).Int("lParam", command.lParam).Bar();

  if (command.kind != DeviceCommand::Kind::Post) {
    settings::IniFile ini(data_.SettingsFile());
    ini.BeginBatch();
    bool written = ApplyWrites(command, ini, line) && ini.CommitBatch();
    if (!written) {
      line.Bar().Word("write-failed").Text("file", data_.SettingsFile()).Word("not-sent");
      return {line.str(), false};
    }
    line.Bar();
  }

  bool delivered = poster_(command.message, command.wParam, command.lParam);
  line.Word(delivered ? "delivered" : "not-delivered");
  return {line.str(), delivered};
}

}  // namespace devsvc
