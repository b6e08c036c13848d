#pragma once
// Helpers shared by the page model tests: a record with factory values, a
// notifier that records what was posted, and a temporary folder.

#include "pages/model/PageChange.h"
#include "settings/DeviceNotifier.h"
#include "settings/MouseSettings.h"
#include "settings/SettingsRules.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingNotifier.h"
#include "tests/support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace pagestest {

// Factory values everywhere, profile 0 current.
inline std::unique_ptr<settings::MouseSettings> FactoryRecord() {
  auto record = std::make_unique<settings::MouseSettings>();
  for (int i = 0; i < settings::MouseSettings::kProfiles; ++i) settings::SetProfileDefaults(*record, i);
  record->Profile = 0;
  return record;
}

// The shared recording notifier and what it keeps.
using testsupport::Posted;
using testsupport::RecordingNotifier;

// Readable failures for the change a handler returns.
inline std::ostream& operator<<(std::ostream& out, const pages::DeviceMessage& m) {
  return out << Posted{m.message, m.wParam, m.lParam};
}

}  // namespace pagestest

namespace pages {
inline void PrintTo(const PageChange& change, std::ostream* out) {
  static const char* const kSaves[] = {"no save", "save settings", "save polling rate"};
  *out << kSaves[int(change.save)] << ", ";
  if (change.post) pagestest::operator<<(*out, *change.post);
  else *out << "no message";
  if (change.unplugExpected) *out << ", unplug expected";
}
}  // namespace pages

namespace pagestest {

// The shared temporary folder; its path has no separator at its end.
using testsupport::TempFolder;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace pagestest
