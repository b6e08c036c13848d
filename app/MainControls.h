#pragma once
// MainControls: every control of the main window and the page pictures,
// built once from the layout tables by one loop and found again by role
// (Ctl). Page switches only show, hide, enable and check these controls;
// none is created or destroyed while the window lives.

#include <array>
#include <memory>
#include <string>

#include "app/ControlIds.h"
#include "app/LayoutTables.h"
#include "app/PageIds.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"
#include "skin/PictureCache.h"

class CBitmapBtn;
class CStaticTrans;
class CPngHSliderBar;
class CClrEdit;
class CListBoxEx;
class COwnColorSelect;
class SkinFile;

namespace app {

class MainControls {
 public:
  MainControls();
  ~MainControls();
  MainControls(const MainControls&) = delete;
  MainControls& operator=(const MainControls&) = delete;

  // Loads the page pictures (decoded together on a few threads, shared
  // through the PictureCache) and creates every control as a child of
  // `parent`, in table order. Returns the size of the home page's Main
  // picture, which is the window's size (0 x 0 without it).
  platform::Size Build(CWnd& parent);
  // Destroys the controls' windows and drops the pictures.
  void Clear();

  CWnd* Window(Ctl c) const { return windows_[std::size_t(c)].get(); }
  HWND Handle(Ctl c) const;
  // The control as its class; null when it is of another kind.
  CBitmapBtn* Button(Ctl c) const;
  CStaticTrans* Label(Ctl c) const;
  CPngHSliderBar* Slider(Ctl c) const;
  CClrEdit* Field(Ctl c) const;
  CListBoxEx* MacroList() const;
  COwnColorSelect* ColourPicker() const;
  // The control whose window is `h`, in table order; kCount when none.
  Ctl Find(HWND h) const;

  void Show(Ctl c, bool show) const;
  void Enable(Ctl c, bool enable) const;
  // Buttons only; others are left alone.
  void Check(Ctl c, bool checked) const;
  bool IsChecked(Ctl c) const;

  // The page a control belongs to (kHomePage for the common controls).
  static Page PageOf(Ctl c);
  // The page's Main picture; empty for the blank page and missing files.
  const platform::Bitmap& PageImage(int page) const;

 private:
  struct PagePictures {
    PictureCache::Picture main = PictureCache::Empty();
    PictureCache::Picture hover = PictureCache::Empty();
  };
  void CreateControl(CWnd& parent, const ControlRow& entry, const SkinFile& skin,
                     const PagePictures& pictures);

  std::array<std::unique_ptr<CWnd>, kControlCount> windows_;
  std::array<PagePictures, 5> pictures_;  // by layout order
  platform::Bitmap none_;
};

}  // namespace app
