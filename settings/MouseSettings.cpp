#include "settings/MouseSettings.h"

#include "settings/FactoryValues.h"

namespace settings {

namespace {
bool InRange(std::int32_t value, int first, int last) { return value >= first && value <= last; }
}  // namespace

int MouseSettings::CurrentProfileIndex() const {
    return InRange(Profile, 0, kProfiles - 1) ? Profile : kFactoryProfile;
}

int MouseSettings::CurrentDpiStage() const {
    return InRange(DPI, 0, kDpiStages - 1) ? DPI : kFactoryDpiStage;
}

int MouseSettings::CurrentLedModeIndex() const {
    return InRange(LedMode, 1, kLedModes) ? LedMode - 1 : kFactoryLedMode - 1;
}

int MouseSettings::ProfileDpiStage(int profile) const {
    const int index = InRange(profile, 0, kProfiles - 1) ? profile : CurrentProfileIndex();
    const std::int32_t stage = Profiles[index].DPI;
    return InRange(stage, 0, kDpiStages - 1) ? stage : kFactoryDpiStage;
}

}  // namespace settings
