/*
 * Opens a system dictionary by reading its data file whole, checking and descrambling it in
 * memory, and turning the key tree of its index file into a prefix index over the headwords.
 * Searches walk that index along the text and hand out views of the records in the image, either
 * to a visitor or copied into a table of fixed-size entries. For shapes with a weight field, a
 * summary of each listed record is made at opening, in step with the index's record list, so that
 * a search can skip reading the record itself. A search needs a completed Open; Close drops all
 * but the stem. The writer at the end produces the data file, the index file and their checksums
 * in the form Open expects.
 */
#include "engine/common/system_dic.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <type_traits>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/sysdic_checksum.h"
#include "engine/common/sysdic_scramble.h"
#include "platform/binary_io.h"
#include "platform/text_bounds.h"

namespace qvt::engine {

namespace {
constexpr std::int32_t kDataOpen = code(DicFileError::DataOpen);
constexpr std::int32_t kDataRead = code(DicFileError::DataRead);
constexpr std::int32_t kDataWrite = code(DicFileError::DataWrite);
constexpr std::int32_t kIndexOpen = code(DicFileError::IndexOpen);
constexpr std::int32_t kIndexRead = code(DicFileError::IndexRead);
constexpr std::int32_t kIndexWrite = code(DicFileError::IndexWrite);
constexpr std::int32_t kBadContent = code(DicFileError::BadContent);
}  // namespace

std::int32_t SystemDic::Open(std::string_view stem) {
  Close();
  stem_ = std::string(stem);
  auto data = DicFile::open(stem_ + std::string(kWordDataExt), "rb");
  if (!data) return kDataOpen;
  // The analysis reads records at every position of every sentence: the
  // data is held in memory rather than read through the file each time.
  const auto file_size = data->size();
  // The lower bound also keeps the copy of the header below inside the image; the upper one
  // matters where size_t is narrower than the file size.
  if (!file_size || *file_size < shape_.header_length ||
      *file_size > std::numeric_limits<std::size_t>::max())
    return kDataRead;
  std::unique_ptr<LargeBuffer> image;
  try {
    image = std::make_unique<LargeBuffer>(static_cast<std::size_t>(*file_size));
  } catch (const std::bad_alloc&) {
    return kDataRead;
  }
  const std::span<std::uint8_t> whole = image->bytes();
  if (!data->read_at(0, whole)) return kDataRead;
  // Flipped bytes inside records pass every check of the format; the
  // builder's checksums do not.
  const auto sums = SysDicChecksums::Read(stem_);
  // The checksums cover the bytes as they lie in the file, still scrambled, so this has to come
  // before any descrambling.
  if (!sums || !sums->Matches(SysDicFileName(stem_, kWordDataExt), whole)) return kBadContent;
  std::vector<std::uint8_t> header(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(shape_.header_length));
  ScrambleSysDicRecord(header, 0);
  auto parsed = DicDataHeader::parse(header);
  if (!parsed) return kDataRead;
  header_ = *parsed;
  // A header whose lengths do not fit the reader's buffers would make every
  // record read go wrong: refuse it as unreadable.
  std::size_t length = static_cast<std::size_t>(header_.RecordLength);
  // Later reads lean on these limits: the byte at pos_entry_offset and the whole headword field
  // lie inside every record, so neither is checked again where it is read. A count of 0 is
  // accepted.
  if (header_.HeaderLength != static_cast<std::int16_t>(shape_.header_length) || header_.RecordLength <= 0 ||
      length > shape_.max_record_length || length < shape_.pos_entry_offset + 1 ||
      length < shape_.headword_width || header_.RecordCount < 0 || header_.RecordCount > kMaxSysDicRecordNo)
    return kDataRead;
  record_length_ = length;
  // Records are descrambled once, here. A file holding fewer records than
  // its header counts was cut short: refused, since the index may lead to
  // any record.
  if (whole.size() - shape_.header_length < length * static_cast<std::size_t>(header_.RecordCount))
    return kDataRead;
  // Records count from 1 and follow the header: with a 100-byte header and 40-byte records, record
  // 3 starts at 100 + 40 * 2 = 180. The number is also the scrambling key, so it must match the
  // one the writer used.
  for (std::int32_t n = 1; n <= header_.RecordCount; ++n) {
    const std::size_t at = shape_.header_length + length * static_cast<std::size_t>(n - 1);
    ScrambleSysDicRecord(whole.subspan(at, length), static_cast<std::uint32_t>(n));
  }
  // Set before the index is read, because record_view, which supplies the headwords below, works
  // on data_. If the index then fails, indexed_ is still false and searches are refused.
  data_ = std::move(image);

  auto index_file = DicFile::open(stem_ + std::string(kSystemDicIndexExt), "rb");
  if (!index_file) return kIndexOpen;
  auto index_bytes = index_file->read_all();
  if (!index_bytes || !sums->Matches(SysDicFileName(stem_, kSystemDicIndexExt), *index_bytes)) return kIndexRead;
  DicImage index(std::move(*index_bytes));
  auto read_block = [&](std::uint64_t n, std::span<std::uint8_t> out) {
    return index.read_at(n * kKeyTreeBlockSize, out);
  };
  const auto key_bits = static_cast<std::int32_t>(shape_.headword_width * 8);
  SysDicKeyTree tree;
  // Given the record count, Load refuses leaves that name records outside the data file, so
  // record_view finds every record looked up below.
  if (std::int32_t rc = tree.Load(read_block, key_bits, header_.RecordCount)) return rc;
  try {
    // Every node of the tree holds one leaf (the head too); its headword is
    // that of its first record. The records first, all in one list, then
    // the headwords with their stretch of it.
    std::vector<std::int32_t> records;
    std::vector<std::uint32_t> leaf_begin;
    leaf_begin.reserve(tree.size() + 1);
    for (std::uint32_t i = 0; i < tree.size(); ++i) {
      if (tree.node(i).first_record == 0) continue;
      leaf_begin.push_back(static_cast<std::uint32_t>(records.size()));
      tree.ForEachRecord(i, [&records](std::int32_t r) {
        records.push_back(r);
        return 0;
      });
    }
    // The closing mark gives the last leaf an end: leaves of 2 and 3 records make leaf_begin 0, 2,
    // 5, and leaf k spans leaf_begin[k] to leaf_begin[k + 1].
    leaf_begin.push_back(static_cast<std::uint32_t>(records.size()));
    // The headwords are copied out together first: the index reads each
    // several times, and inside the records they lie megabytes apart.
    std::string texts;
    std::vector<std::uint32_t> text_end;
    text_end.reserve(leaf_begin.size());
    // Each headword waits on memory: those a few leaves ahead are asked for
    // meanwhile, so that the waits overlap.
    constexpr std::size_t kAhead = 16;
    for (std::size_t k = 0; k + 1 < leaf_begin.size(); ++k) {
      // The bound keeps the look-ahead on real leaves: with 20 leaves, leaf_begin has 21 marks and
      // only k = 0 to 3 ask ahead, for leaves 16 to 19.
      if (k + kAhead + 1 < leaf_begin.size()) prefetch_record(records[leaf_begin[k + kAhead]]);
      const char* p = reinterpret_cast<const char*>(record_view(records[leaf_begin[k]]).data());
      // A headword that fills its field has no NUL after it, so the width has to bound the scan.
      texts.append(p, strnlen(p, shape_.headword_width));
      text_end.push_back(static_cast<std::uint32_t>(texts.size()));
    }
    std::vector<SysDicPrefixIndex::Entry> headwords;
    headwords.reserve(leaf_begin.size() - 1);
    // A second loop, since appending can move the buffer of texts: views into it may be taken only
    // once it has stopped growing. Until then text_end keeps offsets.
    for (std::size_t k = 0; k + 1 < leaf_begin.size(); ++k) {
      const std::span<const std::int32_t> leaf(records.data() + leaf_begin[k], leaf_begin[k + 1] - leaf_begin[k]);
      const std::uint32_t begin = k == 0 ? 0 : text_end[k - 1];
      headwords.push_back({std::string_view(texts).substr(begin, text_end[k] - begin), leaf});
    }
    std::vector<std::uint32_t> origins;
    // A weight offset of 0 marks a shape without summaries; searches then read the records
    // themselves. Build copies what it needs, so the local lists can go when Open returns.
    prefixes_.Build(headwords, shape_.weight_offset != 0 ? &origins : nullptr);
    if (shape_.weight_offset != 0) summarise_records(headwords, origins);
    // Set last: until here the searches answer kDataRead.
    indexed_ = true;
  } catch (const std::bad_alloc&) {
    Close();
    return kIndexRead;
  }
  return 0;
}

// Leaves stem_ in place, because ReportError closes first and then builds the file name from it.
void SystemDic::Close() {
  data_.reset();
  prefixes_.Clear();
  summaries_ = {};
  text_lengths_ = {};
  indexed_ = false;
  record_length_ = 0;
  header_ = DicDataHeader{};
}

// Needs the data image but not the index. A longer `out` keeps its old bytes behind the record;
// one too short is refused untouched.
std::int32_t SystemDic::ReadRecord(std::int32_t n, std::span<std::uint8_t> out) {
  const std::span<const std::uint8_t> record = record_view(n);
  if (record.empty() || out.size() < record.size()) return kDataRead;
  std::copy(record.begin(), record.end(), out.begin());
  return 0;
}

// An empty span stands for failure: nothing loaded, or a number outside 1..RecordCount (0 is the
// header). The offset is compared with the size before the subtraction, which could otherwise wrap
// around.
std::span<const std::uint8_t> SystemDic::record_view(std::int32_t n) const {
  if (!data_ || n < 1 || n > header_.RecordCount) return {};
  const std::size_t length = record_length_;
  const std::size_t offset = record_offset(n);
  const std::span<const std::uint8_t> image = data_->bytes();
  if (offset > image.size() || image.size() - offset < length) return {};
  return image.subspan(offset, length);
}

// Gives words and compounds of any length, each compound followed by its parts.
std::int32_t SystemDic::Search(std::string_view text, std::span<std::uint8_t> out) {
  return search(text, 0, false, out);
}

// Gives words of at least `min_length` bytes and leaves out compounds together with their parts.
std::int32_t SystemDic::SearchWords(std::string_view text, std::size_t min_length, std::span<std::uint8_t> out) {
  return search(text, min_length, true, out);
}

// A visitor that declines a match ends the walk, and the result is then kSysDicOutputFull rather
// than 0. Hold comes before the first match because matches are views into the image, not copies.
std::int32_t SystemDic::Visit(std::string_view text, SysDicVisitor& visitor) {
  if (!data_ || !indexed_) return kDataRead;
  visitor.Hold(data_);
  return find_prefixes(
      text, 0, false, [&](const SysDicMatch& m) { return visitor.Take(m) ? 0 : kSysDicOutputFull; },
      [&](const SysDicWordRun& run) { return visitor.TakeWords(run) ? 0 : kSysDicOutputFull; });
}

// Breaks a run into the same matches, in the same order, that the record loop of find_prefixes
// would have made of it.
bool SysDicVisitor::TakeWords(const SysDicWordRun& run) {
  for (const SysDicRecordSummary& s : run.summaries)
    if (!Take(SysDicMatch{run.record(s), s.record, true, &s, &run.lengths(s), run.headword})) return false;
  return true;
}

std::int32_t SystemDic::search(std::string_view text, std::size_t min_length, bool words,
                               std::span<std::uint8_t> out) {
  const std::size_t entry = shape_.entry_size;
  // Counts whole entries, the terminator's included: 200 bytes with 64-byte entries make 3, so two
  // matches fit and a third returns kSysDicOutputFull.
  const std::size_t capacity = out.size() / entry;
  std::size_t written = 0;
  // Runs on failure as well, so the entries written before an error can still be read up to a
  // zeroed one. It sees `written` as the finished walk left it, since its argument is evaluated
  // first.
  auto terminate = [&](std::int32_t rc) {
    if (written < capacity) std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written * entry), entry, 0);
    return rc;
  };
  // Without room for even one entry there is nowhere to put a terminator.
  if (capacity == 0) return kSysDicOutputFull;
  if (!data_ || !indexed_) return terminate(kDataRead);
  // Each record behind the entries written so far; the output keeps one
  // entry for the terminator.
  return terminate(find_prefixes(text, min_length, words, [&](const SysDicMatch& m) -> std::int32_t {
    if (written + 1 >= capacity) return kSysDicOutputFull;
    if (m.record.size() > entry) return kDataRead;
    std::uint8_t* slot = out.data() + written * entry;
    std::memcpy(slot, m.record.data(), m.record.size());
    if (m.record.size() < entry) std::memset(slot + m.record.size(), 0, entry - m.record.size());
    // Stored after the copy and the padding, either of which could overwrite it. Compounds and
    // parts are not numbered and keep what the copy put there.
    if (m.numbered)
      platform::store_u32(out.subspan(written * entry, entry), shape_.record_no_offset,
                          static_cast<std::uint32_t>(m.number));
    ++written;
    return 0;
  }));
}

// Walks the index and passes matches to `take`, shorter headwords first; a nonzero answer stops
// the walk and is returned. `take_run`, unless it is a null pointer type, receives whole lists
// that need no per-record decisions.
template <typename Take, typename TakeRun>
std::int32_t SystemDic::find_prefixes(std::string_view text, std::size_t min_length, bool words, Take&& take,
                                      TakeRun&& take_run) const {
  // No headword is wider than the key field: the text past it cannot take
  // part in a match. Nor can the text past a NUL, which no headword holds
  // (they are read up to their first): the index's walk ends there by
  // itself, without a search for it at every position.
  text = text.substr(0, std::min(text.size(), shape_.headword_width));
  const std::int32_t* const listed = prefixes_.records().data();
  const std::span<const std::uint8_t> image = data_->bytes();
  return prefixes_.ForEachPrefix(text, [&](std::span<const std::int32_t> records, std::size_t length) -> std::int32_t {
    if (length < min_length) return 0;
    // The summaries run parallel to records(), so the distance from its start is the place in
    // both: a list that begins at place 40 has its summaries from summaries_[40] on.
    const SysDicRecordSummary* summary =
        summaries_.empty() ? nullptr : summaries_.data() + (records.data() - listed);
    // The flag sits on the first summary of a list. `words` need not be looked at, because a plain
    // list contains no compound.
    if constexpr (!std::is_null_pointer_v<std::remove_cvref_t<TakeRun>>) {
      if (summary != nullptr && summary->plain_list)
        return take_run(SysDicWordRun{text.substr(0, length), std::span(summary, records.size()), image,
                                      shape_.header_length, record_length_,
                                      text_lengths_.data() + (summary - summaries_.data())});
    }
    for (std::size_t j = 0; j < records.size(); ++j) {
      // The summary names the record too, found in the file when the
      // summary was made: neither the index's list nor the bounds are read.
      const std::int32_t r = summary != nullptr ? summary->record : records[j];
      // A summary with record 0 marks a record that could not be viewed. It goes through
      // record_view, which returns an empty span for 0, and the search ends with kDataRead.
      const std::span<const std::uint8_t> record =
          summary != nullptr && r != 0 ? image.subspan(record_offset(r), record_length_) : record_view(r);
      if (record.empty()) return kDataRead;
      SysDicMatch match{record, r, true, summary,
                        summary != nullptr ? text_lengths_.data() + (summary - summaries_.data()) : nullptr, {}};
      // This view points into the caller's text, so it lasts no longer than that text does.
      if (summary != nullptr && summary->own_headword) match.headword = text.substr(0, length);
      const bool compound =
          (summary != nullptr ? summary->codes[0] : record[shape_.pos_group_offset]) == kCompoundHeadMark;
      // Advanced before the branches below, whose `continue` would otherwise leave it behind `j`.
      // The match already has its own pointer.
      if (summary != nullptr) ++summary;
      if (words) {
        if (compound) continue;
        if (std::int32_t rc = take(match)) return rc;
        continue;
      }
      match.numbered = !compound;
      if (std::int32_t rc = take(match)) return rc;
      // The parts lie directly behind their compound: if record 50 holds 3 in this byte, records
      // 51, 52 and 53 follow it. The count comes from the file, so each part is looked up with the
      // bounds check.
      const std::int32_t parts = compound ? record[shape_.pos_entry_offset] : 0;
      for (std::int32_t k = 1; k <= parts; ++k) {
        const std::span<const std::uint8_t> part = record_view(r + k);
        if (part.empty()) return kDataRead;
        if (std::int32_t rc = take(SysDicMatch{part, r + k, false, nullptr, nullptr, {}})) return rc;
      }
    }
    return 0;
  });
}

// Runs after Build, as it follows the order of records(); `origins` names, for each place there,
// the entry it came from.
void SystemDic::summarise_records(std::span<const SysDicPrefixIndex::Entry> headwords,
                                  std::span<const std::uint32_t> origins) {
  const std::span<const std::int32_t> listed = prefixes_.records();
  summaries_.resize(listed.size());
  text_lengths_.resize(listed.size());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const std::span<const std::uint8_t> record = record_view(listed[i]);
    SysDicRecordSummary& s = summaries_[i];
    s = SysDicRecordSummary{};
    s.record = record.empty() ? 0 : listed[i];
    // A record shorter than a field reads it as zeros, as a copy padded
    // with zeros would.
    auto byte_at = [&](std::size_t at) -> std::uint8_t { return at < record.size() ? record[at] : 0; };
    for (std::size_t k = 0; k < 4; ++k) s.codes[k] = byte_at(shape_.pos_group_offset + k);
    // Signed: a stored 0xFE reads as -2.
    s.weight = static_cast<std::int8_t>(byte_at(shape_.weight_offset));
    std::uint32_t c = 0;
    // Least significant byte first, whatever the machine's order: bytes 10 02 00 00 (hex) give
    // 0x210, which is 528.
    for (std::size_t k = 0; k < 4; ++k) c |= std::uint32_t{byte_at(shape_.class_offset + k)} << (8 * k);
    s.connection = static_cast<std::int32_t>(c);
    const auto* text = reinterpret_cast<const char*>(record.data());
    const std::string_view headword(text, strnlen(text, std::min(record.size(), shape_.headword_width)));
    s.headword_length = static_cast<std::uint8_t>(headword.size());
    s.text_length = static_cast<std::uint8_t>(platform::sjis_bounded_length(headword, shape_.headword_width - 1));
    // A leaf takes its headword from its first record, and a later record may hold another text.
    // Such a record gets no headword in its match and keeps the list from being plain.
    s.own_headword = i < origins.size() && origins[i] < headwords.size() && headwords[origins[i]].headword == headword;
    for (std::size_t k = 0; k < kSysDicTextFields && !record.empty(); ++k) {
      const SysDicTextField& field = shape_.text_fields[k];
      // A field of width 0 is not present in this shape, and its length stays as it was
      // initialised.
      if (field.width == 0) continue;
      const std::size_t at = std::min(field.offset, record.size());
      text_lengths_[i].length[k] = static_cast<std::uint8_t>(
          platform::sjis_field_length(text + at, std::min(record.size() - at, field.width), field.width));
    }
  }
  std::vector<std::uint32_t> seen_codes;
  prefixes_.ForEachList([&](std::size_t begin, std::size_t end) {
    const std::span<SysDicRecordSummary> list(summaries_.data() + begin, end - begin);
    // One compound, one missing record or one differing headword sends the whole list through the
    // record loop.
    list.front().plain_list = std::all_of(list.begin(), list.end(), [](const SysDicRecordSummary& s) {
      return s.own_headword && s.record != 0 && s.codes[0] != kCompoundHeadMark;
    });
    seen_codes.clear();
    for (SysDicRecordSummary& s : list) {
      const std::uint32_t codes = std::uint32_t{s.codes[0]} << 24 | std::uint32_t{s.codes[1]} << 16 |
                                  std::uint32_t{s.codes[2]} << 8 | s.codes[3];
      // Relative to one headword's list: codes A, B, A give true, true, false. The packing puts
      // each of the four bytes in its own place, so different codes cannot collide.
      s.first_of_codes = std::find(seen_codes.begin(), seen_codes.end(), codes) == seen_codes.end();
      if (s.first_of_codes) seen_codes.push_back(codes);
    }
  });
}

// A hint without effect on results. Finding the view reads no byte of the record, so it does not
// itself wait on that memory.
void SystemDic::prefetch_record(std::int32_t n) const {
  const std::span<const std::uint8_t> record = record_view(n);
  if (!record.empty()) __builtin_prefetch(record.data());
}

// Closes the dictionary whatever the code is. The code selects which of the two files the message
// names; one not listed here gives an empty string.
std::string SystemDic::ReportError(std::int32_t code) {
  Close();
  std::string_view ext;
  switch (code) {
    case -20: case -21: case -22: case -40: ext = kWordDataExt; break;
    case -10: case -11: case -12: ext = kSystemDicIndexExt; break;
    default: return {};
  }
  return DicFileErrorMessage(code, stem_ + std::string(ext));
}

std::int32_t WriteSystemDic(std::string_view stem, const SystemDicShape& shape, std::int16_t record_length,
                            std::span<const std::vector<std::uint8_t>> records,
                            std::span<const KeyTreeLeaf> leaves) {
  // Done before any file is opened: Write throws for unsorted, repeated or empty keys, and
  // existing files are then left as they were.
  std::vector<std::uint8_t> tree = SysDicKeyTree::Write(leaves);
  SysDicChecksums sums;
  auto data = DicFile::open(std::string(stem) + std::string(kWordDataExt), "w+b");
  if (!data) return kDataOpen;
  DicDataHeader header = DicDataHeader::make(shape.magic, 0, static_cast<std::int16_t>(shape.header_length),
                                             record_length);
  header.RecordCount = static_cast<std::int32_t>(records.size());
  platform::ByteWriter w;
  header.write(w, shape.header_length);
  std::vector<std::uint8_t> bytes = w.take();
  ScrambleSysDicRecord(bytes, 0);
  std::uint64_t offset = 0;
  if (!data->write_at(offset, bytes)) return kDataWrite;
  offset += bytes.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].size() != static_cast<std::size_t>(record_length)) return kDataWrite;
    // Scrambling works in place, so it is done on a copy and the caller's records stay readable.
    // Record i of the span gets number i + 1, since 0 belongs to the header.
    bytes = records[i];
    ScrambleSysDicRecord(bytes, static_cast<std::uint32_t>(i + 1));
    if (!data->write_at(offset, bytes)) return kDataWrite;
    offset += bytes.size();
  }
  if (!data->flush()) return kDataWrite;
  // Read back through the "w+b" handle so that the checksum covers the scrambled bytes in the
  // file, which is what Open compares.
  const auto written = data->read_all();
  if (!written) return kDataWrite;
  sums.Add(SysDicFileName(stem, kWordDataExt), *written);
  auto index = DicFile::open(std::string(stem) + std::string(kSystemDicIndexExt), "w+b");
  if (!index) return kIndexOpen;
  if (!index->write_at(0, tree) || !index->flush()) return kIndexWrite;
  sums.Add(SysDicFileName(stem, kSystemDicIndexExt), tree);
  // Written last, once both sums are known. A return before this point leaves the files written so
  // far in place.
  return sums.Write(stem) ? 0 : kDataWrite;
}

}  // namespace qvt::engine
