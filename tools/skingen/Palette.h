#pragma once
// Colours of the default skin: a near-black body, grey idle controls and one
// red accent for everything lit. The program draws hover and pressed
// captions in red (220, 30, 0) and (200, 10, 0), so lit controls keep a dark
// face for that text to read on, and show the accent in borders and glows.

#include <cstdint>

namespace skingen {

// A straight (not premultiplied) colour with alpha.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
};

constexpr Rgba WithAlpha(Rgba c, uint8_t a) { return {c.r, c.g, c.b, a}; }

namespace palette {

// Window body: a vertical gradient between these two.
constexpr Rgba kBodyTop{22, 22, 26};
constexpr Rgba kBodyBottom{9, 9, 11};
// Panels laid on the body.
constexpr Rgba kPanelTop{28, 28, 33};
constexpr Rgba kPanelBottom{18, 18, 21};
constexpr Rgba kPanelEdge{58, 58, 66};
// Idle controls.
constexpr Rgba kIdleTop{60, 60, 67};
constexpr Rgba kIdleBottom{38, 38, 43};
constexpr Rgba kIdleEdge{88, 88, 98};
constexpr Rgba kIdleMark{150, 150, 160};  // glyphs: close cross, chevrons
// Lit controls: dark face, red edge.
constexpr Rgba kLitTop{44, 18, 16};
constexpr Rgba kLitBottom{24, 10, 10};
constexpr Rgba kAccent{220, 30, 0};
constexpr Rgba kAccentDeep{150, 12, 0};
constexpr Rgba kAccentBright{255, 72, 30};
// Wells behind number fields and lists.
constexpr Rgba kWell{6, 6, 7};
constexpr Rgba kWellEdge{72, 72, 80};
// Decorative text.
constexpr Rgba kHeading{235, 235, 240};
constexpr Rgba kSubtle{118, 118, 128};
constexpr Rgba kWhite{255, 255, 255};

}  // namespace palette
}  // namespace skingen
