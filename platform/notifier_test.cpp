/*
 * Checks the recording notifier's event list and scripted answers, and the exact text that the
 * other one writes to standard error.
 */
#include "platform/notifier.h"

#include <gtest/gtest.h>

namespace qvt::platform {
namespace {

using Event = RecordingNotifier::Event;

TEST(Notifier, RecordsBeepsAndBoxesInOrder) {
  RecordingNotifier notifier;
  notifier.beep(BeepKind::Error);
  EXPECT_EQ(notifier.message_box("QVT", "no memory", NotifyIcon::Error), MessageAnswer::Ok);
  // Each event fills just the fields of its own kind: the beep has empty texts and no icon, the
  // box keeps the default beep.
  const std::vector<Event> expected{
      {Event::Kind::Beep, "", "", NotifyIcon::None, BeepKind::Error},
      {Event::Kind::MessageBox, "QVT", "no memory", NotifyIcon::Error, BeepKind::Default},
  };
  EXPECT_EQ(notifier.events(), expected);
  notifier.clear();
  EXPECT_TRUE(notifier.events().empty());
}

// Two scripted answers serve four boxes, so the third and fourth show the fallback: Yes for YesNo,
// Ok for OkCancel.
TEST(Notifier, ScriptedAnswersThenFirstButton) {
  RecordingNotifier notifier;
  notifier.script_answers({MessageAnswer::No, MessageAnswer::Cancel});
  EXPECT_EQ(notifier.message_box("t", "a", NotifyIcon::Question, MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(notifier.message_box("t", "b", NotifyIcon::Question, MessageButtons::YesNoCancel),
            MessageAnswer::Cancel);
  EXPECT_EQ(notifier.message_box("t", "c", NotifyIcon::Question, MessageButtons::YesNo), MessageAnswer::Yes);
  EXPECT_EQ(notifier.message_box("t", "d", NotifyIcon::Warning, MessageButtons::OkCancel), MessageAnswer::Ok);
}

TEST(Notifier, StderrNotifierWritesOneLine) {
  StderrNotifier notifier;
  testing::internal::CaptureStderr();
  EXPECT_EQ(notifier.message_box("Engine", "翻訳できませんでした。", NotifyIcon::Error), MessageAnswer::Ok);
  // Beeps inside the capture, so the comparison below also proves that a beep writes nothing.
  notifier.beep(BeepKind::Warning);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error [Engine] 翻訳できませんでした。\n");
}

}  // namespace
}  // namespace qvt::platform
