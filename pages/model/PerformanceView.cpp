#include "pages/model/PerformanceView.h"

#include "pages/model/DpiLevels.h"

namespace pages {

DpiStageView SelectDpiStage(const settings::MouseSettings& record, int stage,
                            std::string_view stageText) {
    if (stage < 0 || stage >= settings::MouseSettings::kDpiStages) stage = 1;
    const settings::DpiInfo info = record.ShownDpiInfo(stage);
    DpiStageView view;
    view.checkedStage = stage;
    view.separateChecked = info.Separate == 1;
    view.levelPosition = info.Level;
    view.levelXPosition = info.LevelX;
    view.levelYPosition = info.LevelY;
    for (int i = 0; i < settings::MouseSettings::kDpiStages; ++i)
        view.stageLabels[i] = DpiStageLabel(stageText, i + 1, record.ShownDpiInfo(i).Level);
    return view;
}

std::array<bool, 4> ShowPollingRate(int code) {
    std::array<bool, 4> checked{};
    for (std::size_t i = 0; i < kPollingButtonCodes.size(); ++i)
        checked[i] = kPollingButtonCodes[i] == code;
    return checked;
}

DpiSliderVisibility DpiSlidersFor(bool separate) { return {!separate, separate, separate}; }

PerformanceView RefreshPerformance(const settings::MouseSettings& record,
                                   std::string_view stageText) {
    PerformanceView view;
    view.pollingChecked = ShowPollingRate(record.PollingRate);
    view.stage = SelectDpiStage(record, record.ProfileDpiStage(record.Profile), stageText);
    view.sliders = DpiSlidersFor(view.stage.separateChecked);
    view.doubleClickCaption = std::to_string(record.DoubleClickSpeed);
    view.scrollLinesCaption = std::to_string(record.WheelScrollLines);
    view.accelerationPosition = record.Acceleration;
    view.accelerationChecked = record.AccelerationEnabled == 1;
    view.angleSnappingOnChecked = record.AngleV == 128;
    view.liftFirstChecked = record.LiftV == 1;
    return view;
}

}  // namespace pages
