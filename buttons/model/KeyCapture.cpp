#include "buttons/model/KeyCapture.h"

#include "buttons/model/FunctionCodes.h"
#include "buttons/model/KeyName.h"
#include "macros/KeyTables.h"

namespace buttons {

namespace {

constexpr LPARAM kPreviousStateBit = LPARAM(1) << 30;
constexpr unsigned kScanCodeMask = 0xFF;
constexpr unsigned kLeftShiftScan = 0x2A;
constexpr unsigned kRightShiftScan = 0x36;
constexpr unsigned kVkLShift = 0xA0, kVkRShift = 0xA1, kVkLControl = 0xA2, kVkRControl = 0xA3,
                   kVkLMenu = 0xA4, kVkRMenu = 0xA5, kVkKeypadEnter = 0x6C;
constexpr std::size_t kSingleKeyEntries = 1;
constexpr std::size_t kMaxEntries = 60;

bool IsWindowsKey(unsigned vk) { return vk == VK_LWIN || vk == VK_RWIN || vk == VK_APPS; }

// Keys whose press is handed on with the extended bit only.
bool IsNavigationKey(unsigned vk) {
  switch (vk) {
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SNAPSHOT: return true;
    default: return false;
  }
}

}  // namespace

std::optional<KeyEvent> KeyEventOfMessage(UINT message, WPARAM wParam, LPARAM keyData) {
  const bool press = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  const bool release = message == WM_KEYUP || message == WM_SYSKEYUP;
  if (!press && !release) return std::nullopt;
  const auto vk = static_cast<unsigned>(wParam);
  if (IsWindowsKey(vk)) return std::nullopt;
  if (press && (keyData & kPreviousStateBit)) return std::nullopt;
  unsigned flags = static_cast<unsigned>((static_cast<std::uint64_t>(keyData) >> 16) & 0xFFFF);
  if (message == WM_KEYDOWN && IsNavigationKey(vk)) flags &= kExtendedKeyFlag;
  return KeyEvent{release, vk, flags};
}

bool KeyMessageConsumed(UINT message, WPARAM vk) { return message == WM_KEYDOWN && vk == VK_SPACE; }

unsigned NormaliseKey(unsigned vk, unsigned flags) {
  const bool extended = (flags & kExtendedKeyFlag) != 0;
  switch (vk) {
    case VK_CONTROL: return extended ? kVkRControl : kVkLControl;
    case VK_MENU: return extended ? kVkRMenu : kVkLMenu;
    case VK_RETURN: return extended ? kVkKeypadEnter : vk;
    case VK_SHIFT:
      switch (flags & kScanCodeMask) {
        case kLeftShiftScan: return kVkLShift;
        case kRightShiftScan: return kVkRShift;
        default: return vk;
      }
    default: return vk;
  }
}

std::optional<CapturedKey> NormaliseKeyMessage(UINT message, WPARAM vk, LPARAM keyData) {
  const std::optional<KeyEvent> event = KeyEventOfMessage(message, vk, keyData);
  if (!event || event->release) return std::nullopt;
  const unsigned key = NormaliseKey(event->vk, event->flags);
  return CapturedKey{key, UsageOfVirtualKey(key)};
}

void KeyCapture::Load(const settings::ButtonAssignment& slot) {
  std::size_t n = slot.Param2;
  if (n > kMaxEntries || n > kSingleKeyEntries) n = 0;
  entries_.clear();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t flags = slot.KeyEventFlags(i);
    entries_.push_back({VirtualKeyOfUsage(slot.KeyEventUsage(i)),
                        (flags & settings::ButtonAssignment::kKeyReleaseFlag) != 0,
                        static_cast<std::uint8_t>(flags & 0x7F)});
  }
  highlighted_ = true;
}

bool KeyCapture::OnKeyEvent(const KeyEvent& event) {
  // With one key at most, a release would always be refused: it leaves
  // everything, the shown key and its highlight included, as it was.
  if (event.release) return false;
  entries_.clear();
  highlighted_ = false;
  entries_.push_back({NormaliseKey(event.vk, event.flags), false, 0});
  return true;
}

std::string KeyCapture::DisplayText() const {
  std::string text;
  for (const Entry& entry : entries_) {
    if (!entry.release) text += CapturedKeyName(entry.vk) + " ";
  }
  return text;
}

void KeyCapture::WriteTo(settings::ButtonAssignment& slot) const {
  slot.Param1 = 1;
  slot.Param2 = static_cast<std::uint8_t>(entries_.size());
  slot.KeyEvents.fill(0);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const auto flags = static_cast<std::uint8_t>(
        (entry.release ? settings::ButtonAssignment::kKeyReleaseFlag : 0) | entry.extra);
    slot.SetKeyEvent(i, flags, UsageOfVirtualKey(entry.vk));
  }
  slot.Function = entries_.empty() ? kFunctionOff : kFunctionKey;
}

}  // namespace buttons
