// The generator itself: it draws every picture the skin files and the
// program name, draws the same bytes every time, keeps each control's lit
// look inside the control, and reports a folder it can't write to.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "skin/SkinFile.h"
#include "tests/tools/skingen_layout.h"
#include "tools/skingen/ElementPainter.h"
#include "tools/skingen/JpegWriter.h"
#include "tools/skingen/SkinGenerator.h"

namespace {

namespace fs = std::filesystem;
using skingen::Element;
using skingen::ElementKind;
using skingen::Look;

using testsupport::TempFolder;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> WriteInto(const std::string& folder) {
  std::vector<std::string> written;
  std::string error;
  EXPECT_TRUE(skingen::SkinGenerator::Write(folder, written, error)) << error;
  return written;
}

TEST(SkinGenerator, WritesEveryPictureTheSkinFilesAndTheProgramName) {
  TempFolder dir;
  ASSERT_FALSE(dir.path().empty());
  const std::vector<std::string> written = WriteInto(dir.path());
  const std::set<std::string> files(written.begin(), written.end());

  std::set<std::string> needed = {
      "arrow1.png", "arrow2.png", "arrow3.png", "bar1.png", "bar2.png", "bar3.png", "bar4.png",
      "rgb_sel.png", "1menu_normal.png", "1menu_over.png", "1menu_down.png", "2menu_normal.png",
      "3menu_normal.png", "4menu_normal.png", "12menu_normal.png", "13menu_normal.png",
      "14menu_normal.png", "menu_normal.png", "menu_over.png", "menu_down.png",
      "button_menu1_normal.png", "button_menu1_over.png", "button_menu1_down.png",
      "macro_menu_n.jpg"};
  for (const char* ini : {"skin_main.ini", "skin_button.ini", "skin_advance.ini", "skin_color.ini",
                          "skin_macro.ini", "skin_shift.ini", "skin_singlekey.ini",
                          "skin_gunfire.ini", "skin_Xshoot.ini"}) {
    const SkinFile skin(skingentest::ShippedSkins() + ini);
    for (const char* key : {"Main", "Over", "Down", "ValueMain", "ValueOver"}) {
      const std::string name = skin.ScreenImageName(key);
      if (!name.empty()) needed.insert(name);
    }
  }
  for (const std::string& name : needed) {
    EXPECT_TRUE(files.count(name)) << name << " is not drawn";
    // The shipped copy is there and has the drawn size.
    const platform::Bitmap drawn = platform::LoadImageFile(dir.path() + "/" + name);
    const platform::Bitmap shipped = skingentest::LoadShipped(name);
    EXPECT_FALSE(drawn.IsEmpty()) << name;
    EXPECT_EQ(drawn.GetSize(), shipped.GetSize()) << name << ": regenerate skins/";
  }
}

TEST(SkinGenerator, DrawsTheSameBytesEveryTime) {
  TempFolder a, b;
  const std::vector<std::string> written = WriteInto(a.path());
  EXPECT_EQ(WriteInto(b.path()), written);
  for (const std::string& name : written)
    EXPECT_EQ(Slurp(a.path() + "/" + name), Slurp(b.path() + "/" + name)) << name;
}

TEST(SkinGenerator, ReportsAFolderItCannotWrite) {
  TempFolder dir;
  const std::string missing = dir.path() + "/no/such/folder";
  std::vector<std::string> written;
  std::string error;
  EXPECT_FALSE(skingen::SkinGenerator::Write(missing, written, error));
  EXPECT_EQ(error.rfind(missing, 0), 0u) << error;
  EXPECT_TRUE(written.empty());
}

TEST(JpegWriter, KeepsColorsInTheirChannels) {
  TempFolder dir;
  platform::Bitmap bmp(16, 16, platform::MakeArgb(255, 200, 30, 10));
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) bmp.SetPixel(x, y, platform::MakeArgb(255, 10, 40, 220));
  const std::string path = dir.path() + "/two.jpg";
  ASSERT_TRUE(skingen::JpegWriter::Save(bmp, path, 95));
  const platform::Bitmap back = platform::LoadImageFile(path);
  ASSERT_EQ(back.GetSize(), bmp.GetSize());
  for (const platform::Point p : {platform::Point{3, 8}, platform::Point{12, 8}}) {
    const platform::Argb want = bmp.GetPixel(p.x, p.y), got = back.GetPixel(p.x, p.y);
    EXPECT_NEAR(platform::ArgbR(got), platform::ArgbR(want), 16) << p.x;
    EXPECT_NEAR(platform::ArgbG(got), platform::ArgbG(want), 16) << p.x;
    EXPECT_NEAR(platform::ArgbB(got), platform::ArgbB(want), 16) << p.x;
  }
  EXPECT_FALSE(skingen::JpegWriter::Save(platform::Bitmap(), dir.path() + "/empty.jpg", 95));
  EXPECT_FALSE(skingen::JpegWriter::Save(bmp, dir.path() + "/no/such/folder/x.jpg", 95));
}

// A button shows only what lies under it, so a lit look that spills out of
// its rectangle (a glow, say) would be cut off with a hard edge.
TEST(ElementPainter, ControlsStayInsideTheirRectangles) {
  const ElementKind kinds[] = {
      ElementKind::PushButton, ElementKind::Tab,           ElementKind::PageButton,
      ElementKind::LinkButton, ElementKind::CloseButton,   ElementKind::MinimiseButton,
      ElementKind::OptionButton, ElementKind::Switch,      ElementKind::StageCard,
      ElementKind::DropDown,   ElementKind::SliderGroove,  ElementKind::MouseMenuButton,
      ElementKind::RecordButton, ElementKind::StopButton,    ElementKind::StepUpButton,
      ElementKind::StepDownButton};
  const platform::Rect r{20, 20, 120, 50};
  const platform::Argb background = platform::MakeArgb(255, 1, 2, 3);
  for (ElementKind kind : kinds)
    for (Look look : {Look::Idle, Look::Lit}) {
      platform::Bitmap bmp(140, 70, background);
      skingen::SkinPainter p(bmp);
      skingen::ElementPainter::Draw(p, Element{kind, r}, look);
      int outside = 0, inside = 0;
      for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
          const bool changed = bmp.GetPixel(x, y) != background;
          (r.Contains(platform::Point{x, y}) ? inside : outside) += changed;
        }
      EXPECT_EQ(outside, 0) << int(kind) << (look == Look::Lit ? " lit" : " idle");
      EXPECT_GT(inside, 0) << int(kind);
    }
}

}  // namespace
