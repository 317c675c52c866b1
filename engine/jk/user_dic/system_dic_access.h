#pragma once
// SystemDicAccess_JK: the system dictionary as the word look-up of the
// dictionary functions searches it. Opened on first use and reopened after a
// failure closed it.
//
// Owns its SystemDic_JK. Callers hold the engine's system-dictionary slot
// lock ('4') around every call, which serialises the searches on its one
// read position.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/common/system_dic.h"

namespace qvt::jk {

class SystemDicAccess_JK {
 public:
  explicit SystemDicAccess_JK(std::string stem) : stem_(std::move(stem)) {}

  // SystemDic_JK::SearchWords into `out` (kSysDicOutputFull when the matches
  // filled it); on failure (also of the opening)
  // `message` receives the text that reports it and the dictionary is closed.
  std::int32_t SearchWords(std::string_view word, std::size_t min_length, std::span<std::uint8_t> out,
                           std::string& message);

 private:
  std::string stem_;
  engine::SystemDic_JK dic_;
};

}  // namespace qvt::jk
