#pragma once
// The translation log: an optional append-only file that the run driver, the
// DDE service and the main frame write markers into. Each write is one
// open-append-close, so several writers and an outside reader never see a
// torn entry of their own; a log that cannot be opened is skipped.
#include <string>
#include <string_view>

namespace qvt::editor {

inline constexpr std::string_view kLogJobEnd = "<<JC_END>>\n";
inline constexpr std::string_view kLogJobAbend = "<<JC_ABEND>>\n";
inline constexpr std::string_view kLogTerminate = "<<JC_TERMINATE>>\n";

// Appends the bytes as they are (no terminator, no line end added) to
// `path`, created readable and writable by its owner only; nothing when the
// path is empty.
void WriteTranslationLog(const std::string& path, std::string_view text);

}  // namespace qvt::editor
