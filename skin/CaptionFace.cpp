#include "skin/CaptionFace.h"

#include <mutex>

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
