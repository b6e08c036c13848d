#pragma once
// Helpers shared by the button model tests: a fake language file, settings
// with factory values, a temporary folder.

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "buttons/model/TextLookup.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsRules.h"

namespace buttonstest {

// Every text is "section/key", so a test sees which text was asked for.
inline buttons::TextLookup FakeText() {
  return [](std::string_view section, std::string_view key) {
    return std::string(section) + "/" + std::string(key);
  };
}

inline std::string PageText(std::string_view key) { return "BUTTONPAGE/" + std::string(key); }

// All five profiles at factory values, slots numbered, `profile` current.
inline std::unique_ptr<settings::MouseSettings> FactorySettings(int profile = 0) {
  auto s = std::make_unique<settings::MouseSettings>();
  settings::ClearSettings(*s);
  for (int p = 0; p < settings::MouseSettings::kProfiles; ++p) settings::SetProfileDefaults(*s, p);
  s->Profile = profile;
  return s;
}

// The shared temporary folder; its path has no separator at its end.
using testsupport::TempFolder;

}  // namespace buttonstest
