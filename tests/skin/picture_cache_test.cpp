// The process-wide picture cache: one decoding per file however it is
// reached, a new decoding when the file changed, nothing cached for files
// that can't be pictures, and decoding many files at once.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/ImageCodec.h"
#include "platform/os/Folders.h"
#include "skin/PictureCache.h"
#include "skin/SkinImages.h"
#include "skin/SkinPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Bitmap;

// A small picture whose pixels tell where they are and which one it is.
Bitmap Numbered(int w, int h, uint8_t tag) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.SetPixel(x, y, platform::MakeArgb(255, uint8_t(x * 20), uint8_t(y * 20), tag));
  return b;
}

class PictureCacheTest : public testing::Test {
 protected:
  void TearDown() override { platform::os::SetProgramFolder(""); }

  std::string WritePng(const std::string& relative, const Bitmap& b) {
    const std::string path = dir_.Write(relative, "");
    EXPECT_TRUE(platform::SavePng(b, path));
    return path;
  }

  PictureCache& cache_ = PictureCache::Instance();
  testsupport::TempFolder dir_;
};

TEST_F(PictureCacheTest, OneFileThroughSeveralPathsIsDecodedOnce) {
  const std::string path = WritePng("skins/home.png", Numbered(5, 3, 1));
  ASSERT_EQ(::symlink(path.c_str(), (dir_ / "skins/link.png").c_str()), 0);
  ASSERT_EQ(::link(path.c_str(), (dir_ / "skins/hard.png").c_str()), 0);
  platform::os::SetProgramFolder(dir_.prefix());

  const std::size_t before = cache_.DecodeCount();
  const PictureCache::Picture first = LoadSharedSkinImage(SkinsPath("home.png"));
  EXPECT_EQ(*first, Numbered(5, 3, 1));
  for (const std::string& other : {SkinsPath("HOME.PNG"), SkinsPath("Home.png"), dir_ / "skins/./home.png",
                                   dir_ / "skins/link.png", dir_ / "skins/hard.png"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(cache_.Load(other).get(), first.get());
  }
  EXPECT_EQ(cache_.DecodeCount(), before + 1);
  // A copy handed out is the holder's own.
  Bitmap copy = LoadSkinImage(path);
  copy.SetPixel(0, 0, 0);
  EXPECT_EQ(*cache_.Load(path), Numbered(5, 3, 1));
}

// Each way a file can change between two loads in one process.
struct Change {
  const char* name;
  std::function<void(const std::string& path, const Bitmap& next)> apply;
};

TEST_F(PictureCacheTest, ChangedFileIsDecodedAgainAndOldHoldersKeepTheirs) {
  const Change changes[] = {
      {"rewritten in place, same size", [](const std::string& path, const Bitmap& next) {
         ASSERT_TRUE(platform::SavePng(next, path));
       }},
      {"replaced by a rename", [](const std::string& path, const Bitmap& next) {
         const std::string temporary = path + ".new";
         ASSERT_TRUE(platform::SavePng(next, temporary));
         ASSERT_EQ(std::rename(temporary.c_str(), path.c_str()), 0);
       }},
      {"removed and written again", [](const std::string& path, const Bitmap& next) {
         ASSERT_EQ(std::remove(path.c_str()), 0);
         ASSERT_TRUE(platform::SavePng(next, path));
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const std::string path = WritePng(std::string("p_") + std::to_string(&change - changes) + ".png",
                                      Numbered(4, 4, 10));
    const PictureCache::Picture old = cache_.Load(path);
    ASSERT_EQ(*old, Numbered(4, 4, 10));
    change.apply(path, Numbered(4, 4, 11));  // same size, same file length
    EXPECT_EQ(*cache_.Load(path), Numbered(4, 4, 11));
    EXPECT_EQ(*old, Numbered(4, 4, 10));
  }
}

TEST_F(PictureCacheTest, NoPictureFromWhatIsNotAPictureFile) {
  const std::string garbage = dir_.Write("garbage.png", "\x89PNG\r\n\x1a\n not really");
  const std::string folder = dir_ / "folder.png";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string fifo = dir_ / "fifo.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // opening it for reading must not wait for a writer
  for (const std::string& path : {garbage, folder, fifo, dir_ / "none.png", std::string()}) {
    SCOPED_TRACE(path);
    const PictureCache::Picture p = cache_.Load(path);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsEmpty());
  }
  // The damaged file becomes a picture once it is one.
  ASSERT_TRUE(platform::SavePng(Numbered(2, 2, 3), garbage));
  EXPECT_EQ(*cache_.Load(garbage), Numbered(2, 2, 3));
}

TEST_F(PictureCacheTest, PreloadDecodesEachFileOnceOnSeveralThreads) {
  std::vector<std::string> paths;
  for (int i = 0; i < 9; ++i) paths.push_back(WritePng("many/" + std::to_string(i) + ".png", Numbered(30 + i, 20, uint8_t(i))));
  std::vector<std::string> asked = paths;
  asked.push_back(dir_ / "many/./3.png");  // a file already in the list
  asked.push_back(dir_ / "many/missing.png");
  asked.push_back(paths[0]);

  const std::size_t before = cache_.DecodeCount();
  cache_.Preload(asked);
  EXPECT_EQ(cache_.DecodeCount(), before + paths.size());
  for (int i = 0; i < 9; ++i) EXPECT_EQ(*cache_.Load(paths[std::size_t(i)]), Numbered(30 + i, 20, uint8_t(i))) << i;
  cache_.Preload(asked);
  EXPECT_EQ(cache_.DecodeCount(), before + paths.size());  // nothing decoded twice
}

}  // namespace
