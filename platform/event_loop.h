#pragma once
// The message queue that a program's user-interface thread runs on.
//
// Windows of a program register as targets and receive messages: `post`
// queues one (the payload is an owned buffer that travels with it, so no
// shared memory block has to be freed by the receiver), `send` hands it to
// the target at once and returns its answer. When the queue is empty the
// loop calls the idle hook with the idle counter: 0 on the first call after a
// message, then 1, 2... for as long as the hook asks for more; any message
// starts the count at 0 again. Timers post `kTimerMessage` to their target.
//
// EventLoop keeps the queue, the targets and the timers; a subclass decides
// how time passes and what else counts as waiting input. FakeEventLoop is
// stepped by tests with a clock of its own; the GLib loop of the window
// programs lives in platform/gtk/. `post` may be called from any thread;
// everything else belongs to the thread that runs the loop. A handler may
// post, send and add or remove targets while it runs.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <vector>

namespace qvt::platform {

using TargetId = std::uint32_t;
using TimerId = std::uint32_t;
inline constexpr TargetId kNoTarget = 0;

// Message numbers that the platform itself delivers. Programs number their
// own messages from kUserMessage up.
inline constexpr std::uint32_t kCopyDataMessage = 0x004A;  // payload: the copied bytes, wparam: data id
inline constexpr std::uint32_t kTimerMessage = 0x0113;     // wparam: the timer id
inline constexpr std::uint32_t kUserMessage = 0x0400;

struct Message {
  TargetId target = kNoTarget;
  std::uint32_t message = 0;
  std::int64_t wparam = 0;
  std::int64_t lparam = 0;
  std::vector<std::uint8_t> payload;
};

// Answers a message; the result is what `send` returns (posted messages
// drop it). A target that does not know a message answers 0.
using MessageHandler = std::function<std::int64_t(const Message&)>;

// Called with the idle counter; true asks for one more idle call.
using IdleHook = std::function<bool(int count)>;

class EventLoop {
 public:
  using Clock = std::chrono::steady_clock;

  // A loop becomes its thread's current loop when the thread has none.
  EventLoop();
  virtual ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The loop of the calling thread, for code that looks at "its" queue
  // without being handed a loop; null when the thread has none.
  static EventLoop* current();
  void make_current();

  TargetId add_target(MessageHandler handler);
  // Queued messages for a removed target are dropped when their turn comes;
  // its timers stop.
  void remove_target(TargetId target);
  bool has_target(TargetId target) const;

  // Queues a message; false when the target does not exist. Thread-safe.
  bool post(TargetId target, std::uint32_t message, std::int64_t wparam = 0,
            std::vector<std::uint8_t> payload = {}, std::int64_t lparam = 0);
  // Hands the message to the target now, on the calling thread; 0 when the
  // target does not exist.
  std::int64_t send(TargetId target, std::uint32_t message, std::int64_t wparam = 0,
                    std::span<const std::uint8_t> payload = {}, std::int64_t lparam = 0);

  // True when a posted message, a due timer or (in a window program) user
  // input waits. Removes nothing.
  virtual bool has_pending();

  // Dispatches the first waiting message or due timer; false when none waited.
  bool pump_one();

  void set_idle_hook(IdleHook hook);
  // One idle call, when the queue is empty and the hook has not yet said it
  // is done since the last message; false when no call was due.
  bool idle_once();
  int idle_count() const { return idle_count_; }
  // True when idle_once would call the hook now.
  bool idle_due() { return !idle_done_ && !has_pending(); }

  // A repeating timer sending kTimerMessage with wparam = the id to `target`
  // every `interval` (at least 1 ms). A due timer is served only when no
  // posted message waits, and a late one fires once, not once per missed
  // interval. Ids start at 1; 0 when the target does not exist.
  TimerId start_timer(TargetId target, std::chrono::milliseconds interval);
  void stop_timer(TimerId timer);

 protected:
  virtual Clock::time_point now() const { return Clock::now(); }
  // Told when a message is queued, from the posting thread, so a real loop
  // can wake up its thread.
  virtual void on_posted() {}
  // The time the earliest timer comes due; false when no timer runs.
  bool next_timer_due(Clock::time_point& when) const;
  bool has_queued_message() const;
  bool has_due_timer() const;
  // A message that reached a window without passing through this loop (user
  // input in a window program) restarts the idle count like any other.
  void restart_idle() {
    idle_count_ = 0;
    idle_done_ = false;
  }

 private:
  struct Timer {
    TargetId target;
    std::chrono::milliseconds interval;
    Clock::time_point due;
  };

  MessageHandler find_handler(TargetId target) const;
  void dispatch(const Message& message);

  mutable std::mutex queue_mutex_;  // guards queue_ and handlers_
  std::deque<Message> queue_;
  std::map<TargetId, MessageHandler> handlers_;
  TargetId next_target_ = 1;
  std::map<TimerId, Timer> timers_;
  TimerId next_timer_ = 1;
  IdleHook idle_hook_;
  int idle_count_ = 0;
  bool idle_done_ = false;
};

// True when a message waits in the calling thread's loop (see has_pending);
// false for a thread without a loop.
bool has_pending_message();

// A loop whose clock only moves when the test says so; nothing runs until
// the test pumps.
class FakeEventLoop final : public EventLoop {
 public:
  void advance(std::chrono::milliseconds by) { now_ += by; }
  // Pumps until the queue is empty and the idle hook has said it is done
  // (or `max_steps` dispatches and idle calls); returns the steps taken.
  int run_until_idle(int max_steps = 10000);
  // Makes has_pending() report outside input (a key press, say) until cleared.
  void set_outside_input(bool waiting) { outside_input_ = waiting; }

  bool has_pending() override;

 protected:
  Clock::time_point now() const override { return now_; }

 private:
  Clock::time_point now_{};
  bool outside_input_ = false;
};

}  // namespace qvt::platform
