/*
 * Cuts long waits, both sleeps and HID reads, into slices of at most 20 ms and handles the
 * application's pending events between them. The HID layer wraps each handle it opens, so reads
 * through it are sliced while its other calls pass straight on. Because both waits run the event
 * loop, timers and paint handlers can execute before a sleep or read returns to its caller.
 */
#include "ui/support/event_loop_waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <algorithm>

namespace zt::ui {

void HandleWindowEvents() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread()) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EventLoopClock::sleep(duration d) {
    // Many short sleeps in a row (a poll every millisecond) handle events once per slice, not once per sleep.
    while (d > duration::zero()) {
        // A sleep of 50 ms becomes 20, 20 and 10.
        const duration step = std::min<duration>(d, kEventSlice);
        inner_.sleep(step);
        d -= step;
        if (inner_.now() - lastEvents_ >= kEventSlice) {
            HandleWindowEvents();
            // Read again after the handlers have run, so that their own time does not count
            // towards the next slice.
            lastEvents_ = inner_.now();
        }
    }
}

namespace {

class EventLoopHandle final : public platform::IHidDevice {
  public:
    EventLoopHandle(platform::HidHandle inner, platform::IClock& clock) : inner_(std::move(inner)), clock_(clock) {}

    int write(std::span<const std::uint8_t> data) override { return inner_->write(data); }
    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        const auto slice = static_cast<int>(kEventSlice.count());
        // A short time-out, zero and negative included, goes unchanged to the inner handle in one
        // call, with no events handled.
        if (timeoutMs <= slice) return inner_->read(data, timeoutMs);
        // The time-out is kept on the clock, whatever each slice costs.
        const auto deadline = clock_.now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_.now()).count();
            // Handlers may overrun the deadline and make the remainder negative; the clamp turns
            // that into a last poll with time-out 0.
            const int n = inner_->read(data, static_cast<int>(std::clamp<long long>(left, 0, slice)));
            // Data or an error ends the wait at once; 0 is returned only when this slice covered
            // all the time left.
            if (n != 0 || left <= slice) return n;
            HandleWindowEvents();
        }
    }
    int getInputReport(std::span<std::uint8_t> data) override { return inner_->getInputReport(data); }
    int setFeatureReport(std::span<const std::uint8_t> data) override { return inner_->setFeatureReport(data); }
    int getFeatureReport(std::span<std::uint8_t> data) override { return inner_->getFeatureReport(data); }

  private:
    platform::HidHandle inner_;
    platform::IClock& clock_;
};

}  // namespace

platform::HidOpenResult EventLoopHid::openDevice(const std::string& path) {
    platform::HidOpenResult opened = inner_.openDevice(path);
    // A failed open has no handle to wrap, and its result is passed on as it is.
    if (opened.handle) opened.handle = std::make_unique<EventLoopHandle>(std::move(opened.handle), clock_);
    return opened;
}

}  // namespace zt::ui
