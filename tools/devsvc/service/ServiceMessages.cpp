#include "tools/devsvc/service/ServiceMessages.h"

namespace devsvc {

namespace {

struct MessageWord {
    std::uint32_t message;
    std::string_view word;
};

constexpr MessageWord kWords[] = {
    {kLightingChanged, "lighting-changed"},
    {kAngleLiftChanged, "angle-lift-changed"},
    {kPollingRateChanged, "polling-rate-changed"},
    {kSettingsApplied, "settings-applied"},
    {kWheelLinesChanged, "wheel-lines-changed"},
    {kDoubleClickChanged, "double-click-changed"},
    {kDpiStageOrAcceleration, "dpi-stage-chosen"},
    {kProfileChanged, "profile-changed"},
    {kAssignmentChanged, "assignment-changed"},
    {kMacroChanged, "macro-changed"},
    {kDpiLevelChanged, "dpi-level-changed"},
    {kDpiLevelsChanged, "dpi-levels-changed"},
    {kMouseUnplugged, "mouse-unplugged"},
    {kServiceIgnored, "ignored-by-program"},
    {kDeviceChange, "device-change"},
    {kShowBlankPage, "show-blank-page"},
    {kServiceCommand, "service-command"},
};

struct ParamWord {
    std::uint32_t message;
    bool byWParam;  // else by lParam
    std::int64_t value;
    std::string_view word;
};

// Words that replace the plain one when a parameter has a given value.
constexpr ParamWord kParamWords[] = {
    {kDpiStageOrAcceleration, true, kAccelerationMark, "acceleration-changed"},
    {kMacroChanged, false, 1, "macro-deleted"},
    {kDeviceChange, true, kDeviceChangeDpiStage, "device-dpi-stage"},
    {kDeviceChange, true, kDeviceChangeProfile, "device-profile"},
    {kDeviceChange, true, kDeviceChangeLedMode, "device-led-mode"},
    {kServiceCommand, false, kCommandResetProfile, "reset-profile"},
    {kServiceCommand, false, kCommandApply, "apply-settings"},
    {kServiceCommand, false, kCommandShowHelp, "show-help"},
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
