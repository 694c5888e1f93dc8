/*
 * Runs an object's work on a thread of its own with cooperative stopping, and adds thread-specific
 * values, a list of threads to join later and a wait that a flag can cut short. Start resets the
 * state before the thread exists, ThreadMain records beginning, result and end, and Wait and Stop
 * poll for that end by the given clock. Thread-specific values are linked from both sides, key to
 * threads and thread to values, under one mutex that is released while a cleanup runs.
 */
#include "core/support/thread.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace zt::support {

Threadable::Threadable(platform::IClock& clock) : clock_(&clock) {}

Threadable::~Threadable() {
    // After the second allowed for stopping, the join below waits without limit, because
    // destroying a joinable std::thread would terminate the process.
    if (IsRunning()) Stop(1000);
    if (thread_.joinable()) thread_.join();
}

bool Threadable::Start() {
    if (started_) {
        {
            ScopedLock guard(lock_);
            if (keepGoing_ && !finished_) return false;
        }
        // The earlier thread has to be joined before thread_ is assigned again. If it was asked to
        // stop but has not finished, this blocks until it has.
        Wait(0);
    }
    {
        // Reset before the thread is created; done later, this could overwrite what the new thread
        // has already recorded.
        ScopedLock guard(lock_);
        keepGoing_ = true;
        stopBeforeStart_ = false;
        begun_ = false;
        finished_ = false;
        abandoned_ = false;
    }
    try {
        thread_ = std::thread(&Threadable::ThreadMain, this);
    } catch (const std::system_error&) {
        // started_ is still false here, so IsRunning answers false and Start may be tried again.
        return false;
    }
    started_ = true;
    return true;
}

void Threadable::ThreadMain() {
    OnThreadEntry();
    {
        ScopedLock guard(lock_);
        // Set under the same lock that Stop uses, so either Stop sees begun_ or this thread sees
        // stopBeforeStart_ and skips Run.
        begun_ = true;
        if (stopBeforeStart_) {
            exitCode_ = systemExitCode_ = kExitStoppedBeforeStart;
            finished_ = true;
            return;
        }
    }
    const std::uint32_t result = Run();
    {
        ScopedLock guard(lock_);
        // After an abandoned Stop the late result is discarded, and the system exit code stays
        // kExitAbandoned.
        if (!abandoned_) exitCode_ = systemExitCode_ = result;
        keepGoing_ = false;
    }
    // Cleanups run before finished_ is set, so whoever sees the thread finished knows they are
    // done, and without lock_ held, as they are foreign code.
    TlsThreadExit();
    ScopedLock guard(lock_);
    finished_ = true;
}

bool Threadable::IsRunning() const {
    if (!started_ || !thread_.joinable()) return false;
    ScopedLock guard(lock_);
    return !finished_;
}

bool Threadable::Wait(unsigned ms) {
    if (!thread_.joinable()) return true;
    // 0 means no time limit and goes straight to the join. Otherwise finished_ is polled at least
    // once, in sleeps of at most 1 ms, and a time-out leaves the thread unjoined.
    if (ms != 0) {
        const auto deadline = clock_->now() + std::chrono::milliseconds(ms);
        for (;;) {
            {
                ScopedLock guard(lock_);
                if (finished_) break;
            }
            const auto now = clock_->now();
            if (now >= deadline) return false;
            clock_->sleep(std::min<platform::IClock::duration>(std::chrono::milliseconds(1), deadline - now));
        }
    }
    thread_.join();
    started_ = false;
    return true;
}

bool Threadable::Stop(unsigned ms) {
    {
        ScopedLock guard(lock_);
        if (begun_) {
            // RequestStop takes lock_ a second time, which works because the lock is recursive.
            RequestStop();
        } else {
            stopBeforeStart_ = true;
            keepGoing_ = false;
        }
    }
    if (Wait(ms)) return true;
    ScopedLock guard(lock_);
    // The thread is not joined on this path; a later Wait, Start or the destructor does that.
    if (finished_) return true;  // ended just after the time was up
    abandoned_ = true;
    systemExitCode_ = kExitAbandoned;
    return false;
}

void Threadable::RequestStop() {
    ScopedLock guard(lock_);
    if (!begun_) stopBeforeStart_ = true;
    keepGoing_ = false;
}

bool Threadable::KeepGoing() const { return keepGoing_; }

std::uint32_t Threadable::GetExitCode() const {
    ScopedLock guard(lock_);
    return exitCode_;
}

std::uint32_t Threadable::GetSystemExitCode() const {
    ScopedLock guard(lock_);
    return systemExitCode_;
}

ThreadId ThreadId::Current() { return ThreadId(std::this_thread::get_id()); }

// ---- Thread-specific storage

struct ThreadRecord;

// A record is listed in threads exactly while its values map holds this key, a null value
// included. TlsKeyDelete depends on that when it uses the result of find unchecked.
struct ThreadLocalKey {
    TlsCleanup cleanup;
    std::set<ThreadRecord*> threads;  // the threads that hold a value under this key
};

struct ThreadRecord {
    std::map<ThreadLocalKey*, void*> values;
    ~ThreadRecord();
};

namespace {

// The one lock of the storage. It guards every key's thread list and every thread's value list; it lives as long
// as the process, so threads that end during exit still find it.
std::mutex& tlsMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

ThreadRecord& threadRecord() {
    thread_local ThreadRecord record;
    return record;
}

void runCleanup(TlsCleanup cleanup, void* value) {
    if (cleanup == nullptr || value == nullptr) return;
    try {
        cleanup(value);
    } catch (...) {}
}

// Takes the thread's values one at a time, so that a key deleted meanwhile never sees one twice.
void cleanUpThread(ThreadRecord& record) {
    std::unique_lock guard(tlsMutex());
    while (!record.values.empty()) {
        auto it = record.values.begin();
        ThreadLocalKey* key = it->first;
        void* value = it->second;
        record.values.erase(it);
        key->threads.erase(&record);
        // Copied while the lock is held, because the key may be deleted once it is released. A
        // cleanup may store new values; the loop goes on until none are left.
        const TlsCleanup cleanup = key->cleanup;
        guard.unlock();
        runCleanup(cleanup, value);
        guard.lock();
    }
}

}  // namespace

ThreadRecord::~ThreadRecord() { cleanUpThread(*this); }

ThreadLocalKey* TlsKeyCreate(TlsCleanup cleanup) {
    try {
        return new ThreadLocalKey{cleanup, {}};
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Cleans up the values of all threads on the calling thread and then frees the key, which must not
// be used afterwards.
void TlsKeyDelete(ThreadLocalKey* key) {
    if (key == nullptr) return;
    std::unique_lock guard(tlsMutex());
    while (!key->threads.empty()) {
        ThreadRecord* thread = *key->threads.begin();
        key->threads.erase(key->threads.begin());
        auto it = thread->values.find(key);
        void* value = it->second;
        thread->values.erase(it);
        guard.unlock();
        runCleanup(key->cleanup, value);
        guard.lock();
    }
    guard.unlock();
    delete key;
}

void TlsKeySet(ThreadLocalKey* key, void* value) {
    ThreadRecord& record = threadRecord();
    std::lock_guard guard(tlsMutex());
    // A value already stored under the key is replaced without running its cleanup.
    record.values[key] = value;
    key->threads.insert(&record);
}

void* TlsKeyGet(ThreadLocalKey* key) {
    ThreadRecord& record = threadRecord();
    std::lock_guard guard(tlsMutex());
    auto it = record.values.find(key);
    // Null can mean either no value or a stored null.
    return it == record.values.end() ? nullptr : it->second;
}

void TlsThreadExit() { cleanUpThread(threadRecord()); }

namespace {

struct LateThreads {
    std::mutex mutex;
    std::vector<std::thread> threads;

    // The list is swapped out under the mutex and joined outside it, so a thread being joined can
    // itself call JoinLate; the loop repeats until a pass finds nothing new.
    int joinAll() {
        int joined = 0;
        for (;;) {
            std::vector<std::thread> taken;
            {
                std::lock_guard lock(mutex);
                taken.swap(threads);
            }
            if (taken.empty()) return joined;
            for (std::thread& thread : taken) thread.join();
            joined += static_cast<int>(taken.size());
        }
    }
    ~LateThreads() { joinAll(); }
};

LateThreads& lateThreads() {
    static LateThreads late;
    return late;
}

}  // namespace

void JoinLate(std::thread thread) {
    if (!thread.joinable()) return;
    LateThreads& late = lateThreads();
    std::lock_guard lock(late.mutex);
    late.threads.push_back(std::move(thread));
}

int JoinLateThreads() { return lateThreads().joinAll(); }

// Sleeps in slices of at most kStopCheckMs, so a stop is noticed after one slice at the latest.
// waited adds up the requested sleeps, not measured time; with ms at 0 or below only the flag is
// reported.
bool WaitUnlessStopped(platform::IClock& clock, const std::atomic<bool>& stop, int ms) {
    for (int waited = 0; waited < ms; waited += kStopCheckMs) {
        if (stop) return false;
        clock.sleepMs(std::min(kStopCheckMs, ms - waited));
    }
    return !stop;
}

}  // namespace zt::support
