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

DpiInfo MouseSettings::ShownDpiInfo(int stage) const {
  if (!InRange(stage, 0, kDpiStages - 1)) stage = kFactoryDpiStage;
  const DpiInfo& stored = DpiStages[stage];
  const DpiInfo& factory = kFactoryDpiStages[stage];
  auto level = [](std::int32_t v, std::int32_t f) { return InRange(v, 1, 12) ? v : f; };
  return {InRange(stored.Separate, 0, 1) ? stored.Separate : factory.Separate,
          level(stored.Level, factory.Level), level(stored.LevelX, factory.LevelX),
          level(stored.LevelY, factory.LevelY)};
}

LedModeInfo MouseSettings::ShownLedModeInfo(int modeIndex) const {
  if (!InRange(modeIndex, 0, kLedModes - 1)) modeIndex = kFactoryLedMode - 1;
  const LedModeInfo& stored = LedModes[modeIndex];
  const LedModeInfo& factory = kFactoryLedModes[modeIndex];
  return {InRange(stored.Direction, 0, 4) ? stored.Direction : factory.Direction,
          InRange(stored.Brightness, 1, 10) ? stored.Brightness : factory.Brightness,
          InRange(stored.Rate, 0, 9) ? stored.Rate : factory.Rate};
}

std::int32_t MouseSettings::ShownLedColor() const {
    return LedColor == -1 ? kFactoryLedColor : std::int32_t(std::uint32_t(LedColor) & 0xFFFFFF);
}

void MouseSettings::StoreShownLighting() {
    const int mode = CurrentLedModeIndex();
    LedMode = mode + 1;
    LedModes[mode] = ShownLedModeInfo(mode);
    LedColor = ShownLedColor();
}

void MouseSettings::StoreShownDpiStage(int stage) {
    if (!InRange(stage, 0, kDpiStages - 1)) return;
    DpiStages[stage] = ShownDpiInfo(stage);
}

int MouseSettings::ProfileDpiStage(int profile) const {
  const int index = InRange(profile, 0, kProfiles - 1) ? profile : CurrentProfileIndex();
  const std::int32_t stage = Profiles[index].DPI;
  return InRange(stage, 0, kDpiStages - 1) ? stage : kFactoryDpiStage;
}

}  // namespace settings
