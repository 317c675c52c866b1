/*
 * Converts between a sorted list of keys with record numbers and a tree that branches on single
 * key bits. Write emits the tree in preorder, each branch as a bit number followed by its zero
 * side and its one side, and each leaf as a run of four-byte record cells. Load reads that stream
 * block by block and rebuilds the tree in two pools, nodes and overflow cells, linked by index.
 * The keys themselves are not stored, so a search that ends at a leaf has only found a candidate.
 */
#include "engine/common/sysdic_key_tree.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace qvt::engine {

namespace {
constexpr std::int32_t kReadError = -11;
constexpr std::uint8_t kLeafMark = 0x80;
constexpr std::uint8_t kLastCellMark = 0x40;
constexpr std::size_t kPoolStep = 1024;

// Pools grow by half again (at least a step) rather than by a fixed step:
// a dictionary of a hundred thousand keys would otherwise be copied over
// a hundred times while loading. Load trims them to size at the end.
template <typename T>
void grow_by_steps(std::vector<T>& pool) {
  if (pool.size() == pool.capacity()) pool.reserve(pool.capacity() + std::max(kPoolStep, pool.capacity() / 2));
}
}  // namespace

class SysDicKeyTree::StreamReader {
 public:
  // Holds a reference to the block reader, which must outlive this object. Items may straddle two
  // blocks, which is why bytes are handed out singly.
  explicit StreamReader(const BlockReader& read) : read_(read) {}
  bool next(std::uint8_t& b) {
    if (pos_ == kKeyTreeBlockSize) {
      if (!read_(block_no_, block_)) return false;
      ++block_no_;
      pos_ = 0;
    }
    b = block_[pos_++];
    return true;
  }

 private:
  const BlockReader& read_;
  std::uint8_t block_[kKeyTreeBlockSize] = {};
  // Starting at the end of the block makes the first call of next() fetch block 0.
  std::size_t pos_ = kKeyTreeBlockSize;
  std::uint64_t block_no_ = 0;
};

// Returns an index rather than a pointer, because a later push_back may move the whole pool.
std::uint32_t SysDicKeyTree::new_node(std::int32_t bit) {
  grow_by_steps(nodes_);
  KeyTreeNode n;
  n.bit = bit;
  nodes_.push_back(n);
  return static_cast<std::uint32_t>(nodes_.size() - 1);
}

// Reads one subtree and sets `out` to the node that stands for it. A leaf gets no node of its own:
// its records go into `holder`. The zero side of a branch is held by the new node and the one side
// by the holder passed down, so every node receives exactly one leaf and the last leaf ends up in
// the head.
std::int32_t SysDicKeyTree::read_item(StreamReader& in, std::uint32_t holder, std::int32_t parent_bit,
                                      std::uint32_t& out) {
  std::uint8_t b0 = 0;
  if (!in.next(b0)) return kReadError;
  if (b0 & kLeafMark) {
    std::uint8_t c0 = b0;
    for (;;) {
      std::uint8_t c[3];
      if (!in.next(c[0]) || !in.next(c[1]) || !in.next(c[2])) return kReadError;
      // The low six bits of the first byte and the next three bytes form the number: C0 00 01 02
      // is record 258, with both the leaf mark and the last-cell mark set.
      std::int32_t record = ((c0 & 0x3F) << 24) | (c[0] << 16) | (c[1] << 8) | c[2];
      if (record < 1 || record > record_count_) return kReadError;
      if (!(c0 & kLeafMark)) return kReadError;
      KeyTreeNode& h = nodes_[holder];
      if (h.first_record == 0) {
        h.first_record = record;
      } else {
        grow_by_steps(cells_);
        cells_.push_back({record, 0});
        // The size after the push is the new cell's index plus one, so that 0 can mean the end of
        // the chain. Appending at the tail keeps the records in file order.
        std::uint32_t added = static_cast<std::uint32_t>(cells_.size());
        std::uint32_t* link = &nodes_[holder].next_cell;
        while (*link) link = &cells_[*link - 1].next_cell;
        *link = added;
      }
      if (c0 & kLastCellMark) break;
      if (!in.next(c0)) return kReadError;
    }
    out = holder;
    return 0;
  }
  std::uint8_t b1 = 0;
  if (!in.next(b1)) return kReadError;
  // The stream stores the bit plus one: 00 09 is bit 8, the first bit of the second byte. A stored
  // 0 gives -1 and fails the test below, even at the root.
  std::int32_t bit = b0 * 256 + b1 - 1;
  // Increasing bit indexes bound both the descent of a search and this
  // recursion by the width of a key.
  if (bit <= parent_bit || bit >= key_bits_) return kReadError;
  std::uint32_t n = new_node(bit);
  std::uint32_t zero = 0, one = 0;
  if (std::int32_t rc = read_item(in, n, bit, zero)) return rc;
  if (std::int32_t rc = read_item(in, holder, bit, one)) return rc;
  // Set only after both recursions and through the index, since reading the subtrees can move
  // nodes_.
  nodes_[n].link[0] = zero;
  nodes_[n].link[1] = one;
  out = n;
  return 0;
}

std::int32_t SysDicKeyTree::Load(const BlockReader& read_block, std::int32_t key_bits, std::int32_t record_count) {
  Clear();
  key_bits_ = key_bits;
  record_count_ = record_count;
  try {
    // The head's bit of -1 is below that of any branch, so the root passes the increasing-bit
    // test. Its own records are those of the last leaf.
    std::uint32_t head = new_node(-1);
    StreamReader in(read_block);
    std::uint32_t root = 0;
    if (std::int32_t rc = read_item(in, head, -1, root)) {
      Clear();
      return rc;
    }
    nodes_[head].link[0] = head;
    nodes_[head].link[1] = root;
    nodes_.shrink_to_fit();
    cells_.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    Clear();
    return kReadError;
  }
  return 0;
}

void SysDicKeyTree::Clear() {
  nodes_ = {};
  cells_ = {};
}

namespace {

// Bits count from the highest bit of the first byte, and a shorter key is padded with zeros: "a"
// and "ab" first differ at bit 9. Returns -1 when the padded keys are equal.
std::int32_t first_difference(std::string_view a, std::string_view b) {
  std::size_t n = std::max(a.size(), b.size());
  for (std::size_t byte = 0; byte < n; ++byte) {
    unsigned ca = byte < a.size() ? static_cast<unsigned char>(a[byte]) : 0;
    unsigned cb = byte < b.size() ? static_cast<unsigned char>(b[byte]) : 0;
    if (ca != cb) {
      unsigned x = ca ^ cb;
      int i = 0;
      while (!(x & (0x80u >> i))) ++i;
      return static_cast<std::int32_t>(byte * 8) + i;
    }
  }
  return -1;
}

// Keys "a" with record 1 and "b" with record 2 differ first at bit 6, which gives 00 07, then C0
// 00 00 01 and C0 00 00 02.
void write_range(std::span<const KeyTreeLeaf> leaves, std::vector<std::uint8_t>& out) {
  if (leaves.size() == 1) {
    const auto& records = leaves[0].records;
    if (records.empty()) throw std::invalid_argument("a key without records");
    for (std::size_t i = 0; i < records.size(); ++i) {
      std::int32_t r = records[i];
      if (r < 1 || r > kMaxSysDicRecordNo) throw std::invalid_argument("record number out of range");
      std::uint8_t c0 = static_cast<std::uint8_t>(kLeafMark | ((r >> 24) & 0x3F));
      if (i + 1 == records.size()) c0 |= kLastCellMark;
      out.push_back(c0);
      out.push_back(static_cast<std::uint8_t>(r >> 16));
      out.push_back(static_cast<std::uint8_t>(r >> 8));
      out.push_back(static_cast<std::uint8_t>(r));
    }
    return;
  }
  // In a sorted range the first and last keys differ at the earliest bit where any two do. The
  // first key has 0 there and the last has 1, so neither half is empty and the recursion ends.
  std::int32_t bit = first_difference(leaves.front().key, leaves.back().key);
  if (bit < 0) throw std::invalid_argument("duplicate key");
  // The stored number must stay below 0x8000, as the top bit of its first byte would mark a leaf.
  if (bit + 1 >= 0x8000) throw std::invalid_argument("key too long for the tree");
  std::size_t split = 0;
  while (split < leaves.size() && KeyBit(leaves[split].key, bit) == 0) ++split;
  out.push_back(static_cast<std::uint8_t>((bit + 1) >> 8));
  out.push_back(static_cast<std::uint8_t>((bit + 1) & 0xFF));
  write_range(leaves.subspan(0, split), out);
  write_range(leaves.subspan(split), out);
}

}  // namespace

std::vector<std::uint8_t> SysDicKeyTree::Write(std::span<const KeyTreeLeaf> leaves) {
  if (leaves.empty()) throw std::invalid_argument("no keys");
  for (std::size_t i = 0; i < leaves.size(); ++i) {
    const auto& k = leaves[i].key;
    // A NUL could not be told from the zero padding of a shorter key.
    if (k.empty() || k.find('\0') != std::string::npos) throw std::invalid_argument("empty key or key with NUL");
    if (i > 0 && !(leaves[i - 1].key < k)) throw std::invalid_argument("keys not sorted or not unique");
  }
  std::vector<std::uint8_t> out;
  write_range(leaves, out);
  // Rounded up to whole blocks, the unit in which Load reads.
  out.resize((out.size() + kKeyTreeBlockSize - 1) / kKeyTreeBlockSize * kKeyTreeBlockSize, 0);
  return out;
}

}  // namespace qvt::engine
