#pragma once
// The options an engine's translations read, published whole.
//
// A configuration replaces the options while translations run; each
// translation takes a snapshot at its start and reads only that, so it never
// sees half of one configuration and half of the next. Any thread may
// publish or take a snapshot at once.
#include <memory>
#include <mutex>

namespace qvt::frame {

template <typename Options>
class OptionsStore {
 public:
  OptionsStore() : current_(std::make_shared<const Options>()) {}

  std::shared_ptr<const Options> snapshot() const {
    std::lock_guard lock(lock_);
    return current_;
  }
  void publish(std::shared_ptr<const Options> options) {
    std::lock_guard lock(lock_);
    current_ = std::move(options);
  }

 private:
  mutable std::mutex lock_;
  std::shared_ptr<const Options> current_;  // under lock_
};

}  // namespace qvt::frame
