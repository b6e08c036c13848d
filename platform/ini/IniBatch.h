#pragma once
// One INI file opened once: typed reads and any number of key writes on its
// text in memory, then one replacement of the file. The text written is the
// same as writing each key to the file in turn would give.
//
// A shared update batch (kUpdate) holds the file's lock (FileLock) from
// before the read until Release or its end (across commits), so a
// cooperating writer's keys written meanwhile are neither read stale nor
// overwritten. An unshared update batch (kUpdateUnshared) is for a file no
// other program writes, such as one the user picked in a file dialog: it
// takes no lock, so no lock file appears beside it. A read batch takes no
// lock (a replacement is atomic) and refuses writes. Which kind a write
// needs is known only to the caller that knows the file's role.

#include "platform/ini/AtomicFile.h"
#include "platform/ini/FileLock.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStore.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class IniAccess {
  kRead,            // reads only, no lock
  kUpdate,          // reads and writes, holding the file's lock
  kUpdateUnshared,  // reads and writes without a lock: nobody else writes the file
};

class IniBatch {
 public:
  // A batch of no file: reads give their defaults, writes fail.
  IniBatch();
  // Opens the file's store (IniStore; a kUpdate batch first takes its
  // lock). A missing file is an empty one; a file that exists but cannot be
  // read (or is larger than kIniMaxFileBytes) leaves the batch unusable:
  // reads give their defaults and Commit fails, so such a file is never
  // overwritten.
  explicit IniBatch(std::string path, IniAccess access = IniAccess::kUpdate);

  const std::string& path() const { return path_; }
  bool readable() const { return store_->readable(); }
  IniAccess access() const { return access_; }
  // The lock of a kUpdate batch: kHeld, or why it goes on without it;
  // kNone for the other kinds.
  FileLock::State lockState() const { return lock_.state(); }

  // The value without surrounding blanks, at most kIniMaxValueChars
  // characters; `fallback` when the key is missing.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // ParseIniInt of the value; `fallback` when the key is missing or its
  // value is empty.
  std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // DecodeIniBlock of the value; false when the key is missing.
  bool GetBlock(std::string_view section, std::string_view key, void* out, std::size_t size) const;

  // Writes of the batch; false when the names or the value cannot be
  // written (IniStore::Set), and always in a read batch.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, std::int32_t value);
  bool WriteBlock(std::string_view section, std::string_view key, const void* data, std::size_t size);

  // Puts what was written since opening or the last commit into the file
  // (IniStore::Commit); true when there was nothing to write. On failure
  // LastFileError() says why.
  bool Commit(FileFlush flush = FileFlush::kFlush);
  // Releases the lock without writing; later writes stay in memory only.
  void Release() { lock_.Release(); }

  // The text in memory where this system's store keeps one; null otherwise.
  const IniDocument* document() const { return store_->document(); }

 private:
  std::string path_;
  IniAccess access_ = IniAccess::kRead;
  FileLock lock_;
  std::unique_ptr<IniStore> store_;
  // Why the file could not be read; empty when it could.
  std::string unreadableReason_;
};

}  // namespace platform
