#pragma once
// How the button model gets the language file's texts: a function of
// (section, key). The program binds it to LookupText on its Strings.xml;
// tests pass a fake.

#include <functional>
#include <string>
#include <string_view>

namespace buttons {

using TextLookup = std::function<std::string(std::string_view section, std::string_view key)>;

// LookupText on `languageFile`: an empty text when anything is missing.
TextLookup LanguageTextLookup(std::string languageFile);

}  // namespace buttons
