// Skin files, screen images, button images, picture loading, and the
// missing-file notice, over a temporary program folder.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "platform/gfx/ImageCodec.h"
#include "platform/os/Folders.h"
#include "skin/SkinFile.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Bitmap;

// A small picture whose pixels tell where they are.
Bitmap Numbered(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, platform::MakeArgb(255, uint8_t(x * 20), uint8_t(y * 20), 7));
  return b;
}

class SkinFolderTest : public testing::Test {
 protected:
  void SetUp() override { platform::os::SetProgramFolder(dir_.prefix()); }
  void TearDown() override { platform::os::SetProgramFolder(""); }

  void WritePng(const std::string& relative, const Bitmap& b) {
    const std::string path = dir_.Write(relative, "");
    ASSERT_TRUE(platform::SavePng(b, path));
  }

  testsupport::TempFolder dir_;
};

TEST_F(SkinFolderTest, CaptionsAndScreenImages) {
  dir_.Write("skins/skin_main.ini",
             "[Screen]\nMain=main.png\nOver = over.png \n"
             "[BUTTONPOS]\n1=Home\n75=Last one\n"
             "[MACRODISPLAY]\n1=Macro name\n");
  WritePng("skins/main.png", Numbered(6, 4));
  const SkinFile skin = SkinFile::Named("skin_main.ini");
  EXPECT_EQ(skin.Caption(1), "Home");
  EXPECT_EQ(skin.Caption(75), "Last one");
  EXPECT_EQ(skin.Caption(2), "");
  EXPECT_EQ(skin.MacroDisplayCaption(), "Macro name");
  EXPECT_EQ(skin.ScreenImageName("Over"), "over.png");
  EXPECT_EQ(skin.ScreenImageName("Down"), "");
  const Bitmap main = skin.LoadScreenImage("Main");
  EXPECT_EQ(main, Numbered(6, 4));
  EXPECT_EQ(SkinWindowSize(main), (platform::Size{6, 4}));
  EXPECT_TRUE(skin.LoadScreenImage("Down").IsEmpty());  // no such key
}

// Rectangles of the "PLACES" section: four whole numbers of a non-empty
// rectangle, blanks allowed around them; anything else places nothing and
// is named on standard error.
TEST_F(SkinFolderTest, PlacesAreFourNumbersOfANonEmptyRectangle) {
  struct Case {
    const char* value;
    std::optional<platform::Rect> place;
  };
  const Case kCases[] = {
      {"1,2,30,40", platform::Rect{1, 2, 30, 40}},
      {" 1 , 2 ,30 , 40 ", platform::Rect{1, 2, 30, 40}},  // the INI reader trims the ends
      {"-5,0,10,10", platform::Rect{-5, 0, 10, 10}},
      {"1,2,30", std::nullopt},
      {"1,2,30,40,50", std::nullopt},
      {"1,2,30,40x", std::nullopt},
      {"a,2,30,40", std::nullopt},
      {"1;2;30;40", std::nullopt},
      {"30,2,1,40", std::nullopt},   // right before left
      {"1,40,30,40", std::nullopt},  // no height
      {"1,2,30,99999999999", std::nullopt},
  };
  std::string ini = "[PLACES]\n";
  for (std::size_t i = 0; i < std::size(kCases); ++i) ini += "K" + std::to_string(i) + "=" + kCases[i].value + "\n";
  dir_.Write("skins/skin_advance.ini", ini);
  const SkinFile skin = SkinFile::Named("skin_advance.ini");
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(skin.Place("K" + std::to_string(i)), kCases[i].place) << kCases[i].value;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.empty(), kCases[i].place.has_value()) << kCases[i].value << ": " << err;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(skin.Place("Missing"), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a control the skin does not place is no fault";
}

TEST_F(SkinFolderTest, SkinWithoutCaptionsStillHasPictures) {
  dir_.Write("skins/skin_button.ini", "[Screen]\nMain=b.png\n");
  WritePng("skins/b.png", Numbered(3, 3));
  const SkinFile skin = SkinFile::Named("skin_button.ini");
  for (int key : {1, 4, 18, 71}) EXPECT_EQ(skin.Caption(key), "") << key;
  EXPECT_FALSE(skin.LoadScreenImage("Main").IsEmpty());
}

TEST_F(SkinFolderTest, NamesMatchWithoutRegardToCase) {
  dir_.Write("Skins/Skin_XShoot.INI", "[Screen]\nMain=X_Main.PNG\n[BUTTONPOS]\n7=Shoot\n");
  WritePng("Skins/x_main.png", Numbered(5, 2));
  WritePng("Skins/Arrow1.PNG", Numbered(2, 2));
  const SkinFile skin = SkinFile::Named("skin_Xshoot.ini");
  EXPECT_EQ(skin.Caption(7), "Shoot");
  EXPECT_EQ(SkinWindowSize(skin.LoadScreenImage("Main")), (platform::Size{5, 2}));
  EXPECT_EQ(LoadProgramImage("skins\\arrow1.png"), Numbered(2, 2));
}

TEST_F(SkinFolderTest, MissingFilesGiveEmptyValuesAndOneNoticeEach) {
  dir_.Write("skins/skin_color.ini", "[Screen]\nMain=gone.png\n");
  testing::internal::CaptureStderr();
  const SkinFile missing = SkinFile::Named("skin_absent.ini");
  EXPECT_EQ(missing.Caption(1), "");
  EXPECT_TRUE(missing.LoadScreenImage("Main").IsEmpty());
  const SkinFile color = SkinFile::Named("skin_color.ini");
  const Bitmap main = color.LoadScreenImage("Main");
  EXPECT_TRUE(main.IsEmpty());
  EXPECT_EQ(SkinWindowSize(main), (platform::Size{0, 0}));
  (void)color.LoadScreenImage("Main");  // the same picture again: no second line
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "brontel-config: skin file missing or unreadable: " + dir_.prefix() +
                     "skins/skin_absent.ini\n"
                     "brontel-config: picture missing or unreadable: " + dir_.prefix() +
                     "skins/gone.png\n");
}

TEST_F(SkinFolderTest, PictureNamesMayNotLeaveTheSkinsFolder) {
  WritePng("secret.png", Numbered(2, 2));
  WritePng("skins/sub/pic.png", Numbered(3, 1));
  dir_.Write("skins/skin_macro.ini", "[Screen]\nMain=../secret.png\nOver=" + dir_.prefix() +
                                         "secret.png\nDown=sub\\pic.png\n");
  const SkinFile skin = SkinFile::Named("skin_macro.ini");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(skin.LoadScreenImage("Main").IsEmpty());
  EXPECT_TRUE(skin.LoadScreenImage("Over").IsEmpty());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(skin.LoadScreenImage("Down"), Numbered(3, 1));  // a subfolder is fine
}

TEST(SkinPathsTest, SafeNames) {
  struct Case {
    const char* name;
    bool safe;
  };
  const Case cases[] = {
      {"main.png", true}, {"sub/a.png", true}, {"sub\\a.png", true}, {"", false},
      {"/etc/x.png", false}, {"\\x.png", false}, {"..", false}, {"a/../b.png", false},
      {"..\\b.png", false}, {"a//b.png", false}, {"./a.png", false}, {"a/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeSkinName(c.name), c.safe) << c.name;
}

TEST(ButtonImageTest, CutsTheButtonsRectangle) {
  const Bitmap screen = Numbered(6, 5);
  const Bitmap cut = CutButtonImage(screen, platform::Rect::FromXYWH(2, 1, 3, 2));
  ASSERT_EQ(cut.GetSize(), (platform::Size{3, 2}));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(cut.GetPixel(x, y), screen.GetPixel(x + 2, y + 1));
  EXPECT_TRUE(CutButtonImage(screen, platform::Rect::FromXYWH(10, 10, 3, 3)).IsEmpty());
  EXPECT_TRUE(CutButtonImage(Bitmap(), platform::Rect::FromXYWH(0, 0, 3, 3)).IsEmpty());
}

TEST(ButtonImageTest, StateImagesComeFromMainAndHoverPictures) {
  const Bitmap main(8, 8, 0xFF000010);
  const Bitmap hover(8, 8, 0xFF000020);
  const platform::Rect rect = platform::Rect::FromXYWH(1, 2, 3, 4);
  const ButtonStateImages withHover = CutButtonStateImages(ButtonLook::kHover, main, hover, rect);
  EXPECT_EQ(withHover.normal, Bitmap(3, 4, 0xFF000010));
  EXPECT_EQ(withHover.over, Bitmap(3, 4, 0xFF000020));
  EXPECT_EQ(withHover.down, Bitmap(3, 4, 0xFF000020));
  EXPECT_EQ(withHover.disabled, Bitmap(3, 4, 0xFF000010));
  const ButtonStateImages plain = CutButtonStateImages(ButtonLook::kPlain, main, hover, rect);
  EXPECT_EQ(plain.over, Bitmap(3, 4, 0xFF000010));
  EXPECT_EQ(plain.down, Bitmap(3, 4, 0xFF000010));
}

TEST(LoadPictureFileTest, DecodesOrGivesZeroSize) {
  testsupport::TempFolder dir;
  const std::string png = dir.Write("menu.png", "");
  ASSERT_TRUE(platform::SavePng(Numbered(7, 3), png));
  // A 2 x 1 bottom-up 24-bit BMP: blue, then red.
  const std::string bmpBytes = std::string("BM", 2) + std::string("\x3E\0\0\0\0\0\0\0\x36\0\0\0", 12) +
                               std::string("\x28\0\0\0\x02\0\0\0\x01\0\0\0\x01\0\x18\0", 16) +
                               std::string(24, '\0').replace(4, 4, "\x08\0\0\0", 4) +
                               std::string("\xFF\0\0\0\0\xFF\0\0", 8);
  const std::string bmp = dir.Write("menu.bmp", bmpBytes);
  const std::string garbage = dir.Write("menu_n.jpg", "\xFF\xD8\xFF garbage that is no picture");

  Bitmap bitmap;
  EXPECT_EQ(LoadPictureFile(png, bitmap), (platform::Size{7, 3}));
  EXPECT_EQ(bitmap, Numbered(7, 3));
  EXPECT_EQ(LoadPictureFile(bmp, bitmap), (platform::Size{2, 1}));
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0xFFFF0000u);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadPictureFile(garbage, bitmap), (platform::Size{0, 0}));
  EXPECT_TRUE(bitmap.IsEmpty());  // what it held before is gone
  EXPECT_EQ(LoadPictureFile(dir / "none.jpg", bitmap), (platform::Size{0, 0}));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(garbage), std::string::npos);
  EXPECT_NE(err.find(dir / "none.jpg"), std::string::npos);
}

}  // namespace
