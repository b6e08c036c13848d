// CListBox: nearest-item hit test, owner-drawn measuring and drawing,
// notifications, wheel and scroll bar, keyboard selection and its
// swallowing, item operations.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/stdctl/ListBox.h"
#include "platform/stdctl/StdLook.h"
#include "platform/stdctl/VScrollBar.h"
#include "stdctl_support.h"

using platform::Point;
using platform::Rect;
using stdctltest::Notice;
using stdctltest::RecordingParent;

namespace {

constexpr Rect kListRect{20, 20, 220, 120};  // 100 pixels high: five items of 20
constexpr int kItem = 20;

class ListTest : public ::testing::Test {
 public:
  platform::Headless h;
  RecordingParent parent;

  void Fill(CListBox& list, int count) {
    if (!(list.GetStyle() & LBS_OWNERDRAWVARIABLE)) list.SetItemHeight(0, kItem);
    for (int i = 0; i < count; ++i) list.AddString("Item " + std::to_string(i));
  }
  // Screen point at a point of the list's client area.
  Point At(const CListBox& list, Point client) const { return stdctltest::ScreenPoint(list, client); }
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Notice& n : parent.commands) codes.push_back(n.code);
    return codes;
  }
};

TEST_F(ListTest, ItemFromPointGivesTheNearestItem) {
  CListBox list, shortList;
  ASSERT_TRUE(list.Create(WS_VISIBLE, kListRect, &parent, 1));
  ASSERT_TRUE(shortList.Create(WS_VISIBLE, kListRect.Offset(0, 150), &parent, 2));
  Fill(list, 10);
  Fill(shortList, 3);
  struct Case {
    CListBox* list;
    int top;
    Point p;
    UINT index;
    bool outside;
  };
  const Case cases[] = {
      {&list, 0, {10, 5}, 0, false},      {&list, 0, {10, 45}, 2, false},
      {&list, 0, {10, 99}, 4, false},     {&list, 0, {10, -5}, 0, true},
      {&list, 0, {10, 150}, 4, true},     {&list, 0, {300, 45}, 2, true},
      {&list, 3, {10, 5}, 3, false},      {&list, 3, {10, -30}, 3, true},
      {&shortList, 0, {10, 90}, 2, true}, {&shortList, 0, {10, 500}, 2, true},
  };
  for (const Case& c : cases) {
    c.list->SetTopIndex(c.top);
    bool outside = !c.outside;
    EXPECT_EQ(c.list->ItemFromPoint(c.p, outside), c.index) << c.p.x << "," << c.p.y << " top " << c.top;
    EXPECT_EQ(outside, c.outside) << c.p.x << "," << c.p.y << " top " << c.top;
  }
  bool outside = false;
  CListBox empty;
  ASSERT_TRUE(empty.Create(WS_VISIBLE, kListRect.Offset(200, 0), &parent, 3));
  EXPECT_EQ(empty.ItemFromPoint({5, 5}, outside), 0u);
  EXPECT_TRUE(outside);

  // A click below the last item selects the last item.
  shortList.ModifyStyle(0, LBS_NOTIFY);
  h.Click(At(shortList, {10, 90}));
  h.Pump();
  EXPECT_EQ(shortList.GetCurSel(), 2);
  EXPECT_EQ(parent.commands, (std::vector<Notice>{{2, LBN_SELCHANGE, shortList.m_hWnd}}));
}

TEST_F(ListTest, PlainListDrawsTheSelectionHighlighted) {
  using platform::stdctl::StdLook;
  CListBox list;
  ASSERT_TRUE(list.Create(WS_VISIBLE, kListRect, &parent, 1));
  Fill(list, 3);
  list.SetCurSel(1);
  h.Pump();
  auto pixel = [&](int item) {
    return h.Pixel(parent.m_hWnd, kListRect.left + 1, kListRect.top + item * kItem + 1);
  };
  EXPECT_EQ(pixel(0), platform::ArgbFromColorRef(StdLook::kWindow));
  EXPECT_EQ(pixel(1), platform::ArgbFromColorRef(StdLook::kHighlight));
  list.SetCurSel(2);
  h.Pump();
  EXPECT_EQ(pixel(1), platform::ArgbFromColorRef(StdLook::kWindow));
  EXPECT_EQ(pixel(2), platform::ArgbFromColorRef(StdLook::kHighlight));
}

// Heights by index, and a record of every measure and draw request.
class RecordingList : public CListBox {
 public:
  std::vector<UINT> measured;
  struct Drawn {
    UINT item, action, state;
    UINT_PTR data;
    Rect rect;
  };
  std::vector<Drawn> drawn;

 protected:
  void MeasureItem(MEASUREITEMSTRUCT& mis) override {
    EXPECT_EQ(mis.CtlType, ODT_LISTBOX);
    measured.push_back(mis.itemID);
    mis.itemHeight = 10 + 5 * mis.itemID;
  }
  void DrawItem(DRAWITEMSTRUCT& dis) override {
    drawn.push_back({dis.itemID, dis.itemAction, dis.itemState, dis.itemData, dis.rcItem});
  }
};

TEST_F(ListTest, OwnerDrawnVariableItemsAreMeasuredOnceAndDrawnWithTheirAction) {
  RecordingList list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY, kListRect,
                          &parent, 1));
  for (int i = 0; i < 6; ++i) list.AddString("x");
  list.InsertString(0, "first");
  EXPECT_EQ(list.measured, (std::vector<UINT>{0, 1, 2, 3, 4, 5, 0}));
  for (int i = 0; i < list.GetCount(); ++i) list.SetItemData(i, UINT_PTR(100 + i));

  h.Pump();
  // Heights 10 10 15 20 25 30 35 (the inserted item was measured as item 0):
  // item 5 starts at 80 and reaches past the bottom of the 100-pixel list,
  // item 6 is out of view.
  std::vector<UINT> items;
  for (const auto& d : list.drawn) {
    items.push_back(d.item);
    EXPECT_EQ(d.action, UINT(ODA_DRAWENTIRE));
    EXPECT_EQ(d.data, UINT_PTR(100 + d.item));
    Rect expected;
    list.GetItemRect(int(d.item), &expected);
    EXPECT_EQ(d.rect, expected);
  }
  EXPECT_EQ(items, (std::vector<UINT>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(list.measured.size(), 7u) << "painting measures nothing";
  Rect r;
  list.GetItemRect(3, &r);
  EXPECT_EQ(r, (Rect{0, 35, kListRect.Width(), 55}));

  // The item whose selection changed is drawn for that, once, with its state.
  auto drawsOf = [&](UINT item) {
    std::vector<RecordingList::Drawn> out;
    for (const auto& d : list.drawn)
      if (d.item == item) out.push_back(d);
    return out;
  };
  list.drawn.clear();
  h.Click(At(list, {5, 12}));  // item 1
  h.Pump();
  auto first = drawsOf(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].action, UINT(ODA_SELECT));
  EXPECT_NE(first[0].state & ODS_SELECTED, 0u);
  EXPECT_NE(first[0].state & ODS_FOCUS, 0u);

  list.drawn.clear();
  h.Click(At(list, {5, 40}));  // item 3
  h.Pump();
  auto old = drawsOf(1), now = drawsOf(3);
  ASSERT_EQ(old.size(), 1u);
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(old[0].action, UINT(ODA_SELECT));
  EXPECT_EQ(old[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(now[0].action, UINT(ODA_SELECT));
  EXPECT_NE(now[0].state & ODS_SELECTED, 0u);
  EXPECT_EQ(list.GetCurSel(), 3);
}

TEST_F(ListTest, NotificationsGoToTheParentOnlyWithTheNotifyStyle) {
  struct Case {
    const char* name;
    DWORD style;
    std::function<void(ListTest&, CListBox&)> act;
    std::vector<UINT> codes;
  };
  const Case cases[] = {
      {"click", LBS_NOTIFY, [](ListTest& t, CListBox& l) { t.h.Click(t.At(l, {10, 30})); }, {LBN_SELCHANGE}},
      {"double click", LBS_NOTIFY, [](ListTest& t, CListBox& l) { t.h.DoubleClick(t.At(l, {10, 30})); },
       {LBN_SELCHANGE, LBN_DBLCLK}},
      {"arrow key", LBS_NOTIFY,
       [](ListTest& t, CListBox& l) {
         l.SetFocus();
         t.h.KeyPress(VK_DOWN);
       },
       {LBN_SELCHANGE}},
      {"SetCurSel", LBS_NOTIFY, [](ListTest&, CListBox& l) { l.SetCurSel(3); }, {}},
      {"no notify style", 0, [](ListTest& t, CListBox& l) { t.h.DoubleClick(t.At(l, {10, 30})); }, {}},
  };
  for (const Case& c : cases) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | c.style, kListRect, &parent, 9));
    Fill(list, 6);
    parent.commands.clear();
    c.act(*this, list);
    h.Pump();
    EXPECT_EQ(Codes(), c.codes) << c.name;
    for (const Notice& n : parent.commands) {
      EXPECT_EQ(n.id, 9u) << c.name;
      EXPECT_EQ(n.control, list.m_hWnd) << c.name;
    }
  }
}

TEST_F(ListTest, WheelAndScrollBarMoveTheTopIndexAndKeepTheSelection) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, kListRect, &parent, 1));
  Fill(list, 20);  // five in view: top index 0 .. 15
  list.SetCurSel(1);
  h.Pump();
  EXPECT_EQ(list.GetTopIndex(), 0);
  Rect item;
  list.GetItemRect(0, &item);
  EXPECT_EQ(item.Width(), kListRect.Width() - platform::stdctl::VScrollBar::kWidth);

  const int barX = kListRect.Width() - platform::stdctl::VScrollBar::kWidth / 2;
  const int height = kListRect.Height();
  struct Step {
    const char* name;
    std::function<void()> act;
    int top;
  };
  const Step steps[] = {
      {"wheel down one notch", [&] { h.Wheel(At(list, {50, 50}), -WHEEL_DELTA); }, 3},
      {"wheel up two notches", [&] { h.Wheel(At(list, {50, 50}), 2 * WHEEL_DELTA); }, 0},
      {"down arrow", [&] { h.Click(At(list, {barX, height - 3})); }, 1},
      {"track below the thumb", [&] { h.Click(At(list, {barX, height - 20})); }, 6},
      {"up arrow", [&] { h.Click(At(list, {barX, 3})); }, 5},
      {"track above the thumb", [&] { h.Click(At(list, {barX, 18})); }, 0},
      {"thumb dragged to the end",
       [&] {
         h.Press(At(list, {barX, 20}));
         h.Pump();
         h.MoveMouse(At(list, {barX, height + 200}));
         h.Pump();
         h.Release(At(list, {barX, height + 200}));
       },
       15},
      {"wheel past the end", [&] { h.Wheel(At(list, {50, 50}), -3 * WHEEL_DELTA); }, 15},
  };
  for (const Step& s : steps) {
    s.act();
    h.Pump();
    EXPECT_EQ(list.GetTopIndex(), s.top) << s.name;
    EXPECT_EQ(list.GetCurSel(), 1) << s.name;
  }
  EXPECT_TRUE(parent.commands.empty()) << "scrolling is no selection";
}

TEST_F(ListTest, HeldScrollArrowRepeatsUntilReleased) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL, kListRect, &parent, 1));
  Fill(list, 40);
  const Point downArrow = At(list, {kListRect.Width() - 4, kListRect.Height() - 4});
  h.Press(downArrow);
  h.Pump();
  EXPECT_EQ(list.GetTopIndex(), 1);
  h.RunFor(300);
  EXPECT_EQ(list.GetTopIndex(), 1) << "no repeat before the delay";
  h.RunFor(400);
  int held = list.GetTopIndex();
  EXPECT_GE(held, 4);
  EXPECT_LE(held, 8);
  h.Release(downArrow);
  h.RunFor(1000);
  EXPECT_EQ(list.GetTopIndex(), held);
}

// Swallows every key message addressed to it, as the macro list does.
class KeylessList : public CListBox {
 public:
  bool PreTranslateMessage(MSG* msg) override {
    if (msg->hwnd == m_hWnd && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP)) return true;
    return CListBox::PreTranslateMessage(msg);
  }
};

TEST_F(ListTest, ArrowKeysMoveTheSelectionIntoViewUnlessSwallowed) {
  CListBox list;
  KeylessList keyless;
  ASSERT_TRUE(list.Create(WS_VISIBLE, kListRect, &parent, 1));
  ASSERT_TRUE(keyless.Create(WS_VISIBLE, kListRect.Offset(0, 150), &parent, 2));
  Fill(list, 20);
  Fill(keyless, 20);
  for (CListBox* l : {&list, static_cast<CListBox*>(&keyless)}) {
    l->SetCurSel(0);
    l->SetFocus();
    for (int i = 0; i < 7; ++i) h.KeyPress(VK_DOWN);
    h.Pump();
  }
  EXPECT_EQ(list.GetCurSel(), 7);
  EXPECT_EQ(list.GetTopIndex(), 3) << "item 7 is the bottom item in view";
  EXPECT_EQ(keyless.GetCurSel(), 0);
  EXPECT_EQ(keyless.GetTopIndex(), 0);

  list.SetFocus();
  h.KeyPress(VK_HOME);
  h.Pump();
  EXPECT_EQ(list.GetCurSel(), 0);
  EXPECT_EQ(list.GetTopIndex(), 0);
  h.KeyPress(VK_END);
  h.Pump();
  EXPECT_EQ(list.GetCurSel(), 19);
  EXPECT_EQ(list.GetTopIndex(), 15);
}

TEST_F(ListTest, ItemOperationsKeepTheSelectionOnItsItem) {
  CListBox list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_SORT, kListRect, &parent, 1));
  for (const char* s : {"pear", "Apple", "fig"}) list.AddString(s);
  EXPECT_EQ(list.GetText(0), "Apple");
  EXPECT_EQ(list.GetText(2), "pear");
  list.SetCurSel(1);  // fig
  list.InsertString(0, "banana");
  EXPECT_EQ(list.GetCurSel(), 2);
  EXPECT_EQ(list.GetText(list.GetCurSel()), "fig");
  EXPECT_EQ(list.DeleteString(0), 3);
  EXPECT_EQ(list.GetText(list.GetCurSel()), "fig");
  EXPECT_EQ(list.DeleteString(1), 2);
  EXPECT_EQ(list.GetCurSel(), -1);

  std::string text = "stale";
  EXPECT_EQ(list.GetText(5, text), LB_ERR);
  EXPECT_EQ(text, "");
  EXPECT_EQ(list.GetItemData(5), DWORD_PTR(-1));
  EXPECT_EQ(list.SetCurSel(5), LB_ERR);
  EXPECT_EQ(list.InsertString(9, "x"), LB_ERR);
  EXPECT_EQ(list.DeleteString(-1), LB_ERR);

  // The same operations through the list box messages.
  EXPECT_EQ(list.SendMessage(LB_ADDSTRING, 0, LPARAM(reinterpret_cast<std::intptr_t>("cherry"))), 1);
  EXPECT_EQ(list.SendMessage(LB_GETCOUNT), 3);
  std::string got;
  list.SendMessage(LB_GETTEXT, 1, LPARAM(reinterpret_cast<std::intptr_t>(&got)));
  EXPECT_EQ(got, "cherry");
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetCurSel(), -1);
}

}  // namespace
