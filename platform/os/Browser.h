#pragma once
// The desktop's default web browser as a command line: $BROWSER if set, else
// the Exec= line of the desktop entry that xdg-mime names as the handler of
// http addresses. The raw text is returned; callers do their own trimming,
// quote removal and search for the program path.

#include <string>

namespace platform::os {

// Empty when no browser can be found.
std::string DefaultBrowserCommandLine();

// The Exec= value of the desktop entry `desktopId` (such as "firefox.desktop"),
// looked up in $XDG_DATA_HOME/applications, then each of
// $XDG_DATA_DIRS/applications, with field codes removed. Empty when not found
// or when the id is not a plain file name.
std::string DesktopEntryCommandLine(const std::string& desktopId);

// Removes the field codes (%u %U %f %F %i %c %k ...) of an Exec value; "%%"
// becomes "%". Blanks left around a removed code are trimmed at the ends.
std::string RemoveFieldCodes(const std::string& exec);

}  // namespace platform::os
