#pragma once
// What every Korean-to-Japanese dictionary function works with: the engine
// as their host (slots, paths, locks, folders, reports), the code converter,
// the system dictionary and the file operations. A bundle of borrowed
// references, made per call; the engine's owner keeps them alive.
#include <array>
#include <string_view>

#include "engine/common/engine_codec_kj.h"
#include "engine/user_dic/dic_file_ops.h"
#include "engine/user_dic/dic_host.h"
#include "engine/user_dic/system_dic_access.h"

namespace qvt::kj {

using SystemDicAccess_KJ = user_dic::SystemDicAccess<engine::SystemDic_KJ>;
using user_dic::DicFileOps;
using user_dic::DicHost;
using user_dic::SlotLock;
using user_dic::UserSlotLocks;
using user_dic::UserSlotNumber;

// The two files of a dictionary in the order in which they are copied and
// replaced.
inline constexpr std::array<std::string_view, 2> kUserDicExtensions_KJ{".DIC", ".DDB"};

struct UserDicContext_KJ {
  DicHost& host;
  const engine::EngineCodec_KJ& codec;
  SystemDicAccess_KJ& system;
  DicFileOps& files;

  // A file-layer failure as the user learns of it (user_dic::ReportToUser).
  void Report(std::string_view text) const { user_dic::ReportToUser(host, text); }
};

}  // namespace qvt::kj
