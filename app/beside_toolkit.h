// Work on a thread of its own beside the toolkit's start-up: what it can do at once, and
// the rest once the application object exists, which much of the toolkit needs. The main
// thread meanwhile makes the application object (mostly waiting for the X server) and the
// windows.
#pragma once

#include <future>
#include <utility>

namespace app {

// Puts the calling thread behind the main thread and the X server, which have the
// application object and the windows to make meanwhile, and whose round trips the first
// window waits for: at a lower priority, and on a machine of two or three cores on the
// last one it may run on, leaving them the others.
void stepBehindMainThread();

template <typename Result>
class BesideToolkit {
 public:
  // Starts `work` on the thread, called with a function that waits until the toolkit is
  // ready and says whether it ever was (false if this is done with before).
  template <typename Work>
  explicit BesideToolkit(Work work) {
    result_ = std::async(std::launch::async,
                         [work = std::move(work), toolkit = toolkit_.get_future().share()] {
                           stepBehindMainThread();
                           return work([&toolkit] { return toolkit.get(); });
                         });
  }
  ~BesideToolkit() {
    if (!toolkitSaid_) toolkit_.set_value(false);
    if (result_.valid()) result_.wait();
  }
  BesideToolkit(const BesideToolkit&) = delete;
  BesideToolkit& operator=(const BesideToolkit&) = delete;

  // The application object exists.
  void toolkitReady() {
    if (!toolkitSaid_) toolkit_.set_value(true);
    toolkitSaid_ = true;
  }
  // The work's result, once it is done; the toolkit is then ready. Empty after the first
  // call.
  Result take() {
    toolkitReady();
    return result_.valid() ? result_.get() : Result();
  }

 private:
  std::promise<bool> toolkit_;
  bool toolkitSaid_ = false;
  std::future<Result> result_;
};

}  // namespace app
