#include "platform/ini/IniFunctions.h"

#include "platform/ini/IniBatch.h"

namespace platform {

std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view fallback) {
  return IniBatch(path, IniAccess::kRead).GetString(section, key, fallback);
}

std::int32_t IniReadInt(const std::string& path, std::string_view section, std::string_view key,
                        std::int32_t fallback) {
  return IniBatch(path, IniAccess::kRead).GetInt(section, key, fallback);
}

bool IniReadBlock(const std::string& path, std::string_view section, std::string_view key, void* out,
                  std::size_t size) {
  return IniBatch(path, IniAccess::kRead).GetBlock(section, key, out, size);
}

bool IniWriteString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value, FileFlush flush) {
  IniBatch batch(path);
  return batch.WriteString(section, key, value) && batch.Commit(flush);
}

bool IniWriteInt(const std::string& path, std::string_view section, std::string_view key, std::int32_t value,
                 FileFlush flush) {
  IniBatch batch(path);
  return batch.WriteInt(section, key, value) && batch.Commit(flush);
}

bool IniWriteBlock(const std::string& path, std::string_view section, std::string_view key, const void* data,
                   std::size_t size, FileFlush flush) {
  IniBatch batch(path);
  return batch.WriteBlock(section, key, data, size) && batch.Commit(flush);
}

}  // namespace platform
