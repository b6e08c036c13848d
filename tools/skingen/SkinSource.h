#pragma once
// What the generator takes from the hand-written skin files in the folder
// it draws into: where a skin file places the controls the program's layout
// leaves without a size ("PLACES"), captions it draws into a picture
// because their control shows a number instead ("BUTTONPOS"), and guidance
// texts for places where the layout has no control ("PICTURETEXT", read
// only by the generator). So a translated skin's pictures are drawn again
// from its own texts. A folder without skin files gives none of these.

#include <optional>
#include <string>
#include <string_view>

#include "platform/gfx/Geometry.h"

namespace skingen {

class SkinSource {
 public:
  SkinSource() = default;  // no skin files: nothing placed, no texts
  explicit SkinSource(std::string folder) : folder_(std::move(folder)) {}

  std::optional<platform::Rect> Place(std::string_view skinFile, std::string_view name) const;
  std::string Caption(std::string_view skinFile, int key) const;
  std::string PictureText(std::string_view skinFile, std::string_view name) const;

 private:
  // Full path of a skin file that exists in the folder; empty otherwise.
  std::string PathOf(std::string_view skinFile) const;

  std::string folder_;
};

}  // namespace skingen
