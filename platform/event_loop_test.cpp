/*
 * Checks the loop's promises on a FakeEventLoop, whose clock stands still until advance is called,
 * so timer results do not depend on real time. Handlers and idle hooks record what reaches them in
 * local variables, and the tests compare those records after single pump_one or idle_once calls or
 * a whole run_until_idle. The last test also covers the per-thread current loop, using a second
 * loop and a second thread.
 */
#include "platform/event_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace qvt::platform {
namespace {

using std::chrono::milliseconds;

TEST(EventLoop, PostedMessagesArriveInOrderWithTheirPayload) {
  FakeEventLoop loop;
  std::vector<Message> seen;
  const TargetId frame = loop.add_target([&](const Message& m) {
    seen.push_back(m);
    return 0;
  });
  // The trailing zero byte shows that the payload keeps its full length and is not cut like a C
  // string.
  EXPECT_TRUE(loop.post(frame, kUserMessage + 13, 1, {'a', 'b', 0}, 7));
  EXPECT_TRUE(loop.post(frame, kUserMessage + 11));
  EXPECT_FALSE(loop.post(frame + 100, kUserMessage));
  EXPECT_TRUE(loop.has_pending());
  EXPECT_TRUE(loop.has_pending()) << "looking removes nothing";
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(loop.pump_one());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].message, kUserMessage + 13);
  EXPECT_EQ(seen[0].wparam, 1);
  EXPECT_EQ(seen[0].lparam, 7);
  EXPECT_EQ(seen[0].payload, (std::vector<std::uint8_t>{'a', 'b', 0}));
  EXPECT_TRUE(loop.pump_one());
  EXPECT_FALSE(loop.pump_one());
  EXPECT_FALSE(loop.has_pending());
}

TEST(EventLoop, SendAnswersAtOnceAndPostFromAHandlerWaitsItsTurn) {
  FakeEventLoop loop;
  std::vector<std::uint32_t> order;
  // Captured by reference and filled in below, because the frame's handler needs the view's id
  // before that target exists.
  TargetId view = kNoTarget;
  const TargetId frame = loop.add_target([&](const Message& m) -> std::int64_t {
    order.push_back(m.message);
    // Posting from inside send only queues message 3, so order still holds just 1 when send
    // returns.
    if (m.message == 1) loop.post(view, 3);
    return static_cast<std::int64_t>(m.payload.size()) * 10;
  });
  view = loop.add_target([&](const Message& m) {
    order.push_back(m.message);
    return 0;
  });
  const std::uint8_t bytes[] = {1, 2, 3};
  // Three payload bytes times 10 give the answer 30.
  EXPECT_EQ(loop.send(frame, 1, 0, bytes), 30);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(loop.send(view + 50, 1), 0) << "an unknown target answers 0";
  loop.run_until_idle();
  EXPECT_EQ(order, (std::vector<std::uint32_t>{1, 3}));
}

TEST(EventLoop, MessagesForARemovedTargetAreDropped) {
  FakeEventLoop loop;
  int calls = 0;
  const TargetId t = loop.add_target([&](const Message&) { return ++calls; });
  loop.post(t, kUserMessage);
  loop.remove_target(t);
  // Taking the message off the queue counts as a step even though no handler is left to receive
  // it.
  EXPECT_TRUE(loop.pump_one());
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(loop.has_target(t));
}

TEST(EventLoop, IdleCounterCountsUpAndRestartsAfterAMessage) {
  FakeEventLoop loop;
  std::vector<int> counts;
  loop.set_idle_hook([&](int count) {
    counts.push_back(count);
    return count < 2;  // asks for more until it has seen 2
  });
  const TargetId t = loop.add_target([](const Message&) { return 0; });
  loop.run_until_idle();
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(loop.idle_once()) << "the hook said it was done; no call until a message";
  loop.post(t, kUserMessage);
  EXPECT_FALSE(loop.idle_once()) << "no idle call while a message waits";
  // One message is dispatched first, which sets the count back to 0, and then the hook runs
  // through 0, 1 and 2 again.
  loop.run_until_idle();
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(EventLoop, OutsideInputCountsAsPendingAndHoldsIdle) {
  FakeEventLoop loop;
  int idles = 0;
  loop.set_idle_hook([&](int) {
    ++idles;
    return false;
  });
  loop.set_outside_input(true);
  EXPECT_TRUE(loop.has_pending());
  EXPECT_FALSE(loop.idle_once());
  loop.set_outside_input(false);
  // The result says that a call was made, not what the hook answered; the hook itself returned
  // false.
  EXPECT_TRUE(loop.idle_once());
  EXPECT_EQ(idles, 1);
}

TEST(EventLoop, TimersFireWhenDueOnceEvenWhenLateAndAfterPostedMessages) {
  FakeEventLoop loop;
  std::vector<std::string> seen;
  const TargetId t = loop.add_target([&](const Message& m) {
    seen.push_back(m.message == kTimerMessage ? "timer" + std::to_string(m.wparam) : "post");
    return 0;
  });
  const TimerId timer = loop.start_timer(t, milliseconds{100});
  ASSERT_NE(timer, 0u);
  EXPECT_EQ(loop.start_timer(t + 9, milliseconds{100}), 0u);
  // One millisecond short of the due time at 100.
  loop.advance(milliseconds{99});
  EXPECT_FALSE(loop.has_pending());
  // The clock now stands at 349, past the due times 100, 200 and 300, yet a single timer message
  // is expected, after the posted one.
  loop.advance(milliseconds{250});  // late by more than two intervals
  loop.post(t, kUserMessage);
  EXPECT_TRUE(loop.has_pending());
  loop.run_until_idle();
  EXPECT_EQ(seen, (std::vector<std::string>{"post", "timer" + std::to_string(timer)}));
  // Serving the timer at 349 made it due again at 449, which is exactly now, so only stop_timer
  // can make has_pending false.
  loop.advance(milliseconds{100});
  loop.stop_timer(timer);
  EXPECT_FALSE(loop.has_pending());
}

TEST(EventLoop, RemovingATargetStopsItsTimers) {
  FakeEventLoop loop;
  const TargetId t = loop.add_target([](const Message&) { return 0; });
  loop.start_timer(t, milliseconds{10});
  loop.remove_target(t);
  // Well past the 10 ms interval, so a timer that outlived its target would show up as pending.
  loop.advance(milliseconds{50});
  EXPECT_FALSE(loop.has_pending());
}

TEST(EventLoop, TheThreadsCurrentLoopAnswersThePendingQuestion) {
  EXPECT_FALSE(has_pending_message()) << "no loop on this thread";
  {
    FakeEventLoop first;
    FakeEventLoop second;
    EXPECT_EQ(EventLoop::current(), &first) << "the first loop of the thread stays current";
    const TargetId t = first.add_target([](const Message&) { return 0; });
    first.post(t, kUserMessage);
    EXPECT_TRUE(has_pending_message());
    second.make_current();
    // The message still waits in first, but the question now goes to second, whose queue is empty.
    EXPECT_FALSE(has_pending_message());
    second.set_outside_input(true);
    EXPECT_TRUE(has_pending_message());
    // Starts as true so that the false checked below must have been written by the thread.
    bool other_thread = true;
    std::thread([&] { other_thread = has_pending_message(); }).join();
    EXPECT_FALSE(other_thread) << "another thread has its own queue";
  }
  // second is destroyed first and, being current, clears the pointer; first is not put back in its
  // place.
  EXPECT_EQ(EventLoop::current(), nullptr);
}

}  // namespace
}  // namespace qvt::platform
