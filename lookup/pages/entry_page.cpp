/*
 * Writes the HTML page for one hit of a tab. WriteEntryHtml loads the hit if needed, walks back to
 * the record that starts its entry, then goes forward through the continuation records, while
 * AppendEntryBody turns the private-use units in each body into language spans and icons. All
 * output goes to the context's buffer between BeginPage and FinishPage, so the order of the calls
 * is the order of the page. The tab and the caller's cursor are left describing the entry shown.
 */
#include "lookup/pages/entry_page.h"

#include <array>

namespace qvt::lookup {

namespace {

// A body names an icon by its place here: unit kFirstIcon + n shows entry n. Inserting or
// reordering entries would change the pictures in existing texts. The number is the width before
// scaling.
constexpr std::array<EntryIcon, kIconCount> kIcons{{
    {"speaker", 12},
    {"irregular_eu", 24},
    {"irregular_leu", 24},
    {"irregular_leo", 24},
    {"irregular_u", 24},
    {"irregular_ha", 24},
    {"irregular_eo", 24},
    {"irregular_b", 24},
    {"irregular_d", 24},
    {"irregular_s", 24},
    {"irregular_h", 24},
    {"rstem", 36},
    {"doe_intransitive", 24},
    {"doe_passive", 36},
    {"ha_intransitive", 24},
    {"ha_transitive", 24},
    {"ha_intransitive_transitive", 36},
    {"ha_adjective", 24},
    {"ha_adjective_intransitive", 36},
    {"noun", 13},
    {"dnoun", 24},
    {"pronoun", 13},
    {"numeral", 13},
    {"intransitive", 13},
    {"transitive", 13},
    {"factitive", 24},
    {"passive", 24},
    {"adjective", 13},
    {"existential", 13},
    {"predicative", 13},
    {"auxverb", 24},
    {"auxadjective", 24},
    {"auxexistential", 24},
    {"adverb", 13},
    {"interjection2", 13},
    {"auxstem", 24},
    {"auxiliary", 13},
    {"ending", 24},
    {"suffix", 24},
    {"prefix", 24},
    {"determiner", 13},
}};

// Pieces of a body are read at most this many units at a time.
constexpr std::size_t kBodyPieceUnits = 1023;

// The folder arrives percent-encoded, so a quote or space in the path cannot end the src attribute
// early.
std::u16string IconTag(const EntryPageContext& context, int n) {
  IconSize size = ScaledIconSize(n, context.style.size_tenths);
  std::string folder = IconFolderOf(context.data_folder);
  return Utf16Of(PrintUtf8("<IMG src=\"%s/%s.gif\" width=\"%d\" height=\"%d\" border=0>", folder.c_str(),
                           IconAt(n).name, size.width, size.height));
}

}  // namespace

// Does no range check; `n` must be from 0 to kIconCount - 1, which AppendEntryBody tests before it
// asks for a tag.
const EntryIcon& IconAt(int n) { return kIcons[static_cast<std::size_t>(n)]; }

IconSize ScaledIconSize(int n, int size_tenths) {
  // A size of 120 tenths keeps the table's width. Multiplying first limits the rounding: width 13
  // at 90 tenths is 1170, then 117, then 9.
  return {IconAt(n).width * size_tenths / 10 / 12, kIconHeight * size_tenths / 10 / 12};
}

std::string FileUrlOf(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Taken as unsigned so that c >> 4 stays within 0-15 for UTF-8 bytes above 0x7F; "あ" becomes
  // "%E3%81%82".
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

std::string IconFolderOf(std::string_view data_folder) {
  std::string folder(data_folder);
  // An empty folder gets no slash, which would otherwise turn the relative path into one from the
  // root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return FileUrlOf(folder + "html/Images");
}

// `korean_seen` belongs to the caller and spans all records of a page, so the closing </B> is
// written at the first Korean switch only.
void AppendEntryBody(EntryPageContext& context, HitCursor& record, bool& korean_seen) {
  std::array<char16_t, kBodyPieceUnits> piece{};
  for (;;) {
    // Each switch or icon is a single unit, so a piece boundary cannot split one; ordinary text is
    // flushed at the end of every piece.
    int units = record.ReadBody(context.set, piece);
    if (units <= 0) break;
    std::u16string_view text(piece.data(), static_cast<std::size_t>(units));
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      char16_t u = text[i];
      if (u < kKoreanSwitch || u > kLastPrivateUnit) continue;
      context.buffer.AppendHtml(text.substr(run, i - run));
      // The run restarts after the private unit, so one that matches no case below is dropped from
      // the page.
      run = i + 1;
      if (u == kKoreanSwitch) {
        if (!korean_seen) context.buffer.AppendHtml(u"</B>");
        korean_seen = true;
        context.buffer.AppendHtml(u"</span><span class='kr'>");
      } else if (u == kJapaneseSwitch) {
        context.buffer.AppendHtml(u"</span><span class='jp'>");
      } else if (u >= kFirstIcon && u < kFirstIcon + kIconCount) {
        context.buffer.AppendHtml(IconTag(context, u - kFirstIcon));
      }
    }
    context.buffer.AppendHtml(text.substr(run));
  }
}

bool WriteEntryHtml(EntryPageContext& context, EntryTab& tab, HitCursor& current, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= tab.hits.size()) return false;
  HitCursor& hit = tab.hits[static_cast<std::size_t>(index)];
  if (hit.body_offset == -1) {
    // Loaded in a copy so that a failure leaves the stored hit as it was; a success is kept, and
    // showing the hit again skips the load.
    HitCursor loaded = hit;
    if (!loaded.LoadById(context.set)) return false;
    hit = loaded;
  }
  current = hit;
  tab.last_shown_id = current.id;
  if (context.kind == kDictionaryTabKind && context.history != nullptr) context.history->AddToHistory(current);

  // Walks on a copy, so `current` stays on the hit chosen. If records 8 and 9 continue 7 and the
  // hit is 9, first_id becomes 7 and last_id 9.
  HitCursor record = current;
  while (record.continuation() && record.PrevId(context.set)) {
  }
  tab.first_id = record.id;
  // ReadBody carries on from this position, and the copied hit may have been partly read.
  record.read_position = 0;

  context.buffer.BeginPage(context.target);
  context.buffer.AppendHtml(BuildEntryHeader(context.style));
  bool korean_seen = false;
  for (;;) {
    AppendEntryBody(context, record, korean_seen);
    // Looks ahead in a copy: when the next record starts another entry, `record` must still be the
    // last one of this entry for last_id.
    HitCursor next = record;
    if (!next.NextId(context.set) || !next.continuation()) break;
    context.buffer.AppendHtml(u"<BR>");
    record = next;
    record.read_position = 0;
  }
  tab.last_id = record.id;
  context.buffer.AppendHtml(u"</span>");
  context.buffer.AppendHtml(u"</BODY>\n</HTML>\n");
  context.buffer.FinishPage();
  return true;
}

}  // namespace qvt::lookup
