#include "pages/model/LightingTexts.h"

#include "skin/LanguageStrings.h"

namespace pages {

const std::string* LightingTexts::Mode(int mode) const {
  return mode >= 1 && mode <= int(modes.size()) ? &modes[mode - 1] : nullptr;
}

const std::string* LightingTexts::Direction(int direction) const {
  return direction >= 1 && direction <= int(directions.size()) ? &directions[direction - 1] : nullptr;
}

LightingTexts LoadLightingTexts(const std::string& languageFile) {
  LightingTexts texts;
  for (std::size_t i = 0; i < texts.modes.size(); ++i)
    texts.modes[i] = LookupText(languageFile, kButtonPageSection, "LEDMODE" + std::to_string(i + 1));
  for (std::size_t i = 0; i < texts.directions.size(); ++i)
    texts.directions[i] = LookupText(languageFile, kButtonPageSection, "LEDMODEDIR" + std::to_string(i + 1));
  return texts;
}

std::string LoadDpiStageText(const std::string& languageFile) {
  return LookupText(languageFile, kButtonPageSection, "DPISTAGE");
}

}  // namespace pages
