#include "tools/devsvc/service/ServiceMessages.h"

namespace devsvc {

namespace {

struct MessageWord {
  std::uint32_t message;
  std::string_view word;
};

constexpr MessageWord kWords[] = {
    {external::kLightingChanged, "lighting-changed"},
    {external::kAngleOrLiftChanged, "angle-lift-changed"},
    {external::kPollingRateChanged, "polling-rate-changed"},
    {external::kSettingsApplied, "settings-applied"},
    {external::kWheelScrollLinesChanged, "wheel-lines-changed"},
    {external::kDoubleClickSpeedChanged, "double-click-changed"},
    {external::kDpiStageOrAccelerationChanged, "dpi-stage-chosen"},
    {external::kProfileChanged, "profile-changed"},
    {external::kAssignmentChanged, "assignment-changed"},
    {external::kMacroChanged, "macro-changed"},
    {external::kDpiLevelChanged, "dpi-level-changed"},
    {external::kDpiStagesChanged, "dpi-levels-changed"},
    {external::kMouseUnplugged, "mouse-unplugged"},
    {external::kServiceNotice, "ignored-by-program"},
    {external::kDeviceSideChange, "device-change"},
    {external::kShowBlankPage, "show-blank-page"},
    {external::kServiceRequest, "service-command"},
};

struct ParamWord {
  std::uint32_t message;
  bool byWParam;  // else by lParam
  std::int64_t value;
  std::string_view word;
};

// Words that replace the plain one when a parameter has a given value.
constexpr ParamWord kParamWords[] = {
    {external::kDpiStageOrAccelerationChanged, true, external::kAccelerationMark, "acceleration-changed"},
    {external::kMacroChanged, false, 1, "macro-deleted"},
    {external::kDeviceSideChange, true, external::kChangeDpiStage, "device-dpi-stage"},
    {external::kDeviceSideChange, true, external::kChangeProfile, "device-profile"},
    {external::kDeviceSideChange, true, external::kChangeLedMode, "device-led-mode"},
    {external::kServiceRequest, false, external::kRequestProfileDefaults, "reset-profile"},
    {external::kServiceRequest, false, external::kRequestApplySettings, "apply-settings"},
    {external::kServiceRequest, false, external::kRequestHelp, "show-help"},
};

}  // namespace

std::string_view MessageMeaning(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  for (const ParamWord& p : kParamWords) {
    if (p.message == message && (p.byWParam ? wParam : lParam) == p.value) return p.word;
  }
  for (const MessageWord& w : kWords) {
    if (w.message == message) return w.word;
  }
  return "unknown";
}

std::int64_t LedModeBit(int mode) {
  if (mode < 2 || mode > 6) return 1;
  return std::int64_t{1} << (mode - 1);
}

}  // namespace devsvc
