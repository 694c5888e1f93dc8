#include "sim/virtual_clock.h"

namespace zt::sim {

VirtualClock::VirtualClock(Mode mode) : mode_(mode), now_(std::chrono::hours(1)) {}

platform::IClock::time_point VirtualClock::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void VirtualClock::sleep(duration d) {
    // A deadline already reached needs no wake-up, also in manual mode.
    if (d <= duration::zero()) return;
    std::unique_lock lock(mutex_);
    const Key key{now_ + d, nextTicket_++};
    waiting_.emplace(key, false);
    changed_.notify_all();
    for (;;) {
        auto it = waiting_.find(key);
        if (it->second) break;
        // Only the earliest sleeper moves time, so sleepers wake in deadline order.
        if (mode_ == Mode::AutoAdvance && waiting_.begin() == it) {
            if (now_ < key.first) now_ = key.first;
            break;
        }
        changed_.wait(lock);
    }
    waiting_.erase(key);
    changed_.notify_all();
}

void VirtualClock::advance(duration d) {
    std::unique_lock lock(mutex_);
    const time_point target = now_ + d;
    // Wake the sleepers one at a time, each seeing time at its own deadline.
    for (;;) {
        auto it = waiting_.begin();
        while (it != waiting_.end() && it->second) ++it;
        if (it == waiting_.end() || it->first.first > target) break;
        if (now_ < it->first.first) now_ = it->first.first;
        it->second = true;
        const Key key = it->first;
        changed_.notify_all();
        changed_.wait(lock, [&] { return waiting_.find(key) == waiting_.end(); });
    }
    if (now_ < target) now_ = target;
}

int VirtualClock::sleepers() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(waiting_.size());
}

void VirtualClock::waitForSleepers(int n) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return static_cast<int>(waiting_.size()) >= n; });
}

}  // namespace zt::sim
