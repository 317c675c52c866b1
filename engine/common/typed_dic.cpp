/*
 * Opens, creates and closes the index and data files that share one stem, and forwards header,
 * entry and record-number requests to the IndexedDic built over them. Open checks both files and
 * hands them to OpenStorage, which keeps them only once the data header has loaded. Until then
 * dic_ stays null, and the accessors answer 0 or an error code. Create leaves the object closed,
 * so an Open must follow before use.
 */
#include "engine/common/typed_dic.h"

namespace qvt::engine {

DicFiles::DicFiles(const DicFileSet& set, SameRecordFn same)
    : set_(set), layout_{set.data, set.index, set.headword_width, same} {}

std::string DicFiles::PathOf(std::string_view ext) const {
  std::string s(stem_);
  s += ext;
  return s;
}

std::int32_t DicFiles::Open(std::string_view stem, const char* mode) {
  Close();
  // Set before anything can fail, so that ErrorMessage can name the files of a failed open too.
  stem_ = stem;
  auto index = DicFile::open(PathOf(set_.index_ext), mode);
  if (!index) return code(DicFileError::IndexOpen);
  // Read before the data file is tried: an index shorter than 8 bytes gives -11 even when the data
  // file is missing.
  std::uint8_t head[8];
  if (!index->read_at(0, head)) return code(DicFileError::IndexRead);
  auto data = DicFile::open(PathOf(set_.data_ext), mode);
  if (!data) return code(DicFileError::DataOpen);
  return OpenStorage(stem, std::move(index), std::move(data));
}

std::int32_t DicFiles::OpenStorage(std::string_view stem, std::unique_ptr<DicStorage> index,
                                   std::unique_ptr<DicStorage> data) {
  Close();
  stem_ = stem;
  std::uint8_t head[8];
  if (!index->read_at(0, head)) return code(DicFileError::IndexRead);
  // Built on the storage objects themselves; moving the unique_ptrs below changes their owner, not
  // their address.
  auto dic = std::make_unique<IndexedDic>(layout_, *index, *data);
  if (std::int32_t rc = dic->data().load_header(); rc < 0) return rc;
  index_ = std::move(index);
  data_ = std::move(data);
  dic_ = std::move(dic);
  return 0;
}

void DicFiles::Close() {
  // The IndexedDic goes before the storages it was built on.
  dic_.reset();
  index_.reset();
  data_.reset();
}

std::int32_t DicFiles::Create(std::string_view stem, std::int16_t kind) {
  Close();
  stem_ = stem;
  {
    // The block ends the life of the index file before the data file is created.
    auto f = DicFile::open(PathOf(set_.index_ext), "w+b");
    if (!f) return code(DicFileError::IndexOpen);
    if (!BTreeIndex::format(*f, set_.index, {})) return code(DicFileError::IndexWrite);
  }
  auto f = DicFile::open(PathOf(set_.data_ext), "w+b");
  if (!f) return code(DicFileError::DataOpen);
  return RecordFile::format(*f, set_.data, kind);
}

std::int32_t DicFiles::CheckMagic() const {
  return dic_ ? CheckMagicOf(dic_->data().header(), set_.data.magic) : code(DicFileError::BadContent);
}
std::int32_t DicFiles::CheckVersion() const {
  return dic_ ? CheckVersionOf(dic_->data().header()) : code(DicFileError::BadContent);
}
// 0 while closed is also a possible value of an open dictionary; IsOpen tells the two apart.
std::int16_t DicFiles::Kind() const { return dic_ ? dic_->data().header().DicKind : 0; }
std::int16_t DicFiles::RecordLength() const { return dic_ ? dic_->data().header().RecordLength : 0; }
std::int32_t DicFiles::RecordCount() const { return dic_ ? dic_->data().header().RecordCount : 0; }
std::int32_t DicFiles::LiveCount() const { return dic_ ? dic_->data().header().LiveCount() : 0; }

std::int32_t DicFiles::EntryPosition() const {
  return dic_ ? static_cast<std::int32_t>(dic_->entry_position()) : 0;
}

std::int32_t DicFiles::SetEntryRecord(std::int32_t position, std::int32_t n) {
  return dic_ ? dic_->set_entry_record(position, n) : code(DicFileError::IndexWrite);
}

std::int32_t DicFiles::EntryAt(std::int32_t position, std::int32_t& n, std::string& key) {
  if (!dic_) return code(DicFileError::IndexRead);
  BTreeIndex::Entry e;
  // On failure n and key keep what the caller had in them.
  if (std::int32_t rc = dic_->entry_at(position, e); rc < 0) return rc;
  n = e.value;
  key = std::string(BTreeIndex::key_text(e.key));
  return 0;
}

std::string DicFiles::ErrorMessage(std::int32_t rc) const {
  std::string_view ext;
  if (rc <= -10 && rc >= -12) ext = set_.index_ext;
  else if ((rc <= -20 && rc >= -22) || rc == -40) ext = set_.data_ext;
  else return {};
  return DicFileErrorMessage(rc, PathOf(ext));
}

}  // namespace qvt::engine
