/*
 * Finds the dictionary records that share one 8-byte key and splits the text of the current one
 * into lines. Open must succeed first; First then stores the key and places the index, Next goes
 * on from that place, and both leave the record they find in current_, from which ReadDescription
 * works. The pointer text_ is set as the last step of Open, so it also tells whether all three
 * files are open.
 */
#include "generate/japanese/generation_dictionary.h"

#include <algorithm>

#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::jgen {

namespace {
// A result of First and Next, not of Open, though kBadRecordHeader has the same number. Being
// negative, it ends a loop that runs while the record number is above 0.
constexpr std::int32_t kReadError = -21;

std::string WithExtension(const std::filesystem::path& stem, std::string_view ext) {
  return stem.string() + std::string(ext);
}
}  // namespace

GenerationDictionary::GenerationDictionary() = default;
GenerationDictionary::~GenerationDictionary() = default;

// The index and record readers were built over the files, so they are released before them.
void GenerationDictionary::Close() {
  index_.reset();
  records_.reset();
  indexFile_.reset();
  recordFile_.reset();
  textFile_.reset();
  text_ = nullptr;
}

int GenerationDictionary::Open(const std::filesystem::path& stem) {
  Close();
  indexFile_ = engine::DicFile::open(WithExtension(stem, engine::kWordIndexExt), "rb");
  if (!indexFile_) return kNoIndexFile;
  index_ = std::make_unique<engine::BTreeIndex>(engine::kExpressionIndexLayout, *indexFile_);
  if (index_->check_header() < 0) {
    Close();
    return kBadIndexHeader;
  }
  recordFile_ = engine::DicFile::open(WithExtension(stem, engine::kWordDataExt), "rb");
  if (!recordFile_) {
    Close();
    return kNoRecordFile;
  }
  records_ = std::make_unique<engine::RecordFile>(engine::kExpressionDataLayout, *recordFile_);
  if (records_->load_header() < 0 || records_->check_header() < 0) {
    Close();
    return kBadRecordHeader;
  }
  textFile_ = engine::DicFile::open(WithExtension(stem, engine::kExpressionTextExt), "rb");
  if (!textFile_) {
    Close();
    return kNoTextFile;
  }
  text_ = textFile_.get();
  return kDictionaryOpen;
}

std::int32_t GenerationDictionary::Settle(std::int32_t value) {
  for (;;) {
    if (value < 0) return kReadError;
    if (value == 0) return 0;
    std::array<std::uint8_t, kExpressionRecordBytes> bytes{};
    std::int32_t rc = records_->read(value, bytes);
    if (rc < 0) return kReadError;
    if (rc == 0) {
      ExpressionRecord r = DecodeExpressionRecord(bytes);
      // The index stops at the first key not less than the one sought, so an absent key lands on a
      // larger one: with only 7 stored, a search for 5 arrives at 7. Comparing the record's own
      // key turns that into "none" and leaves current_ as it was.
      if (r.key != key_) return 0;
      current_ = r;
      return value;
    }
    value = index_->next();  // a deleted record
  }
}

std::int32_t GenerationDictionary::First(std::string_view key) {
  // The key must already be padded to exactly 8 bytes; another length finds nothing.
  if (!isOpen() || key.size() != key_.size()) return 0;
  std::copy(key.begin(), key.end(), key_.begin());
  return Settle(index_->descend(key, engine::KeyRule::NotLess));
}

std::int32_t GenerationDictionary::Next() {
  if (!isOpen()) return 0;
  return Settle(index_->next());
}

std::optional<std::vector<ExpressionLine>> GenerationDictionary::ReadDescription() {
  if (!isOpen() || !current_.usable()) return std::nullopt;
  // Negative numbers are refused before the casts below, which would make them huge unsigned
  // values.
  if (current_.textOffset < 0 || current_.textLength < 0 ||
      static_cast<std::size_t>(current_.textLength) > kMaxDescriptionBytes)
    return std::nullopt;
  const auto length = static_cast<std::size_t>(current_.textLength);
  auto bytes = std::span(reinterpret_cast<std::uint8_t*>(description_.data()), length);
  // read_at fails when the text does not lie wholly inside the file.
  if (!text_->read_at(static_cast<std::uint64_t>(current_.textOffset), bytes)) return std::nullopt;
  // The buffer is one byte longer than the longest text accepted, which leaves room for this
  // terminator.
  description_[length] = '\0';
  return ParseDescription(std::string_view(description_.data(), length), current_.words);
}

}  // namespace qvt::jgen
