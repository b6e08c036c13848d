#include "macros/model/MacroRecorder.h"

#include "macros/KeyTables.h"

namespace macros {

namespace {
constexpr unsigned kLeftWindowsKey = 0x5B;
constexpr unsigned kRightWindowsKey = 0x5C;
}  // namespace

std::string RecordedKeyName(unsigned vk, const MacroTexts& texts) {
  if (vk == kLeftWindowsKey) return "Left Windows";
  if (vk == kRightWindowsKey) return "Right Windows";
  return KeyNameOf(vk, texts);
}

void MacroRecorder::Start(MacroEntries& entries) {
  recording_ = true;
  inserting_ = false;
  lastEventTime_ = 0;
  entries.Clear();
}

void MacroRecorder::StartInsert() {
  recording_ = true;
  inserting_ = true;
  lastEventTime_ = 0;
}

unsigned MacroRecorder::DelayBefore(DelaySettings& delays, std::uint64_t tick) {
  long long elapsed = 0;
  switch (delays.mode) {
    case DelayMode::kNone: return 0;
    case DelayMode::kReal:
      if (lastEventTime_ == 0) lastEventTime_ = tick;
      elapsed = tick >= lastEventTime_ ? static_cast<long long>(tick - lastEventTime_) : 0;
      break;
    case DelayMode::kFixed:
      if (lastEventTime_ == 0) {
        lastEventTime_ = tick;
        elapsed = 0;
      } else {
        elapsed = delays.TakeFixedDelay();
      }
      break;
  }
  return StepDelayUnits(elapsed);
}

void MacroRecorder::Place(MacroEntries& entries, const MacroEntry& entry, MacroListItem item) {
  if (inserting_) {
    const int at = entries.selection() + 1;
    if (entries.Insert(at, entry, std::move(item))) entries.Select(at);
  } else {
    entries.Append(entry, std::move(item));
  }
}

int MacroRecorder::OnKey(MacroEntries& entries, DelaySettings& delays, const MacroTexts& texts,
                         std::int64_t vk, std::int64_t flags, std::uint64_t tick) {
  if (!recording_ || (vk == previousVk_ && flags == previousFlags_)) return 0;
  if (entries.count() >= kEntryLimit) return 0;

  const unsigned code = vk >= 0 && vk <= 0xFF ? static_cast<unsigned>(vk) : 0;
  const std::uint8_t usage = UsageOfVirtualKey(code);

  if (const unsigned units = DelayBefore(delays, tick); units != 0) {
    const MacroEntry delay = MacroEntry::Delay(units);
    Place(entries, delay, {DelayText(static_cast<int>(delay.delayMs()), texts), kPictureNone});
  }

  const bool down = flags == kKeyDown || flags == kKeyDownExtended;
  const bool up = flags == kKeyUp || flags == kKeyUpExtended;
  if (down || up) {
    Place(entries, MacroEntry::Key(usage, down),
          {RecordedKeyName(code, texts), down ? kPicturePress : kPictureRelease});
  }

  lastEventTime_ = tick;
  if (!inserting_ && entries.count() > 0) entries.SelectLast();
  previousVk_ = vk;
  previousFlags_ = flags;
  return 1;
}

}  // namespace macros
