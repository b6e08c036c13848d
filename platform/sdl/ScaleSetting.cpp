#include "platform/sdl/ScaleSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/sdl/DisplayConnection.h"

namespace platform::sdl {

namespace {

constexpr double kBaseDpi = 96.0;
constexpr double kSmallest = 1.0;
constexpr double kLargest = 4.0;

// A positive number filling the whole text (blanks around allowed).
std::optional<double> NumberOf(const std::string& text) {
  std::istringstream in(text);
  double value = 0;
  if (!(in >> value) || !(in >> std::ws).eof() || !(value > 0)) return std::nullopt;
  return value;
}

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

double Clamp(double f) { return std::clamp(f, kSmallest, kLargest); }

}  // namespace

std::optional<double> XftDpiOf(const std::string& resources) {
  std::istringstream in(resources);
  constexpr std::string_view kKey = "Xft.dpi:";
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, kKey.size(), kKey) != 0) continue;
    return NumberOf(line.substr(kKey.size()));
  }
  return std::nullopt;
}

double ChooseScale(const ScaleSources& s) {
  if (s.setting)
    if (std::optional<double> f = NumberOf(*s.setting)) return Clamp(*f);
  if (s.gdkScale)
    if (std::optional<double> f = NumberOf(*s.gdkScale); f && *f == std::floor(*f)) return Clamp(*f);
  if (s.resources)
    if (std::optional<double> dpi = XftDpiOf(*s.resources)) return Clamp(*dpi / kBaseDpi);
  return 1.0;
}

ScaleSources CurrentScaleSources() { return {Env("BRONTEL_SCALE"), Env("GDK_SCALE"), DisplayResources()}; }

}  // namespace platform::sdl
