#pragma once
// The journal a crash driver keeps and the kill test reads back. One line
// per event, each written whole and synced before the event happens:
//
//   ready                       the main window is up; changes start now
//   do <action>                 the scripted user is about to make a change
//   write <path> <hash> <size>  the text about to be renamed over <path>
//
// A kill can cut the last line; a line without its "\n" never counts.

#include <cstdint>
#include <string>
#include <vector>

namespace crashtest {

// FNV-1a (64 bits) of a file's text, as 16 hex digits.
std::string TextHash(const std::string& text);

class JournalWriter {
 public:
  // Opens (and empties) the journal at `path`; false when it cannot.
  bool Open(const std::string& path);
  // Writes one line and syncs it to disk before returning.
  void Line(const std::string& line);

 private:
  int fd_ = -1;
};

struct JournalEntry {
  enum class Kind { kReady, kDo, kWrite } kind;
  std::string text;  // the action, or the path written
  std::string hash;  // kWrite: TextHash of the text
};

// The complete lines of the journal at `path`.
std::vector<JournalEntry> ReadJournal(const std::string& path);

}  // namespace crashtest
