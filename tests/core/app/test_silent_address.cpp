// Whole HID updates on the simulator whose unit, or the module behind it, stops answering its address request
// part-way (it answers every other command): where it is the only one of its product listed it is the unit updated,
// and the update ends as it ends without the silence, within two minutes more; beside another unit of the product
// that tells its own address, nothing is written into that other unit and the update ends as the writer ends when
// it finds only another unit. The finish timer ticks as a window ticks it, every half second also while the version
// read runs.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/device/update_products.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/transfer_commands.h"
#include "core/text/status_texts.h"
#include "sim/voice_chip_target.h"
#include "tests/core/app/transfer_rig.h"
#include "tests/support/bounded_wait.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_silent_address {

using namespace zt;

namespace {

// Whose address request falls silent: the unit's own interface or the module (chip) behind it.
enum class Whose { kUnit, kModule };
// From when on: after the first request answered (the check before the transfer), or from the moment a command
// reaches the target (the finish of the unit or module, the result asked after a restart), or from the start.
enum class From { kSecondRequest, kFinish, kResult, kChipFinish, kStart };

// The address a simulated interface of productId tells, as the HID request answers it.
std::vector<std::uint8_t> AddressOf(int productId) {
    return {0x00, 0x1B, 0x2C, 0x3D, static_cast<std::uint8_t>(productId >> 8), static_cast<std::uint8_t>(productId)};
}

// A unit of a HID product with the firmware targets of its writer, as the writer sweep builds them.
struct Unit {
    sim::SimProduct product;
    std::unique_ptr<sim::SimAirohaTarget> airoha;  // an Airoha product
    std::unique_ptr<sim::SimBlockTarget> blocks;  // the headset's (or unit's) command interfaces
    std::unique_ptr<sim::SimAirohaTarget> chip;  // the Airoha chip behind a headset
    std::unique_ptr<sim::SimQuovModuleTarget> module;
    std::unique_ptr<sim::SimQuovModule65Target> module65;
    std::unique_ptr<sim::SimVoiceChipTarget> voice;

    Unit(sim::SimUsbBus& bus, int productId) {
        product = sim::addSimulatedProduct(bus, static_cast<std::uint16_t>(productId), test::kMakerVendorId);
        sim::setSimulatedFirmware(product, {1, 1});
        const sim::SimProductKind kind = sim::GetSimProductKind(product.productId);
        if (product.airoha) {
            airoha = std::make_unique<sim::SimAirohaTarget>(product.airoha);
        } else if (kind == sim::SimProductKind::QuovCommand) {
            blocks = std::make_unique<sim::SimBlockTarget>(std::vector{product.main});
            module = std::make_unique<sim::SimQuovModuleTarget>(product);
            if (device::GetUpdatePath(productId) == device::UpdatePath::KuzmarlFamily)
                voice = std::make_unique<sim::SimVoiceChipTarget>(product, *module);
        } else {
            std::vector<std::shared_ptr<sim::SimCommandDevice>> interfaces{product.main};
            if (product.second && kind != sim::SimProductKind::QuovModule65) interfaces.push_back(product.second);
            blocks = std::make_unique<sim::SimBlockTarget>(interfaces);
        }
        // Recognition leaves the Airoha chip behind the headset open; the 65-byte module opens on command.
        if (product.airohaModule) {
            chip = std::make_unique<sim::SimAirohaTarget>(product.airohaModule);
            product.airohaModule->unplugFor(std::chrono::milliseconds(0));
        } else if (kind == sim::SimProductKind::QuovModule65) {
            blocks->setHeadsetReadyAfterPolls(1 << 30);
            module65 = std::make_unique<sim::SimQuovModule65Target>(product);
        }
    }
    // The interface whose address request falls silent.
    std::shared_ptr<sim::SimHidDevice> asked(Whose whose) const {
        if (whose == Whose::kUnit)
            return product.main ? std::shared_ptr<sim::SimHidDevice>(product.main) : product.airoha;
        return product.airohaModule ? std::shared_ptr<sim::SimHidDevice>(product.airohaModule) : product.second;
    }
    // The address request on the interface of whose answered until silent is set, then taken and never answered;
    // with answers, silent is set once that many have been answered.
    void silenceAddress(Whose whose, int idOfInterface, std::shared_ptr<std::atomic<bool>> silent, int answers = -1) {
        auto left = std::make_shared<std::atomic<int>>(answers);
        const std::vector<std::uint8_t> told = AddressOf(idOfInterface);
        const auto handler = [silent, left, told](std::span<const std::uint8_t>) {
            if (*silent) return std::optional<sim::SimCommandDevice::Answer>();
            if (*left > 0 && --*left == 0) *silent = true;
            return std::optional<sim::SimCommandDevice::Answer>(sim::SimCommandDevice::Answer{0, told});
        };
        const auto device = asked(whose);
        if (auto command = std::dynamic_pointer_cast<sim::SimCommandDevice>(device))
            command->setHandler(link::COMMAND_GET_BD_ADDRESS, handler);
        else std::static_pointer_cast<sim::SimAirohaDevice>(device)->setHandler(link::AIROHA_GET_BD_ADDRESS, handler);
    }
    // What the unit took of a transfer.
    bool tookAnything() const {
        return (blocks && (!blocks->blocks().empty() || blocks->finishes() > 0)) ||
               (airoha && (!airoha->images().empty() || airoha->chunksTaken() > 0)) ||
               (chip && (!chip->images().empty() || chip->chunksTaken() > 0)) ||
               (module && module->chunksTaken() > 0) || (module65 && module65->chunksTaken() > 0);
    }
    // The unit, and each module behind it, runs the image it took.
    bool runsNewFirmware() const {
        if (airoha) return airoha->restarts() >= 1 && airoha->images().count(0) == 1;
        if (blocks->restartsIntoNewFirmware(0) < 1) return false;
        if (chip) return chip->restarts() >= 1;
        if (module65) return module65->restarts() >= 1;
        if (voice && voice->image().empty()) return false;
        if (module) return module->restarts() >= 1 && !module->image().empty();
        return true;
    }
};

struct Row {
    const char* name;
    int productId;
    Whose whose;
    From from;
    bool beside;  // another unit of the product listed beside it, telling its own address
    std::vector<test::ContainerImage> images;
    std::chrono::milliseconds holdVersion{};  // how long the unit takes to answer its version in the finish wait
};

// The container's images of each writer (each brings 4.2 to the headset's own interface).
std::vector<test::ContainerImage> OneBlock() { return {{0, 0, test::BlockImage(4, 2, 40), {4, 2, 0, 0, 0}}}; }
std::vector<test::ContainerImage> AirohaBlocks(int count) {
    std::vector<test::ContainerImage> images{{0, 0, test::AirohaImage(0, {4, 2, 0, 0, 1}, 70), {4, 2, 0, 0, 1}}};
    if (count > 1) images.push_back({1, 0, test::AirohaImage(1, {9, 9, 0, 0, 3}, 50), {}});
    return images;
}
std::vector<test::ContainerImage> TwoChipBlocks() {
    return {{0, 0, test::BlockImage(4, 2, 40), {4, 2, 0, 0, 0}}, {1, 0, test::AirohaImage(0, {4, 2, 0, 0, 0}, 70), {}}};
}
std::vector<test::ContainerImage> AirohaQuovBlocks() {
    return {{0, 0, test::BlockImage(4, 2, 40), {4, 2, 0, 0, 0}},
            {1, 1, test::BlockImage(4, 2, 20), {}},
            {2, 0, test::AirohaImage(0, {4, 2, 0, 0, 0}, 70), {}}};
}
std::vector<test::ContainerImage> QuovBlocks() {
    return {{0, 0, test::BlockImage(4, 2, 40), {4, 2, 0, 0, 0}},
            {1, 1, test::BlockImage(4, 2, 20), {}},
            {2, 0, sim::MakeSimFirmwareImage({1, 1, 4, 2, 0}, 70, 3), {}}};
}
std::vector<test::ContainerImage> KuzmarlBlocks() {
    auto images = QuovBlocks();
    images.push_back({3, 0, sim::MakeSimFirmwareImage({7, 7, 7}, 80, 5), {}});
    return images;
}
std::vector<test::ContainerImage> QccQuovItems() {
    return {{0, 0, test::BlockImage(4, 2, 40), {4, 2, 0, 0, 0}},
            {1, 0, sim::MakeSimFirmwareImage({4, 2, 0, 0, 0}, 70), {}}};
}

struct Outcome {
    std::string status;
    platform::IClock::duration took{};
    bool updated = false;
    bool tookAnything = false;
    bool otherTookAnything = false;
    std::vector<sim::Report> reportsToTheUnit;  // the reports its own interface took
};

// The finish timer as a window ticks it: every 500 ms of the simulated clock, also while the version read runs on
// its worker. Each call of a worker on the HID (a listing, every call on a handle) waits at each half second until
// the window has ticked at it, and a wait of the worker's on a handle ends there first; the window moves time on
// itself only while no worker runs. A unit may also be slow to answer its version (holdVersion, once).
class WindowPacedHid final : public platform::IHid {
  public:
    static constexpr std::chrono::milliseconds kTick{app::kUpdateFinishPeriodMs};

    WindowPacedHid(platform::IHid& inner, platform::IClock& clock) : inner_(inner), clock_(clock) {}
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        pass();
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        pass();
        platform::HidOpenResult opened = inner_.openDevice(path);
        if (opened.handle) opened.handle = std::make_unique<Handle>(std::move(opened.handle), *this);
        return opened;
    }

    // From the window's thread: the ticks are paced from now on (the transfer thread has ended).
    void begin(std::chrono::milliseconds holdVersion) {
        std::lock_guard lock(mutex_);
        window_ = std::this_thread::get_id();
        ticked_ = clock_.now();
        holdVersion_ = holdVersion;
        on_ = true;
    }
    // The window has ticked at at: a worker may go on up to the next half second.
    void ticked(platform::IClock::time_point at) {
        std::lock_guard lock(mutex_);
        ticked_ = at;
        changed_.notify_all();
    }
    // Nothing waits for a tick any more.
    void end() {
        std::lock_guard lock(mutex_);
        on_ = false;
        changed_.notify_all();
    }

  private:
    bool paced() const { return on_ && std::this_thread::get_id() != window_; }
    // A worker at the next half second waits there for its tick.
    void pass() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !paced() || clock_.now() < ticked_ + kTick; });
    }
    // How long a worker's wait may go before it meets the next tick.
    int untilTick(int timeoutMs) {
        std::lock_guard lock(mutex_);
        if (!paced()) return timeoutMs;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(ticked_ + kTick - clock_.now());
        return std::max(1, std::min(timeoutMs, static_cast<int>(left.count())));
    }
    // The version request just written is answered only once holdVersion_ has passed, the first time.
    void versionAsked() {
        std::lock_guard lock(mutex_);
        if (!paced() || holdVersion_.count() == 0) return;
        versionFreeAt_ = clock_.now() + holdVersion_;
        holdVersion_ = {};
    }
    bool versionHeld() {
        std::lock_guard lock(mutex_);
        return clock_.now() < versionFreeAt_;
    }

    class Handle final : public platform::IHidDevice {
      public:
        Handle(platform::HidHandle inner, WindowPacedHid& paced) : inner_(std::move(inner)), paced_(paced) {}
        int write(std::span<const std::uint8_t> data) override {
            paced_.pass();
            if (data.size() > 1 && data[1] == link::COMMAND_GET_VER) paced_.versionAsked();
            return inner_->write(data);
        }
        int read(std::span<std::uint8_t> data, int timeoutMs) override {
            paced_.pass();
            for (int left = timeoutMs;;) {
                const int slice = left > 0 ? paced_.untilTick(left) : 0;
                int got = 0;
                if (!paced_.versionHeld()) got = inner_->read(data, slice);
                else if (slice > 0) paced_.clock_.sleep(std::chrono::milliseconds(slice));
                paced_.pass();
                left -= slice;
                if (got != 0 || left <= 0) return got;
            }
        }
        int getInputReport(std::span<std::uint8_t> data) override {
            paced_.pass();
            return inner_->getInputReport(data);
        }
        int setFeatureReport(std::span<const std::uint8_t> data) override {
            paced_.pass();
            return inner_->setFeatureReport(data);
        }
        int getFeatureReport(std::span<std::uint8_t> data) override {
            paced_.pass();
            return inner_->getFeatureReport(data);
        }

      private:
        platform::HidHandle inner_;
        WindowPacedHid& paced_;
    };

    platform::IHid& inner_;
    platform::IClock& clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool on_ = false;
    std::thread::id window_;
    platform::IClock::time_point ticked_{};
    std::chrono::milliseconds holdVersion_{};
    platform::IClock::time_point versionFreeAt_{};
};

// The update's finish wait played as a window plays it, ticking every half second while the version read runs;
// false when the window is still busy after maxSeconds. late counts the ticks of the wait that came after their half
// second.
bool RunWithPacedFinishTicks(test::UpdateRig& rig, WindowPacedHid& hid, std::chrono::milliseconds holdVersion,
                             int maxSeconds, int& late) {
    // Up to the finish wait, as the rig plays it.
    rig.finishTimerHeld = true;
    int seconds = 0;
    for (; seconds < maxSeconds && rig.state.m_bBusy && !rig.host.timers.count(app::IDT_UPDATE_FINISH); ++seconds)
        rig.run(1);
    rig.finishTimerHeld = false;
    EXPECT_TRUE(test::WaitUntil([&] { return !rig.session->transfer.Running(); }));
    platform::IClock& clock = rig.sim.clock();
    hid.begin(holdVersion);
    bool paced = true;
    for (int half = 0; half < 2 * (maxSeconds - seconds) && rig.state.m_bBusy; ++half) {
        const auto at = clock.now();
        rig.sim.dfu().waitIdle();
        rig.window.runPosted();
        if (rig.host.timers.count(app::IDT_UPDATE_FINISH)) app::OnUpdateFinishTimer(*rig.session);
        if (rig.host.timers.count(app::IDT_DEVICE_RECONNECT)) app::OnDeviceReconnectTimer(*rig.session);
        if (half % 2 == 1) {
            // Once the record is done the wait is over: the steps that end the update are no longer paced.
            if (rig.fields().m_bDone && paced) {
                hid.end();
                paced = false;
            }
            rig.window.runPosted();
            if (rig.host.timers.count(app::IDT_UPDATE_PROGRESS)) app::OnUpdateProgressTick(*rig.session);
        }
        hid.ticked(at);
        // Time moves on by the read's own waits while it runs, else by the window's.
        const auto next = at + WindowPacedHid::kTick;
        const bool moved = test::WaitUntil([&] { return clock.now() >= next || !rig.session->versionRead.Running(); },
                                           std::chrono::seconds(20));
        EXPECT_TRUE(moved) << "the version read neither ended nor moved the clock";
        if (!moved) break;
        if (clock.now() < next) clock.sleep(next - clock.now());
        if (paced && clock.now() > next) ++late;
    }
    hid.end();
    return !rig.state.m_bBusy;
}

// How the window's finish timer ticks: after each version read has ended (the rig's way), or every half second of
// the clock while the read runs, as a window does (the unit then as slow to answer its version as the row says).
enum class Ticks { kAfterEachRead, kEveryHalfSecond };

// One update of the row's product, recognised with the addresses its interfaces tell; silenced: with the row's
// silence (and the unit beside it), else the same update without either; arrange changes the world before it starts.
Outcome Update(const Row& row, bool silenced, const std::function<void(test::UpdateRig&, Unit&)>& arrange = {},
               Ticks ticks = Ticks::kAfterEachRead) {
    std::unique_ptr<WindowPacedHid> paced;
    test::UpdateRig rig(row.productId);
    if (ticks == Ticks::kEveryHalfSecond) {
        paced = std::make_unique<WindowPacedHid>(rig.sim.bus(), rig.sim.clock());
        rig.rewire(*paced, rig.sim.bus(), rig.sim.dfu());
    }
    Unit unit(rig.sim.bus(), row.productId);
    const int moduleId = sim::GetSimSecondProductId(static_cast<std::uint16_t>(row.productId));
    // Recognition read the unit's address, and the module's beside the headset's where there is one.
    char address[16];
    std::snprintf(address, sizeof address, "001B2C3D%04X", static_cast<unsigned>(row.productId));
    rig.state.m_data.m_strAddress = address;
    const auto displayed = [](int id) {
        char text[16];
        std::snprintf(text, sizeof text, "001B2C[3D%04X]", static_cast<unsigned>(id));
        return std::string(text);
    };
    rig.state.m_data.m_strAddressDisplay =
        unit.module || unit.module65 ? link::JoinModuleAddresses(displayed(row.productId), displayed(moduleId))
                                     : displayed(row.productId);
    EXPECT_TRUE(link::FindHidDevice(rig.state, rig.world->hid, rig.kVendor));
    std::unique_ptr<Unit> other;
    if (silenced) {
        const int asked = row.whose == Whose::kUnit ? row.productId : moduleId;
        auto silent = std::make_shared<std::atomic<bool>>(row.from == From::kStart);
        unit.silenceAddress(row.whose, asked, silent, row.from == From::kSecondRequest ? 1 : -1);
        const auto fallSilent = [silent] { *silent = true; };
        const bool module = row.whose == Whose::kModule;
        if (row.from == From::kFinish || row.from == From::kResult) {
            static_assert(link::AIROHA_DFU_FINISH == link::COMMAND_FINISH &&
                          link::AIROHA_GET_DFU_RESULT == link::COMMAND_GET_DFU_RESULT);
            const std::uint8_t command =
                row.from == From::kFinish ? link::COMMAND_FINISH : link::COMMAND_GET_DFU_RESULT;
            if (module && unit.module) unit.module->setBeforeCommand(command, fallSilent);
            else if (module && unit.module65) unit.module65->setBeforeCommand(command, fallSilent);
            else if (unit.airoha) unit.airoha->setBeforeCommand(command, fallSilent);
            else unit.blocks->setBeforeCommand(command, fallSilent);
        }
        if (row.from == From::kChipFinish) unit.chip->setBeforeCommand(link::AIROHA_DFU_FINISH, fallSilent);
        if (row.beside) {
            // Another unit of the product, listed after the window opened the one recognised, its module listed too.
            other = std::make_unique<Unit>(rig.sim.bus(), row.productId);
            const std::array<std::uint8_t, 6> another{0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
            for (const auto& device : {std::shared_ptr<sim::SimHidDevice>(other->product.main),
                                       std::shared_ptr<sim::SimHidDevice>(other->product.second)})
                if (auto command = std::dynamic_pointer_cast<sim::SimCommandDevice>(device))
                    command->setAddress(another);
            if (other->product.airoha) other->product.airoha->setAddress(another);
            if (other->product.second && moduleId != 0) other->product.second->unplugFor(std::chrono::milliseconds(0));
        }
    }
    auto bytes = test::buildContainer({"ZT TEST CONTAINER", row.productId, row.images});
    // (The QCC-based Quov headsets find the module's image, item 1, by the header.)
    if (unit.module65) test::PointHeaderAtItem(bytes, 1);
    const auto file = rig.writeFile("firmware.img", bytes);
    if (arrange) arrange(rig, unit);
    const auto start = rig.sim.clock().now();
    rig.start(file);
    int late = 0;
    EXPECT_TRUE(paced ? RunWithPacedFinishTicks(rig, *paced, row.holdVersion, 1800, late) : rig.run(1800));
    EXPECT_EQ(late, 0) << "ticks that came after their half second";
    Outcome run;
    run.status = rig.statusLine();
    run.took = rig.sim.clock().now() - start;
    run.updated = unit.runsNewFirmware();
    run.tookAnything = unit.tookAnything();
    run.reportsToTheUnit = unit.asked(Whose::kUnit)->written();
    run.otherTookAnything = other && other->tookAnything();
    return run;
}

// Each row's unit (or module) stays silent to the address request from that open on, and answers every other
// command: the open before the transfer and after the restart of the QCC writer, the Airoha writer's open between
// its blocks, the headsets' opens after their restart, the module searches after the module's run and the QCC Quov
// module's first search, the finish wait of the products that read the unit's version after it restarted. The
// window's finish timer ticks every half second meanwhile: the read of a unit silent to its address spends the
// request's whole bound before it asks the version, which the unit may be slow to answer.
TEST(SilentAddress, TheOnlyUnitListedThatStaysSilentToItsAddressIsUpdatedAndAnotherBesideItTakesNothing) {
    const std::string notRecognised = text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextNotRecognizedDevice(0);
    const std::string cannotGetDevice = text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0);
    const Row rows[] = {
        {"0x6900, the open before the transfer", 0x6900, Whose::kUnit, From::kSecondRequest, false, OneBlock()},
        {"0x6900, the open after the restart", 0x6900, Whose::kUnit, From::kFinish, false, OneBlock()},
        {"0x6800, the open between the blocks", 0x6800, Whose::kUnit, From::kFinish, false, AirohaBlocks(2)},
        {"0x3210, the headset's open after its restart", 0x3210, Whose::kUnit, From::kFinish, false,
         AirohaQuovBlocks()},
        {"0x3110, the module's search after its run", 0x3110, Whose::kModule, From::kFinish, false, QuovBlocks()},
        {"0x3150, the module's first search", 0x3150, Whose::kModule, From::kStart, false, QccQuovItems()},
        {"0x6500, the 65-byte module's search after its run", 0x6500, Whose::kModule, From::kFinish, false,
         QccQuovItems()},
        {"0x5553, the headset's open after the chip", 0x5553, Whose::kUnit, From::kChipFinish, false, TwoChipBlocks()},
        {"0x3132, the headset's open after its restart", 0x3132, Whose::kUnit, From::kFinish, false, KuzmarlBlocks()},
        {"0x3132, the module's first search", 0x3132, Whose::kModule, From::kStart, false, KuzmarlBlocks()},
        {"0x6900, the finish wait", 0x6900, Whose::kUnit, From::kResult, false, OneBlock()},
        {"0x5410, the finish wait", 0x5410, Whose::kUnit, From::kFinish, false, OneBlock()},
        {"0x4210, the finish wait", 0x4210, Whose::kUnit, From::kFinish, false, OneBlock()},
        {"0x6800, the finish wait", 0x6800, Whose::kUnit, From::kResult, false, AirohaBlocks(1)},
        {"0x6900, the finish wait, its version answered late", 0x6900, Whose::kUnit, From::kResult, false, OneBlock(),
         std::chrono::seconds(8)},
        {"0x6900, the open after the restart, another unit beside", 0x6900, Whose::kUnit, From::kFinish, true,
         OneBlock()},
        {"0x6800, the open between the blocks, another unit beside", 0x6800, Whose::kUnit, From::kFinish, true,
         AirohaBlocks(2)},
        {"0x3110, the module's search after its run, another unit beside", 0x3110, Whose::kModule, From::kFinish, true,
         QuovBlocks()},
        {"0x3150, the module's first search, another unit beside", 0x3150, Whose::kModule, From::kStart, true,
         QccQuovItems()},
        {"0x5410, the finish wait, another unit beside", 0x5410, Whose::kUnit, From::kFinish, true, OneBlock()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome plain = Update(row, false, {}, Ticks::kEveryHalfSecond);
        ASSERT_EQ(plain.status, text::GetStatusSuccess(3, 0, 0)) << "the update without the silence";
        ASSERT_TRUE(plain.updated);
        const Outcome silenced = Update(row, true, {}, Ticks::kEveryHalfSecond);
        // Beside another unit the writer's open finds only that one; the finish wait never finds the unit.
        const bool finishWait = row.from == From::kResult ||
                                device::GetUpdatePath(row.productId) == device::UpdatePath::DownloadMode ||
                                device::GetUpdatePath(row.productId) == device::UpdatePath::Versioned;
        const std::string expected = !row.beside  ? text::GetStatusSuccess(3, 0, 0)
                                     : finishWait ? cannotGetDevice
                                                  : notRecognised;
        EXPECT_EQ(silenced.status, expected);
        if (!row.beside) {
            EXPECT_TRUE(silenced.updated) << "the unit runs its new firmware";
        }
        EXPECT_FALSE(silenced.otherTookAnything) << "the unit beside took firmware";
        EXPECT_LE(silenced.took - plain.took, std::chrono::minutes(2))
            << std::chrono::duration_cast<std::chrono::seconds>(silenced.took - plain.took).count() << " s more";
    }
}

// A stop asked while the writer's open waits for the address is no silence: the only unit listed is not taken for
// it, and nothing is written after the stop.
TEST(SilentAddress, AStopAskedWhileTheAddressIsAwaitedIsNoSilence) {
    const Row row{
        "0x6900, the open before the transfer", 0x6900, Whose::kUnit, From::kSecondRequest, false, OneBlock()};
    auto reportsAtTheStop = std::make_shared<std::size_t>(0);
    const Outcome stopped = Update(row, false, [reportsAtTheStop](test::UpdateRig& rig, Unit& unit) {
        // The check before the transfer is answered; at the writer's open the user stops the update.
        auto asked = std::make_shared<int>(0);
        std::weak_ptr<sim::SimCommandDevice> main = unit.product.main;
        unit.product.main->setHandler(link::COMMAND_GET_BD_ADDRESS,
                                      [&rig, asked, main, reportsAtTheStop](std::span<const std::uint8_t>) {
                                          if (++*asked == 1)
                                              return std::optional<sim::SimCommandDevice::Answer>(
                                                  sim::SimCommandDevice::Answer{0, AddressOf(0x6900)});
                                          if (*asked == 2) {
                                              rig.host.SetCanUpdateFailedStatus();
                                              if (auto device = main.lock())
                                                  *reportsAtTheStop = device->written().size();
                                          }
                                          return std::optional<sim::SimCommandDevice::Answer>();
                                      });
    });
    EXPECT_EQ(stopped.status, test::FailedWith("[26]"));
    EXPECT_FALSE(stopped.tookAnything);
    // After the failure the window asks the unit who it is before it keeps a handle onto it; nothing else reaches it.
    ASSERT_GE(stopped.reportsToTheUnit.size(), *reportsAtTheStop);
    for (std::size_t k = *reportsAtTheStop; k < stopped.reportsToTheUnit.size(); ++k) {
        const sim::Report& report = stopped.reportsToTheUnit[k];
        EXPECT_TRUE(report.size() > 1 && report[1] == link::COMMAND_GET_BD_ADDRESS)
            << "report " << k << " after the stop is command " << (report.size() > 1 ? int{report[1]} : -1);
    }
}

}  // namespace

}  // namespace test_silent_address
