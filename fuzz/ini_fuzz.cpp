// The INI reader and writer on any text: GetString, GetInt and GetStruct
// over the parsed file, then one key written (an existing one or a new one),
// the file replaced and parsed again: the key reads back as written and
// every other key keeps its value.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniValue.h"
#include "common/IniFile.h"

namespace {

struct Name {
  std::string section, key;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool SameName(const Name& a, const Name& b) {
  return Lower(a.section) == Lower(b.section) && Lower(a.key) == Lower(b.key);
}

// Section and key names seen in the text (a rough scan: the reader decides
// what really is a section or a key), and a few the program reads.
std::vector<Name> NamesIn(std::string_view text) {
  std::vector<Name> names = {{"Setting", "Profile"}, {"Screen", "Main"}, {"GROUP", "DPI"}};
  std::string section;
  std::size_t pos = 0;
  while (pos < text.size() && names.size() < 48) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = platform::TrimIniBlanks(text.substr(pos, end - pos));
    pos = end + 1;
    if (!line.empty() && line[0] == '[') {
      const std::size_t close = line.find(']');
      if (close != std::string_view::npos) section = std::string(line.substr(1, close - 1));
    } else if (const std::size_t eq = line.find('='); eq != std::string_view::npos && eq > 0) {
      names.push_back({section, std::string(platform::TrimIniBlanks(line.substr(0, eq)))});
    }
  }
  return names;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

void CheckReads(const settings::IniFile& ini, const platform::IniDocument& doc, const Name& n) {
  const auto raw = doc.Find(n.section, n.key);
  const std::string s = ini.GetString(n.section, n.key, "\x01missing");
  if (!raw) {
    FUZZ_CHECK(s == "\x01missing");
    FUZZ_CHECK(ini.GetInt(n.section, n.key, -7) == -7);
    return;
  }
  FUZZ_CHECK(raw->find(s) != std::string_view::npos);
  FUZZ_CHECK(s.empty() || (!IsBlank(s.front()) && !IsBlank(s.back())) ||
             s.size() < platform::TrimIniBlanks(*raw).size());
  ini.GetInt(n.section, n.key, -7);

  // A block of the length the value would hold: when it reads, writing it
  // again gives the same digits (upper case).
  const std::string_view digits = platform::TrimIniBlanks(*raw);
  const std::size_t size = digits.size() >= 4 ? digits.size() / 2 - 1 : 1;
  std::vector<unsigned char> block(size);
  if (ini.GetStruct(n.section, n.key, block.data(), size)) {
    std::string upper(digits);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    FUZZ_CHECK(platform::EncodeIniBlock(block.data(), size) == upper);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::string path = fuzz::WriteScratchFile("file.ini", text);
  const platform::IniDocument doc{std::string(text)};
  const std::vector<Name> names = NamesIn(text);

  settings::IniFile ini(path);
  ini.SetFlush(platform::FileFlush::kNoFlush);
  // Reads from the batch's one copy of the file; the read-back below goes
  // to the file itself.
  ini.BeginBatch();
  for (const Name& n : names) CheckReads(ini, doc, n);

  // The write: a name from the text (or, for every other input, a new key in
  // one of its sections), and a value cut from the text.
  const uint8_t pick = size ? data[0] : 0;
  Name target = names[pick % names.size()];
  if (pick & 0x80) target.key = "FuzzNewKey";
  const std::string_view first = text.substr(0, text.find('\n'));
  const std::string value(first.substr(first.size() / 2, 40));

  const bool writable = platform::IniDocument::IsWritable(target.section, target.key, value);
  FUZZ_CHECK(ini.WriteString(target.section, target.key, value) == writable);
  FUZZ_CHECK(ini.CommitBatch());
  const std::string written = fuzz::ReadWholeFile(path);
  if (!writable) {
    FUZZ_CHECK(written == text);
    return 0;
  }
  const platform::IniDocument again{written};
  const auto back = again.Find(target.section, target.key);
  FUZZ_CHECK(back.has_value() && *back == value);
  FUZZ_CHECK(ini.GetString(target.section, target.key, "") ==
             platform::CutIniCharacters(platform::TrimIniBlanks(value), 2047));
  for (const Name& n : names) {
    if (SameName(n, target)) continue;
    FUZZ_CHECK(again.Find(n.section, n.key) == doc.Find(n.section, n.key));
  }
  return 0;
}
