// The performance and lighting pages used as a user would: each polling
// rate, a DPI stage with its level slider dragged, the lights switch, a
// lighting mode and a colour from the picker are written to Mouse.ini and
// announced to the stand-in with the message and values it expects; the
// unplug that follows a polling change is expected, a second one is not.

#include <cstdint>
#include <fstream>

#include "platform/gfx/ImageCodec.h"
#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

// The DPI level slider's value rule, in the track's own pixels: the thumb's
// left edge for a value, and the value of a left edge.
struct SliderScale {
  int width;       // of the track
  int thumbWidth;  // of its picture
  int min = 1, max = layout::kDpiLevels;

  int ThumbLeft(int value) const { return (width - thumbWidth) * (value - min) / (max - min); }
  int ValueAt(int x) const {
    const int step = width / (max - min);
    int v = min + x * (max - min) / (width - thumbWidth);
    if (step / 2 < x - step * (v - 1)) ++v;
    return std::clamp(v, min, max);
  }
  // The leftmost thumb position that gives `value`.
  int FirstLeftOf(int value) const {
    for (int x = 0; x <= width - thumbWidth; ++x) {
      if (ValueAt(x) == value) return x;
    }
    return -1;
  }
};

int LevelDpi(int level) { return level <= 8 ? level * 250 : level * 500 - 2000; }

std::vector<std::uint8_t> Le32(std::initializer_list<std::int32_t> values) {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t v : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(std::uint32_t(v) >> shift));
  }
  return bytes;
}

class SettingsPages : public Journey {
 protected:
  ::testing::AssertionResult Start() {
    if (auto r = StartService(); !r) return r;
    if (auto r = StartProgram(); !r) return r;
    return WaitForPage(Page::kHome);
  }

  ::testing::AssertionResult Open(Page page) {
    if (auto r = Click(layout::Route(page).homeButton); !r) return r;
    return WaitForPage(page);
  }

  // Clicks `control` and waits for the stand-in's report of `message`
  // holding every one of `parts`; the report in *line.
  ::testing::AssertionResult ClickAndExpect(const platform::Rect& control, const std::string& message,
                                            const std::vector<std::string>& parts, std::string* line = nullptr) {
    const size_t from = ServiceLineCount();
    if (auto r = Click(control); !r) return r;
    size_t at = 0;
    if (auto r = WaitForServiceLine("recv " + message + " ", parts, from, &at); !r) return r;
    if (line) *line = Service().Lines()[at];
    return ::testing::AssertionSuccess();
  }

  size_t UnplugLines() {
    const std::string err = ReadText(ProgramErrorLog()).value_or("");
    size_t n = 0;
    for (size_t at = err.find("OnMouseUnplug"); at != std::string::npos; at = err.find("OnMouseUnplug", at + 1)) ++n;
    return n;
  }

  // Drags the DPI slider's thumb from where `scale` puts `fromValue` until
  // its left edge is at `toLeft`. While dragging, each report puts the thumb
  // back on the place of the value it reports, and the value reported is
  // that of the place before the latest move; so the pointer ends with a
  // small move up and down at its last place, which reports that place's
  // own value, and the release then gives it.
  ::testing::AssertionResult DragThumb(const SliderScale& scale, int fromValue, int toLeft) {
    platform::Rect w;
    if (auto r = GetWindowRect(&w); !r) return r;
    const int grabX = w.left + layout::kDpiSlider.left + scale.ThumbLeft(fromValue) + scale.thumbWidth / 2;
    const int y = w.top + (layout::kDpiSlider.top + layout::kDpiSlider.bottom) / 2;
    const int endX = grabX + toLeft - scale.ThumbLeft(fromValue);
    const auto move = [&](int x, int atY) {
      return Xdo({"mousemove", "--sync", std::to_string(x), std::to_string(atY)}, "the pointer moved while dragging");
    };
    if (auto r = move(grabX, y); !r) return r;
    if (auto r = Xdo({"mousedown", "1"}, "the left button pressed on the slider's thumb"); !r) return r;
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
      if (auto r = move(grabX + (endX - grabX) * i / kSteps, y); !r) return r;
    }
    if (auto r = move(endX, y + 1); !r) return r;
    if (auto r = move(endX, y); !r) return r;
    return Xdo({"mouseup", "1"}, "the left button released");
  }

  // Waits until stage 3 holds `level` in Mouse.ini (its other fields as on a
  // first start: not set) and the stand-in was told with 0x516.
  ::testing::AssertionResult ExpectStage3Level(int level, size_t from) {
    if (auto r = WaitForServiceLine("recv 0x516 ", {"wParam=2 lParam=0 |", "DPI_INFO3", "Level=" + std::to_string(level) + " ",
                                                    "dpi=" + std::to_string(LevelDpi(level))},
                                    from);
        !r) {
      return r;
    }
    // A first start's stage is not set in the file: acting on it stores
    // what the page shows for it (separate X/Y off, the factory X and Y
    // levels) beside the new level.
    return WaitForBlock(SettingsPath(), "Setting", "DPI_INFO3", Le32({0, level, 6, 6}), 4);
  }
};

TEST_F(SettingsPages, PollingRatesAndUnplug) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Open(Page::kPerformance));
  struct Case {
    size_t button;
    int interval;  // PollingRate, in ms
    int code;      // what 0x4FD carries
  };
  // The file starts at interval 2, so every click below is a change.
  const Case cases[] = {{0, 8, 1}, {1, 4, 1}, {3, 1, 3}, {2, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("interval " + std::to_string(c.interval));
    std::string line;
    ASSERT_TRUE(ClickAndExpect(layout::kPollingRates[c.button], "0x4FD",
                               {"lParam=" + std::to_string(c.code) + " | PollingRate=" + std::to_string(c.interval) +
                                " interval-ms=" + std::to_string(c.interval)},
                               &line));
    EXPECT_TRUE(Check(line.find("code-mismatch") == std::string::npos, "the code the stand-in expects", line));
    ASSERT_TRUE(WaitForSetting("Setting", "PollingRate", std::to_string(c.interval)));
  }

  // The device drops off after a polling change: that unplug is expected
  // and reported nowhere; the next one is written as a debug line.
  size_t from = ServiceLineCount();
  ASSERT_TRUE(Service().WriteLine("unplug"));
  ASSERT_TRUE(WaitForServiceLine("send 0x500 ", {"delivered"}, from));
  from = ServiceLineCount();
  ASSERT_TRUE(Service().WriteLine("unplug"));
  ASSERT_TRUE(WaitForServiceLine("send 0x500 ", {"delivered"}, from));
  ASSERT_TRUE(WaitUntil(
      "one \"OnMouseUnplug\" line on the program's standard error", [&] { return UnplugLines() >= 1; },
      [&] { return std::to_string(UnplugLines()) + " such lines"; }));
  EXPECT_TRUE(CheckEqual("\"OnMouseUnplug\" lines (the expected unplug reported nowhere)", UnplugLines(), size_t(1)));
}

// Stage 3 chosen, then its level slider dragged to the last place of level
// 11 and then to the next pixel, the first place of level 12: 3500 and then
// exactly 4000 DPI.
TEST_F(SettingsPages, DpiStage3DraggedTo4000) {
  ASSERT_TRUE(Start());
  const platform::Bitmap thumb = platform::LoadImageFile(ProgramDir() + "skins/arrow1.png");
  ASSERT_TRUE(Check(!thumb.IsEmpty(), "the thumb picture " + ProgramDir() + "skins/arrow1.png", "none"));
  const SliderScale scale{layout::kDpiSlider.Width(), thumb.Width()};
  constexpr int kFactoryLevel = 6;  // stage 3 on a first start
  const int left12 = scale.FirstLeftOf(12);

  ASSERT_TRUE(Open(Page::kPerformance));
  ASSERT_TRUE(ClickAndExpect(layout::kDpiStages[2], "0x511", {"wParam=0 lParam=0 | DPI=2 Profile=0"}));
  ASSERT_TRUE(WaitForSetting("Setting", "DPI", "2"));

  size_t from = ServiceLineCount();
  ASSERT_TRUE(DragThumb(scale, kFactoryLevel, left12 - 1));
  ASSERT_TRUE(ExpectStage3Level(11, from));
  from = ServiceLineCount();
  ASSERT_TRUE(DragThumb(scale, 11, left12));
  ASSERT_TRUE(ExpectStage3Level(12, from));
}

// Lights off and on; mode 5 from the mode menu keeps the direction 4 the
// file holds for it; the hue bar and then the colour field of the picker
// give LedColor the very colour drawn where they were clicked.
TEST_F(SettingsPages, LightsModeAndColor) {
  // The direction button has no size in this layout, so no click can
  // choose a direction: the file brings mode 5's direction 4 (with
  // brightness 6 and rate 2 to tell the fields apart).
  std::ofstream(SettingsPath()) << "[Setting]\nLED_MODE_INFO5=" << HexBlockValue(Le32({4, 6, 2})) << "\n";
  ASSERT_TRUE(Start());
  ASSERT_TRUE(Open(Page::kLighting));
  ASSERT_TRUE(ClickAndExpect(layout::kLightsOff, "0x4CB", {"| LedStateOn=0 "}));
  ASSERT_TRUE(WaitForSetting("Setting", "LedStateOn", "0"));
  ASSERT_TRUE(ClickAndExpect(layout::kLightsOn, "0x4CB", {"| LedStateOn=1 "}));
  ASSERT_TRUE(WaitForSetting("Setting", "LedStateOn", "1"));

  ASSERT_TRUE(Click(layout::kLedModeButton));
  std::vector<platform::Rect> menus;
  ASSERT_TRUE(WaitForPopups(1, &menus));
  platform::Rect window;
  ASSERT_TRUE(GetWindowRect(&window));
  EXPECT_TRUE(CheckEqual("the mode menu's top left corner (the button's bottom left, one pixel to the left)",
                         menus[0].TopLeft(),
                         platform::Point{window.left + layout::kLedModeButton.left - 1,
                                         window.top + layout::kLedModeButton.bottom}));
  size_t from = ServiceLineCount();
  ASSERT_TRUE(ClickScreen(layout::MenuItemCentre(menus[0], 4)));
  ASSERT_TRUE(WaitForServiceLine("recv 0x4CB ", {"LedMode=5 LED_MODE_INFO5 Direction=4 Brightness=6 Rate=2"}, from));
  ASSERT_TRUE(WaitForSetting("Setting", "LedMode", "5"));
  ASSERT_TRUE(WaitForBlock(SettingsPath(), "Setting", "LED_MODE_INFO5", Le32({4, 6, 2}), 4));
  ASSERT_TRUE(WaitForPopups(0)) << "the mode menu closes after the choice";

  // The colour of a screen pixel as LedColor writes it (0x00BBGGRR).
  const auto ledColor = [&](platform::Point screen) -> std::optional<std::string> {
    const platform::Bitmap pixel = X().Capture(platform::Rect::FromXYWH(screen.x, screen.y, 1, 1));
    if (pixel.IsEmpty()) return std::nullopt;
    const platform::Argb p = pixel.GetPixel(0, 0);
    return std::to_string(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  };
  const platform::Point picker{window.left + layout::kColorPicker.left, window.top + layout::kColorPicker.top};
  struct Pick {
    const char* what;
    platform::Point click;   // in the picker
    platform::Point color;  // where the colour it gives is drawn
  };
  // A row of the hue bar near green, then a point of the field, which by then
  // shows that hue's shades.
  const Pick picks[] = {
      {"a hue", {layout::kHueColumn - 2, 129}, {layout::kHueColumn, 129}},
      {"a shade of it", {120, 60}, {120, 60}},
  };
  for (const Pick& pick : picks) {
    SCOPED_TRACE(pick.what);
    ASSERT_TRUE(ParkMouse());  // no pointer over the picture read
    platform::Bitmap settled;
    ASSERT_TRUE(SettledWindowPixels(&settled));
    const std::optional<std::string> expected =
        ledColor({picker.x + pick.color.x, picker.y + pick.color.y});
    ASSERT_TRUE(Check(expected.has_value(), "the colour drawn at the point to click", X().Error()));
    from = ServiceLineCount();
    ASSERT_TRUE(ClickScreen({picker.x + pick.click.x, picker.y + pick.click.y}));
    ASSERT_TRUE(WaitForServiceLine("recv 0x4CB ", {"LedMode=5"}, from));
    ASSERT_TRUE(WaitForSetting("Setting", "LedColor", *expected));
  }
}

}  // namespace
}  // namespace e2e
