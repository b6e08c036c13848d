// Every replacement ends in rename(temporary, file). The driver is linked
// with --wrap=rename, so each one first journals the text it is about to put
// in place: after a kill the file must hold that text or the one before.

#include "platform/ini/AtomicFile.h"
#include "tests/crash/driver/DriverJournal.h"

#include <string>

extern "C" int __real_rename(const char* from, const char* to);

extern "C" int __wrap_rename(const char* from, const char* to) {
  std::string text;
  if (platform::ReadWholeFile(from, text) == platform::FileReadResult::kRead) {
    crashtest::DriverJournal().Line("write " + std::string(to) + " " + crashtest::TextHash(text) + " " +
                                    std::to_string(text.size()));
  }
  return __real_rename(from, to);
}

namespace crashtest {

JournalWriter& DriverJournal() {
  static JournalWriter journal;
  return journal;
}

}  // namespace crashtest
