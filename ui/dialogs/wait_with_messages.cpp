#include "ui/dialogs/wait_with_messages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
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
        if (clock.now() - start >= span) loop.quit();
    });
    poll.start();
    loop.exec();
}

void WaitSleepingInSteps(platform::IClock& clock, int nMilliseconds) {
    for (int left = nMilliseconds; left > 0; left -= kPollMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        clock.sleepMs(std::min(kPollMs, left));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace zt::ui
