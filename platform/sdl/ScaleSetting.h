#pragma once
// The factor windows are drawn at, chosen from what the desktop says about
// the screen's density:
//   1. BRONTEL_SCALE, when it holds a number (the user's override);
//   2. GDK_SCALE, a whole number, as the desktop's toolkits take it;
//   3. the X resource Xft.dpi divided by 96;
//   4. otherwise 1.
// Values outside 1..4 are brought into that range; text that is no number
// is passed over.

#include <optional>
#include <string>

namespace platform::sdl {

struct ScaleSources {
  std::optional<std::string> setting;    // BRONTEL_SCALE
  std::optional<std::string> gdkScale;   // GDK_SCALE
  std::optional<std::string> resources;  // the X server's resource text
};

double ChooseScale(const ScaleSources& sources);

// The value of Xft.dpi in an X resource text ("Xft.dpi:\t192\n..."), if any.
std::optional<double> XftDpiOf(const std::string& resources);

// The sources as this process finds them (environment, X server).
ScaleSources CurrentScaleSources();

}  // namespace platform::sdl
