// Language files in other encodings and shapes: UTF-16BE without a
// byte-order mark, Shift_JIS, and 100 000 nested elements before the texts.
// The program starts and its captions come from the file as it is meant.

#include <string>

#include <gtest/gtest.h>

#include "common/ControlIds.h"
#include "controls/BitmapBtn.h"
#include "tests/hostile/support/HostileProgram.h"

namespace {

using app::Ctl;
using uitest::ProgramHarness;

std::string Shipped() { return ProgramHarness::ReadFile(BRONTEL_SOURCE_DIR "/Strings.xml"); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) ADD_FAILURE() << "no " << from << " in the shipped language file";
  else text.replace(at, from.size(), to);
  return text;
}

// The shipped file is ASCII: each byte becomes a big-endian UTF-16 unit.
std::string Utf16BigEndianWithoutMark() {
  const std::string text = Replace(Shipped(), "encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
  std::string out;
  for (char c : text) {
    out += '\0';
    out += c;
  }
  return out;
}

std::string ShiftJis() {
  // "段階" (stage) in Shift_JIS.
  const std::string text = Replace(Shipped(), "encoding=\"UTF-8\"", "encoding=\"Shift_JIS\"");
  return Replace(text, "<DPISTAGE>Stage</DPISTAGE>", "<DPISTAGE>\x92\x69\x8A\x4B</DPISTAGE>");
}

std::string DeeplyNested() {
  constexpr int kDepth = 100000;
  std::string nest;
  for (int i = 0; i < kDepth; ++i) nest += "<a>";
  for (int i = 0; i < kDepth; ++i) nest += "</a>";
  return Replace(Shipped(), "<Strings>", "<Strings>" + nest);
}

struct Case {
  const char* name;
  std::string bytes;
  const char* stageCaption;  // the first DPI stage button
};

TEST(HostileLanguageFile, ProgramStartsWithTheTextsTheFileHolds) {
  const Case kCases[] = {
      {"UTF-16BE without a byte-order mark", Utf16BigEndianWithoutMark(), "Stage 1\r\n500"},
      {"Shift_JIS", ShiftJis(), "\xE6\xAE\xB5\xE9\x9A\x8E 1\r\n500"},
      {"100 000 nested elements", DeeplyNested(), "Stage 1\r\n500"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    hostile::HostileProgram h;
    ProgramHarness::WriteFile(h.p.ProgramFolder() + "Strings.xml", c.bytes);
    h.Check([&] {
      app::CConfigDlg& dlg = *h.p.Dialog();
      EXPECT_EQ(dlg.Controls().Button(Ctl::kDpiStage1)->GetCaption(), c.stageCaption);
      EXPECT_EQ(dlg.MillisecondText(), "ms");
    });
  }
}

}  // namespace
