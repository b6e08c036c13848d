#pragma once
// The INI store that keeps the file's text in memory (IniDocument): read
// once when opened, written by one atomic replacement per commit. The text
// is UTF-8 and every line the writes do not touch comes out byte for byte.

#include "platform/ini/IniDocument.h"
#include "platform/ini/IniStore.h"

#include <string>

namespace platform {

class DocumentStore final : public IniStore {
 public:
  // Reads the file at `path`; a missing file is an empty document. A store
  // `forWriting` keeps the text it read, so a commit that changes no byte
  // writes nothing.
  DocumentStore(std::string path, bool forWriting);
  // A store for something at `path` that is not a regular file: it reads
  // nothing and never writes.
  static DocumentStore Unreadable(std::string path);

  bool readable() const override { return readable_; }
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const override;
  std::int32_t GetInt(std::string_view section, std::string_view key, std::int32_t fallback) const override;
  bool GetBlock(std::string_view section, std::string_view key, void* out, std::size_t size) const override;
  bool Set(std::string_view section, std::string_view key, std::string_view value) override;
  bool Commit(FileFlush flush) override;
  const IniDocument* document() const override { return &document_; }

 private:
  DocumentStore() = default;

  std::string path_;
  IniDocument document_;
  // The file's text as last read or written, kept by stores for writing.
  std::string onDisk_;
  bool exists_ = false;
  bool readable_ = false;
  bool dirty_ = false;
};

}  // namespace platform
