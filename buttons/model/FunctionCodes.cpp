#include "buttons/model/FunctionCodes.h"

namespace buttons {

namespace {

struct FunctionLabel {
  std::uint8_t code;
  std::string_view key;
};

// clang-format off
constexpr FunctionLabel kFunctionLabels[] = {
    {1, "CLICK"},          {2, "MENU"},           {3, "MIDDLE"},        {4, "DBCLICK"},
    {7, "OFFBUTTON"},      {9, "XSHOOT"},         {10, "BUTTON4"},      {11, "BUTTON5"},
    {12, "DPIUP"},         {13, "DPIDOWN"},       {14, "DPISWITCH"},    {15, "DPISHIFT"},
    {21, "GAMEKEY"},       {23, "PROFILEUP"},     {24, "PROFILEDOWN"},  {32, "PLAYPAUSE"},
    {33, "STOP"},          {34, "PREVIOUS"},      {35, "NEXT"},         {37, "VOLUMEUP"},
    {38, "VOLUMEDOWN"},    {39, "MUTE"},          {48, "SCROLLUP"},     {49, "SCROLLDOWN"},
    {50, "SCROLLLEFT"},    {51, "SCROLLRIGHT"},   {64, "CUT"},          {65, "COPY"},
    {66, "PASTE"},         {67, "UNDO"},          {68, "SELECTALL"},    {69, "FIND"},
    {70, "NEW"},           {71, "PRINT"},         {72, "SAVE"},         {80, "SWAP_WINDOWS"},
    {81, "CLOSE_WINDOWS"}, {82, "LOCK_PC"},       {83, "OPEN_EXPLORER"}, {84, "RUN"},
    {85, "SHOW_DESKTOP"},  {96, "DPIFUN"},        {99, "HANDSWITCH"},   {100, "LEDSWITCH"},
    {101, "GUNFIREKEY"},   {113, "SHIFT1"},       {114, "SHIFT2"},      {115, "SHIFT3"},
    {116, "SHIFT4"},       {117, "SHIFT5"},
};
// clang-format on

}  // namespace

std::string_view FunctionLabelKey(int code) {
  for (const FunctionLabel& label : kFunctionLabels) {
    if (label.code == code) return label.key;
  }
  return {};
}

}  // namespace buttons
