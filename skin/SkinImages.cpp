#include "skin/SkinImages.h"

#include "platform/gfx/ImageCodec.h"
#include "skin/MissingFileNotice.h"
#include "skin/SkinPaths.h"

platform::Bitmap LoadSkinImage(const std::string& path) {
  platform::Bitmap bitmap = platform::LoadImageFile(path);
  if (bitmap.IsEmpty()) NoteMissingFile("picture", path);
  return bitmap;
}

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
