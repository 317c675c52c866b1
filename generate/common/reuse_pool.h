#pragma once
// Objects a call borrows and gives back for a later call, for work objects
// too large to build afresh on every call (a generator's sentence). Calls
// on several threads at once each get an object of their own; the pool
// keeps as many as were ever out at once.
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace qvt::gen {

template <class T>
class ReusePool {
 public:
  class Loan {
   public:
    Loan(ReusePool& pool, std::unique_ptr<T> object) : pool_(pool), object_(std::move(object)) {}
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan() { pool_.GiveBack(std::move(object_)); }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_.get(); }

   private:
    ReusePool& pool_;
    std::unique_ptr<T> object_;
  };

  // An object given back earlier, else one `make` builds.
  template <class Make>
  Loan Borrow(Make make) {
    {
      const std::lock_guard lock(mutex_);
      if (!free_.empty()) {
        std::unique_ptr<T> object = std::move(free_.back());
        free_.pop_back();
        return Loan(*this, std::move(object));
      }
    }
    return Loan(*this, make());
  }

 private:
  void GiveBack(std::unique_ptr<T> object) {
    if (!object) return;
    const std::lock_guard lock(mutex_);
    try {
      free_.push_back(std::move(object));
    } catch (...) {
      // Without room to keep it the object is simply dropped.
    }
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<T>> free_;
};

}  // namespace qvt::gen
