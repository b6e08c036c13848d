#include "tools/skingen/SkinGenerator.h"

#include "platform/gfx/ImageCodec.h"
#include "tools/skingen/ButtonsPageArt.h"
#include "tools/skingen/ColorPickerArt.h"
#include "tools/skingen/DialogArt.h"
#include "tools/skingen/JpegWriter.h"
#include "tools/skingen/LightingPageArt.h"
#include "tools/skingen/MacroPageArt.h"
#include "tools/skingen/MainWindowArt.h"
#include "tools/skingen/MenuArt.h"
#include "tools/skingen/PerformancePageArt.h"
#include "tools/skingen/SkinPainter.h"
#include "tools/skingen/SliderArt.h"

namespace skingen {

namespace {

constexpr int kJpegQuality = 95;

// The macro name list: a dark face with a thin frame, as tall as its
// longest list (20 names of 20 pixels and a 1-pixel edge above and below).
platform::Bitmap MacroNameList() {
  platform::Bitmap bmp(160, 20 * 20 + 2, platform::MakeArgb(255, 30, 30, 30));
  platform::Canvas c(bmp);
  c.FrameRect(bmp.Bounds(), platform::MakeColorRef(150, 20, 6));
  return bmp;
}

}  // namespace

std::vector<ScreenArt> SkinGenerator::Screens(const SkinSource& skin) {
  return {
      MainWindowArt::Home(),        ButtonsPageArt::Build(), PerformancePageArt::Build(skin),
      LightingPageArt::Build(skin), MacroPageArt::Build(),   DialogArt::SingleKey(),
      DialogArt::Value(),           DialogArt::Gunfire(),    DialogArt::XShoot(),
      DialogArt::Shift(skin),
  };
}

std::vector<SkinGenerator::Picture> SkinGenerator::Draw(const SkinSource& skin) {
  std::vector<Picture> out;
  for (const ScreenArt& s : Screens(skin)) {
    out.push_back({s.NormalFile(), s.Render(Look::Idle)});
    out.push_back({s.LitFile(), s.Render(Look::Lit)});
  }
  for (const MenuArt::Picture& m : MenuArt::Pictures()) out.push_back({m.file, MenuArt::Render(m)});
  for (SliderArt::Thumb& t : SliderArt::Build()) out.push_back({t.file, std::move(t.picture)});
  out.push_back({"rgb_sel.png", ColorPickerArt::HueBar()});
  out.push_back({"bar1.png", ColorPickerArt::Marker(true)});
  out.push_back({"bar2.png", ColorPickerArt::Marker(false)});
  out.push_back({"macro_menu_n.jpg", MacroNameList()});
  return out;
}

bool SkinGenerator::Write(const std::string& folder, std::vector<std::string>& written, std::string& error) {
  for (const Picture& pic : Draw(SkinSource(folder))) {
    const std::string path = folder + "/" + pic.file;
    const bool jpeg = pic.file.size() > 4 && pic.file.compare(pic.file.size() - 4, 4, ".jpg") == 0;
    const bool ok =
        jpeg ? JpegWriter::Save(pic.bitmap, path, kJpegQuality) : platform::SavePng(pic.bitmap, path);
    if (!ok) {
      error = path;
      return false;
    }
    written.push_back(pic.file);
  }
  return true;
}

}  // namespace skingen
