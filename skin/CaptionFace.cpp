#include "skin/CaptionFace.h"

#include <mutex>

#include "platform/gfx/FontCache.h"
#include "skin/LanguageStrings.h"
#include "skin/TextCodec.h"

namespace {

std::mutex& FaceMutex() {
  static std::mutex mutex;
  return mutex;
}

std::string& Face() {
  static std::string face;
  return face;
}

}  // namespace

std::string CaptionFaceName() {
  std::lock_guard<std::mutex> lock(FaceMutex());
  return Face();
}

void SetCaptionFaceName(std::string_view name) {
  std::string cut = skin::TruncateToUtf16Units(name, kMaxCaptionFaceUnits);
  std::lock_guard<std::mutex> lock(FaceMutex());
  Face() = std::move(cut);
}

void LoadCaptionFaceName(const std::string& languageFile) {
  SetCaptionFaceName(LookupText(languageFile, "MAIN", "FONT"));
}

void PrepareCaptionFace() {
  struct Size {
    int height, weight;
  };
  platform::Font font;
  font.faceName = CaptionFaceName();
  for (Size size : {Size{13, 500}, Size{14, 400}, Size{15, 400}}) {  // number fields, buttons, labels
    font.height = size.height;
    font.weight = size.weight;
    platform::FontCache::Instance().Metrics(font);
  }
}
