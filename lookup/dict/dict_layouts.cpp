/*
 * Maps directions and file ids to their names and code pages, and turns list records into bytes
 * and back. Each parser and its store function use the same field offsets, so a change to one
 * needs the same change in the other.
 */
#include "lookup/dict/dict_layouts.h"

#include "platform/binary_io.h"

namespace qvt::lookup {

using platform::load_u32;
using platform::store_u32;

// Any value other than kKoreanDirection is taken as Japanese, here and in DirectionCodePage;
// neither checks the range.
std::string_view DirectionFolder(int direction) { return direction == kKoreanDirection ? "KJDIC" : "JKDIC"; }

int DirectionCodePage(int direction) { return direction == kKoreanDirection ? 949 : 932; }

std::string_view DictFileName(DictFileId file) {
  switch (file) {
    case DictFileId::KeyList: return "keylist.dat";
    case DictFileId::KeyData: return "keydata.dat";
    case DictFileId::ReverseKeyList: return "keylist_rev.dat";
    case DictFileId::ReverseKeyData: return "keydata_rev.dat";
    case DictFileId::WordData: return "worddata.dat";
    case DictFileId::IdList: return "idlist.dat";
    case DictFileId::DicData: return "dicdata.dat";
  }
  // Reached only by a value outside the enum.
  return "";
}

// The text files are scrambled. The three record lists stay plain, so their integers can be parsed
// straight from the file bytes.
bool IsScrambled(DictFileId file) {
  return file == DictFileId::KeyData || file == DictFileId::ReverseKeyData || file == DictFileId::WordData ||
         file == DictFileId::DicData;
}

namespace {
// The cast keeps the bit pattern: four FF bytes load as -1, which lets range checks catch such
// values as negative.
std::int32_t load_i32(std::span<const std::uint8_t> b, std::size_t off) {
  return static_cast<std::int32_t>(load_u32(b, off));
}
void store_i32(std::span<std::uint8_t> b, std::size_t off, std::int32_t v) {
  store_u32(b, off, static_cast<std::uint32_t>(v));
}
}  // namespace

DictKeyRecord ParseKeyRecord(std::span<const std::uint8_t, kKeyRecordSize> b) {
  return {load_i32(b, 0), load_i32(b, 4), load_i32(b, 8)};
}

ReverseKeyRecord ParseReverseRecord(std::span<const std::uint8_t, kReverseRecordSize> b) {
  return {load_i32(b, 0), load_i32(b, 4), load_i32(b, 8)};
}

// The body field stays unsigned because its top bit is the continuation flag, not a sign.
DictIdRecord ParseIdRecord(std::span<const std::uint8_t, kIdRecordSize> b) { return {load_i32(b, 0), load_u32(b, 4)}; }

void StoreKeyRecord(const DictKeyRecord& r, std::span<std::uint8_t, kKeyRecordSize> out) {
  store_i32(out, 0, r.key_offset);
  store_i32(out, 4, r.headword_offset);
  store_i32(out, 8, r.first_id);
}

void StoreReverseRecord(const ReverseKeyRecord& r, std::span<std::uint8_t, kReverseRecordSize> out) {
  store_i32(out, 0, r.key_offset);
  store_i32(out, 4, r.key_index);
  store_i32(out, 8, r.unused);
}

void StoreIdRecord(const DictIdRecord& r, std::span<std::uint8_t, kIdRecordSize> out) {
  store_i32(out, 0, r.key_index);
  store_u32(out, 4, r.body);
}

}  // namespace qvt::lookup
