#include "app/WriteFailureText.h"

#include "skin/LanguageStrings.h"

namespace app {

std::string WriteFailureText(const std::string& languageFile, const std::string& file,
                             const std::string& reason) {
  const std::string pattern = LookupText(languageFile, "BUTTONPAGE", "SAVEFAILED");
  if (pattern.empty()) return file + ": " + reason;
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      text += pattern[i + 1] == '1' ? file : reason;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace app
