#pragma once
// The translation-order file of a system dictionary (SYSTEM_JK.IDX,
// SYSTEM_KJ.IDX): for a base form, the record numbers of its system
// dictionary records in the order the user chose. An index tree of scrambled
// pages whose page 0 also carries the magic and the modification time of the
// system dictionary's index file, which binds the file to one state of that
// dictionary.
//
// One object per use: construct, (Create), Open, Find / Next / Insert /
// Rewrite, Close. Owns its stream. Takes no lock: callers hold the engine's
// order-index lock from Open to Close.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/common/btree_index.h"
#include "engine/common/dic_report.h"
#include "engine/common/dic_storage.h"

namespace qvt::engine {

struct OrderFileConfig {
  std::string_view magic;
  BTreeLayout layout;
  std::string_view file_name;       // in the systemdic folder
  std::string_view system_dic_stem; // its index file gives the time stamp
};

inline constexpr std::size_t kOrderHeaderSize = 28;
inline constexpr std::size_t kOrderStampSize = 14;

// The local modification time of `path` as "%Y%m%d%H%M%S"; nothing when the
// file does not exist.
std::optional<std::string> FileTimeStamp(const std::string& path);

class OrderIndex {
 public:
  struct Entry {
    std::string key;
    std::int32_t value = 0;
  };

  OrderIndex(const OrderFileConfig& config, std::string_view systemdic_folder);
  // The order file in `order_folder`, stamped from the system dictionary in
  // `systemdic_folder` (an engine whose own folder is read-only keeps its
  // order file elsewhere).
  OrderIndex(const OrderFileConfig& config, std::string_view order_folder, std::string_view systemdic_folder);
  OrderIndex(const OrderIndex&) = delete;
  OrderIndex& operator=(const OrderIndex&) = delete;

  bool Exists() const;
  // A new file with an empty root leaf, stamped with the system dictionary's
  // time; closed afterwards. 0, -10, -12, -20. A failed Create leaves no file.
  std::int32_t Create();
  // "rb" or "r+b". 0, -10, -11, -21 (magic), -20 (no system dictionary
  // index), -22 (the time stamp differs); the stream is closed on failure.
  std::int32_t Open(const char* mode);
  void Close();
  // Removes the file when it exists.
  void Delete();

  // Uses Current().key: 1 when the first entry with that key is found, 0 when
  // there is none, -11.
  std::int32_t Find();
  // 1 when the next entry in key order is found, 0 at the end, -11.
  std::int32_t Next();
  // Enters Current() behind the entries of an equal key; 0, -11 or -12.
  std::int32_t Insert();
  // The entry found last takes Current()'s key and value; 0 or -12.
  std::int32_t Rewrite();

  Entry& Current() { return current_; }
  const Entry& Found() const { return found_; }
  const std::string& path() const { return path_; }

 private:
  std::int32_t take_found(std::int32_t rc);

  OrderFileConfig config_;
  std::string path_;
  std::string system_index_path_;
  std::unique_ptr<DicFile> file_;
  std::unique_ptr<BTreeIndex> tree_;
  Entry current_;
  Entry found_;
};

// The order file of the Japanese-to-Korean system dictionary.
class OrderIndex_JK : public OrderIndex {
 public:
  explicit OrderIndex_JK(std::string_view systemdic_folder);
  OrderIndex_JK(std::string_view order_folder, std::string_view systemdic_folder);
  // The message for `code`, UTF-8; empty for other codes.
  static std::string ErrorMessage(std::int32_t code);
};

// The order file of the Korean-to-Japanese system dictionary. Its keys are
// headwords in the engine's jamo form, at most 203 bytes, so they order by
// letter codes rather than by syllable.
class OrderIndex_KJ : public OrderIndex {
 public:
  explicit OrderIndex_KJ(std::string_view systemdic_folder);
  OrderIndex_KJ(std::string_view order_folder, std::string_view systemdic_folder);

  std::int32_t CreateOrderIndex() { return Create(); }
  std::int32_t OpenOrderIndex(const char* mode) { return Open(mode); }

  static std::string ErrorMessage(std::int32_t code) { return OrderIndex_JK::ErrorMessage(code); }
  // The warning for `code` through the engine's port; nothing for codes
  // that are not the file's.
  static void ReportOrderIndexError(std::int32_t code, const DicReportPort& port) { port.Warn(ErrorMessage(code)); }
};

}  // namespace qvt::engine
