/*
 * Parses a settings text into lines, looks keys and values up in them, edits single lines and
 * joins them back into a text. Each Line keeps its raw text beside the parsed fields: lookups use
 * the fields, serialize() the raw text, so a line that no edit touches is written as it was read.
 * Sections are not stored; owners() derives them from the order of the lines whenever a method
 * needs them. The registry methods read through current() and hand their changes to edit() as
 * functions, whose Edit result says whether there is anything to store.
 */
#include "platform/settings_registry.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace qvt::platform {
namespace {

// Marks "no line" among indexes into lines_; zero cannot, being the index of the first line.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Only A to Z change, whatever the locale, so bytes of multi-byte characters must match exactly:
// "É" and "é" stay different.
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> names;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('\\', start);
    names.push_back(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return names;
    start = end + 1;
  }
}

// How `path` relates to `key`: the same key, a key below it, or neither.
enum class Relation { Other, Same, Below };

// Compares name by name: A\BC is Other to A\B, where a plain prefix test would call it below.
// A\B\C has the same first two names and one more, so it is Below.
Relation relation(std::string_view path, std::string_view key) {
  const auto p = split_path(path);
  const auto k = split_path(key);
  if (p.size() < k.size()) return Relation::Other;
  for (std::size_t i = 0; i < k.size(); ++i) {
    if (!equal_ignoring_ascii_case(p[i], k[i])) return Relation::Other;
  }
  return p.size() == k.size() ? Relation::Same : Relation::Below;
}

// Length of the UTF-8 sequence at s[i], or 0 when it is not valid UTF-8
// (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t utf8_length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n;
  std::uint32_t cp;
  // C0 and C1 are left out because they could only start overlong forms; that is why no check for
  // n == 2 follows the loop.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  // Has to come before the loop, which reads up to s[i + n - 1].
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Each further byte adds six bits: E6 97 A5 gives 0x6, 0x197 and then 0x65E5, the character 日.
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Catches what the first byte leaves open: E0 80 80 decodes to 0 and is overlong, F4 90 80 80
  // gives 0x110000 and is too large.
  if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    return 0;
  }
  return n;
}

bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

constexpr char kHex[] = "0123456789abcdef";

void append_hex_byte(std::string& out, unsigned char c) {
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}

// The inverse of unquote. An invalid byte is escaped alone and the scan resumes at the next one,
// so a valid character behind it stays readable: 93 E6 97 A5 becomes \x93日. A line break becomes
// \x0a; written raw, it would split the value over two lines.
std::string quote(std::string_view bytes) {
  std::string out = "\"";
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const std::size_t n = utf8_length(bytes, i);
    if (c == '\\' || c == '"') {
      out += '\\';
      out += static_cast<char>(c);
      i += 1;
    } else if (n == 0 || (n == 1 && is_control(c))) {
      out += "\\x";
      append_hex_byte(out, c);
      i += 1;
    } else {
      out.append(bytes.substr(i, n));
      i += n;
    }
  }
  out += '"';
  return out;
}

// Takes both cases, while append_hex_byte writes lower case only.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at the front of `s` and moves `s` past it.
std::optional<std::string> unquote(std::string_view& s) {
  // `s` moves only on success. An unknown escape or a missing closing quote fails the whole text
  // instead of returning part of it.
  if (s.empty() || s[0] != '"') return std::nullopt;
  std::string out;
  std::size_t i = 1;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '"') {
      s.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 >= s.size()) return std::nullopt;
    const char e = s[i + 1];
    if (e == '\\' || e == '"') {
      out += e;
      i += 2;
    } else if (e == 'x' && i + 3 < s.size() && hex_digit(s[i + 2]) >= 0 && hex_digit(s[i + 3]) >= 0) {
      out += static_cast<char>(hex_digit(s[i + 2]) * 16 + hex_digit(s[i + 3]));
      i += 4;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Leaves `s` as it was when the prefix is missing, which lets parse_value try one type after
// another.
bool consume(std::string_view& s, std::string_view prefix) {
  if (!s.starts_with(prefix)) return false;
  s.remove_prefix(prefix.size());
  return true;
}

std::optional<SettingValue> parse_value(std::string_view s) {
  if (consume(s, "dword:")) {
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // An unsigned from_chars takes no sign and reports values above 4294967295, so -1 and
    // 99999999999 fail. 12x reads as 12 but stops before the end, which the second test refuses.
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return SettingValue::of_dword(v);
  }
  if (consume(s, "sz:")) {
    auto text = unquote(s);
    if (!text || !s.empty()) return std::nullopt;
    return SettingValue::of_sz(*text);
  }
  if (consume(s, "binary:")) {
    // An even length keeps s[i + 1] below in range. No digits at all is a valid, empty value.
    if (s.size() % 2 != 0) return std::nullopt;
    std::string data;
    for (std::size_t i = 0; i < s.size(); i += 2) {
      const int hi = hex_digit(s[i]);
      const int lo = hex_digit(s[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      data += static_cast<char>(hi * 16 + lo);
    }
    return SettingValue::of_binary(data);
  }
  return std::nullopt;
}

// The prefixes must match those in parse_value, or a line written here would be ignored when the
// text is next read.
std::string format_value(const SettingValue& value) {
  switch (value.type) {
    case SettingType::Dword: return "dword:" + std::to_string(value.dword);
    case SettingType::Sz: return "sz:" + quote(value.bytes);
    case SettingType::Binary: {
      std::string out = "binary:";
      for (const char c : value.bytes) append_hex_byte(out, static_cast<unsigned char>(c));
      return out;
    }
  }
  return {};
}

// An empty line of a CR LF text has "\r" as its raw text, which trim_blanks does not remove.
bool is_blank(std::string_view raw) { return trim_blanks(raw).empty() || raw == "\r"; }

}  // namespace

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Headers are written without escapes, unlike value names, so a name with a line break or bracket
// must be refused here: its header could not be read back.
bool is_valid_key_path(std::string_view path) {
  if (path.empty()) return false;
  for (const std::string_view name : split_path(path)) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size();) {
      const unsigned char c = static_cast<unsigned char>(name[i]);
      const std::size_t n = utf8_length(name, i);
      if (n == 0 || is_control(c) || c == '[' || c == ']') return false;
      i += n;
    }
  }
  return true;
}

SettingsDocument SettingsDocument::parse(std::string_view text) {
  SettingsDocument doc;
  // "a\nb\n" and "a\nb" both give two lines; this flag lets serialize() tell them apart. Dropping
  // the last line end keeps the split from adding an empty third line.
  doc.final_newline_ = text.empty() || text.back() == '\n';
  if (doc.final_newline_ && !text.empty()) text.remove_suffix(1);
  if (text.empty() && doc.final_newline_) return doc;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    Line line;
    line.raw = std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    std::string_view body = line.raw;
    // The CR leaves `body` only; `raw` keeps it for writing back.
    if (body.ends_with('\r')) body.remove_suffix(1);
    body = trim_blanks(body);
    // A bracketed line with a refused path goes on to unquote, which fails at its first character.
    // The line stays Other and starts no section.
    if (body.size() >= 2 && body.front() == '[' && body.back() == ']' &&
        is_valid_key_path(body.substr(1, body.size() - 2))) {
      line.kind = Line::Kind::Header;
      line.key = std::string(body.substr(1, body.size() - 2));
    } else if (auto name = unquote(body)) {
      std::string_view rest = trim_blanks(body);
      if (consume(rest, "=")) {
        // The kind is set only after name and value have both parsed, so a half-readable line
        // stays Other.
        if (auto value = parse_value(trim_blanks(rest))) {
          line.kind = Line::Kind::Value;
          line.name = std::move(*name);
          line.value = std::move(*value);
        }
      }
    }
    doc.lines_.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return doc;
}

std::string SettingsDocument::serialize() const {
  std::string out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].raw;
    if (i + 1 < lines_.size() || final_newline_) out += '\n';
  }
  return out;
}

// A header owns itself, so dropping lines by owner takes the header too. For [A], a value, a
// blank, [B], a value the result is 0, 0, 0, 3, 3. The indexes go stale once lines_ gains or loses
// a line.
std::vector<std::size_t> SettingsDocument::owners() const {
  std::vector<std::size_t> owner(lines_.size(), kNone);
  std::size_t current = kNone;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::Kind::Header) current = i;
    owner[i] = current;
  }
  return owner;
}

// With [A\B] as the only header, A exists too, though no line names it alone.
bool SettingsDocument::key_exists(std::string_view key) const {
  if (!is_valid_key_path(key)) return false;
  for (const Line& line : lines_) {
    if (line.kind == Line::Kind::Header && relation(line.key, key) != Relation::Other) return true;
  }
  return false;
}

// The first match in file order wins, also across several sections of the key; set() changes that
// same line.
std::optional<SettingValue> SettingsDocument::get(std::string_view key, std::string_view name) const {
  if (!is_valid_key_path(key)) return std::nullopt;
  const auto owner = owners();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Line::Kind::Value && owner[i] != kNone && equal_ignoring_ascii_case(line.name, name) &&
        relation(lines_[owner[i]].key, key) == Relation::Same) {
      return line.value;
    }
  }
  return std::nullopt;
}

SettingsDocument::Line SettingsDocument::header_line(std::string_view key) {
  Line line;
  line.kind = Line::Kind::Header;
  line.key = std::string(key);
  line.raw = "[" + line.key + "]";
  return line;
}

SettingsDocument::Line SettingsDocument::value_line(std::string_view name, const SettingValue& value) {
  Line line;
  line.kind = Line::Kind::Value;
  line.name = std::string(name);
  line.value = value;
  line.raw = quote(name) + "=" + format_value(value);
  return line;
}

// An unterminated last line needs no care here: serialize() puts a line end between it and the new
// one.
void SettingsDocument::append(Line line) {
  lines_.push_back(std::move(line));
  final_newline_ = true;
}

SettingsDocument::Edit SettingsDocument::create_key(std::string_view key) {
  if (!is_valid_key_path(key)) return Edit::Invalid;
  // A key that exists only through one below it gets no header of its own.
  if (key_exists(key)) return Edit::Unchanged;
  if (!lines_.empty() && !is_blank(lines_.back().raw)) append(Line{});
  append(header_line(key));
  return Edit::Changed;
}

// Blanks and comments up to the next header go with their section; lines before the first header
// stay.
SettingsDocument::Edit SettingsDocument::remove_key(std::string_view key) {
  if (!is_valid_key_path(key)) return Edit::Invalid;
  const auto owner = owners();
  std::vector<Line> kept;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (owner[i] == kNone || relation(lines_[owner[i]].key, key) == Relation::Other) kept.push_back(lines_[i]);
  }
  if (kept.size() == lines_.size()) return Edit::Unchanged;
  lines_ = std::move(kept);
  return Edit::Changed;
}

SettingsDocument::Edit SettingsDocument::set(std::string_view key, std::string_view name,
                                             const SettingValue& value) {
  if (!is_valid_key_path(key)) return Edit::Invalid;
  const auto owner = owners();
  std::size_t first_header = kNone;
  std::size_t insert_after = kNone;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (owner[i] == kNone || relation(lines_[owner[i]].key, key) != Relation::Same) continue;
    Line& line = lines_[i];
    if (first_header == kNone) first_header = owner[i];
    if (line.kind == Line::Kind::Value && equal_ignoring_ascii_case(line.name, name)) {
      // Reporting no change spares the registry a write.
      if (line.value == value) return Edit::Unchanged;
      // The new line is complete before it is assigned, so the view of line.name passed in stays
      // valid while it is used.
      line = value_line(line.name, value);
      return Edit::Changed;
    }
    // All sections are searched for the name, but only the first one sets the insertion point.
    // Comments and unreadable lines do not move it, so those at the section's end stay below the
    // new value.
    if (owner[i] == first_header && (line.kind == Line::Kind::Value || i == first_header)) insert_after = i;
  }
  // The key has no section yet, though it may exist through a key below it.
  if (insert_after == kNone) {
    if (!lines_.empty() && !is_blank(lines_.back().raw)) append(Line{});
    append(header_line(key));
    append(value_line(name, value));
  } else if (insert_after + 1 == lines_.size()) {
    append(value_line(name, value));
  } else {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_after) + 1, value_line(name, value));
  }
  return Edit::Changed;
}

// Every duplicate has to go, or get() would find the next one. The header stays, so the key still
// exists.
SettingsDocument::Edit SettingsDocument::remove_value(std::string_view key, std::string_view name) {
  if (!is_valid_key_path(key)) return Edit::Invalid;
  const auto owner = owners();
  std::vector<Line> kept;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    const bool match = line.kind == Line::Kind::Value && owner[i] != kNone &&
                       equal_ignoring_ascii_case(line.name, name) &&
                       relation(lines_[owner[i]].key, key) == Relation::Same;
    if (!match) kept.push_back(line);
  }
  // Lines are dropped but never altered, so equal counts mean that nothing matched.
  if (kept.size() == lines_.size()) return Edit::Unchanged;
  lines_ = std::move(kept);
  return Edit::Changed;
}

// A store that cannot be read answers as if it had no keys.
bool SettingsRegistry::key_exists(std::string_view key) {
  const SettingsDocument* doc = current();
  return doc != nullptr && doc->key_exists(key);
}

std::optional<SettingValue> SettingsRegistry::get(std::string_view key, std::string_view name) {
  const SettingsDocument* doc = current();
  return doc == nullptr ? std::nullopt : doc->get(key, name);
}

// The function refers to `key` rather than copying it, as the ones below do with their arguments,
// so edit() must call it before returning and not keep it.
bool SettingsRegistry::create_key(std::string_view key) {
  return edit([&](SettingsDocument& d) { return d.create_key(key); });
}
bool SettingsRegistry::remove_key(std::string_view key) {
  return edit([&](SettingsDocument& d) { return d.remove_key(key); });
}
bool SettingsRegistry::set(std::string_view key, std::string_view name, const SettingValue& value) {
  return edit([&](SettingsDocument& d) { return d.set(key, name, value); });
}
bool SettingsRegistry::remove_value(std::string_view key, std::string_view name) {
  return edit([&](SettingsDocument& d) { return d.remove_value(key, name); });
}

bool MemorySettingsRegistry::edit(const Change& change) {
  // Working on a copy leaves doc_ untouched when the change is refused or the write fails.
  SettingsDocument next = doc_;
  switch (change(next)) {
    case SettingsDocument::Edit::Invalid: return false;
    // Decided before fail_writes_ is looked at: with nothing to store, even a failing store
    // succeeds.
    case SettingsDocument::Edit::Unchanged: return true;
    case SettingsDocument::Edit::Changed: break;
  }
  if (fail_writes_) return false;
  doc_ = std::move(next);
  return true;
}

}  // namespace qvt::platform
