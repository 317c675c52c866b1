#include "engine/common/system_dic.h"

#include <algorithm>
#include <cstring>
#include <new>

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
constexpr std::int32_t kIndexRead = code(DicFileError::IndexRead);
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
  record_length_ = length;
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
  try {
    std::vector<HeadwordRef> own(tree_.size());
    for (std::uint32_t i = 0; i < tree_.size(); ++i) {
      const std::span<const std::uint8_t> record = record_view(tree_.node(i).first_record);
      if (record.empty()) {
        own[i] = {0, kNoHeadword};
        continue;
      }
      const char* p = reinterpret_cast<const char*>(record.data());
      const std::string_view headword(p, strnlen(p, shape_.headword_width));
      own[i] = {static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(headword.size())};
      keys_ += headword;
    }
    descent_.resize(tree_.size());
    leaf_info_.resize(tree_.size());
    for (std::uint32_t i = 0; i < tree_.size(); ++i) {
      const KeyTreeNode& n = tree_.node(i);
      const std::uint32_t zero = tree_.zero_leaf(i);
      descent_[i] = {n.bit, {n.link[0], n.link[1]}};
      const auto records_begin = static_cast<std::uint32_t>(leaf_records_.size());
      tree_.ForEachRecord(i, [this](std::int32_t r) {
        leaf_records_.push_back(r);
        return 0;
      });
      leaf_info_[i] = {zero, own[zero], own[i], records_begin, static_cast<std::uint32_t>(leaf_records_.size())};
    }
    // The descent through the bits of the first character meets no character
    // boundary, so where it leaves them depends on the first two bytes alone.
    first_character_.resize(std::size_t{1} << kFirstCharacterBits);
    for (std::uint32_t start = 0; start < first_character_.size(); ++start) {
      std::uint32_t q = 0;
      for (;;) {
        const std::int32_t b = descent_[q].bit;
        const int bit = b < 0 ? 1 : static_cast<int>((start >> (kFirstCharacterBits - 1 - b)) & 1);
        const std::uint32_t next = descent_[q].link[bit];
        if (descent_[next].bit <= b) {
          first_character_[start] = next | kDescentEnded;
          break;
        }
        q = next;
        if (descent_[q].bit >= kFirstCharacterBits) {
          first_character_[start] = q;
          break;
        }
      }
    }
  } catch (const std::bad_alloc&) {
    tree_.Clear();
    return kIndexRead;
  }
  return 0;
}

void SystemDic::Close() {
  data_.reset();
  tree_.Clear();
  keys_ = {};
  descent_ = {};
  leaf_info_ = {};
  leaf_records_ = {};
  first_character_ = {};
  record_length_ = 0;
  header_ = DicDataHeader{};
}

std::int32_t SystemDic::ReadRecord(std::int32_t n, std::span<std::uint8_t> out) {
  const std::span<const std::uint8_t> record = record_view(n);
  if (record.empty() || out.size() < record.size()) return kDataRead;
  std::copy(record.begin(), record.end(), out.begin());
  return 0;
}

std::span<const std::uint8_t> SystemDic::record_view(std::int32_t n) const {
  if (!data_ || n < 1 || n > header_.RecordCount) return {};
  const std::size_t length = record_length_;
  const std::size_t offset = shape_.header_length + length * static_cast<std::size_t>(n - 1);
  const std::span<const std::uint8_t> image = data_->bytes();
  if (offset > image.size() || image.size() - offset < length) return {};
  return image.subspan(offset, length);
}

std::int32_t SystemDic::headword_text(HeadwordRef ref, std::string_view& headword) const {
  if (ref.length == kNoHeadword) return kDataRead;
  headword = std::string_view(keys_).substr(ref.offset, ref.length);
  return 0;
}

std::int32_t SystemDic::Search(std::string_view text, std::span<std::uint8_t> out) {
  return search(text, 0, false, out);
}

std::int32_t SystemDic::SearchWords(std::string_view text, std::size_t min_length, std::span<std::uint8_t> out) {
  return search(text, min_length, true, out);
}

std::int32_t SystemDic::Visit(std::string_view text, SysDicVisitor& visitor) {
  if (!data_ || tree_.empty()) return kDataRead;
  return find_prefixes(text, 0, false,
                       [&](const SysDicMatch& m) { return visitor.Take(m) ? 0 : kSysDicOutputFull; });
}

std::int32_t SystemDic::search(std::string_view text, std::size_t min_length, bool words,
                               std::span<std::uint8_t> out) {
  const std::size_t entry = shape_.entry_size;
  const std::size_t capacity = out.size() / entry;
  std::size_t written = 0;
  auto terminate = [&](std::int32_t rc) {
    if (written < capacity) std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(written * entry), entry, 0);
    return rc;
  };
  if (capacity == 0) return kSysDicOutputFull;
  if (!data_ || tree_.empty()) return terminate(kDataRead);
  // Each record behind the entries written so far; the output keeps one
  // entry for the terminator.
  return terminate(find_prefixes(text, min_length, words, [&](const SysDicMatch& m) -> std::int32_t {
    if (written + 1 >= capacity) return kSysDicOutputFull;
    if (m.record.size() > entry) return kDataRead;
    std::uint8_t* slot = out.data() + written * entry;
    std::memcpy(slot, m.record.data(), m.record.size());
    if (m.record.size() < entry) std::memset(slot + m.record.size(), 0, entry - m.record.size());
    if (m.numbered)
      platform::store_u32(out.subspan(written * entry, entry), shape_.record_no_offset,
                          static_cast<std::uint32_t>(m.number));
    ++written;
    return 0;
  }));
}

template <typename Take>
std::int32_t SystemDic::find_prefixes(std::string_view text, std::size_t min_length, bool words,
                                      Take&& take) const {
  // No headword is wider than the key field, so the text past it only counts
  // as "longer than every headword": one byte of it keeps that, and spares
  // scanning the rest of a long sentence at each of its positions.
  text = text.substr(0, std::min(text.size(), shape_.headword_width + 1));
  text = text.substr(0, std::min(text.find('\0'), text.size()));

  auto emit = [&](std::uint32_t node) -> std::int32_t {
    const LeafInfo& leaf = leaf_info_[node];
    const std::span<const std::int32_t> records =
        std::span<const std::int32_t>(leaf_records_).subspan(leaf.records_begin, leaf.records_end - leaf.records_begin);
    for (const std::int32_t r : records) {
      const std::span<const std::uint8_t> record = record_view(r);
      if (record.empty()) return kDataRead;
      const bool compound = record[shape_.pos_group_offset] == kCompoundHeadMark;
      if (words) {
        if (compound) continue;
        if (std::int32_t rc = take(SysDicMatch{record, r, true})) return rc;
        continue;
      }
      if (std::int32_t rc = take(SysDicMatch{record, r, !compound})) return rc;
      const std::int32_t parts = compound ? record[shape_.pos_entry_offset] : 0;
      for (std::int32_t k = 1; k <= parts; ++k) {
        const std::span<const std::uint8_t> part = record_view(r + k);
        if (part.empty()) return kDataRead;
        if (std::int32_t rc = take(SysDicMatch{part, r + k, false})) return rc;
      }
    }
    return 0;
  };

  const std::uint32_t head = 0;
  std::uint32_t q = head;
  std::uint32_t last_leaf = head;
  std::uint32_t last_emitted = head;
  bool emitted_any = false;
  std::size_t matched = 0;
  std::string_view headword;
  auto counts = [&](std::string_view hw) { return text.starts_with(hw) && hw.size() >= min_length; };
  std::uint32_t f = head;
  // Straight past the first character's bits (bytes past the text count as 0).
  const std::uint32_t first_two = (text.size() > 0 ? static_cast<unsigned char>(text[0]) << 8 : 0u) |
                                  (text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0u);
  const std::uint32_t start = first_character_[first_two];
  if (start & kDescentEnded) f = start & ~kDescentEnded;
  else q = start;
  for (; !(start & kDescentEnded);) {
    const DescentNode& node = descent_[q];
    std::int32_t b = node.bit;
    if (b > 0 && b % 16 == 0) {
      const LeafInfo& info = leaf_info_[q];
      const std::uint32_t next = info.zero_leaf;
      last_leaf = next;
      if (std::int32_t rc = headword_text(info.zero_headword, headword)) return rc;
      if (counts(headword) && !(emitted_any && last_emitted == next)) {
        matched = headword.size();
        if (std::int32_t rc = emit(next)) return rc;
        last_emitted = next;
        emitted_any = true;
      }
    }
    std::uint32_t next = node.link[KeyBit(text, b)];
    if (descent_[next].bit <= b) {
      f = next;
      break;
    }
    q = next;
  }
  if (f == head || f != last_leaf) {
    if (std::int32_t rc = headword_text(leaf_info_[f].headword, headword)) return rc;
    if (counts(headword) && text.size() != matched && !(emitted_any && last_emitted == f))
      if (std::int32_t rc = emit(f)) return rc;
  }
  return 0;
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
