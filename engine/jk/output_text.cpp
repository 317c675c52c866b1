/*
 * Encodes engine text for the caller's code page, leaving size limits and the terminator to
 * WriteOutput.
 */
#include "engine/jk/output_text.h"

#include "engine/jk/input_text.h"
#include "platform/code_page.h"

namespace qvt::jk {

bool EncodeOutput(const TextCodec& codec, std::string_view engine_text, int code_page, std::string& encoded) {
  switch (code_page) {
    case kCodePageEngine: encoded = engine_text; return true;
    case kCodePageKs: encoded = codec.EngineToKs(engine_text); return true;
    case kCodePageUtf8:
    case kCodePageUtf16: {
      // Unicode is reached through the KS bytes: B0 A1 becomes U+AC00, then EA B0 80 in UTF-8 or
      // 00 AC in UTF-16.
      const std::u16string wide = platform::to_utf16(codec.EngineToKs(engine_text), platform::CodePage::Cp949).text;
      encoded = code_page == kCodePageUtf8 ? platform::from_utf16(wide, platform::CodePage::Utf8).bytes
                                           : platform::utf16_to_le_bytes(wide);
      return true;
    }
    default: return false;
  }
}

}  // namespace qvt::jk
