/*
 * Opens the dictionary on demand, searches it and turns failures into message text.
 */
#include "engine/jk/user_dic/system_dic_access.h"

namespace qvt::jk {

std::int32_t SystemDicAccess_JK::SearchWords(std::string_view word, std::size_t min_length,
                                             std::span<std::uint8_t> out, std::string& message) {
  std::int32_t rc = dic_.IsOpen() ? 0 : dic_.Open(stem_);
  if (rc == 0) rc = dic_.SearchWords(word, min_length, out);
  // Full output is no failure: the code is returned without a message.
  if (rc < 0 && rc != engine::kSysDicOutputFull) message = dic_.ReportError(rc);
  return rc;
}

}  // namespace qvt::jk
