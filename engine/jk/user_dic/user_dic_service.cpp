/*
 * Loads the built-in language tables and, only when that succeeds, joins them with the system
 * dictionary's path into a service.
 */
#include "engine/jk/user_dic/user_dic_service.h"

namespace qvt::jk {

std::unique_ptr<UserDicService_JK> UserDicService_JK::Make(const Engine_JK& engine, std::string* problem) {
  auto language = DicLanguage_JK::LoadBuiltin(problem);
  if (!language) return nullptr;
  return std::make_unique<UserDicService_JK>(std::move(language), engine.folders().system_dictionary().string());
}

}  // namespace qvt::jk
