#pragma once
// Small file-system queries, and the case-insensitive look-up that makes
// "Skins/Skin_xshoot.INI" find "skins/skin_Xshoot.ini".

#include <string>

namespace platform::os {

bool FileExists(const std::string& path);   // anything at the path (symlinks followed)
bool IsDirectory(const std::string& path);  // a directory at the path (symlinks followed)

// Resolves `relative` below the folder `base` component by component, each
// matched without regard to ASCII case; an exact match is preferred. Returns
// base + the real names of the components found, followed by the remaining
// components as given once one does not match (so a file about to be created
// lands in the existing folder). "." and ".." are kept as they are.
std::string ResolveCaseInsensitive(const std::string& base, const std::string& relative);

// True when `name` can be used as one file name: not empty, no "/" or NUL,
// not "." or "..".
bool IsPlainFileName(const std::string& name);

// ResolveCaseInsensitive below the program folder.
std::string ProgramFile(const std::string& relative);

}  // namespace platform::os
