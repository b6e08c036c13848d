// The colour picker without its window: the colour field, the hue table, the
// number, hex and step fields, and the picker's state through its events.

#include "pages/model/ColorChannels.h"
#include "pages/model/ColorField.h"
#include "pages/model/ColorPickerState.h"
#include "pages/model/HueTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using platform::ColorRef;
using platform::MakeColorRef;

constexpr ColorRef kRed = 0x0000FF;

// Hue angle in degrees, 0 to 360, of a saturated colour.
double HueAngle(ColorRef c) {
  const double r = platform::GetR(c), g = platform::GetG(c), b = platform::GetB(c);
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  if (mx == r) h = std::fmod((g - b) / d, 6.0);
  else if (mx == g) h = (b - r) / d + 2;
  else h = (r - g) / d + 4;
  h *= 60;
  return h < 0 ? h + 360 : h;
}

TEST(ColorField, CornersAreWhiteTheHueBlackAndTheNearlyBlackHue) {
  const ColorRef hue = MakeColorRef(255, 128, 0);
  EXPECT_EQ(pages::ColorFieldColor(0, 1, hue), MakeColorRef(255, 255, 255));
  EXPECT_EQ(pages::ColorFieldColor(191, 1, hue), hue);
  EXPECT_EQ(pages::ColorFieldColor(0, 192, hue), MakeColorRef(0, 0, 0));
  // 191 rows darken by 254 (255/191 per row, truncated), never below 0.
  EXPECT_EQ(pages::ColorFieldColor(191, 192, hue), MakeColorRef(1, 0, 0));
}

TEST(ColorField, ARowRunsFromItsGreyToTheDarkenedHue) {
  // Row 100: grey 255 - 100 * 255 / 191 = 122; the hue less 133 per channel.
  const ColorRef hue = MakeColorRef(64, 200, 255);
  EXPECT_EQ(pages::ColorFieldColor(0, 101, hue), MakeColorRef(122, 122, 122));
  EXPECT_EQ(pages::ColorFieldColor(191, 101, hue), MakeColorRef(0, 67, 122));
  // Red falls from 122 to 0 and green from 122 to 67; blue stays.
  for (int x = 1; x < 192; ++x) {
    const ColorRef a = pages::ColorFieldColor(x - 1, 101, hue);
    const ColorRef b = pages::ColorFieldColor(x, 101, hue);
    EXPECT_LE(platform::GetR(b), platform::GetR(a)) << x;
    EXPECT_LE(platform::GetG(b), platform::GetG(a)) << x;
    EXPECT_EQ(platform::GetB(b), 122) << x;
  }
  // Halfway (96 of 191 steps), rounded: 122 - 122 * 96 / 191 and 122 - 55 * 96 / 191.
  EXPECT_EQ(pages::ColorFieldColor(96, 101, hue), MakeColorRef(61, 94, 122));
}

TEST(ColorField, DrawingFillsExactlyTheFieldWithItsColors) {
  const ColorRef hue = MakeColorRef(0, 255, 40);
  const platform::Argb untouched = 0xFF123456;
  platform::Bitmap picture(220, 253, untouched);
  pages::DrawColorField(picture, hue);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const bool inside = x < 192 && y >= 1 && y <= 192;
      const platform::Argb expected =
          inside ? platform::ArgbFromColorRef(pages::ColorFieldColor(x, y, hue)) : untouched;
      ASSERT_EQ(picture.GetPixel(x, y), expected) << x << "," << y;
    }
  }
  platform::Bitmap small(5, 4);  // clipped, not overrun
  pages::DrawColorField(small, hue);
  EXPECT_EQ(small.GetPixel(4, 3), platform::ArgbFromColorRef(pages::ColorFieldColor(4, 3, hue)));
}

TEST(HueTable, NamedHuesSitOnTheirRows) {
  // clang-format off
  const std::pair<int, ColorRef> cases[] = {
      {2, MakeColorRef(255, 0, 5)},     {30, MakeColorRef(255, 0, 255)},
      {64, MakeColorRef(0, 0, 255)},    {95, MakeColorRef(0, 255, 255)},
      {129, MakeColorRef(0, 255, 0)},   {162, MakeColorRef(255, 255, 0)},
      {191, MakeColorRef(255, 10, 0)},
  };
  // clang-format on
  for (auto [row, color] : cases) EXPECT_EQ(pages::HueOfRow(row), color) << row;
}

TEST(HueTable, EveryRowIsSaturatedAndTheHueFallsSmoothly) {
  double previous = 361;
  for (int row = pages::kFirstHueRow; row <= pages::kLastHueRow; ++row) {
    const ColorRef c = pages::HueOfRow(row);
    const int r = platform::GetR(c), g = platform::GetG(c), b = platform::GetB(c);
    EXPECT_EQ(std::max({r, g, b}), 255) << row;
    EXPECT_EQ(std::min({r, g, b}), 0) << row;
    const double angle = HueAngle(c);
    EXPECT_LT(angle, previous) << row;
    if (row > pages::kFirstHueRow) {
      const ColorRef p = pages::HueOfRow(row - 1);
      const int step =
          std::abs(r - platform::GetR(p)) + std::abs(g - platform::GetG(p)) + std::abs(b - platform::GetB(p));
      EXPECT_GE(step, 1) << row;
      EXPECT_LE(step, 10) << row;
    }
    previous = angle;
  }
}

TEST(HueTable, RowsBeyondTheEndsKeepTheEndHues) {
  EXPECT_EQ(pages::HueOfRow(1), pages::HueOfRow(2));
  EXPECT_EQ(pages::HueOfRow(-50), pages::HueOfRow(2));
  EXPECT_EQ(pages::HueOfRow(192), pages::HueOfRow(191));
  EXPECT_EQ(pages::HueOfRow(4000), pages::HueOfRow(191));
}

TEST(ColorChannels, NumberAndHexTexts) {
  const ColorRef c = MakeColorRef(48, 32, 16);
  EXPECT_EQ(pages::ChannelTexts(c), (std::array<std::string, 3>{"48", "32", "16"}));
  EXPECT_EQ(pages::ColorHexText(c), "102030");  // blue, green, red
  EXPECT_EQ(pages::ColorHexText(kRed), "0000ff");
  EXPECT_EQ(pages::ColorHexText(0), "000000");
}

TEST(ColorChannels, HexTextParsesOneToSixHexDigits) {
  // clang-format off
  const std::pair<const char*, std::optional<ColorRef>> cases[] = {
      {"0000ff", kRed},   {"ABCdef", 0xABCDEF}, {"1", 1},  {"", {}},
      {"1234567", {}},    {"12g4", {}},         {"-1", {}}, {" 12", {}},
  };
  // clang-format on
  for (const auto& [text, value] : cases) EXPECT_EQ(pages::ParseColorHex(text), value) << text;
}

TEST(ColorChannels, NumberFieldsAbove255BecomeExactly255) {
  const struct {
    const char* text;
    int value;
    const char* after;
  } cases[] = {{"300", 255, "255"}, {"999", 255, "255"}, {"256", 255, "255"},
               {"255", 255, "255"}, {"0", 0, "0"},       {"", 0, ""},
               {"007", 7, "007"},   {"25a", 25, "25a"},  {"99999999999", 255, "255"}};
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(pages::TakeChannelField(text), c.value) << c.text;
    EXPECT_EQ(text, c.after) << c.text;
  }
  std::array<std::string, 3> fields{"300", "20", "1000"};
  EXPECT_EQ(pages::ColorFromChannelFields(fields), MakeColorRef(255, 20, 255));
  EXPECT_EQ(fields, (std::array<std::string, 3>{"255", "20", "255"}));
}

TEST(ColorChannels, StepButtonsStopAt255AndAt0) {
  using pages::ColorChannel;
  const ColorRef start = MakeColorRef(254, 1, 255);
  const struct {
    ColorChannel channel;
    bool up;
    ColorRef color, expected;
  } cases[] = {
      {ColorChannel::kRed, true, start, MakeColorRef(255, 1, 255)},
      {ColorChannel::kRed, true, MakeColorRef(255, 1, 255), MakeColorRef(255, 1, 255)},
      {ColorChannel::kRed, false, start, MakeColorRef(253, 1, 255)},
      {ColorChannel::kGreen, false, start, MakeColorRef(254, 0, 255)},
      {ColorChannel::kGreen, false, MakeColorRef(254, 0, 255), MakeColorRef(254, 0, 255)},
      {ColorChannel::kGreen, true, start, MakeColorRef(254, 2, 255)},
      {ColorChannel::kBlue, true, start, start},
      {ColorChannel::kBlue, false, start, MakeColorRef(254, 1, 254)},
      {ColorChannel::kBlue, false, MakeColorRef(9, 9, 0), MakeColorRef(9, 9, 0)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pages::StepChannel(c.color, c.channel, c.up), c.expected)
        << int(c.channel) << " " << c.up << " " << std::hex << c.color;
}

// A picker picture whose bar column holds a recognisable colour on row 50,
// and the colour field of red everywhere else it matters.
platform::Bitmap Shown() {
  platform::Bitmap picture(220, 253, 0xFF161616);
  pages::DrawColorField(picture, kRed);
  picture.SetPixel(pages::ColorPickerState::kHueSampleX, 50, 0xFF20C040);
  return picture;
}

TEST(ColorPickerState, ResetPutsTheMarkerHomeWithTheRedHue) {
  pages::ColorPickerState picker;
  picker.Reset(0x00336699);
  EXPECT_EQ(picker.hueRow(), 1);
  EXPECT_EQ(picker.hue(), kRed);
  EXPECT_EQ(picker.marker(), (platform::Point{190, 1}));
  EXPECT_EQ(picker.current(), 0x00336699u);
  EXPECT_EQ(picker.hexText(), "336699");
  EXPECT_EQ(picker.leftHueMarker(), (platform::Point{194, -1}));
  EXPECT_EQ(picker.rightHueMarker(), (platform::Point{213, -1}));
}

TEST(ColorPickerState, HueBarPressTakesTheBarPixelAndDragFollowsTheTableWithinItsRows) {
  pages::ColorPickerState picker;
  const platform::Bitmap shown = Shown();
  EXPECT_EQ(picker.LButtonDown({200, 50}, shown), (pages::PickerResponse{.redraw = true, .beginDrag = true}));
  EXPECT_EQ(picker.hue(), MakeColorRef(0x20, 0xC0, 0x40));
  EXPECT_EQ(picker.current(), picker.hue());
  EXPECT_EQ(picker.hueRow(), 50);
  EXPECT_EQ(picker.leftHueMarker(), (platform::Point{194, 48}));
  EXPECT_EQ(picker.rightHueMarker(), (platform::Point{213, 48}));
  EXPECT_TRUE(picker.dragging());
  EXPECT_EQ(picker.LButtonDown({200, 80}, shown), pages::PickerResponse{}) << "already dragging";

  EXPECT_EQ(picker.MouseMove({150, 50}), pages::PickerResponse{}) << "same y";
  EXPECT_EQ(picker.MouseMove({150, 120}), (pages::PickerResponse{.redraw = true}));
  EXPECT_EQ(picker.current(), pages::HueOfRow(120));
  picker.MouseMove({150, -30});
  EXPECT_EQ(picker.hueRow(), 2);
  EXPECT_EQ(picker.current(), pages::HueOfRow(2));
  picker.MouseMove({150, 300});
  EXPECT_EQ(picker.hueRow(), 191);
  EXPECT_EQ(picker.current(), pages::HueOfRow(191));

  EXPECT_EQ(picker.LButtonUp(), (pages::PickerResponse{.redraw = true, .endDrag = true, .postColor = true}));
  EXPECT_FALSE(picker.dragging());
  EXPECT_EQ(picker.LButtonUp(), pages::PickerResponse{});
  EXPECT_EQ(picker.MouseMove({150, 60}), pages::PickerResponse{});
}

TEST(ColorPickerState, FieldPressTakesThePixelUnderTheCursorAndPosts) {
  pages::ColorPickerState picker;
  const platform::Bitmap shown = Shown();
  EXPECT_EQ(picker.LButtonDown({40, 70}, shown), (pages::PickerResponse{.redraw = true, .postColor = true}));
  EXPECT_EQ(picker.marker(), (platform::Point{40, 70}));
  EXPECT_EQ(picker.current(), pages::ColorFieldColor(40, 70, kRed));
  // Between the field and the bar, and below both: nothing.
  for (platform::Point p : {platform::Point{192, 100}, platform::Point{100, 191}, platform::Point{218, 100},
                            platform::Point{200, 1}}) {
    EXPECT_EQ(picker.LButtonDown(p, shown), pages::PickerResponse{}) << p.x << "," << p.y;
  }
  EXPECT_EQ(picker.marker(), (platform::Point{40, 70}));
}

TEST(ColorPickerState, StepsAndEditedFieldsChangeTheColorAndPost) {
  pages::ColorPickerState picker;
  picker.Reset(MakeColorRef(255, 0, 7));
  const pages::PickerResponse posted{.redraw = true, .postColor = true};
  EXPECT_EQ(picker.Step(pages::ColorChannel::kRed, true), posted);
  EXPECT_EQ(picker.current(), MakeColorRef(255, 0, 7));
  EXPECT_EQ(picker.Step(pages::ColorChannel::kGreen, false), posted);
  EXPECT_EQ(picker.current(), MakeColorRef(255, 0, 7));
  picker.Step(pages::ColorChannel::kBlue, true);
  EXPECT_EQ(picker.channelTexts(), (std::array<std::string, 3>{"255", "0", "8"}));

  std::array<std::string, 3> fields{"300", "12", "0"};
  EXPECT_EQ(picker.FieldsEdited(fields), posted);
  EXPECT_EQ(fields[0], "255");
  EXPECT_EQ(picker.current(), MakeColorRef(255, 12, 0));
  EXPECT_EQ(picker.hexText(), "000cff");
}

}  // namespace
