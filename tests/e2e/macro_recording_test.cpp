// Recording a macro with the real hook library: a new macro gets its file
// and its place in MACRO_LIST; keys typed between start and stop (and only
// those) become press and release entries with delays between them, written
// to the macro file and announced with 0x514.

#include <cstdlib>
#include <thread>

#include "tests/e2e/support/Journey.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

using layout::Page;

struct Entry {
  int kindAndFlag;
  int data;
  bool operator==(const Entry&) const = default;
};

void PrintTo(const Entry& e, std::ostream* os) { *os << std::hex << "{0x" << e.kindAndFlag << ", 0x" << e.data << "}"; }

// The first `count` entries of a macro file's entry block (hex digits, three
// bytes an entry), delays left out.
std::vector<Entry> KeyEntries(const std::string& hex, int count) {
  std::vector<Entry> out;
  for (int i = 0; i < count && size_t(i * 6 + 6) <= hex.size(); ++i) {
    const int kind = int(std::strtol(hex.substr(size_t(i) * 6, 2).c_str(), nullptr, 16));
    const int data = int(std::strtol(hex.substr(size_t(i) * 6 + 2, 2).c_str(), nullptr, 16));
    if ((kind & 0x7F) != 6) out.push_back({kind, data});
  }
  return out;
}

class MacroRecording : public Journey {};

TEST_F(MacroRecording, TypedKeysBecomeEntries) {
  ASSERT_TRUE(StartService());
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(WaitForPage(Page::kHome));
  ASSERT_TRUE(Click(layout::Route(Page::kMacro).homeButton));
  ASSERT_TRUE(WaitForPage(Page::kMacro));

  ASSERT_TRUE(Click(layout::kNewMacro));
  ASSERT_TRUE(WaitForSetting("MACRO_LIST", "0", "Macro1"));
  const std::string macroFile = DataDir() + "Macro/Macro1.macro";

  // Keys before the start and after the stop are not recorded.
  ASSERT_TRUE(X().Xdotool({"key", "c"}));
  ASSERT_TRUE(Click(layout::kStartRecording));
  ASSERT_TRUE(X().Xdotool({"key", "--delay", "100", "a", "b"}));
  const size_t from = ServiceLineCount();
  ASSERT_TRUE(Click(layout::kStopRecording));
  size_t notice = 0;
  ASSERT_TRUE(WaitForServiceLine("recv 0x514 ", {"wParam=0 lParam=0 |", "0=\"Macro1\"", "block=ok"}, from, &notice));
  // Press and release of A, then of B, with the recorded delays between
  // them: seven entries.
  EXPECT_NE(Service().Lines()[notice].find("entries=7"), std::string::npos) << Service().Lines()[notice];
  ASSERT_TRUE(X().Xdotool({"key", "d"}));
  std::this_thread::sleep_for(300ms);  // time for a key that should not be taken

  const std::optional<std::string> text = ReadText(macroFile);
  ASSERT_TRUE(text.has_value()) << "no " << macroFile;
  const std::optional<std::string> count = IniValue(*text, "Setting", "Count");
  EXPECT_EQ(count, "7");
  const std::vector<Entry> expected = {{0x84, 0x04}, {0x04, 0x04}, {0x84, 0x05}, {0x04, 0x05}};
  EXPECT_EQ(KeyEntries(IniValue(*text, "Setting", "MacroSetting_0").value_or(""), std::atoi(count.value_or("0").c_str())),
            expected);
  EXPECT_EQ(ServiceLineCount(), notice + 1) << "a message after the recording: " << Service().Lines().back();
}

}  // namespace
}  // namespace e2e
