// Language lookups (served from the parsed-file cache, and parsed afresh),
// parsing a 1 MB XML document, and building a window shape.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "skin/BuildRegionFromBitmap.h"
#include "skin/LanguageFileCache.h"
#include "skin/LanguageStrings.h"
#include "skin/XmlDocument.h"

namespace {

// A language file of about 90 entries, like the program's own.
std::string LanguageText() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Strings>\n<MAIN><FONT>Sans</FONT></MAIN>\n<BUTTONPAGE>\n";
  for (int i = 0; i < 90; ++i)
    text += "  <KEY" + std::to_string(i) + ">Text number " + std::to_string(i) + " &amp; more</KEY" +
            std::to_string(i) + ">\n";
  text += "</BUTTONPAGE>\n</Strings>\n";
  return text;
}

const std::string& LanguageFile() {
  static const std::string path = [] {
    const auto p = std::filesystem::temp_directory_path() / "brontel-bench-Strings.xml";
    std::ofstream(p) << LanguageText();
    // Let the file age past the cache's racy window so cached lookups take
    // the plain status check.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    return p.string();
  }();
  return path;
}

void BM_LookupTextCached(benchmark::State& state) {
  const std::string& file = LanguageFile();
  for (auto _ : state) benchmark::DoNotOptimize(LookupText(file, "BUTTONPAGE", "KEY80"));
}
BENCHMARK(BM_LookupTextCached);

void BM_LookupTextFreshParse(benchmark::State& state) {
  const std::string& file = LanguageFile();
  for (auto _ : state) {
    LanguageFileCache::Instance().Clear();
    benchmark::DoNotOptimize(LookupText(file, "BUTTONPAGE", "KEY80"));
  }
}
BENCHMARK(BM_LookupTextFreshParse);

void BM_ParseOneMegabyte(benchmark::State& state) {
  std::string text = "<?xml version=\"1.0\"?>\n<root>\n";
  for (int i = 0; text.size() < (1u << 20); ++i)
    text += "  <item id=\"" + std::to_string(i) + "\" kind='plain'><name>Item &lt;" + std::to_string(i) +
            "&gt;</name><!-- note --><value><![CDATA[raw <text>]]></value></item>\n";
  text += "</root>\n";
  XmlDocument doc;
  for (auto _ : state) {
    doc.LoadBytes(text);
    benchmark::DoNotOptimize(doc.IsWellFormed());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The shape of an 800 x 600 window with rounded corners and a few holes.
void BM_BuildRegionFromBitmap(benchmark::State& state) {
  platform::Bitmap shape(800, 600, 0xFF336699);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const int dx = x < 40 ? 40 - x : x > 759 ? x - 759 : 0;
      const int dy = y < 40 ? 40 - y : y > 559 ? y - 559 : 0;
      if (dx * dx + dy * dy > 1600 || (x % 100 == 50 && y % 3 == 0)) shape.SetPixel(x, y, 0xFFFFFFFF);
    }
  for (auto _ : state)
    benchmark::DoNotOptimize(BuildRegionFromBitmap(&shape, platform::MakeColorRef(255, 255, 255), 0));
}
BENCHMARK(BM_BuildRegionFromBitmap)->Unit(benchmark::kMillisecond);

}  // namespace
