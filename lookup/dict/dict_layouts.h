#pragma once
// Record layouts of the look-up dictionary's list files, the names of the
// files and the limits of their texts. Records are read and written through
// the little-endian functions here, never by casting file bytes; the structs
// only fix the layout for the compiler to check.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace qvt::lookup {

// Direction 0: Japanese headwords (folder JKDIC, code page 932);
// direction 1: Korean headwords (folder KJDIC, code page 949).
inline constexpr int kJapaneseDirection = 0;
inline constexpr int kKoreanDirection = 1;
inline constexpr int kDirectionCount = 2;

std::string_view DirectionFolder(int direction);
int DirectionCodePage(int direction);

// The seven files of one direction, in the order they are opened.
enum class DictFileId { KeyList, KeyData, ReverseKeyList, ReverseKeyData, WordData, IdList, DicData };
inline constexpr int kDictFileCount = 7;
std::string_view DictFileName(DictFileId file);
bool IsScrambled(DictFileId file);
inline constexpr std::string_view kExamplesFileName = "examples.dat";

// Key strings hold at most 63 UTF-16 units (comparison buffers hold 64),
// headwords at most 255.
inline constexpr std::size_t kMaxKeyUnits = 63;
inline constexpr std::size_t kMaxHeadwordUnits = 255;

struct DictKeyRecord {
  std::int32_t key_offset;       // byte offset in keydata.dat
  std::int32_t headword_offset;  // byte offset in worddata.dat
  std::int32_t first_id;         // index in idlist.dat of the entry's first record
};
static_assert(sizeof(DictKeyRecord) == 12);
static_assert(offsetof(DictKeyRecord, key_offset) == 0);
static_assert(offsetof(DictKeyRecord, headword_offset) == 4);
static_assert(offsetof(DictKeyRecord, first_id) == 8);

struct ReverseKeyRecord {
  std::int32_t key_offset;  // byte offset of the reversed key in keydata_rev.dat
  std::int32_t key_index;   // the matching record of keylist.dat
  std::int32_t unused;      // written as 0, never read
};
static_assert(sizeof(ReverseKeyRecord) == 12);
static_assert(offsetof(ReverseKeyRecord, key_offset) == 0);
static_assert(offsetof(ReverseKeyRecord, key_index) == 4);
static_assert(offsetof(ReverseKeyRecord, unused) == 8);

struct DictIdRecord {
  std::int32_t key_index;  // the keylist.dat record this entry record belongs to
  std::uint32_t body;      // bits 0-30 body offset in dicdata.dat; bit 31 continuation
};
static_assert(sizeof(DictIdRecord) == 8);
static_assert(offsetof(DictIdRecord, key_index) == 0);
static_assert(offsetof(DictIdRecord, body) == 4);

inline constexpr std::size_t kKeyRecordSize = sizeof(DictKeyRecord);
inline constexpr std::size_t kReverseRecordSize = sizeof(ReverseKeyRecord);
inline constexpr std::size_t kIdRecordSize = sizeof(DictIdRecord);

inline constexpr std::uint32_t kContinuationBit = 0x80000000u;
inline constexpr std::uint32_t kBodyOffsetMask = 0x7FFFFFFFu;

// Bit 31 marks a continuation record, as LoadById reads it.
constexpr bool ContinuesEntry(std::uint32_t body) { return (body & kContinuationBit) != 0; }
// Load reads a stored value of all ones as no continuation.
constexpr bool ContinuesEntryOnLoad(std::uint32_t body) { return ContinuesEntry(body) && body != 0xFFFFFFFFu; }
constexpr std::uint32_t BodyOffset(std::uint32_t body) { return body & kBodyOffsetMask; }

// Little-endian forms. The parsers take exactly one record's bytes.
DictKeyRecord ParseKeyRecord(std::span<const std::uint8_t, kKeyRecordSize> bytes);
ReverseKeyRecord ParseReverseRecord(std::span<const std::uint8_t, kReverseRecordSize> bytes);
DictIdRecord ParseIdRecord(std::span<const std::uint8_t, kIdRecordSize> bytes);
void StoreKeyRecord(const DictKeyRecord& record, std::span<std::uint8_t, kKeyRecordSize> out);
void StoreReverseRecord(const ReverseKeyRecord& record, std::span<std::uint8_t, kReverseRecordSize> out);
void StoreIdRecord(const DictIdRecord& record, std::span<std::uint8_t, kIdRecordSize> out);

}  // namespace qvt::lookup
