#pragma once
// Helpers shared by the settings tests: a temporary data folder and whole-file
// reading and writing.

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace settingstest {

// The shared temporary folder; its path has no separator at its end.
using testsupport::TempFolder;

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Fixture(const std::string& name) {
  return ReadFile(std::string(BRONTEL_TEST_DATA) + "/" + name);
}

}  // namespace settingstest
