#include "app/ServiceStatusLine.h"

#include "skin/LanguageStrings.h"

namespace app {
namespace {

// Amber: a notice, not an alarm.
constexpr platform::ColorRef kLineColor = platform::MakeColorRef(235, 160, 60);

}  // namespace

void ServiceStatusLine::LoadText(const std::string& languageFile) {
  text_ = LookupText(languageFile, "MAIN", "NOSERVICE");
}

bool ServiceStatusLine::SetShown(bool shown) {
  if (shown == shown_) return false;
  shown_ = shown;
  return true;
}

void ServiceStatusLine::Draw(platform::Canvas& canvas, const std::string& faceName) const {
  if (!shown_ || text_.empty()) return;
  platform::Font font;
  font.faceName = faceName;
  font.height = kFontHeight;
  canvas.DrawTextInRect(font, text_, kArea,
                        platform::kTextCenter | platform::kTextVCenter | platform::kTextSingleLine |
                            platform::kTextEndEllipsis,
                        kLineColor);
}

}  // namespace app
