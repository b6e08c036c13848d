#include "pages/model/DpiLevels.h"

namespace pages {

int LevelToDpi(int level) { return level <= 8 ? level * 250 : level * 500 - 2000; }

std::string DpiStageLabel(std::string_view stageText, int stage, int level) {
    std::string label(stageText);
    label += ' ';
    label += std::to_string(stage);
    label += "\r\n";
    label += std::to_string(LevelToDpi(level));
    return label;
}

}  // namespace pages
