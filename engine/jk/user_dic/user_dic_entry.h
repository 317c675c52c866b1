#pragma once
// UserDicEntry_JK: one word as the dictionary functions hand it across the
// library boundary (156 bytes, laid out as the editor reads it), and the
// conversions between it and the file records.
//
// A plain value owned by the caller. Every text is read up to its terminator
// and never past its field, and every text written is cut at a character
// boundary so that one terminator always remains: an entry with a field that
// lacks its terminator neither reads nor writes out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/common/char_record_jk.h"
#include "engine/common/dic_record_jk.h"
#include "platform/text_bounds.h"

struct UserDicEntry_JK {
  char Headword[42];        // Shift-JIS; a conjugating word's stem
  char DictionaryForm[42];  // headword and base-form ending; filled by list and look-up
  char Korean[42];          // engine code into an update; KS X 1001 out of every function
  char Attributes[10];
  std::uint8_t PosGroup;
  std::uint8_t PosEntry;
  std::uint8_t ConjType;
  std::uint8_t ConjForm;
  std::int16_t Mark;
  std::uint8_t Reserved[2];
  std::int32_t DicNo;
  std::int32_t RecordNo;  // -1 into the list function: start at the first record
  std::int32_t IndexPos;  // the index entry of the record, in the .DIC
};

static_assert(sizeof(UserDicEntry_JK) == 156);
static_assert(offsetof(UserDicEntry_JK, Headword) == 0);
static_assert(offsetof(UserDicEntry_JK, DictionaryForm) == 42);
static_assert(offsetof(UserDicEntry_JK, Korean) == 84);
static_assert(offsetof(UserDicEntry_JK, Attributes) == 126);
static_assert(offsetof(UserDicEntry_JK, PosGroup) == 136);
static_assert(offsetof(UserDicEntry_JK, PosEntry) == 137);
static_assert(offsetof(UserDicEntry_JK, ConjType) == 138);
static_assert(offsetof(UserDicEntry_JK, ConjForm) == 139);
static_assert(offsetof(UserDicEntry_JK, Mark) == 140);
static_assert(offsetof(UserDicEntry_JK, DicNo) == 144);
static_assert(offsetof(UserDicEntry_JK, RecordNo) == 148);
static_assert(offsetof(UserDicEntry_JK, IndexPos) == 152);

namespace qvt::jk {

// Stores a Shift-JIS or engine-code text (kSjisText) or a KS X 1001 text
// (kKsText) in a field, cut at a character boundary so that its terminator
// fits.
enum class FieldCode { kSjisText, kKsText };
template <std::size_t N>
void SetTextField(char (&field)[N], std::string_view text, FieldCode code = FieldCode::kSjisText) {
  const std::size_t n = code == FieldCode::kSjisText ? platform::sjis_bounded_length(text, N - 1)
                                                     : platform::uhc_bounded_length(text, N - 1);
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), n);
}

// The word record an add or change writes: headword, the three class codes,
// Korean, attributes and mark from the entry; weight 10, live, the rest 0.
engine::DicRecord_JK WordRecordFromEntry(const UserDicEntry_JK& entry);

// The one-character record that mirrors a word record.
engine::CharRecord_JK MirrorCharRecord(const engine::DicRecord_JK& word);

class DicLanguage_JK;

// What a function returns of a record: the read (op 3) leaves the dictionary
// form out, the word look-up the mark.
enum class EntryFill { kRead, kList, kLookUp };

// Clears the entry and fills headword, Korean (as KS X 1001), attributes,
// the four class codes and, by `fill`, the dictionary form and the mark.
void FillEntryFromWord(UserDicEntry_JK& entry, const engine::DicRecord_JK& record, const DicLanguage_JK& language,
                       EntryFill fill);

// True when a headword is exactly one double-byte character, the words the
// character pair holds once more.
inline bool IsOneCharacter(std::string_view headword) { return headword.size() == 2; }

}  // namespace qvt::jk
