#pragma once
// The reader of the multi-word dictionary kjmdf: the index (.DIC), the
// expression records (.DDB) and their descriptions (.DDD), opened read-only
// for one sentence.
//
// Owned by one sentence and used by one thread. Every number read from the
// files is checked before use (the index and record layers check pages,
// counts, children, depth and record numbers; this class checks the
// description's place and length), so a damaged dictionary gives no match
// or a read error, never a read outside a buffer.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/common/btree_index.h"
#include "engine/common/dic_storage.h"
#include "engine/common/record_file.h"
#include "generate/japanese/expression_format.h"

namespace qvt::jgen {

// Results of Open.
inline constexpr int kDictionaryOpen = 0;
inline constexpr int kNoIndexFile = -10;
inline constexpr int kBadIndexHeader = -11;
inline constexpr int kNoRecordFile = -20;
inline constexpr int kBadRecordHeader = -21;
inline constexpr int kNoTextFile = -30;

class GenerationDictionary {
 public:
  GenerationDictionary();
  ~GenerationDictionary();
  GenerationDictionary(const GenerationDictionary&) = delete;
  GenerationDictionary& operator=(const GenerationDictionary&) = delete;

  // Opens the three files of `stem`; kDictionaryOpen or the failing step,
  // with nothing left open on failure.
  int Open(const std::filesystem::path& stem);
  void Close();
  bool isOpen() const { return text_ != nullptr; }

  // The first live record of the 8-byte `key`: its number, 0 when there is
  // none, or -21 on a read error. The record is then current().
  std::int32_t First(std::string_view key);
  // The next live record of the same key, in key order; as First.
  std::int32_t Next();
  const ExpressionRecord& current() const { return current_; }

  // The current record's description split into its lines; nothing when
  // the record is not usable or its text cannot be read or split. The
  // views last until the next ReadDescription.
  std::optional<std::vector<ExpressionLine>> ReadDescription();

 private:
  // From the index position reached: skips deleted records; a live record
  // of another key ends the search.
  std::int32_t Settle(std::int32_t value);

  std::unique_ptr<engine::DicFile> indexFile_, recordFile_, textFile_;
  std::unique_ptr<engine::BTreeIndex> index_;
  std::unique_ptr<engine::RecordFile> records_;
  engine::DicFile* text_ = nullptr;
  std::array<char, 8> key_{};
  ExpressionRecord current_;
  std::array<char, kMaxDescriptionBytes + 1> description_{};
};

}  // namespace qvt::jgen
