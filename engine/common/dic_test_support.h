#pragma once
// Helpers shared by the dictionary file tests: a writable in-memory storage
// that can be told to fail, a scratch folder, and a walk over a whole index
// tree that checks its ordering invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/common/btree_index.h"
#include "engine/common/dic_storage.h"

namespace qvt::engine::test {

class MemoryStorage final : public DicStorage {
 public:
  bool read_at(std::uint64_t offset, std::span<std::uint8_t> out) override {
    if (offset > bytes.size() || bytes.size() - offset < out.size()) return false;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
  }
  bool write_at(std::uint64_t offset, std::span<const std::uint8_t> data) override {
    if (writes_left == 0) return false;
    if (writes_left > 0) --writes_left;
    if (bytes.size() < offset + data.size()) bytes.resize(offset + data.size(), 0);
    std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    return true;
  }
  bool flush() override { return true; }
  std::optional<std::uint64_t> size() override { return bytes.size(); }

  std::vector<std::uint8_t> bytes;
  int writes_left = -1;  // negative: no limit
};

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("qvt_dic_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string folder() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct TreeShape {
  int depth = 0;
  std::vector<std::string> leaf_keys;  // in key order
  std::vector<std::int32_t> leaf_values;
};

// Walks every page from the root, checking entry counts, key order and that
// every separator is the greatest key of its left subtree.
inline void WalkTree(BTreeIndex& tree, std::int32_t page, int depth, TreeShape& shape, const std::string* upper) {
  BTreeIndex::Page p;
  ASSERT_EQ(tree.read_page(page, p), 0) << "page " << page;
  bool leaf = p.trailing == 0 && std::all_of(p.entries.begin(), p.entries.end(), [](auto& e) { return e.child == 0; });
  if (leaf) {
    if (shape.depth == 0) shape.depth = depth;
    EXPECT_EQ(shape.depth, depth) << "leaves at different depths";
    for (const auto& e : p.entries) {
      std::string k(BTreeIndex::key_text(e.key));
      if (!shape.leaf_keys.empty()) {
        EXPECT_LE(shape.leaf_keys.back(), k);
      }
      if (upper) {
        EXPECT_LE(k, *upper);
      }
      shape.leaf_keys.push_back(k);
      shape.leaf_values.push_back(e.value);
    }
    return;
  }
  for (const auto& e : p.entries) {
    std::string sep(BTreeIndex::key_text(e.key));
    EXPECT_EQ(e.value, 0);
    std::size_t before = shape.leaf_keys.size();
    WalkTree(tree, e.child, depth + 1, shape, &sep);
    ASSERT_GT(shape.leaf_keys.size(), before);
    EXPECT_EQ(shape.leaf_keys.back(), sep) << "separator is not the greatest key on its left";
  }
  WalkTree(tree, p.trailing, depth + 1, shape, upper);
}

inline TreeShape ShapeOf(BTreeIndex& tree) {
  TreeShape shape;
  EXPECT_EQ(tree.load_header(), 0);
  WalkTree(tree, tree.root(), 1, shape, nullptr);
  return shape;
}

}  // namespace qvt::engine::test
