#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>

#include "platform/clock.h"

namespace zt::sim {

// A clock whose time moves only when someone sleeps on it (or a test advances it), so a test runs a device's
// seconds at once. With automatic advance (the default) a sleep moves time forward to the earliest deadline of
// all sleepers at once; several threads sleeping together wake one after another in the order of their deadlines
// (equal deadlines in the order they went to sleep). With manual advance, sleepers wait until advance() reaches
// their deadline.
class VirtualClock final : public platform::IClock {
  public:
    enum class Mode { AutoAdvance, Manual };

    explicit VirtualClock(Mode mode = Mode::AutoAdvance);

    time_point now() const override;
    void sleep(duration d) override;

    // Moves time forward by d and wakes every sleeper whose deadline is reached, in deadline order.
    void advance(duration d);
    // The number of threads sleeping on the clock right now.
    int sleepers() const;
    // Waits (in real time) until at least n threads are sleeping; for tests that start threads.
    void waitForSleepers(int n) const;

  private:
    using Key = std::pair<time_point, std::uint64_t>;

    const Mode mode_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    time_point now_{};
    std::uint64_t nextTicket_ = 0;
    std::map<Key, bool> waiting_;  // deadline, ticket -> woken
};

}  // namespace zt::sim
