#pragma once
// Where the program keeps its files: the data folder below the user's
// configuration folder, the settings file in it and the macro folder
// beside that.

#include <string>

namespace app {

struct DataPaths {
  std::string dataFolder;    // <config>/Brontel/GamingMouse/
  std::string settingsFile;  // <data folder>Mouse.ini
  std::string macroFolder;   // <data folder>Macro/
};

// The paths below `configFolder` (ending in "/"); all empty when it is empty.
DataPaths MakeDataPaths(const std::string& configFolder);

// Creates the data folder and the macro folder (mode 0700) where they are
// missing, so the first change is not lost for want of a folder. True when
// both exist afterwards.
bool CreateDataFolders(const DataPaths& paths);

}  // namespace app
