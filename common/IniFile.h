#pragma once
// Access to one INI file by section and key: strings, integers and
// checksummed blocks. Holds only the file's path; every call reads or
// replaces the file, changing only the key written.
//
// Between BeginBatch() and CommitBatch() calls work on the file opened once
// (platform::IniStore: where the system keeps the text in memory, one copy
// replaced once by CommitBatch); the text is the same as the calls would
// have given one by one. A shared update batch (and
// every write outside a batch) holds the file's lock from its read to its
// end, so the device service's writes and ours never drop each other's keys;
// an unshared one (a file the user picked) takes none and leaves no lock
// file; a read batch takes no lock and refuses writes.

#include "platform/ini/AtomicFile.h"
#include "platform/ini/IniBatch.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

class IniFile {
 public:
  // Longest text GetString returns, in characters.
  static constexpr std::size_t kMaxValueChars = 2047;

  explicit IniFile(std::string path = {});

  // Re-binds to another file; a batch in progress is dropped unwritten.
  void SetPath(std::string path);
  const std::string& path() const { return path_; }

  // Whether writes are synced to disk (on by default; benchmarks turn it off).
  void SetFlush(platform::FileFlush flush) { flush_ = flush; }

  // The value without surrounding blanks, or `fallback` when the key is missing.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The decimal integer at the start of the value, or `fallback` when the
  // key is missing (or has an empty value).
  std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // Fills `size` bytes; true only when the key exists and its length and
  // checksum match. On false the buffer's content is not to be used.
  bool GetStruct(std::string_view section, std::string_view key, void* buffer, std::size_t size) const;

  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, std::int32_t value);
  bool WriteStruct(std::string_view section, std::string_view key, const void* data, std::size_t size);

  // Reads the file once for the calls that follow; a kUpdate batch first
  // takes the file's lock, held until the batch ends.
  void BeginBatch(platform::IniAccess access = platform::IniAccess::kUpdate);
  // Replaces the file with the batch's text when anything was written, and
  // ends the batch. False when the replacement failed (the file is as it was).
  bool CommitBatch();
  // Ends the batch without writing anything (and releases its lock).
  void DiscardBatch() { batch_.reset(); }
  bool InBatch() const { return batch_.has_value(); }
  // The batch in progress (null outside one), e.g. to see its text.
  const platform::IniBatch* batch() const { return batch_ ? &*batch_ : nullptr; }

 private:
  std::string path_;
  platform::FileFlush flush_ = platform::FileFlush::kFlush;
  std::optional<platform::IniBatch> batch_;
};

}  // namespace settings
