#pragma once
// For tests: a second process that never outlives its test. It is killed
// and reaped on every way out of the test (a failed ASSERT included), and
// the system kills it when the test program itself dies (a time limit
// reached, a crash): a program left running would keep the test's output
// open and hold up the whole run. Waits have a deadline and look at the
// child between turns of whatever the test must keep serving meanwhile.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace qvt::platform::testing {

// How long a test waits at the most for another program to start, answer
// or end: generous, as a program under the sanitizers on a busy machine can
// take many seconds; the limit only guards against a hang.
inline constexpr std::chrono::seconds kPatience{60};

class ChildProcess {
 public:
  // Runs `body` in a copy of this process, which then exits with the int
  // `body` returns.
  template <typename Body>
  static ChildProcess Fork(Body&& body) {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
      DieWithParent(parent);
      ::_exit(body());
    }
    return ChildProcess(pid);
  }

  // Starts the program argv[0] with this process' environment. A program
  // that cannot be started exits with 127.
  static ChildProcess Start(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
      DieWithParent(parent);
      ::execve(args[0], args.data(), environ);
      ::_exit(127);
    }
    return ChildProcess(pid);
  }

  ChildProcess(ChildProcess&& other) noexcept
      : pid_(std::exchange(other.pid_, -1)), status_(other.status_), reaped_(other.reaped_) {}
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess() { Kill(); }

  // The process id, also after the child has ended; -1 when it could not
  // be made.
  pid_t pid() const { return pid_; }

  // True once the child has ended (it is then reaped); never waits.
  bool Ended() {
    if (reaped_ || pid_ <= 0) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    reaped_ = true;
    return true;
  }

  // Waits up to `limit` for the child to end, calling `meanwhile` between
  // looks (it should wait a little itself, as a poll of the test's loop
  // does; without one the wait sleeps a few milliseconds). The exit code;
  // -1 when a signal ended the child, or it did not end in time (it is then
  // killed).
  int WaitExit(std::chrono::milliseconds limit, const std::function<void()>& meanwhile = {}) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Ended()) {
      if (std::chrono::steady_clock::now() > deadline) {
        Kill();
        return -1;
      }
      if (meanwhile) {
        meanwhile();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

  // Ends a child still running, at once, and reaps it.
  void Kill() {
    if (reaped_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
    reaped_ = true;
  }

 private:
  explicit ChildProcess(pid_t pid) : pid_(pid) {}

  // In the child: killed with its parent; a parent gone before this call
  // could not arrange it, so the child ends here.
  static void DieWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
  }

  pid_t pid_ = -1;
  int status_ = -1;
  bool reaped_ = false;
};

}  // namespace qvt::platform::testing
