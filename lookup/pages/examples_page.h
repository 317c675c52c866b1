#pragma once
// The example-sentence tab: finds the lines of examples.dat whose Japanese
// (or Korean) sentence holds every word of the search word, keeps their
// positions so the page can be drawn again without searching, and writes
// the page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/dict/file_access.h"
#include "lookup/pages/page_buffer.h"
#include "lookup/pages/page_style.h"
#include "platform/notifier.h"

namespace qvt::lookup {

inline constexpr int kMaxSearchWords = 15;
// Line positions kept per direction: 255 offsets and the end mark.
inline constexpr std::size_t kMaxKeptLines = 255;
inline constexpr std::int32_t kKeptEnd = -1;
inline constexpr std::int32_t kKeptTruncated = -2;
// Units read per chunk while searching.
inline constexpr std::size_t kExampleChunkUnits = 8191;

bool IsWordCharacter(char16_t unit);

// The runs of word characters of `text`, at most 15; returns their number.
int SplitWords(std::u16string_view text, std::vector<std::u16string>& words);

// Nonzero when every word occurs in the field outside markup, 〔notes〕 and
// （＝equivalences）, katakana and hiragana counted equal.
int MatchExampleField(std::u16string_view field, const std::vector<std::u16string>& words);

// Field n of a line, ended by TAB, line feed or the end.
std::u16string_view GetExampleField(std::u16string_view line, int n);

// Byte offset of the first line at or after `start` whose field `field`
// holds every word; -1 when none.
std::int64_t FindExampleLine(DictFile& file, int field, std::int64_t start, const std::vector<std::u16string>& words);

// The positions kept for one direction: offsets, then -1 or -2.
using KeptLines = std::vector<std::int32_t>;

struct ExamplesPageContext {
  FileSystem& files;
  Clock& clock;
  platform::Notifier& notifier;
  PageBuffer& buffer;
  HtmlPane* target = nullptr;
  std::string data_folder;
  PageStyle style;
  int direction = 0;     // 0 Japanese (field 0), 1 Korean (field 1)
  std::u16string word;   // the current search word
};

// Builds the page of the current direction: with `new_search` it searches and
// fills `kept`, otherwise it draws the lines of `kept` again. False when the
// file cannot be opened (the page then stays as it was).
bool WriteResultHtml(ExamplesPageContext& context, KeptLines& kept, bool new_search);

std::string ExamplesPath(std::string_view data_folder);

}  // namespace qvt::lookup
