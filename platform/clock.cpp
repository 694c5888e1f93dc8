/*
 * Backs IClock with std::chrono::steady_clock, through one shared instance built on the first
 * steadyClock() call.
 */
#include "platform/clock.h"

#include <thread>

namespace zt::platform {

IClock::time_point SteadyClock::now() const {
    return std::chrono::time_point_cast<duration>(std::chrono::steady_clock::now());
}

// A zero or negative duration returns at once.
void SteadyClock::sleep(duration d) {
    if (d > duration::zero()) std::this_thread::sleep_for(d);
}

IClock& steadyClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace zt::platform
