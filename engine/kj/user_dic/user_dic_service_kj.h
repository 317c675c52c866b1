#pragma once
// UserDicService_KJ: the parts the Korean-to-Japanese dictionary functions
// share across calls, made once beside the engine: the code converter, the
// system dictionary of the word look-up and the file operations.
//
// Owned by the library next to its engine and destroyed before it. Any
// thread may make contexts at once; the system dictionary inside is used
// only under the engine's system-dictionary slot lock.
#include <memory>
#include <string>

#include "engine/kj/user_dic/user_dic_context_kj.h"

namespace qvt::kj {

class UserDicService_KJ {
 public:
  // Nothing (and why) when the tables compiled into the library are damaged.
  static std::unique_ptr<UserDicService_KJ> Make(const frame::EngineFolders& folders, std::string* problem = nullptr);

  UserDicService_KJ(engine::EngineCodec_KJ codec, std::string system_dic_stem)
      : codec_(std::move(codec)), system_(std::move(system_dic_stem)) {}

  UserDicContext_KJ Context(DicHost& host) { return {host, codec_, system_, files_}; }
  const engine::EngineCodec_KJ& codec() const { return codec_; }

 private:
  engine::EngineCodec_KJ codec_;
  SystemDicAccess_KJ system_;
  user_dic::PosixDicFileOps files_;
};

}  // namespace qvt::kj
