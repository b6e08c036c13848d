#include "skin/MissingFileNotice.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

bool NoteMissingFile(std::string_view what, const std::string& path) {
  static std::mutex mutex;
  static std::unordered_set<std::string> noted;
  std::lock_guard<std::mutex> lock(mutex);
  if (!noted.insert(path).second) return false;
  std::fprintf(stderr, "brontel-config: %.*s missing or unreadable: %s\n",
               static_cast<int>(what.size()), what.data(), path.c_str());
  return true;
}
