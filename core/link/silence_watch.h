#pragma once
// The HID layer a recognition talks through. A device that lets a read time out (or, polled for input reports,
// has answered nothing for as long) is taken as gone: from then on every call on every handle opened through the
// watch fails at once, so that the rest of the recognition costs no further time-outs. Once the recognition is
// over, stop() lets the handles it keeps pass every call through as before. Its clock() skips the waits that a
// device which has fallen silent would be given (pauses between attempts to open a module, say).
#include <memory>

#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::link {

class SilenceWatch final : public platform::IHid {
  public:
    // silence: how long a polled device may answer nothing (the read time-out of an exchange).
    SilenceWatch(platform::IHid& inner, platform::IClock& clock, platform::IClock::duration silence);
    ~SilenceWatch() override;
    SilenceWatch(const SilenceWatch&) = delete;
    SilenceWatch& operator=(const SilenceWatch&) = delete;

    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override;
    // Fails once a device has fallen silent.
    platform::HidOpenResult openDevice(const std::string& path) override;

    // The clock the watch was given, whose sleeps return at once while a device has fallen silent.
    platform::IClock& clock();

    // Whether a device has fallen silent since the watch began.
    bool fellSilent() const;
    // Ends the watch: handles opened through it pass every call through from now on. Also done on destruction.
    void stop();

    struct Shared;

  private:
    class Clock final : public platform::IClock {
      public:
        explicit Clock(Shared& shared) : shared_(shared) {}
        time_point now() const override;
        void sleep(duration d) override;

      private:
        Shared& shared_;
    };

    platform::IHid& inner_;
    std::shared_ptr<Shared> shared_;
    Clock clock_;
};

}  // namespace zt::link
