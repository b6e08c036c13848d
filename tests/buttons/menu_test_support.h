#pragma once
// Shared by the popup menu tests: an owner window that keeps the menu
// choices it is posted, a skins folder of generated pictures with one
// colour per 24-pixel band and look, and helpers that move the mouse the
// way a user does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buttons/menu/BmpMenu.h"
#include "buttons/menu/BmpMenuContent.h"
#include "buttons/menu/MenuGeometry.h"
#include "buttons/model/MenuChoice.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/headless/Headless.h"
#include "platform/os/Folders.h"
#include "platform/ui/Wnd.h"
#include "support/ButtonsTestSupport.h"
#include "tests/support/Geometry.h"

namespace menutest {

using platform::Point;
using platform::Rect;

// A top-level window at the screen's top-left that keeps every 0x501 it
// gets, unpacked, with the raw parameters.
class Owner : public CWnd {
 public:
  Owner() { Create(nullptr, Rect::FromXYWH(0, 0, 60, 40), WS_POPUP | WS_VISIBLE); }

  struct Choice {
    WPARAM wParam;
    LPARAM lParam;
  };
  std::vector<Choice> choices;
  // Runs after a choice was kept (the program's owners close the menu here).
  std::function<void()> onChoice;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == buttons::kMenuChoiceMessage) {
      choices.push_back({wParam, lParam});
      if (onChoice) onChoice();
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
  }
};

// The colour of band `band` of a generated picture of look `look`
// (0 normal, 1 over, 2 down, 3 disabled): every band and look differs.
inline platform::ColorRef BandColor(int look, int band) {
  return platform::MakeColorRef(static_cast<uint8_t>(40 + 60 * look), static_cast<uint8_t>(20 + 9 * band),
                                static_cast<uint8_t>(200 - 9 * band));
}
// The sub-menu pictures' colours, apart from the menu's.
inline platform::ColorRef SubBandColor(int look, int band) {
  return platform::MakeColorRef(static_cast<uint8_t>(20 + 9 * band), static_cast<uint8_t>(200 - 9 * band),
                                static_cast<uint8_t>(30 + 60 * look));
}

inline platform::Bitmap BandedPicture(int width, int height, int look, bool sub) {
  platform::Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    const int band = y / buttons::kMenuItemHeight;
    const platform::ColorRef c = sub ? SubBandColor(look, band) : BandColor(look, band);
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, platform::ArgbFromColorRef(c));
  }
  return b;
}

// A program folder whose skins folder holds generated menu pictures
// "m0.png" .. "m3.png" (menu looks) and "s0.png" .. "s3.png" (sub-menu
// looks). It is the program folder while it lives.
class GeneratedSkins {
 public:
  GeneratedSkins(platform::Size menu, platform::Size sub) {
    std::filesystem::create_directory(folder_ / "skins");
    for (int look = 0; look < 4; ++look) {
      Save(BandedPicture(menu.cx, menu.cy, look, false), "m" + std::to_string(look) + ".png");
      Save(BandedPicture(sub.cx, sub.cy, look, true), "s" + std::to_string(look) + ".png");
    }
    platform::os::SetProgramFolder(folder_.prefix());
  }
  ~GeneratedSkins() { platform::os::SetProgramFolder(""); }

  static buttons::BmpMenuPictures MenuPictures() { return {"m0.png", "m1.png", "m2.png", "m3.png"}; }
  static buttons::BmpMenuPictures SubMenuPictures() { return {"s0.png", "s1.png", "s2.png", "s3.png"}; }

 private:
  void Save(const platform::Bitmap& b, const std::string& name) {
    ASSERT_TRUE(platform::SavePng(b, folder_ / "skins/" + name));
  }
  buttonstest::TempFolder folder_;
};

// The shipped skins folder and language file as the program folder.
class ShippedSkins {
 public:
  ShippedSkins() { platform::os::SetProgramFolder(BRONTEL_SOURCE_DIR "/"); }
  ~ShippedSkins() { platform::os::SetProgramFolder(""); }
};

using testsupport::Centre;

// Screen point of the middle of item `i` of a menu whose window is at
// `menuRect` (a full 24-pixel band assumed).
inline Point ItemPoint(const Rect& menuRect, int i) {
  return {menuRect.left + menuRect.Width() / 2, menuRect.top + buttons::kMenuItemHeight * i + 12};
}

// Visible top-level windows other than `a` and `b`: the open sub-menu, if any.
inline std::vector<HWND> OtherWindows(platform::Headless& h, HWND a, HWND b) {
  std::vector<HWND> out;
  for (HWND w : h.VisibleTopLevels())
    if (w != a && w != b) out.push_back(w);
  return out;
}

// The mouse comes to rest at `p`: a move there and a small one on it, so
// the window that held the pointer lets it go and the one under it takes it.
inline void RestAt(platform::Headless& h, Point p) {
  h.MoveMouse(p);
  h.Pump();
  h.MoveMouse({p.x + 1, p.y});
  h.Pump();
}

inline void ClickAt(platform::Headless& h, Point p) {
  RestAt(h, p);
  h.Click(p);
  h.Pump();
}

inline platform::Argb Opaque(platform::ColorRef c) { return platform::ArgbFromColorRef(c); }

}  // namespace menutest
