#include "tests/crash/support/CrashJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace crashtest {

std::string TextHash(const std::string& text) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = kHex[h & 15];
  return out;
}

bool JournalWriter::Open(const std::string& path) {
  fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
  return fd_ >= 0;
}

void JournalWriter::Line(const std::string& line) {
  if (fd_ < 0) return;
  const std::string whole = line + "\n";
  std::size_t done = 0;
  while (done < whole.size()) {
    const ssize_t n = write(fd_, whole.data() + done, whole.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
  fsync(fd_);
}

std::vector<JournalEntry> ReadJournal(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<JournalEntry> entries;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = text.substr(start, end - start);
    if (line == "ready") {
      entries.push_back({JournalEntry::Kind::kReady, {}, {}});
    } else if (line.rfind("do ", 0) == 0) {
      entries.push_back({JournalEntry::Kind::kDo, line.substr(3), {}});
    } else if (line.rfind("write ", 0) == 0) {
      // The path may hold blanks: hash and size are the last two words.
      const std::size_t sizeAt = line.rfind(' ');
      const std::size_t hashAt = line.rfind(' ', sizeAt - 1);
      if (hashAt <= 6) continue;
      entries.push_back({JournalEntry::Kind::kWrite, line.substr(6, hashAt - 6),
                         line.substr(hashAt + 1, sizeAt - hashAt - 1)});
    }
  }
  return entries;
}

}  // namespace crashtest
