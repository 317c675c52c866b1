/*
 * Decides whether a direction's files may be used by loading the three record lists whole and
 * testing each stored offset and index against the list counts and data file sizes. Sizes and
 * counts are settled first, since the later steps index the lists by them. The texts themselves
 * are not read; only the sizes of their files matter. The first problem found ends the check and
 * is returned with its file and record number.
 */
#include "lookup/dict/dict_open_check.h"

#include <limits>
#include <vector>

namespace qvt::lookup {
namespace {

// Relies on the array being in DictFileId order, with every slot filled.
DictFile& file_of(std::array<std::unique_ptr<DictFile>, kDictFileCount>& files, DictFileId id) {
  return *files[static_cast<int>(id)];
}

// A list larger than a signed 32-bit size is refused before memory is reserved for it. A short
// read counts as a failure, so the caller never parses a partly filled buffer.
bool read_whole(DictFile& file, std::vector<std::uint8_t>& out) {
  std::uint64_t size = file.Size();
  if (size > std::numeric_limits<std::int32_t>::max()) return false;
  out.resize(size);
  return file.Seek(0) && file.Read(out) == size;
}

// Offsets of a text list: [first, sentinel] rising (strictly when texts may
// not be empty) inside a data file of `data_size` bytes, each text an even
// number of bytes of at most `max_units` units.
struct TextRule {
  DictError offset_error;
  DictError length_error;
  std::size_t max_units;
  bool allow_empty;
};

// Record i closes text i - 1, so an offset error names record i but a length error names i - 1.
// With key offsets 0 and 128, the length 128 exceeds 2 * 63 = 126 and record 0 is reported. The
// last record is the sentinel and gets the same offset test.
template <typename OffsetAt>
DictOpenResult check_texts(int direction, DictFileId list, std::size_t records, std::uint64_t data_size,
                           const TextRule& rule, OffsetAt offset_at) {
  for (std::size_t i = 0; i < records; ++i) {
    // Offsets are widened to 64 bits so that the subtraction below cannot overflow.
    std::int64_t off = offset_at(i);
    if (off < 0 || static_cast<std::uint64_t>(off) > data_size) return {rule.offset_error, direction, list, i};
    // The first offset has no predecessor; it need only lie within the file.
    if (i == 0) continue;
    std::int64_t len = off - offset_at(i - 1);
    if (len < 0 || (len == 0 && !rule.allow_empty)) return {rule.offset_error, direction, list, i};
    // Negative lengths have already returned, so the cast to an unsigned type keeps the value.
    if (len % 2 != 0 || static_cast<std::size_t>(len) > 2 * rule.max_units)
      return {rule.length_error, direction, list, i - 1};
  }
  return {};
}

}  // namespace

DictOpenResult CheckDirectionFiles(int direction, std::array<std::unique_ptr<DictFile>, kDictFileCount>& files,
                                   CheckedCounts& counts) {
  std::vector<std::uint8_t> keys, reverse, ids;
  for (auto [id, bytes] : {std::pair{DictFileId::KeyList, &keys}, std::pair{DictFileId::ReverseKeyList, &reverse},
                           std::pair{DictFileId::IdList, &ids}}) {
    if (!read_whole(file_of(files, id), *bytes)) return {DictError::ReadFailed, direction, id, 0};
  }
  // Two records are the minimum: one real record and the sentinel.
  if (keys.size() % kKeyRecordSize != 0 || keys.size() < 2 * kKeyRecordSize)
    return {DictError::KeyListSize, direction, DictFileId::KeyList, 0};
  if (reverse.size() % kReverseRecordSize != 0 || reverse.size() < 2 * kReverseRecordSize)
    return {DictError::ReverseListSize, direction, DictFileId::ReverseKeyList, 0};
  if (ids.size() % kIdRecordSize != 0 || ids.size() < 2 * kIdRecordSize)
    return {DictError::IdListSize, direction, DictFileId::IdList, 0};
  const std::size_t key_records = keys.size() / kKeyRecordSize;  // with the sentinel
  const std::size_t id_records = ids.size() / kIdRecordSize;
  // The reverse list is later indexed with key_records, so unequal counts must stop here.
  if (reverse.size() / kReverseRecordSize != key_records)
    return {DictError::CountMismatch, direction, DictFileId::ReverseKeyList, 0};
  const auto key_count = static_cast<std::int64_t>(key_records - 1);
  const auto id_count = static_cast<std::int64_t>(id_records - 1);

  // These readers do no bounds check; i must be below the record count of their list.
  auto key_at = [&](std::size_t i) {
    return ParseKeyRecord(std::span<const std::uint8_t, kKeyRecordSize>(keys.data() + i * kKeyRecordSize,
                                                                          kKeyRecordSize));
  };
  auto reverse_at = [&](std::size_t i) {
    return ParseReverseRecord(std::span<const std::uint8_t, kReverseRecordSize>(
        reverse.data() + i * kReverseRecordSize, kReverseRecordSize));
  };
  auto id_at = [&](std::size_t i) {
    return ParseIdRecord(std::span<const std::uint8_t, kIdRecordSize>(ids.data() + i * kIdRecordSize,
                                                                        kIdRecordSize));
  };

  // Keys may not be empty, so two equal neighbouring offsets are an error here, while the headword
  // check below accepts them.
  DictOpenResult r = check_texts(direction, DictFileId::KeyList, key_records,
                                 file_of(files, DictFileId::KeyData).Size(),
                                 {DictError::KeyOffset, DictError::KeyLength, kMaxKeyUnits, false},
                                 [&](std::size_t i) { return std::int64_t{key_at(i).key_offset}; });
  if (!r.ok()) return r;
  r = check_texts(direction, DictFileId::KeyList, key_records, file_of(files, DictFileId::WordData).Size(),
                  {DictError::HeadwordOffset, DictError::HeadwordLength, kMaxHeadwordUnits, true},
                  [&](std::size_t i) { return std::int64_t{key_at(i).headword_offset}; });
  if (!r.ok()) return r;
  r = check_texts(direction, DictFileId::ReverseKeyList, key_records,
                  file_of(files, DictFileId::ReverseKeyData).Size(),
                  {DictError::ReverseKeyOffset, DictError::ReverseKeyLength, kMaxKeyUnits, false},
                  [&](std::size_t i) { return std::int64_t{reverse_at(i).key_offset}; });
  if (!r.ok()) return r;
  // The sentinel is left out, since its fields hold counts rather than indexes. With four ids, a
  // first_id of 3 passes and 4 fails.
  for (std::size_t i = 0; i + 1 < key_records; ++i) {
    std::int32_t first = key_at(i).first_id;
    if (first < 0 || first >= id_count) return {DictError::FirstId, direction, DictFileId::KeyList, i};
    std::int32_t index = reverse_at(i).key_index;
    if (index < 0 || index >= key_count) return {DictError::ReverseIndex, direction, DictFileId::ReverseKeyList, i};
  }
  const std::uint64_t body_size = file_of(files, DictFileId::DicData).Size();
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < id_records; ++i) {
    DictIdRecord id = id_at(i);
    // The sentinel's key_index is skipped, but its body offset is still checked because it ends
    // the last body.
    if (i + 1 < id_records && (id.key_index < 0 || id.key_index >= key_count))
      return {DictError::IdKeyIndex, direction, DictFileId::IdList, i};
    // The continuation bit is masked off before comparing, otherwise a continuation record would
    // look far past the file. A stored 0x80000006 is checked as offset 6.
    std::uint32_t off = BodyOffset(id.body);
    // Equal offsets pass, so a body may be empty.
    if (off < previous || off % 2 != 0 || off > body_size)
      return {DictError::BodyOffset, direction, DictFileId::IdList, i};
    previous = off;
  }
  // The counts are set only when everything has passed; on an error the caller's values stay as
  // they were.
  counts.keys = static_cast<std::int32_t>(key_count);
  counts.ids = static_cast<std::int32_t>(id_count);
  return {};
}

}  // namespace qvt::lookup
