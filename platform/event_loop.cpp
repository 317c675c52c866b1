/*
 * Delivers messages to handlers kept by target id. post puts a message on a locked queue; pump_one
 * takes one out, or makes one from a due timer, and passes it to dispatch, which restarts the idle
 * count and calls the handler. send skips the queue and the idle count. Handlers run with
 * queue_mutex_ released, so they can call back into the loop, while timers and idle state have no
 * lock and stay with the loop's thread.
 */
#include "platform/event_loop.h"

#include <optional>
#include <utility>

namespace qvt::platform {
namespace {

thread_local EventLoop* current_loop = nullptr;

}  // namespace

EventLoop::EventLoop() {
  if (current_loop == nullptr) current_loop = this;
}

EventLoop::~EventLoop() {
  // make_current may have installed another loop, whose pointer must survive this one's end.
  if (current_loop == this) current_loop = nullptr;
}

EventLoop* EventLoop::current() { return current_loop; }

void EventLoop::make_current() { current_loop = this; }

bool has_pending_message() {
  EventLoop* loop = EventLoop::current();
  return loop != nullptr && loop->has_pending();
}

TargetId EventLoop::add_target(MessageHandler handler) {
  std::lock_guard lock(queue_mutex_);
  const TargetId id = next_target_++;
  handlers_.emplace(id, std::move(handler));
  return id;
}

void EventLoop::remove_target(TargetId target) {
  {
    std::lock_guard lock(queue_mutex_);
    handlers_.erase(target);
  }
  std::erase_if(timers_, [target](const auto& entry) { return entry.second.target == target; });
}

bool EventLoop::has_target(TargetId target) const {
  std::lock_guard lock(queue_mutex_);
  return handlers_.contains(target);
}

bool EventLoop::post(TargetId target, std::uint32_t message, std::int64_t wparam,
                     std::vector<std::uint8_t> payload, std::int64_t lparam) {
  {
    std::lock_guard lock(queue_mutex_);
    // Checked under the same lock as the push, so the target cannot be removed in between.
    if (!handlers_.contains(target)) return false;
    queue_.push_back(Message{target, message, wparam, lparam, std::move(payload)});
  }
  // Called after the lock is released, since an override that calls has_queued_message takes the
  // same non-recursive mutex.
  on_posted();
  return true;
}

std::int64_t EventLoop::send(TargetId target, std::uint32_t message, std::int64_t wparam,
                             std::span<const std::uint8_t> payload, std::int64_t lparam) {
  const MessageHandler handler = find_handler(target);
  if (!handler) return 0;
  return handler(Message{target, message, wparam, lparam, {payload.begin(), payload.end()}});
}

MessageHandler EventLoop::find_handler(TargetId target) const {
  std::lock_guard lock(queue_mutex_);
  const auto it = handlers_.find(target);
  // A copy, so the handler may remove its own target while it runs.
  return it == handlers_.end() ? MessageHandler{} : it->second;
}

bool EventLoop::has_queued_message() const {
  std::lock_guard lock(queue_mutex_);
  return !queue_.empty();
}

bool EventLoop::has_due_timer() const {
  Clock::time_point due;
  // due is unset when no timer runs, so it may only be read after next_timer_due returned true.
  return next_timer_due(due) && due <= now();
}

bool EventLoop::next_timer_due(Clock::time_point& when) const {
  bool any = false;
  for (const auto& [id, timer] : timers_) {
    if (!any || timer.due < when) when = timer.due;
    any = true;
  }
  return any;
}

bool EventLoop::has_pending() { return has_queued_message() || has_due_timer(); }

bool EventLoop::pump_one() {
  std::optional<Message> next;
  {
    std::lock_guard lock(queue_mutex_);
    if (!queue_.empty()) {
      next = std::move(queue_.front());
      queue_.pop_front();
    }
  }
  if (!next) {
    const Clock::time_point at = now();
    for (auto& [id, timer] : timers_) {
      if (timer.due > at) continue;
      // Counted from now, not from the missed due time: a 100 ms timer due at 100 but served at
      // 349 is next due at 449. Setting it before dispatch lets the handler stop the timer.
      timer.due = at + timer.interval;
      next = Message{timer.target, kTimerMessage, static_cast<std::int64_t>(id), 0, {}};
      break;
    }
  }
  if (!next) return false;
  dispatch(*next);
  return true;
}

void EventLoop::dispatch(const Message& message) {
  restart_idle();
  if (const MessageHandler handler = find_handler(message.target)) handler(message);
}

void EventLoop::set_idle_hook(IdleHook hook) { idle_hook_ = std::move(hook); }

bool EventLoop::idle_once() {
  if (idle_done_ || has_pending()) return false;
  // With a hook that returns count < 2, the calls get 0, 1 and 2, and the third ends the round.
  // Without a hook, the first call ends it and still returns true.
  if (idle_hook_ && idle_hook_(idle_count_)) {
    ++idle_count_;
  } else {
    idle_done_ = true;
  }
  return true;
}

TimerId EventLoop::start_timer(TargetId target, std::chrono::milliseconds interval) {
  if (!has_target(target)) return 0;
  // A zero interval would leave the timer due again at the very moment it was served.
  if (interval < std::chrono::milliseconds{1}) interval = std::chrono::milliseconds{1};
  const TimerId id = next_timer_++;
  timers_.emplace(id, Timer{target, interval, now() + interval});
  return id;
}

void EventLoop::stop_timer(TimerId timer) { timers_.erase(timer); }

// Outside input holds back idle_once but gives pump_one nothing to dispatch, so run_until_idle
// stops once messages and due timers are served.
bool FakeEventLoop::has_pending() { return outside_input_ || EventLoop::has_pending(); }

int FakeEventLoop::run_until_idle(int max_steps) {
  int steps = 0;
  while (steps < max_steps && (pump_one() || idle_once())) ++steps;
  return steps;
}

}  // namespace qvt::platform
