/*
 * Puts a bitmap of headword character-class pairs in front of the record and index files, so that
 * a search for a pair no headword has ends without touching the index. Open loads the whole bitmap
 * into memory, and the searches consult that copy. Insert sets the bit of its headword's pair
 * before storing the record, and Delete clears it once the index shows no live headword left with
 * that pair.
 */
#include "engine/common/word_dic_jk.h"

#include <cstring>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::engine {

namespace {
const DicFileSet kFiles{kWordDataLayout_JK, kWordIndexLayout_JK, kWordHeadwordWidth_JK, kWordDataExt, kWordIndexExt};
}  // namespace

WordDic_JK::WordDic_JK() : TypedDic(kFiles) {}

std::int32_t WordDic_JK::Open(std::string_view stem, const char* mode) {
  Close();
  if (std::int32_t rc = TypedDic::Open(stem, mode); rc < 0) return rc;
  auto bitmap = DicFile::open(PathOf(kPairBitmapExt), mode);
  std::int32_t rc = 0;
  if (!bitmap) rc = code(DicFileError::BitmapOpen);
  else if (!bitmap->read_at(0, bitmap_.bytes())) rc = code(DicFileError::BitmapRead);
  // The base files are open by now, so a bitmap failure must close them too.
  if (rc < 0) {
    Close();
    return rc;
  }
  bitmap_file_ = std::move(bitmap);
  return 0;
}

void WordDic_JK::Close() {
  TypedDic::Close();
  bitmap_file_.reset();
}

std::int32_t WordDic_JK::Create(std::string_view stem, std::int16_t kind) {
  Close();
  if (std::int32_t rc = TypedDic::Create(stem, kind); rc < 0) return rc;
  auto f = DicFile::open(PathOf(kPairBitmapExt), "w+b");
  if (!f) return code(DicFileError::BitmapOpen);
  CctBitmap empty;
  if (!f->write_at(0, empty.bytes()) || !f->flush()) return code(DicFileError::BitmapWrite);
  return 0;
}

bool WordDic_JK::pair_may_exist() const {
  auto pair = HeadwordPair(record_.headword());
  // A headword of one double-byte character (2 bytes) has no pair, so the index must decide. A
  // longer one without a valid pair is never found by these searches.
  return record_.headword().size() <= 2 || (pair && bitmap_.test(*pair));
}

std::int32_t WordDic_JK::FindFirst(int mode) {
  // Close leaves bitmap_ filled, so without this check a closed dictionary could answer 0, not
  // found.
  if (!IsOpen()) return code(DicFileError::IndexRead);
  return pair_may_exist() ? TypedDic::FindFirst(mode) : 0;
}

std::int32_t WordDic_JK::FindExact() {
  if (!IsOpen()) return code(DicFileError::IndexRead);
  return pair_may_exist() ? TypedDic::FindExact() : 0;
}

std::int32_t WordDic_JK::set_pair_bit(CctPair pair, bool on) {
  if (!bitmap_.set(pair, on)) return 0;
  if (!bitmap_file_->write_at(0, bitmap_.bytes()) || !bitmap_file_->flush()) return code(DicFileError::BitmapWrite);
  return 0;
}

std::int32_t WordDic_JK::Insert(int placement) {
  if (!IsOpen()) return code(DicFileError::DataWrite);
  if (auto pair = HeadwordPair(record_.headword())) {
    // The bit goes first: if storing the record then fails, a spare bit costs only a useless index
    // search, while a record without its bit could not be found.
    if (std::int32_t rc = set_pair_bit(*pair, true); rc < 0) return rc;
  }
  return TypedDic::Insert(placement);
}

std::int32_t WordDic_JK::pair_in_use(std::string_view headword) {
  const DoubleByteChar first = *CharAt(headword, 0);
  const CharRange second = CellRange(*CharAt(headword, 2));
  const CharRange firsts = CellRange(first);
  // The keys of one first character with a range of second ones lie together in the index, but
  // those of a whole class pair need not, so each first character gets its own seek.
  for (std::uint32_t c1 = firsts.low; c1 <= firsts.high; ++c1) {
    const char low[4] = {static_cast<char>(c1 >> 8), static_cast<char>(c1), static_cast<char>(second.low >> 8),
                         static_cast<char>(second.low)};
    const char high[4] = {low[0], low[1], static_cast<char>(second.high >> 8), static_cast<char>(second.high)};
    std::int32_t rc = dic()->seek_live(std::string_view(low, 4));
    // With 0 there is no live entry at or after low, so the higher first characters have none
    // either.
    if (rc <= 0) return rc;
    const auto head = dic()->found().first(4);
    if (std::memcmp(head.data(), low, 4) >= 0 && std::memcmp(head.data(), high, 4) <= 0) return 1;
  }
  return 0;
}

std::int32_t WordDic_JK::Delete(std::int32_t n) {
  if (!IsOpen()) return code(DicFileError::DataRead);
  std::int32_t status = dic()->read_record(n);
  if (status < 0) return status;
  // Copied because the seeks in pair_in_use replace what found() shows.
  const std::string headword(DicRecord_JK::parse(dic()->found())->headword());
  // Marked before pair_in_use runs, so the record does not count as a holder of its own pair.
  if (std::int32_t rc = dic()->mark_deleted(n); rc < 0) return rc;
  // A record that was not live held no claim on its pair bit.
  if (status != 0) return 0;
  auto pair = HeadwordPair(headword);
  if (!pair) return 0;
  std::int32_t in_use = pair_in_use(headword);
  if (in_use != 0) return in_use < 0 ? in_use : 0;
  return set_pair_bit(*pair, false);
}

std::string WordDic_JK::ErrorMessage(std::int32_t rc) const {
  if (rc <= -50 && rc >= -52) return DicFileErrorMessage(rc, PathOf(kPairBitmapExt));
  return TypedDic::ErrorMessage(rc);
}

}  // namespace qvt::engine
