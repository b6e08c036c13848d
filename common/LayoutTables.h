#pragma once
// The main window's layout as data: one table per page, rows in creation
// order. Rectangles are (left, top, right, bottom) in window pixels; an
// empty rectangle makes a zero-size control that exists, takes part in the
// page switch and keeps its state, but occupies no pixels.

#include <span>

#include "common/ControlIds.h"
#include "common/PageIds.h"
#include "platform/gfx/Geometry.h"

namespace app {

enum class Kind : unsigned char {
  kButton,        // CBitmapBtn, identifier 0
  kLabel,         // CStaticTrans, identifier 0xFFFF
  kSlider,        // CPngHSliderBar with its own identifier
  kColorPicker,  // the lighting page's colour picker
  kMacroList,     // the macro page's entry list
  kNumberField,   // CClrEdit, digits only
};

// Where a button's four state images (normal / over / down / disabled) come
// from: none, all four from the page's Main picture, or Main / hover /
// hover / Main with the page's hover picture ("Over" or "Down").
enum class Images : unsigned char { kNone, kPlain, kHover };

enum Flags : unsigned {
  kNoFlags = 0,
  kToggle = 1u << 0,
  kDisabled = 1u << 1,        // created disabled
  kWrappedCaption = 1u << 2,  // caption wrapped in (0, 15, width, height - 15)
  kCaptionUnset = 1u << 3,    // has a caption key, but no caption is set
  kAlignLeft = 1u << 4,       // labels: left, centred (default) or right
  kAlignRight = 1u << 5,
};

inline constexpr int kNoCaption = -1;

struct ControlRow {
  Ctl ctl;
  Kind kind;
  platform::Rect rect;
  int captionKey = kNoCaption;  // "BUTTONPOS" key of the page's skin file
  Images images = Images::kNone;
  int fontHeight = 0;  // 0: the control's default
  unsigned flags = kNoFlags;
  int captionX = 0;            // caption x offset of buttons (0: centred)
  const char* text = nullptr;  // fixed caption, slider picture, field's first text
  int id = 0;                  // slider / field / list / picker identifier
  int value = 0;               // slider maximum (minimum 1), field length limit
};

struct PageLayout {
  Page page;               // the page the controls belong to (home: the common ones)
  const char* skinFile;    // e.g. "skin_main.ini"
  const char* hoverImage;  // "Over" or "Down"
  std::span<const ControlRow> controls;
};

// The common controls and home page first, then the buttons, performance,
// lighting and macro pages, in the order they are built.
std::span<const PageLayout> PageLayouts();

// The address the web button shows and opens.
inline constexpr char kMakerWebAddress[] = "https://www.brontel.example/";
inline constexpr char kMakerWebCaption[] = "www.brontel.example";

}  // namespace app
