#include "platform/ini/DocumentStore.h"

#include "platform/ini/IniValue.h"

namespace platform {

DocumentStore::DocumentStore(std::string path, bool forWriting) : path_(std::move(path)) {
  std::string text;
  const FileReadResult result = ReadWholeFile(path_, text, kIniMaxFileBytes);
  readable_ = result != FileReadResult::kFailed;
  exists_ = result == FileReadResult::kRead;
  if (forWriting && exists_) onDisk_ = text;
  if (exists_) document_ = IniDocument(std::move(text));
}

DocumentStore DocumentStore::Unreadable(std::string path) {
  DocumentStore store;
  store.path_ = std::move(path);
  return store;
}

std::string DocumentStore::GetString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
  const auto value = document_.Find(section, key);
  if (!value) return std::string(fallback);
  return std::string(CutIniCharacters(TrimIniBlanks(*value), kIniMaxValueChars));
}

std::int32_t DocumentStore::GetInt(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
  const auto value = document_.Find(section, key);
  if (!value || TrimIniBlanks(*value).empty()) return fallback;
  return ParseIniInt(*value);
}

bool DocumentStore::GetBlock(std::string_view section, std::string_view key, void* out,
                             std::size_t size) const {
  const auto value = document_.Find(section, key);
  return value && DecodeIniBlock(TrimIniBlanks(*value), out, size);
}

bool DocumentStore::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!document_.Set(section, key, value)) return false;
  dirty_ = true;
  return true;
}

bool DocumentStore::Commit(FileFlush flush) {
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
