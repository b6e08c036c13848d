#pragma once
// Draws every picture of the default skin and writes them into a folder.
// The output depends only on the drawing tables, the skin files in the
// folder (SkinSource) and the fonts, so running it again gives the same
// files.

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "tools/skingen/ScreenArt.h"
#include "tools/skingen/SkinSource.h"

namespace skingen {

class SkinGenerator {
 public:
  struct Picture {
    std::string file;  // name in the skins folder; ".jpg" is written as JPEG
    platform::Bitmap bitmap;
  };

  // Every full-window screen of the skin, main window pages first.
  static std::vector<ScreenArt> Screens(const SkinSource& skin);
  // Every picture, drawn.
  static std::vector<Picture> Draw(const SkinSource& skin);

  // Writes every picture into the folder (which must exist), placing and
  // labelling what the skin files in that folder say. Returns the file
  // names written; `error` names the first file that failed.
  static bool Write(const std::string& folder, std::vector<std::string>& written,
                    std::string& error);
};

}  // namespace skingen
