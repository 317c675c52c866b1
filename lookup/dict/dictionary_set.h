#pragma once
// DictionarySet owns what the look-up engine keeps for the life of the
// process: the open files of both directions, their counts, the folder they
// came from, and the state of the last wildcard search. Opening checks every
// offset, length and index of the record lists against the files, so the
// readers below never leave a file or a range. One object per program,
// used from the look-up dialog's thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lookup/dict/dict_layouts.h"
#include "lookup/dict/file_access.h"

namespace qvt::lookup {

enum class DictError {
  None,
  NoFolder,         // reopening before any folder was given
  OpenFailed,       // a file is missing or cannot be opened
  ReadFailed,       // a record list could not be read whole
  KeyListSize,      // keylist.dat is no whole number of records, or has no key and sentinel
  ReverseListSize,  // the same for keylist_rev.dat
  IdListSize,       // the same for idlist.dat
  CountMismatch,    // the forward and reverse lists hold different numbers of keys
  KeyOffset,        // key offsets do not rise inside keydata.dat
  KeyLength,        // a key is odd-sized or longer than 63 units
  HeadwordOffset,   // headword offsets fall or leave worddata.dat
  HeadwordLength,   // a headword is odd-sized or longer than 255 units
  ReverseKeyOffset,
  ReverseKeyLength,
  ReverseIndex,     // a reverse record names no forward key
  FirstId,          // a key's first id names no id record
  IdKeyIndex,       // an id record names no key
  BodyOffset,       // body offsets fall, are odd or leave dicdata.dat
};
std::string_view DictErrorName(DictError error);

struct DictOpenResult {
  DictError error = DictError::None;
  int direction = 0;
  DictFileId file = DictFileId::KeyList;
  std::size_t record = 0;  // the record that failed a check
  bool ok() const { return error == DictError::None; }
};

// The last SearchPattern: what HitCursor::Next needs to continue it.
struct WildcardSearch {
  bool active = false;
  int direction = 0;
  std::u16string prefix;  // units before the "*" (the whole pattern without one)
  std::u16string suffix;  // units after the "*"
  std::size_t length = 0; // key length: at least this with a "*", exactly without
  bool exact_length = true;
  bool use_list = false;  // hits come from the position list, not the forward scan
  std::vector<std::int32_t> positions;
  std::size_t next_position = 0;
  std::int32_t scan_next = 0;
  std::int32_t scan_end = -1;
};

class DictionarySet {
 public:
  DictionarySet(FileSystem& files, Clock& clock) : files_(files), clock_(clock) {}

  // Opens the seven files of JKDIC, then of KJDIC, under `folder` and checks
  // them; remembers the folder. On failure the files in use stay as they were.
  DictOpenResult Open(const std::string& folder);
  // Opens the files again from the remembered folder.
  DictOpenResult Reopen();
  bool is_open() const { return open_; }

  std::int32_t key_count(int direction) const { return dirs_[direction & 1].key_count; }
  std::int32_t id_count(int direction) const { return dirs_[direction & 1].id_count; }

  // Positions the file and reads up to `count` elements; a failed
  // positioning reopens the files, waits 500 ms and tries again, seven
  // times at most, and then reads whatever comes. ReadScrambled descrambles
  // what it read. Both return the number of whole elements read.
  std::size_t ReadScrambled(int direction, DictFileId file, std::uint64_t offset, std::span<std::uint8_t> buffer,
                            std::size_t element_size, std::size_t count);
  std::size_t ReadRecords(int direction, DictFileId file, std::uint64_t offset, std::span<std::uint8_t> buffer,
                          std::size_t element_size, std::size_t count);

  // Records and texts by index, indexes checked by the caller against the
  // counts. A record read short comes back as nothing.
  std::optional<DictKeyRecord> KeyRecord(int direction, std::int32_t key);
  std::optional<ReverseKeyRecord> ReverseRecord(int direction, std::int32_t key);
  std::optional<DictIdRecord> IdRecord(int direction, std::int32_t id);
  // The key at `index` of the forward or reverse list (the reverse list gives
  // the key back to front, as stored).
  std::u16string Key(int direction, bool reverse, std::int32_t index);
  std::u16string Headword(int direction, std::int32_t key);
  // Reads body bytes [offset, offset + bytes) as UTF-16 units into `out`.
  std::size_t ReadBodyUnits(int direction, std::uint64_t offset, std::size_t bytes, std::span<char16_t> out);

  WildcardSearch& wildcard() { return wildcard_; }

  // How many keys were read since the set was made, and how often the files
  // were opened again: for tests and benchmarks that count the work done.
  std::uint64_t keys_read() const { return keys_read_; }
  int reopens() const { return reopens_; }

 private:
  struct DirectionFiles {
    std::array<std::unique_ptr<DictFile>, kDictFileCount> files;
    std::int32_t key_count = 0;
    std::int32_t id_count = 0;
  };
  using AllFiles = std::array<DirectionFiles, kDirectionCount>;

  DictOpenResult OpenInto(AllFiles& out);
  std::size_t ReadWithRetry(int direction, DictFileId file, std::uint64_t offset, std::span<std::uint8_t> buffer,
                            std::size_t element_size, std::size_t count, bool scrambled);
  template <typename Record, std::size_t Size>
  std::optional<Record> ReadRecord(int direction, DictFileId list, std::int32_t index,
                                   Record (*parse)(std::span<const std::uint8_t, Size>));
  std::u16string ReadText(int direction, DictFileId list, DictFileId data, std::size_t record_size,
                          std::int32_t index, std::size_t field_offset, std::size_t max_units);

  FileSystem& files_;
  Clock& clock_;
  std::optional<std::string> folder_;
  AllFiles dirs_;
  bool open_ = false;
  WildcardSearch wildcard_;
  std::uint64_t keys_read_ = 0;
  int reopens_ = 0;
};

// The engine's entry points under their system names: 1 when all fourteen
// files are open and valid, else 0. Without a folder the files are opened
// again from the remembered one.
int OpenDictionaryFiles(DictionarySet& set, const std::string& folder);
int OpenDictionaryFiles(DictionarySet& set);

}  // namespace qvt::lookup
