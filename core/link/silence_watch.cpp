/*
 * Puts a layer over a HID interface that stops waiting once a device goes quiet. Handles opened
 * here are wrapped and share one state with the watch: each forwards its calls, notes when data
 * last moved, and raises a common flag on silence. That flag then short-circuits the other
 * handles, further openings and the clock's sleeps, until stop() ends the watch for good.
 */
#include "core/link/silence_watch.h"

#include <atomic>

#include "core/support/trace.h"

namespace zt::link {

// What the watch and the handles it opened share; the handles may outlive the watch.
struct SilenceWatch::Shared {
    // Valid only while watching: the recognition's clock may end with it, before the handles it kept.
    platform::IClock& clock;
    platform::IClock::duration silence;
    std::atomic<bool> watching{true};
    // Never reset: failsAtOnce() turns false after stop() through watching alone, so fellSilent()
    // can still report what happened.
    std::atomic<bool> silent{false};

    bool failsAtOnce() const { return watching && silent; }
    void fallSilent(const char* how) {
        // The exchange lets only the first silence through to the trace, even if several handles
        // notice it.
        if (!watching || silent.exchange(true)) return;
        support::Trace(support::TraceArea::Link, "Device fell silent (%s): taken as gone\n", how);
    }
};

namespace {

class WatchedHandle final : public platform::IHidDevice {
  public:
    // The time starts at opening, so a device that has not answered yet gets the full silence
    // span. lastHeard_ is initialised from shared_ and must stay declared after it.
    WatchedHandle(platform::HidHandle inner, std::shared_ptr<SilenceWatch::Shared> shared)
        : inner_(std::move(inner)), shared_(std::move(shared)), lastHeard_(shared_->clock.now()) {}

    int write(std::span<const std::uint8_t> data) override {
        // Tested before the clock is touched, since the clock may be gone once the watch has
        // stopped.
        if (!shared_->watching) return inner_->write(data);
        if (shared_->failsAtOnce()) return -1;
        const int n = inner_->write(data);
        if (n > 0) lastHeard_ = shared_->clock.now();
        return n;
    }
    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        if (!shared_->watching) return inner_->read(data, timeoutMs);
        if (shared_->failsAtOnce()) return -1;
        const int n = inner_->read(data, timeoutMs);
        // Only a read that waited and returned 0 counts as silence; an error, or an empty read
        // with no time-out, leaves the flag alone.
        if (n > 0) lastHeard_ = shared_->clock.now();
        else if (n == 0 && timeoutMs > 0) shared_->fallSilent("read time-out");
        return n;
    }
    int getInputReport(std::span<std::uint8_t> data) override {
        if (!shared_->watching) return inner_->getInputReport(data);
        if (shared_->failsAtOnce()) return -1;
        const int n = inner_->getInputReport(data);
        // Polls return at once, so silence is measured over time: with a span of 500 ms, an empty
        // or failed poll 300 ms after the last data is tolerated, one at 500 ms is not.
        if (n > 0) lastHeard_ = shared_->clock.now();
        else if (shared_->clock.now() - lastHeard_ >= shared_->silence) shared_->fallSilent("no input report");
        return n;
    }
    int setFeatureReport(std::span<const std::uint8_t> data) override {
        if (shared_->failsAtOnce()) return -1;
        return inner_->setFeatureReport(data);
    }
    int getFeatureReport(std::span<std::uint8_t> data) override {
        if (shared_->failsAtOnce()) return -1;
        return inner_->getFeatureReport(data);
    }

  private:
    platform::HidHandle inner_;
    std::shared_ptr<SilenceWatch::Shared> shared_;
    platform::IClock::time_point lastHeard_;
};

}  // namespace

// clock_ refers into *shared_, so shared_ has to be declared, and thus built, first.
SilenceWatch::SilenceWatch(platform::IHid& inner, platform::IClock& clock, platform::IClock::duration silence)
    : inner_(inner), shared_(new Shared{clock, silence}), clock_(*shared_) {}

SilenceWatch::~SilenceWatch() { stop(); }

std::vector<platform::HidDeviceInfo> SilenceWatch::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    return inner_.enumerate(vendorId, productId);
}

platform::HidOpenResult SilenceWatch::openDevice(const std::string& path) {
    if (shared_->failsAtOnce()) return {nullptr, "open " + path + ": a device fell silent"};
    platform::HidOpenResult opened = inner_.openDevice(path);
    if (opened.handle) opened.handle = std::make_unique<WatchedHandle>(std::move(opened.handle), shared_);
    return opened;
}

platform::IClock& SilenceWatch::clock() { return clock_; }

platform::IClock::time_point SilenceWatch::Clock::now() const { return shared_.clock.now(); }

void SilenceWatch::Clock::sleep(duration d) {
    if (!shared_.failsAtOnce()) shared_.clock.sleep(d);
}

bool SilenceWatch::fellSilent() const { return shared_->silent; }

void SilenceWatch::stop() { shared_->watching = false; }

}  // namespace zt::link
