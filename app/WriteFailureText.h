#pragma once
// The text of the message box that tells the user a file was not written,
// from the language file: BUTTONPAGE/SAVEFAILED with "%1" for the file and
// "%2" for the reason. A language file without it gives "<file>: <reason>".

#include <string>

namespace app {

std::string WriteFailureText(const std::string& languageFile, const std::string& file,
                             const std::string& reason);

}  // namespace app
