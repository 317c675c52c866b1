#pragma once
// SystemDicAccess: a system dictionary as the word look-up of the dictionary
// functions searches it. Opened on first use and reopened after a failure
// closed it. `Dic` is SystemDic_JK or SystemDic_KJ.
//
// Owns its dictionary. Callers hold the engine's system-dictionary slot
// lock ('4') around every call, which serialises the searches on its one
// read position.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/system_dic.h"

namespace qvt::user_dic {

template <class Dic>
class SystemDicAccess {
 public:
  explicit SystemDicAccess(std::string stem) : stem_(std::move(stem)) {}

  // SystemDic::SearchWords into `out` (kSysDicOutputFull when the matches
  // filled it); on failure (also of the opening) `message` receives the text
  // that reports it and the dictionary is closed.
  std::int32_t SearchWords(std::string_view word, std::size_t min_length, std::span<std::uint8_t> out,
                           std::string& message) {
    std::int32_t rc = dic_.IsOpen() ? 0 : dic_.Open(stem_);
    if (rc == 0) rc = dic_.SearchWords(word, min_length, out);
    if (rc < 0 && rc != engine::kSysDicOutputFull) message = dic_.ReportError(rc);
    return rc;
  }

 private:
  std::string stem_;
  Dic dic_;
};

}  // namespace qvt::user_dic
