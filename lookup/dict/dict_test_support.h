/*
 * Builds dictionaries for tests without touching the disk: a source is run through the real
 * writer, its files are put into memory under the engine's folder layout, and a set is opened on
 * them. Failures in the helpers throw, so a broken setup is not mistaken for a test result.
 */
#pragma once
// Small look-up dictionaries written into memory for the engine's tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lookup/dict/dict_writer.h"
#include "lookup/dict/dictionary_set.h"
#include "lookup/dict/memory_files.h"

namespace qvt::lookup::test {

inline constexpr const char* kFolder = "/data";

// Gives, for example, "/data/JKDIC/keylist.dat"; PutDirection must build the same path for tests
// to find a file.
inline std::string FilePath(int direction, DictFileId file) {
  return std::string(kFolder) + "/" + std::string(DirectionFolder(direction)) + "/" +
         std::string(DictFileName(file));
}

// One entry per key, each with the given body records.
inline DictSource KeysSource(int direction, const std::vector<std::pair<std::u16string, std::vector<std::u16string>>>& keys) {
  DictSource s;
  s.direction = direction;
  for (const auto& [key, bodies] : keys) {
    // The key is added before its entry, so entries.size() is the index the entry is about to get.
    s.keys.push_back({key, u"[" + key + u"]", s.entries.size()});
    s.entries.push_back(bodies);
  }
  return s;
}

inline DictSource PlainKeys(int direction, const std::vector<std::u16string>& keys) {
  std::vector<std::pair<std::u16string, std::vector<std::u16string>>> with_bodies;
  for (const auto& k : keys) with_bodies.push_back({k, {u"body of " + k}});
  return KeysSource(direction, with_bodies);
}

inline void PutDirection(MemoryFiles& files, const DictSource& source) {
  DictWriteResult r = WriteDictionary(source);
  if (!r.ok()) throw std::runtime_error(r.error);
  for (auto& [name, bytes] : r.files)
    files.Put(std::string(kFolder) + "/" + std::string(DirectionFolder(source.direction)) + "/" + name, bytes);
}

// Both directions written and opened; a direction without keys of its own
// gets one placeholder key.
struct TestDictionary {
  // Members are built in this order, and set needs files and clock to exist first.
  MemoryFiles files;
  FakeClock clock;
  DictionarySet set{files, clock};

  // Writes the files but does not open them, which leaves tests room to damage the bytes before
  // Open.
  TestDictionary(const DictSource& japanese, const DictSource& korean) {
    PutDirection(files, japanese);
    PutDirection(files, korean);
  }
  DictOpenResult Open() { return set.Open(kFolder); }
};

inline std::unique_ptr<TestDictionary> OpenedDictionary(const DictSource& source) {
  // A set is opened with both directions, so the one not under test gets a single key. 1 -
  // direction turns 0 into 1 and 1 into 0.
  DictSource other = PlainKeys(1 - source.direction, {u"x"});
  auto d = source.direction == kJapaneseDirection ? std::make_unique<TestDictionary>(source, other)
                                                  : std::make_unique<TestDictionary>(other, source);
  DictOpenResult r = d->Open();
  if (!r.ok()) throw std::runtime_error(std::string(DictErrorName(r.error)));
  return d;
}

}  // namespace qvt::lookup::test
