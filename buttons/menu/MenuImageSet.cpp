#include "buttons/menu/MenuImageSet.h"

#include "skin/SkinImages.h"

#include <memory>

namespace buttons {

void MenuImageSet::Load(const std::string& normal, const std::string& over, const std::string& down,
                        const std::string& disabled) {
  Clear();
  const std::string* paths[] = {&normal, &over, &down, &disabled};
  for (size_t i = 0; i < images_.size(); ++i) images_[i] = LoadSharedSkinImage(*paths[i]);
}

MenuImageSet MenuImageSet::Cut(const platform::Rect& r) const {
  MenuImageSet out;
  for (size_t i = 0; i < images_.size(); ++i)
    out.images_[i] = std::make_shared<const platform::Bitmap>(CutButtonImage(*images_[i], r));
  return out;
}

void MenuImageSet::Clear() { images_.fill(PictureCache::Empty()); }

}  // namespace buttons
