// A skin file naming pictures that are huge, truncated, not pictures or
// missing: the program starts with the window of the home page, and the page
// of that skin file shows without its picture, its controls still there.

#include <string>

#include <gtest/gtest.h>

#include "common/ControlIds.h"
#include "common/ControlRects.h"
#include "controls/BitmapBtn.h"
#include "tests/hostile/support/HostileProgram.h"

namespace {

using app::Ctl;
using uitest::ProgramHarness;

const platform::Rect kButtonsPageButton = app::ControlRect(app::Ctl::kButtonsPageBtn);

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char type[5], const std::string& data) {
  PutBigEndian(out, std::uint32_t(data.size()));
  const std::string body = std::string(type, 4) + data;
  out += body;
  PutBigEndian(out, Crc32(body));
}

// A well-formed PNG header declaring 30000 x 30000 RGBA pixels (3.6 GB),
// then a few bytes of picture data and the end.
std::string HugePng() {
  std::string png = "\x89PNG\r\n\x1a\n";
  std::string header;
  PutBigEndian(header, 30000);
  PutBigEndian(header, 30000);
  header += std::string("\x08\x06\x00\x00\x00", 5);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
  PutChunk(png, "IEND", "");
  return png;
}

struct Case {
  const char* name;
  const char* file;   // named by skin_button.ini as its Main picture
  std::string bytes;  // its content; none: the file is missing
  bool present = true;
};

TEST(HostileSkinPictures, APageWithoutItsPictureStillShowsItsControls) {
  const std::string real = ProgramHarness::ReadFile(BRONTEL_SOURCE_DIR "/skins/buttons_normal.png");
  ASSERT_GT(real.size(), 100u);
  const Case kCases[] = {
      {"30000 x 30000", "huge.png", HugePng()},
      {"truncated", "cut.png", real.substr(0, real.size() / 2)},
      {"not a picture", "notes.png", "[Screen]\nMain=notes.png\n"},
      {"missing", "absent.png", "", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    hostile::HostileProgram h;
    const std::string skins = h.p.ProgramFolder() + "skins/";
    ProgramHarness::WriteFile(skins + "skin_button.ini", "[Screen]\nMain=" + std::string(c.file) +
                                                             "\n[BUTTONPOS]\n1=Button assignment\n");
    if (c.present) ProgramHarness::WriteFile(skins + c.file, c.bytes);
    h.Check([&] {
      HWND main = h.p.Main();
      app::CConfigDlg& dlg = *h.p.Dialog();
      const platform::Rect home = dlg.GetWindowRect();
      ASSERT_GT(home.Width(), 0);
      h.p.ClickCentre(kButtonsPageButton);
      EXPECT_EQ(dlg.CurrentPage(), app::kButtonsPage);
      EXPECT_EQ(dlg.GetWindowRect(), home);
      // No picture: the page is black; the assignment buttons keep their captions.
      EXPECT_EQ(h.p.H().Pixel(main, 40, 120), platform::Argb(0xFF000000));
      for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(dlg.Controls().Button(Ctl::kAssign1 + i)->GetCaption().empty()) << i;
    });
  }
}

}  // namespace
