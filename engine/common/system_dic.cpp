#include "engine/common/system_dic.h"

#include <algorithm>
#include <cstring>

#include "engine/common/dic_file_error.h"
#include "engine/common/dic_file_names.h"
#include "engine/common/sysdic_scramble.h"
#include "platform/binary_io.h"

namespace qvt::engine {

namespace {
constexpr std::int32_t kDataOpen = code(DicFileError::DataOpen);
constexpr std::int32_t kDataRead = code(DicFileError::DataRead);
constexpr std::int32_t kDataWrite = code(DicFileError::DataWrite);
constexpr std::int32_t kIndexOpen = code(DicFileError::IndexOpen);
constexpr std::int32_t kIndexWrite = code(DicFileError::IndexWrite);
}  // namespace

std::int32_t SystemDic::Open(std::string_view stem) {
  Close();
  stem_ = std::string(stem);
  auto data = DicFile::open(stem_ + std::string(kWordDataExt), "rb");
  if (!data) return kDataOpen;
  // The analysis reads records at every position of every sentence: the
  // data is held in memory rather than read through the file each time.
  auto whole = data->read_all();
  if (!whole || whole->size() < shape_.header_length) return kDataRead;
  std::vector<std::uint8_t> header(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(shape_.header_length));
  ScrambleSysDicRecord(header, 0);
  auto parsed = DicDataHeader::parse(header);
  if (!parsed) return kDataRead;
  header_ = *parsed;
  // A header whose lengths do not fit the reader's buffers would make every
  // record read go wrong: refuse it as unreadable.
  std::size_t length = static_cast<std::size_t>(header_.RecordLength);
  if (header_.HeaderLength != static_cast<std::int16_t>(shape_.header_length) || header_.RecordLength <= 0 ||
      length > shape_.max_record_length || length < shape_.pos_entry_offset + 1 ||
      length < shape_.headword_width || header_.RecordCount < 0 || header_.RecordCount > kMaxSysDicRecordNo)
    return kDataRead;
  record_.assign(length, 0);
  // Records are descrambled once, here; a record the file lacks stays
  // unreadable.
  for (std::int32_t n = 1; n <= header_.RecordCount; ++n) {
    const std::size_t at = shape_.header_length + length * static_cast<std::size_t>(n - 1);
    if (at + length > whole->size()) break;
    ScrambleSysDicRecord(std::span<std::uint8_t>(*whole).subspan(at, length), static_cast<std::uint32_t>(n));
  }
  data_ = std::make_unique<DicImage>(std::move(*whole));

  auto index = DicFile::open(stem_ + std::string(kSystemDicIndexExt), "rb");
  if (!index) return kIndexOpen;
  auto read_block = [&](std::uint64_t n, std::span<std::uint8_t> out) {
    return index->read_at(n * kKeyTreeBlockSize, out);
  };
  std::int32_t key_bits = static_cast<std::int32_t>(shape_.headword_width * 8);
  if (std::int32_t rc = tree_.Load(read_block, key_bits, header_.RecordCount)) return rc;
  return 0;
}

void SystemDic::Close() {
  data_.reset();
  tree_.Clear();
  record_.clear();
  header_ = DicDataHeader{};
}

std::int32_t SystemDic::ReadRecord(std::int32_t n, std::span<std::uint8_t> out) {
  if (!data_ || n < 1 || n > header_.RecordCount || out.size() < record_.size()) return kDataRead;
  std::uint64_t offset = static_cast<std::uint64_t>(shape_.header_length) +
                         static_cast<std::uint64_t>(record_.size()) * static_cast<std::uint64_t>(n - 1);
  auto target = out.subspan(0, record_.size());
  if (!data_->read_at(offset, target)) return kDataRead;
  return 0;
}

std::int32_t SystemDic::first_headword(std::uint32_t node, std::string& headword) {
  std::int32_t r = tree_.node(node).first_record;
  if (std::int32_t rc = ReadRecord(r, record_)) return rc;
  const char* p = reinterpret_cast<const char*>(record_.data());
  headword.assign(p, strnlen(p, shape_.headword_width));
  return 0;
}

std::int32_t SystemDic::Search(std::string_view text, std::span<std::uint8_t> out) {
  return search(text, 0, false, out);
}

std::int32_t SystemDic::SearchWords(std::string_view text, std::size_t min_length, std::span<std::uint8_t> out) {
  return search(text, min_length, true, out);
}

std::int32_t SystemDic::search(std::string_view text, std::size_t min_length, bool words,
                               std::span<std::uint8_t> out) {
  text = text.substr(0, std::min(text.find('\0'), text.size()));
  const std::size_t entry = shape_.entry_size;
  const std::size_t capacity = out.size() / entry;
  std::size_t written = 0;
  auto terminate = [&](std::int32_t rc) {
    if (written < capacity) std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written * entry), entry, 0);
    return rc;
  };
  if (capacity == 0) return kSysDicOutputFull;
  if (!data_ || tree_.empty()) return terminate(kDataRead);

  // Copies record r behind the entries written so far; false when the
  // output (which keeps one entry for the terminator) is full.
  auto put = [&](std::int32_t r, bool set_number, std::int32_t& rc) {
    if (written + 1 >= capacity) {
      rc = kSysDicOutputFull;
      return false;
    }
    auto slot = out.subspan(written * entry, entry);
    std::fill(slot.begin(), slot.end(), 0);
    if ((rc = ReadRecord(r, slot)) != 0) return false;
    if (set_number) platform::store_u32(slot, shape_.record_no_offset, static_cast<std::uint32_t>(r));
    ++written;
    return true;
  };
  auto emit = [&](std::uint32_t node) -> std::int32_t {
    for (std::int32_t r : tree_.Records(node)) {
      std::int32_t rc = 0;
      if (std::int32_t read = ReadRecord(r, record_)) return read;
      bool compound = record_[shape_.pos_group_offset] == kCompoundHeadMark;
      if (words) {
        if (!compound && !put(r, true, rc)) return rc;
        continue;
      }
      std::int32_t parts = compound ? record_[shape_.pos_entry_offset] : 0;
      if (!put(r, !compound, rc)) return rc;
      for (std::int32_t k = 1; k <= parts; ++k)
        if (!put(r + k, false, rc)) return rc;
    }
    return 0;
  };

  const std::uint32_t head = 0;
  std::uint32_t q = head;
  std::uint32_t last_leaf = head;
  std::uint32_t last_emitted = head;
  bool emitted_any = false;
  std::size_t matched = 0;
  std::string headword;
  auto counts = [&](std::string_view hw) { return text.starts_with(hw) && hw.size() >= min_length; };
  std::uint32_t f = head;
  for (;;) {
    std::int32_t b = tree_.node(q).bit;
    if (b > 0 && b % 16 == 0) {
      std::uint32_t x = q;
      std::uint32_t next = tree_.node(x).link[0];
      while (tree_.node(next).bit > tree_.node(x).bit) {
        x = next;
        next = tree_.node(x).link[0];
      }
      last_leaf = next;
      if (std::int32_t rc = first_headword(next, headword)) return terminate(rc);
      if (counts(headword) && !(emitted_any && last_emitted == next)) {
        matched = headword.size();
        if (std::int32_t rc = emit(next)) return terminate(rc);
        last_emitted = next;
        emitted_any = true;
      }
    }
    std::uint32_t next = tree_.node(q).link[KeyBit(text, b)];
    if (tree_.node(next).bit <= b) {
      f = next;
      break;
    }
    q = next;
  }
  if (f == head || f != last_leaf) {
    if (std::int32_t rc = first_headword(f, headword)) return terminate(rc);
    if (counts(headword) && text.size() != matched && !(emitted_any && last_emitted == f))
      if (std::int32_t rc = emit(f)) return terminate(rc);
  }
  return terminate(0);
}

std::string SystemDic::ReportError(std::int32_t code) {
  Close();
  std::string_view ext;
  switch (code) {
    case -20: case -21: case -22: case -40: ext = kWordDataExt; break;
    case -10: case -11: case -12: ext = kSystemDicIndexExt; break;
    default: return {};
  }
  return DicFileErrorMessage(code, stem_ + std::string(ext));
}

std::int32_t WriteSystemDic(std::string_view stem, const SystemDicShape& shape, std::int16_t record_length,
                            std::span<const std::vector<std::uint8_t>> records,
                            std::span<const KeyTreeLeaf> leaves) {
  std::vector<std::uint8_t> tree = SysDicKeyTree::Write(leaves);
  auto data = DicFile::open(std::string(stem) + std::string(kWordDataExt), "w+b");
  if (!data) return kDataOpen;
  DicDataHeader header = DicDataHeader::make(shape.magic, 0, static_cast<std::int16_t>(shape.header_length),
                                             record_length);
  header.RecordCount = static_cast<std::int32_t>(records.size());
  platform::ByteWriter w;
  header.write(w, shape.header_length);
  std::vector<std::uint8_t> bytes = w.take();
  ScrambleSysDicRecord(bytes, 0);
  std::uint64_t offset = 0;
  if (!data->write_at(offset, bytes)) return kDataWrite;
  offset += bytes.size();
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].size() != static_cast<std::size_t>(record_length)) return kDataWrite;
    bytes = records[i];
    ScrambleSysDicRecord(bytes, static_cast<std::uint32_t>(i + 1));
    if (!data->write_at(offset, bytes)) return kDataWrite;
    offset += bytes.size();
  }
  if (!data->flush()) return kDataWrite;
  auto index = DicFile::open(std::string(stem) + std::string(kSystemDicIndexExt), "w+b");
  if (!index) return kIndexOpen;
  if (!index->write_at(0, tree) || !index->flush()) return kIndexWrite;
  return 0;
}

}  // namespace qvt::engine
