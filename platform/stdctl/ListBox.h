#pragma once
// CListBox: a single-selection list of items, each a string and an item
// value. Items are drawn top to bottom from the top index; the list scrolls
// in whole items with the mouse wheel, the keyboard and (with WS_VSCROLL)
// a scroll bar it draws itself at its right edge while the items do not fit
// (arrows and track repeat while held, the thumb can be dragged).
//
// Owner drawing: LBS_OWNERDRAWVARIABLE (or ...FIXED) leaves each item's
// drawing to DrawItem; with the variable style MeasureItem is asked once for
// each item when it is added. Both requests go to the parent first
// (WM_MEASUREITEM / WM_DRAWITEM), whose default handling hands them back to
// the list. An item is drawn with ODA_SELECT when its selection changed,
// ODA_FOCUS when the focus came or went, else ODA_DRAWENTIRE.
//
// Input: a press selects the item under the pointer (the nearest item, see
// ItemFromPoint) and dragging with the button held follows the pointer; a
// double click also reports LBN_DBLCLK; the arrows, Page Up/Down, Home and
// End move the selection (key messages pass PreTranslateMessage first, so a
// subclass or its parent can swallow them). With LBS_NOTIFY every press on
// an item, and every other change of the selection by the user, sends
// LBN_SELCHANGE; SetCurSel sends nothing. The selection is kept in view.
//
// The list box messages (LB_ADDSTRING ...) reach the same operations; text
// parameters are `const char*` (in) and `std::string*` (LB_GETTEXT, out).

#include <string>
#include <string_view>
#include <vector>

#include "platform/stdctl/ListItems.h"
#include "platform/stdctl/VScrollBar.h"
#include "platform/ui/Wnd.h"

using DWORD_PTR = std::uintptr_t;

class CListBox : public CWnd {
 public:
  CListBox() = default;

  using CWnd::Create;
  bool Create(DWORD style, const platform::Rect& rect, CWnd* parent, UINT id);

  // ---- items ---------------------------------------------------------------
  // Index of the new item (sorted in with LBS_SORT, else last); LB_ERR when
  // the list has no window.
  int AddString(std::string_view text);
  // At `index` (-1: at the end); LB_ERR for an index past the end.
  int InsertString(int index, std::string_view text);
  // Count left, LB_ERR for a bad index.
  int DeleteString(int index);
  void ResetContent();
  int GetCount() const { return items_.Count(); }
  // Length of the text, LB_ERR for a bad index (the text is then cleared).
  int GetText(int index, std::string& text) const;
  std::string GetText(int index) const;
  int GetTextLen(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // DWORD_PTR(LB_ERR), which reads as -1, for a bad index.
  DWORD_PTR GetItemData(int index) const;
  // Height of item `index` (variable style) or of every item; LB_ERR for a
  // bad index or height.
  int SetItemHeight(int index, UINT height);
  int GetItemHeight(int index) const;

  // ---- selection and scrolling ----------------------------------------------
  // -1 removes the selection; LB_ERR for an index out of range (and -1).
  int SetCurSel(int index);
  int GetCurSel() const { return curSel_; }
  int SetTopIndex(int index);
  int GetTopIndex() const { return top_; }
  // Item rectangle in client coordinates (also for items out of view);
  // LB_ERR for a bad index.
  int GetItemRect(int index, platform::Rect* rect) const;
  // The item nearest to `point` (client coordinates): the item under it, the
  // top item above the list, the bottom visible item below it, the last item
  // below the last one. `outside` is true unless the point lies on the item.
  // 0 with outside set for an empty list.
  UINT ItemFromPoint(platform::Point point, bool& outside) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // Owner drawing: draw one item as the record says. Default: nothing.
  virtual void DrawItem(DRAWITEMSTRUCT& dis);
  // Variable owner drawing: set mis.itemHeight. Default: keeps the height.
  virtual void MeasureItem(MEASUREITEMSTRUCT& mis);
  // The reflected colour request (defaults: black on white, the window's
  // font); return true when changed.
  virtual bool CtlColor(CTLCOLOR& colors, UINT message);

  void OnPaint(platform::Canvas& canvas) override;
  void OnLButtonDown(UINT flags, platform::Point point) override;
  void OnLButtonDblClk(UINT flags, platform::Point point) override;
  void OnMouseMove(UINT flags, platform::Point point) override;
  void OnLButtonUp(UINT flags, platform::Point point) override;
  void OnCaptureChanged(HWND newCapture) override;
  bool OnMouseWheel(UINT flags, short delta, platform::Point screenPoint) override;
  void OnTimer(UINT_PTR id) override;
  void OnKeyDown(UINT vk, UINT repeatCount, UINT flags) override;
  void OnSetFocus(HWND oldFocus) override;
  void OnKillFocus(HWND newFocus) override;
  void OnEnable(bool enable) override;
  void OnSize(UINT type, int cx, int cy) override;

  // Width of the item area (the client less a shown scroll bar).
  int ItemAreaWidth() const;
  bool ScrollBarShown() const;

 private:
  enum class Drag { None, Items, Thumb, Bar };

  bool IsOwnerDrawn() const { return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
  bool IsVariable() const { return (GetStyle() & LBS_OWNERDRAWVARIABLE) != 0; }
  bool IsValid(int index) const { return items_.IsValid(index); }
  int DefaultItemHeight() const;
  int HeightOf(int index) const;
  int ClientHeight() const { return GetClientRect().Height(); }
  // Largest top index that still fills the list.
  int MaxTopIndex() const;
  // Items from the top index that fit wholly.
  int VisibleCount() const;
  void UpdateScrollBar();
  void EnsureVisible(int index);
  void InvalidateItem(int index);
  // Selection made by the user: moves it, keeps it in view, notifies.
  void SelectByUser(int index, bool notifyAlways);
  void Notify(UINT code);
  void MeasureNew(int index);
  // The height every item of a list that is not variable has.
  void RefreshUniformHeight();
  void PaintItem(platform::Canvas& canvas, int index, const platform::Rect& rect,
                 const CTLCOLOR& colors, UINT action);
  bool HandleScrollBarPress(platform::Point point);
  void ScrollStep(platform::stdctl::VScrollBar::Part part);
  void EndDrag();

  // Timer of a held scroll-bar arrow or track.
  static constexpr UINT_PTR kRepeatTimer = 0x5C01;
  static constexpr UINT kRepeatDelayMs = 400;
  static constexpr UINT kRepeatIntervalMs = 60;

  platform::stdctl::ListItems items_;
  int curSel_ = -1;
  int top_ = 0;
  int fixedHeight_ = 0;  // 0: from the font
  bool focused_ = false;
  Drag drag_ = Drag::None;
  int thumbGrab_ = 0;
  int wheelRest_ = 0;      // wheel delta short of a whole notch
  bool measuring_ = false;  // a measure request of ours is under way
  bool measured_ = false;   // ... and came back to us
  bool drawn_ = false;      // the last draw request came back to us  // pointer y minus the thumb's top while dragging it
  platform::stdctl::VScrollBar::Part pressedPart_ = platform::stdctl::VScrollBar::Part::None;
  platform::stdctl::VScrollBar bar_;
};
