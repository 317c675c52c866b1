/*
 * Encodes and decodes the list files and the input history. Both ways, text goes through the same
 * cut, so the length limit holds for strings from memory and from disk alike. Decoding keeps what
 * it can: it skips bad records or lines and reads on, and it reports no errors. The direction
 * passed in picks the character rules, so it must match the text.
 */
#include "lookup/window/user_lists.h"

#include <algorithm>

#include "platform/binary_io.h"
#include "platform/text_bounds.h"

namespace qvt::lookup {
namespace {

void PutInt32(std::string& out, std::int32_t value) {
  std::uint8_t bytes[4];
  platform::store_u32(bytes, 0, static_cast<std::uint32_t>(value));
  out.append(reinterpret_cast<const char*>(bytes), 4);
}

// The caller must supply at least four bytes. FF FF FF FF comes back as -1.
std::int32_t GetInt32(std::string_view bytes) {
  return static_cast<std::int32_t>(
      platform::load_u32(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0));
}

// "##d\tD" with d 0 or 1 and D 0 to 8, nothing after: the direction, else -1.
int HeaderDirection(std::string_view line) {
  // "##1\t0" is five bytes and gives 1; a longer line is taken as a word.
  if (line.size() != 5 || line.substr(0, 2) != "##" || line[3] != '\t') return -1;
  if (line[4] < '0' || line[4] > '8') return -1;
  if (line[2] == '0') return 0;
  if (line[2] == '1') return 1;
  return -1;
}

}  // namespace

// Direction 1 is measured as UHC, any other value as Shift-JIS. With two-byte characters and a
// limit of 255 the cut falls at 254, since the 128th character would be split.
std::string CutToCharacters(std::string_view text, std::size_t max_bytes, int direction) {
  std::size_t n = direction == 1 ? platform::uhc_bounded_length(text, max_bytes)
                                 : platform::sjis_bounded_length(text, max_bytes);
  return std::string(text.substr(0, n));
}

std::string EncodeListFile(const std::vector<ListRecord>& newest_first, int direction) {
  std::string out;
  for (auto it = newest_first.rbegin(); it != newest_first.rend(); ++it) {
    PutInt32(out, it->id);
    std::string text = CutToCharacters(it->text, kListTextBytes, direction);
    // A line feed inside the text would end the record early, and the rest would be read as the
    // next id.
    text.erase(std::find(text.begin(), text.end(), '\n'), text.end());
    out += text;
    out.push_back('\n');
  }
  return out;
}

std::vector<ListRecord> DecodeListFile(std::string_view bytes, int direction, std::int32_t id_count,
                                       std::size_t capacity) {
  std::vector<ListRecord> oldest_first;
  std::size_t at = 0;
  // `at` never passes the end, so the unsigned subtraction cannot wrap.
  while (bytes.size() - at >= 4) {
    std::int32_t id = GetInt32(bytes.substr(at, 4));
    // The search starts behind the id because an id can contain the line feed byte: 10 is stored
    // as 0A 00 00 00.
    std::size_t end = bytes.find('\n', at + 4);
    if (end == std::string_view::npos) break;  // a record cut short
    std::string_view text = bytes.substr(at + 4, end - at - 4);
    // Moves on before the id is checked, so a rejected record does not stop the ones after it.
    at = end + 1;
    if (id < 0 || id >= id_count) continue;
    oldest_first.push_back({id, CutToCharacters(text, kListTextBytes, direction)});
  }
  std::vector<ListRecord> newest_first(oldest_first.rbegin(), oldest_first.rend());
  // Runs after filtering and reversing, so rejected records use up no capacity and the oldest are
  // cut off: of 60 valid records with a capacity of 50, the ten oldest go.
  if (newest_first.size() > capacity) newest_first.resize(capacity);
  return newest_first;
}

std::string EncodeInputHistory(const InputHistory& words) {
  std::string out;
  for (int direction = 0; direction < 2; ++direction) {
    // The header is written even for an empty list.
    out += "##" + std::to_string(direction) + "\t0\n";
    const auto& list = words[static_cast<std::size_t>(direction)];
    for (std::size_t i = 0; i < list.size() && i < kInputHistoryWords; ++i) {
      std::string word = CutToCharacters(list[i], kListTextBytes, direction);
      word.erase(std::find(word.begin(), word.end(), '\n'), word.end());
      out += word + "\n";
    }
  }
  return out;
}

InputHistory DecodeInputHistory(std::string_view bytes) {
  InputHistory words;
  int direction = -1;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    std::string_view line = bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    // A last line without a line feed still counts, unlike in the list files.
    at = end == std::string_view::npos ? bytes.size() : end + 1;
    // Lets files with CR LF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (int header = HeaderDirection(line); header >= 0) {
      direction = header;
      continue;
    }
    if (direction < 0 || line.empty()) continue;
    auto& list = words[static_cast<std::size_t>(direction)];
    // Words past the tenth are skipped, but reading goes on because the other direction may
    // follow.
    if (list.size() < kInputHistoryWords) list.push_back(CutToCharacters(line, kListTextBytes, direction));
  }
  return words;
}

}  // namespace qvt::lookup
