/*
 * Keeps a page-based search tree in a DicStorage. A search reads the header, then pushes one page
 * image per level onto path_, which is the cursor for stepping, for current() and for insertion.
 * Insertion takes two calls: locate_insert leaves the path to the target leaf and checks that
 * there is room, and insert_located uses that same path to write the leaf and carry splits upward.
 * Failures come back as kRead for unreadable or damaged data and kWrite for a change that cannot
 * be made; elsewhere 0 means success or no entry.
 */
#include "engine/common/btree_index.h"

#include <algorithm>
#include <limits>

#include "platform/binary_io.h"

namespace qvt::engine {

namespace {
constexpr std::int32_t kRead = -11;
constexpr std::int32_t kWrite = -12;
}  // namespace

std::string_view BTreeIndex::key_text(std::string_view field) {
  // Without a NUL, find gives npos, and the min turns that into the field's size, so an unpadded
  // key is taken whole.
  return field.substr(0, std::min(field.find('\0'), field.size()));
}

bool BTreeIndex::format(DicStorage& storage, const BTreeLayout& layout, std::span<const std::uint8_t> prefix) {
  // A zeroed page already reads as an empty leaf (count 0, trailing child 0), so page 1 needs no
  // further filling and can be named as the root at once.
  std::vector<std::uint8_t> pages(2 * layout.page_size, 0);
  // The prefix is cut at header_offset so that a long one cannot run into the root and count
  // fields.
  std::copy_n(prefix.begin(), std::min(prefix.size(), layout.header_offset), pages.begin());
  platform::store_u32(pages, layout.header_offset, 1);
  platform::store_u32(pages, layout.header_offset + 4, 2);
  if (layout.scramble) {
    for (std::size_t i = 0; i < pages.size(); ++i)
      pages[i] ^= layout.scramble->mask(static_cast<std::int32_t>(i / layout.page_size));
  }
  return storage.write_at(0, pages) && storage.flush();
}

bool BTreeIndex::read_raw(std::int32_t page, std::size_t offset, std::span<std::uint8_t> out) {
  // The offset is tested before the subtraction, which would wrap around in unsigned arithmetic.
  // With 512-byte pages and offset 508, four bytes pass and five are refused.
  if (page < 0 || offset > layout_.page_size || layout_.page_size - offset < out.size()) return false;
  std::uint64_t at = static_cast<std::uint64_t>(page) * layout_.page_size + offset;
  if (!storage_.read_at(at, out)) return false;
  if (layout_.scramble) {
    std::uint8_t m = layout_.scramble->mask(page);
    for (auto& b : out) b ^= m;
  }
  return true;
}

bool BTreeIndex::write_raw(std::int32_t page, std::size_t offset, std::span<const std::uint8_t> data) {
  if (page < 0 || offset > layout_.page_size || layout_.page_size - offset < data.size()) return false;
  std::uint64_t at = static_cast<std::uint64_t>(page) * layout_.page_size + offset;
  if (!layout_.scramble) return storage_.write_at(at, data);
  // The mask goes onto a copy, so the caller's bytes stay unscrambled.
  std::vector<std::uint8_t> copy(data.begin(), data.end());
  std::uint8_t m = layout_.scramble->mask(page);
  for (auto& b : copy) b ^= m;
  return storage_.write_at(at, copy);
}

std::int32_t BTreeIndex::load_header() {
  std::uint8_t b[8];
  if (!read_raw(0, layout_.header_offset, b)) return kRead;
  std::int32_t root = static_cast<std::int32_t>(platform::load_u32(b, 0));
  std::int32_t count = static_cast<std::int32_t>(platform::load_u32(b, 4));
  // The smallest tree has page 0 and one root page, hence a count of at least 2. The members are
  // set only after this test, so a bad header leaves the previous root and count in place.
  if (count < 2 || root < 1 || root >= count) return kRead;
  root_ = root;
  page_count_ = count;
  return 0;
}

std::int32_t BTreeIndex::check_header() {
  if (std::int32_t rc = load_header(); rc < 0) return rc;
  const auto size = storage_.size();
  if (!size || *size != static_cast<std::uint64_t>(page_count_) * layout_.page_size) return kRead;
  return 0;
}

std::int32_t BTreeIndex::read_page(std::int32_t page, Page& out) {
  if (page < 1 || page >= page_count_) return kRead;
  std::vector<std::uint8_t> bytes(layout_.page_size);
  if (!read_raw(page, 0, bytes)) return kRead;
  platform::ByteReader in(bytes);
  std::int32_t n = in.i32().value_or(-1);
  // The count is bounded before it sizes the vector, so a damaged page cannot demand a huge
  // allocation.
  if (n < 0 || static_cast<std::size_t>(n) > layout_.max_entries) return kRead;
  out.entries.assign(static_cast<std::size_t>(n), Entry{});
  for (auto& e : out.entries) {
    e.child = in.i32().value_or(0);
    e.value = in.i32().value_or(0);
    auto key = in.bytes(layout_.key_width);
    if (key) e.key.assign(key->begin(), key->end());
  }
  out.trailing = in.i32().value_or(0);
  // Missing fields were replaced by 0 or an empty key in the loop; the reader's state is asked
  // once here and turns such a page into an error.
  return in.ok() ? 0 : kRead;
}

bool BTreeIndex::write_page(std::int32_t page, const Page& p) {
  platform::ByteWriter out;
  out.i32(static_cast<std::int32_t>(p.entries.size()));
  for (const auto& e : p.entries) {
    out.i32(e.child);
    out.i32(e.value);
    std::string key = e.key;
    key.resize(layout_.key_width, '\0');
    out.bytes(std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
  }
  out.i32(p.trailing);
  // Needs at most max_entries entries: the page size less the bytes written must not fall below
  // zero. The zeros also clear what a shrinking page held before, such as the entries moved out by
  // a split.
  out.zeros(layout_.page_size - out.size());
  return write_raw(page, 0, out.data());
}

std::string BTreeIndex::make_key(std::string_view text) const {
  // Terminated keys give up one byte for the NUL: with a width of 8, a text of ten bytes is cut to
  // seven.
  const std::size_t room = layout_.terminated_keys ? layout_.key_width - 1 : layout_.key_width;
  std::string key(text.substr(0, std::min(text.size(), room)));
  key.resize(layout_.key_width, '\0');
  return key;
}

std::int32_t BTreeIndex::push_child(std::int32_t child) {
  // The level limit also ends a descent through a damaged index whose child numbers form a loop.
  if (!valid_child(child) || path_.size() >= kMaxTreeLevels) return kRead;
  Level lv;
  lv.page = child;
  if (std::int32_t rc = read_page(child, lv.image); rc < 0) return rc;
  path_.push_back(std::move(lv));
  return 0;
}

std::int32_t BTreeIndex::walk(std::string_view key, KeyRule rule) {
  path_.clear();
  if (std::int32_t rc = load_header(); rc < 0) return rc;
  if (std::int32_t rc = push_child(root_); rc < 0) return rc;
  for (;;) {
    Level& lv = path_.back();
    const auto& es = lv.image.entries;
    // With separators f and m, the key m stops at m under NotLess and goes to its left child,
    // where the equal keys begin. Under Greater it passes m and takes the trailing child, behind
    // the equal keys.
    auto it = std::find_if(es.begin(), es.end(), [&](const Entry& e) {
      auto k = key_text(e.key);
      return rule == KeyRule::NotLess ? k >= key : k > key;
    });
    lv.pos = static_cast<std::size_t>(it - es.begin());
    // The child number is copied out because push_child may reallocate path_, after which lv no
    // longer refers to a valid level. Child 0 marks a leaf.
    std::int32_t child = lv.image.child_at(lv.pos);
    if (child == 0) return 0;
    if (std::int32_t rc = push_child(child); rc < 0) return rc;
  }
}

std::int32_t BTreeIndex::walk_down(bool rightmost) {
  for (;;) {
    Level& lv = path_.back();
    // On an inner page the position equal to the count selects the trailing child, the rightmost
    // subtree.
    lv.pos = rightmost ? lv.image.entries.size() : 0;
    std::int32_t child = lv.image.child_at(lv.pos);
    if (child == 0) break;
    if (std::int32_t rc = push_child(child); rc < 0) return rc;
  }
  if (rightmost) {
    Level& leaf = path_.back();
    // Only the root leaf of an empty tree may be empty.
    if (leaf.image.entries.empty()) return path_.size() == 1 ? 0 : kRead;
    // The loop left the position behind the last entry; it moves back so that the cursor stands on
    // the greatest key.
    leaf.pos = leaf.image.entries.size() - 1;
  }
  return 0;
}

std::int32_t BTreeIndex::leaf_value() const {
  if (path_.empty()) return 0;
  const Level& leaf = path_.back();
  if (leaf.pos >= leaf.image.entries.size()) return 0;
  std::int32_t v = leaf.image.entries[leaf.pos].value;
  // Since 0 tells callers that there is no entry, a stored value below 1 cannot be passed on and
  // counts as damage.
  return v >= 1 ? v : kRead;
}

std::int32_t BTreeIndex::descend(std::string_view key, KeyRule rule) {
  if (std::int32_t rc = walk(key, rule); rc < 0) return rc;
  return leaf_value();
}

std::int32_t BTreeIndex::first() {
  path_.clear();
  if (std::int32_t rc = load_header(); rc < 0) return rc;
  if (std::int32_t rc = push_child(root_); rc < 0) return rc;
  if (std::int32_t rc = walk_down(false); rc < 0) return rc;
  return leaf_value();
}

std::int32_t BTreeIndex::seek(std::string_view key, KeyRule rule) {
  if (std::int32_t rc = walk(key, rule); rc < 0) return rc;
  // Looks at the cursor instead of the stored value, so an entry holding 0 or a negative value is
  // still found.
  return current() ? 1 : 0;
}

std::int32_t BTreeIndex::next() {
  std::int32_t rc = step_forward();
  return rc <= 0 ? rc : leaf_value();
}

std::int32_t BTreeIndex::step_forward() {
  if (path_.empty()) return 0;
  Level& leaf = path_.back();
  if (leaf.pos + 1 < leaf.image.entries.size()) {
    ++leaf.pos;
    return 1;
  }
  // The leaf is used up: climb to the nearest ancestor that has a child further right. A position
  // equal to the entry count means the trailing child was already taken. At the root the walk ends
  // with path_ unchanged, so the cursor stays where it was.
  std::size_t lvl = path_.size() - 1;
  do {
    if (lvl == 0) return 0;
    --lvl;
  } while (path_[lvl].pos >= path_[lvl].image.entries.size());
  // The levels below the ancestor belong to the finished subtree and are dropped before its next
  // child is pushed.
  path_.resize(lvl + 1);
  ++path_[lvl].pos;
  if (std::int32_t rc = push_child(path_[lvl].image.child_at(path_[lvl].pos)); rc < 0) return rc;
  if (std::int32_t rc = walk_down(false); rc < 0) return rc;
  if (path_.back().image.entries.empty()) return kRead;
  return 1;
}

std::int32_t BTreeIndex::prev() {
  if (path_.empty()) return 0;
  Level& leaf = path_.back();
  if (leaf.pos > 0) {
    // A cursor behind the last entry has a position equal to the count, so this puts it on the
    // last entry; otherwise it moves one entry back.
    leaf.pos = std::min(leaf.pos, leaf.image.entries.size()) - 1;
    return leaf_value();
  }
  std::size_t lvl = path_.size() - 1;
  do {
    if (lvl == 0) return 0;
    --lvl;
  } while (path_[lvl].pos == 0);
  path_.resize(lvl + 1);
  --path_[lvl].pos;
  if (std::int32_t rc = push_child(path_[lvl].image.child_at(path_[lvl].pos)); rc < 0) return rc;
  if (std::int32_t rc = walk_down(true); rc < 0) return rc;
  return leaf_value();
}

const BTreeIndex::Entry* BTreeIndex::current() const {
  if (path_.empty()) return nullptr;
  const Level& leaf = path_.back();
  return leaf.pos < leaf.image.entries.size() ? &leaf.image.entries[leaf.pos] : nullptr;
}

std::int64_t BTreeIndex::entry_position() const {
  if (path_.empty()) return 0;
  const Level& leaf = path_.back();
  // The 4 skips the entry count at the start of the page. For 512-byte pages and 52-byte entries,
  // entry 1 of page 1 lies at 512 + 4 + 52 = 568.
  return static_cast<std::int64_t>(layout_.page_size) * leaf.page + 4 +
         static_cast<std::int64_t>(layout_.entry_size() * leaf.pos);
}

std::int32_t BTreeIndex::locate_insert(std::string_view key, KeyRule rule) {
  if (std::int32_t rc = walk(key, rule); rc < 0) return rc;
  // Counts the full pages from the leaf upward without a gap, as these are the ones an insertion
  // splits. The first page with room absorbs the separator and ends the chain.
  std::size_t full = 0;
  while (full < path_.size() && path_[path_.size() - 1 - full].image.entries.size() >= layout_.max_entries) ++full;
  // Each split adds one page, and when the whole path is full a new root adds one more. Checking
  // this before anything is written means a refusal leaves the storage unchanged.
  std::size_t splits = full + (full == path_.size() ? 1 : 0);
  if (full == path_.size() && path_.size() >= kMaxTreeLevels) return kWrite;
  if (page_count_ > std::numeric_limits<std::int32_t>::max() - static_cast<std::int32_t>(splits)) return kWrite;
  return 0;
}

std::int32_t BTreeIndex::insert_located(std::string_view key, std::int32_t value) {
  if (path_.empty()) return kWrite;
  std::size_t lvl = path_.size() - 1;
  // Works on a copy. path_ keeps the images from before the insertion, so another insertion must
  // start with locate_insert again.
  Page page = path_[lvl].image;
  std::size_t pos = std::min(path_[lvl].pos, page.entries.size());
  page.entries.insert(page.entries.begin() + static_cast<std::ptrdiff_t>(pos), Entry{0, value, make_key(key)});
  if (page.entries.size() <= layout_.max_entries) {
    if (!write_page(path_[lvl].page, page) || !storage_.flush()) return kWrite;
    return 0;
  }

  // Leaf split: the left half keeps the page, the right half takes the next
  // page number, and a copy of the left half's last key goes up.
  std::int32_t left_no = path_[lvl].page;
  Page left, right;
  left.entries.assign(page.entries.begin(), page.entries.begin() + static_cast<std::ptrdiff_t>(layout_.leaf_left));
  right.entries.assign(page.entries.begin() + static_cast<std::ptrdiff_t>(layout_.leaf_left), page.entries.end());
  std::int32_t right_no = page_count_++;
  std::string sep = left.entries.back().key;
  if (!write_page(left_no, left) || !write_page(right_no, right)) return kWrite;

  for (;;) {
    // The root itself was split: a new root with one separator and two children makes the tree one
    // level deeper.
    if (lvl == 0) {
      Page root;
      root.entries.push_back(Entry{left_no, 0, sep});
      root.trailing = right_no;
      std::int32_t root_no = page_count_++;
      if (!write_page(root_no, root)) return kWrite;
      root_ = root_no;
      break;
    }
    --lvl;
    Page up = path_[lvl].image;
    std::size_t at = std::min(path_[lvl].pos, up.entries.size());
    up.entries.insert(up.entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{left_no, 0, sep});
    // The child slot that led to the split page now belongs to the new separator; the slot after
    // it must lead to the right half. If child B between separators s and u splits at x, the order
    // becomes s, B, x, right half, u.
    if (at + 1 < up.entries.size())
      up.entries[at + 1].child = right_no;
    else
      up.trailing = right_no;
    if (up.entries.size() <= layout_.max_entries) {
      if (!write_page(path_[lvl].page, up)) return kWrite;
      break;
    }
    // Inner split: the entry after the kept ones gives its child to the
    // left page as trailing child and its key to the parent.
    const std::size_t k = layout_.inner_left;
    Page l, r;
    l.entries.assign(up.entries.begin(), up.entries.begin() + static_cast<std::ptrdiff_t>(k));
    l.trailing = up.entries[k].child;
    // The entry at k is left out of both halves because its key moves up, unlike a leaf's
    // separator, which stays in the leaf as well. With two entries allowed and k = 1, three
    // entries become one left, one up and one right.
    r.entries.assign(up.entries.begin() + static_cast<std::ptrdiff_t>(k + 1), up.entries.end());
    r.trailing = up.trailing;
    sep = up.entries[k].key;
    left_no = path_[lvl].page;
    right_no = page_count_++;
    if (!write_page(left_no, l) || !write_page(right_no, r)) return kWrite;
  }

  // Reached only after a split; an insertion that fits changes neither root nor count. The header
  // goes out after the pages it refers to.
  std::uint8_t hdr[8];
  platform::store_u32(hdr, 0, static_cast<std::uint32_t>(root_));
  platform::store_u32(hdr, 4, static_cast<std::uint32_t>(page_count_));
  if (!write_raw(0, layout_.header_offset, hdr) || !storage_.flush()) return kWrite;
  return 0;
}

std::optional<BTreeIndex::EntrySlot> BTreeIndex::entry_slot(std::int64_t position) {
  if (position < 0 || load_header() < 0) return std::nullopt;
  const auto size = static_cast<std::int64_t>(layout_.page_size);
  const auto page = position / size;
  const auto offset = static_cast<std::size_t>(position % size);
  // Rejects page 0, the count field and offsets that fall inside an entry. The trailing child can
  // still pass the alignment test, so the index is compared with the page's entry count
  // afterwards.
  if (page < 1 || page >= page_count_ || offset < 4 || (offset - 4) % layout_.entry_size() != 0) return std::nullopt;
  EntrySlot slot{static_cast<std::int32_t>(page), offset, (offset - 4) / layout_.entry_size(), {}};
  if (read_page(slot.page, slot.image) < 0 || slot.index >= slot.image.entries.size()) return std::nullopt;
  return slot;
}

std::int32_t BTreeIndex::entry_at(std::int64_t position, Entry& out) {
  auto slot = entry_slot(position);
  if (!slot) return kRead;
  out = slot->image.entries[slot->index];
  return 0;
}

std::int32_t BTreeIndex::set_entry_value(std::int64_t position, std::int32_t value) {
  auto slot = entry_slot(position);
  if (!slot) return kWrite;
  const std::int32_t page = slot->page;
  const std::size_t offset = slot->offset;
  std::uint8_t b[4];
  platform::store_u32(b, 0, static_cast<std::uint32_t>(value));
  // The value follows the four-byte child field. The mask depends on the page alone, so these four
  // bytes can be written without rewriting the page.
  if (!write_raw(page, offset + 4, b) || !storage_.flush()) return kWrite;
  return 0;
}

std::int32_t BTreeIndex::rewrite_current(std::string_view key, std::int32_t value) {
  if (!current()) return kWrite;
  Level& leaf = path_.back();
  Entry& e = leaf.image.entries[leaf.pos];
  e.value = value;
  // The entry keeps its position and no separator changes, so the new key must sort in the same
  // place as the old one.
  e.key = make_key(key);
  if (!write_page(leaf.page, leaf.image) || !storage_.flush()) return kWrite;
  return 0;
}

}  // namespace qvt::engine
