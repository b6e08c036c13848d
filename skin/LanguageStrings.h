#pragma once
// Texts the program composes itself come from the language file
// "Strings.xml" in the program folder: root element, sections ("MAIN",
// "BUTTONPAGE"), entries named by their key.

#include <string>
#include <string_view>

// The language file "Strings.xml" of a program folder (ending with "/"),
// its name matched without regard to case.
std::string LanguageFilePath(const std::string& programFolder);

// The text of section/key in the language file; empty when the file can't
// be read or the section or key is missing. Names compare exactly, with
// case. A missing or unreadable file is noted once on standard error.
// Parsed files are reused while they are unchanged (LanguageFileCache);
// a change of the file is seen within LanguageFileCache::kRecheckMs.
std::string LookupText(const std::string& file, std::string_view section, std::string_view key);
