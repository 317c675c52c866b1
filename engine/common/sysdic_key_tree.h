#pragma once
// The key tree of a system dictionary (.DIC): a crit-bit tree over the
// headwords, stored as one pre-order byte stream read in 1,024-byte blocks,
// and held in memory as a PATRICIA structure whose upward links end a
// descent. Node 0 is the head (bit index -1, its 1-link to the root); every
// other node holds the record list of one leaf.
//
// Loading refuses a stream whose bit indexes do not increase along a path or
// reach past the widest key (so a descent always ends and the reader's
// recursion is bounded), and record numbers outside the data file. Immutable
// after loading; any thread may read it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::engine {

inline constexpr std::size_t kKeyTreeBlockSize = 1024;
inline constexpr std::int32_t kMaxSysDicRecordNo = (1 << 30) - 1;

// Bit `index` of `key`, most significant bit of each byte first; bytes at or
// past the key's end are 0, and index -1 counts as 1.
inline int KeyBit(std::string_view key, std::int32_t index) {
  if (index < 0) return 1;
  const std::size_t byte = static_cast<std::size_t>(index) / 8;
  if (byte >= key.size()) return 0;
  return (static_cast<unsigned char>(key[byte]) >> (7 - index % 8)) & 1;
}

struct KeyTreeNode {
  std::int32_t bit = -1;
  std::uint32_t link[2] = {0, 0};
  std::int32_t first_record = 0;  // 0: no leaf stored here
  std::uint32_t next_cell = 0;    // index + 1 into the cell pool, 0 = end
};

struct KeyTreeCell {
  std::int32_t record = 0;
  std::uint32_t next_cell = 0;
};

// One headword and its records, as the builder writes them.
struct KeyTreeLeaf {
  std::string key;
  std::vector<std::int32_t> records;
};

class SysDicKeyTree {
 public:
  // Reads block `n` (1,024 bytes) into `out`; false when it cannot be read whole.
  using BlockReader = std::function<bool(std::uint64_t n, std::span<std::uint8_t> out)>;

  // 0, or -11 for a short or damaged stream or when memory runs out.
  // `key_bits` bounds the bit indexes, `record_count` the record numbers.
  std::int32_t Load(const BlockReader& read_block, std::int32_t key_bits, std::int32_t record_count);
  // The stream for `leaves` (sorted by key, keys unique and not empty),
  // padded with zeros to whole blocks. Throws std::invalid_argument for keys
  // that break those rules or records outside 1..2^30-1.
  static std::vector<std::uint8_t> Write(std::span<const KeyTreeLeaf> leaves);

  bool empty() const { return nodes_.empty(); }
  std::size_t size() const { return nodes_.size(); }
  void Clear();
  const KeyTreeNode& node(std::uint32_t i) const { return nodes_[i]; }
  // Calls `visit(record)` for the records of the leaf stored in node `i`, in
  // list order, until a call returns nonzero; that value, or 0.
  template <typename Visit>
  std::int32_t ForEachRecord(std::uint32_t i, Visit&& visit) const {
    if (i >= nodes_.size() || nodes_[i].first_record == 0) return 0;
    if (std::int32_t rc = visit(nodes_[i].first_record)) return rc;
    for (std::uint32_t c = nodes_[i].next_cell; c; c = cells_[c - 1].next_cell)
      if (std::int32_t rc = visit(cells_[c - 1].record)) return rc;
    return 0;
  }

 private:
  class StreamReader;
  std::int32_t read_item(StreamReader& in, std::uint32_t holder, std::int32_t parent_bit, std::uint32_t& out);
  std::uint32_t new_node(std::int32_t bit);

  std::vector<KeyTreeNode> nodes_;
  std::vector<KeyTreeCell> cells_;
  std::int32_t key_bits_ = 0;
  std::int32_t record_count_ = 0;
};

}  // namespace qvt::engine
