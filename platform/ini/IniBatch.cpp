#include "platform/ini/IniBatch.h"

#include "platform/ini/IniValue.h"

#include <sys/stat.h>

namespace platform {

IniBatch::IniBatch(std::string path, IniAccess access) : path_(std::move(path)), access_(access) {
  // Something other than a file at the path is never replaced: no lock
  // file is made for it either.
  struct stat st;
  if (stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  if (access_ == IniAccess::kUpdate) lock_ = FileLock(path_);
  std::string text;
  const FileReadResult result = ReadWholeFile(path_, text);
  readable_ = result != FileReadResult::kFailed;
  exists_ = result == FileReadResult::kRead;
  if (access_ != IniAccess::kRead && exists_) onDisk_ = text;
  if (exists_) document_ = IniDocument(std::move(text));
}

std::string IniBatch::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  const auto value = document_.Find(section, key);
  if (!value) return std::string(fallback);
  return std::string(CutIniCharacters(TrimIniBlanks(*value), kIniMaxValueChars));
}

std::int32_t IniBatch::GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const {
  const auto value = document_.Find(section, key);
  if (!value || TrimIniBlanks(*value).empty()) return fallback;
  return ParseIniInt(*value);
}

bool IniBatch::GetBlock(std::string_view section, std::string_view key, void* out, std::size_t size) const {
  const auto value = document_.Find(section, key);
  return value && DecodeIniBlock(TrimIniBlanks(*value), out, size);
}

bool IniBatch::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (access_ == IniAccess::kRead || !document_.Set(section, key, value)) return false;
  dirty_ = true;
  return true;
}

bool IniBatch::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniBatch::WriteBlock(std::string_view section, std::string_view key, const void* data,
                          std::size_t size) {
  return WriteString(section, key, EncodeIniBlock(data, size));
}

bool IniBatch::Commit(FileFlush flush) {
  if (!dirty_) return true;
  if (!readable_) return false;
  std::string text = document_.Text();
  if (exists_ && text == onDisk_) {
    dirty_ = false;
    return true;
  }
  if (!ReplaceFileAtomically(path_, text, flush)) return false;
  onDisk_ = std::move(text);
  exists_ = true;
  dirty_ = false;
  return true;
}

}  // namespace platform
