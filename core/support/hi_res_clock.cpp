/*
 * Derives the wall time from an anchor, a wall time and a platform clock reading taken together,
 * by adding the platform clock's advance since. Now() computes that sum under the mutex and splits
 * it into seconds and nanoseconds; the other readings and the stopwatch go through it. Until
 * calibration the readings come from the system clock instead, so StopWatch calibrates first to
 * keep its two readings on one scale.
 */
#include "core/support/hi_res_clock.h"

#include <cstdio>

namespace zt::support {

namespace {

HiResTime fromNanoseconds(std::chrono::nanoseconds t) {
    const std::int64_t ns = t.count();
    std::int64_t s = ns / 1'000'000'000;
    std::int64_t rest = ns % 1'000'000'000;
    // Division truncates toward zero, so a time before 1970 leaves a negative rest; borrowing a
    // second keeps nanoseconds in range. Example: -1 ns gives s = 0 and rest = -1, then -1 s and
    // 999 999 999 ns.
    if (rest < 0) {
        rest += 1'000'000'000;
        --s;
    }
    return {s, static_cast<std::uint32_t>(rest)};
}

std::chrono::nanoseconds systemWallTime() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

HiResClock::HiResClock(platform::IClock& clock) : clock_(clock) {}

void HiResClock::EnsureCalibrated() {
    std::lock_guard guard(mutex_);
    if (!calibrated_) initLocked(std::nullopt);
}

// The caller holds mutex_, since the two anchors and the flag must change together. A repeated
// call replaces the anchor.
void HiResClock::initLocked(std::optional<std::chrono::system_clock::time_point> wall) {
    clockAtAnchor_ = clock_.now();
    wallAtAnchor_ =
        wall ? std::chrono::duration_cast<std::chrono::nanoseconds>(wall->time_since_epoch()) : systemWallTime();
    calibrated_ = true;
}

void HiResClock::Init(HiResTime* resolution, std::optional<std::chrono::system_clock::time_point> wall) {
    std::lock_guard guard(mutex_);
    initLocked(wall);
    if (resolution) *resolution = fromNanoseconds(platform::IClock::duration(1));
}

bool HiResClock::Calibrated() const {
    std::lock_guard guard(mutex_);
    return calibrated_;
}

std::chrono::nanoseconds HiResClock::wallNowLocked() const {
    if (!calibrated_) return systemWallTime();
    return wallAtAnchor_ + (clock_.now() - clockAtAnchor_);
}

HiResTime HiResClock::Now() const {
    std::lock_guard guard(mutex_);
    return fromNanoseconds(wallNowLocked());
}

std::int64_t HiResClock::Seconds() const { return Now().seconds; }

std::uint32_t HiResClock::Milliseconds() const {
    const HiResTime t = Now();
    return static_cast<std::uint32_t>(t.seconds * 1000 + t.nanoseconds / 1'000'000);
}

std::size_t HiResClock::Timestamp(std::span<char> buffer) const {
    if (buffer.size() < 13) return 0;
    buffer[0] = '\0';
    const HiResTime t = Now();
    const auto local = LocalTime64(&t.seconds);
    if (!local) return 0;
    char hms[16];
    if (std::strftime(hms, sizeof hms, "%H:%M:%S", &*local) == 0) return 0;
    // Twelve characters and the terminator fill the 13 bytes exactly: 5 007 000 ns past 09:05:03
    // gives "09:05:03.005".
    const int n = std::snprintf(buffer.data(), 13, "%s.%03u", hms, t.nanoseconds / 1'000'000);
    return n == 12 ? 12 : 0;
}

void HiResClock::SleepMs(unsigned ms) const { clock_.sleepMs(ms); }

platform::IClock& HiResClock::PlatformClock() const { return clock_; }

std::optional<std::tm> LocalTime64(const std::int64_t* time) {
    if (time == nullptr) return std::nullopt;
    const std::time_t t = static_cast<std::time_t>(*time);
    std::tm out{};
    if (localtime_r(&t, &out) == nullptr) return std::nullopt;
    return out;
}

StopWatch::StopWatch(HiResClock& clock) {
    clock.EnsureCalibrated();
    // The clock is held by plain pointer, so it must outlive every copy of the watch.
    impl_ = std::make_shared<const Impl>(Impl{&clock, clock.Now()});
}

// From the whole difference, so that a smaller nanosecond part in the later reading costs nothing.
std::int64_t StopWatch::elapsedNanoseconds() const {
    const HiResTime now = impl_->clock->Now();
    return (now.seconds - impl_->start.seconds) * 1'000'000'000 +
           (std::int64_t(now.nanoseconds) - std::int64_t(impl_->start.nanoseconds));
}

// The 32-bit result wraps after about 49.7 days, the microsecond one after about 71.6 minutes.
std::uint32_t StopWatch::ElapsedMilliseconds() const {
    return static_cast<std::uint32_t>(elapsedNanoseconds() / 1'000'000);
}

std::uint32_t StopWatch::ElapsedMicroseconds() const { return static_cast<std::uint32_t>(elapsedNanoseconds() / 1000); }

}  // namespace zt::support
