#pragma once
// Message boxes and beeps, the way a library tells the user about a failure.
//
// Code that reports to the user takes a Notifier& and never talks to a
// window system itself: tests pass a RecordingNotifier and look at what was
// shown; libraries without a window use StderrNotifier. Implementations must
// be safe to call from several threads at once.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qvt::platform {

enum class NotifyIcon { None, Information, Warning, Error, Question };

// The beep that goes with each kind of message.
enum class BeepKind { Default, Information, Warning, Error };

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Shows a message and returns the button the user chose. Texts are UTF-8.
  virtual MessageAnswer message_box(std::string_view title, std::string_view text, NotifyIcon icon,
                                    MessageButtons buttons = MessageButtons::Ok) = 0;
  virtual void beep(BeepKind kind) = 0;
};

// Writes every message as one line to standard error and answers with the
// first button (Ok or Yes); beeps are silent. Stateless.
class StderrNotifier final : public Notifier {
 public:
  MessageAnswer message_box(std::string_view title, std::string_view text, NotifyIcon icon,
                            MessageButtons buttons = MessageButtons::Ok) override;
  void beep(BeepKind) override {}
};

// Records every call in order and answers message boxes with the scripted
// answers (then with the first button). Internally locked.
class RecordingNotifier final : public Notifier {
 public:
  struct Event {
    enum class Kind { MessageBox, Beep } kind;
    std::string title;  // empty for beeps
    std::string text;
    NotifyIcon icon = NotifyIcon::None;
    BeepKind beep = BeepKind::Default;

    bool operator==(const Event&) const = default;
  };

  MessageAnswer message_box(std::string_view title, std::string_view text, NotifyIcon icon,
                            MessageButtons buttons = MessageButtons::Ok) override;
  void beep(BeepKind kind) override;

  void script_answers(std::vector<MessageAnswer> answers);
  std::vector<Event> events() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  std::vector<MessageAnswer> answers_;  // next answer at the front
};

// The answer a box gives when nobody chooses: its first button.
MessageAnswer first_button(MessageButtons buttons);

}  // namespace qvt::platform
