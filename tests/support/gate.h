#pragma once
// Holds a simulated device at one step until released, so that a test can look at the window while a transfer
// runs on its worker.
#include <condition_variable>
#include <mutex>

namespace zt::test {

class Gate {
  public:
    // Called on the worker: notes that the step is reached and waits until open() is called.
    void wait() {
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    bool reached() {
        std::lock_guard lock(mutex_);
        return reached_;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool open_ = false;
};

}  // namespace zt::test
