#include "tools/devsvc/service/AssignmentDecoder.h"

#include "common/Utf16Text.h"

#include <string>

namespace devsvc {

namespace {

struct FunctionName {
  int code;
  std::string_view word;
};

// clang-format off
constexpr FunctionName kFunctions[] = {
    {0, "none"},           {1, "click"},           {2, "menu"},           {3, "middle"},
    {4, "double-click"},   {5, "key"},             {6, "macro"},          {7, "off"},
    {9, "xshoot"},         {10, "button-4"},       {11, "button-5"},      {12, "dpi-up"},
    {13, "dpi-down"},      {14, "dpi-switch"},     {15, "dpi-shift"},     {21, "game-key"},
    {23, "profile-up"},    {24, "profile-down"},   {25, "unnamed"},       {32, "play-pause"},
    {33, "stop"},          {34, "previous"},       {35, "next"},          {36, "unnamed"},
    {37, "volume-up"},     {38, "volume-down"},    {39, "mute"},          {48, "scroll-up"},
    {49, "scroll-down"},   {50, "scroll-left"},    {51, "scroll-right"},  {64, "cut"},
    {65, "copy"},          {66, "paste"},          {67, "undo"},          {68, "select-all"},
    {69, "find"},          {70, "new"},            {71, "print"},         {72, "save"},
    {80, "swap-windows"},  {81, "close-window"},   {82, "lock-pc"},       {83, "open-explorer"},
    {84, "run"},           {85, "show-desktop"},   {96, "dpi-function"},  {99, "hand-switch"},
    {100, "led-switch"},   {101, "fire-key"},      {113, "switch-profile"}, {114, "switch-profile"},
    {115, "switch-profile"}, {116, "switch-profile"}, {117, "switch-profile"},
};
// clang-format on

struct KeyName {
  int usage;
  std::string_view word;
};

// Keys without a letter or digit of their own; letters, digits and F-keys
// are computed in KeyWord.
// clang-format off
constexpr KeyName kKeys[] = {
    {0x28, "Enter"},  {0x29, "Esc"},    {0x2A, "Backspace"}, {0x2B, "Tab"},
    {0x2C, "Space"},  {0x39, "CapsLock"}, {0x49, "Ins"},     {0x4A, "Home"},
    {0x4B, "PageUp"}, {0x4C, "Del"},    {0x4D, "End"},       {0x4E, "PageDown"},
    {0x4F, "Right"},  {0x50, "Left"},   {0x51, "Down"},      {0x52, "Up"},
    {0xE0, "LCtrl"},  {0xE1, "LShift"}, {0xE2, "LAlt"},      {0xE3, "LGui"},
    {0xE4, "RCtrl"},  {0xE5, "RShift"}, {0xE6, "RAlt"},      {0xE7, "RGui"},
};
// clang-format on

constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "1234567890";  // usages 0x1E..0x27
constexpr std::string_view kFunctionKeys[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                              "F7", "F8", "F9", "F10", "F11", "F12"};

}  // namespace

std::string_view AssignmentDecoder::FunctionWord(int code) {
  for (const FunctionName& f : kFunctions) {
    if (f.code == code) return f.word;
  }
  return "unknown";
}

std::string_view AssignmentDecoder::KeyWord(int usage) {
  if (usage >= 0x04 && usage <= 0x1D) return kLetters.substr(static_cast<std::size_t>(usage - 0x04), 1);
  if (usage >= 0x1E && usage <= 0x27) return kDigits.substr(static_cast<std::size_t>(usage - 0x1E), 1);
  if (usage >= 0x3A && usage <= 0x45) return kFunctionKeys[usage - 0x3A];
  for (const KeyName& k : kKeys) {
    if (k.usage == usage) return k.word;
  }
  return "";
}

void AssignmentDecoder::Describe(const settings::ButtonAssignment& assignment, ReportLine& line) {
  int code = assignment.Function;
  line.Int("code", code).Word("function=" + std::string(FunctionWord(code)));
  line.Int("Param1", assignment.Param1).Int("Param2", assignment.Param2);

  int firstUsage = assignment.KeyEventUsage(0);
  switch (code) {
    case 5: {
      line.Hex("usage", static_cast<std::uint64_t>(firstUsage), 2);
      std::string_view key = KeyWord(firstUsage);
      line.Word("key=" + std::string(key.empty() ? "?" : key));
      bool release = (assignment.KeyEventFlags(0) & settings::ButtonAssignment::kKeyReleaseFlag) != 0;
      line.Word(release ? "release" : "press");
      break;
    }
    case 6:
      line.Int("loop", assignment.Param1).Int("slot", assignment.Param2 & 0x3F);
      line.Text("name", settings::Utf16ToUtf8(assignment.MacroNameText()));
      break;
    case 9: line.Int("trigger", firstUsage); break;
    case 15: line.Int("step", assignment.Param1); break;
    case 101: line.Int("value", firstUsage); break;
    default:
      if (code >= 113 && code <= 117) line.Int("target", code - 113);
      break;
  }
}

}  // namespace devsvc
