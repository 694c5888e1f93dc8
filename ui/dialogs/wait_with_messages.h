#pragma once
#include "platform/clock.h"

namespace zt::ui {

// Waits nMilliseconds by clock while the thread's events go on being handled (timers, painting, input): a nested
// event loop that looks at the clock on a short timer, so the wait costs no CPU. Returns at once for 0 or less.
void WaitWithMessages(platform::IClock& clock, int nMilliseconds);

// Waits nMilliseconds by sleeping on clock in short steps and handling the thread's events between them, so that
// a clock that moves only when slept on (the simulator's) passes the wait at once while the window stays alive.
void WaitSleepingInSteps(platform::IClock& clock, int nMilliseconds);

}  // namespace zt::ui
