#pragma once
// PictureCache: the process-wide store of decoded picture files, so each
// file is decoded once and every window that draws or cuts from it shares
// the one immutable bitmap.
//
// Entries are keyed by the file's identity (device and inode), so a file
// reached through two paths (a link, "skins/./x.png", another spelling the
// case-insensitive look-up resolved) is decoded once. An entry is reused
// while the file's size, modification and status-change times are those it
// was decoded from; a file changed since is decoded again, so a later
// window sees the new picture (windows already built keep the old one).
// A change that may share a timestamp tick with the decoding is caught by
// comparing a hash of the file's bytes instead.
//
// Decoded pictures stay until Clear: the program decodes each skin picture
// once per process, and reopening a dialog decodes nothing.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"

class PictureCache {
 public:
  using Picture = std::shared_ptr<const platform::Bitmap>;

  // At most this many threads decode in Preload (the calling one included).
  static constexpr unsigned kMaxThreads = 4;

  static PictureCache& Instance();
  // The shared empty picture.
  static const Picture& Empty();

  // The picture at `path` (PNG, JPEG or BMP); never null: an empty bitmap
  // when the file is missing, not a plain file, or can't be decoded.
  Picture Load(const std::string& path);

  // Decodes every file of `paths` that is not cached yet, on up to
  // kMaxThreads threads, and returns when all are done. Missing files are
  // skipped silently (Load reports them to its caller).
  void Preload(const std::vector<std::string>& paths);

  // Drops every entry; holders keep the pictures they have.
  void Clear();
  // Drops the entry of the file at `path`, for a picture that is cut from
  // once and then not needed again: it is freed when its last holder lets
  // it go, and a later Load decodes it anew.
  void Forget(const std::string& path);
  std::size_t Size();
  // Paths of the cached pictures, in the order they were decoded.
  std::vector<std::string> Paths();
  // How many files were decoded since the process started (a decoding
  // counter for measurements and tests of sharing).
  std::size_t DecodeCount();

  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

 private:
  PictureCache() = default;
  struct Stamp;
  struct Entry;
  struct Job;

  // Opens and identifies `path`; false when it is no readable plain file.
  static bool Open(const std::string& path, Job& job);
  // Reads and decodes an opened file (closing it); thread-safe.
  static void Decode(Job& job);
  // The cached picture for an opened file if it is still current (reads
  // and hashes the file when its timestamps can't be trusted).
  Picture Find(Job& job);
  void Store(Job& job);

  std::mutex mutex_;
  std::vector<Entry> entries_;
  std::size_t decodes_ = 0;
};
