// Feeds each input of a fuzz target's seed corpus to the target once. The
// target checks its own properties and aborts on a failed one, so a test
// fails by crashing, with the property printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
    if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class Replay : public testing::TestWithParam<std::string> {};

TEST_P(Replay, InputKeepsEveryProperty) {
  std::ifstream in(std::string(FUZZ_CORPUS) + "/" + GetParam(), std::ios::binary);
  ASSERT_TRUE(in) << GetParam();
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The suite is named after the target (FUZZ_TARGET, e.g. xml).
#define INSTANTIATE_FOR(target) \
  INSTANTIATE_TEST_SUITE_P(target, Replay, testing::ValuesIn(CorpusFiles()), TestName)
INSTANTIATE_FOR(FUZZ_TARGET);

}  // namespace
