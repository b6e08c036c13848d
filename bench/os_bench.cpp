// OS services on the paths the program takes often: posting a message to a
// window of another process, and finding a skin file whatever its case.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/Endpoint.h"
#include "platform/os/FileSystem.h"

namespace {

std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brontel-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

void BM_EndpointPostAndReceive(benchmark::State& state) {
    const std::string runtime = MakeTempFolder();
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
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
    std::filesystem::remove_all(runtime);
}
BENCHMARK(BM_EndpointPostAndReceive);

// A skins folder of 300 pictures, looked up with the wrong case.
void BM_ResolveCaseInsensitive(benchmark::State& state) {
    const std::string root = MakeTempFolder();
    std::filesystem::create_directory(root + "/skins");
    for (int i = 0; i < 300; ++i) std::ofstream(root + "/skins/picture_" + std::to_string(i) + ".png");
    std::ofstream(root + "/skins/skin_Xshoot.ini");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::os::ResolveCaseInsensitive(root, "Skins/Skin_xshoot.INI"));
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ResolveCaseInsensitive);

void BM_ResolveExactCase(benchmark::State& state) {
    const std::string root = MakeTempFolder();
    std::filesystem::create_directory(root + "/skins");
    std::ofstream(root + "/skins/skin_Xshoot.ini");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::os::ResolveCaseInsensitive(root, "skins/skin_Xshoot.ini"));
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_ResolveExactCase);

}  // namespace
