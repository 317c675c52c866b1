/*
 * Turns a dictionary source into the seven files of one direction. The source is checked first,
 * then keys are sorted, entries numbered and texts appended to growing data files whose offsets go
 * into the list records. Each list ends in a sentinel that closes the last text, so a length is
 * the next offset minus a text's own. Scrambling comes last, once all offsets are known. Writing
 * to disk is a separate step.
 */
#include "lookup/dict/dict_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>

#include "lookup/dict/collation.h"
#include "lookup/dict/dict_layouts.h"
#include "lookup/dict/scramble.h"
#include "platform/code_page.h"

namespace qvt::lookup {
namespace {

// Offsets have 31 bits, as the top bit of a body field is the continuation flag.
constexpr std::uint64_t kMaxFileBytes = kBodyOffsetMask;

// Appends UTF-16LE text to a growing data file, returning its start offset.
class TextFile {
 public:
  // The low byte goes first: か, U+304B, is appended as 4B 30. Past the size limit the returned
  // offset no longer means anything; WriteDictionary tests too_large before it hands out any file.
  std::int32_t Append(std::u16string_view text) {
    auto start = static_cast<std::int32_t>(bytes_.size());
    for (char16_t c : text) {
      bytes_.push_back(static_cast<std::uint8_t>(c & 0xFF));
      bytes_.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return start;
  }
  std::int32_t end() const { return static_cast<std::int32_t>(bytes_.size()); }
  bool too_large() const { return bytes_.size() > kMaxFileBytes; }
  // Callable only on an rvalue, because it gives the bytes away and leaves the object spent.
  std::vector<std::uint8_t> Scrambled() && {
    Scramble(bytes_, 0);
    return std::move(bytes_);
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

template <typename Record, std::size_t Size, typename Store>
void append_record(std::vector<std::uint8_t>& out, const Record& r, Store store) {
  std::size_t at = out.size();
  out.resize(at + Size);
  store(r, std::span<std::uint8_t, Size>(out.data() + at, Size));
}

// Returns the first problem found, or an empty string, which counts as success. Repeated keys are
// allowed.
std::string check_source(const DictSource& s) {
  if (s.direction != kJapaneseDirection && s.direction != kKoreanDirection) return "direction must be 0 or 1";
  if (s.keys.empty()) return "no keys";
  // An entry without records would get the same first id as the entry after it.
  for (std::size_t e = 0; e < s.entries.size(); ++e)
    if (s.entries[e].empty()) return "entry " + std::to_string(e) + " has no record";
  std::vector<bool> keyed(s.entries.size(), false);
  for (std::size_t i = 0; i < s.keys.size(); ++i) {
    const DictSourceKey& k = s.keys[i];
    std::string where = "key " + std::to_string(i);
    if (k.key.empty()) return where + " is empty";
    if (k.key.size() > kMaxKeyUnits) return where + " is longer than 63 units";
    if (k.headword.size() > kMaxHeadwordUnits) return where + ": headword longer than 255 units";
    if (k.entry >= s.entries.size()) return where + " names no entry";
    keyed[k.entry] = true;
  }
  // Without a key, an entry's owner would stay -1, a key index that the check on opening rejects.
  for (std::size_t e = 0; e < keyed.size(); ++e)
    if (!keyed[e]) return "entry " + std::to_string(e) + " has no key";
  // Keeps a list of 12-byte key records, sentinel included, within a signed 32-bit size.
  if (s.keys.size() >= std::numeric_limits<std::int32_t>::max() / 16) return "too many keys";
  return "";
}

}  // namespace

// Returns indexes into s.keys. Keys that collate equal are ordered by code units, then entry, then
// headword, so かき comes before カキ whatever the input order. Keys equal in all of these are
// interchangeable in the output.
std::vector<std::size_t> StoredKeyOrder(const DictSource& s) {
  std::vector<std::size_t> order(s.keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const DictSourceKey& x = s.keys[a];
    const DictSourceKey& y = s.keys[b];
    if (int c = CompareKey(s.direction, false, x.key, y.key)) return c < 0;
    if (x.key != y.key) return x.key < y.key;
    if (x.entry != y.entry) return x.entry < y.entry;
    return x.headword < y.headword;
  });
  return order;
}

// Position is passed on to Scramble as the starting point; whole files start at 0.
std::vector<std::uint8_t> ScrambledText(std::u16string_view text, std::uint64_t position) {
  std::string le = platform::utf16_to_le_bytes(text);
  std::vector<std::uint8_t> bytes(le.begin(), le.end());
  Scramble(bytes, position);
  return bytes;
}

DictWriteResult WriteDictionary(const DictSource& s) {
  DictWriteResult result;
  result.error = check_source(s);
  if (!result.ok()) return result;

  const std::vector<std::size_t> order = StoredKeyOrder(s);
  const auto key_count = static_cast<std::int32_t>(order.size());

  // Ids: entries in their given order, records one after another.
  std::vector<std::int32_t> first_id(s.entries.size());
  // Entries with 1, 2 and 1 records start at ids 0, 1 and 3, and id_count ends at 4.
  std::int32_t id_count = 0;
  for (std::size_t e = 0; e < s.entries.size(); ++e) {
    first_id[e] = id_count;
    id_count += static_cast<std::int32_t>(s.entries[e].size());
  }
  // An entry belongs to the first of its keys in stored order.
  std::vector<std::int32_t> owner(s.entries.size(), -1);
  for (std::int32_t i = 0; i < key_count; ++i) {
    std::int32_t& o = owner[s.keys[order[i]].entry];
    // Positions rise, so the first key to reach an entry keeps it; later keys still point to the
    // entry through first_id.
    if (o < 0) o = i;
  }

  std::vector<std::uint8_t> keylist, reverse_list, idlist;
  TextFile keydata, worddata, reverse_data, dicdata;
  for (std::int32_t i = 0; i < key_count; ++i) {
    const DictSourceKey& k = s.keys[order[i]];
    append_record<DictKeyRecord, kKeyRecordSize>(
        keylist, DictKeyRecord{keydata.Append(k.key), worddata.Append(k.headword), first_id[k.entry]},
        StoreKeyRecord);
  }
  // The sentinel holds the end offsets of both text files and the total of ids.
  append_record<DictKeyRecord, kKeyRecordSize>(keylist, DictKeyRecord{keydata.end(), worddata.end(), id_count},
                                               StoreKeyRecord);

  std::vector<std::u16string> reversed(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::u16string& key = s.keys[order[i]].key;
    // The key かき is stored here as きか, so a search by word ending becomes a search by beginning.
    reversed[i].assign(key.rbegin(), key.rend());
  }
  std::vector<std::int32_t> reverse_order(order.size());
  std::iota(reverse_order.begin(), reverse_order.end(), 0);
  // The final tie-break on position makes the order total, so an unstable sort still gives the
  // same bytes each time.
  std::sort(reverse_order.begin(), reverse_order.end(), [&](std::int32_t a, std::int32_t b) {
    if (int c = CompareKey(s.direction, true, reversed[a], reversed[b])) return c < 0;
    if (reversed[a] != reversed[b]) return reversed[a] < reversed[b];
    return a < b;
  });
  // The number stored is the key's place in the sorted key list, not its index in the source.
  for (std::int32_t forward : reverse_order)
    append_record<ReverseKeyRecord, kReverseRecordSize>(
        reverse_list, ReverseKeyRecord{reverse_data.Append(reversed[forward]), forward, 0}, StoreReverseRecord);
  append_record<ReverseKeyRecord, kReverseRecordSize>(reverse_list,
                                                      ReverseKeyRecord{reverse_data.end(), key_count, 0},
                                                      StoreReverseRecord);

  for (std::size_t e = 0; e < s.entries.size(); ++e) {
    for (std::size_t r = 0; r < s.entries[e].size(); ++r) {
      auto offset = static_cast<std::uint32_t>(dicdata.Append(s.entries[e][r]));
      // Every record after an entry's first carries the continuation bit. If the first body is
      // "one", 6 bytes at offset 0, the second record stores 0x80000006.
      append_record<DictIdRecord, kIdRecordSize>(
          idlist, DictIdRecord{owner[e], offset | (r > 0 ? kContinuationBit : 0u)}, StoreIdRecord);
    }
  }
  // Without the continuation bit, the sentinel cannot be taken as part of the last entry.
  append_record<DictIdRecord, kIdRecordSize>(
      idlist, DictIdRecord{key_count, static_cast<std::uint32_t>(dicdata.end())}, StoreIdRecord);

  // Tested before any file is placed in the result, so a refused dictionary returns an error and
  // no files.
  if (keydata.too_large() || worddata.too_large() || reverse_data.too_large() || dicdata.too_large()) {
    result.error = "a data file would exceed 2 GiB";
    return result;
  }
  auto name = [](DictFileId id) { return std::string(DictFileName(id)); };
  result.files[name(DictFileId::KeyList)] = std::move(keylist);
  result.files[name(DictFileId::KeyData)] = std::move(keydata).Scrambled();
  result.files[name(DictFileId::ReverseKeyList)] = std::move(reverse_list);
  result.files[name(DictFileId::ReverseKeyData)] = std::move(reverse_data).Scrambled();
  result.files[name(DictFileId::WordData)] = std::move(worddata).Scrambled();
  result.files[name(DictFileId::IdList)] = std::move(idlist);
  result.files[name(DictFileId::DicData)] = std::move(dicdata).Scrambled();
  return result;
}

// Each file is written under a temporary name and then renamed over its target, so a failed write
// leaves the old file whole. This holds per file, not for the set: files renamed before a failure
// stay replaced.
std::string WriteFilesToFolder(const DictFileBytes& files, const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create " + folder + ": " + ec.message();
  for (const auto& [name, bytes] : files) {
    std::filesystem::path target = std::filesystem::path(folder) / name;
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
      // The inner block closes the stream before the rename, which some systems refuse for an open
      // file.
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      // Flushing brings out errors still held in the buffer; a failed open also shows here, since
      // the stream stays in its failed state.
      if (!out.flush()) return "cannot write " + temp.string();
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) return "cannot rename " + temp.string() + ": " + ec.message();
  }
  return "";
}

}  // namespace qvt::lookup
