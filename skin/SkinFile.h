#pragma once
// One skin file: an INI file in the skins folder naming a window's screen
// images (section "Screen": "Main", "Over", "Down") and holding the caption
// texts of its buttons and labels (section "BUTTONPOS", keys "1" to "75";
// "MACRODISPLAY"/"1" for the macro display). Missing keys give "". An
// optional section "PLACES" gives rectangles to the controls the program's
// layout leaves without a size, by name: "AngleOn=160, 368, 220, 392".

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "common/IniFile.h"
#include "skin/PictureCache.h"

class SkinFile {
 public:
  // The skin file `name` in the skins folder, such as "skin_main.ini".
  static SkinFile Named(std::string_view name);

  // A skin file at a full path, read once here (later changes of the file
  // are not seen). A missing or unreadable file is noted once on standard
  // error; its values are all empty.
  explicit SkinFile(std::string path);

  const std::string& Path() const { return ini_.path(); }

  // File name of a screen image ("Main", "Over" or "Down").
  std::string ScreenImageName(std::string_view key) const;
  // Caption text of caption key n of section "BUTTONPOS".
  std::string Caption(int captionKey) const;
  // The macro display's caption ("MACRODISPLAY"/"1").
  std::string MacroDisplayCaption() const;
  // The rectangle "PLACES"/`name` gives (left, top, right, bottom in window
  // pixels); none when the key is missing, or when its value is not four
  // whole numbers of a non-empty rectangle, which is noted once on
  // standard error.
  std::optional<platform::Rect> Place(std::string_view name) const;

  // The screen image named by `key`, loaded from the skins folder; an empty
  // bitmap when the key is missing or the picture can't be read.
  platform::Bitmap LoadScreenImage(std::string_view key) const;
  // The same picture shared through the process's PictureCache.
  PictureCache::Picture SharedScreenImage(std::string_view key) const;
  // Full path of the screen image named by `key`; empty when the key is
  // missing or names a file outside the skins folder.
  std::string ScreenImagePath(std::string_view key) const;

 private:
  settings::IniFile ini_;
};
