/*
 * Checks a clock that Init ties to a wall time and that then moves with the platform clock, and a
 * stopwatch that measures on top of it. A VirtualClock stands in for the platform clock, so the
 * elapsed times are exact numbers and nothing really sleeps. A test creates the virtual clock
 * first, builds the HiResClock on it and then calibrates it, either through Init or by creating a
 * StopWatch.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/support/hi_res_clock.h"
#include "sim/virtual_clock.h"

using namespace zt::support;
using namespace std::chrono_literals;

namespace {
std::chrono::system_clock::time_point wallAt(std::chrono::milliseconds sinceEpoch) {
    return std::chrono::system_clock::time_point(sinceEpoch);
}
}  // namespace

TEST(HiResClock, FollowsThePlatformClockFromItsAnchor) {
    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    HiResTime resolution;
    // The anchor is 1000 s and 900 ms. Advancing by 2345 ms gives 1,003,245 ms, so the
    // milliseconds must carry into the seconds: 1003 s and 245,000,000 ns.
    clock.Init(&resolution, wallAt(1'000'900ms));
    EXPECT_EQ(resolution.seconds, 0);
    EXPECT_EQ(resolution.nanoseconds, 1u);
    EXPECT_EQ(clock.Seconds(), 1000);
    v.advance(2'345ms);
    const HiResTime t = clock.Now();
    EXPECT_EQ(t.seconds, 1003);
    EXPECT_EQ(t.nanoseconds, 245'000'000u);
    EXPECT_EQ(clock.Milliseconds(), 1'003'245u);
}

TEST(HiResClock, MillisecondsKeepTheLow32Bits) {
    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    // The wall time is 2^32 + 5 ms, so the 32-bit result wraps to 5.
    clock.Init(nullptr, wallAt(std::chrono::milliseconds(0x1'0000'0005LL)));
    EXPECT_EQ(clock.Milliseconds(), 5u);
}

TEST(StopWatch, ElapsedAcrossASecondBoundaryAndCopies) {
    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    clock.Init(nullptr, wallAt(1'000'900ms));
    // Held by pointer so that the original can be destroyed while its copy is still in use.
    auto original = std::make_unique<StopWatch>(clock);
    v.advance(1500ms);  // the nanosecond part falls from 900 ms to 400 ms
    // From 1000.9 s to 1002.4 s the seconds differ by 2 and the nanosecond parts by -500 ms, so
    // the subtraction has to borrow.
    EXPECT_EQ(original->ElapsedMilliseconds(), 1500u);
    EXPECT_EQ(original->ElapsedMicroseconds(), 1'500'000u);
    StopWatch copy = *original;
    EXPECT_EQ(copy.ElapsedMilliseconds(), 1500u);
    original.reset();
    v.advance(250us);
    EXPECT_EQ(copy.ElapsedMicroseconds(), 1'500'250u);
    // 1500.25 ms is cut down to whole milliseconds.
    EXPECT_EQ(copy.ElapsedMilliseconds(), 1500u);
}

TEST(StopWatch, CalibratesItsClockOnFirstUse) {
    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    EXPECT_FALSE(clock.Calibrated());
    StopWatch sw(clock);
    EXPECT_TRUE(clock.Calibrated());
    v.advance(20ms);
    EXPECT_EQ(sw.ElapsedMilliseconds(), 20u);
}

TEST(HiResClock, TimestampIsTheLocalTimeOfDay) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 0;
    local.tm_mday = 15;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 3;
    // -1 lets mktime work out whether daylight saving time applies, so the hour survives the round
    // trip in any time zone.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    ASSERT_NE(t, -1);

    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    clock.Init(nullptr, std::chrono::system_clock::from_time_t(t) + 7ms);
    char buffer[13];
    // The filler makes a missing terminator show up in the string comparison.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    ASSERT_EQ(clock.Timestamp(buffer), 12u);
    EXPECT_STREQ(buffer, "09:05:03.007");
    // Twelve bytes hold the text but not its terminator, so the call must report 0.
    char small[12];
    EXPECT_EQ(clock.Timestamp(small), 0u);
}

TEST(HiResClock, UncalibratedReadsTheSystemTimeAndNullArgumentsAreHarmless) {
    zt::sim::VirtualClock v(zt::sim::VirtualClock::Mode::Manual);
    HiResClock clock(v);
    const auto system =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Without calibration the real system time is read, a moment after the value above, hence the
    // margin of 5 s.
    EXPECT_NEAR(static_cast<double>(clock.Seconds()), static_cast<double>(system), 5.0);
    EXPECT_FALSE(LocalTime64(nullptr));
    const std::int64_t zero = 0;
    EXPECT_TRUE(LocalTime64(&zero));
}

TEST(HiResClock, SleepGoesThroughThePlatformClock) {
    zt::sim::VirtualClock v;
    HiResClock clock(v);
    const auto before = v.now();
    clock.SleepMs(250);
    EXPECT_EQ(v.now() - before, 250ms);
}
