#pragma once
#include "platform/flash_loader.h"

namespace zt::platform {

// Runs the loader by fork and exec (the child makes async-signal-safe calls only): its standard input is
// /dev/null, its standard output and standard error are one pipe that we read, and it inherits none of our other
// descriptors (so the simulator runs its stand-in loader program through it too). It runs in a process group of
// its own, so that a time limit or a stop kills whatever it started too: SIGTERM, then SIGKILL to the whole group
// once the loader has ended or a short grace has passed. It gets SIGKILL when the thread that runs it ends, so a
// program that is killed takes its loader along; what the loader itself started in a session of its own (setsid)
// or leaves behind when it is killed that way is out of reach. The child is always reaped and the pipe always
// closed before run() returns.
class SpawnedFlashLoader final : public IFlashLoader {
  public:
    LoaderResult run(const LoaderRequest& request) override;
};

}  // namespace zt::platform
