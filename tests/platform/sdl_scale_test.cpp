// The factor windows are drawn at, from the override, GDK_SCALE and the X
// server's Xft.dpi resource.

#include <gtest/gtest.h>

#include "platform/sdl/ScaleSetting.h"

using platform::sdl::ChooseScale;
using platform::sdl::ScaleSources;
using platform::sdl::XftDpiOf;

namespace {

TEST(ScaleSetting, OverrideThenGdkScaleThenXftDpi) {
  const std::optional<std::string> none;
  struct Case {
    const char* name;
    ScaleSources sources;
    double factor;
  };
  const Case cases[] = {
      {"nothing said", {none, none, none}, 1.0},
      {"96 dpi", {none, none, "Xft.dpi:\t96\n"}, 1.0},
      {"144 dpi", {none, none, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n"}, 1.5},
      {"192 dpi", {none, none, "Xft.dpi: 192\n"}, 2.0},
      {"120 dpi", {none, none, "Xft.dpi:\t120\n"}, 1.25},
      {"GDK_SCALE wins over the dpi", {none, "2", "Xft.dpi:\t96\n"}, 2.0},
      {"a fractional GDK_SCALE is not one", {none, "1.5", "Xft.dpi:\t96\n"}, 1.0},
      {"the override wins", {"1.5", "2", "Xft.dpi:\t192\n"}, 1.5},
      {"an override of 1 turns scaling off", {"1", none, "Xft.dpi:\t192\n"}, 1.0},
      {"no number is passed over", {"big", none, "Xft.dpi:\t192\n"}, 2.0},
      {"a trailing word is no number", {"2x", none, none}, 1.0},
      {"below 1 is 1", {none, none, "Xft.dpi:\t48\n"}, 1.0},
      {"above 4 is 4", {"9", none, none}, 4.0},
      {"zero is no factor", {"0", none, "Xft.dpi:\t144\n"}, 1.5},
      {"another resource is not the dpi", {none, none, "Xft.dpix:\t192\nXcursor.size:\t48\n"}, 1.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ChooseScale(c.sources), c.factor) << c.name;
}

TEST(ScaleSetting, XftDpiIsReadFromItsOwnLineOnly) {
  EXPECT_EQ(XftDpiOf("Xft.dpi:\t192\n"), 192.0);
  EXPECT_EQ(XftDpiOf("*Xft.dpi:\t192\n"), std::nullopt);
  EXPECT_EQ(XftDpiOf(""), std::nullopt);
  EXPECT_EQ(XftDpiOf("Xft.dpi:\n"), std::nullopt);
}

}  // namespace
