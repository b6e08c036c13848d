#include "buttons/model/KeyName.h"

#include "platform/ui/KeyboardLayout.h"

#include <array>
#include <string_view>

namespace buttons {

namespace {

struct FixedName {
  unsigned vk;
  std::string_view name;
};

// clang-format off
constexpr FixedName kFixedNames[] = {
    {0x08, "Backspace"}, {0x09, "Tab"},      {0x0C, "Clear"},    {0x0D, "Enter"},
    {0x10, "Shift"},     {0x11, "Ctrl"},     {0x12, "Alt"},      {0x13, "Pause"},
    {0x14, "CapsLock"},  {0x1B, "Esc"},      {0x20, "Space"},    {0x21, "PageUp"},
    {0x22, "PageDown"},  {0x23, "End"},      {0x24, "Home"},     {0x25, "Left"},
    {0x26, "Up"},        {0x27, "Right"},    {0x28, "Down"},     {0x29, "Select"},
    {0x2A, "Print"},     {0x2B, "Exe"},      {0x2C, "Snapshot"}, {0x2D, "Ins"},
    {0x2E, "Del"},       {0x2F, "Help"},     {0x60, "Num0"},     {0x61, "Num1"},
    {0x62, "Num2"},      {0x63, "Num3"},     {0x64, "Num4"},     {0x65, "Num5"},
    {0x66, "Num6"},      {0x67, "Num7"},     {0x68, "Num8"},     {0x69, "Num9"},
    {0x6A, "Num*"},      {0x6B, "Num+"},     {0x6C, "Enter"},    {0x6D, "Num-"},
    {0x6E, "Num."},      {0x6F, "Num/"},     {0x70, "F1"},       {0x71, "F2"},
    {0x72, "F3"},        {0x73, "F4"},       {0x74, "F5"},       {0x75, "F6"},
    {0x76, "F7"},        {0x77, "F8"},       {0x78, "F9"},       {0x79, "F10"},
    {0x7A, "F11"},       {0x7B, "F12"},      {0x90, "Numlock"},  {0x91, "Scrl"},
    {0xA0, "LShift"},    {0xA1, "RShift"},   {0xA2, "LCtrl"},    {0xA3, "RCtrl"},
    {0xA4, "LAlt"},      {0xA5, "RAlt"},
};
// clang-format on

constexpr unsigned kNumLock = 0x90;

// The fixed name of vk, or null when it has none.
const FixedName* FindFixedName(unsigned vk) {
  for (const FixedName& fixed : kFixedNames) {
    if (fixed.vk == vk) return &fixed;
  }
  return nullptr;
}

// The character of vk through the layout's scan code and key translation,
// with an all-zero keyboard state; 0 when the key types nothing.
char TypedCharacter(unsigned vk) {
  const UINT scan = MapVirtualKey(vk, MAPVK_VK_TO_VSC);
  const std::array<BYTE, 256> noModifiers{};
  WORD out[2] = {0, 0};
  if (ToAscii(vk, scan, noModifiers.data(), out, 0) != 1) return 0;
  char ch = static_cast<char>(out[0] & 0xFF);
  if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return ch;
}

std::string NameOf(unsigned vk, bool captureDialog) {
  if (captureDialog && vk == kNumLock) return "Numl";
  if (const FixedName* fixed = FindFixedName(vk)) return std::string(fixed->name);
  const char ch = TypedCharacter(vk);
  return ch == 0 ? std::string() : std::string(1, ch);
}

}  // namespace

std::string KeyName(unsigned vk) { return NameOf(vk, false); }

std::string CapturedKeyName(unsigned vk) { return NameOf(vk, true); }

std::string KeyCharacterText(unsigned vk) {
  const char ch = TypedCharacter(vk);
  if (ch < 0x20 || ch > 0x7E) return {};
  return std::string(1, ch);
}

}  // namespace buttons
