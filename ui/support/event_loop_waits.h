#pragma once
// Waits of exchanges the user waits for (a device recognition), made in short slices with the window's events
// handled between them, so that the window keeps painting while a device takes its time or does not answer.
// Input events are held back until the wait is over, and events are handled only on the window's thread.
#include <chrono>

#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::ui {

// The longest stretch a wait goes without handling the window's events.
inline constexpr std::chrono::milliseconds kEventSlice{20};

// A clock whose sleeps handle the window's events between slices.
class EventLoopClock final : public platform::IClock {
  public:
    explicit EventLoopClock(platform::IClock& inner) : inner_(inner) {}
    time_point now() const override { return inner_.now(); }
    void sleep(duration d) override;

  private:
    platform::IClock& inner_;
    time_point lastEvents_{};
};

// A HID layer whose handles wait for an answer in slices, handling the window's events between them. The
// handles keep only the inner handle and clock, so they may outlive this object.
class EventLoopHid final : public platform::IHid {
  public:
    EventLoopHid(platform::IHid& inner, platform::IClock& clock) : inner_(inner), clock_(clock) {}
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override {
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override;

  private:
    platform::IHid& inner_;
    platform::IClock& clock_;
};

// Handles the window's pending events (no input events); does nothing off the window's thread.
void HandleWindowEvents();

}  // namespace zt::ui
