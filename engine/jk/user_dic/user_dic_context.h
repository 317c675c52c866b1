#pragma once
// What every dictionary function works with: the engine (slots, their paths
// and locks, options, folders, the notifier), the language data, the system
// dictionary and the file operations. A bundle of borrowed references, made
// per call; the engine's owner keeps them alive.
#include <string_view>

#include "engine/jk/engine.h"
#include "engine/jk/user_dic/dic_language.h"
#include "engine/jk/user_dic/user_dic_file_set.h"
#include "engine/user_dic/dic_host.h"
#include "engine/user_dic/system_dic_access.h"

namespace qvt::jk {

using SystemDicAccess_JK = user_dic::SystemDicAccess<engine::SystemDic_JK>;
using user_dic::SlotLock;
using user_dic::UserSlotLocks;
using user_dic::UserSlotNumber;

struct UserDicContext {
  Engine_JK& engine;
  const DicLanguage_JK& language;
  SystemDicAccess_JK& system;
  DicFileOps& files;

  // A file-layer failure as the user learns of it (user_dic::ReportToUser).
  void Report(std::string_view text) const { user_dic::ReportToUser(engine, text); }
};

}  // namespace qvt::jk
