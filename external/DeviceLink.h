#pragma once
// DeviceLink: the program's side of the device service. The service is a
// separate process reached by its window title "BrontelMouseHid"; every
// message is posted anew (no answer awaited) and skipped when the service is
// not running. The link remembers whether the service could be reached (the
// last post, a message from it, or a look at its endpoint) and tells a
// listener when that changes, so the window can say so. It also reads what
// the service sends back (HandleServiceMessage) and turns it into actions of
// its host, the main window.
//
// The message numbers are in common/ServiceMessageNumbers.h.
//
// Sections: DeviceLink (outgoing) - incoming messages.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/ServiceMessageNumbers.h"
#include "settings/DeviceNotifier.h"
#include "settings/SettingsStore.h"

namespace external {

inline constexpr char kServiceTitle[] = "BrontelMouseHid";

// ---- DeviceLink ---------------------------------------------------------------

class DeviceLink : public settings::DeviceNotifier {
 public:
  // `title`: where the service listens; tests may point it elsewhere.
  explicit DeviceLink(std::string title = kServiceTitle) : title_(std::move(title)) {}

  // Posts one message; false when the service is absent (nothing happens).
  void Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) override;
  bool TryPost(std::uint32_t message, std::int64_t wParam, std::int64_t lParam);

  void LightingChanged() { Post(kLightingChanged, 0, 0); }
  void AngleOrLiftChanged() { Post(kAngleOrLiftChanged, 0, 0); }
  // Also sets the unplug-expected flag: the mouse reconnects after a change
  // of its report interval, and that unplug is no surprise.
  void PollingRateChanged(int code);
  void ReloadAll() { Post(kSettingsApplied, 0, 0); }
  void WheelScrollLinesChanged() { Post(kWheelScrollLinesChanged, 0, 0); }
  void DoubleClickSpeedChanged() { Post(kDoubleClickSpeedChanged, 0, 0); }
  void DpiStageChosen() { Post(kDpiStageOrAccelerationChanged, 0, 0); }
  void AccelerationChanged() {
    Post(kDpiStageOrAccelerationChanged, kAccelerationMark, kAccelerationMark);
  }
  void ProfileChanged() { Post(kProfileChanged, 0, 0); }
  void AssignmentChanged(int profile, int slot) { Post(kAssignmentChanged, profile, slot); }
  void MacroChanged(int listSlot, bool deleted) { Post(kMacroChanged, listSlot, deleted ? 1 : 0); }
  void DpiLevelMoved(int stage) { Post(kDpiLevelChanged, stage, 0); }

  bool UnplugExpected() const { return unplugExpected_; }
  void SetUnplugExpected(bool on) { unplugExpected_ = on; }

  // Whether the service is known to be running: unknown until the first
  // post, message or look; then what the latest of them showed.
  enum class Reach { kUnknown, kReached, kUnreachable };
  Reach Reachability() const { return reach_; }
  // Called with true or false whenever the reachability changes.
  void SetReachListener(std::function<void(bool reached)> listener) { listener_ = std::move(listener); }
  // Looks whether the service's endpoint is listening, posting nothing.
  void Probe();
  // A message from the service arrived: it runs.
  void NoteServiceAnswered() { NoteReach(true); }

 private:
  void NoteReach(bool reached);

  std::string title_;
  bool unplugExpected_ = false;
  Reach reach_ = Reach::kUnknown;
  std::function<void(bool)> listener_;
};

// ---- incoming messages ------------------------------------------------------------

// What the main window does for the service's messages.
class DeviceServiceHost {
 public:
  virtual ~DeviceServiceHost() = default;
  virtual settings::SettingsStore& Store() = 0;
  // Shows the current page again, as after a page switch.
  virtual void ShowCurrentPageAgain() = 0;
  virtual void RefreshPages() = 0;
  // The macro library's first macro becomes the current one again.
  virtual void SelectFirstMacro() = 0;
  virtual void ShowBlankPage() = 0;
  virtual void RedrawWindow() = 0;
  virtual void ShowHelp() = 0;
};

// Whether `message` is one the service sends to the main window (one of
// kDeviceEvents): the only numbers the main window takes from other
// processes. Its other private numbers (slider, menu, colour, macro list,
// hook messages) come from its own controls, and a peer posting them could
// change settings or open dialogs without the user.
bool IsDeviceEvent(std::uint32_t message);

// Acts on one message of the service. None when `message` is not one of
// the service's (the caller goes on with its own handling); otherwise the
// message's result. Values the service sends are checked before use: a
// profile, DPI stage or lighting mode outside its range changes nothing.
std::optional<std::int64_t> HandleServiceMessage(std::uint32_t message, std::int64_t wParam,
                                                 std::int64_t lParam, DeviceLink& link,
                                                 DeviceServiceHost& host);

// The lighting mode a 0x505 lighting report names: bit 2, 4, 8, 16 or 32 of
// lParam gives mode 2 to 6; anything else mode 1.
int LedModeFromReport(std::int64_t lParam);

}  // namespace external
