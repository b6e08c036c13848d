#pragma once
// Key-by-key access to an INI file by path: each call reads the file, and
// each write replaces it at once (see IniBatch for the rules of each call).

#include "platform/ini/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

std::string IniReadString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view fallback);
std::int32_t IniReadInt(const std::string& path, std::string_view section, std::string_view key,
                        std::int32_t fallback);
bool IniReadBlock(const std::string& path, std::string_view section, std::string_view key, void* out,
                  std::size_t size);

bool IniWriteString(const std::string& path, std::string_view section, std::string_view key,
                    std::string_view value, FileFlush flush = FileFlush::kFlush);
bool IniWriteInt(const std::string& path, std::string_view section, std::string_view key, std::int32_t value,
                 FileFlush flush = FileFlush::kFlush);
bool IniWriteBlock(const std::string& path, std::string_view section, std::string_view key, const void* data,
                   std::size_t size, FileFlush flush = FileFlush::kFlush);

}  // namespace platform
