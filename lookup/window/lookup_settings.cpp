/*
 * Moves the settings between the registry's text values and a LookupSettings struct. Loading makes
 * sure the key exists, then takes values through the same steps: fetch the text, write and use the
 * default if it is missing or not text, parse it, and check its range. When the key cannot be
 * created the struct is marked as not stored, and saving obeys that mark, so the struct that is
 * saved should be the one that was loaded. Font heights are computed here too, from the same
 * tenths of a point that the settings hold.
 */
#include "lookup/window/lookup_settings.h"

#include "lookup/window/lookup_ids.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

namespace qvt::lookup {
namespace {

using platform::SettingType;
using platform::SettingValue;

// Skips leading spaces because from_chars accepts none. Text after the digits is ignored, so "
// 12x" gives 12, while "abc", an empty text or a number too big for long long gives nothing.
std::optional<long long> Decimal(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return value;
}

// Ties a registry name to the struct member it fills, so that loops can read and write members
// they do not name.
struct TextValue {
  const char* name;
  std::string LookupSettings::*field;
};
// Drives key creation, loading and saving alike: a text setting added here takes part in all
// three.
constexpr TextValue kTexts[] = {
    {"JFont_Name", &LookupSettings::japanese_face}, {"KFont_Name", &LookupSettings::korean_face},
    {"JIMESel", &LookupSettings::japanese_ime},     {"JIMEDesc", &LookupSettings::japanese_ime_desc},
    {"KIMESel", &LookupSettings::korean_ime},       {"KIMEDesc", &LookupSettings::korean_ime_desc},
};

// The value as text; a missing or non-text value is written with its
// default and read again.
std::string ReadOrDefault(platform::SettingsRegistry& registry, std::string_view name, const std::string& fallback) {
  std::optional<SettingValue> value = registry.get(kLookupSettingsKey, name);
  if (!value || value->type != SettingType::Sz) {
    registry.set(kLookupSettingsKey, name, SettingValue::of_sz(fallback));
    value = registry.get(kLookupSettingsKey, name);
    // Reached when the write did not take effect; the caller still gets a usable value.
    if (!value || value->type != SettingType::Sz) return fallback;
  }
  return value->bytes;
}

// Both tests are needed: 155 is not a whole point size, and 150 is whole but 15 points is not in
// the list.
bool IsOfferedSize(long long tenths) {
  return tenths % 10 == 0 && std::find(kFontSizes.begin(), kFontSizes.end(), tenths / 10) != kFontSizes.end();
}

// Accepts 0 to 16777215; text that is no number, or lies outside that range, gives the fallback.
// The stored text stays as it is until the next save.
std::uint32_t ColorOr(std::string_view text, std::uint32_t fallback) {
  std::optional<long long> v = Decimal(text);
  return v && *v >= 0 && *v <= 0xFFFFFF ? static_cast<std::uint32_t>(*v) : fallback;
}

}  // namespace

int FontHeightFor(int size_tenths, int dpi) {
  // Adding 72, half of the divisor 144, rounds to the nearest hundredth of a pixel; the last
  // division then drops the fraction. 160 tenths at 96 dpi give 2133 and so 21 pixels. The product
  // is formed in long long so that it cannot overflow int.
  const long long r = (static_cast<long long>(size_tenths) * 10 * dpi * 2 + 72) / (72 * 2);
  return static_cast<int>(r / 100);
}

std::string FormatWindowPos(const WindowPlacement& p) {
  char text[200];
  std::snprintf(text, sizeof text, "%d,%d,%d,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", p.length, p.flags, p.show, p.min_x,
                p.min_y, p.max_x, p.max_y, static_cast<long>(p.normal.left), static_cast<long>(p.normal.top),
                static_cast<long>(p.normal.right), static_cast<long>(p.normal.bottom));
  return text;
}

std::optional<WindowPlacement> ParseWindowPos(std::string_view text) {
  // sscanf needs a terminating null, which a string_view does not promise.
  const std::string s(text);
  WindowPlacement p;
  long left = 0, top = 0, right = 0, bottom = 0;
  // sscanf returns how many numbers it converted, so "1,2,3" gives 3 and is refused. Anything
  // after the eleventh number is ignored.
  if (std::sscanf(s.c_str(), "%d,%d,%d,%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld", &p.length, &p.flags, &p.show, &p.min_x,
                  &p.min_y, &p.max_x, &p.max_y, &left, &top, &right, &bottom) != 11)
    return std::nullopt;
  constexpr long kLimit = 1 << 20;  // beyond any screen; keeps the sizes in int
  for (long v : {left, top, right, bottom})
    if (v < -kLimit || v > kLimit) return std::nullopt;
  // The casts lose nothing, since the four edges have just been limited to 1048576 either way.
  p.normal = {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  return p;
}

LookupSettings LoadLookupSettings(platform::SettingsRegistry& registry, platform::Notifier& notifier) {
  LookupSettings s;
  const LookupSettings defaults;
  if (!registry.key_exists(kLookupSettingsKey)) {
    if (!registry.create_key(kLookupSettingsKey)) {
      notifier.message_box(text::kMessageTitle, kSettingsFailedMessage, platform::NotifyIcon::Warning);
      s.stored = false;
      return s;
    }
    // WindowPos and EtcData are not written here; the reads further down add them when they find
    // them missing.
    for (const TextValue& t : kTexts) registry.set(kLookupSettingsKey, t.name, SettingValue::of_sz(defaults.*t.field));
    registry.set(kLookupSettingsKey, "JF_Size", SettingValue::of_sz(std::to_string(defaults.size_tenths)));
    registry.set(kLookupSettingsKey, "JF_Color", SettingValue::of_sz(std::to_string(defaults.japanese_color)));
    registry.set(kLookupSettingsKey, "KF_Color", SettingValue::of_sz(std::to_string(defaults.korean_color)));
  }
  // Runs for a new key as well as an old one, so a key that lacks some values is completed in
  // passing.
  for (const TextValue& t : kTexts) s.*t.field = ReadOrDefault(registry, t.name, defaults.*t.field);
  std::optional<long long> size =
      Decimal(ReadOrDefault(registry, "JF_Size", std::to_string(defaults.size_tenths)));
  // A number that is not offered is replaced in memory only.
  s.size_tenths = size && IsOfferedSize(*size) ? static_cast<int>(*size) : defaults.size_tenths;
  s.japanese_color = ColorOr(ReadOrDefault(registry, "JF_Color", std::to_string(defaults.japanese_color)),
                             defaults.japanese_color);
  s.korean_color =
      ColorOr(ReadOrDefault(registry, "KF_Color", std::to_string(defaults.korean_color)), defaults.korean_color);

  std::string position = ReadOrDefault(registry, "WindowPos", FormatWindowPos(defaults.placement));
  // Text that does not parse leaves the default placement in `s`.
  if (std::optional<WindowPlacement> p = ParseWindowPos(position)) s.placement = *p;

  // A first start writes the width it uses, so the next start looks the same.
  std::optional<SettingValue> width = registry.get(kLookupSettingsKey, "EtcData");
  std::optional<long long> stored_width;
  if (width && width->type == SettingType::Sz) stored_width = Decimal(width->bytes);
  // A missing value, a non-text one and text without a number are all replaced by the default. A
  // number outside 1 to 1048575 is neither used nor rewritten, and `s` keeps its default width.
  if (!stored_width) {
    registry.set(kLookupSettingsKey, "EtcData", SettingValue::of_sz(std::to_string(defaults.list_width)));
  } else if (*stored_width > 0 && *stored_width < (1 << 20)) {
    s.list_width = static_cast<int>(*stored_width);
  }
  return s;
}

bool SaveLookupSettings(platform::SettingsRegistry& registry, const LookupSettings& s) {
  if (!s.stored || !registry.key_exists(kLookupSettingsKey)) return false;
  bool ok = true;
  auto put = [&](std::string_view name, const std::string& text) {
    // The write stands before `&& ok` so that a failed value does not keep the later ones from
    // being written. A false result can therefore come with some values stored.
    ok = registry.set(kLookupSettingsKey, name, SettingValue::of_sz(text)) && ok;
  };
  for (const TextValue& t : kTexts) put(t.name, s.*t.field);
  put("JF_Size", std::to_string(s.size_tenths));
  put("JF_Color", std::to_string(s.japanese_color));
  put("KF_Color", std::to_string(s.korean_color));
  put("WindowPos", FormatWindowPos(s.placement));
  put("EtcData", std::to_string(s.list_width));
  return ok;
}

}  // namespace qvt::lookup
