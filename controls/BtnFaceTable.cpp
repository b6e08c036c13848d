#include "controls/BtnFaceTable.h"

namespace controls {

namespace {

enum class Mode { kToggle, kPush };
enum class Is { kNo, kYes, kAny };

struct Row {
  Mode mode;
  Is checked, pressed, hover, enabled;
  BtnFace face;
};

// The first row that matches wins. A check button shows only whether it is
// checked (and disabled); a push button also shows pressed and hover.
//
//   mode    checked pressed hover  enabled   look
constexpr Row kRows[] = {
    {Mode::kToggle, Is::kYes, Is::kAny, Is::kAny, Is::kNo, BtnFace::kDisabled},
    {Mode::kToggle, Is::kYes, Is::kAny, Is::kAny, Is::kYes, BtnFace::kDown},
    {Mode::kToggle, Is::kNo, Is::kAny, Is::kAny, Is::kYes, BtnFace::kNormal},
    {Mode::kToggle, Is::kNo, Is::kAny, Is::kAny, Is::kNo, BtnFace::kDisabled},
    {Mode::kPush, Is::kYes, Is::kAny, Is::kAny, Is::kAny, BtnFace::kDown},
    {Mode::kPush, Is::kAny, Is::kYes, Is::kAny, Is::kAny, BtnFace::kDown},
    {Mode::kPush, Is::kNo, Is::kNo, Is::kYes, Is::kAny, BtnFace::kOver},
    {Mode::kPush, Is::kNo, Is::kNo, Is::kNo, Is::kYes, BtnFace::kNormal},
    {Mode::kPush, Is::kNo, Is::kNo, Is::kNo, Is::kNo, BtnFace::kDisabled},
};

constexpr bool Matches(Is want, bool value) {
  return want == Is::kAny || (want == Is::kYes) == value;
}

}  // namespace

BtnFace ChooseBtnFace(const BtnFaceInputs& s) {
  const Mode mode = s.toggle ? Mode::kToggle : Mode::kPush;
  for (const Row& row : kRows) {
    if (row.mode == mode && Matches(row.checked, s.checked) && Matches(row.pressed, s.pressed) &&
        Matches(row.hover, s.hover) && Matches(row.enabled, s.enabled))
      return row.face;
  }
  return BtnFace::kNormal;  // not reached: the rows cover every state
}

}  // namespace controls
