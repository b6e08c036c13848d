#pragma once
// MainControls: every control of the main window and the page pictures,
// built once from the layout tables by one loop and found again by role
// (Ctl). Page switches only show, hide, enable and check these controls;
// none is created or destroyed while the window lives.

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/ControlIds.h"
#include "common/LayoutTables.h"
#include "common/PageIds.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Wnd.h"
#include "skin/PictureCache.h"
#include "skin/SkinFile.h"

class CBitmapBtn;
class CStaticTrans;
class CPngHSliderBar;
class CClrEdit;
class CListBoxEx;
class COwnColorSelect;

namespace app {

class MainControls {
 public:
  MainControls();
  ~MainControls();
  MainControls(const MainControls&) = delete;
  MainControls& operator=(const MainControls&) = delete;

  // Creates every control as a child of `parent`, in table order, and
  // loads the page pictures (shared through the PictureCache). The home
  // page's controls get their pictures at once; the other pages' pictures
  // are decoded on a second thread meanwhile and given to their controls
  // when one of them is first shown (or the page's picture is asked for).
  // Returns the size of the home page's Main picture, which is the window's
  // size (0 x 0 without it).
  platform::Size Build(CWnd& parent);
  // Starts decoding the home page's pictures into the picture cache on a
  // thread of its own, for a start that has other work to do meanwhile
  // (connecting to the display); Build finds them decoded once it is joined.
  static std::thread PrefetchHomePictures();
  // Destroys the controls' windows and drops the pictures.
  void Clear();

  CWnd* Window(Ctl c) const { return windows_[std::size_t(c)].get(); }
  // Where the control sits in the window: its layout rectangle, or where
  // its page's skin file places a control the layout leaves without a size.
  const platform::Rect& RectOf(Ctl c) const { return rects_[std::size_t(c)]; }
  HWND Handle(Ctl c) const;
  // The control as its class; null when it is of another kind.
  CBitmapBtn* Button(Ctl c) const;
  CStaticTrans* Label(Ctl c) const;
  CPngHSliderBar* Slider(Ctl c) const;
  CClrEdit* Field(Ctl c) const;
  CListBoxEx* MacroList() const;
  COwnColorSelect* ColorPicker() const;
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
  };
  void CreateControl(CWnd& parent, const ControlRow& entry, const SkinFile& skin);
  // Cuts the state and track pictures of the controls of layout `layout`
  // out of its page pictures, once (waits for the decoding thread).
  void GivePictures(std::size_t layout) const;

  std::array<std::unique_ptr<CWnd>, kControlCount> windows_;
  std::vector<SkinFile> skins_;  // by layout order
  std::array<std::size_t, kControlCount> layoutOf_{};  // each control's layout
  std::array<platform::Rect, kControlCount> rects_{};   // each control's place
  // Filled on first use, from const members too: showing a control or
  // painting a page is where a page first needs its pictures.
  mutable std::array<PagePictures, 5> pictures_;  // by layout order
  mutable std::array<bool, 5> pictured_{};
  mutable std::thread laterPictures_;  // decoding the other pages' pictures
  // Each page's hover faces by control row until its buttons take them
  // (written by that thread for the other pages, read after joining it).
  mutable std::array<std::vector<platform::Bitmap>, 5> hoverFaces_;
  platform::Bitmap none_;
};

}  // namespace app
