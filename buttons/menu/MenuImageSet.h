#pragma once
// The four pictures of a popup menu or sub-menu (normal, over, down,
// disabled), each loaded from a file and shared with every other window
// showing it; a missing or unreadable file leaves its picture empty (and is
// noted once on standard error).

#include <array>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"
#include "skin/PictureCache.h"

namespace buttons {

class MenuImageSet {
 public:
  // Drops the pictures held and loads the four files.
  void Load(const std::string& normal, const std::string& over, const std::string& down,
            const std::string& disabled);
  // A set of copies of the rectangle `r` of each picture.
  MenuImageSet Cut(const platform::Rect& r) const;
  void Clear();

  const platform::Bitmap& normal() const { return *images_[0]; }
  const platform::Bitmap& over() const { return *images_[1]; }
  const platform::Bitmap& down() const { return *images_[2]; }
  const platform::Bitmap& disabled() const { return *images_[3]; }
  // The window size the normal picture gives (0 x 0 without it).
  platform::Size Size() const { return normal().GetSize(); }

 private:
  // Never null: an empty picture stands for a missing one.
  std::array<PictureCache::Picture, 4> images_{PictureCache::Empty(), PictureCache::Empty(),
                                               PictureCache::Empty(), PictureCache::Empty()};
};

}  // namespace buttons
