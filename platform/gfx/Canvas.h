#pragma once
// Drawing into a Bitmap the canvas targets (it does not own it).
//
// The canvas keeps a stack of states, each a clip rectangle and an origin
// offset, both in target pixels. Coordinates passed to drawing calls are
// relative to the current origin; nothing is ever drawn outside the current
// clip. Save() pushes a copy of the state, Restore() pops it; use
// Canvas::SaveGuard to pair them in one scope. A window drawing its child
// does: guard, Translate(child origin), ClipRect(child client rect).
//
// Colours: ColorRef arguments are opaque; Argb arguments are STRAIGHT
// (non-premultiplied) colours such as 0x80000000 for half-transparent black
// and are alpha-blended. Pictures are drawn with source-over blending of
// their premultiplied pixels.
//
// Scale: a canvas may draw into a bitmap of device pixels at a factor
// (PixelScale): every coordinate and size given to it stays in layer
// pixels, fills and pictures cover the device pixels of their rectangles,
// and text is rendered at the device size, sharp rather than enlarged.
//
// Text: DrawText places (x, y) where the desktop's text output puts it: the
// top-left of the text cell for horizontal text, the bottom-left corner of
// the turned cell for orientation 900 (text reads upwards) and the top-right
// corner for 2700. MeasureText gives the unturned extent: cx along the
// reading direction, cy the cell height.

#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/PixelScale.h"

namespace platform {

class Region;
struct TextMask;

enum class GradientDirection { Horizontal, Vertical };

// Flags of DrawTextInRect; combine with |.
enum TextFlags : unsigned {
  kTextLeft = 0,
  kTextCenter = 1u << 0,      // horizontal centre
  kTextRight = 1u << 1,
  kTextTop = 0,
  kTextVCenter = 1u << 2,     // vertical centre (single line only)
  kTextBottom = 1u << 3,      // (single line only)
  kTextSingleLine = 1u << 4,  // line breaks are drawn as blanks
  kTextWordBreak = 1u << 5,   // wrap at blanks to the rectangle's width
  kTextEndEllipsis = 1u << 6, // shorten too wide lines with "..."
  kTextNoClip = 1u << 7,      // do not clip to the rectangle
};

class Canvas {
 public:
  explicit Canvas(Bitmap& target, PixelScale scale = {});

  Bitmap& Target() { return target_; }
  const Bitmap& Target() const { return target_; }

  // ---- state stack -------------------------------------------------------
  void Save();
  // Pops the state pushed by the matching Save(); ignored on an empty stack.
  void Restore();
  // Moves the origin by (dx, dy) in current coordinates.
  void Translate(int dx, int dy);
  // Intersects the clip with r (current coordinates).
  void ClipRect(const Rect& r);
  // Current clip in current coordinates (empty when nothing can be drawn).
  Rect ClipBounds() const;
  // Current origin in layer pixels.
  Point Origin() const { return state_.origin; }
  const PixelScale& Scale() const { return scale_; }
  int SaveDepth() const { return int(stack_.size()); }

  class SaveGuard {
   public:
    explicit SaveGuard(Canvas& c) : canvas_(c) { canvas_.Save(); }
    ~SaveGuard() { canvas_.Restore(); }
    SaveGuard(const SaveGuard&) = delete;
    SaveGuard& operator=(const SaveGuard&) = delete;

   private:
    Canvas& canvas_;
  };

  // Stretched pictures use nearest-neighbour sampling unless smooth scaling
  // (bilinear) is on. Part of the saved state.
  void SetSmoothScaling(bool on) { state_.smooth = on; }
  bool SmoothScaling() const { return state_.smooth; }

  // ---- fills and lines ---------------------------------------------------
  void FillRect(const Rect& r, ColorRef c);
  void FillRectArgb(const Rect& r, Argb straight);
  void FillRegion(const Region& region, ColorRef c);
  // Outline of width w drawn inside r.
  void FrameRect(const Rect& r, ColorRef c, int w = 1);
  // c1 at the left (top) edge, c2 at the right (bottom) edge.
  void FillLinearGradient(const Rect& r, ColorRef c1, ColorRef c2, GradientDirection dir);
  // Line from p1 to p2, both ends included, of pen width w (>= 1).
  void DrawLine(Point p1, Point p2, ColorRef c, int w = 1);
  // Ellipse inscribed in r.
  void FillEllipse(const Rect& r, ColorRef c);
  void DrawEllipse(const Rect& r, ColorRef c, int w = 1);

  // ---- pictures ----------------------------------------------------------
  // Whole picture stretched to dest.
  void DrawImage(const Bitmap& img, const Rect& dest, uint8_t opacity = 255);
  // Part src of the picture stretched to dest (src is clipped to the picture
  // keeping the scale).
  void DrawImage(const Bitmap& img, const Rect& src, const Rect& dest, uint8_t opacity = 255);
  // Picture (or its part src) at (x, y), unscaled.
  void DrawImageUnscaled(const Bitmap& img, int x, int y);
  void DrawImageUnscaled(const Bitmap& img, int x, int y, const Rect& src);
  // Copies pixels without blending (alpha is copied too).
  void CopyImage(const Bitmap& img, int x, int y, const Rect& src);

  // ---- pixels ------------------------------------------------------------
  // Premultiplied pixel of the target at (x, y) in current coordinates; 0
  // outside the target (the clip does not matter).
  Argb GetPixel(int x, int y) const;
  // Sets a premultiplied pixel (respects the clip).
  void SetPixel(int x, int y, Argb p);

  // ---- text --------------------------------------------------------------
  static Size MeasureText(const Font& font, std::string_view utf8);
  void DrawText(const Font& font, std::string_view utf8, int x, int y, ColorRef c);
  // Lays out the text in r by `flags` (TextFlags) and draws it. Returns the
  // height of the text drawn. Lines are always horizontal (the font's
  // orientation is not used here). As on the desktop the program was made
  // for, kTextVCenter and kTextBottom take effect only with kTextSingleLine;
  // several lines start at the top of r.
  int DrawTextInRect(const Font& font, std::string_view utf8, const Rect& r, unsigned flags,
                     ColorRef c);
  // Size the text would take in DrawTextInRect with width `width` (height of
  // all lines; width of the widest).
  static Size MeasureTextInRect(const Font& font, std::string_view utf8, int width,
                                unsigned flags);

 private:
  struct State {
    Rect clip;     // target (device) pixels
    Point origin;  // layer pixels
    bool smooth = false;
  };

  // Converts a rectangle in current coordinates to target pixels.
  Rect ToTarget(const Rect& r) const { return scale_.ToDevice(r.Offset(state_.origin)); }
  // The font as it is rendered into the target.
  Font DeviceFont(const Font& font) const;
  void BlendSpan(Argb* row, int x0, int x1, Argb premul);
  void FillTargetRect(const Rect& t, Argb premul);
  void DrawScaled(const Bitmap& img, const Rect& src, const Rect& dest, uint8_t opacity);
  // Blends a rendered line with its cell's reference point at (x, y).
  void DrawMask(const TextMask& m, int x, int y, int orientation, ColorRef c);

  Bitmap& target_;
  PixelScale scale_;
  State state_;
  std::vector<State> stack_;
};

}  // namespace platform
