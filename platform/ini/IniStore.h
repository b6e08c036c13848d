#pragma once
// The file behind an INI batch, read and written by the rules the other
// programs that share INI files on this system follow. On Linux the text is
// ours: UTF-8, every untouched line kept byte for byte, one atomic
// replacement per commit (DocumentStore). On Windows the system's
// private-profile functions read and write the file, as the device service
// does there: its code page, CRLF line ends, trimming, encodings and
// duplicates are theirs.

#include "platform/ini/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class IniDocument;

// The largest INI file read: a settings file of this program is some
// 60 KB at most and a macro file under 10 KB, so a larger file is not one
// of ours. Such a file is treated as one that cannot be read: left as it is.
inline constexpr long long kIniMaxFileBytes = 64LL * 1024 * 1024;

class IniStore {
 public:
  virtual ~IniStore() = default;

  // False when something at the path cannot be read: reads give their
  // defaults and Commit fails, so such a file is never overwritten.
  virtual bool readable() const = 0;

  // The value without surrounding blanks, at most kIniMaxValueChars
  // characters; `fallback` when the key is missing.
  virtual std::string GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const = 0;
  // The integer at the start of the value; `fallback` when the key is
  // missing or its value is empty.
  virtual std::int32_t GetInt(std::string_view section, std::string_view key,
                              std::int32_t fallback) const = 0;
  // A checksummed block of `size` bytes; false when the key is missing or its
  // length or checksum do not match (`out` may then be partly written).
  virtual bool GetBlock(std::string_view section, std::string_view key, void* out,
                        std::size_t size) const = 0;

  // Sets a value; false, with nothing changed, when a name or the value
  // would split or cut the line (IniDocument::IsWritable). Text the file's
  // encoding cannot hold is stored as the system stores it (on Windows "?"
  // for what the code page lacks): callers that must not lose a name check
  // IniTextFits first.
  virtual bool Set(std::string_view section, std::string_view key, std::string_view value) = 0;

  // Puts the values set since the last commit into the file; true when
  // there was nothing to put. Values that leave every byte as it was (the
  // start's write-back of a file already in order, a click on the chosen
  // option) cost no write and no flush.
  virtual bool Commit(FileFlush flush) = 0;

  // The text in memory, where this system's store keeps one (null where the
  // system's own functions hold the file).
  virtual const IniDocument* document() const { return nullptr; }
};

// The store of the file at `path` (a regular file, or nothing yet); only
// a store opened `forWriting` takes values.
std::unique_ptr<IniStore> OpenIniStore(const std::string& path, bool forWriting);

// Whether `text` (UTF-8) is stored in an INI file and read back unchanged
// here: always on Linux (the files are UTF-8); on Windows only when the
// ANSI code page, in which the system writes new INI files, holds every
// character of it (the system would store "?" for the others).
bool IniTextFits(std::string_view text);

}  // namespace platform
