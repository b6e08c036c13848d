#include "platform/ini/IniBatch.h"

#include "platform/ini/DocumentStore.h"
#include "platform/ini/IniValue.h"

#include <sys/stat.h>

namespace platform {

IniBatch::IniBatch()
    : store_(std::make_unique<DocumentStore>(DocumentStore::Unreadable({}))), unreadableReason_("no file") {}

IniBatch::IniBatch(std::string path, IniAccess access) : path_(std::move(path)), access_(access) {
  // Something other than a file at the path is never replaced: no lock
  // file is made for it either.
  struct stat st;
  if (stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    unreadableReason_ = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
    store_ = std::make_unique<DocumentStore>(DocumentStore::Unreadable(path_));
    return;
  }
  if (access_ == IniAccess::kUpdate) lock_ = FileLock(path_);
  store_ = OpenIniStore(path_, access_ != IniAccess::kRead);
  if (!store_->readable()) unreadableReason_ = "cannot be read: " + LastFileError();
}

std::string IniBatch::GetString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return store_->GetString(section, key, fallback);
}

std::int32_t IniBatch::GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const {
  return store_->GetInt(section, key, fallback);
}

bool IniBatch::GetBlock(std::string_view section, std::string_view key, void* out, std::size_t size) const {
  return store_->GetBlock(section, key, out, size);
}

bool IniBatch::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return access_ != IniAccess::kRead && store_->Set(section, key, value);
}

bool IniBatch::WriteInt(std::string_view section, std::string_view key, std::int32_t value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniBatch::WriteBlock(std::string_view section, std::string_view key, const void* data,
                          std::size_t size) {
  return WriteString(section, key, EncodeIniBlock(data, size));
}

bool IniBatch::Commit(FileFlush flush) {
  if (store_->Commit(flush)) return true;
  // The store's own failure (a replacement) has set the reason already.
  if (!store_->readable()) SetLastFileError(unreadableReason_);
  return false;
}

}  // namespace platform
