/*
 * Parses INI text into a list of sections with their entries, kept in file order with duplicates
 * included. Lookups scan that list from the front, which is what makes the first match win. The
 * typed getters build on find and differ in how they treat an empty value: get_string returns it,
 * get_int takes the fallback.
 */
#include "platform/private_profile.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace qvt::platform {
namespace {

// Plain comparisons, independent of the locale, so bytes above 0x7F are never taken for blanks.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view unquote(std::string_view value) {
  // The size check keeps a lone quote, which is both front and back, from counting as a pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

PrivateProfile PrivateProfile::parse(std::string_view text) {
  PrivateProfile profile;
  Section* current = nullptr;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    // Without a newline `end` is npos and the rest of the text is the last line. Trimming also
    // removes the '\r' of CRLF files.
    std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      std::size_t close = line.find(']');
      // For "[ Other ]" `close` is 8, so 7 characters from index 1 give " Other ", trimmed to
      // "Other". Without a ']' the name runs to the end of the line.
      std::string_view name = trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
      profile.sections_.push_back({std::string(name), {}});
      // push_back may move the sections, so the pointer is taken anew after each one.
      current = &profile.sections_.back();
      continue;
    }
    // Lines before the first section belong to no section and are never found.
    if (current == nullptr) continue;
    // The first '=' splits the line, so a value may contain more of them. A line without one
    // becomes a key with an empty value.
    std::size_t equals = line.find('=');
    std::string_view key = trim(line.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? std::string_view{} : trim(line.substr(equals + 1));
    current->entries.push_back({std::string(key), std::string(unquote(value))});
  }
  return profile;
}

PrivateProfile PrivateProfile::load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return parse(text);
}

std::optional<std::string> PrivateProfile::find(std::string_view section, std::string_view key) const {
  for (const Section& s : sections_) {
    if (!same_name(s.name, trim(section))) continue;
    for (const Entry& e : s.entries)
      if (same_name(e.key, trim(key))) return e.value;
    // Stops at the first section of that name, even if a later one holds the key.
    return std::nullopt;
  }
  return std::nullopt;
}

std::string PrivateProfile::get_string(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
  if (auto value = find(section, key)) return *value;
  return std::string(fallback);
}

std::int32_t PrivateProfile::get_int(std::string_view section, std::string_view key,
                                     std::int32_t fallback) const {
  auto value = find(section, key);
  // A quoted blank is not empty here, so it reads as 0 and not as the fallback.
  if (!value || value->empty()) return fallback;
  std::string_view digits = trim(*value);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    // The cap is 2147483648, one above the int32 maximum, because its negation is exactly the
    // int32 minimum; a positive result is lowered to 2147483647 at the end.
    if (n > kMax + 1) n = kMax + 1;  // held, so that long digit runs cannot overflow
  }
  if (negative) return static_cast<std::int32_t>(-n);
  return static_cast<std::int32_t>(n > kMax ? kMax : n);
}

std::int32_t private_profile_int(const std::filesystem::path& file, std::string_view section,
                                 std::string_view key, std::int32_t fallback) {
  return PrivateProfile::load(file).get_int(section, key, fallback);
}

std::string private_profile_string(const std::filesystem::path& file, std::string_view section,
                                   std::string_view key, std::string_view fallback) {
  return PrivateProfile::load(file).get_string(section, key, fallback);
}

}  // namespace qvt::platform
