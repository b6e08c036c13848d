#pragma once
// CMacroDisplay: shows a key sequence as one line of black text on white,
// wrapped onto further rows where it does not fit. The characters "^" and
// "|" are markers and are drawn as small pictures. With the row highlight
// on, the used part of each of the first six rows is filled green behind
// the text.

#include <string>
#include <string_view>

#include "macros/controls/CustomControl.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

class CMacroDisplay : public CCustomControl {
 public:
  static constexpr platform::ColorRef kBackground = platform::MakeColorRef(255, 255, 255);
  static constexpr platform::ColorRef kTextColor = platform::MakeColorRef(0, 0, 0);
  static constexpr platform::ColorRef kHighlight = platform::MakeColorRef(127, 181, 53);
  static constexpr int kHighlightRows = 6;

  CMacroDisplay() = default;

  // Both store and redraw the whole control.
  void SetDisplayText(std::string_view text);
  void SetRowHighlight(bool on);
  const std::string& DisplayText() const { return text_; }
  bool RowHighlight() const { return highlight_; }

 protected:
  // Takes the two marker pictures.
  int OnCreate() override;
  void OnPaint(platform::Canvas& canvas) override;
  // The whole control is painted, nothing is erased first.
  bool OnEraseBkgnd(platform::Canvas& canvas) override;

 private:
  void Redraw();

  std::string text_;
  bool highlight_ = false;
  platform::Bitmap caret_;  // drawn for "^"
  platform::Bitmap bar_;    // drawn for "|"
};
