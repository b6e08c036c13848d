#include "platform/sdl/SdlWindow.h"

#include <SDL_shape.h>

#include "platform/sdl/DisplayConnection.h"

#include <algorithm>

namespace platform::sdl {

namespace {

Uint32 CreationFlags(const NativeWindowParams& params) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (params.exStyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (params.exStyle & WS_EX_TOOLWINDOW) flags |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_UTILITY;
  return flags;
}

int AtLeastOne(int v) { return std::max(v, 1); }

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const NativeWindowParams& params, SdlWindow* owner) {
  const Rect& r = params.screenRect;
  const Uint32 flags = CreationFlags(params);
  // The shape API only works on windows created through it. It puts the
  // window off screen until a shape is set, so the position is set after.
  bool shaped = true;
  SDL_Window* window = SDL_CreateShapedWindow(params.title.c_str(), 0, 0, AtLeastOne(r.Width()),
                                              AtLeastOne(r.Height()), flags);
  if (window == nullptr) {
    shaped = false;
    window = SDL_CreateWindow(params.title.c_str(), r.left, r.top, AtLeastOne(r.Width()),
                              AtLeastOne(r.Height()), flags);
  }
  if (window == nullptr) return nullptr;
  SDL_SetWindowPosition(window, r.left, r.top);
  if (owner != nullptr) SDL_SetWindowModalFor(window, owner->window_);
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, params.window, params.owner, shaped, r));
}

SdlWindow::SdlWindow(SDL_Window* window, HWND handle, HWND owner, bool shaped, const Rect& rect)
    : window_(window), handle_(handle), owner_(owner), shaped_(shaped), rect_(rect) {}

SdlWindow::~SdlWindow() { SDL_DestroyWindow(window_); }

void SdlWindow::Show(bool show, bool activate) {
  visible_ = show;
  if (!show) {
    pendingUpdates_.clear();
    SDL_HideWindow(window_);
    return;
  }
  // Read by SDL when the window is shown: a window shown without
  // activation (a popup menu) leaves the input focus where it is.
  SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, activate ? "0" : "1");
  SDL_ShowWindow(window_);
  SDL_SetWindowPosition(window_, rect_.left, rect_.top);
  if (activate) Activate();
  Repaint();
}

void SdlWindow::Move(const Rect& screenRect) {
  const bool resized = screenRect.GetSize() != rect_.GetSize();
  // A new size replaces the surface the pending pixels were copied into.
  if (resized) FlushUpdates();
  rect_ = screenRect;
  if (resized) SDL_SetWindowSize(window_, AtLeastOne(rect_.Width()), AtLeastOne(rect_.Height()));
  SDL_SetWindowPosition(window_, rect_.left, rect_.top);
  if (resized && shape_) ApplyShape();
}

void SdlWindow::Minimize() { SDL_MinimizeWindow(window_); }

void SdlWindow::Restore() { SDL_RestoreWindow(window_); }

void SdlWindow::Activate() {
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

void SdlWindow::Raise() { RaiseWithoutFocus(window_); }

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::SetIcon(const Bitmap& picture) {
  if (picture.IsEmpty()) return;
  // SDL takes straight alpha.
  Bitmap straight = picture;
  for (int y = 0; y < straight.Height(); ++y) {
    Argb* row = straight.Row(y);
    for (int x = 0; x < straight.Width(); ++x) row[x] = Unpremultiply(row[x]);
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(straight.Row(0), straight.Width(), straight.Height(), 32,
                                         straight.Width() * int(sizeof(Argb)), SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlWindow::SetShape(const Region* shape) {
  if (shape == nullptr) {
    if (!shape_) return;
    shape_.reset();
  } else {
    shape_ = *shape;
  }
  ApplyShape();
}

void SdlWindow::ApplyShape() {
  if (!shaped_) return;  // no shape support here: the window stays rectangular
  const int w = AtLeastOne(rect_.Width()), h = AtLeastOne(rect_.Height());
  SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (mask == nullptr) return;
  const Uint32 opaque = SDL_MapRGBA(mask->format, 255, 255, 255, 255);
  if (!shape_) {
    SDL_FillRect(mask, nullptr, opaque);
  } else {
    SDL_FillRect(mask, nullptr, SDL_MapRGBA(mask->format, 0, 0, 0, 0));
    for (const Rect& r : shape_->Rects()) {
      SDL_Rect part{r.left, r.top, r.Width(), r.Height()};
      SDL_FillRect(mask, &part, opaque);
    }
  }
  SDL_WindowShapeMode mode;
  mode.mode = ShapeModeBinarizeAlpha;
  mode.parameters.binarizationCutoff = 128;
  SDL_SetWindowShape(window_, mask, &mode);
  SDL_FreeSurface(mask);
  // Setting the first shape moves the window to its creation position.
  SDL_SetWindowPosition(window_, rect_.left, rect_.top);
}

void SdlWindow::Present(const Bitmap& pixels, const Rect& dirty) {
  pixels_ = &pixels;
  if (visible_) CopyToSurface(dirty);
}

void SdlWindow::Repaint() {
  if (visible_ && pixels_ && !pixels_->IsEmpty()) CopyToSurface(pixels_->Bounds());
  FlushUpdates();
}

void SdlWindow::FlushUpdates() {
  if (pendingUpdates_.empty()) return;
  if (visible_) SDL_UpdateWindowSurfaceRects(window_, pendingUpdates_.data(), int(pendingUpdates_.size()));
  pendingUpdates_.clear();
}

void SdlWindow::CopyToSurface(const Rect& dirty) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr || pixels_ == nullptr) return;
  const Rect area = dirty.Intersect(pixels_->Bounds()).Intersect({0, 0, surface->w, surface->h});
  if (area.IsEmpty()) return;
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // Premultiplied pixels are the picture over black, which is what an
  // opaque surface shows; the conversion only reorders channels if needed.
  auto* target = static_cast<Uint8*>(surface->pixels) + area.top * surface->pitch +
                 area.left * surface->format->BytesPerPixel;
  SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_ARGB8888, pixels_->Row(area.top) + area.left,
                    pixels_->Width() * int(sizeof(Argb)), surface->format->format, target, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  pendingUpdates_.push_back({area.left, area.top, area.Width(), area.Height()});
}

Point SdlWindow::Origin() const {
  int x = 0, y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  return {x, y};
}

}  // namespace platform::sdl
