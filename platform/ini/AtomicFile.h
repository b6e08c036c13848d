#pragma once
// Whole-file reading, and replacing a file so that no reader ever sees half
// of it: the new text goes to a temporary file in the same folder, which is
// flushed (optionally) and renamed over the old one.

#include <string>

namespace platform {

enum class FileReadResult { kRead, kMissing, kFailed };

// Reads the regular file at `path` into `text`. kMissing when nothing is
// there (text emptied), kFailed when something is there that cannot be read
// as a regular file (a folder, a FIFO, no permission, an I/O error).
FileReadResult ReadWholeFile(const std::string& path, std::string& text);

enum class FileFlush { kFlush, kNoFlush };

// Replaces the file at `path` (the target, when `path` is a symbolic link)
// with `text`. The temporary file is created exclusively with the old file's
// permission bits, or 0600 for a new file. With kFlush the data and then the
// folder entry are synced to disk. On any failure the old file is left as it
// was, the temporary file is removed, and the result is false.
bool ReplaceFileAtomically(const std::string& path, const std::string& text,
                           FileFlush flush = FileFlush::kFlush);

}  // namespace platform
