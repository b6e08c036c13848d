#pragma once
// Builds one line of the stand-in's output. Words are joined by single
// blanks; texts that come from files are quoted and escaped so that no file
// content can break a line in two or fake a field.

#include <cstdint>
#include <string>
#include <string_view>

namespace devsvc {

class ReportLine {
 public:
  explicit ReportLine(std::string_view head);

  ReportLine& Word(std::string_view word);                                 // word
  ReportLine& Int(std::string_view key, std::int64_t value);               // key=-12
  ReportLine& Hex(std::string_view key, std::uint64_t value, int digits);  // key=0x00FF
  ReportLine& Text(std::string_view key, std::string_view text);           // key="a \"b\""
  ReportLine& Bar();                                                       // |

  const std::string& str() const { return line_; }

  // The quoted form used by Text(): backslash and double quote are escaped
  // with a backslash, control bytes become \xHH.
  static std::string Quote(std::string_view text);

  // "0x" and the message number in upper-case hex, at least three digits.
  static std::string MessageNumber(std::uint32_t message);

 private:
  std::string line_;
};

}  // namespace devsvc
