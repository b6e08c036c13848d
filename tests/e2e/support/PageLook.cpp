#include "tests/e2e/support/PageLook.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/gfx/ImageCodec.h"
#include "tests/e2e/support/TextFiles.h"

namespace e2e {
namespace {

constexpr int kTolerance = 6;  // per channel, for rounding in blending

bool Near(platform::Argb a, platform::Argb b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int ca = int((a >> shift) & 0xFF);
    const int cb = int((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > kTolerance) return false;
  }
  return true;
}

}  // namespace

PageLook::PageLook(const std::string& programDir) {
  for (const layout::PageRoute& route : layout::kPages) {
    const std::string skin = programDir + "skins/" + route.skinFile;
    const std::optional<std::string> text = ReadText(skin);
    const std::optional<std::string> main = text ? IniValue(*text, "Screen", "Main") : std::nullopt;
    platform::Bitmap picture;
    if (main) picture = platform::LoadImageFile(programDir + "skins/" + *main);
    if (picture.IsEmpty()) error_ += "no background picture for the " + std::string(route.name) + " page (" + skin + "); ";
    backgrounds_.push_back(std::move(picture));
  }
}

std::vector<PageLook::Score> PageLook::Rank(const platform::Bitmap& window) const {
  std::vector<Score> scores;
  for (size_t i = 0; i < backgrounds_.size(); ++i) {
    const platform::Bitmap& picture = backgrounds_[i];
    long equal = 0;
    const long total = long(window.Width()) * window.Height();
    if (!picture.IsEmpty() && total > 0) {
      // The background is stretched over the window; sample it the same way.
      for (int y = 0; y < window.Height(); ++y) {
        const int py = y * picture.Height() / window.Height();
        for (int x = 0; x < window.Width(); ++x) {
          const int px = x * picture.Width() / window.Width();
          if (Near(window.GetPixel(x, y), picture.GetPixel(px, py))) ++equal;
        }
      }
    }
    scores.push_back({layout::kPages[i].page, total > 0 ? double(equal) / double(total) : 0.0});
  }
  std::sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.share > b.share; });
  return scores;
}

std::string PageLook::Describe(const std::vector<Score>& scores) {
  std::string out;
  for (const Score& s : scores) {
    char share[32];
    std::snprintf(share, sizeof share, " %.2f", s.share);
    out += (out.empty() ? "" : ", ") + std::string(layout::Route(s.page).name) + share;
  }
  return out;
}

}  // namespace e2e
