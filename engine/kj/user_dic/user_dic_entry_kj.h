#pragma once
// UserDicEntry_KJ: one word as the Korean-to-Japanese dictionary functions
// hand it across the library boundary (320 bytes, laid out as the editor
// reads it); LookupSummary_KJ: what the word look-up reports beside its
// entries (424 bytes). The conversions between an entry and a record.
//
// Plain values owned by the caller. Every text is read up to its terminator
// and never past its field, and every text written is cut at a character
// boundary so that one terminator always remains. The headword is the
// dictionary's jamo form and passes unchanged in both directions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/common/dic_record_kj.h"
#include "platform/text_bounds.h"

struct UserDicEntry_KJ {
  char Headword[202];  // jamo form, exactly as the dictionary stores it
  char Japanese[82];   // Shift-JIS
  char Attributes[10];
  std::uint8_t PosGroup;
  std::uint8_t PosEntry;
  std::uint8_t ConjType;
  std::uint8_t ConjForm;
  std::int16_t Mark;       // 0 main or standalone, non-zero satellite
  std::int16_t GroupLink;  // to the next record of the group
  std::uint8_t Reserved[2];
  std::int32_t DicNo;
  std::int32_t RecordNo;     // -1 in the first entry of a list request: start at the first record
  std::int32_t IndexPos;     // the record's index entry in the .DIC; 0 for system entries
  std::int32_t RewriteFlag;  // work field of the order change
};

static_assert(sizeof(UserDicEntry_KJ) == 320);
static_assert(offsetof(UserDicEntry_KJ, Headword) == 0);
static_assert(offsetof(UserDicEntry_KJ, Japanese) == 202);
static_assert(offsetof(UserDicEntry_KJ, Attributes) == 284);
static_assert(offsetof(UserDicEntry_KJ, PosGroup) == 294);
static_assert(offsetof(UserDicEntry_KJ, PosEntry) == 295);
static_assert(offsetof(UserDicEntry_KJ, ConjType) == 296);
static_assert(offsetof(UserDicEntry_KJ, ConjForm) == 297);
static_assert(offsetof(UserDicEntry_KJ, Mark) == 298);
static_assert(offsetof(UserDicEntry_KJ, GroupLink) == 300);
static_assert(offsetof(UserDicEntry_KJ, DicNo) == 304);
static_assert(offsetof(UserDicEntry_KJ, RecordNo) == 308);
static_assert(offsetof(UserDicEntry_KJ, IndexPos) == 312);
static_assert(offsetof(UserDicEntry_KJ, RewriteFlag) == 316);

struct LookupSummary_KJ {
  std::int32_t KeyCount;  // 1 or 2; 0 when nothing was looked up
  char Key1[202];         // jamo key of kind 1
  char Key2[202];         // jamo key of kind 4; empty when equal to key 1
  std::int32_t Key1Entries;
  std::int32_t Key2Entries;
  std::int32_t Key2Start;  // index of the first entry found with key 2
  std::int16_t OrderFlags;
  std::uint8_t Reserved[2];
};

static_assert(sizeof(LookupSummary_KJ) == 424);
static_assert(offsetof(LookupSummary_KJ, KeyCount) == 0);
static_assert(offsetof(LookupSummary_KJ, Key1) == 4);
static_assert(offsetof(LookupSummary_KJ, Key2) == 206);
static_assert(offsetof(LookupSummary_KJ, Key1Entries) == 408);
static_assert(offsetof(LookupSummary_KJ, Key2Entries) == 412);
static_assert(offsetof(LookupSummary_KJ, Key2Start) == 416);
static_assert(offsetof(LookupSummary_KJ, OrderFlags) == 420);

namespace qvt::kj {

// Stores a double-byte text in a field, cut at a character boundary so that
// its terminator fits.
template <std::size_t N>
void SetTextField(char (&field)[N], std::string_view text) {
  const std::size_t n = platform::sjis_bounded_length(text, N - 1);
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), n);
}

// The record an add, a change or a list's start by content builds:
// headword, the four codes, Japanese, attributes, mark and link from the
// entry; weight 10, live, the rest 0.
engine::DicRecord_KJ RecordFromEntry(const UserDicEntry_KJ& entry);

// Clears the entry and fills headword, Japanese, attributes, the four
// codes, mark and link from the record.
void FillEntryFromRecord(UserDicEntry_KJ& entry, const engine::DicRecord_KJ& record);

// True when a word can be stored and found again by a look-up: it has a
// headword and a Japanese text, and the headword is double-byte text
// throughout (as every look-up key is) within its field.
bool IsFindableEntry(const UserDicEntry_KJ& entry);

// The Japanese a look-up returns for a record of part-of-speech group
// `group`: for the ending groups (6, 7, 17..24, and in the system dictionary
// 29 on) only the part before the first '$'.
std::string_view LookUpJapanese(std::string_view japanese, int group, bool system);

}  // namespace qvt::kj

