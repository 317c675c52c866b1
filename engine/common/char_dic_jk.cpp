#include "engine/common/char_dic_jk.h"

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"

namespace qvt::engine {

namespace {

bool same_char_entry(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  auto ra = CharRecord_JK::parse(a);
  auto rb = CharRecord_JK::parse(b);
  return ra && rb && SameEntry(*ra, *rb);
}

const DicLayout kLayout{kCharDataLayout_JK, kCharIndexLayout_JK, kCharHeadwordWidth_JK, same_char_entry};

std::string with_ext(std::string_view stem, std::string_view ext) {
  std::string s(stem);
  s += ext;
  return s;
}

}  // namespace

std::int32_t CharDic_JK::Open(std::string_view stem, const char* mode) {
  Close();
  stem_ = stem;
  auto index = DicFile::open(with_ext(stem, kCharIndexExt), mode);
  if (!index) return code(DicFileError::IndexOpen);
  std::uint8_t head[8];
  if (!index->read_at(0, head)) return code(DicFileError::IndexRead);
  auto data = DicFile::open(with_ext(stem, kCharDataExt), mode);
  if (!data) return code(DicFileError::DataOpen);
  auto dic = std::make_unique<IndexedDic>(kLayout, *index, *data);
  if (std::int32_t rc = dic->load_headers(); rc < 0) return rc;
  index_ = std::move(index);
  data_ = std::move(data);
  dic_ = std::move(dic);
  return 0;
}

std::int32_t CharDic_JK::OpenImage(std::string_view stem) {
  Close();
  stem_ = stem;
  std::unique_ptr<DicImage> index, data;
  {
    auto f = DicFile::open(with_ext(stem, kCharIndexExt), "rb");
    if (!f) return code(DicFileError::IndexOpen);
    auto bytes = f->read_all();
    if (!bytes || bytes->size() < 8) return code(DicFileError::IndexRead);
    index = std::make_unique<DicImage>(std::move(*bytes));
  }
  {
    auto f = DicFile::open(with_ext(stem, kCharDataExt), "rb");
    if (!f) return code(DicFileError::DataOpen);
    auto bytes = f->read_all();
    if (!bytes) return code(DicFileError::DataRead);
    data = std::make_unique<DicImage>(std::move(*bytes));
  }
  auto dic = std::make_unique<IndexedDic>(kLayout, *index, *data);
  if (std::int32_t rc = dic->load_headers(); rc < 0) return rc;
  index_ = std::move(index);
  data_ = std::move(data);
  dic_ = std::move(dic);
  return 0;
}

void CharDic_JK::Close() {
  dic_.reset();
  index_.reset();
  data_.reset();
}

std::int32_t CharDic_JK::Create(std::string_view stem, std::int16_t kind) {
  Close();
  stem_ = stem;
  {
    auto f = DicFile::open(with_ext(stem, kCharIndexExt), "w+b");
    if (!f) return code(DicFileError::IndexOpen);
    if (!BTreeIndex::format(*f, kCharIndexLayout_JK, {})) return code(DicFileError::IndexWrite);
  }
  auto f = DicFile::open(with_ext(stem, kCharDataExt), "w+b");
  if (!f) return code(DicFileError::DataOpen);
  return RecordFile::format(*f, kCharDataLayout_JK, kind);
}

std::int32_t CharDic_JK::CheckMagic() const {
  return dic_ ? CheckMagicOf(dic_->data().header(), "JK") : code(DicFileError::BadContent);
}
std::int32_t CharDic_JK::CheckVersion() const {
  return dic_ ? CheckVersionOf(dic_->data().header()) : code(DicFileError::BadContent);
}
std::int32_t CharDic_JK::CheckConsistency() {
  return dic_ ? dic_->check_consistency() : code(DicFileError::IndexRead);
}
std::int16_t CharDic_JK::Kind() const { return dic_ ? dic_->data().header().DicKind : 0; }
std::int16_t CharDic_JK::RecordLength() const { return dic_ ? dic_->data().header().RecordLength : 0; }
std::int32_t CharDic_JK::RecordCount() const { return dic_ ? dic_->data().header().RecordCount : 0; }
std::int32_t CharDic_JK::LiveCount() const { return dic_ ? dic_->data().header().LiveCount() : 0; }

std::int32_t CharDic_JK::ReadRecord(std::int32_t n) {
  if (!dic_) return code(DicFileError::DataRead);
  std::int32_t rc = dic_->read_record(n);
  if (rc >= 0) read_ = *CharRecord_JK::parse(dic_->found());
  return rc;
}

std::int32_t CharDic_JK::LoadRecord(std::int32_t n) {
  std::int32_t rc = ReadRecord(n);
  if (rc < 0) return rc;
  record_ = read_;
  return 0;
}

std::int32_t CharDic_JK::Rewrite(std::int32_t n) {
  if (!dic_) return code(DicFileError::DataWrite);
  return dic_->data().write(n, RecordBytes(record_));
}

std::int32_t CharDic_JK::found(std::int32_t rc) {
  if (rc > 0) {
    read_ = *CharRecord_JK::parse(dic_->found());
    record_ = read_;
  }
  return rc;
}

std::int32_t CharDic_JK::FindExact() {
  return dic_ ? found(dic_->find_exact(RecordBytes(record_))) : code(DicFileError::IndexRead);
}
std::int32_t CharDic_JK::First() { return dic_ ? found(dic_->first()) : code(DicFileError::IndexRead); }
std::int32_t CharDic_JK::NextLive() { return dic_ ? found(dic_->next_live()) : code(DicFileError::IndexRead); }
std::int32_t CharDic_JK::FindFirstImage(int mode) {
  return dic_ ? found(dic_->find_first(record_.headword(), mode)) : code(DicFileError::IndexRead);
}
std::int32_t CharDic_JK::NextLiveImage() { return NextLive(); }

std::int32_t CharDic_JK::Insert(int placement) {
  return dic_ ? dic_->insert(RecordBytes(record_), placement) : code(DicFileError::DataWrite);
}

std::int32_t CharDic_JK::Delete(std::int32_t n) {
  return dic_ ? dic_->mark_deleted(n) : code(DicFileError::DataRead);
}

std::int32_t CharDic_JK::EntryPosition() const {
  return dic_ ? static_cast<std::int32_t>(dic_->entry_position()) : 0;
}

std::int32_t CharDic_JK::SetEntryRecord(std::int32_t position, std::int32_t n) {
  return dic_ ? dic_->set_entry_record(position, n) : code(DicFileError::IndexWrite);
}

std::string CharDic_JK::ErrorMessage(std::int32_t rc) const {
  std::string_view ext;
  if (rc <= -10 && rc >= -12) ext = kCharIndexExt;
  else if ((rc <= -20 && rc >= -22) || rc == -40) ext = kCharDataExt;
  else return {};
  return DicFileErrorMessage(rc, with_ext(stem_, ext));
}

}  // namespace qvt::engine
