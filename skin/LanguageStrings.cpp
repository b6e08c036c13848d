#include "skin/LanguageStrings.h"

#include "platform/os/FileSystem.h"
#include "skin/LanguageFileCache.h"
#include "skin/MissingFileNotice.h"

std::string LanguageFilePath(const std::string& programFolder) {
  return platform::os::ResolveCaseInsensitive(programFolder, "Strings.xml");
}

std::string LookupText(const std::string& file, std::string_view section, std::string_view key) {
  std::string text;
  const bool read = LanguageFileCache::Instance().WithDocument(file, [&](XmlDocument& doc) {
    if (!doc.FindChildElement(section)) return;
    // A section may hold a nested section of the same name that holds the key.
    while (true) {
      doc.IntoElement();
      if (doc.FindChildElement(key)) {
        text = doc.GetChildText();
        return;
      }
      if (!doc.FindChildElement(section)) return;
    }
  });
  if (!read) NoteMissingFile("language file", file);
  return text;
}
