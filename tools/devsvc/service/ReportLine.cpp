#include "tools/devsvc/service/ReportLine.h"

#include <cstdio>

namespace devsvc {

ReportLine::ReportLine(std::string_view head) : line_(head) {}

ReportLine& ReportLine::Word(std::string_view word) {
  if (!line_.empty()) line_ += ' ';
  line_ += word;
  return *this;
}

ReportLine& ReportLine::Int(std::string_view key, std::int64_t value) {
  return Word(std::string(key) + "=" + std::to_string(value));
}

ReportLine& ReportLine::Hex(std::string_view key, std::uint64_t value, int digits) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
  return Word(std::string(key) + "=" + text);
}

ReportLine& ReportLine::Text(std::string_view key, std::string_view text) {
  return Word(std::string(key) + "=" + Quote(text));
}

ReportLine& ReportLine::Bar() { return Word("|"); }

std::string ReportLine::Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string ReportLine::MessageNumber(std::uint32_t message) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%03X", message);
  return text;
}

}  // namespace devsvc
