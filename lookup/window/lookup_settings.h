#pragma once
// The look-up window's persistent settings: fonts, colours, input methods,
// window placement and splitter, kept as text values under one settings
// key. Read once when the window starts, written once when it closes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/notifier.h"
#include "platform/settings_registry.h"

namespace qvt::lookup {

inline constexpr std::string_view kLookupSettingsKey = "SOFTWARE\\Varnotek\\ORVIK_DESK\\Lexora";
inline constexpr std::string_view kSettingsFailedMessage = "レジストリの作成、又はオープンに失敗しました。";

// The sizes the font dialog offers, in points.
inline constexpr std::array<int, 16> kFontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The pixel height of a font of `size_tenths` tenths of a point: R / 100
// with R = size x 100 x dpi / 72 rounded.
int FontHeightFor(int size_tenths, int dpi);

// A window placement record as the settings spell it.
struct WindowPlacement {
  int length = 44;
  int flags = 0;
  int show = 1;
  long min_x = -1, min_y = -1, max_x = -1, max_y = -1;
  platform::Rect normal{50, 50, 644, 448};
  bool operator==(const WindowPlacement&) const = default;
};

std::string FormatWindowPos(const WindowPlacement& placement);
// Nothing unless all eleven numbers are there.
std::optional<WindowPlacement> ParseWindowPos(std::string_view text);

struct LookupSettings {
  std::string japanese_face = "ＭＳ 明朝";  // UTF-8
  std::string korean_face = "KS Gothic";
  std::string japanese_ime = " ";       // input-method file name
  std::string japanese_ime_desc = " ";
  std::string korean_ime = " ";
  std::string korean_ime_desc = " ";
  int size_tenths = 160;
  std::uint32_t japanese_color = 0;     // 0x00BBGGRR
  std::uint32_t korean_color = 16711680;
  WindowPlacement placement;
  int list_width = 200;
  // False when the key could neither be opened nor made: nothing is
  // written at the end.
  bool stored = true;
};

// Reads the settings, creating the key and every missing or unreadable
// value with its default. A size that is not one the font dialog offers,
// and a colour outside 0-0xFFFFFF, fall back to their defaults.
LookupSettings LoadLookupSettings(platform::SettingsRegistry& registry, platform::Notifier& notifier);
// Writes every value into the existing key; false when nothing was written.
bool SaveLookupSettings(platform::SettingsRegistry& registry, const LookupSettings& settings);

}  // namespace qvt::lookup
