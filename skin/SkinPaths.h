#pragma once
// Paths of the skin and language files below the program folder. Relative
// parts may be written with "\" or "/"; every name below the program folder
// is matched without regard to case ("Skins" finds "skins").

#include <string>
#include <string_view>

// The program folder followed by `relative`, resolved case-insensitively.
std::string ProgramPath(std::string_view relative);

// A file in the skins folder ("skins/" + name). Empty when the name could
// leave the skins folder or names nothing (empty, absolute, or with an
// empty, "." or ".." part): such names come from skin files, so they are
// refused rather than followed.
std::string SkinsPath(std::string_view name);

// Whether a name read from a skin file stays inside the skins folder.
bool IsSafeSkinName(std::string_view name);
