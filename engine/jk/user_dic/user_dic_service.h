#pragma once
// UserDicService_JK: the parts the dictionary functions share across calls,
// made once beside the engine: the language data, the system dictionary of
// the word look-up and the file operations.
//
// Owned by the library next to its engine and destroyed before it. Any
// thread may make contexts at once; the system dictionary inside is used
// only under the engine's system-dictionary slot lock.
#include <memory>
#include <string>

#include "engine/jk/engine.h"
#include "engine/jk/user_dic/dic_language.h"
#include "engine/jk/user_dic/user_dic_context.h"

namespace qvt::jk {

class UserDicService_JK {
 public:
  // Nothing (and why) when the tables compiled into the library are damaged.
  static std::unique_ptr<UserDicService_JK> Make(const Engine_JK& engine, std::string* problem = nullptr);

  UserDicService_JK(std::unique_ptr<const DicLanguage_JK> language, std::string system_dic_stem)
      : language_(std::move(language)), system_(std::move(system_dic_stem)) {}

  UserDicContext Context(Engine_JK& engine) { return {engine, *language_, system_, files_}; }
  const DicLanguage_JK& language() const { return *language_; }

 private:
  std::unique_ptr<const DicLanguage_JK> language_;
  SystemDicAccess_JK system_;
  PosixDicFileOps files_;
};

}  // namespace qvt::jk
