/*
 * Opens and checks the dictionary files of both directions, then serves records, texts and body
 * units by index or offset. Reopening builds a new set of handles aside and swaps it in once the
 * checks pass, so a failed attempt leaves the files in use alone. Record and text reads end in
 * ReadWithRetry, which may itself reopen the files, so a handle or count taken before a read can
 * be stale after it.
 */
#include "lookup/dict/dictionary_set.h"

#include <algorithm>

#include "lookup/dict/dict_open_check.h"
#include "lookup/dict/scramble.h"
#include "platform/binary_io.h"
#include "platform/code_page.h"

namespace qvt::lookup {

std::string_view DictErrorName(DictError error) {
  switch (error) {
    case DictError::None: return "none";
    case DictError::NoFolder: return "no folder to reopen";
    case DictError::OpenFailed: return "file cannot be opened";
    case DictError::ReadFailed: return "record list cannot be read";
    case DictError::KeyListSize: return "key list length";
    case DictError::ReverseListSize: return "reverse key list length";
    case DictError::IdListSize: return "id list length";
    case DictError::CountMismatch: return "forward and reverse key counts differ";
    case DictError::KeyOffset: return "key offset";
    case DictError::KeyLength: return "key length";
    case DictError::HeadwordOffset: return "headword offset";
    case DictError::HeadwordLength: return "headword length";
    case DictError::ReverseKeyOffset: return "reverse key offset";
    case DictError::ReverseKeyLength: return "reverse key length";
    case DictError::ReverseIndex: return "reverse key index";
    case DictError::FirstId: return "first id of a key";
    case DictError::IdKeyIndex: return "key index of an id record";
    case DictError::BodyOffset: return "body offset";
  }
  return "unknown";
}

namespace {
// An empty folder gives a relative path, not one at the root, and a folder already ending in "/"
// gets no second slash.
std::string join_path(const std::string& folder, std::string_view sub, std::string_view name) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path.append(sub).append("/").append(name);
  return path;
}
}  // namespace

// Opens the files of both directions before checking either, so a missing file is reported ahead
// of a bad record. A failure can leave `out` partly filled, which is why Reopen passes a set that
// is not in use.
DictOpenResult DictionarySet::OpenInto(AllFiles& out) {
  for (int d = 0; d < kDirectionCount; ++d) {
    for (int f = 0; f < kDictFileCount; ++f) {
      auto id = static_cast<DictFileId>(f);
      out[d].files[f] = files_.Open(join_path(*folder_, DirectionFolder(d), DictFileName(id)));
      if (!out[d].files[f]) return {DictError::OpenFailed, d, id, 0};
    }
  }
  for (int d = 0; d < kDirectionCount; ++d) {
    CheckedCounts counts;
    DictOpenResult r = CheckDirectionFiles(d, out[d].files, counts);
    if (!r.ok()) return r;
    out[d].key_count = counts.keys;
    out[d].id_count = counts.ids;
  }
  return {};
}

DictOpenResult DictionarySet::Open(const std::string& folder) {
  // Remembered before the attempt, so after a failed Open a later Reopen tries this folder, not
  // the one the current files came from.
  folder_ = folder;
  return Reopen();
}

DictOpenResult DictionarySet::Reopen() {
  if (!folder_) return {DictError::NoFolder, 0, DictFileId::KeyList, 0};
  AllFiles fresh;
  DictOpenResult r = OpenInto(fresh);
  if (!r.ok()) return r;
  // The move destroys the file objects held until now; raw pointers taken from dirs_ earlier
  // dangle after it.
  dirs_ = std::move(fresh);
  open_ = true;
  return r;
}

std::size_t DictionarySet::ReadWithRetry(int direction, DictFileId file, std::uint64_t offset,
                                         std::span<std::uint8_t> buffer, std::size_t element_size,
                                         std::size_t count, bool scrambled) {
  if (element_size == 0) return 0;
  // Asks for whole elements: a 10-byte buffer, 4-byte elements and a count of 3 give min(3, 2) * 4
  // = 8 bytes.
  const std::size_t wanted = std::min(count, buffer.size() / element_size) * element_size;
  // Looked up anew at each use, because Reopen may replace the file objects.
  auto handle = [&]() { return dirs_[direction & 1].files[static_cast<int>(file)].get(); };
  for (int attempt = 0; attempt < kFileAttempts; ++attempt) {
    if (handle() && handle()->Seek(offset)) break;
    ++reopens_;
    // The result is ignored: if reopening fails, the old handles stay and the next attempt seeks
    // on them again. Seven failures add up to 7 * 500 = 3500 ms of waiting.
    Reopen();
    clock_.SleepMs(kRetryWaitMs);
  }
  DictFile* f = handle();
  if (!f) return 0;
  std::size_t got = f->Read(buffer.first(wanted));
  if (scrambled) Descramble(buffer.first(got), offset);
  return got / element_size;
}

std::size_t DictionarySet::ReadScrambled(int direction, DictFileId file, std::uint64_t offset,
                                         std::span<std::uint8_t> buffer, std::size_t element_size,
                                         std::size_t count) {
  return ReadWithRetry(direction, file, offset, buffer, element_size, count, true);
}

std::size_t DictionarySet::ReadRecords(int direction, DictFileId file, std::uint64_t offset,
                                       std::span<std::uint8_t> buffer, std::size_t element_size,
                                       std::size_t count) {
  return ReadWithRetry(direction, file, offset, buffer, element_size, count, false);
}

// Refuses a negative index before the cast to unsigned would make it a huge offset. There is no
// upper check: an index equal to the count must reach the sentinel, which the cursor needs to find
// where the last body ends.
template <typename Record, std::size_t Size>
std::optional<Record> DictionarySet::ReadRecord(int direction, DictFileId list, std::int32_t index,
                                                Record (*parse)(std::span<const std::uint8_t, Size>)) {
  std::array<std::uint8_t, Size> b{};
  if (index < 0 || ReadRecords(direction, list, std::uint64_t(index) * Size, b, Size, 1) != 1) return std::nullopt;
  return parse(b);
}

std::optional<DictKeyRecord> DictionarySet::KeyRecord(int direction, std::int32_t key) {
  return ReadRecord(direction, DictFileId::KeyList, key, &ParseKeyRecord);
}

std::optional<ReverseKeyRecord> DictionarySet::ReverseRecord(int direction, std::int32_t key) {
  return ReadRecord(direction, DictFileId::ReverseKeyList, key, &ParseReverseRecord);
}

std::optional<DictIdRecord> DictionarySet::IdRecord(int direction, std::int32_t id) {
  return ReadRecord(direction, DictFileId::IdList, id, &ParseIdRecord);
}

// Reads record `index` and the one after it together, since a text's length is the difference of
// their offsets: 10 and 16 mean 6 bytes, 3 units. The last text needs the sentinel as its next
// record. A refused range gives an empty string, just as an empty text does.
std::u16string DictionarySet::ReadText(int direction, DictFileId list, DictFileId data, std::size_t record_size,
                                       std::int32_t index, std::size_t field_offset, std::size_t max_units) {
  // Both lists begin their records with the text's offset, or have it at
  // `field_offset`; a text runs to the same field of the next record.
  std::array<std::uint8_t, 2 * kKeyRecordSize> b{};
  if (index < 0 ||
      ReadRecords(direction, list, std::uint64_t(index) * record_size, b, record_size, 2) != 2)
    return {};
  // Going through int32 makes a stored offset of 2^31 or more negative, so the check below refuses
  // it; the 64-bit difference cannot overflow.
  std::int64_t begin = static_cast<std::int32_t>(platform::load_u32(b, field_offset));
  std::int64_t end = static_cast<std::int32_t>(platform::load_u32(b, record_size + field_offset));
  // The lists were checked at open; a file replaced since then is not trusted.
  if (begin < 0 || end < begin || (end - begin) % 2 != 0 || std::size_t(end - begin) > 2 * max_units) return {};
  std::array<std::uint8_t, 2 * kMaxHeadwordUnits> text{};
  std::size_t got = ReadScrambled(direction, data, std::uint64_t(begin),
                                  std::span(text).first(std::size_t(end - begin)), 2, std::size_t(end - begin) / 2);
  return platform::utf16_from_le_bytes(
      std::string_view(reinterpret_cast<const char*>(text.data()), got * 2));
}

std::u16string DictionarySet::Key(int direction, bool reverse, std::int32_t index) {
  ++keys_read_;
  return reverse ? ReadText(direction, DictFileId::ReverseKeyList, DictFileId::ReverseKeyData, kReverseRecordSize,
                            index, 0, kMaxKeyUnits)
                 : ReadText(direction, DictFileId::KeyList, DictFileId::KeyData, kKeyRecordSize, index, 0,
                            kMaxKeyUnits);
}

std::u16string DictionarySet::Headword(int direction, std::int32_t key) {
  return ReadText(direction, DictFileId::KeyList, DictFileId::WordData, kKeyRecordSize, key, 4, kMaxHeadwordUnits);
}

// An odd last byte is dropped and `out` caps the rest: 7 bytes with room for 10 units ask for 3
// units.
std::size_t DictionarySet::ReadBodyUnits(int direction, std::uint64_t offset, std::size_t bytes,
                                         std::span<char16_t> out) {
  std::size_t units = std::min(bytes / 2, out.size());
  std::vector<std::uint8_t> raw(units * 2);
  std::size_t got = ReadScrambled(direction, DictFileId::DicData, offset, raw, 2, units);
  for (std::size_t i = 0; i < got; ++i) out[i] = static_cast<char16_t>(platform::load_u16(raw, 2 * i));
  return got;
}

int OpenDictionaryFiles(DictionarySet& set, const std::string& folder) { return set.Open(folder).ok() ? 1 : 0; }

int OpenDictionaryFiles(DictionarySet& set) { return set.Reopen().ok() ? 1 : 0; }

}  // namespace qvt::lookup
