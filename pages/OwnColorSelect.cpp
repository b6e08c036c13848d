#include "pages/OwnColorSelect.h"

#include "platform/gfx/Canvas.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

namespace {

using pages::ColorChannel;

constexpr platform::ColorRef kFieldText = platform::MakeColorRef(255, 255, 255);
constexpr platform::ColorRef kFieldBack = platform::MakeColorRef(0, 0, 0);

constexpr platform::Rect kChannelFieldRects[] = {
    {73, 200, 106, 216}, {73, 218, 106, 233}, {73, 234, 106, 251}};
constexpr UINT kChannelFieldIds[] = {COwnColorSelect::kRedFieldId, COwnColorSelect::kGreenFieldId,
                                     COwnColorSelect::kBlueFieldId};
constexpr platform::Rect kHexFieldRect{150, 217, 210, 234};

// The step buttons beside the number fields, in their order on screen.
struct StepButton {
  platform::Rect rect;
  ColorChannel channel;
  bool up;
};
constexpr StepButton kStepButtons[] = {
    {{107, 200, 118, 207}, ColorChannel::kRed, true},
    {{107, 209, 118, 216}, ColorChannel::kRed, false},
    {{107, 218, 118, 225}, ColorChannel::kGreen, true},
    {{107, 227, 118, 233}, ColorChannel::kGreen, false},
    {{107, 234, 118, 241}, ColorChannel::kBlue, true},
    {{107, 243, 118, 251}, ColorChannel::kBlue, false},
};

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
  Redraw();
}

void COwnColorSelect::Redraw() {
  picture_ = pages::DrawColorPicker(state_, pictures_);
  if (IsWindow()) Invalidate();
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
      Apply(state_.Step(kStepButtons[i].channel, kStepButtons[i].up));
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
