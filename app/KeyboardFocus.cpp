#include "app/KeyboardFocus.h"

#include <algorithm>

#include "app/CommandTable.h"
#include "controls/BitmapBtn.h"
#include "platform/ui/Wnd.h"

namespace app {
namespace {

// Controls whose tops differ by less than this read as one row (the fourth
// DPI stage sits three pixels lower than the other three).
constexpr int kRowTolerance = 10;
constexpr platform::ColorRef kRingColor = platform::MakeColorRef(255, 255, 255);

bool HasCommand(Ctl c) {
  for (const CommandRow& row : CommandTable())
    if (row.control == c) return true;
  return false;
}

}  // namespace

bool KeyboardFocus::Takes(Ctl c) const {
  CWnd* w = controls_.Window(c);
  if (!w || !w->IsWindow() || !w->IsWindowVisible() || !w->IsWindowEnabled()) return false;
  if (controls_.RectOf(c).IsEmpty() || controls_.Label(c) != nullptr) return false;
  // A button that only shows a value (no command) is passed over.
  return controls_.Button(c) == nullptr || HasCommand(c);
}

std::vector<Ctl> KeyboardFocus::Order() const {
  std::vector<Ctl> shown;
  for (std::size_t i = 0; i < kControlCount; ++i)
    if (Takes(Ctl(i))) shown.push_back(Ctl(i));
  std::stable_sort(shown.begin(), shown.end(),
                   [&](Ctl a, Ctl b) { return controls_.RectOf(a).top < controls_.RectOf(b).top; });
  // Rows: a control starts a new row when its top lies well below the top of
  // the row's first control; within a row, left to right.
  auto rowStart = shown.begin();
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    if (controls_.RectOf(*it).top - controls_.RectOf(*rowStart).top >= kRowTolerance) {
      std::stable_sort(rowStart, it, [&](Ctl a, Ctl b) {
        return controls_.RectOf(a).left < controls_.RectOf(b).left;
      });
      rowStart = it;
    }
  }
  std::stable_sort(rowStart, shown.end(),
                   [&](Ctl a, Ctl b) { return controls_.RectOf(a).left < controls_.RectOf(b).left; });
  return shown;
}

std::optional<Ctl> KeyboardFocus::Marked() const {
  if (!marked_ || !Takes(*marked_)) return std::nullopt;
  return marked_;
}

std::vector<platform::Rect> KeyboardFocus::Move(bool forward) {
  std::vector<platform::Rect> dirty;
  if (const platform::Rect before = MarkArea(); !before.IsEmpty()) dirty.push_back(before);
  const std::vector<Ctl> order = Order();
  if (order.empty()) {
    marked_.reset();
    return dirty;
  }
  auto it = Marked() ? std::find(order.begin(), order.end(), *marked_) : order.end();
  if (it == order.end())
    it = forward ? order.begin() : order.end() - 1;
  else if (forward)
    it = (it + 1 == order.end()) ? order.begin() : it + 1;
  else
    it = (it == order.begin()) ? order.end() - 1 : it - 1;
  marked_ = *it;
  if (CWnd* w = controls_.Window(*marked_)) w->SetFocus();
  dirty.push_back(MarkArea());
  return dirty;
}

std::optional<platform::Rect> KeyboardFocus::Clear() {
  const platform::Rect area = MarkArea();
  marked_.reset();
  if (area.IsEmpty()) return std::nullopt;
  return area;
}

platform::Rect KeyboardFocus::MarkArea() const {
  const std::optional<Ctl> c = Marked();
  if (!c) return {};
  return controls_.RectOf(*c).Inflate(kRingWidth, kRingWidth);
}

void KeyboardFocus::Draw(platform::Canvas& canvas) const {
  const platform::Rect ring = MarkArea();
  if (ring.IsEmpty()) return;
  for (int i = 0; i < kRingWidth; ++i) canvas.FrameRect(ring.Inflate(-i, -i), kRingColor);
}

}  // namespace app
