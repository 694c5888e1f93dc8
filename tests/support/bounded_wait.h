#pragma once
// Waiting for work of a real thread that no virtual clock drives (a download from the loopback server): the
// condition is looked at every millisecond, and the wait gives up after a bound so that a test fails instead of
// hanging.
#include <chrono>
#include <thread>

namespace zt::test {

template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zt::test
