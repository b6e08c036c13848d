#include "platform/ini/IniDocument.h"

#include "platform/ini/IniValue.h"

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Three vectorised searches beat one byte loop on long block values.
bool HasLineBreakOrNul(std::string_view text) {
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos ||
         text.find('\0') != std::string_view::npos;
}

}  // namespace

IniDocument::IniDocument(std::string text) : source_(std::move(text)) { Parse(); }

std::string_view IniDocument::LineText(const Line& line) const {
  if (line.owned >= 0) return owned_[static_cast<std::size_t>(line.owned)];
  return std::string_view(source_).substr(line.begin, line.size);
}

void IniDocument::Parse() {
  for (std::size_t pos = 0; pos < source_.size();) {
    Line line;
    line.begin = pos;
    const std::size_t lf = source_.find('\n', pos);
    if (lf == std::string::npos) {
      line.size = source_.size() - pos;
      pos = source_.size();
    } else {
      line.size = lf - pos;
      line.newline = true;
      pos = lf + 1;
    }
    lines_.push_back(line);
  }

  std::vector<std::size_t> lastKeyLine;  // per section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    std::string_view content = LineText(line);
    std::size_t skip = 0;
    if (i == 0 && content.starts_with(kByteOrderMark)) skip = kByteOrderMark.size();
    if (content.ends_with('\r')) content.remove_suffix(1);
    const std::string_view rest = content.substr(skip);
    const std::string_view body = TrimIniBlanks(rest);
    if (body.starts_with('[')) {
      const std::size_t close = body.rfind(']');
      if (close == std::string_view::npos) continue;
      if (!sections_.empty()) sections_.back().end = i;
      Section section;
      section.name = std::string(TrimIniBlanks(body.substr(1, close - 1)));
      section.header = i;
      sectionIndex_.emplace(LowerAscii(section.name), sections_.size());
      sections_.push_back(std::move(section));
      lastKeyLine.push_back(i);
      line.kind = Kind::Section;
    } else if (!body.starts_with(';')) {
      const std::size_t equals = rest.find('=');
      if (equals == std::string_view::npos) continue;
      if (TrimIniBlanks(rest.substr(0, equals)).empty()) continue;
      line.kind = Kind::Key;
      line.equals = skip + equals;
      if (!lastKeyLine.empty()) lastKeyLine.back() = i;
    }
  }
  if (!sections_.empty()) sections_.back().end = lines_.size();
  for (std::size_t s = 0; s < sections_.size(); ++s) lines_[lastKeyLine[s]].anchorOf = s;
}

std::size_t IniDocument::FindSection(std::string_view name) const {
  const auto it = sectionIndex_.find(LowerAscii(name));
  return it == sectionIndex_.end() ? kNone : it->second;
}

std::optional<IniDocument::KeyRef> IniDocument::FindKey(std::size_t id, std::string_view key) const {
  Section& section = sections_[id];
  if (!section.indexed) {
    section.indexed = true;
    for (std::size_t i = section.header + 1; i < section.end; ++i) {
      const Line& line = lines_[i];
      if (line.kind != Kind::Key) continue;
      const std::string_view name = TrimIniBlanks(LineText(line).substr(0, line.equals));
      section.keys.emplace(LowerAscii(name), KeyRef{false, i});
    }
  }
  const auto it = section.keys.find(LowerAscii(key));
  if (it == section.keys.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string_view> IniDocument::Find(std::string_view sectionName, std::string_view key) const {
  const std::size_t section = FindSection(sectionName);
  if (section == kNone) return std::nullopt;
  const std::optional<KeyRef> ref = FindKey(section, key);
  if (!ref) return std::nullopt;
  if (ref->added) {
    const AddedKey& added = sections_[section].added[ref->index];
    return std::string_view(added.text).substr(added.equals + 1);
  }
  const Line& line = lines_[ref->index];
  std::string_view value = LineText(line).substr(line.equals + 1);
  if (value.ends_with('\r')) value.remove_suffix(1);
  return value;
}

bool IniDocument::IsWritable(std::string_view section, std::string_view key, std::string_view value) {
  auto goodName = [](std::string_view name) {
    return !name.empty() && TrimIniBlanks(name).size() == name.size() && !HasLineBreakOrNul(name);
  };
  return goodName(section) && goodName(key) && section.find(']') == std::string_view::npos &&
         key.find('=') == std::string_view::npos && !key.starts_with('[') && !key.starts_with(';') &&
         !HasLineBreakOrNul(value);
}

bool IniDocument::Set(std::string_view sectionName, std::string_view key, std::string_view value) {
  if (!IsWritable(sectionName, key, value)) return false;
  std::size_t id = FindSection(sectionName);
  if (id == kNone) {
    Section added;
    added.name = std::string(sectionName);
    added.indexed = true;
    id = sections_.size();
    sectionIndex_.emplace(LowerAscii(sectionName), id);
    sections_.push_back(std::move(added));
  }
  Section* section = &sections_[id];
  if (const std::optional<KeyRef> ref = FindKey(id, key)) {
    if (ref->added) {
      AddedKey& added = section->added[ref->index];
      added.text.resize(added.equals + 1);
      added.text.append(value);
      return true;
    }
    Line& line = lines_[ref->index];
    const std::string_view old = LineText(line);
    std::string text(old.substr(0, line.equals + 1));
    text.append(value);
    if (old.ends_with('\r')) text.push_back('\r');
    if (line.owned >= 0) {
      owned_[static_cast<std::size_t>(line.owned)] = std::move(text);
    } else {
      line.owned = static_cast<std::int32_t>(owned_.size());
      owned_.push_back(std::move(text));
    }
    return true;
  }
  AddedKey added;
  added.text.reserve(key.size() + 1 + value.size());
  added.text.append(key).append("=").append(value);
  added.equals = key.size();
  section->keys.emplace(LowerAscii(key), KeyRef{true, section->added.size()});
  section->added.push_back(std::move(added));
  return true;
}

std::string IniDocument::Text() const {
  std::string out;
  out.reserve(source_.size() + 64);
  bool open = false;  // the last line written has no LF yet
  auto emit = [&out, &open](std::string_view text, bool newline) {
    if (open) out.push_back('\n');
    out.append(text);
    if (newline) out.push_back('\n');
    open = !newline;
  };
  auto emitAdded = [&emit](const Section& section) {
    for (const AddedKey& added : section.added) emit(added.text, true);
  };
  for (const Line& line : lines_) {
    emit(LineText(line), line.newline);
    if (line.anchorOf != kNone) emitAdded(sections_[line.anchorOf]);
  }
  for (const Section& section : sections_) {
    if (section.header != kNone) continue;
    out.reserve(out.size() + section.name.size() + 3);
    emit("[" + section.name + "]", true);
    emitAdded(section);
  }
  return out;
}

}  // namespace platform
