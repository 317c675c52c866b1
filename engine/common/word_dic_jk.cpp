#include "engine/common/word_dic_jk.h"

#include <cstring>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::engine {

namespace {

bool same_word_entry(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  auto ra = DicRecord_JK::parse(a);
  auto rb = DicRecord_JK::parse(b);
  return ra && rb && SameEntry(*ra, *rb);
}

const DicLayout kLayout{kWordDataLayout_JK, kWordIndexLayout_JK, kWordHeadwordWidth_JK, same_word_entry};

std::string with_ext(std::string_view stem, std::string_view ext) {
  std::string s(stem);
  s += ext;
  return s;
}

}  // namespace

std::int32_t WordDic_JK::Open(std::string_view stem, const char* mode) {
  Close();
  stem_ = stem;
  auto index = DicFile::open(with_ext(stem, kWordIndexExt), mode);
  if (!index) return code(DicFileError::IndexOpen);
  std::uint8_t head[8];
  if (!index->read_at(0, head)) return code(DicFileError::IndexRead);
  auto data = DicFile::open(with_ext(stem, kWordDataExt), mode);
  if (!data) return code(DicFileError::DataOpen);
  auto dic = std::make_unique<IndexedDic>(kLayout, *index, *data);
  if (std::int32_t rc = dic->load_headers(); rc < 0) return rc;
  auto bitmap = DicFile::open(with_ext(stem, kPairBitmapExt), mode);
  if (!bitmap) return code(DicFileError::BitmapOpen);
  if (!bitmap->read_at(0, bitmap_.bytes())) return code(DicFileError::BitmapRead);
  index_file_ = std::move(index);
  data_file_ = std::move(data);
  bitmap_file_ = std::move(bitmap);
  dic_ = std::move(dic);
  return 0;
}

void WordDic_JK::Close() {
  dic_.reset();
  index_file_.reset();
  data_file_.reset();
  bitmap_file_.reset();
}

std::int32_t WordDic_JK::Create(std::string_view stem, std::int16_t kind) {
  Close();
  stem_ = stem;
  {
    auto f = DicFile::open(with_ext(stem, kWordIndexExt), "w+b");
    if (!f) return code(DicFileError::IndexOpen);
    if (!BTreeIndex::format(*f, kWordIndexLayout_JK, {})) return code(DicFileError::IndexWrite);
  }
  {
    auto f = DicFile::open(with_ext(stem, kWordDataExt), "w+b");
    if (!f) return code(DicFileError::DataOpen);
    if (std::int32_t rc = RecordFile::format(*f, kWordDataLayout_JK, kind); rc < 0) return rc;
  }
  {
    auto f = DicFile::open(with_ext(stem, kPairBitmapExt), "w+b");
    if (!f) return code(DicFileError::BitmapOpen);
    CctBitmap empty;
    if (!f->write_at(0, empty.bytes()) || !f->flush()) return code(DicFileError::BitmapWrite);
  }
  return 0;
}

std::int32_t WordDic_JK::CheckMagic() const {
  return dic_ ? CheckMagicOf(dic_->data().header(), "JK") : code(DicFileError::BadContent);
}
std::int32_t WordDic_JK::CheckVersion() const {
  return dic_ ? CheckVersionOf(dic_->data().header()) : code(DicFileError::BadContent);
}
std::int32_t WordDic_JK::CheckConsistency() {
  return dic_ ? dic_->check_consistency() : code(DicFileError::IndexRead);
}
std::int16_t WordDic_JK::Kind() const { return dic_ ? dic_->data().header().DicKind : 0; }
std::int16_t WordDic_JK::RecordLength() const { return dic_ ? dic_->data().header().RecordLength : 0; }
std::int32_t WordDic_JK::RecordCount() const { return dic_ ? dic_->data().header().RecordCount : 0; }
std::int32_t WordDic_JK::LiveCount() const { return dic_ ? dic_->data().header().LiveCount() : 0; }

std::int32_t WordDic_JK::ReadRecord(std::int32_t n) {
  if (!dic_) return code(DicFileError::DataRead);
  std::int32_t rc = dic_->read_record(n);
  if (rc >= 0) read_ = *DicRecord_JK::parse(dic_->found());
  return rc;
}

std::int32_t WordDic_JK::LoadRecord(std::int32_t n) {
  std::int32_t rc = ReadRecord(n);
  if (rc < 0) return rc;
  record_ = read_;
  return 0;
}

std::int32_t WordDic_JK::Rewrite(std::int32_t n) {
  if (!dic_) return code(DicFileError::DataWrite);
  return dic_->data().write(n, RecordBytes(record_));
}

std::int32_t WordDic_JK::found(std::int32_t rc) {
  if (rc > 0) {
    read_ = *DicRecord_JK::parse(dic_->found());
    record_ = read_;
  }
  return rc;
}

std::int32_t WordDic_JK::FindFirst(int mode) {
  if (!dic_) return code(DicFileError::IndexRead);
  auto pair = HeadwordPair(record_.headword());
  if (record_.headword().size() > 2 && (!pair || !bitmap_.test(*pair))) return 0;
  return found(dic_->find_first(record_.headword(), mode));
}

std::int32_t WordDic_JK::FindExact() {
  if (!dic_) return code(DicFileError::IndexRead);
  auto pair = HeadwordPair(record_.headword());
  if (record_.headword().size() > 2 && (!pair || !bitmap_.test(*pair))) return 0;
  return found(dic_->find_exact(RecordBytes(record_)));
}

std::int32_t WordDic_JK::First() { return dic_ ? found(dic_->first()) : code(DicFileError::IndexRead); }
std::int32_t WordDic_JK::NextLive() { return dic_ ? found(dic_->next_live()) : code(DicFileError::IndexRead); }
std::int32_t WordDic_JK::PrevLive() { return dic_ ? found(dic_->prev_live()) : code(DicFileError::IndexRead); }

std::int32_t WordDic_JK::set_pair_bit(CctPair pair, bool on) {
  if (!bitmap_.set(pair, on)) return 0;
  if (!bitmap_file_->write_at(0, bitmap_.bytes()) || !bitmap_file_->flush()) return code(DicFileError::BitmapWrite);
  return 0;
}

std::int32_t WordDic_JK::Insert(int placement) {
  if (!dic_) return code(DicFileError::DataWrite);
  if (auto pair = HeadwordPair(record_.headword())) {
    if (std::int32_t rc = set_pair_bit(*pair, true); rc < 0) return rc;
  }
  return dic_->insert(RecordBytes(record_), placement);
}

std::int32_t WordDic_JK::pair_in_use(std::string_view headword) {
  const DoubleByteChar first = *CharAt(headword, 0);
  const CharRange second = CellRange(*CharAt(headword, 2));
  const CharRange firsts = CellRange(first);
  for (std::uint32_t c1 = firsts.low; c1 <= firsts.high; ++c1) {
    const char low[4] = {static_cast<char>(c1 >> 8), static_cast<char>(c1), static_cast<char>(second.low >> 8),
                         static_cast<char>(second.low)};
    const char high[4] = {low[0], low[1], static_cast<char>(second.high >> 8), static_cast<char>(second.high)};
    std::int32_t rc = dic_->seek_live(std::string_view(low, 4));
    if (rc <= 0) return rc;
    const auto head = dic_->found().first(4);
    if (std::memcmp(head.data(), low, 4) >= 0 && std::memcmp(head.data(), high, 4) <= 0) return 1;
  }
  return 0;
}

std::int32_t WordDic_JK::Delete(std::int32_t n) {
  if (!dic_) return code(DicFileError::DataRead);
  std::int32_t status = dic_->read_record(n);
  if (status < 0) return status;
  const std::string headword(DicRecord_JK::parse(dic_->found())->headword());
  if (std::int32_t rc = dic_->mark_deleted(n); rc < 0) return rc;
  // A record that was not live held no claim on its pair bit.
  if (status != 0) return 0;
  auto pair = HeadwordPair(headword);
  if (!pair) return 0;
  std::int32_t in_use = pair_in_use(headword);
  if (in_use != 0) return in_use < 0 ? in_use : 0;
  return set_pair_bit(*pair, false);
}

std::int32_t WordDic_JK::EntryPosition() const {
  return dic_ ? static_cast<std::int32_t>(dic_->entry_position()) : 0;
}

std::int32_t WordDic_JK::SetEntryRecord(std::int32_t position, std::int32_t n) {
  return dic_ ? dic_->set_entry_record(position, n) : code(DicFileError::IndexWrite);
}

std::int32_t WordDic_JK::EntryAt(std::int32_t position, std::int32_t& n, std::string& key) {
  if (!dic_) return code(DicFileError::IndexRead);
  BTreeIndex::Entry e;
  if (std::int32_t rc = dic_->entry_at(position, e); rc < 0) return rc;
  n = e.value;
  key = std::string(BTreeIndex::key_text(e.key));
  return 0;
}

std::string WordDic_JK::ErrorMessage(std::int32_t rc) const {
  std::string_view ext;
  if (rc <= -10 && rc >= -12) ext = kWordIndexExt;
  else if ((rc <= -20 && rc >= -22) || rc == -40) ext = kWordDataExt;
  else if (rc <= -50 && rc >= -52) ext = kPairBitmapExt;
  else return {};
  return DicFileErrorMessage(rc, with_ext(stem_, ext));
}

}  // namespace qvt::engine
