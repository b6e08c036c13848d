// The layer order is kept: every include in a code folder names the folder
// itself or a lower layer that cmake/layers.txt lists for it, and the
// README's code-layout section names the layers in the table's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders above every layer: they may include any of them.
const std::set<std::string> kAboveLayers = {"tests", "bench", "fuzz"};

struct LayerTable {
  std::vector<std::string> order;  // lowest first
  std::map<std::string, std::set<std::string>> mayInclude;
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

LayerTable ParseTable(const std::string& text) {
  LayerTable table;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string folder = line.substr(0, colon);
    table.order.push_back(folder);
    std::istringstream deps(line.substr(colon + 1));
    std::string dep;
    auto& allowed = table.mayInclude[folder];
    while (deps >> dep) allowed.insert(dep);
  }
  return table;
}

std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// One line per include of `text` (a file of layer `layer`) that the table
// forbids: an include of a higher layer runs upward, one of a lower layer
// the table does not list runs across an undeclared dependency.
std::vector<std::string> IncludeProblems(const LayerTable& table, const std::string& layer,
                                         const std::string& fileName, const std::string& text) {
  static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
  const auto rank = [&](const std::string& folder) {
    return std::find(table.order.begin(), table.order.end(), folder) - table.order.begin();
  };
  std::vector<std::string> problems;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string target = TopFolder(match[1]);
    if (target == layer || !table.mayInclude.contains(target)) continue;
    if (table.mayInclude.at(layer).contains(target)) continue;
    const char* why = rank(target) > rank(layer) ? "runs upward" : "is not declared in cmake/layers.txt";
    problems.push_back(fileName + ":" + std::to_string(number) + ": " + layer + " includes " +
                       std::string(match[1]) + ", which " + why);
  }
  return problems;
}

bool IsSource(const fs::path& file) {
  const auto ext = file.extension();
  return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

bool HoldsSources(const fs::path& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && IsSource(entry.path())) return true;
  return false;
}

const fs::path kRoot = BRONTEL_SOURCE_DIR;

LayerTable TreeTable() { return ParseTable(ReadText(kRoot / "cmake" / "layers.txt")); }

TEST(LayerCheck, FindsUpwardAndUndeclaredIncludes) {
  const LayerTable table = ParseTable(
      "# comment: ignored\n"
      "low:\n"
      "side: low\n"
      "mid: low\n"
      "high: low mid\n");
  const std::string file =
      "#include \"mid/Own.h\"\n"       // the folder itself
      "#include \"low/Base.h\"\n"      // declared, lower
      "#include <string>\n"            // not a layer
      "#include <vendor/lib.h>\n"      // not a layer
      "  #  include \"high/Top.h\"\n"  // upward
      "#include \"side/Other.h\"\n";   // lower, not declared
  const std::vector<std::string> expected = {
      "mid/A.cpp:5: mid includes high/Top.h, which runs upward",
      "mid/A.cpp:6: mid includes side/Other.h, which is not declared in cmake/layers.txt",
  };
  EXPECT_EQ(IncludeProblems(table, "mid", "mid/A.cpp", file), expected);
  EXPECT_TRUE(
      IncludeProblems(table, "high", "high/B.cpp", "#include \"mid/X.h\"\n#include \"low/Y.h\"\n").empty());
}

TEST(LayerCheck, TableListsOnlyLowerLayers) {
  const LayerTable table = TreeTable();
  ASSERT_FALSE(table.order.empty());
  for (std::size_t i = 0; i < table.order.size(); ++i) {
    const std::string& folder = table.order[i];
    EXPECT_TRUE(fs::is_directory(kRoot / folder)) << folder;
    for (const std::string& dep : table.mayInclude.at(folder)) {
      const auto at = std::find(table.order.begin(), table.order.begin() + i, dep);
      EXPECT_NE(at, table.order.begin() + i) << folder << " lists " << dep << ", which is not a lower layer";
    }
  }
}

TEST(LayerCheck, EveryCodeFolderIsInTheTable) {
  const LayerTable table = TreeTable();
  for (const auto& entry : fs::directory_iterator(kRoot)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.starts_with(".") || name.starts_with("build")) continue;
    if (table.mayInclude.contains(name) || kAboveLayers.contains(name)) continue;
    EXPECT_FALSE(HoldsSources(entry.path())) << name << "/ holds code but is not in cmake/layers.txt";
  }
}

TEST(LayerCheck, TreeIncludesRunDownwardAlongTheTable) {
  const LayerTable table = TreeTable();
  std::vector<std::string> problems;
  std::size_t files = 0;
  for (const std::string& layer : table.order) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / layer)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      ++files;
      const auto found =
          IncludeProblems(table, layer, fs::relative(entry.path(), kRoot).string(), ReadText(entry.path()));
      problems.insert(problems.end(), found.begin(), found.end());
    }
  }
  EXPECT_GT(files, 0u);
  std::string report;
  for (const auto& p : problems) report += p + "\n";
  EXPECT_TRUE(problems.empty()) << report;
}

TEST(LayerCheck, ReadmeNamesTheLayersInTheTableOrder) {
  const LayerTable table = TreeTable();
  const std::string readme = ReadText(kRoot / "README.md");
  const auto start = readme.find("## Layout of the code");
  ASSERT_NE(start, std::string::npos);
  const auto end = readme.find("\n## ", start + 1);
  std::istringstream section(readme.substr(start, end == std::string::npos ? end : end - start));
  static const std::regex folderLine(R"(^    ([a-z]+)/)");
  std::vector<std::string> named;
  std::string line;
  while (std::getline(section, line)) {
    std::smatch match;
    if (std::regex_search(line, match, folderLine) && table.mayInclude.contains(match[1]))
      named.push_back(match[1]);
  }
  EXPECT_EQ(named, table.order);
}

}  // namespace
