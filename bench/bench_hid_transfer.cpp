#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/app/transfer/hid_writers.h"
#include "core/firmware/firmware_container.h"
#include "core/link/hid_transport.h"
#include "sim/firmware_targets.h"
#include "sim/sim_usb_bus.h"
#include "sim/virtual_clock.h"
#include "tests/support/firmware_containers.h"

// A 4 MiB container through the download-mode products' block writer to a simulated device: how many megabytes of
// firmware per second the stack moves when the device costs nothing, and how close the block transfer comes to
// the bus time of its reports when every report pays USB full-speed interrupt timing (one 64-byte packet per 1 ms
// frame each way). Everything runs on the virtual clock. The simulated device's check of the images it took, which
// it makes when it is told to finish, is the device's work, not the program's: it is left out of the time.
namespace {

using namespace zt;

constexpr std::size_t kImageSize = std::size_t{4} << 20;
constexpr std::uint16_t kVendor = 0x2B5C;

const firmware::FirmwareContainer& Container() {
    static const firmware::FirmwareContainer container = [] {
        test::ContainerDef layout{
            "BENCH", 0x5410, {{0, 0, sim::MakeSimFirmwareImage({5, 0, 0, 0}, kImageSize, 3), {}}}};
        firmware::ContainerRules rules{firmware::ContainerTable::kBlocks, firmware::ModelCheck::kProduct, 0x5410, 1};
        auto checked = firmware::CheckFirmwareContainer(test::buildContainer(layout), rules);
        return std::move(*checked.container);
    }();
    return container;
}

// The writer's handle on the simulated interface. With bus timing each report written or read lets the clock run
// one millisecond per 64-byte packet; the block transfer (first chunk sent to the last chunk's answer read) and
// the bus time of its reports are kept.
class TimedHandle final : public platform::IHidDevice {
  public:
    // untimed: the benchmark whose timing pauses while the device handles the finish.
    TimedHandle(platform::HidHandle inner, sim::VirtualClock& clock, bool busTiming, benchmark::State* untimed)
        : inner_(std::move(inner)), clock_(clock), busTiming_(busTiming), untimed_(untimed) {}

    int write(std::span<const std::uint8_t> data) override {
        if (untimed_ && data.size() > 1 && data[1] == link::COMMAND_FINISH) return untimedWrite(data);
        const bool chunk = data.size() > 1 && data[1] == link::COMMAND_DATA_CHUNK;
        if (chunk && !started_) {
            started_ = true;
            first_ = clock_.now();
        }
        pay(data.size(), chunk);
        afterChunk_ = chunk;
        return inner_->write(data);
    }
    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        const int n = inner_->read(data, timeoutMs);
        if (n > 0) {
            pay(static_cast<std::size_t>(n), afterChunk_);
            if (afterChunk_) last_ = clock_.now();
            afterChunk_ = false;
        }
        return n;
    }
    int getInputReport(std::span<std::uint8_t> data) override { return inner_->getInputReport(data); }
    int setFeatureReport(std::span<const std::uint8_t> data) override { return inner_->setFeatureReport(data); }
    int getFeatureReport(std::span<std::uint8_t> data) override { return inner_->getFeatureReport(data); }

    platform::IClock::duration transferTime() const { return last_ - first_; }
    platform::IClock::duration busTime() const { return busTime_; }
    // The real time the device spent on the exchanges left out of the benchmark's time.
    std::chrono::steady_clock::duration untimedTime() const { return untimedTime_; }

  private:
    int untimedWrite(std::span<const std::uint8_t> data) {
        untimed_->PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        const int written = inner_->write(data);
        untimedTime_ += std::chrono::steady_clock::now() - start;
        untimed_->ResumeTiming();
        return written;
    }

    void pay(std::size_t bytes, bool inTransfer) {
        if (!busTiming_) return;
        const auto cost = std::chrono::milliseconds((bytes + 63) / 64);
        clock_.sleep(cost);
        if (inTransfer) busTime_ += cost;
    }

    platform::HidHandle inner_;
    sim::VirtualClock& clock_;
    const bool busTiming_;
    benchmark::State* const untimed_;
    std::chrono::steady_clock::duration untimedTime_{};
    bool started_ = false;
    bool afterChunk_ = false;
    platform::IClock::time_point first_{};
    platform::IClock::time_point last_{};
    platform::IClock::duration busTime_{};
};

struct World {
    sim::VirtualClock clock;
    sim::SimUsbBus bus{clock};
    std::shared_ptr<sim::SimCommandDevice> device = std::make_shared<sim::SimCommandDevice>();
    sim::SimBlockTarget target{{device}};
    firmware::CFirmwareStatus status;
    app::TransferJob job;
    TimedHandle* handle = nullptr;

    World(bool busTiming, benchmark::State* untimed) {
        bus.addDevice({kVendor, 0x5410, 0x0100}, {device});
        auto timed = std::make_unique<TimedHandle>(bus.open(bus.enumerate(kVendor, 0x5410).front().path), clock,
                                                   busTiming, untimed);
        handle = timed.get();
        job.handles.first = std::move(timed);
        job.status = &status;
        job.clock = &clock;
        job.hid = &bus;
        job.vendorId = kVendor;
        job.nProductId = 0x5410;
        job.container = &Container();
    }
};

void BM_DownloadModeBlocksZeroLatency(benchmark::State& st) {
    double seconds = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto world = std::make_unique<World>(false, &st);
        st.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const app::TransferOutcome outcome = app::transfer::WriteDownloadModeBlocks(world->job);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0 - world->handle->untimedTime())
                       .count();
        if (!outcome.ok) st.SkipWithError("the transfer failed");
        st.PauseTiming();
        world.reset();
        st.ResumeTiming();
    }
    st.counters["MBps"] = static_cast<double>(kImageSize) * static_cast<double>(st.iterations()) / seconds / 1e6;
}

void BM_DownloadModeBlocksFullSpeedBus(benchmark::State& st) {
    double ratio = 0;
    for (auto _ : st) {
        World world(true, nullptr);
        const app::TransferOutcome outcome = app::transfer::WriteDownloadModeBlocks(world.job);
        if (!outcome.ok) st.SkipWithError("the transfer failed");
        ratio = std::chrono::duration<double>(world.handle->transferTime()).count() /
                std::chrono::duration<double>(world.handle->busTime()).count();
    }
    st.counters["bus_ratio"] = ratio;
}

}  // namespace

BENCHMARK(BM_DownloadModeBlocksZeroLatency)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadModeBlocksFullSpeedBus)->Unit(benchmark::kMillisecond)->Iterations(2);
