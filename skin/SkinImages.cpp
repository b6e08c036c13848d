#include "skin/SkinImages.h"

#include "skin/MissingFileNotice.h"
#include "skin/SkinPaths.h"

PictureCache::Picture LoadSharedSkinImage(const std::string& path) {
  PictureCache::Picture picture = PictureCache::Instance().Load(path);
  if (picture->IsEmpty()) NoteMissingFile("picture", path);
  return picture;
}

platform::Bitmap LoadSkinImage(const std::string& path) { return *LoadSharedSkinImage(path); }

platform::Bitmap LoadProgramImage(const std::string& relative) {
  return LoadSkinImage(ProgramPath(relative));
}

platform::Bitmap CutButtonImage(const platform::Bitmap& screen, const platform::Rect& rect) {
  return screen.Clone(rect);
}

ButtonStateImages CutButtonStateImages(ButtonLook look, const platform::Bitmap& mainImage,
                                       const platform::Bitmap& hoverImage, const platform::Rect& rect) {
  const platform::Bitmap& hover = look == ButtonLook::kHover ? hoverImage : mainImage;
  return {CutButtonImage(mainImage, rect), CutButtonImage(hover, rect), CutButtonImage(hover, rect),
          CutButtonImage(mainImage, rect)};
}

platform::Size SkinWindowSize(const platform::Bitmap& mainImage) { return mainImage.GetSize(); }

platform::Size LoadPictureFile(const std::string& path, platform::Bitmap& bitmap) {
  bitmap = LoadSkinImage(path);
  return bitmap.GetSize();
}
