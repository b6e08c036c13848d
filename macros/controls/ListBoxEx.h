#pragma once
// CListBoxEx: the owner-drawn list of the macro page's macro list and of the
// macro name list. Each item is a text and a picture number (its item
// value); items are 20 pixels high, drawn with a 16 x 16 press or release
// mark before the text where they have one. Mouse actions on items are
// posted to a notify window (or the parent) as the macro list messages
// (MacroListMessages.h); the keyboard never moves the selection, since the
// keys belong to recording.
//
// Two ways of drawing the item background:
//   hover mode (default)  the item under the mouse pointer is filled with the
//                         highlight colour, every other with the background
//   selection drawing     the selected item is filled with the highlight
//                         colour, an item losing the selection with the
//                         background, others are left as the list painted them

#include <optional>
#include <string_view>

#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/stdctl/ListBox.h"

class CListBoxEx : public CListBox {
 public:
  static constexpr int kItemHeight = 20;
  static constexpr int kPictureSize = 16;
  static constexpr int kFontHeight = 14;
  // Style of the macro list and of the macro name list's list.
  static constexpr DWORD kMacroListStyle =
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;

  // The font is made here, so the caption face name must be known by now.
  CListBoxEx();

  // Appends the text and, when that worked, sets its picture number. Returns
  // the new index or LB_ERR.
  int AddItem(std::string_view text, int picture);
  // Inserts at `index` and sets the picture number. Returns the index or LB_ERR.
  int InsertItem(int index, std::string_view text, int picture);

  // Background and highlight fill colours; redraws.
  void SetListColors(platform::ColorRef background, platform::ColorRef highlight);
  // Normal and selected text colours; redraws.
  void SetTextColors(platform::ColorRef normal, platform::ColorRef selected);
  // Where the mouse messages go (null: to the parent, with lParam 0). The
  // last window set by any list is also kept process-wide
  // (SharedNotifyWindow).
  void SetNotifyWindow(CWnd* window);
  // On: selection drawing; off: hover mode.
  void SetSelectionDrawing(bool on) { selectionDrawing_ = on; }
  // Off: a right button release selects the item under the pointer and is
  // reported. On by default.
  void SetRightClickSilent(bool silent) { rightClickSilent_ = silent; }

  // The process-wide notify window: the one home of the window last given to
  // SetNotifyWindow by any list (null before, or once that window is gone).
  static HWND SharedNotifyWindow();

  // Swallows key-down and key-up messages addressed to the list.
  bool PreTranslateMessage(MSG* msg) override;

 protected:
  // Defaults the constructor leaves: no pending leave request, item height
  // 20, the system text and highlight colours.
  void PreSubclassWindow() override;
  void DrawItem(DRAWITEMSTRUCT& dis) override;
  void MeasureItem(MEASUREITEMSTRUCT& mis) override;
  // The background colour while enabled (nothing without one), the inactive
  // border colour while disabled.
  bool CtlColor(CTLCOLOR& colors, UINT message) override;

  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnMouseLeave() override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnLButtonDblClk(UINT flags, platform::Point point) override;
  void OnRButtonUp(UINT flags, platform::Point point) override;
  // Losing the focus changes nothing drawn.
  void OnKillFocus(HWND newFocus) override;

 private:
  // The item nearest to the point and its item value.
  int ItemAt(platform::Point point) const;
  std::intptr_t ValueOf(int index) const { return std::intptr_t(GetItemData(index)); }
  // Posts `message` with the item to the notify window with its value, or
  // to the parent with 0; nothing to the notify window for the value -1.
  void Report(UINT message, int index);
  void InvalidateItemAt(int index);
  bool PointerInside(const platform::Rect& itemRect) const;

  platform::Font font_;
  int itemHeight_ = kItemHeight;
  platform::ColorRef normalText_ = 0;
  platform::ColorRef selectedText_ = 0;
  platform::ColorRef highlight_ = 0;
  std::optional<platform::ColorRef> background_;  // none: nothing is filled
  bool selectionDrawing_ = false;
  int hoverItem_ = -1;
  bool tracking_ = false;  // a mouse-leave notice has been asked for
  bool rightClickSilent_ = true;
  HWND notifyWindow_ = nullptr;
};
