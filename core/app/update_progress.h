#pragma once
// The one-second tick of a running update (IDT_UPDATE_PROGRESS): the state of the status record and the product's
// phase budget become the progress bar's percent, the texts the update paths wrote reach the status line, the
// press-and-hold and backup-failed prompts open and close, and once the record says the operation is done, the
// completion frees the window and shows the result.
//
// The tick reads the record once per tick (one snapshot) and writes its percent and counters back only while the
// record is still not done, so a writer's final percent is never overwritten; the bar shows at most 99 until the
// record is done.
#include "core/app/update_session.h"

namespace zt::app {

void OnUpdateProgressTick(UpdateSession& session);

// Between ticks (an update has just started, or waits on the window's thread): the texts the update paths wrote
// reach the status line (and stay in the record for the next tick) and the bar shows that the update runs, below
// 100 until the record is done.
void ShowUpdateStatus(UpdateSession& session);

// The completion of a done operation: the timers, the transfer thread and the engines stopped, the prompt closed,
// the window free, the result box and the hand-over to recognition (success) or to the welcome page (the
// recognised device missing or another one connected).
void CompleteUpdate(UpdateSession& session);

}  // namespace zt::app
