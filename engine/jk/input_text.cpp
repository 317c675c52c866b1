/*
 * Fixes code page 932 as the target of the shared source conversion.
 */
#include "engine/jk/input_text.h"

#include "platform/code_page.h"

namespace qvt::jk {

std::string SourceToShiftJis(const char* source, int input_code_page) {
  return frame::SourceInCodePage(source, input_code_page, platform::CodePage::Cp932);
}

}  // namespace qvt::jk
