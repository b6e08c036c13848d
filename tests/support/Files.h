#pragma once
// Whole-file reading and writing for tests.

#include <string>
#include <string_view>

namespace testsupport {

// The file's bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);
// Replaces the file with `bytes`, making its folder first. Throws
// std::runtime_error when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);

}  // namespace testsupport
