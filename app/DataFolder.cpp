#include "app/DataFolder.h"

#include "platform/os/Folders.h"

namespace app {

DataPaths MakeDataPaths(const std::string& configFolder) {
  if (configFolder.empty()) return {};
  DataPaths p;
  p.dataFolder = configFolder + "Brontel/GamingMouse/";
  p.settingsFile = p.dataFolder + "Mouse.ini";
  p.macroFolder = p.dataFolder + "Macro/";
  return p;
}

bool CreateDataFolders(const DataPaths& paths) {
  if (paths.dataFolder.empty()) return false;
  return platform::os::CreateFolderChain(paths.dataFolder, 0700) &&
         platform::os::CreateFolderChain(paths.macroFolder, 0700);
}

}  // namespace app
