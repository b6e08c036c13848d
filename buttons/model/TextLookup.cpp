#include "buttons/model/TextLookup.h"

#include "skin/LanguageStrings.h"

#include <utility>

namespace buttons {

TextLookup LanguageTextLookup(std::string languageFile) {
  return [file = std::move(languageFile)](std::string_view section, std::string_view key) {
    return LookupText(file, section, key);
  };
}

}  // namespace buttons
