#pragma once
// Objects that own one worker thread, thread-specific storage shared by every part of the process, and the wait
// of a worker that ends as soon as it is asked to stop.
//
// Stopping is cooperative: Stop() asks the body to end (KeepGoing() turns false) and waits a bounded time on the
// object's clock. A body that overruns that time is not killed (that would leave locks held and memory torn); it
// is abandoned instead: its system exit code reads kExitAbandoned, whatever it returns later is not stored, and
// the object still joins it before it is started again or destroyed.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

#include "core/support/lock.h"
#include "platform/clock.h"

namespace zt::support {

class Threadable : NoCopy {
  public:
    // The body never ran: a stop came before the thread began.
    static constexpr std::uint32_t kExitStoppedBeforeStart = 0xDEAD1;
    // The body did not end within the time Stop() gave it.
    static constexpr std::uint32_t kExitAbandoned = 0xDEAD2;

    explicit Threadable(platform::IClock& clock);
    // A derived class stops its thread in its own destructor (the body uses the derived part); this one still
    // stops and joins a thread left running.
    virtual ~Threadable();

    // Starts the body on a new thread. False while the body still runs (not asked to stop) or when no thread can
    // be made. A body that ended, or is ending, is joined first.
    bool Start();
    bool IsRunning() const;
    // True when the thread has ended (or there is none); ms 0 waits without limit. Called by the owner only.
    bool Wait(unsigned ms);
    // Asks the body to stop and waits up to ms (0: without limit); false when it was abandoned.
    bool Stop(unsigned ms);
    virtual void RequestStop();
    bool KeepGoing() const;
    // What the last body returned (0 before any did, kExitStoppedBeforeStart when a stop came first).
    std::uint32_t GetExitCode() const;
    // The thread's own result: as GetExitCode(), or kExitAbandoned once a stop timed out.
    std::uint32_t GetSystemExitCode() const;

  protected:
    // The body, on the worker thread; returns the exit code.
    virtual std::uint32_t Run() = 0;
    // Called first on the new thread, before the stop flags are looked at.
    virtual void OnThreadEntry() {}
    platform::IClock& Clock() const { return *clock_; }

  private:
    void ThreadMain();

    platform::IClock* clock_;
    std::thread thread_;
    mutable CriticalSectionLock lock_;
    bool started_ = false;  // a thread was made and not yet joined
    bool begun_ = false;  // the thread has looked at the stop flags
    bool stopBeforeStart_ = false;
    std::atomic<bool> keepGoing_{true};
    bool finished_ = false;
    bool abandoned_ = false;
    std::uint32_t exitCode_ = 0;
    std::uint32_t systemExitCode_ = 0;
};

// The id of a thread.
class ThreadId {
  public:
    ThreadId() = default;
    static ThreadId Current();
    bool operator==(const ThreadId&) const = default;

  private:
    explicit ThreadId(std::thread::id id) : id_(id) {}
    std::thread::id id_;
};

// Thread-specific storage: a key holds one value per thread. The cleanup function (may be null) is called with
// each non-null value once: when the value's thread ends, or else when the key is deleted. It never runs under
// the storage's lock; an exception it throws is ignored.
struct ThreadLocalKey;
using TlsCleanup = void (*)(void* value);

ThreadLocalKey* TlsKeyCreate(TlsCleanup cleanup);
void TlsKeyDelete(ThreadLocalKey* key);  // null is allowed
// Replaces the calling thread's value (the old one is not cleaned up).
void TlsKeySet(ThreadLocalKey* key, void* value);
// The calling thread's value, null when it has none.
void* TlsKeyGet(ThreadLocalKey* key);
// Cleans up the calling thread's values now. Runs at the end of every thread; a body may call it earlier.
void TlsThreadExit();

// Waits ms on clock in steps of kStopCheckMs; false as soon as stop is set (also when it was set before).
inline constexpr int kStopCheckMs = 100;
bool WaitUnlessStopped(platform::IClock& clock, const std::atomic<bool>& stop, int ms);

// A worker whose owner goes while the worker is still held in an exchange or a flush (asked to stop, owning what it
// uses or using only the platform's objects) is handed here instead of being joined on the window's thread.
void JoinLate(std::thread thread);
// Joins every thread handed to JoinLate, also those handed meanwhile; returns how many. main() calls it once the
// window has gone and before the platform's objects go, so that the process ends as soon as the last held exchange
// or flush returns. Threads still left at the process's exit are joined then.
int JoinLateThreads();

}  // namespace zt::support
