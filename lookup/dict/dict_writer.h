#pragma once
// Writes the seven files of one direction of the look-up dictionary from
// keys, headwords and entries: keys sorted by the direction's orders, every
// list closed by its sentinel, text files scrambled. The same input always
// gives the same bytes. Linked by the data builders and tests only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qvt::lookup {

struct DictSourceKey {
  std::u16string key;       // 1 to 63 units
  std::u16string headword;  // the text of hit lists, at most 255 units
  std::size_t entry = 0;    // index into DictSource::entries
};

struct DictSource {
  int direction = 0;
  // Entries in id order; each is one or more body records, the first
  // beginning the entry and the others continuing it.
  std::vector<std::vector<std::u16string>> entries;
  std::vector<DictSourceKey> keys;
};

using DictFileBytes = std::map<std::string, std::vector<std::uint8_t>>;  // file name -> bytes

struct DictWriteResult {
  std::string error;  // empty on success
  DictFileBytes files;
  bool ok() const { return error.empty(); }
};

DictWriteResult WriteDictionary(const DictSource& source);

// The order in which the keys are stored: by the forward order, then by code
// units, then by entry and headword, so keys that collate equal (カキ, かき)
// still have one fixed place.
std::vector<std::size_t> StoredKeyOrder(const DictSource& source);

// Text in UTF-16LE, scrambled as if it began at file position `position`.
std::vector<std::uint8_t> ScrambledText(std::u16string_view text, std::uint64_t position);

// Writes the files into `folder` (created when missing), each through a
// temporary name renamed into place. Returns an error text or "".
std::string WriteFilesToFolder(const DictFileBytes& files, const std::string& folder);

}  // namespace qvt::lookup
