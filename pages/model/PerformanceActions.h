#pragma once
// The performance page's user actions as changes of the working copy. Each
// returns the save and the message that follow (see CommitPageChange); the
// page then shows the new state with the functions of PerformanceView.h.
// The stage the sliders and the separate check edit is the one the page shows
// checked, the current profile's (MouseSettings::ShownDpiStage); a stage
// acted on first stores its not-set values as shown
// (MouseSettings::StoreShownDpiStage).

#include "pages/model/PageChange.h"
#include "settings/MouseSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace pages {

inline constexpr int kMinDoubleClickSpeed = 4;
inline constexpr int kMaxDoubleClickSpeed = 20;
inline constexpr int kMinScrollLines = 1;
inline constexpr int kMaxScrollLines = 10;

// Stage button k (0 to 3): the current profile's DPI and the global DPI
// become k; 0x511 (0, 0). Any other k changes nothing.
PageChange ClickDpiStage(settings::MouseSettings& record, int stage);

// AccelerationEnabled toggles between 0 and 1 (a not-set value becomes 1);
// 0x511 (255, 255).
PageChange ClickAccelerationSwitch(settings::MouseSettings& record);

// AngleV = 128 (on) or 0 (off); 0x4CD.
PageChange ClickAngleSnapping(settings::MouseSettings& record, bool on);
// LiftV = 1 (first button) or 0 (second); 0x4CD.
PageChange ClickLiftOff(settings::MouseSettings& record, bool first);

// DoubleClickSpeed one step up (delta > 0) or down, kept to 4..20; 0x510.
// Saved and posted at the limits too; the caption is then the same number.
PageChange StepDoubleClickSpeed(settings::MouseSettings& record, int delta);
// WheelScrollLines one step, kept to 1..10; 0x50F.
PageChange StepScrollLines(settings::MouseSettings& record, int delta);

// The second parameter of 0x4FD for an interval code: 4 gives 1, 2 gives 2,
// 1 gives 3, and 8 gives 1 like 4 (the service tells those two apart by
// the PollingRate it reads). Other codes give 0.
int PollingMessageCode(int interval);
// Polling button 0 to 3: PollingRate = 8, 4, 2 or 1; only that key is
// written; 0x4FD (0, code) with the unplug-expected flag. Any other button
// changes nothing.
PageChange ClickPollingButton(settings::MouseSettings& record, int button);

// The shown stage's Separate = `checked`; saved, nothing posted. The
// sliders to show are DpiSlidersFor(checked).
PageChange ClickSeparateCheck(settings::MouseSettings& record, bool checked);

// A DPI slider report after the repeat filter: where the slider goes and the
// current stage's new label.
struct DpiSliderUpdate {
  PageChange change;  // on release: save, 0x516 (stage, 0); while dragging: nothing
  int position = 0;   // the clamped level; move the slider there
  int stage = 0;      // the stage whose button is relabelled
  std::string label;
};
// Sliders 10001, 10002 and 10003 store the position (clamped to 1..12) in the
// shown stage's Level, LevelX or LevelY. The label shows Level for 10001;
// for 10002 and 10003 LevelX when the stage is separate, else Level. None
// for any other slider.
std::optional<DpiSliderUpdate> MoveDpiSlider(settings::MouseSettings& record, unsigned sliderId, int position,
                                             bool released, std::string_view stageText);

// Slider 10010: Acceleration = position; on release saved with 0x511
// (255, 255), while dragging only stored.
PageChange MoveAccelerationSlider(settings::MouseSettings& record, int position, bool released);

}  // namespace pages
