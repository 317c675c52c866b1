/*
 * Warns with a beep for every non-empty text, and adds the message box only when show_messages is
 * on.
 */
#include "engine/jk/user_dic/user_dic_context.h"

namespace qvt::jk {

void UserDicContext::Report(std::string_view text) const {
  if (text.empty()) return;
  engine.notifier().beep(platform::BeepKind::Warning);
  if (engine.options()->show_messages)
    engine.notifier().message_box("QKJKDLL", text, platform::NotifyIcon::Warning);
}

}  // namespace qvt::jk
