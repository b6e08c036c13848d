#pragma once
// Whole-file reading, and replacing a file so that no reader ever sees half
// of it: the new text goes to a temporary file in the same folder, which is
// flushed (optionally) and renamed over the old one.
//
// Temporary files are named ".<file name>.<16 random hex digits>.tmp": hidden,
// never ending in a name the program reads (".ini", ".macro", ".prof"), so one
// left behind by a crash is never taken for a settings or macro file. They
// are ignored, not cleaned up: only the writer that made one knows whether it
// is still in use.

#include <string>

namespace platform {

enum class FileReadResult { kRead, kMissing, kFailed };

// Files larger than this are never read whole by callers that pass it: no
// settings, macro or profile file comes near it.
inline constexpr long long kNoReadLimit = -1;

// Reads the regular file at `path` into `text`. kMissing when nothing is
// there (text emptied), kFailed when something is there that cannot be read
// as a regular file (a folder, a FIFO, no permission, an I/O error) or that
// is larger than `maxBytes` (when not kNoReadLimit); the reason is then
// LastFileError().
FileReadResult ReadWholeFile(const std::string& path, std::string& text,
                             long long maxBytes = kNoReadLimit);

// Why the last failed read or replacement of this thread failed, as a short
// text for the user ("No space left on device", "not a regular file").
const std::string& LastFileError();
// Sets what LastFileError() gives (for callers that refuse a file themselves).
void SetLastFileError(std::string reason);

enum class FileFlush { kFlush, kNoFlush };

// The file a replacement of `path` replaces: the target of a symbolic link,
// so a linked settings file stays linked; `path` itself otherwise.
std::string ReplacementTargetOf(const std::string& path);

// Whether `name` (a file name without folder) is one of our temporary files.
bool IsReplacementTemporary(const std::string& name);

// Replaces the file at `path` (the target, when `path` is a symbolic link)
// with `text`. The temporary file is created exclusively (O_EXCL, never
// through a link) under an unguessable name, then given the old file's
// permission bits, or 0600 for a new file (a file system that refuses the
// mode change still gets the file, with the mode it was created with). With kFlush the data is synced
// before the rename and the folder after it. On any failure the old file is left as it
// was, the temporary file is removed, the result is false and
// LastFileError() says why.
bool ReplaceFileAtomically(const std::string& path, const std::string& text,
                           FileFlush flush = FileFlush::kFlush);

// Called on the replacing thread at the start of every flushed replacement:
// the window system shows what the user's action changed before the disk
// makes the action wait. Null (the default): nothing is called.
using BeforeFlushHook = void (*)();
void SetBeforeFlushHook(BeforeFlushHook hook);

}  // namespace platform
