#pragma once
// The names by which one engine's frame differs from the other's: its
// library name (settings file and per-user folder), the prefix of its log
// files, the lock that serialises log stamps across processes, and the
// files of its dictionary folder.
#include <string_view>

namespace qvt::frame {

struct EngineIdentity {
  std::string_view library;      // "QKJKDLL": QKJKDLL.INI beside it, its per-user folder
  std::string_view log_prefix;   // "JK_": log stamps and temporary source copies
  std::string_view stamp_lock;   // the named lock around the log stamp
  std::string_view order_file;   // the translation-order file
  std::string_view system_dic;   // the system dictionary stem
};

inline constexpr EngineIdentity kIdentity_JK{"QKJKDLL", "JK_", "QKJKT V7 Mutex", "SYSTEM_JK.IDX", "JKMAIN"};
inline constexpr EngineIdentity kIdentity_KJ{"QKKJDLL", "KJ_", "QKKJT V7 Mutex", "SYSTEM_KJ.IDX", "KJMAIN"};

}  // namespace qvt::frame
