#include "external/DeviceLink.h"

#include <cstdio>
#include <iterator>

#include "platform/os/Endpoint.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsRules.h"

namespace external {

// ---- outgoing -------------------------------------------------------------------

bool DeviceLink::TryPost(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  const bool sent = platform::os::PostToTitle(title_, message, wParam, lParam);
  NoteReach(sent);
  return sent;
}

void DeviceLink::Probe() { NoteReach(platform::os::TitleIsListening(title_)); }

void DeviceLink::NoteReach(bool reached) {
  const Reach now = reached ? Reach::kReached : Reach::kUnreachable;
  if (now == reach_) return;
  reach_ = now;
  if (listener_) listener_(reached);
}

void DeviceLink::Post(std::uint32_t message, std::int64_t wParam, std::int64_t lParam) {
  TryPost(message, wParam, lParam);
}

void DeviceLink::PollingRateChanged(int code) {
  unplugExpected_ = true;
  Post(kPollingRateChanged, 0, code);
}

// ---- incoming -------------------------------------------------------------------

bool IsDeviceEvent(std::uint32_t message) {
  for (std::uint32_t e : kDeviceEvents)
    if (message == e) return true;
  return false;
}

int LedModeFromReport(std::int64_t lParam) {
  static constexpr struct {
    std::int64_t bit;
    int mode;
  } kModes[] = {{2, 2}, {4, 3}, {8, 4}, {16, 5}, {32, 6}};
  for (const auto& m : kModes)
    if (lParam == m.bit) return m.mode;
  return 1;
}

namespace {

bool InRange(std::int64_t v, int low, int high) { return v >= low && v <= high; }

// Stores the reported value in the working copy; false when it is out of
// range and nothing was stored.
bool StoreDeviceChange(settings::MouseSettings& s, std::int64_t kind, std::int64_t value) {
  switch (kind) {
    case kChangeDpiStage:
      if (!InRange(value, 0, settings::MouseSettings::kDpiStages - 1)) return false;
      s.CurrentProfile().DPI = std::int32_t(value);
      s.DPI = std::int32_t(value);
      return true;
    case kChangeProfile:
      if (!InRange(value, 0, settings::MouseSettings::kProfiles - 1)) return false;
      s.Profile = std::int32_t(value);
      return true;
    case kChangeLedMode:
      s.LedMode = LedModeFromReport(value);
      return true;
    default:
      return false;
  }
}

void OnDeviceSideChange(std::int64_t kind, std::int64_t value, DeviceServiceHost& host) {
  settings::SettingsStore& store = host.Store();
  store.LoadSettings(-1);
  if (StoreDeviceChange(store.working(), kind, value)) store.SaveSettings();
  host.ShowCurrentPageAgain();
  host.RefreshPages();
  host.SelectFirstMacro();
}

std::int64_t OnServiceRequest(std::int64_t request, DeviceLink& link, DeviceServiceHost& host) {
  settings::SettingsStore& store = host.Store();
  switch (request) {
    case kRequestProfileDefaults:
      // Shown, not saved: the service decides whether to keep them.
      settings::SetProfileDefaults(store.working(), store.working().CurrentProfileIndex());
      host.RedrawWindow();
      host.RefreshPages();
      return 0;
    case kRequestApplySettings:
      store.SetNotifier(&link);
      store.ApplySettings();
      return 0;
    case kRequestNothing1:
    case kRequestNothing2:
      return 0;
    case kRequestHelp:
      host.ShowHelp();
      return 0;
    default:
      return -1;
  }
}

}  // namespace

std::optional<std::int64_t> HandleServiceMessage(std::uint32_t message, std::int64_t wParam,
                                                 std::int64_t lParam, DeviceLink& link,
                                                 DeviceServiceHost& host) {
  if (IsDeviceEvent(message)) link.NoteServiceAnswered();
  switch (message) {
    case kDpiStagesChanged:
      settings::ReadDpiStages(host.Store().working(), host.Store().settingsPath());
      return 0;
    case kMouseUnplugged:
      if (link.UnplugExpected())
        link.SetUnplugExpected(false);
      else
        std::fputs("OnMouseUnplug\n", stderr);
      return 0;
    case kServiceNotice:
      return 0;
    case kDeviceSideChange:
      OnDeviceSideChange(wParam, lParam, host);
      return 0;
    case kShowBlankPage:
      host.ShowBlankPage();
      return 0;
    case kServiceRequest:
      return OnServiceRequest(lParam, link, host);
    default:
      return std::nullopt;
  }
}

}  // namespace external
