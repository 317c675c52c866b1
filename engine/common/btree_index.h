#pragma once
// The index tree of the dictionary files: fixed-size pages, page 0 holding
// the root page number and the page count, every other page a count of
// entries {child, value, key} followed by a trailing child. Leaves carry the
// values; inner entries are separators equal to the greatest key of their
// left subtree. Nothing is ever removed, and equal keys keep the order in
// which they were put in. Page size, entries per page, key width, the split
// points, where page 0 keeps root and count, and the page scrambling are
// parameters: the word, character and Korean-to-Japanese indexes and both
// translation-order files are configurations of this one tree.
//
// Borrows its storage, which must outlive it. One thread at a time. Every
// search re-reads the header and the pages on its way; the cursor holds the
// images of the pages from the root to the current leaf (at most
// kMaxTreeLevels) and is valid until the next search or insertion. Every
// count, child and value read from a page is checked before it is used: a
// damaged index yields the read error, never an access outside a page.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/dic_storage.h"

namespace qvt::engine {

inline constexpr std::size_t kMaxTreeLevels = 8;

// Every byte of page p is XORed with the low byte of p and one of two fixed
// constants chosen by the parity of p. Applying it twice restores the page.
struct PageScramble {
  std::uint8_t odd_pages;
  std::uint8_t even_pages;
  constexpr std::uint8_t mask(std::int32_t page) const {
    return static_cast<std::uint8_t>((page & 0xFF) ^ ((page & 1) ? odd_pages : even_pages));
  }
};

struct BTreeLayout {
  std::size_t page_size;
  std::size_t max_entries;
  std::size_t key_width;
  std::size_t leaf_left;      // entries a splitting leaf keeps; the last of them is copied up
  std::size_t inner_left;     // entries a splitting inner page keeps; the next one moves up
  std::size_t header_offset;  // offset of root page and page count in page 0
  std::optional<PageScramble> scramble;
  // Keys are texts ended by a NUL inside their field (at most key_width - 1
  // bytes), or, when false, fill the whole field (padded by the writer).
  bool terminated_keys = true;

  constexpr std::size_t entry_size() const { return 8 + key_width; }
};

// Where a descent stops on each page: at the first key not less than the
// search key, or (to insert behind equal keys) at the first greater key.
enum class KeyRule { NotLess, Greater };

class BTreeIndex {
 public:
  struct Entry {
    std::int32_t child = 0;
    std::int32_t value = 0;
    std::string key;  // the whole key field, key_width bytes
  };
  struct Page {
    std::vector<Entry> entries;
    std::int32_t trailing = 0;
    // The child left of entry pos, or the trailing child when pos is the count.
    std::int32_t child_at(std::size_t pos) const { return pos < entries.size() ? entries[pos].child : trailing; }
  };

  BTreeIndex(const BTreeLayout& layout, DicStorage& storage) : layout_(layout), storage_(storage) {}

  // Writes page 0 (`prefix`, then root 1 and page count 2 at the header
  // offset) and an empty root leaf, then flushes; false on a write failure.
  static bool format(DicStorage& storage, const BTreeLayout& layout, std::span<const std::uint8_t> prefix);

  // Descends from the root by `rule`; the value at the leaf position, 0 when
  // the position is behind the last entry of the leaf, or -11.
  std::int32_t descend(std::string_view key, KeyRule rule);
  // The value of the smallest key, 0 for an empty tree, or -11.
  std::int32_t first();
  // One step forward / back in key order from the cursor: the value, 0 at
  // the end, or -11.
  std::int32_t next();
  // Descends by `rule` whatever the values hold: 1 when the cursor stands on
  // an entry, 0 when it stands behind the leaf's last, or -11.
  std::int32_t seek(std::string_view key, KeyRule rule);
  // One step forward whatever the values hold: 1, 0 at the end, or -11.
  std::int32_t step_forward();
  std::int32_t prev();
  // The entry at the cursor; null when the cursor is behind the leaf's last.
  const Entry* current() const;
  // Offset in the file of the current entry's child field.
  std::int64_t entry_position() const;

  // Descends for an insertion and makes sure the tree can take the key
  // without growing past kMaxTreeLevels; 0, -11, or -12 when it cannot.
  std::int32_t locate_insert(std::string_view key, KeyRule rule);
  // Puts {key, value} at the located position, splitting pages upward and
  // rewriting the header when any page split; flushes. 0 or -12.
  std::int32_t insert_located(std::string_view key, std::int32_t value);
  // Writes `value` into the entry whose child field lies at `position` and
  // flushes; -12 when no leaf or separator entry lies there.
  std::int32_t set_entry_value(std::int64_t position, std::int32_t value);
  // The entry whose child field lies at `position`, read afresh; -11 when no
  // leaf or separator entry lies there.
  std::int32_t entry_at(std::int64_t position, Entry& out);
  // The entry at the cursor takes `key` and `value`; the page is rewritten
  // and flushed. 0 or -12.
  std::int32_t rewrite_current(std::string_view key, std::int32_t value);

  // Reads (unscrambled) bytes of one page, and writes them scrambled.
  bool read_raw(std::int32_t page, std::size_t offset, std::span<std::uint8_t> out);
  bool write_raw(std::int32_t page, std::size_t offset, std::span<const std::uint8_t> data);
  // Root and page count from page 0; 0 or -11 when unreadable or out of range.
  std::int32_t load_header();
  // load_header, and the page count against the storage: exactly that many
  // whole pages, as a count beyond them makes the next split write far
  // behind the file's end. 0 or -11.
  std::int32_t check_header();
  std::int32_t root() const { return root_; }
  std::int32_t page_count() const { return page_count_; }
  // One page, checked; 0 or -11.
  std::int32_t read_page(std::int32_t page, Page& out);

  // The text of a key field: up to its terminator, never past its width.
  static std::string_view key_text(std::string_view field);

 private:
  struct Level {
    std::int32_t page = 0;
    std::size_t pos = 0;
    Page image;
  };

  // Where the entry whose child field lies at `position` is, with its page.
  struct EntrySlot {
    std::int32_t page;
    std::size_t offset;
    std::size_t index;
    Page image;
  };
  std::optional<EntrySlot> entry_slot(std::int64_t position);

  std::int32_t walk(std::string_view key, KeyRule rule);
  // Reads child pages down from path_.back(), choosing each position with
  // `trailing` false (leftmost) or true (rightmost).
  std::int32_t walk_down(bool rightmost);
  std::int32_t push_child(std::int32_t child);
  std::int32_t leaf_value() const;
  bool write_page(std::int32_t page, const Page& p);
  std::string make_key(std::string_view text) const;
  bool valid_child(std::int32_t child) const { return child >= 1 && child < page_count_; }

  BTreeLayout layout_;
  DicStorage& storage_;
  std::int32_t root_ = 0;
  std::int32_t page_count_ = 0;
  std::vector<Level> path_;
};

}  // namespace qvt::engine
