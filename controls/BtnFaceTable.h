#pragma once
// Which of its four looks a bitmap button shows. The button's behaviour
// (toggle or push, checked, pressed, hovered, enabled) decides the look;
// drawing only maps the look to a state image and a caption colour.

namespace controls {

enum class BtnFace { kNormal = 0, kOver = 1, kDown = 2, kDisabled = 3 };

inline constexpr int kBtnFaceCount = 4;

struct BtnFaceInputs {
  bool toggle = false;   // check button: a click flips checked
  bool checked = false;
  bool pressed = false;  // the left button is held on it
  bool hover = false;
  bool enabled = true;
};

// The look for a state, from the table in BtnFaceTable.cpp.
BtnFace ChooseBtnFace(const BtnFaceInputs& state);

}  // namespace controls
