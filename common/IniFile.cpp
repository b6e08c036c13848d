#include "common/IniFile.h"

#include "platform/ini/IniFunctions.h"
#include "platform/ini/IniValue.h"

namespace settings {

static_assert(IniFile::kMaxValueChars == platform::kIniMaxValueChars);

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

void IniFile::SetPath(std::string path) {
  path_ = std::move(path);
  batch_.reset();
}

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view fallback) const {
  if (batch_) return batch_->GetString(section, key, fallback);
  return platform::IniReadString(path_, section, key, fallback);
}

std::int32_t IniFile::GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const {
  if (batch_) return batch_->GetInt(section, key, fallback);
  return platform::IniReadInt(path_, section, key, fallback);
}

bool IniFile::GetStruct(std::string_view section, std::string_view key, void* buffer,
                        std::size_t size) const {
  if (batch_) return batch_->GetBlock(section, key, buffer, size);
  return platform::IniReadBlock(path_, section, key, buffer, size);
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (batch_) return batch_->WriteString(section, key, value);
  return platform::IniWriteString(path_, section, key, value, flush_);
}

bool IniFile::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
  if (batch_) return batch_->WriteInt(section, key, value);
  return platform::IniWriteInt(path_, section, key, value, flush_);
}

bool IniFile::WriteStruct(std::string_view section, std::string_view key, const void* data,
                          std::size_t size) {
  if (batch_) return batch_->WriteBlock(section, key, data, size);
  return platform::IniWriteBlock(path_, section, key, data, size, flush_);
}

void IniFile::BeginBatch(platform::IniAccess access) {
  batch_.reset();  // an earlier batch's lock goes before the new one is taken
  batch_.emplace(path_, access);
}

bool IniFile::CommitBatch() {
  if (!batch_) return true;
  const bool ok = batch_->Commit(flush_);
  batch_.reset();
  return ok;
}

}  // namespace settings
