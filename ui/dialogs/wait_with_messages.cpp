/*
 * Blocks its caller in a nested event loop until the given clock has advanced far enough.
 */
#include "ui/dialogs/wait_with_messages.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace zt::ui {

namespace {
constexpr int kPollMs = 20;
}

void WaitWithMessages(platform::IClock& clock, int nMilliseconds) {
    if (nMilliseconds <= 0) return;
    const auto start = clock.now();
    const auto span = std::chrono::milliseconds(nMilliseconds);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // Checked every 20 ms, so a 50 ms wait ends at about 60 ms.
        if (clock.now() - start >= span) loop.quit();
    });
    poll.start();
    loop.exec();
}

}  // namespace zt::ui
