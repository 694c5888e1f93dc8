#pragma once
#include "platform/flash_loader.h"

namespace zt::platform {

// Runs the loader with posix_spawn: its standard input is /dev/null, its standard output and standard error are
// one pipe that we read, and it inherits none of our other descriptors (plain POSIX, so the simulator runs its
// stand-in loader program through it too). It runs in a process group of its own, so
// that a time limit or a stop kills whatever it started too (SIGTERM, then SIGKILL after a short grace). The
// child is always reaped and the pipe always closed before run() returns.
class SpawnedFlashLoader final : public IFlashLoader {
  public:
    LoaderResult run(const LoaderRequest& request) override;
};

}  // namespace zt::platform
