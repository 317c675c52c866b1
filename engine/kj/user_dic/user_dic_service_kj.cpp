/*
 * Builds the service from the built-in conversion tables and the system dictionary's path, or
 * returns null when the tables do not load.
 */
#include "engine/kj/user_dic/user_dic_service_kj.h"

namespace qvt::kj {

std::unique_ptr<UserDicService_KJ> UserDicService_KJ::Make(const frame::EngineFolders& folders,
                                                           std::string* problem) {
  auto codec = engine::EngineCodec_KJ::LoadBuiltin(problem);
  if (!codec) return nullptr;
  return std::make_unique<UserDicService_KJ>(std::move(*codec), folders.system_dictionary().string());
}

}  // namespace qvt::kj
