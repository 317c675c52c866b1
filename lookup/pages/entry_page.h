#pragma once
// Turns a dictionary entry into the page of a look-up pane: the first record
// of the entry and every continuation record, with the private-use units of
// the bodies turned into style switches and grammar icons.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/dict/dictionary_set.h"
#include "lookup/dict/hit_cursor.h"
#include "lookup/pages/page_buffer.h"
#include "lookup/pages/page_style.h"

namespace qvt::lookup {

// Units with a meaning inside entry bodies.
inline constexpr char16_t kKoreanSwitch = u'\uE100';
inline constexpr char16_t kJapaneseSwitch = u'\uE101';
inline constexpr char16_t kFirstIcon = u'\uE200';
inline constexpr char16_t kLastPrivateUnit = u'\uF000';

struct EntryIcon {
  const char* name;
  int width;  // pixels at 12 points; every icon is 12 high there
};
inline constexpr int kIconCount = 41;
inline constexpr int kIconHeight = 12;
const EntryIcon& IconAt(int n);  // n in [0, kIconCount)

struct IconSize {
  int width;
  int height;
};
// The icon's size for a font of `size_tenths` tenths of a point.
IconSize ScaledIconSize(int n, int size_tenths);

// A file URL for a local folder, every byte outside the unreserved set and
// "/" escaped, so a folder name cannot end the attribute it is written into.
std::string FileUrlOf(std::string_view path);

// The folder of the icon images inside the data folder.
std::string IconFolderOf(std::string_view data_folder);

// The list of one tab and what the dialog remembers of the page it showed.
struct EntryTab {
  std::vector<HitCursor> hits;
  std::int32_t last_shown_id = -1;
  std::int32_t first_id = -1;
  std::int32_t last_id = -1;
};

class EntryHistory {
 public:
  virtual ~EntryHistory() = default;
  virtual void AddToHistory(const HitCursor& hit) = 0;
};

// Tab kind whose shown entries go into the history.
inline constexpr int kDictionaryTabKind = 1;

struct EntryPageContext {
  DictionarySet& set;
  PageBuffer& buffer;
  HtmlPane* target = nullptr;
  PageStyle style;
  std::string data_folder;
  EntryHistory* history = nullptr;
  int kind = kDictionaryTabKind;
};

// Renders hit `index` of `tab` into the target pane through `current` (the
// dialog's cursor). False when there is nothing to show.
bool WriteEntryHtml(EntryPageContext& context, EntryTab& tab, HitCursor& current, int index);

// Appends one record's body with its special units translated.
// `korean_seen` carries whether the bold head was already closed.
void AppendEntryBody(EntryPageContext& context, HitCursor& record, bool& korean_seen);

}  // namespace qvt::lookup
