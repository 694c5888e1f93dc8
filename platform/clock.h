#pragma once
#include <chrono>

namespace zt::platform {

// Every wait of the program goes through a clock, so that tests run the device's seconds in virtual time.
class IClock {
  public:
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<std::chrono::steady_clock, duration>;

    virtual ~IClock() = default;
    virtual time_point now() const = 0;
    virtual void sleep(duration d) = 0;

    void sleepMs(long long ms) { sleep(std::chrono::milliseconds(ms)); }
};

// The real, monotonic clock.
class SteadyClock final : public IClock {
  public:
    time_point now() const override;
    void sleep(duration d) override;
};

// The process's steady clock, for production code that is handed no other.
IClock& steadyClock();

}  // namespace zt::platform
