/*
 * Beeps for each non-empty text, but shows the box only when messages are on.
 */
#include "engine/common/dic_report.h"

namespace qvt::engine {

void DicReportPort::Warn(std::string_view text) const {
  if (text.empty()) return;
  notifier.beep(platform::BeepKind::Warning);
  if (show_messages) notifier.message_box(title, text, platform::NotifyIcon::Warning);
}

}  // namespace qvt::engine
