#include "platform/os/Clock.h"
#include "platform/os/DynamicLibrary.h"

#include "os_test_support.h"

namespace {

using platform::os::DynamicLibrary;

TEST(DynamicLibraryTest, FindsExportsOfALoadedLibrary) {
  DynamicLibrary lib;
  ASSERT_TRUE(lib.Open("libm.so.6")) << lib.Error();
  auto cosine = lib.Function<double(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_EQ(cosine(0.0), 1.0);

  EXPECT_EQ(lib.Symbol("installhook"), nullptr);
  EXPECT_NE(lib.Error().find("installhook"), std::string::npos) << lib.Error();

  DynamicLibrary moved = std::move(lib);
  EXPECT_FALSE(lib.IsOpen());
  EXPECT_TRUE(moved.IsOpen());
  EXPECT_NE(moved.Symbol("sin"), nullptr);
}

TEST(DynamicLibraryTest, KeepsTheReasonOfAFailedLoad) {
  ostest::TempFolder temp;
  ostest::WriteFile(temp / "KBHook.so", "not a library");
  for (std::string path : {temp / "missing.so", temp / "KBHook.so"}) {
    DynamicLibrary lib;
    EXPECT_FALSE(lib.Open(path));
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_NE(lib.Error().find(path), std::string::npos) << lib.Error();
    EXPECT_EQ(lib.Symbol("enablehook"), nullptr);
  }
}

class FixedTicks : public platform::os::TickSource {
 public:
  std::uint64_t now = 0;
  std::uint64_t Milliseconds() const override { return now; }
};

TEST(TickCountTest, AdvancesWithTheClockOrTheInstalledSource) {
  std::uint64_t before = platform::os::TickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  std::uint64_t after = platform::os::TickCount();
  EXPECT_GE(after - before, 20u);
  EXPECT_LT(after - before, 5000u);

  FixedTicks virtualClock;
  virtualClock.now = 7;
  platform::os::SetTickSource(&virtualClock);
  EXPECT_EQ(platform::os::TickCount(), 7u);
  virtualClock.now = 1007;
  EXPECT_EQ(platform::os::TickCount(), 1007u);
  platform::os::SetTickSource(nullptr);
  EXPECT_GE(platform::os::TickCount(), after);
}

}  // namespace
