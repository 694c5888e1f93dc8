/*
 * Exercises the virtual clock in its two modes. In the default mode a sleep itself moves time
 * forward, so one thread can run through it without real waiting. In manual mode a sleeping thread
 * stays blocked until another thread advances the clock past its deadline. The manual tests
 * therefore start each sleeper, wait until the clock counts it as asleep, advance, and join the
 * thread before reading what it recorded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "sim/virtual_clock.h"

using namespace std::chrono_literals;
using zt::sim::VirtualClock;

TEST(VirtualClock, AutoAdvanceMovesTimeByTheSleep) {
    VirtualClock clock;
    const auto start = clock.now();
    clock.sleep(1500ms);
    EXPECT_EQ(clock.now() - start, 1500ms);
    clock.sleepMs(250);
    EXPECT_EQ(clock.now() - start, 1750ms);
    clock.sleep(-3s);
    clock.sleep(0ms);
    EXPECT_EQ(clock.now() - start, 1750ms) << "time never goes back";
    clock.advance(-1s);
    EXPECT_EQ(clock.now() - start, 1750ms);
    clock.advance(1s);
    EXPECT_EQ(clock.now() - start, 2750ms);
}

TEST(VirtualClock, AutoAdvanceWithSeveralThreadsNeverWakesEarlyNorGoesBack) {
    VirtualClock clock;
    std::atomic<int> faults = 0;
    std::vector<std::thread> threads;
    for (int t = 1; t <= 4; ++t) {
        threads.emplace_back([&clock, &faults, t] {
            auto last = clock.now();
            for (int i = 0; i < 200; ++i) {
                const auto before = clock.now();
                if (before < last) ++faults;
                // Lengths differ by thread and by round, 7 to 11 ms for the first thread and 28 to
                // 32 ms for the fourth, so deadlines interleave.
                const auto d = std::chrono::milliseconds(t * 7 + i % 5);
                clock.sleep(d);
                last = clock.now();
                // Other threads may move the shared clock further meanwhile, so only a gap shorter
                // than the sleep is a fault.
                if (last - before < d) ++faults;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(VirtualClock, ManualAdvanceWakesSleepersInDeadlineOrder) {
    VirtualClock clock(VirtualClock::Mode::Manual);
    const auto start = clock.now();
    struct Sleeper {
        std::chrono::milliseconds d;
        std::atomic<bool> awake = false;
        VirtualClock::time_point sawAtWake{};
    };
    Sleeper sleepers[3] = {{30ms}, {10ms}, {20ms}};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&clock, &s = sleepers[i]] {
            clock.sleep(s.d);
            s.sawAtWake = clock.now();
            s.awake = true;
        });
        // Without this wait, the advance could run before a thread sleeps, and its deadline would
        // then count from a later start.
        clock.waitForSleepers(i + 1);
    }

    clock.advance(9ms);
    EXPECT_EQ(clock.sleepers(), 3) << "no deadline reached yet";
    // Each step reaches one more deadline: that sleeper, and only it, has left its sleep when advance returns.
    const int wakeOrder[] = {1, 2, 0};
    for (int step = 0; step < 3; ++step) {
        // With the 9 ms already passed, the steps land exactly on 10, 20 and 30 ms.
        clock.advance(step == 0 ? 1ms : 10ms);
        EXPECT_EQ(clock.sleepers(), 2 - step) << "step " << step;
        // Joining before the next advance keeps the clock at this deadline until the thread has
        // read it, and makes its plain field readable here.
        threads[wakeOrder[step]].join();
        EXPECT_TRUE(sleepers[wakeOrder[step]].awake);
        EXPECT_EQ(sleepers[wakeOrder[step]].sawAtWake - start, sleepers[wakeOrder[step]].d);
    }
    EXPECT_EQ(clock.now() - start, 30ms);
}

TEST(VirtualClock, ManualAdvanceOverSeveralDeadlinesAndEqualDeadlines) {
    VirtualClock clock(VirtualClock::Mode::Manual);
    const auto start = clock.now();
    const std::chrono::milliseconds deadlines[] = {10ms, 10ms, 25ms, 40ms};
    VirtualClock::time_point saw[4]{};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            clock.sleep(deadlines[i]);
            saw[i] = clock.now();
        });
        clock.waitForSleepers(i + 1);
    }

    clock.advance(10ms);  // both equal deadlines, exactly reached
    EXPECT_EQ(clock.sleepers(), 2);
    EXPECT_EQ(clock.now() - start, 10ms);
    threads[0].join();
    threads[1].join();
    EXPECT_EQ(saw[0] - start, 10ms);
    EXPECT_EQ(saw[1] - start, 10ms);

    clock.advance(20ms);  // one advance over the 25 ms deadline, not to the 40 ms one
    EXPECT_EQ(clock.sleepers(), 1);
    threads[2].join();
    // The thread reads the clock after waking, possibly once the advance has gone on from 25 to 30
    // ms, so a range is accepted.
    EXPECT_GE(saw[2] - start, 25ms);
    EXPECT_LE(saw[2] - start, 30ms);
    EXPECT_EQ(clock.now() - start, 30ms);

    clock.advance(10ms);
    threads[3].join();
    EXPECT_EQ(saw[3] - start, 40ms);
    EXPECT_EQ(clock.sleepers(), 0);
}

TEST(VirtualClock, ManualModeZeroSleepReturnsAtOnce) {
    VirtualClock clock(VirtualClock::Mode::Manual);
    const auto start = clock.now();
    // No other thread exists to advance the clock, so a sleep that blocked here would hang the
    // test.
    clock.sleep(0ms);
    clock.sleep(-5ms);
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.sleepers(), 0);
}
