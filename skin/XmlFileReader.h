#pragma once
// Reads an XML file into UTF-8 text whatever its encoding: byte-order
// marks, a declared encoding (XML declaration or HTML meta tag), UTF-8
// detection, code pages through iconv. NUL characters are dropped. The
// report says how the file was read, e.g. "UTF-16BE BOM + length 40 endian
// swap ".

#include <string>
#include <string_view>

namespace skin {

struct XmlFileText {
  std::string text;    // UTF-8, no NUL characters
  std::string report;  // how it was read
};

class XmlFileReader {
 public:
  // Reads and decodes a file. False when it can't be opened or read (the
  // report then holds the system's error text) or is larger than maxSize
  // bytes ("File too large").
  static bool Read(const std::string& path, XmlFileText& out, std::size_t maxSize);

  // Decodes the bytes of a whole file.
  static XmlFileText Decode(std::string_view bytes);

  // The encoding named by an XML declaration at the start of the bytes or by
  // an HTML meta tag; empty when there is none. Only the first 1024 bytes
  // are looked at.
  static std::string DeclaredEncoding(std::string_view bytes);
};

}  // namespace skin
