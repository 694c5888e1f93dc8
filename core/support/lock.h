#pragma once
// Locks of the support library. A critical section may be entered again by the thread that holds it.
#include <mutex>

namespace zt::support {

class NoCopy {
  protected:
    NoCopy() = default;
    ~NoCopy() = default;

  public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

using CriticalSection = std::recursive_mutex;

CriticalSection* CritSecCreate();
void CritSecEnter(CriticalSection* section);
void CritSecLeave(CriticalSection* section);
void CritSecDestroy(CriticalSection* section);

class CriticalSectionLock : NoCopy {
  public:
    void Enter() { section_.lock(); }
    void Leave() { section_.unlock(); }
    // So that std::lock_guard and std::unique_lock take it as well.
    void lock() { Enter(); }
    void unlock() { Leave(); }

  private:
    CriticalSection section_;
};

class ScopedLock : NoCopy {
  public:
    explicit ScopedLock(CriticalSectionLock& lock) : lock_(lock) { lock_.Enter(); }
    ~ScopedLock() { lock_.Leave(); }

  private:
    CriticalSectionLock& lock_;
};

}  // namespace zt::support
