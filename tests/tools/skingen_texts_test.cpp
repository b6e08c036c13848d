// The shipped texts: every caption key each window reads from its skin
// file, and every key the program looks up in the language file.

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

#include "skin/LanguageStrings.h"
#include "skin/SkinFile.h"
#include "skin/XmlDocument.h"
#include "tests/tools/skingen_layout.h"

namespace {

using skingentest::ShippedSkins;

std::vector<int> Range(int from, int to) {
  std::vector<int> v;
  for (int k = from; k <= to; ++k) v.push_back(k);
  return v;
}

std::vector<int> Join(std::vector<std::vector<int>> parts) {
  std::vector<int> v;
  for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

struct SkinCaptions {
  const char* file;
  std::vector<int> keys;
};

TEST(SkinTexts, EveryCaptionKeyOfEveryWindowHasAText) {
  const std::vector<SkinCaptions> files = {
      {"skin_main.ini", {10, 12, 13, 14, 17, 72, 74, 75}},
      {"skin_button.ini", {1, 4, 5, 6, 7, 8, 18, 71}},
      {"skin_advance.ini", Join({Range(1, 12), Range(16, 25), Range(71, 74)})},
      {"skin_color.ini", Join({Range(1, 7), {43, 71}})},
      {"skin_macro.ini", Join({Range(1, 9), Range(12, 21), {71}})},
      {"skin_shift.ini", {1, 2, 3, 8, 9, 10}},
      {"skin_singlekey.ini", Join({{1, 2}, Range(8, 14)})},
      {"skin_gunfire.ini", Range(1, 7)},
      {"skin_Xshoot.ini", {1, 2, 7, 8, 9, 10}},
  };
  for (const SkinCaptions& f : files) {
    const SkinFile skin(ShippedSkins() + f.file);
    for (int key : f.keys) EXPECT_NE(skin.Caption(key), "") << f.file << " key " << key;
    // Every screen picture a window reads is named and shipped.
    for (const char* screen : {"Main", "Over", "Down", "ValueMain", "ValueOver"}) {
      const std::string name = skin.ScreenImageName(screen);
      if (name.empty()) continue;
      EXPECT_FALSE(skingentest::LoadShipped(name).IsEmpty()) << f.file << " " << screen;
    }
  }
  // The macro list and the key capture dialog's key display.
  for (const char* f : {"skin_macro.ini", "skin_singlekey.ini"})
    EXPECT_NE(SkinFile(ShippedSkins() + f).MacroDisplayCaption(), "") << f;
}

const std::vector<std::string>& ButtonPageKeys() {
  static const std::vector<std::string> kKeys = {
      "MS", "DPISTAGE", "LEDMODE1", "LEDMODE2", "LEDMODE3", "LEDMODE4", "LEDMODE5", "LEDMODE6",
      "LEDMODEDIR1", "LEDMODEDIR2", "LEDMODEDIR3", "LEDMODEDIR4", "WARN", "WARN1", "WARN2",
      "WARN3", "SAVEFAILED", "NEWMACRO", "MACRO", "MACROFILENAME", "INSERTNEWACT", "COPYACT",
      "CUTACT", "PASTEACT", "INSERTNEWDELAY", "INSERTNEWMOVE", "MOVELEFT", "MOVERIGHT", "MOVEUP",
      "MOVEDOWN",
      // Assignment functions.
      "CLICK", "MENU", "MIDDLE", "DBCLICK", "BUTTON4", "BUTTON5", "MACROCOMMAND",
      "ADVANCEDCOMMAND", "BASICCOMMAND", "ADDITIONALCOMMAND", "MEDIACOMMAND", "SHIFT",
      "OFFBUTTON", "DPIFUN", "DPIUP", "DPIDOWN", "DPISWITCH", "DPISHIFT", "GUNFIREKEY",
      "PROFILEUP", "PROFILEDOWN", "SCROLLUP", "SCROLLDOWN", "SCROLLLEFT", "SCROLLRIGHT",
      "GAMEKEY", "XSHOOT", "ASSIGNKEY", "CUT", "COPY", "PASTE", "UNDO", "SELECTALL", "FIND", "NEW",
      "PRINT", "SAVE", "SWAP_WINDOWS", "CLOSE_WINDOWS", "OPEN_EXPLORER", "RUN", "SHOW_DESKTOP",
      "LOCK_PC", "PLAYPAUSE", "STOP", "PREVIOUS", "NEXT", "VOLUMEUP", "VOLUMEDOWN", "MUTE",
      "SHIFT1", "SHIFT2", "SHIFT3", "SHIFT4", "SHIFT5", "LEDSWITCH", "HANDSWITCH"};
  return kKeys;
}

std::string LanguageFile() { return std::string(BRONTEL_SOURCE_DIR) + "/Strings.xml"; }

TEST(LanguageFile, IsWellFormedXml) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFile(LanguageFile()));
  EXPECT_TRUE(doc.IsWellFormed()) << doc.GetResult();
}

TEST(LanguageFile, EveryKeyTheProgramLooksUpHasAText) {
  const std::string file = LanguageFile();
  for (const char* key : {"FONT", "NOSERVICE"}) EXPECT_NE(LookupText(file, "MAIN", key), "") << key;
  for (const std::string& key : ButtonPageKeys())
    EXPECT_NE(LookupText(file, "BUTTONPAGE", key), "") << key;
}

TEST(LanguageFile, TheCaptionFaceIsInstalled) {
  // fontconfig substitutes any name; the face must be the one asked for, or
  // captions would come out in whatever the machine falls back to.
  const std::string face = LookupText(LanguageFile(), "MAIN", "FONT");
  ASSERT_NE(face, "");
  // A configuration of our own, destroyed at the end: the process-wide
  // default one is never freed.
  FcConfig* config = FcInitLoadConfigAndFonts();
  ASSERT_NE(config, nullptr);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* family = nullptr;
  std::string found;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
    found = reinterpret_cast<const char*>(family);
  EXPECT_EQ(found, face);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
}

}  // namespace
