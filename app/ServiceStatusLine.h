#pragma once
// ServiceStatusLine: the line in the main window's title area that says the
// device service is not running, on every page, while posting finds no
// service; it goes as soon as the service answers. Its text is the language
// file's MAIN/NOSERVICE.

#include <string>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Geometry.h"

namespace app {

class ServiceStatusLine {
 public:
  // Under the import, reset and export buttons, between the wordmark and
  // the window buttons.
  static constexpr platform::Rect kArea{170, 38, 800, 58};
  static constexpr int kFontHeight = 13;

  void LoadText(const std::string& languageFile);
  // True when the line appeared or went.
  bool SetShown(bool shown);
  bool Shown() const { return shown_; }
  // What the line says now: empty while it is not shown.
  std::string Text() const { return shown_ ? text_ : std::string(); }
  void Draw(platform::Canvas& canvas, const std::string& faceName) const;

 private:
  std::string text_;
  bool shown_ = false;
};

}  // namespace app
