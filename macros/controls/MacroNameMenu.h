#pragma once
// CMacroNameMenu: the drop-down list of the macro library, opened under the
// macro name button. One 20-pixel row per macro (at most 20), as wide as its
// background picture "macro_menu_n.jpg"; choosing a name posts
// kMacroNameChosen with its index to the owner, which then destroys the list.
//
// The window itself draws nothing: its list covers it but for a one-pixel
// edge.

#include <string>
#include <vector>

#include "macros/controls/ListBoxEx.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Dialog.h"

class CMacroNameMenu : public CDialog {
 public:
  static constexpr UINT kListId = 4113;
  static constexpr int kMaxRows = 20;
  static constexpr int kRowHeight = 20;
  static constexpr const char* kPictureName = "macro_menu_n.jpg";

  // `owner`: the main window; `names`: the library list, in order;
  // `screenPos`: the window's top-left corner on the screen.
  CMacroNameMenu(CWnd* owner, platform::Point screenPos, std::vector<std::string> names);

  // Creates and shows the window, then gives the keyboard focus back to the
  // owner. False, and no window, for an empty library.
  bool Create();

  CListBoxEx& List() { return list_; }
  // The owner's keys while the list is open (the owner keeps the keyboard
  // focus): Up and Down move the selection, Enter chooses it as a click
  // would. True when the key was used.
  bool OnOwnerKey(UINT vk);
  int Rows() const;

 protected:
  int OnCreate() override;
  bool OnInitDialog() override;
  void OnPaint(platform::Canvas& canvas) override;
  bool OnEraseBkgnd(platform::Canvas& canvas) override;
  // A selection change or double click in the list reports the selection.
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  platform::Point position_;
  std::vector<std::string> names_;
  bool styleFlag_ = true;  // picks the list colours
  platform::Bitmap picture_;
  platform::Size pictureSize_;
  CListBoxEx list_;
};
