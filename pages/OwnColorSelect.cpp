#include "pages/OwnColorSelect.h"

#include "common/ColorPickerLayout.h"
#include "platform/gfx/Canvas.h"

#include <utility>
#include <vector>
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

namespace {

using pages::ColorChannel;

constexpr platform::ColorRef kFieldText = platform::MakeColorRef(255, 255, 255);
constexpr platform::ColorRef kFieldBack = platform::MakeColorRef(0, 0, 0);

using pages::kChannelFieldRects;
using pages::kHexFieldRect;
constexpr auto& kStepButtons = pages::kColorStepButtons;
constexpr UINT kChannelFieldIds[] = {COwnColorSelect::kRedFieldId, COwnColorSelect::kGreenFieldId,
                                     COwnColorSelect::kBlueFieldId};

}  // namespace

bool COwnColorSelect::Create(CWnd* parent, platform::Point topLeft, UINT id) {
  return CWnd::Create(parent,
                      platform::Rect::FromXYWH(topLeft.x, topLeft.y, pages::kColorPickerWidth,
                                               pages::kColorPickerHeight),
                      WS_CHILD | WS_VISIBLE, {}, id);
}

int COwnColorSelect::OnCreate() {
  pictures_.hueBar = LoadSkinImage(SkinsPath("rgb_sel.png"));
  pictures_.leftMarker = LoadSkinImage(SkinsPath("bar1.png"));
  pictures_.rightMarker = LoadSkinImage(SkinsPath("bar2.png"));

  for (std::size_t i = 0; i < channelFields_.size(); ++i) {
    CClrEdit& field = channelFields_[i];
    field.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, kChannelFieldRects[i], this, kChannelFieldIds[i]);
    field.LimitText(3);
    field.SetTextColor(kFieldText);
    field.SetBackColor(kFieldBack);
  }
  hexField_.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED, kHexFieldRect, this, kHexFieldId);
  hexField_.LimitText(6);
  hexField_.SetTextColor(kFieldText);
  hexField_.SetBackColor(kFieldBack);
  for (std::size_t i = 0; i < stepButtons_.size(); ++i) stepButtons_[i].Create(this, kStepButtons[i].rect);

  ShowColorTexts();
  picture_ = pages::DrawColorPicker(state_, pictures_);
  return 0;
}

void COwnColorSelect::Reset(platform::ColorRef ledColor) {
  state_.Reset(ledColor);
  ShowColorTexts();
  Redraw();
}

void COwnColorSelect::Redraw() {
  platform::Bitmap fresh = pages::DrawColorPicker(state_, pictures_);
  if (IsWindow()) InvalidateChanges(fresh);
  picture_ = std::move(fresh);
}

void COwnColorSelect::InvalidateChanges(const platform::Bitmap& fresh) {
  if (fresh.GetSize() != picture_.GetSize()) {
    Invalidate();
    return;
  }
  // Runs of changed pixels, row by row, joined into rectangles: a run
  // extends the rectangle it touches on the row above, with a few pixels of
  // slack so that a ring's ragged rows make one rectangle.
  constexpr int kSlack = 4;
  std::vector<platform::Rect> open, done;
  for (int y = 0; y < fresh.Height(); ++y) {
    const platform::Argb* now = fresh.Row(y);
    const platform::Argb* was = picture_.Row(y);
    std::vector<platform::Rect> next;
    for (int x = 0; x < fresh.Width();) {
      if (now[x] == was[x]) {
        ++x;
        continue;
      }
      // The run ends where more than kSlack pixels in a row are unchanged.
      int last = x;
      for (int i = x + 1; i < fresh.Width() && i <= last + kSlack + 1; ++i)
        if (now[i] != was[i]) last = i;
      const int end = last + 1;
      platform::Rect run{x, y, end, y + 1};
      // Take over every open rectangle the run touches.
      for (auto it = open.begin(); it != open.end();) {
        if (it->left <= run.right + kSlack && run.left <= it->right + kSlack) {
          run = run.Union(*it);
          run.bottom = y + 1;
          it = open.erase(it);
        } else {
          ++it;
        }
      }
      next.push_back(run);
      x = end;
    }
    done.insert(done.end(), open.begin(), open.end());  // not continued on this row
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  for (const platform::Rect& r : done) InvalidateRect(&r);
}

void COwnColorSelect::ShowColorTexts() {
  const std::array<std::string, 3> texts = state_.channelTexts();
  for (std::size_t i = 0; i < channelFields_.size(); ++i)
    if (channelFields_[i].GetWindowText() != texts[i]) channelFields_[i].SetWindowText(texts[i]);
  hexField_.SetWindowText(state_.hexText());
}

void COwnColorSelect::Apply(const pages::PickerResponse& response) {
  if (response.beginDrag) {
    SetFocus();
    SetCapture();
  }
  if (response.endDrag && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (response.redraw) {
    ShowColorTexts();
    Redraw();
  }
  if (response.postColor)
    if (HWND parent = GetParentHwnd())
      ::PostMessage(parent, pages::kColorPicked, WPARAM(state_.current()), 0);
}

void COwnColorSelect::OnPaint(platform::Canvas& canvas) { canvas.DrawImageUnscaled(picture_, 0, 0); }

bool COwnColorSelect::OnEraseBkgnd(platform::Canvas&) { return true; }

void COwnColorSelect::OnLButtonDown(UINT, platform::Point point) {
  Apply(state_.LButtonDown(point, picture_));
}

void COwnColorSelect::OnMouseMove(UINT, platform::Point point) { Apply(state_.MouseMove(point)); }

void COwnColorSelect::OnLButtonUp(UINT, platform::Point) { Apply(state_.LButtonUp()); }

bool COwnColorSelect::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) != BN_CLICKED) return CWnd::OnCommand(wParam, lParam);
  const HWND from = HandleFromLParam(lParam);
  for (std::size_t i = 0; i < stepButtons_.size(); ++i) {
    if (stepButtons_[i].m_hWnd == from) {
      Apply(state_.Step(ColorChannel(kStepButtons[i].channel), kStepButtons[i].up));
      return true;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

void COwnColorSelect::FieldsEdited() {
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = channelFields_[i].GetWindowText();
  Apply(state_.FieldsEdited(texts));
}

LRESULT COwnColorSelect::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == controls::kNumberFieldKeyUp) {
    FieldsEdited();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
