// OS services on the paths the program takes often: posting a message to a
// window of another process, and finding a skin file whatever its case.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/Endpoint.h"
#include "platform/os/FileSystem.h"
#include "tests/support/EnvGuard.h"
#include "tests/support/TempFolder.h"

namespace {

void BM_EndpointPostAndReceive(benchmark::State& state) {
  const testsupport::TempFolder runtime("bench");
  const testsupport::EnvGuard runtimeEnv("XDG_RUNTIME_DIR", runtime.path());
  std::optional<platform::os::Endpoint> endpoint = platform::os::Endpoint::Bind("BrontelMouseHid");
  if (!endpoint) {
    state.SkipWithError("no endpoint");
    return;
  }
  for (auto _ : state) {
    platform::os::PostToTitle("BrontelMouseHid", 0x513, 1, 2);
    benchmark::DoNotOptimize(endpoint->ReceiveOne());
  }
  endpoint.reset();
}
BENCHMARK(BM_EndpointPostAndReceive);

// A skins folder of 300 pictures, looked up with the wrong case.
void BM_ResolveCaseInsensitive(benchmark::State& state) {
  const testsupport::TempFolder folder("bench");
  const std::string& root = folder.path();
  std::filesystem::create_directory(root + "/skins");
  for (int i = 0; i < 300; ++i) std::ofstream(root + "/skins/picture_" + std::to_string(i) + ".png");
  std::ofstream(root + "/skins/skin_Xshoot.ini");
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::os::ResolveCaseInsensitive(root, "Skins/Skin_xshoot.INI"));
  }
}
BENCHMARK(BM_ResolveCaseInsensitive);

void BM_ResolveExactCase(benchmark::State& state) {
  const testsupport::TempFolder folder("bench");
  const std::string& root = folder.path();
  std::filesystem::create_directory(root + "/skins");
  std::ofstream(root + "/skins/skin_Xshoot.ini");
  for (auto _ : state) {
    benchmark::DoNotOptimize(platform::os::ResolveCaseInsensitive(root, "skins/skin_Xshoot.ini"));
  }
}
BENCHMARK(BM_ResolveExactCase);

}  // namespace
