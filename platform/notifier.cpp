/*
 * Two ways to report a message without a window: one formats it as a line for standard error, the
 * other stores it for later inspection. Neither waits for a user, so both fall back on
 * first_button for the answer.
 */
#include "platform/notifier.h"

#include <unistd.h>

namespace qvt::platform {
namespace {

std::string_view icon_word(NotifyIcon icon) {
  switch (icon) {
    case NotifyIcon::Information: return "information";
    case NotifyIcon::Warning: return "warning";
    case NotifyIcon::Error: return "error";
    case NotifyIcon::Question: return "question";
    case NotifyIcon::None: break;
  }
  return "message";
}

}  // namespace

MessageAnswer first_button(MessageButtons buttons) {
  return (buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel)
             ? MessageAnswer::Yes
             : MessageAnswer::Ok;
}

MessageAnswer StderrNotifier::message_box(std::string_view title, std::string_view text,
                                          NotifyIcon icon, MessageButtons buttons) {
  std::string line;
  // 16 covers the longest icon word, "information" (11), plus " [", "] " and the newline (5).
  line.reserve(title.size() + text.size() + 16);
  line += icon_word(icon);
  line += " [";
  line += title;
  line += "] ";
  line += text;
  line += '\n';
  // One write per message keeps lines of concurrent callers whole.
  std::string_view rest = line;
  // A short write goes on with the remainder; an error drops the rest, and the caller still gets
  // an answer.
  while (!rest.empty()) {
    ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (written <= 0) break;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return first_button(buttons);
}

// Event and answer are handled under one lock, so concurrent calls use up the script in the order
// they are recorded. A scripted answer is not checked against `buttons`.
MessageAnswer RecordingNotifier::message_box(std::string_view title, std::string_view text,
                                             NotifyIcon icon, MessageButtons buttons) {
  std::lock_guard lock(mutex_);
  events_.push_back({Event::Kind::MessageBox, std::string(title), std::string(text), icon,
                     BeepKind::Default});
  if (answers_.empty()) return first_button(buttons);
  MessageAnswer answer = answers_.front();
  answers_.erase(answers_.begin());
  return answer;
}

void RecordingNotifier::beep(BeepKind kind) {
  std::lock_guard lock(mutex_);
  events_.push_back({Event::Kind::Beep, {}, {}, NotifyIcon::None, kind});
}

// Replaces answers still waiting instead of adding to them.
void RecordingNotifier::script_answers(std::vector<MessageAnswer> answers) {
  std::lock_guard lock(mutex_);
  answers_ = std::move(answers);
}

// Returns a copy, which later calls cannot change.
std::vector<RecordingNotifier::Event> RecordingNotifier::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void RecordingNotifier::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  answers_.clear();
}

}  // namespace qvt::platform
