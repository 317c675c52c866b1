/*
 * Beeps for each non-empty failure text and adds a message box only if the host allows boxes.
 */
#include "engine/user_dic/dic_host.h"

namespace qvt::user_dic {

void ReportToUser(const DicHost& host, std::string_view text) {
  if (text.empty()) return;
  host.notifier().beep(platform::BeepKind::Warning);
  if (host.show_messages()) host.notifier().message_box(host.library_name(), text, platform::NotifyIcon::Warning);
}

}  // namespace qvt::user_dic
