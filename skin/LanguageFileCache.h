#pragma once
// Keeps the last few parsed language files so that repeated lookups don't
// parse the file again. A cached document is used only while the file is
// provably the one parsed: same device, inode, size, modification and
// change time, and a change time old enough that a later write within the
// same timestamp tick is impossible; otherwise the file is read again and
// reparsed unless its bytes are identical.
//
// That proof (a status check of the file) is made at most once per
// kRecheckMs of the layer's clock (platform::os::TickCount) for each file:
// a window building its ~50 captions checks once, not 50 times. A change of
// the file is therefore seen by every lookup made kRecheckMs or more after
// the last check; lookups within the window give what the last check saw.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "skin/XmlDocument.h"

struct stat;

class LanguageFileCache {
 public:
  // The process-wide cache LookupText uses.
  static LanguageFileCache& Instance();

  // Calls use(document) with the parsed file, positions reset, under the
  // cache's lock. False (use not called) when the file can't be read.
  bool WithDocument(const std::string& path, const std::function<void(XmlDocument&)>& use);

  // Drops every cached document.
  void Clear();

  static constexpr std::size_t kMaxEntries = 4;
  // How long one check of a file's status stands for later lookups.
  static constexpr std::uint64_t kRecheckMs = 100;

 private:
  struct Identity {
    unsigned long long device = 0, inode = 0, size = 0;
    long long mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    bool operator==(const Identity&) const = default;
  };
  struct Entry {
    std::string path;
    Identity identity;
    long long readAtNs = 0;  // wall-clock time the bytes were read
    std::uint64_t checkedAtMs = 0;  // tick count of the last status check
    std::string bytes;
    std::unique_ptr<XmlDocument> document;
  };

  static Identity IdentityOf(const struct stat& st);
  // Checks the file's status and reads and parses it again when it may have
  // changed; `it` is the file's entry (end() for none) and is updated. False,
  // with the entry dropped, when the file can't be read.
  bool Refresh(const std::string& path, std::vector<Entry>::iterator& it, std::uint64_t nowMs);

  std::mutex mutex_;
  std::vector<Entry> entries_;  // most recently used last
};
