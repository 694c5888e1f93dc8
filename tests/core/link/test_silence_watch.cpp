// The HID layer of a recognition: handles it opened and the main window keeps work on after the recognition's
// clock is gone.
#include <gtest/gtest.h>

#include <memory>

#include "core/link/hid_transport.h"
#include "core/link/silence_watch.h"
#include "sim/hid_products.h"
#include "sim/sim_platform.h"

using namespace zt;

namespace {

// A clock that must not be asked once its owner says it is gone.
class EndingClock final : public platform::IClock {
  public:
    explicit EndingClock(platform::IClock& inner) : inner_(inner) {}
    bool gone = false;
    int callsWhileGone = 0;
    time_point now() const override {
        if (gone) ++const_cast<EndingClock*>(this)->callsWhileGone;
        return inner_.now();
    }
    void sleep(duration d) override {
        if (gone) ++callsWhileGone;
        inner_.sleep(d);
    }

  private:
    platform::IClock& inner_;
};

}  // namespace

TEST(SilenceWatch, HandlesKeptAfterTheWatchEndedNoLongerUseItsClock) {
    sim::SimPlatform sim;
    auto p = sim::addSimulatedProduct(sim.bus(), 0x5580, 0x2F7A);
    EndingClock clock(sim.clock());
    platform::HidHandle kept;
    {
        link::SilenceWatch watch(sim.bus(), clock, std::chrono::seconds(10));
        kept = watch.open(sim::SimUsbBus::interfacePath(p.device, 0));
        ASSERT_TRUE(kept);
    }
    clock.gone = true;
    link::StatusResponse answer{};
    EXPECT_TRUE(link::ExecuteHidCommand(kept.get(), link::MakeCommandReport(link::COMMAND_GET_VER), answer));
    EXPECT_EQ(clock.callsWhileGone, 0);
}
