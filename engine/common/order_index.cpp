/*
 * Keeps a B-tree file tied to one state of the system dictionary by storing the modification time
 * of that dictionary's index file in its header. Create writes the header and an empty tree, and
 * Open compares the stored time with the present one before it keeps the file. The entry methods
 * then take their input from current_ and leave what they reach in found_; without a successful
 * Open they return an error code.
 */
#include "engine/common/order_index.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>

#include "engine/common/dic_file_names.h"
#include "engine/common/dic_layouts.h"
#include "platform/binary_io.h"

namespace qvt::engine {

namespace {
// ErrorMessage repeats these numbers as literals, so a change here has to be made there as well.
constexpr std::int32_t kOpen = -10;
constexpr std::int32_t kHeaderRead = -11;
constexpr std::int32_t kWrite = -12;
constexpr std::int32_t kNoSystemDic = -20;
constexpr std::int32_t kBadMagic = -21;
constexpr std::int32_t kOutOfStep = -22;

const OrderFileConfig kConfig_JK{"JK", kOrderIndexLayout_JK, kOrderFileName_JK, kSystemDicStem_JK};
const OrderFileConfig kConfig_KJ{"KJ", kOrderIndexLayout_KJ, kOrderFileName_KJ, kSystemDicStem_KJ};
}  // namespace

// Yields year, month, day, hour, minute and second as digits in local time, so two stamps of an
// unchanged file agree only under the same time zone setting.
std::optional<std::string> FileTimeStamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  std::tm local{};
  if (!localtime_r(&st.st_mtime, &local)) return std::nullopt;
  char text[kOrderStampSize + 1] = {};
  // strftime returns 0 when the text does not fit, so this one comparison catches both an overflow
  // and a short result.
  if (std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local) != kOrderStampSize) return std::nullopt;
  return std::string(text, kOrderStampSize);
}

OrderIndex::OrderIndex(const OrderFileConfig& config, std::string_view systemdic_folder)
    : config_(config),
      path_(JoinPath(systemdic_folder, config.file_name)),
      system_index_path_(SystemDicIndexPath(systemdic_folder, config.system_dic_stem)) {}

// The order file may lie in a folder of its own; the stamp is still taken from the index in the
// system dictionary's folder.
OrderIndex::OrderIndex(const OrderFileConfig& config, std::string_view order_folder,
                       std::string_view systemdic_folder)
    : config_(config),
      path_(JoinPath(order_folder, config.file_name)),
      system_index_path_(SystemDicIndexPath(systemdic_folder, config.system_dic_stem)) {}

bool OrderIndex::Exists() const {
  std::error_code ec;
  return std::filesystem::exists(path_, ec);
}

std::int32_t OrderIndex::Create() {
  Close();
  // The stamp comes first so that a missing system dictionary leaves no
  // empty order file behind, which every later Open would refuse.
  auto stamp = FileTimeStamp(system_index_path_);
  if (!stamp) return kNoSystemDic;
  // Two magic bytes and two 16-bit numbers put the stamp at offset 6, which is where Open looks
  // for it.
  platform::ByteWriter prefix;
  prefix.bytes(std::span(reinterpret_cast<const std::uint8_t*>(config_.magic.data()), 2));
  prefix.i16(1);
  prefix.i16(0);
  prefix.bytes(std::span(reinterpret_cast<const std::uint8_t*>(stamp->data()), kOrderStampSize));
  bool written = false;
  {
    // The handle lives only in this block, so it is gone before a file that could not be written
    // is removed below.
    auto f = DicFile::open(path_, "w+b");
    if (!f) return kOpen;
    written = BTreeIndex::format(*f, config_.layout, prefix.data());
  }
  if (!written) {
    std::remove(path_.c_str());
    return kWrite;
  }
  return 0;
}

std::int32_t OrderIndex::Open(const char* mode) {
  Close();
  auto f = DicFile::open(path_, mode);
  if (!f) return kOpen;
  // File and tree stay local until all checks have passed, so a refused file leaves the object
  // closed.
  auto tree = std::make_unique<BTreeIndex>(config_.layout, *f);
  std::uint8_t header[kOrderHeaderSize];
  if (!tree->read_raw(0, 0, header)) return kHeaderRead;
  if (header[0] != static_cast<std::uint8_t>(config_.magic[0]) ||
      header[1] != static_cast<std::uint8_t>(config_.magic[1]))
    return kBadMagic;
  auto stamp = FileTimeStamp(system_index_path_);
  if (!stamp) return kNoSystemDic;
  // Any difference counts, whether the dictionary's index became newer or older.
  if (std::string_view(reinterpret_cast<const char*>(header + 6), kOrderStampSize) != *stamp) return kOutOfStep;
  file_ = std::move(f);
  tree_ = std::move(tree);
  return 0;
}

void OrderIndex::Close() {
  // The tree works on the file, so it has to go first.
  tree_.reset();
  file_.reset();
}

void OrderIndex::Delete() {
  Close();
  // With an error code given, a file that is missing or cannot be removed raises no exception.
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

// Turns any tree error into the read error and copies the entry under the cursor into found_, or
// empties found_ when there is none.
std::int32_t OrderIndex::take_found(std::int32_t rc) {
  if (rc < 0) return kHeaderRead;
  const BTreeIndex::Entry* e = tree_->current();
  found_ = e ? Entry{std::string(BTreeIndex::key_text(e->key)), e->value} : Entry{};
  return rc;
}

std::int32_t OrderIndex::Find() {
  if (!tree_) return kHeaderRead;
  std::int32_t rc = take_found(tree_->seek(current_.key, KeyRule::NotLess));
  if (rc <= 0) return rc;
  // After a miss found_ holds the next greater entry, and Next goes on from there.
  return found_.key == current_.key ? 1 : 0;
}

std::int32_t OrderIndex::Next() {
  if (!tree_) return kHeaderRead;
  return take_found(tree_->step_forward());
}

std::int32_t OrderIndex::Insert() {
  if (!tree_) return kWrite;
  // Greater puts the new entry behind those with an equal key, so equal keys keep their order of
  // insertion.
  if (std::int32_t rc = tree_->locate_insert(current_.key, KeyRule::Greater); rc < 0) return rc;
  return tree_->insert_located(current_.key, current_.value);
}

std::int32_t OrderIndex::Rewrite() {
  if (!tree_) return kWrite;
  // The entry replaced is the one the tree stands on, so a Find or Next must have reached it
  // first.
  if (std::int32_t rc = tree_->rewrite_current(current_.key, current_.value); rc < 0) return rc;
  found_ = current_;
  return 0;
}

OrderIndex_JK::OrderIndex_JK(std::string_view systemdic_folder) : OrderIndex(kConfig_JK, systemdic_folder) {}
OrderIndex_JK::OrderIndex_JK(std::string_view order_folder, std::string_view systemdic_folder)
    : OrderIndex(kConfig_JK, order_folder, systemdic_folder) {}
OrderIndex_KJ::OrderIndex_KJ(std::string_view systemdic_folder) : OrderIndex(kConfig_KJ, systemdic_folder) {}
OrderIndex_KJ::OrderIndex_KJ(std::string_view order_folder, std::string_view systemdic_folder)
    : OrderIndex(kConfig_KJ, order_folder, systemdic_folder) {}

std::string OrderIndex_JK::ErrorMessage(std::int32_t code) {
  switch (code) {
    case -22: return "システム辞書とその訳語順序ファイルの同期が合っていません！";
    case -21: return "システム辞書の訳語順序ファイルが壊れています！";
    case -20: return "システム辞書が オープンできません！";
    case -12: return "システム辞書の訳語順序ファイルの書き込みでエラーが発生しました！";
    case -11: return "システム辞書の訳語順序ファイルの読み込みでエラーが発生しました！";
    case -10: return "システム辞書の訳語順序ファイルが オープンできません！";
    // Zero and unlisted codes give an empty text.
    default: return {};
  }
}

}  // namespace qvt::engine
