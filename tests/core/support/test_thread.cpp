/*
 * Exercises the thread base class, per-thread values with cleanup, and thread ids. Worker and
 * Setter are small bodies that a test can hold at a Gate, so that a stop, a restart or a key
 * deletion falls at a known moment and not by luck. Time limits are measured on a virtual clock,
 * while waiting for a body to be entered uses real time. The tests then look at exit codes, run
 * counts and cleanup counts.
 */
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>

#include "core/support/thread.h"
#include "sim/virtual_clock.h"
#include "tests/support/gate.h"

using namespace zt::support;
using namespace std::chrono_literals;
using zt::test::Gate;

namespace {

// A worker whose entry and body the test can hold.
class Worker : public Threadable {
  public:
    explicit Worker(zt::platform::IClock& clock) : Threadable(clock) {}
    // The thread has to end here and not in the base destructor, because Run() uses members of
    // this class that are gone by then.
    ~Worker() override { Stop(0); }

    // Null means the thread is not held at this point. Both gates are read by the worker without a
    // lock, so set them only while no thread is running.
    Gate* entryGate = nullptr;
    Gate* bodyGate = nullptr;
    bool loopOnClock = false;
    // Read when the body ends, not when it starts, so a test may still change it while the body is
    // held.
    std::atomic<std::uint32_t> result{0};
    std::atomic<int> runs{0};

    // Waits (in real time) until the body has been entered n times in all.
    void waitForRuns(int n) {
        // runs is raised under this same mutex, so the wake-up cannot slip in between the check
        // and the wait.
        std::unique_lock g(runsMutex_);
        runsChanged_.wait(g, [&] { return runs >= n; });
    }

  protected:
    // Runs on the new thread before the stop request is looked at. Holding it here lets a test ask
    // for the stop before Run() would be called.
    void OnThreadEntry() override {
        if (entryGate) entryGate->wait();
    }
    std::uint32_t Run() override {
        {
            // The inner block releases the lock before the gate. Held any longer, it would keep
            // waitForRuns() blocked for as long as the body is.
            std::lock_guard g(runsMutex_);
            ++runs;
            runsChanged_.notify_all();
        }
        if (bodyGate) bodyGate->wait();
        while (loopOnClock && KeepGoing()) Clock().sleep(10ms);
        return result;
    }

  private:
    std::mutex runsMutex_;
    std::condition_variable runsChanged_;
};

}  // namespace

TEST(Threadable, StopBeforeTheThreadBeginsSkipsTheBody) {
    zt::sim::VirtualClock clock;
    Gate entry;
    Worker w(clock);
    w.entryGate = &entry;
    w.result = 5;
    ASSERT_TRUE(w.Start());
    // Must come before the gate opens, otherwise the body could already have begun.
    w.RequestStop();
    entry.open();
    // A limit of 0 waits until the thread has ended. If it only polled, this would often be false
    // straight after the gate opens.
    EXPECT_TRUE(w.Wait(0));
    EXPECT_EQ(w.runs, 0);
    EXPECT_EQ(w.GetExitCode(), Threadable::kExitStoppedBeforeStart);
    EXPECT_EQ(w.GetSystemExitCode(), Threadable::kExitStoppedBeforeStart);
}

TEST(Threadable, CooperativeStopEndsABodyThatPollsKeepGoing) {
    zt::sim::VirtualClock clock;
    Worker w(clock);
    w.loopOnClock = true;
    w.result = 42;
    ASSERT_TRUE(w.Start());
    // Without this the stop could arrive before the body, and the exit code would be
    // kExitStoppedBeforeStart instead of 42.
    w.waitForRuns(1);
    EXPECT_TRUE(w.IsRunning());
    EXPECT_TRUE(w.Stop(0));
    EXPECT_FALSE(w.IsRunning());
    EXPECT_FALSE(w.KeepGoing());
    EXPECT_EQ(w.GetExitCode(), 42u);
    EXPECT_EQ(w.GetSystemExitCode(), 42u);
}

TEST(Threadable, BodyThatOverrunsItsStopIsAbandonedNotStored) {
    zt::sim::VirtualClock clock;
    Worker w(clock);
    // A first complete run leaves 7 behind, so the later checks can tell a kept result from the
    // initial 0.
    w.result = 7;
    ASSERT_TRUE(w.Start());
    ASSERT_TRUE(w.Wait(0));
    ASSERT_EQ(w.GetExitCode(), 7u);

    Gate body;
    w.bodyGate = &body;
    w.result = 99;
    ASSERT_TRUE(w.Start());
    // The count goes on across starts, so 2 means that the second run is inside its body.
    w.waitForRuns(2);
    const auto before = clock.now();
    // The held body never polls KeepGoing(), so the limit runs out and the stop reports failure
    // while the thread lives on.
    EXPECT_FALSE(w.Stop(100));
    EXPECT_GE(clock.now() - before, 100ms);
    EXPECT_EQ(w.GetSystemExitCode(), Threadable::kExitAbandoned);
    EXPECT_EQ(w.GetExitCode(), 7u);

    body.open();
    EXPECT_TRUE(w.Wait(0));
    EXPECT_EQ(w.GetExitCode(), 7u);  // the late result is not taken
    EXPECT_EQ(w.GetSystemExitCode(), Threadable::kExitAbandoned);
}

TEST(Threadable, StartWhileRunningFailsAndStartAfterAStopJoinsTheOldThread) {
    zt::sim::VirtualClock clock;
    Gate body;
    Worker w(clock);
    w.bodyGate = &body;
    w.result = 1;
    ASSERT_TRUE(w.Start());
    w.waitForRuns(1);
    EXPECT_FALSE(w.Start());

    w.RequestStop();
    // Start() blocks until the first body has ended, so another thread must open the gate. It may
    // do so before or after Start() is entered; both orders pass.
    auto opener = std::async(std::launch::async, [&] { body.open(); });
    w.result = 2;
    EXPECT_TRUE(w.Start());  // waits for the first body, then runs the second
    EXPECT_TRUE(w.Wait(0));
    EXPECT_EQ(w.runs, 2);
    EXPECT_EQ(w.GetExitCode(), 2u);
}

TEST(Threadable, WaitWithoutThreadIsTrue) {
    zt::sim::VirtualClock clock;
    Worker w(clock);
    EXPECT_TRUE(w.Wait(10));
    EXPECT_FALSE(w.IsRunning());
    EXPECT_EQ(w.GetExitCode(), 0u);
}

namespace {

std::mutex g_cleanedMutex;
std::map<void*, int> g_cleaned;

void countCleanup(void* value) {
    // Cleanup may run on a worker or on the test's own thread, so the counts need the lock.
    std::lock_guard g(g_cleanedMutex);
    ++g_cleaned[value];
}

class Setter : public Threadable {
  public:
    Setter(zt::platform::IClock& clock, ThreadLocalKey* key, void* value, Gate* hold)
        : Threadable(clock), key_(key), value_(value), hold_(hold) {}
    ~Setter() override { Stop(0); }
    // Tells the test that the value is in place. A promise can be fulfilled only once, so a Setter
    // is good for a single run.
    std::promise<void> stored;
    void* seen = nullptr;

  protected:
    std::uint32_t Run() override {
        seen = TlsKeyGet(key_);
        TlsKeySet(key_, value_);
        stored.set_value();
        if (hold_) hold_->wait();
        return 0;
    }

  private:
    ThreadLocalKey* key_;
    void* value_;
    Gate* hold_;
};

}  // namespace

TEST(ThreadLocal, EachValueIsCleanedUpExactlyOnce) {
    g_cleaned.clear();
    zt::sim::VirtualClock clock;
    ThreadLocalKey* key = TlsKeyCreate(countCleanup);
    ASSERT_NE(key, nullptr);
    int a = 0, b = 0, mine = 0, replaced = 0;

    TlsKeySet(key, &replaced);
    TlsKeySet(key, &mine);  // replaced: not cleaned up
    EXPECT_EQ(TlsKeyGet(key), &mine);

    Setter first(clock, key, &a, nullptr);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(first.Wait(0));
    EXPECT_EQ(first.seen, nullptr);  // another thread's value is not seen
    EXPECT_EQ(g_cleaned[&a], 1);  // cleaned at its thread's end

    Gate hold;
    Setter second(clock, key, &b, &hold);
    ASSERT_TRUE(second.Start());
    // If the key were deleted before the value was stored, there would be nothing of b's to clean
    // up.
    second.stored.get_future().wait();
    TlsKeyDelete(key);  // b's thread is still alive
    EXPECT_EQ(g_cleaned[&b], 1);
    EXPECT_EQ(g_cleaned[&mine], 1);
    // The thread now ends with its value already cleaned up. The counts below must stay at 1.
    hold.open();
    ASSERT_TRUE(second.Wait(0));

    EXPECT_EQ(g_cleaned[&a], 1);
    EXPECT_EQ(g_cleaned[&b], 1);
    // count() is used because indexing the map would insert the missing entry.
    EXPECT_EQ(g_cleaned.count(&replaced), 0u);
    TlsKeyDelete(nullptr);
}

TEST(ThreadLocal, PlainThreadsAreCleanedUpAtExitAndThrowingCleanupIsIgnored) {
    // Static, so that the lambda needs no capture and converts to a plain function pointer. It is
    // reset below in case the test runs more than once in a process.
    static std::atomic<int> calls;
    calls = 0;
    ThreadLocalKey* key = TlsKeyCreate([](void*) {
        ++calls;
        throw 1;
    });
    int v = 0;
    // After join() the thread has gone through its exit, cleanup included, so the count can be
    // read at once.
    std::thread([&] { TlsKeySet(key, &v); }).join();
    EXPECT_EQ(calls, 1);
    TlsKeyDelete(key);
    EXPECT_EQ(calls, 1);
}

TEST(ThreadId, EqualOnTheSameThreadOnly) {
    const ThreadId here = ThreadId::Current();
    EXPECT_EQ(here, ThreadId::Current());
    ThreadId there;
    std::thread([&] { there = ThreadId::Current(); }).join();
    EXPECT_FALSE(here == there);
}
