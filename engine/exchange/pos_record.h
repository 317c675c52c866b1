#pragma once
// The word-position table: the caller-owned array of 260-byte records that
// links every word of a translation to the stretch of source it came from
// and to the information the generator used for it.
//
// Record 0 is the header (span count, running index of the word-information
// part); records 1.. carry one output span each and, independently, one
// word-information entry written in the generator's own order. The capacity
// (records, header included) travels beside the array as an int32 passed by
// address; nothing is ever written at or beyond it, and a header count that
// claims more records than the capacity holds is read as the capacity allows.
// The records are exchanged between libraries as raw little-endian bytes, so
// the layout below is a format and is fixed by the static_asserts.
//
// The functions here work on a PosTable, a non-owning view of the caller's
// array; they are pure and thread-safe on distinct tables.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qvt::engine {

// Word information of the Japanese-to-Korean generator (bytes 20-259).
struct PosWordInfoJK {
  std::uint8_t zero0[4];              // 20
  char korean[100];                   // 24: the word in engine code
  char prefix[20];                    // 124: text put before the word
  char surface[7];                    // 144: source surface, long ones as 2 bytes + "～" + 2 bytes
  char line_field2[15];               // 151: second field of the intermediate line
  std::uint8_t line_field6[9];        // 166: sixth field, raw
  char phrase_features[32];           // 175
  std::int8_t glue;                   // 207: no blank before this phrase
  std::int8_t is_phrase;              // 208: 1 phrase record, 0 morpheme record
  std::uint8_t zero1[3];              // 209
  std::int32_t first_morpheme;        // 212: record of the phrase's first morpheme
  std::int32_t next_in_chain;         // 216: next morpheme of the phrase / next phrase, 0 at the end
  std::uint8_t zero2[24];             // 220
  std::int8_t part_of_speech[4];      // 244: major, minor, conjugation type, conjugation form
  std::uint8_t zero3[8];              // 248
  std::int32_t slot_state;            // 256: 0 normal, 1 handled, 2 absorbed, -1 fixed
};

// Word information of the Korean-to-Japanese generator (bytes 20-259).
struct PosWordInfoKJ {
  std::uint16_t leading_jamo;         // 20: engine code of the bare jamo the word begins with, or 0
  std::uint16_t last_syllable;        // 22: this word's last syllable when the next begins with a bare jamo
  char japanese[201];                 // 24: the Japanese before conjugation
  char prefix[11];                    // 225
  std::int32_t word_class;            // 236
  std::int32_t word_subclass;         // 240
  std::uint8_t line_field5[9];        // 244: fifth field of the intermediate line, raw
  std::uint8_t zero0[3];              // 253
  std::int32_t flag;                  // 256: -1 marked, above 1 hidden
};

struct PosRecord {
  // In record 0: target_offset is the span count, target_length the running
  // index of the word-information part.
  std::int32_t target_offset;         // 0
  std::int32_t target_length;         // 4
  std::int32_t source_offset;         // 8
  std::int32_t source_length;         // 12
  std::int32_t link;                  // 16: record holding this span's word information
  union {
    PosWordInfoJK jk;
    PosWordInfoKJ kj;
  } word;                             // 20
};

inline constexpr std::size_t kPosRecordSize = 260;

static_assert(std::endian::native == std::endian::little, "records are exchanged as little-endian bytes");
static_assert(sizeof(PosRecord) == kPosRecordSize);
static_assert(alignof(PosRecord) == 4);
static_assert(std::is_standard_layout_v<PosRecord> && std::is_trivially_copyable_v<PosRecord>);
static_assert(offsetof(PosRecord, target_offset) == 0);
static_assert(offsetof(PosRecord, target_length) == 4);
static_assert(offsetof(PosRecord, source_offset) == 8);
static_assert(offsetof(PosRecord, source_length) == 12);
static_assert(offsetof(PosRecord, link) == 16);
static_assert(offsetof(PosRecord, word) == 20);
static_assert(sizeof(PosWordInfoJK) == 240 && sizeof(PosWordInfoKJ) == 240);
static_assert(20 + offsetof(PosWordInfoJK, korean) == 24);
static_assert(20 + offsetof(PosWordInfoJK, prefix) == 124);
static_assert(20 + offsetof(PosWordInfoJK, surface) == 144);
static_assert(20 + offsetof(PosWordInfoJK, line_field2) == 151);
static_assert(20 + offsetof(PosWordInfoJK, line_field6) == 166);
static_assert(20 + offsetof(PosWordInfoJK, phrase_features) == 175);
static_assert(20 + offsetof(PosWordInfoJK, glue) == 207);
static_assert(20 + offsetof(PosWordInfoJK, is_phrase) == 208);
static_assert(20 + offsetof(PosWordInfoJK, first_morpheme) == 212);
static_assert(20 + offsetof(PosWordInfoJK, next_in_chain) == 216);
static_assert(20 + offsetof(PosWordInfoJK, part_of_speech) == 244);
static_assert(20 + offsetof(PosWordInfoJK, slot_state) == 256);
static_assert(20 + offsetof(PosWordInfoKJ, leading_jamo) == 20);
static_assert(20 + offsetof(PosWordInfoKJ, last_syllable) == 22);
static_assert(20 + offsetof(PosWordInfoKJ, japanese) == 24);
static_assert(20 + offsetof(PosWordInfoKJ, prefix) == 225);
static_assert(20 + offsetof(PosWordInfoKJ, word_class) == 236);
static_assert(20 + offsetof(PosWordInfoKJ, word_subclass) == 240);
static_assert(20 + offsetof(PosWordInfoKJ, line_field5) == 244);
static_assert(20 + offsetof(PosWordInfoKJ, flag) == 256);

// The caller's table as the engine may touch it: exactly `capacity` records.
// A null table or a capacity below 1 is an empty view.
class PosTable {
 public:
  PosTable() = default;
  PosTable(PosRecord* records, std::int32_t capacity)
      : records_(records, (records != nullptr && capacity > 0) ? static_cast<std::size_t>(capacity) : 0) {}
  explicit PosTable(std::span<PosRecord> records) : records_(records) {}

  bool empty() const { return records_.empty(); }
  std::size_t capacity() const { return records_.size(); }
  std::span<PosRecord> records() const { return records_; }

  // The header's span count, bounded to the records the capacity holds;
  // 0 when there is no header or the count is 0 or less.
  std::size_t span_count() const;
  // The records the header says are written, the header included: 0 for an
  // empty view, else span_count() + 1.
  std::int32_t records_held() const { return empty() ? 0 : static_cast<std::int32_t>(span_count()) + 1; }
  // Records 1 to span_count().
  std::span<PosRecord> spans() const { return records_.empty() ? records_ : records_.subspan(1, span_count()); }

  // Zeroes every record of the capacity.
  void clear() const;
  // Writes the header; does nothing on an empty view.
  void set_header(std::int32_t span_count, std::int32_t running_index) const;

 private:
  std::span<PosRecord> records_;
};

// Rewrites the source span of every span record from positions in the
// analysed text (characters) to byte offsets of the text the position map was
// made from: offset map[s], length map[s + n] - map[s]. Positions beyond the
// map are held at its last entry, so nothing outside the map is read.
void MapSourcePositions(const PosTable& table, std::span<const std::uint32_t> position_map);

// Shortens every source span to end within `source_length` bytes and every
// target span within `target_length` bytes; a span that starts at or beyond
// its text's end (or is negative) becomes offset 0, length 0.
void ClipSpans(const PosTable& table, std::size_t source_length, std::size_t target_length);

// The number of double-byte-code characters (Shift-JIS or engine code) that
// start inside bytes [start, start + byte_count) of `text`; a range beyond the
// text counts only what lies inside it.
std::int32_t CountDbcsChars(std::string_view text, std::size_t start, std::size_t byte_count);

// Turns the byte offsets and lengths of every span into character counts:
// source spans over `source`, target spans over `output`. Spans are expected
// clipped first; anything beyond a text counts as if the text ended there.
void PosRecordsToCharCounts(const PosTable& table, std::string_view source, std::string_view output);

// The one-span table of a sentence that comes back transliterated: when the
// capacity has room for the header and one record the table is cleared and
// given one span (0, target_length) / (0, source_length), and the result is
// true; otherwise `capacity` is raised to the 2 records needed, nothing is
// written and the result is false (the caller answers 555).
bool FillSingleSpan(PosRecord* table, std::int32_t& capacity, std::int32_t source_length,
                    std::int32_t target_length);

}  // namespace qvt::engine
