#pragma once
// A wall-clock-anchored high-resolution clock and a stopwatch. Both read a platform clock, so that under a
// virtual clock the device's seconds pass at once; the wall time is the moment of calibration plus the platform
// clock's advance since.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/clock.h"

namespace zt::support {

struct HiResTime {
    std::int64_t seconds = 0;  // since 1970-01-01 00:00:00 UTC
    std::uint32_t nanoseconds = 0;  // 0 to 999 999 999
};

class HiResClock {
  public:
    // Reads the system's wall time until Init() anchors it to clock.
    explicit HiResClock(platform::IClock& clock);

    // Anchors the wall time to the platform clock now (wall: the system's wall time when not given). The
    // resolution is the platform clock's tick.
    void Init(HiResTime* resolution = nullptr,
              std::optional<std::chrono::system_clock::time_point> wall = std::nullopt);
    bool Calibrated() const;
    // Init() unless done before.
    void EnsureCalibrated();

    HiResTime Now() const;
    std::int64_t Seconds() const;
    std::uint32_t Milliseconds() const;  // since 1970, the low 32 bits
    // The local time of day "HH:MM:SS.mmm" and a terminator: 12, or 0 when the buffer holds fewer than 13
    // characters or the local time is unknown.
    std::size_t Timestamp(std::span<char> buffer) const;
    void SleepMs(unsigned ms) const;
    platform::IClock& PlatformClock() const;

  private:
    std::chrono::nanoseconds wallNowLocked() const;
    void initLocked(std::optional<std::chrono::system_clock::time_point> wall);

    mutable std::mutex mutex_;
    platform::IClock& clock_;
    bool calibrated_ = false;
    std::chrono::nanoseconds wallAtAnchor_{};
    platform::IClock::time_point clockAtAnchor_{};
};

// The broken-down local time, nothing for a null pointer or a time the system cannot convert.
std::optional<std::tm> LocalTime64(const std::int64_t* time);

// Elapsed time since construction. Copies share their start time.
class StopWatch {
  public:
    // Calibrates the clock on first use.
    explicit StopWatch(HiResClock& clock);

    std::uint32_t ElapsedMilliseconds() const;
    std::uint32_t ElapsedMicroseconds() const;

  private:
    std::int64_t elapsedNanoseconds() const;

    struct Impl {
        const HiResClock* clock;
        HiResTime start;
    };
    std::shared_ptr<const Impl> impl_;
};

}  // namespace zt::support
