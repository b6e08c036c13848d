#include "pages/model/DpiLevels.h"

namespace pages {

std::int64_t LevelToDpi(int level) {
  const std::int64_t l = level;
  return l <= 8 ? l * 250 : l * 500 - 2000;
}

std::string DpiStageLabel(std::string_view stageText, int stage, int level) {
  std::string label(stageText);
  label += ' ';
  label += std::to_string(stage);
  label += "\r\n";
  label += std::to_string(LevelToDpi(level));
  return label;
}

}  // namespace pages
