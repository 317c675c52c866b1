#pragma once
// The files of the look-up window's user lists. Word book and entry history
// of a direction: records of an int32 little-endian entry id, the headword
// shown in the list (the direction's code page, at most 255 bytes) and "\n",
// oldest first. Input history of both boxes: "##<direction>\t0" header lines,
// each followed by that box's words, top first, one per line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::lookup {

inline constexpr std::size_t kWordBookCapacity = 1000;
inline constexpr std::size_t kHistoryCapacity = 50;
inline constexpr std::size_t kInputHistoryWords = 10;
inline constexpr std::size_t kListTextBytes = 255;

struct ListRecord {
  std::int32_t id = -1;
  std::string text;  // the direction's code page
  bool operator==(const ListRecord&) const = default;
};

// `newest_first` as the list shows it; the file holds it oldest first.
std::string EncodeListFile(const std::vector<ListRecord>& newest_first, int direction);

// The records newest first. Records whose id is not below `id_count`, and a
// last record without its line feed, are dropped; a text longer than 255
// bytes is cut at a character; of more than `capacity` records the newest
// are kept.
std::vector<ListRecord> DecodeListFile(std::string_view bytes, int direction, std::int32_t id_count,
                                       std::size_t capacity);

using InputHistory = std::array<std::vector<std::string>, 2>;  // per direction, top first

// Both directions, each with its first ten words cut to 255 bytes.
std::string EncodeInputHistory(const InputHistory& words);
// Lines before the first header are ignored; at most ten words a direction.
InputHistory DecodeInputHistory(std::string_view bytes);

// `text` cut to `max_bytes` without splitting a character of the direction.
std::string CutToCharacters(std::string_view text, std::size_t max_bytes, int direction);

}  // namespace qvt::lookup
