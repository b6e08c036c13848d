#include "app/MainControls.h"

#include "app/SkinPlaces.h"
#include "controls/BitmapBtn.h"
#include "controls/ClrEdit.h"
#include "controls/PngHSliderBar.h"
#include "controls/StaticTrans.h"
#include "macros/controls/ListBoxEx.h"
#include "pages/OwnColorSelect.h"
#include "skin/CaptionFace.h"
#include "skin/SkinFile.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"

#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace app {
namespace {

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;
constexpr UINT kLabelId = 0xFFFF;

DWORD LabelStyle(unsigned flags) {
  DWORD align = (flags & kAlignLeft) ? SS_LEFT : (flags & kAlignRight) ? SS_RIGHT : SS_CENTER;
  return kChildVisible | SS_CENTERIMAGE | align;
}

// Index of the layout a page's controls are in.
int LayoutIndex(int page) {
  const auto layouts = PageLayouts();
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (layouts[i].page == page) return int(i);
  return -1;
}

}  // namespace

MainControls::MainControls() = default;
MainControls::~MainControls() {
  if (laterPictures_.joinable()) laterPictures_.join();
}

namespace {

using ControlRects = std::array<platform::Rect, kControlCount>;

// The hover faces of a page's buttons, cut from its hover picture at their
// places (`rects`, by control): by the page's control rows, empty for every
// row that takes none.
std::vector<platform::Bitmap> CutHoverFaces(const PageLayout& page, const platform::Bitmap& hover,
                                            const ControlRects& rects) {
  std::vector<platform::Bitmap> faces(page.controls.size());
  for (std::size_t k = 0; k < page.controls.size(); ++k) {
    const ControlRow& entry = page.controls[k];
    if (entry.kind == Kind::kButton && entry.images == Images::kHover)
      faces[k] = CutButtonImage(hover, rects[std::size_t(entry.ctl)]);
  }
  return faces;
}

// Decodes the hover picture at `path` (unless cached), cuts the page's
// faces and lets the whole picture go: nothing else draws from it, and it
// is the size of the window.
std::vector<platform::Bitmap> CutHoverFacesOnce(const PageLayout& page, const std::string& path,
                                                const ControlRects& rects) {
  std::vector<platform::Bitmap> faces = CutHoverFaces(page, *PictureCache::Instance().Load(path), rects);
  PictureCache::Instance().Forget(path);
  return faces;
}

}  // namespace

std::thread MainControls::PrefetchHomePictures() {
  const PageLayout& home = PageLayouts()[0];
  const SkinFile skin = SkinFile::Named(home.skinFile);
  std::vector<std::string> paths{skin.ScreenImagePath("Main"), skin.ScreenImagePath(home.hoverImage)};
  try {
    return std::thread([paths] { PictureCache::Instance().Preload(paths); });
  } catch (const std::system_error&) {
    return {};  // Build decodes them
  }
}

platform::Size MainControls::Build(CWnd& parent) {
  const auto layouts = PageLayouts();
  // Each page keeps its Main picture (its background and every control's
  // normal look) for the whole run; its hover picture only lends the
  // buttons their hover faces, so it is cut once and dropped.
  std::vector<std::string> later;
  std::vector<std::string> hoverPaths;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const SkinFile& skin = skins_.emplace_back(SkinFile::Named(layouts[i].skinFile));
    hoverPaths.push_back(skin.ScreenImagePath(layouts[i].hoverImage));
    if (i > 0) later.push_back(skin.ScreenImagePath("Main"));
    // Every control's place is known before any picture is cut for it.
    for (const ControlRow& entry : layouts[i].controls)
      rects_[std::size_t(entry.ctl)] = PlacedRect(entry, skin);
  }
  // Decoding the page pictures is most of the start-up's work. The home
  // page's are decoded now (beside them, another thread prepares the
  // caption face for the first captions); the other pages' on a thread of
  // their own, and their controls get their pictures when first shown.
  std::thread fonts;
  try {
    fonts = std::thread(PrepareCaptionFace);
  } catch (const std::system_error&) {
    // no thread to be had: the first caption opens the face
  }
  PictureCache::Instance().Preload({skins_[0].ScreenImagePath("Main"), hoverPaths[0]});
  if (fonts.joinable()) fonts.join();
  hoverFaces_[0] = CutHoverFacesOnce(layouts[0], hoverPaths[0], rects_);
  try {
    // The Main pictures side by side, then one hover picture at a time, each
    // cut and dropped before the next: at most one of them is ever resident.
    laterPictures_ = std::thread([this, later, hoverPaths, layouts] {
      PictureCache::Instance().Preload(later);
      for (std::size_t i = 1; i < layouts.size(); ++i)
        hoverFaces_[i] = CutHoverFacesOnce(layouts[i], hoverPaths[i], rects_);
    });
  } catch (const std::system_error&) {
    // decoded and cut when their page is first shown
  }
  for (std::size_t i = 0; i < layouts.size(); ++i)
    for (const ControlRow& entry : layouts[i].controls) {
      CreateControl(parent, entry, skins_[i]);
      layoutOf_[std::size_t(entry.ctl)] = i;
    }
  GivePictures(0);
  return pictures_[0].main->GetSize();
}

void MainControls::GivePictures(std::size_t layout) const {
  if (layout >= skins_.size() || pictured_[layout]) return;
  // The home page's pictures were decoded before the thread started.
  if (layout > 0 && laterPictures_.joinable()) laterPictures_.join();
  const PageLayout& page = PageLayouts()[layout];
  PagePictures& pictures = pictures_[layout];
  pictures.main = skins_[layout].SharedScreenImage("Main");
  std::vector<platform::Bitmap>& faces = hoverFaces_[layout];
  if (faces.empty()) faces = CutHoverFacesOnce(page, skins_[layout].ScreenImagePath(page.hoverImage), rects_);
  for (std::size_t k = 0; k < page.controls.size(); ++k) {
    const ControlRow& entry = page.controls[k];
    const platform::Rect& r = RectOf(entry.ctl);
    if (entry.kind == Kind::kButton && entry.images != Images::kNone) {
      if (CBitmapBtn* button = Button(entry.ctl)) {
        platform::Bitmap normal = CutButtonImage(*pictures.main, r);
        platform::Bitmap hover = entry.images == Images::kHover ? std::move(faces[k]) : normal;
        button->SetStateImages({normal, hover, hover, normal});
      }
    } else if (entry.kind == Kind::kSlider) {
      if (CPngHSliderBar* slider = Slider(entry.ctl))
        slider->SetTrackImage(r.left, r.top, r.Width(), r.Height(), *pictures.main);
    }
  }
  faces = {};
  pictured_[layout] = true;
}

void MainControls::CreateControl(CWnd& parent, const ControlRow& entry, const SkinFile& skin) {
  const platform::Rect& r = RectOf(entry.ctl);
  const std::string caption = entry.text                       ? std::string(entry.text)
                              : entry.captionKey != kNoCaption ? skin.Caption(entry.captionKey)
                                                               : "";
  std::unique_ptr<CWnd> window;
  switch (entry.kind) {
    case Kind::kButton: {
      auto button = std::make_unique<CBitmapBtn>();
      button->Create(&parent, r);
      if (entry.fontHeight) button->SetFontHeight(entry.fontHeight);
      if (entry.flags & kToggle) button->SetToggleMode(true);
      if (entry.flags & kWrappedCaption) button->SetWrappedCaptionBox(0, 15, r.Width(), r.Height() - 15);
      if (!(entry.flags & kCaptionUnset) && !caption.empty()) button->SetCaption(caption, entry.captionX, 0);
      if (entry.flags & kDisabled) button->EnableWindow(false);
      window = std::move(button);
      break;
    }
    case Kind::kLabel: {
      auto label = std::make_unique<CStaticTrans>();
      label->Create(caption, LabelStyle(entry.flags), r, &parent, kLabelId);
      window = std::move(label);
      break;
    }
    case Kind::kSlider: {
      auto slider = std::make_unique<CPngHSliderBar>();
      slider->Create(SkinsPath(entry.text), "", r, &parent, UINT(entry.id));
      slider->SetRange(1, entry.value);
      window = std::move(slider);
      break;
    }
    case Kind::kColorPicker: {
      // Its size is its own (220 x 253); the rectangle gives the corner.
      auto picker = std::make_unique<COwnColorSelect>();
      picker->Create(&parent, r.TopLeft(), UINT(entry.id));
      window = std::move(picker);
      break;
    }
    case Kind::kMacroList: {
      auto list = std::make_unique<CListBoxEx>();
      list->Create(CListBoxEx::kMacroListStyle, r, &parent, UINT(entry.id));
      list->SetNotifyWindow(&parent);
      list->SetRightClickSilent(false);
      list->SetWindowText(skin.MacroDisplayCaption());
      window = std::move(list);
      break;
    }
    case Kind::kNumberField: {
      auto field = std::make_unique<CClrEdit>();
      // The main window's number fields keep the default face; only the
      // captions take the face the language file names.
      field->SetFaceName({});
      field->Create(kChildVisible | ES_NUMBER, r, &parent, UINT(entry.id));
      field->LimitText(entry.value);
      field->SetTextColor(platform::MakeColorRef(255, 255, 255));
      field->SetBackColor(platform::MakeColorRef(0, 0, 0));
      if (entry.text && *entry.text) field->SetWindowText(entry.text);
      window = std::move(field);
      break;
    }
  }
  windows_[std::size_t(entry.ctl)] = std::move(window);
}

void MainControls::Clear() {
  if (laterPictures_.joinable()) laterPictures_.join();
  for (auto& w : windows_) w.reset();
  rects_ = {};
  for (auto& p : pictures_) p = {};
  pictured_ = {};
  skins_.clear();
}

HWND MainControls::Handle(Ctl c) const {
  CWnd* w = Window(c);
  return w ? w->m_hWnd : nullptr;
}

CBitmapBtn* MainControls::Button(Ctl c) const { return dynamic_cast<CBitmapBtn*>(Window(c)); }
CStaticTrans* MainControls::Label(Ctl c) const { return dynamic_cast<CStaticTrans*>(Window(c)); }
CPngHSliderBar* MainControls::Slider(Ctl c) const { return dynamic_cast<CPngHSliderBar*>(Window(c)); }
CClrEdit* MainControls::Field(Ctl c) const { return dynamic_cast<CClrEdit*>(Window(c)); }
COwnColorSelect* MainControls::ColorPicker() const {
  return dynamic_cast<COwnColorSelect*>(Window(Ctl::kColorPicker));
}
CListBoxEx* MainControls::MacroList() const { return dynamic_cast<CListBoxEx*>(Window(Ctl::kMacroList)); }

Ctl MainControls::Find(HWND h) const {
  if (!h) return Ctl::kCount;
  for (std::size_t i = 0; i < kControlCount; ++i)
    if (windows_[i] && windows_[i]->m_hWnd == h) return Ctl(i);
  return Ctl::kCount;
}

void MainControls::Show(Ctl c, bool show) const {
  CWnd* w = Window(c);
  if (!w || !w->IsWindow()) return;
  if (show) GivePictures(layoutOf_[std::size_t(c)]);
  w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void MainControls::Enable(Ctl c, bool enable) const {
  if (CWnd* w = Window(c); w && w->IsWindow()) w->EnableWindow(enable);
}

void MainControls::Check(Ctl c, bool checked) const {
  if (CBitmapBtn* b = Button(c)) b->SetCheck(checked ? 1 : 0);
}

bool MainControls::IsChecked(Ctl c) const {
  CBitmapBtn* b = Button(c);
  return b && b->GetCheck() != 0;
}

Page MainControls::PageOf(Ctl c) {
  for (const PageLayout& layout : PageLayouts())
    for (const ControlRow& entry : layout.controls)
      if (entry.ctl == c) return layout.page;
  return kHomePage;
}

const platform::Bitmap& MainControls::PageImage(int page) const {
  const int i = LayoutIndex(page);
  if (i < 0) return none_;
  GivePictures(std::size_t(i));
  return *pictures_[std::size_t(i)].main;
}

}  // namespace app
