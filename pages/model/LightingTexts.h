#pragma once
// The language texts the lighting page and the performance page show: mode
// and direction names and the stage-button text, all in section BUTTONPAGE.

#include <array>
#include <string>

namespace pages {

inline constexpr char kButtonPageSection[] = "BUTTONPAGE";

struct LightingTexts {
  std::array<std::string, 6> modes;       // LEDMODE1 .. LEDMODE6
  std::array<std::string, 4> directions;  // LEDMODEDIR1 .. LEDMODEDIR4

  // Name of mode 1 to 6, or null for any other value.
  const std::string* Mode(int mode) const;
  // Name of direction 1 to 4, or null for any other value.
  const std::string* Direction(int direction) const;
};

// Reads the texts from a language file; missing ones are empty.
LightingTexts LoadLightingTexts(const std::string& languageFile);

// The DPISTAGE text of the stage buttons.
std::string LoadDpiStageText(const std::string& languageFile);

}  // namespace pages
