#pragma once
#include "platform/clock.h"

namespace zt::ui {

// Waits nMilliseconds by clock while the thread's events go on being handled (timers, painting, input): a nested
// event loop that looks at the clock on a short timer, so the wait costs no CPU. Returns at once for 0 or less.
void WaitWithMessages(platform::IClock& clock, int nMilliseconds);

}  // namespace zt::ui
