#pragma once
// A system dictionary: the read-only pair stem + ".DDB" (scrambled records
// behind a scrambled header) and stem + ".DIC" (the key tree). Open reads
// both whole: the records descrambled, the tree's headwords turned into a
// prefix index. It answers which headwords are prefixes of a text, with
// their records. The two engines' dictionaries differ only in sizes and
// field offsets (SystemDicShape); SystemDic_JK and SystemDic_KJ fix them.
//
// Owns the data file's bytes and the index between Open and Close. Searches
// only read them, but Close and ReportError release them, so callers
// serialise searches with those (the engines hold the system-dictionary
// slot lock); after Close, or after ReportError closed it, every search
// fails with -21 without touching released state.
//
// Output: the caller's byte span, read as entries of shape.entry_size bytes;
// a search writes at most span.size() / entry_size entries, the last one the
// all-zero terminator, and returns kSysDicOutputFull when the matches do not
// fit (the entries written so far are then followed by the terminator).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/dic_data_header.h"
#include "engine/common/dic_storage.h"
#include "engine/common/large_buffer.h"
#include "engine/common/sysdic_key_tree.h"
#include "engine/common/sysdic_prefix_index.h"

namespace qvt::engine {

// A text field of a record: where it lies and its width (with the
// terminator's byte).
struct SysDicTextField {
  std::size_t offset = 0;
  std::size_t width = 0;
};
inline constexpr std::size_t kSysDicTextFields = 5;

struct SystemDicShape {
  std::string_view magic;
  std::size_t header_length;
  std::size_t max_record_length;  // the reader's record buffer
  std::size_t entry_size;         // one output entry
  std::size_t headword_width;
  std::size_t pos_group_offset;
  std::size_t pos_entry_offset;
  std::size_t record_no_offset;   // in an output entry
  // Where a record keeps its one-byte weight and its four-byte class
  // (little-endian); 0: the dictionary keeps no summaries
  // (SysDicRecordSummary). Only a dictionary of Shift-JIS headwords keeps
  // them.
  std::size_t weight_offset = 0;
  std::size_t class_offset = 0;
  // The translation texts a word written by an analysis carries, whose
  // lengths are kept beside the summaries (SysDicTextLengths).
  std::array<SysDicTextField, kSysDicTextFields> text_fields{};
};
inline constexpr SystemDicShape kSystemDicShape_JK{
    "JK", 176, 176, 176, 42, 42, 43, 168, 162, 164, {{{46, 42}, {88, 42}, {130, 10}, {140, 6}, {148, 14}}}};
inline constexpr SystemDicShape kSystemDicShape_KJ{"KJ", 336, 340, 340, 202, 202, 203, 328};

// What an analysis reads of every record a search meets, kept apart from
// the records when the dictionary opens, in the order the prefix index
// lists them: a headword's records lie 176 bytes or more apart, often in
// several places over megabytes, so that reading them waits on memory at
// every record; their summaries lie side by side. The record itself is
// read only when a word is written. `record`: its number, 0 when the data
// file lacks it; `codes`: the four bytes from the shape's
// pos_group_offset; `headword_length`: up to the field's first NUL;
// `text_length`: of the headword cut to headword_width - 1 bytes at a
// Shift-JIS character boundary; `own_headword`: the record's headword is
// the key it is listed under (so that it is the text searched, read there);
// `plain_list`, in the summary of a headword's first record only: every
// record listed under it has that headword for its own, a number, and is no
// compound head (they go to a visitor together, as a SysDicWordRun);
// `first_of_codes`: no record listed before it under its headword has its
// four codes (an analysis that folds the words of one headword and codes
// into one reading has nothing to fold it into).
struct SysDicRecordSummary {
  std::int32_t record;
  std::uint8_t codes[4];
  std::int8_t weight;
  std::uint8_t headword_length;
  std::uint8_t text_length;
  bool own_headword : 1;
  bool plain_list : 1;
  bool first_of_codes : 1;
  std::int32_t connection;
};
static_assert(sizeof(SysDicRecordSummary) == 16);

// The lengths of a record's text fields (the shape's text_fields, in that
// order), each up to its first NUL and cut to its width - 1 bytes at a
// Shift-JIS character boundary: measured once when the dictionary opens,
// not at every word an analysis writes. Kept apart from the summaries,
// which every search reads, in the same order.
struct SysDicTextLengths {
  std::uint8_t length[kSysDicTextFields];
};

inline constexpr std::uint8_t kCompoundHeadMark = 'c';
// A search result that did not fit the caller's output.
inline constexpr std::int32_t kSysDicOutputFull = -30;

// One record a search found, as the dictionary holds it (valid until the
// dictionary closes, or while its data is held: see SysDicVisitor::Hold).
// `numbered`: a search's output carries `number` at the shape's
// record_no_offset in place of what the record holds there (words, not
// compound heads and their parts).
struct SysDicMatch {
  std::span<const std::uint8_t> record;
  std::int32_t number = 0;
  bool numbered = false;
  // The record's summary, when the dictionary keeps them (never for the
  // parts of a compound).
  const SysDicRecordSummary* summary = nullptr;
  // The lengths of its texts, with its summary.
  const SysDicTextLengths* text_lengths = nullptr;
  // The record's headword as the text searched holds it, when its summary
  // says it is the key it was found under; empty otherwise.
  std::string_view headword;
};

// The words of one headword found at the start of the text searched,
// handed over together: every record listed under it has that headword for
// its own and none is a compound head, so that a visitor may place them
// from their summaries alone.
struct SysDicWordRun {
  std::string_view headword;  // in the text searched
  std::span<const SysDicRecordSummary> summaries;  // in search order
  std::span<const std::uint8_t> image;  // the data file
  std::size_t header_length = 0;
  std::size_t record_length = 0;
  const SysDicTextLengths* text_lengths = nullptr;  // beside `summaries`
  // The lengths of the texts of `s`.
  const SysDicTextLengths& lengths(const SysDicRecordSummary& s) const { return text_lengths[&s - summaries.data()]; }
  // The record of `s`, as the dictionary holds it.
  std::span<const std::uint8_t> record(const SysDicRecordSummary& s) const {
    return image.subspan(header_length + record_length * static_cast<std::size_t>(s.record - 1), record_length);
  }
};

// Receives the records of a search one by one, in the order Search writes
// them; Take returns false to end the search early.
class SysDicVisitor {
 public:
  // Called before the records of a search with the data they lie in: a
  // visitor that keeps a copy of `data` may read the records it was handed
  // for as long as it keeps it, even after the dictionary closed.
  virtual void Hold(const std::shared_ptr<const LargeBuffer>& data) { (void)data; }
  virtual bool Take(const SysDicMatch& match) = 0;
  // The records of `run`, which unless a visitor takes them otherwise go to
  // Take one by one as any others (numbered, with their summaries and
  // headword); false ends the search.
  virtual bool TakeWords(const SysDicWordRun& run);

 protected:
  ~SysDicVisitor() = default;
};

class SystemDic {
 public:
  explicit SystemDic(const SystemDicShape& shape) : shape_(shape) {}
  SystemDic(const SystemDic&) = delete;
  SystemDic& operator=(const SystemDic&) = delete;

  // 0, -20 (no data file), -21 (header short or unusable, or fewer records
  // than it counts), -40 (the data file or the checksum file beside it,
  // stem + ".SUM", disagree or the latter is missing), -10 (no index file),
  // -11 (index short, damaged or not as its checksum says, or memory
  // exhausted).
  std::int32_t Open(std::string_view stem);
  void Close();
  bool IsOpen() const { return data_ != nullptr; }

  // Every record whose headword is a prefix of `text` (up to its first NUL),
  // shorter headwords first; a compound head is followed by its parts. 0,
  // -21 or kSysDicOutputFull.
  std::int32_t Search(std::string_view text, std::span<std::uint8_t> out);
  // As Search, for headwords of at least `min_length` bytes, compound heads
  // and their parts left out.
  std::int32_t SearchWords(std::string_view text, std::size_t min_length, std::span<std::uint8_t> out);
  // As Search, handing the records to `visitor` in place rather than
  // copying them out: 0, -21, or kSysDicOutputFull when the visitor ended
  // the search.
  std::int32_t Visit(std::string_view text, SysDicVisitor& visitor);

  std::int32_t RecordLength() const { return header_.RecordLength; }
  std::int32_t RecordCount() const { return header_.RecordCount; }
  const DicDataHeader& Header() const { return header_; }
  // Record n (1..RecordCount), descrambled, into `out` (RecordLength bytes); 0 or -21.
  std::int32_t ReadRecord(std::int32_t n, std::span<std::uint8_t> out);

  // Closes the dictionary, then returns the text that reports `code` (empty
  // for a code that is not a file error); showing it belongs to the caller.
  std::string ReportError(std::int32_t code);

 private:
  std::int32_t search(std::string_view text, std::size_t min_length, bool words, std::span<std::uint8_t> out);
  // The search shared by every caller: `take(match)` for each record found,
  // in output order; its nonzero result ends the search and is returned.
  // With `take_run`, the records of a headword that make a SysDicWordRun
  // go to `take_run(run)` together instead.
  template <typename Take, typename TakeRun = std::nullptr_t>
  std::int32_t find_prefixes(std::string_view text, std::size_t min_length, bool words, Take&& take,
                             TakeRun&& take_run = nullptr) const;
  // Record n as the image holds it (RecordLength bytes); empty when the
  // dictionary is closed or lacks that record.
  std::span<const std::uint8_t> record_view(std::int32_t n) const;
  // Where record n begins in the data file (1 <= n <= RecordCount).
  std::size_t record_offset(std::int32_t n) const {
    return shape_.header_length + record_length_ * static_cast<std::size_t>(n - 1);
  }
  // Asks for the start of record n to be brought into the cache.
  void prefetch_record(std::int32_t n) const;
  // Fills summaries_ and text_lengths_ for the records the index lists,
  // each taken from `headwords[origins[i]]`; throws std::bad_alloc.
  void summarise_records(std::span<const SysDicPrefixIndex::Entry> headwords,
                         std::span<const std::uint32_t> origins);

  SystemDicShape shape_;
  DicDataHeader header_{};
  std::string stem_;
  // The whole data file, descrambled; shared with the visitors that hold it.
  std::shared_ptr<const LargeBuffer> data_;
  std::size_t record_length_ = 0;
  // The key tree's headwords (those of each leaf's first record) and the
  // records of their leaves.
  SysDicPrefixIndex prefixes_;
  // Beside prefixes_.records(), place for place; empty when the shape has
  // no weight and class offsets.
  std::vector<SysDicRecordSummary> summaries_;
  std::vector<SysDicTextLengths> text_lengths_;  // beside summaries_
  bool indexed_ = false;
};

class SystemDic_JK : public SystemDic {
 public:
  SystemDic_JK() : SystemDic(kSystemDicShape_JK) {}
};

class SystemDic_KJ : public SystemDic {
 public:
  SystemDic_KJ() : SystemDic(kSystemDicShape_KJ) {}
};

// Writes the pair stem + ".DDB" / ".DIC", and their checksums in stem +
// ".SUM" (sysdic_checksum.h), from finished records (record 1
// first; each record.size() == record_length) and the key tree's leaves.
// The header is `header_length` bytes with the shape's magic. 0, -20, -22,
// -10 or -12; std::invalid_argument for leaves the tree cannot hold.
std::int32_t WriteSystemDic(std::string_view stem, const SystemDicShape& shape, std::int16_t record_length,
                            std::span<const std::vector<std::uint8_t>> records,
                            std::span<const KeyTreeLeaf> leaves);

}  // namespace qvt::engine
