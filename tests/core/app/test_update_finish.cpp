// After the transfer: whether the device is back, the finish timer with the second chip of 0x5310 and the camera
// image of 0x3020, and the reconnect timer.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/app/device_caption.h"
#include "core/app/settings_writer.h"
#include "core/app/verified_record.h"
#include "core/device/usb_product_ids.h"
#include "core/firmware/settings_archive.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/recognition.h"
#include "core/link/settings_write_table.h"
#include "core/support/md5.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"
#include "sim/hid_products.h"
#include "tests/core/app/update_rig.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/support/bounded_wait.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_update_finish {

using namespace zt;
using firmware::FirmwareStatusFields;
namespace fs = std::filesystem;

namespace {

TEST(DeviceBack, AHidProductIsBackWhenItsInterfaceOpensAgain) {
    test::UpdateRig rig(0x6900);
    EXPECT_FALSE(app::IsDeviceBack(*rig.session));
    EXPECT_FALSE(rig.state.m_hDevice);
    sim::addSimulatedProduct(rig.sim.bus(), 0x6900, test::UpdateRig::kVendor);
    EXPECT_TRUE(app::IsDeviceBack(*rig.session));
    EXPECT_TRUE(rig.state.m_hDevice);
}

TEST(DeviceBack, ADfuUnitIsBackInApplicationModeOnlyAndTheFirstUnitDecides) {
    using enum app::DfuActiveEngine;
    struct Case {
        const char* name;
        int productId;
        std::vector<std::uint16_t> units;
        app::DfuActiveEngine activeEngine;
        bool back;
    };
    const Case cases[] = {
        {"still in DFU mode", 0x4D10, {0xCD10}, kNone, false},
        {"back", 0x4D10, {0x4D10}, kNone, true},
        {"first in DFU mode, second back", 0x4D10, {0xCD10, 0x4D10}, kNone, false},
        {"DFU-mode id of 0x6020 counts", 0x6020, {0x6021}, kNone, true},
        {"0x6020 back", 0x6020, {0x6020}, kNone, true},
        {"two chips, one present", 0x5310, {0x5310}, kFirst, false},
        {"two chips, first back", 0x5310, {0x5310, 0xD310}, kFirst, true},
        {"two chips listed the other way round, first back", 0x5310, {0xD310, 0x5310}, kFirst, true},
        {"two chips listed the other way round, second still in DFU mode", 0x5310, {0xD310, 0x5310}, kSecond, false},
        {"two chips, second still in DFU mode", 0x5310, {0x5310, 0xD310}, kSecond, false},
        {"two chips, none active: both must be back", 0x5310, {0x5310, 0xD310}, kNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(c.productId);
        for (std::uint16_t id : c.units) sim::plugDfuUnit(rig.sim, test::UpdateRig::kVendor, id);
        rig.session->dfuRun.m_eActiveEngine = c.activeEngine;
        EXPECT_EQ(app::IsDeviceBack(*rig.session), c.back);
    }
}

struct FinishRig : test::UpdateRig {
    // wire: the session on other channels, before the wait starts.
    explicit FinishRig(int productId, const std::function<void(UpdateRig&)>& wire = {}) : UpdateRig(productId) {
        if (wire) wire(*this);
        status().Update([](FirmwareStatusFields& f) {
            f.m_nState = firmware::kStateDeviceExpected;
            f.m_nPercent = 95;
            f.m_strPath = "/firmware.dfu";
        });
        session->StartFinishTimer(app::IDT_UPDATE_FINISH);
        status().SetMessageBox(std::make_unique<test::OpenPromptMark>());
    }
    // One tick; a tick that found the device back has its version read on a worker, one that found the camera
    // 0x3020 running its new firmware has the camera image copied on a worker, and the next tick looks at the
    // answer.
    void finish() {
        app::OnUpdateFinishTimer(*session);
        for (int step = 0; step < 2 && waitsForWorker(); ++step) {
            ASSERT_TRUE(test::WaitUntil(
                [&] { return !session->versionRead.Running() && !session->cameraCopy.Running(); }));
            app::OnUpdateFinishTimer(*session);
        }
    }
    bool waitsForWorker() const {
        return host.timers.count(app::IDT_UPDATE_FINISH) == 1 &&
               (session->run.m_nVersionWaitTicks > 0 || session->run.m_nCameraCopyTicks > 0);
    }
};

TEST(FinishTimer, NothingHappensUntilTheDeviceIsBack) {
    FinishRig rig(0x4D10);
    rig.finish();
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 1u);
    EXPECT_TRUE(rig.status().HasMessageBox());
    EXPECT_FALSE(rig.fields().m_bDone);
    // Back, telling a version other than the one before.
    const auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 4, 3);
    rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
    rig.session->dfuRun.m_bDfuManifestSeen = 1;
    rig.finish();
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
    EXPECT_EQ(rig.session->run.m_nFinishTimerId, 0);
    EXPECT_EQ(rig.session->dfuRun.m_bDfuManifestSeen, 0);
    EXPECT_FALSE(rig.status().HasMessageBox());
    const auto f = rig.fields();
    EXPECT_EQ(f.m_bDone, 1);
    EXPECT_EQ(f.m_nPercent, 100);
    EXPECT_EQ(f.m_nFailureKind, firmware::kNoFailure);
    EXPECT_EQ(rig.state.m_nProgress, 100);
}

TEST(FinishTimer, TheSecondChipOf5310FollowsTheFirst) {
    FinishRig rig(0x5310);
    auto units = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
    rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({units.begin(), units.end()});
    rig.session->dfuRun.m_eActiveEngine = app::DfuActiveEngine::kFirst;
    rig.finish();
    // The second engine was never bound to a device: it cannot start, and the update ends with its text.
    const auto f = rig.fields();
    EXPECT_EQ(f.m_bDone, 1);
    EXPECT_EQ(f.m_strText[0], text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0));
    EXPECT_LT(rig.state.m_nProgress, 100);

    FinishRig second(0x5310);
    units = sim::plugTwoModuleUnit(second.sim, test::UpdateRig::kVendor, true);
    second.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({units.begin(), units.end()});
    second.session->dfuRun.m_eActiveEngine = app::DfuActiveEngine::kSecond;
    second.finish();
    EXPECT_EQ(second.fields().m_bDone, 1);
    EXPECT_EQ(second.fields().m_nPercent, 100);
}

// What a device back on the bus does with every version read (or the camera's drive with every look at it):
// answers, fails it at once, or holds it until the test lets go. A read on the test's own thread (the window's) is
// counted and failed at once, never held, so that a window that reads a version itself fails the test instead of
// hanging it.
class VersionGate {
  public:
    enum class Mode { kAnswer, kSilent, kHold };
    void set(Mode mode) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
    }
    // Before a version exchange; false: it fails.
    bool pass() {
        std::unique_lock lock(mutex_);
        if (mode_ == Mode::kAnswer) return true;
        if (std::this_thread::get_id() == window_) {
            ++onWindowThread_;
            return false;
        }
        if (mode_ == Mode::kSilent) return false;
        ++held_;
        changed_.wait(lock, [&] { return released_; });
        return false;
    }
    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int onWindowThread() {
        std::lock_guard lock(mutex_);
        return onWindowThread_;
    }
    int held() {
        std::lock_guard lock(mutex_);
        return held_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::thread::id window_ = std::this_thread::get_id();
    Mode mode_ = Mode::kAnswer;
    bool released_ = false;
    int onWindowThread_ = 0;
    int held_ = 0;
};

// Lets go of every held read when a case ends, also when a failed assertion ends it early: declared after the rig,
// it lets go before the rig's session joins the read.
struct ReleaseAtEnd {
    VersionGate& gate;
    ~ReleaseAtEnd() { gate.release(); }
};

// The HID bus with every read that waits for an answer passed through the gate.
class GatedHid final : public platform::IHid {
  public:
    GatedHid(platform::IHid& inner, VersionGate& gate) : inner_(inner), gate_(gate) {}
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        auto opened = inner_.openDevice(path);
        if (opened.handle) opened.handle = std::make_unique<Handle>(std::move(opened.handle), gate_);
        return opened;
    }

  private:
    class Handle final : public platform::IHidDevice {
      public:
        Handle(platform::HidHandle inner, VersionGate& gate) : inner_(std::move(inner)), gate_(gate) {}
        int write(std::span<const std::uint8_t> data) override { return inner_->write(data); }
        int read(std::span<std::uint8_t> data, int timeoutMs) override {
            if (timeoutMs > 0 && !gate_.pass()) return -1;
            return inner_->read(data, timeoutMs);
        }
        // An Airoha device's poll for its answer.
        int getInputReport(std::span<std::uint8_t> data) override {
            if (!gate_.pass()) return -1;
            return inner_->getInputReport(data);
        }
        int setFeatureReport(std::span<const std::uint8_t> data) override { return inner_->setFeatureReport(data); }
        int getFeatureReport(std::span<std::uint8_t> data) override { return inner_->getFeatureReport(data); }

      private:
        platform::HidHandle inner_;
        VersionGate& gate_;
    };
    platform::IHid& inner_;
    VersionGate& gate_;
};

// The DFU channel with its device list passed through the gate, and (keyGate, when given) each key read of a unit
// it connects to: the read waits while that gate holds, and then answers.
class GatedDfuChannel final : public platform::IDfuChannel {
  public:
    GatedDfuChannel(platform::IDfuChannel& inner, VersionGate& gate, VersionGate* keyGate = nullptr)
        : inner_(inner), gate_(gate), keyGate_(keyGate) {}
    platform::DfuCallResult open() override { return inner_.open(); }
    void close() override { inner_.close(); }
    platform::DfuCallResult listDevices(std::vector<std::string>& names) override {
        names.clear();
        if (!gate_.pass()) return platform::DfuCallResult::failure(platform::DfuError::Unavailable, "held");
        return inner_.listDevices(names);
    }
    std::string internalPath(const std::string& name) override { return inner_.internalPath(name); }
    platform::DfuCallResult connect(const std::string& path,
                                    std::unique_ptr<platform::IDfuConnection>& connection) override {
        const platform::DfuCallResult r = inner_.connect(path, connection);
        if (r.ok() && connection && keyGate_) connection = std::make_unique<Connection>(std::move(connection), *keyGate_);
        return r;
    }
    platform::DfuCallResult createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                          std::unique_ptr<platform::IDfuSession>& session) override {
        return inner_.createSession(name, events, session);
    }

  private:
    class Connection final : public platform::IDfuConnection {
      public:
        Connection(std::unique_ptr<platform::IDfuConnection> inner, VersionGate& gate)
            : inner_(std::move(inner)), gate_(gate) {}
        platform::DfuCallResult readPsKey(std::uint16_t key, std::span<std::uint8_t> value,
                                          std::size_t& wordsRead) override {
            (void)gate_.pass();
            return inner_->readPsKey(key, value, wordsRead);
        }
        platform::DfuCallResult writePsKey(std::uint16_t key, std::span<const std::uint8_t> value) override {
            return inner_->writePsKey(key, value);
        }

      private:
        std::unique_ptr<platform::IDfuConnection> inner_;
        VersionGate& gate_;
    };
    platform::IDfuChannel& inner_;
    VersionGate& gate_;
    VersionGate* keyGate_;
};

// A device back on the bus that never tells its version: the window's thread never waits on the read (HID, or the
// DFU channel), the timer keeps ticking, and the update fails with "Cannot get device" after exactly the bound, not
// one tick less or more: on the DFU channel ten seconds, 20 ticks of the finish timer; over HID, whose read may spend
// the address request's ten seconds before the version request's ten, 21 seconds, 42 ticks.
TEST(FinishTimer, ASilentDeviceNeverHoldsTheWindowAndFailsAfterTheBound) {
    using Mode = VersionGate::Mode;
    struct Case {
        const char* name;
        int productId;
        Mode mode;
        int silentTicksAllowed;
    } cases[] = {
        {"HID read held", 0x6900, Mode::kHold, 42},
        {"HID read fails", 0x6900, Mode::kSilent, 42},
        {"DFU channel held", 0x4D10, Mode::kHold, 20},
        {"DFU channel fails", 0x4D10, Mode::kSilent, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VersionGate gate;
        std::unique_ptr<GatedHid> hid;
        std::unique_ptr<GatedDfuChannel> dfu;
        FinishRig rig(c.productId, [&](test::UpdateRig& r) {
            hid = std::make_unique<GatedHid>(r.sim.bus(), gate);
            dfu = std::make_unique<GatedDfuChannel>(r.sim.dfu(), gate);
            r.rewire(*hid, r.sim.bus(), *dfu);
        });
        const ReleaseAtEnd releaseAtEnd{gate};
        if (c.productId == 0x6900) sim::addSimulatedProduct(rig.sim.bus(), 0x6900, test::UpdateRig::kVendor);
        else sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 4, 3);
        gate.set(c.mode);
        for (int tick = 1; tick <= c.silentTicksAllowed; ++tick) {
            app::OnUpdateFinishTimer(*rig.session);
            ASSERT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 1u)
                << "the wait ended at tick " << tick << ", before the bound of " << c.silentTicksAllowed;
            // The read the first tick started is held before the ticks go on (a read asked to stop before it has
            // begun reads nothing).
            if (tick == 1 && c.mode == Mode::kHold) {
                ASSERT_TRUE(test::WaitUntil([&] { return gate.held() > 0; }));
            }
            // A read that fails has answered before the next tick.
            if (c.mode == Mode::kSilent) {
                ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->versionRead.Running(); }));
            }
        }
        EXPECT_EQ(rig.fields().m_bDone, 0);
        app::OnUpdateFinishTimer(*rig.session);
        EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u)
            << "the wait went on past the bound of " << c.silentTicksAllowed << " ticks";
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(f.m_strText[0], text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0));
        EXPECT_LT(rig.state.m_nProgress, 100);
        EXPECT_EQ(gate.onWindowThread(), 0) << "the window's thread read the version";
        // One read was started and is held; the ticks after it only waited for it.
        if (c.mode == Mode::kHold) {
            EXPECT_TRUE(test::WaitUntil([&] { return gate.held() > 0; }));
            EXPECT_EQ(gate.held(), 1);
        }
    }
}

// A device that answers every command "in progress" (an Airoha device: every poll brings nothing yet), one answer
// each time the test lets one go. A read that is let go of by nothing answers nothing (a read time-out) after a
// while, so that no wait of a failed test lasts.
class InProgressAnswers {
  public:
    void allow(int n) {
        std::lock_guard lock(mutex_);
        allowed_ += n;
        changed_.notify_all();
    }
    int given() {
        std::lock_guard lock(mutex_);
        return given_;
    }
    bool waiting() {
        std::lock_guard lock(mutex_);
        return waiting_;
    }
    // The device's side: the next answer once it is allowed; false when none came.
    bool take() {
        std::unique_lock lock(mutex_);
        waiting_ = true;
        const bool allowed = changed_.wait_for(lock, std::chrono::seconds(10), [&] { return allowed_ > given_; });
        waiting_ = false;
        if (allowed) ++given_;
        return allowed;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int allowed_ = 0;
    int given_ = 0;
    bool waiting_ = false;
};

// The simulator's HID bus, every interface opened on it answering through answers.
class InProgressHid final : public platform::IHid {
  public:
    InProgressHid(platform::IHid& inner, InProgressAnswers& answers) : inner_(inner), answers_(answers) {}
    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string&) override {
        return {std::make_unique<Handle>(answers_), ""};
    }

  private:
    class Handle final : public platform::IHidDevice {
      public:
        explicit Handle(InProgressAnswers& answers) : answers_(answers) {}
        int write(std::span<const std::uint8_t> data) override { return static_cast<int>(data.size()); }
        int read(std::span<std::uint8_t> data, int timeoutMs) override {
            if (timeoutMs == 0 || !answers_.take()) return 0;
            std::fill(data.begin(), data.end(), std::uint8_t{0});
            data[0] = 1;
            data[link::kResponseStatus] = link::STATUS_CMD_IN_PROGRESS;
            return static_cast<int>(data.size());
        }
        // An input report that carries no byte of the answer yet.
        int getInputReport(std::span<std::uint8_t> data) override {
            if (!answers_.take()) return -1;
            std::fill(data.begin(), data.end(), std::uint8_t{0});
            data[0] = 2;
            return static_cast<int>(data.size());
        }
        int setFeatureReport(std::span<const std::uint8_t>) override { return -1; }
        int getFeatureReport(std::span<std::uint8_t>) override { return -1; }

      private:
        InProgressAnswers& answers_;
    };
    platform::IHid& inner_;
    InProgressAnswers& answers_;
};

// A device back on the bus that answers its version request "in progress" for ever (each answer may take up to the
// read time-out, thousands of them allowed; an Airoha device's polls the same): once the wait for it is over
// (UPDATE again, the window closed, the bound of the wait reached), the read ends at its next answer, and nothing
// on the window's thread waits longer.
TEST(FinishTimer, AVersionReadKeptInProgressEndsAtItsNextAnswerOnceTheWaitIsOver) {
    struct Case {
        const char* name;
        std::function<void(FinishRig&)> endTheWait;  // on the window's thread
    };
    const Case cases[] = {
        {"UPDATE pressed again", [](FinishRig& r) { r.session->BeginRun(); }},
        {"the window closed", [](FinishRig& r) { r.session.reset(); }},
        {"the bound of the wait reached",
         [](FinishRig& r) {
             const int ticks = 2 * app::VersionWaitTicks(r.state.m_nProductId);
             for (int tick = 0; tick < ticks && r.host.timers.count(app::IDT_UPDATE_FINISH); ++tick)
                 app::OnUpdateFinishTimer(*r.session);
             EXPECT_EQ(r.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
             EXPECT_TRUE(test::WaitUntil([&] { return !r.session->versionRead.Running(); }));
         }},
    };
    // Answers let go one at a time, each once the window's side has had its moment to end, before the rest are let
    // go all at once.
    constexpr int kPacedAnswers = 30;
    for (const Case& c : cases) {
        for (const int productId : {0x6900, 0x6800}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << std::hex << productId);
            InProgressAnswers answers;
            std::unique_ptr<InProgressHid> hid;
            FinishRig rig(productId, [&](test::UpdateRig& r) {
                hid = std::make_unique<InProgressHid>(r.sim.bus(), answers);
                r.rewire(*hid, r.sim.bus(), r.sim.dfu());
            });
            sim::addSimulatedProduct(rig.sim.bus(), productId, test::UpdateRig::kVendor);
            app::OnUpdateFinishTimer(*rig.session);  // back: the read starts
            answers.allow(3);
            ASSERT_TRUE(test::WaitUntil([&] { return answers.given() == 3 && answers.waiting(); }));

            std::atomic<bool> ended{false};
            std::thread window([&] {
                c.endTheWait(rig);
                ended = true;
            });
            int more = 0;
            while (more < kPacedAnswers &&
                   !test::WaitUntil([&] { return ended.load(); }, std::chrono::milliseconds(100))) {
                answers.allow(1);
                ++more;
            }
            // The rest at once: the read, stopped, ends at the first of them.
            const int givenBeforeTheRest = answers.given();
            answers.allow(100000);
            window.join();
            // The answer the read was waiting for when the wait ended, and one more at most when that answer came
            // before the window's thread had asked the read to stop.
            EXPECT_LE(more, 2) << "the window's thread waited on while " << more << " more answers came";
            rig.session.reset();
            support::JoinLateThreads();
            EXPECT_LE(answers.given() - givenBeforeTheRest, 1)
                << "the read, asked to stop, went on for " << answers.given() - givenBeforeTheRest << " more answers";
        }
    }
}

// What the device runs once it is back decides, on each road: the version the file names, or (a file that names
// none) any version but the one the device ran before the update.
TEST(FinishTimer, TheUpdateCountsOnlyForTheFilesVersionOrElseAVersionOtherThanBefore) {
    using firmware::FirmwareVersion;
    const std::string failed = text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotUpdateFirmware(0);
    struct Case {
        const char* name;
        int productId;
        std::optional<FirmwareVersion> fileNames;
        int backMajor, backMinor;  // the device before the update ran 1.1
        bool counts;
    } cases[] = {
        {"HID, names none, still 1.1", 0x6900, std::nullopt, 1, 1, false},
        {"HID, names none, now 4.2", 0x6900, std::nullopt, 4, 2, true},
        {"HID, names none, now 1.0 (older)", 0x6900, std::nullopt, 1, 0, true},
        {"HID, names 4.2, still 1.1", 0x6900, FirmwareVersion{4, 2, 0, 0, false}, 1, 1, false},
        {"HID, names 1.1, runs 1.1", 0x6900, FirmwareVersion{1, 1, 0, 0, false}, 1, 1, true},
        {"DFU, names none, still 1.1", 0x4D10, std::nullopt, 1, 1, false},
        {"DFU, names none, now 4.3", 0x4D10, std::nullopt, 4, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig(c.productId);
        if (c.productId == 0x6900) {
            const auto product = sim::addSimulatedProduct(rig.sim.bus(), 0x6900, test::UpdateRig::kVendor);
            sim::setSimulatedFirmware(product, {c.backMajor, c.backMinor});
        } else {
            const auto unit =
                sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, c.backMajor, c.backMinor);
            rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        }
        // What the update recorded as it started: 1.1, as recognition left it.
        rig.session->firmwareBefore = app::RecordedFirmwareVersion(rig.state);
        rig.session->expectedFirmware = c.fileNames;
        rig.finish();
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
        if (c.counts) {
            EXPECT_EQ(f.m_nPercent, 100);
        } else {
            EXPECT_EQ(f.m_strText[0], failed);
            EXPECT_LT(rig.state.m_nProgress, 100);
        }
    }
}

struct CameraRig : FinishRig {
    test::TempDir drive;
    explicit CameraRig(const std::function<void(UpdateRig&)>& wire = {}) : FinishRig(0x3020, wire) {
        // Back, telling its product and 1.2 (build, type, minor, major).
        const auto unit = sim::plugDfuUnit(sim, test::UpdateRig::kVendor, 0x3020);
        unit->setKeyWords(0x02A3, {0x3020});
        unit->setKey(0x02A4, {0, 0, 2, 1});
        EXPECT_TRUE(support::writeFileAtomically(dataFolder() / app::kJorvaImageFileName, image()));
        EXPECT_TRUE(support::writeFileAtomically(dataFolder() / app::kJorvaDfuFileName, "dfu"));
    }
    static std::string image() { return std::string(70000, '\x5A'); }
    std::string failure() {
        return text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCameraUpdateFailed(0);
    }
};

// What the card held under the image's name before: nothing, an older image that the camera has not taken, or a
// link to a file off the card (replaced itself, the file it names left alone).
TEST(FinishTimer, TheCameraImageReachesTheCameraWholeBeforeItCounts) {
    for (const char* before : {"nothing", "an older image", "a link"}) {
        SCOPED_TRACE(before);
        CameraRig rig;
        rig.sim.removableDrives().mount(rig.drive.path() / "stick");  // no marker: not the camera
        fs::create_directories(rig.drive.path() / "stick");
        const fs::path root = rig.drive.path() / "camera";
        rig.mountCamera(root);
        rig.mountCamera(rig.drive.path() / "second-camera");
        if (std::string(before) == "an older image") {
            ASSERT_TRUE(support::writeFileAtomically(root / "vorqi_100.bin", "older"));
        } else if (std::string(before) == "a link") {
            ASSERT_TRUE(support::writeFileAtomically(rig.drive.path() / "elsewhere", "keep"));
            fs::create_symlink(rig.drive.path() / "elsewhere", root / "vorqi_100.bin");
        }
        rig.finish();
        EXPECT_FALSE(fs::is_symlink(root / "vorqi_100.bin"));
        EXPECT_TRUE(support::readWholeFile(root / "vorqi_100.bin", nullptr, 1 << 20) == CameraRig::image())
            << "the card does not hold the new image under the name the camera flashes from";
        EXPECT_FALSE(fs::exists(rig.drive.path() / "second-camera" / "vorqi_100.bin"));
        EXPECT_FALSE(fs::exists(root / app::kJorvaImageFileName)) << "the staged copy was left on the card";
        EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kJorvaImageFileName));
        EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kJorvaDfuFileName));
        EXPECT_EQ(rig.fields().m_nPercent, 100);
        EXPECT_EQ(rig.fields().m_bDone, 1);
        if (std::string(before) == "a link") {
            EXPECT_EQ(support::readWholeFile(rig.drive.path() / "elsewhere").value_or(""), "keep");
        }
    }
}

// The camera's drive seen through the gate: each look at its drives waits while the gate holds (and then answers).
class GatedDrives final : public platform::IRemovableDrives {
  public:
    GatedDrives(platform::IRemovableDrives& inner, VersionGate& gate) : inner_(inner), gate_(gate) {}
    std::vector<fs::path> mountPoints() override {
        (void)gate_.pass();
        return inner_.mountPoints();
    }

  private:
    platform::IRemovableDrives& inner_;
    VersionGate& gate_;
};

// A camera back from its update whose drive calls pass the gate (held or let go by the test; let go at the end).
struct GatedCameraRig {
    VersionGate gate;
    std::unique_ptr<GatedDrives> drives;
    CameraRig rig{[this](test::UpdateRig& r) {
        drives = std::make_unique<GatedDrives>(r.sim.removableDrives(), gate);
        r.rewire(r.sim.bus(), r.sim.bus(), r.sim.dfu(), drives.get());
    }};
    const ReleaseAtEnd releaseAtEnd{gate};
    const fs::path root = rig.drive.path() / "camera";
    GatedCameraRig() { rig.mountCamera(root); }
};

// The camera image goes onto its card on a worker: while the card holds the copy, the window's thread never waits
// on it, both timers go on (the progress tick does not end the wait as if the device were not back), and the
// update ends with the copy's result: the image on the card or, for a copy that does not end within its bound,
// the camera's failure, with the copy stopped and nothing of it left on the card.
TEST(FinishTimer, TheCameraImageIsCopiedOffTheWindowsThreadWithinABound) {
    for (const bool endsInTime : {true, false}) {
        SCOPED_TRACE(endsInTime ? "the card takes the copy in time" : "the card holds the copy past the bound");
        GatedCameraRig gated;
        VersionGate& gate = gated.gate;
        CameraRig& rig = gated.rig;
        const fs::path& root = gated.root;
        rig.host.timers.insert(app::IDT_UPDATE_PROGRESS);
        gate.set(VersionGate::Mode::kHold);
        app::OnUpdateFinishTimer(*rig.session);  // back: its version is read
        ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->versionRead.Running(); }));
        // A minute, longer than the progress tick waits for a device to come back; or the whole bound.
        const int ticks = endsInTime ? 120 : app::kCameraCopyTicks;
        for (int tick = 1; tick <= ticks; ++tick) {
            app::OnUpdateFinishTimer(*rig.session);
            if (tick % 2 == 0) app::OnUpdateProgressTick(*rig.session);
            ASSERT_TRUE(rig.state.m_bBusy && !rig.fields().m_bDone)
                << "the update ended at tick " << tick << ": " << rig.statusLine();
            ASSERT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 1u) << "tick " << tick;
        }
        EXPECT_EQ(gate.onWindowThread(), 0) << "the window's thread copied the image";
        EXPECT_TRUE(test::WaitUntil([&] { return gate.held() == 1; }));
        if (!endsInTime) {
            app::OnUpdateFinishTimer(*rig.session);
            EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
            EXPECT_EQ(rig.fields().m_bDone, 1);
            EXPECT_EQ(rig.fields().m_strText[0], rig.failure());
        }
        gate.release();
        ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->cameraCopy.Running(); }));
        if (endsInTime) {
            app::OnUpdateFinishTimer(*rig.session);
            EXPECT_EQ(rig.fields().m_bDone, 1);
            EXPECT_EQ(rig.fields().m_nPercent, 100);
            EXPECT_TRUE(support::readWholeFile(root / "vorqi_100.bin", nullptr, 1 << 20) == CameraRig::image());
        } else {
            EXPECT_FALSE(fs::exists(root / "vorqi_100.bin"));
            EXPECT_FALSE(fs::exists(root / app::kJorvaImageFileName)) << "the stopped copy was left on the card";
            EXPECT_EQ(rig.fields().m_strText[0], rig.failure()) << "the late copy changed the result";
        }
    }
}

// A copy that ends between the tick's two looks at it (whether it still runs, and its result) counts with its
// result: the image is on the card and the update succeeded, not "Camera firmware update failed".
TEST(FinishTimer, ACopyThatEndsWhileTheTickLooksAtItCountsWithItsResult) {
    GatedCameraRig gated;
    VersionGate& gate = gated.gate;
    CameraRig& rig = gated.rig;
    const fs::path& root = gated.root;
    gate.set(VersionGate::Mode::kHold);
    app::OnUpdateFinishTimer(*rig.session);  // back: its version is read
    ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->versionRead.Running(); }));
    app::OnUpdateFinishTimer(*rig.session);  // the new firmware: the copy starts, and the card holds it
    ASSERT_TRUE(test::WaitUntil([&] { return gate.held() == 1; }));
    // The card lets the copy go as the tick first asks whether it runs, and the copy ends before that look.
    bool letGo = false;
    rig.session->cameraCopy.beforeRunningLookForTests = [&] {
        if (letGo) return;
        letGo = true;
        gate.release();
        EXPECT_TRUE(test::WaitUntil([&] { return !rig.session->cameraCopy.Running(); }));
    };
    app::OnUpdateFinishTimer(*rig.session);
    rig.session->cameraCopy.beforeRunningLookForTests = nullptr;
    ASSERT_TRUE(letGo);
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 0u);
    EXPECT_EQ(rig.fields().m_bDone, 1);
    EXPECT_EQ(rig.fields().m_nPercent, 100) << rig.fields().m_strText[0];
    EXPECT_TRUE(support::readWholeFile(root / "vorqi_100.bin", nullptr, 1 << 20) == CameraRig::image());
}

// A copy that has ended but not yet handed over its result still runs for the tick: the tick waits on, and the
// next one after the hand-over counts the copy with its result (not "Camera firmware update failed").
TEST(FinishTimer, ACopyThatHasNotHandedOverItsResultStillRuns) {
    CameraRig rig;
    rig.mountCamera(rig.drive.path() / "camera");
    VersionGate handOver;  // holds the copy's worker between its end and the hand-over of its result
    const ReleaseAtEnd releaseAtEnd{handOver};
    handOver.set(VersionGate::Mode::kHold);
    rig.session->cameraCopy.beforeStoringAnswerForTests = [&handOver] { (void)handOver.pass(); };
    app::OnUpdateFinishTimer(*rig.session);  // back: its version is read
    ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->versionRead.Running(); }));
    app::OnUpdateFinishTimer(*rig.session);  // the new firmware: the copy starts
    ASSERT_TRUE(test::WaitUntil([&] { return handOver.held() == 1; }));
    app::OnUpdateFinishTimer(*rig.session);
    EXPECT_EQ(rig.host.timers.count(app::IDT_UPDATE_FINISH), 1u)
        << "the wait ended before the copy had handed over its result: " << rig.fields().m_strText[0];
    handOver.release();
    ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->cameraCopy.Running(); }));
    app::OnUpdateFinishTimer(*rig.session);
    EXPECT_EQ(rig.fields().m_bDone, 1);
    EXPECT_EQ(rig.fields().m_nPercent, 100) << rig.fields().m_strText[0];
}

// A worker held inside an exchange or a flush (the version read in an HID read, in an Airoha poll or in the DFU
// unit's key read, the camera image's copy at its card): UPDATE again (also the restart that the backup box's OK
// makes) and the window's close return while it is held. No update runs beside it: UPDATE again ends at once
// saying that the device is not free yet, and once the worker has ended the next press starts the update. The
// worker of a closed window, let go, ends without touching what the window freed, and is joined late.
TEST(FinishTimer, UpdateAgainAndCloseNeverWaitForAWorkerHeldInAnExchangeOrAFlush) {
    enum class Held { kHidRead, kAirohaPoll, kDfuKeyRead, kCardCopy };
    const struct Press {
        const char* name;
        void (*dispatch)(app::UpdateSession&);  // nothing: the window is closed
    } presses[] = {
        {"UPDATE again", app::DispatchUpdate},
        {"the restart after the backup box", app::DispatchUpdateDfu},
        {"the window closed", nullptr},
    };
    const struct Case {
        const char* name;
        int productId;
        Held held;
    } cases[] = {
        {"HID read", 0x6900, Held::kHidRead},
        {"Airoha poll", 0x6800, Held::kAirohaPoll},
        {"DFU key read", 0x4D10, Held::kDfuKeyRead},
        {"card copy", 0x3020, Held::kCardCopy},
    };
    const std::string refused =
        text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextPreviousOperationNotEnded(0);
    for (const Case& c : cases) {
        for (const Press& press : presses) {
            SCOPED_TRACE(std::string(c.name) + ", " + press.name);
            const bool close = press.dispatch == nullptr;
            VersionGate gate;
            VersionGate listed;  // the DFU unit is listed at once; its key read is held
            std::unique_ptr<GatedHid> hid;
            std::unique_ptr<GatedDfuChannel> dfu;
            std::unique_ptr<GatedDrives> drives;
            const auto wire = [&](test::UpdateRig& r) {
                hid = std::make_unique<GatedHid>(r.sim.bus(), gate);
                dfu = std::make_unique<GatedDfuChannel>(r.sim.dfu(), listed, &gate);
                drives = std::make_unique<GatedDrives>(r.sim.removableDrives(), gate);
                r.rewire(*hid, r.sim.bus(), *dfu, drives.get());
            };
            std::optional<CameraRig> camera;
            std::optional<FinishRig> other;
            if (c.held == Held::kCardCopy) camera.emplace(wire);
            else other.emplace(c.productId, wire);
            FinishRig& rig = camera ? static_cast<FinishRig&>(*camera) : *other;
            rig.state.m_nUsbProductId = c.productId;  // as recognition left it: a restart finds the unit again
            const ReleaseAtEnd releaseAtEnd{gate};
            if (c.held == Held::kDfuKeyRead) sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 4, 3);
            else if (c.held != Held::kCardCopy) sim::addSimulatedProduct(rig.sim.bus(), c.productId, test::UpdateRig::kVendor);
            if (camera) {
                camera->mountCamera(camera->drive.path() / "camera");
                app::OnUpdateFinishTimer(*rig.session);  // back: its version is read
                ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->versionRead.Running(); }));
            }
            gate.set(VersionGate::Mode::kHold);
            app::OnUpdateFinishTimer(*rig.session);  // the read (or the copy) starts, and is held
            ASSERT_TRUE(test::WaitUntil([&] { return gate.held() == 1; }));

            // The window's side, on a thread of its own so that a wait for the worker fails the case instead of
            // hanging it.
            std::atomic<bool> returned{false};
            std::thread window([&] {
                if (close) rig.session.reset();
                else press.dispatch(*rig.session);
                returned = true;
            });
            const bool returnedWhileHeld = test::WaitUntil([&] { return returned.load(); }, std::chrono::seconds(2));
            const int heldMeanwhile = gate.held();
            gate.release();
            window.join();
            EXPECT_TRUE(returnedWhileHeld) << "the window's thread waited for the held worker";
            EXPECT_EQ(heldMeanwhile, 1) << "another worker went to the device or card beside the held one";
            if (close) {
                EXPECT_EQ(support::JoinLateThreads(), 1);
                continue;
            }
            EXPECT_EQ(rig.fields().m_bDone, 1);
            EXPECT_EQ(rig.fields().m_strText[0], refused);
            // Once the worker has ended, UPDATE starts the update.
            ASSERT_TRUE(test::WaitUntil([&] { return !rig.session->EarlierWorkerRuns(); }));
            press.dispatch(*rig.session);
            EXPECT_NE(rig.fields().m_strText[0], refused);
        }
    }
}

TEST(FinishTimer, WithoutTheCameraOrWhenTheCopyFailsTheImageIsKeptAndTheUpdateFails) {
    for (const char* what : {"no camera", "a folder under the image's name"}) {
        SCOPED_TRACE(what);
        CameraRig rig;
        const fs::path root = rig.drive.path() / "camera";
        if (what[0] != 'n') {
            rig.mountCamera(root);
            fs::create_directories(root / "vorqi_100.bin" / "kept");
        }
        rig.finish();
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_NE(f.m_nPercent, 100);
        EXPECT_EQ(f.m_strText[0].rfind(rig.failure(), 0), 0u) << f.m_strText[0];
        EXPECT_EQ(support::readWholeFile(rig.dataFolder() / app::kJorvaImageFileName, nullptr, 1 << 20).value_or(""),
                  CameraRig::image());
        if (what[0] != 'n') {
            EXPECT_TRUE(fs::is_directory(root / "vorqi_100.bin" / "kept"));
            EXPECT_FALSE(fs::exists(root / app::kJorvaImageFileName)) << "the staged copy was left on the card";
        }
        rig.host.timers.insert(app::IDT_UPDATE_PROGRESS);
        app::OnUpdateProgressTick(*rig.session);
        EXPECT_FALSE(rig.state.m_bBusy);
        EXPECT_EQ(rig.host.recognitionPage, 0);
        // The failed update's completion leaves none of the extracted files in the data folder.
        EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kJorvaImageFileName));
        EXPECT_FALSE(fs::exists(rig.dataFolder() / app::kJorvaDfuFileName));
    }
}

// A copy onto the camera broken off by a full drive, or by a run killed in the middle of it, leaves nothing under
// the name the camera flashes from, and the image stays in the data folder; the next attempt puts exactly the
// image there and leaves nothing else on the drive.
TEST(FinishTimer, ACopyBrokenOffLeavesNothingUnderTheNameTheCameraFlashesFrom) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "run killed" : "drive full");
        CameraRig rig;
        const fs::path root = rig.drive.path() / "camera";
        rig.mountCamera(root);
        constexpr std::size_t kBrokenOffAt = 30000;
        if (killed) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                support::SetWriteSpaceLimitForTests(kBrokenOffAt, true);
                (void)app::MoveJorvaImage(rig.sim.removableDrives(), rig.dataFolder());
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), support::kKilledInWriteExitCode) << "the copy was not broken off";
        } else {
            support::SetWriteSpaceLimitForTests(kBrokenOffAt);
            EXPECT_EQ(app::MoveJorvaImage(rig.sim.removableDrives(), rig.dataFolder()),
                      app::JorvaImageMove::CopyFailed);
            support::SetWriteSpaceLimitForTests(std::nullopt);
        }
        EXPECT_FALSE(fs::exists(root / app::kJorvaDriveImageName));
        EXPECT_EQ(support::readWholeFile(rig.dataFolder() / app::kJorvaImageFileName, nullptr, 1 << 20).value_or(""),
                  CameraRig::image());

        EXPECT_EQ(app::MoveJorvaImage(rig.sim.removableDrives(), rig.dataFolder()), app::JorvaImageMove::Copied);
        EXPECT_EQ(support::readWholeFile(root / app::kJorvaDriveImageName, nullptr, 1 << 20).value_or(""),
                  CameraRig::image());
        std::vector<std::string> onDrive;
        for (const auto& entry : fs::directory_iterator(root)) onDrive.push_back(entry.path().filename().string());
        std::sort(onDrive.begin(), onDrive.end());
        EXPECT_EQ(onDrive, (std::vector<std::string>{"jorva.bin", app::kJorvaDriveImageName}));
    }
}

TEST(ReconnectTimer, TheRecordIsClearedForTheNextAttempt) {
    test::UpdateRig rig(0x3232);
    rig.session->StartFinishTimer(app::IDT_DEVICE_RECONNECT);
    rig.status().Update([](FirmwareStatusFields& f) {
        f.m_nPercent = 60;
        f.m_bDone = 1;
        f.m_nFailureKind = firmware::kFailed;
    });
    rig.status().SetMessageBox(std::make_unique<test::OpenPromptMark>());
    app::OnDeviceReconnectTimer(*rig.session);
    EXPECT_TRUE(rig.fields().m_bDone) << "not back yet";
    sim::addSimulatedProduct(rig.sim.bus(), 0x3232, test::UpdateRig::kVendor);
    app::OnDeviceReconnectTimer(*rig.session);
    const auto f = rig.fields();
    EXPECT_EQ(f.m_bDone, 0);
    EXPECT_EQ(f.m_nFailureKind, firmware::kNoFailure);
    EXPECT_EQ(f.m_nPercent, 0);
    EXPECT_FALSE(rig.status().HasMessageBox());
    EXPECT_EQ(rig.state.m_nProgress, 0);
    EXPECT_EQ(rig.session->run.m_nFinishTimerId, 0);
    EXPECT_EQ(rig.host.timers.count(app::IDT_DEVICE_RECONNECT), 0u);
}

}  // namespace

// A DFU-family unit updated end to end: the update counts only when the unit comes back with the version the file
// carries; back with its old (or any other) version, or never back within the wait, it fails with its text.
TEST(FinishTimer, TheUpdateCountsOnlyWhenTheUnitRunsTheFilesVersion) {
    const std::string failed = text::GetStatusFailure(3, 0x4D20, 0) + ". ";
    struct Case {
        const char* name;
        std::optional<std::array<std::uint8_t, 4>> comesBackWith;  // the firmware key after the restart
        bool neverBack;
        std::string text;  // English status line at the end
    } cases[] = {
        {"the new version", std::array<std::uint8_t, 4>{43, 0, 0, 0}, false, text::GetStatusSuccess(3, 0x4D20, 0)},
        {"the old version", std::nullopt, false, failed + text::GetTextCannotUpdateFirmware(0)},
        {"another version", std::array<std::uint8_t, 4>{44, 0, 0, 0}, false,
         failed + text::GetTextCannotUpdateFirmware(0)},
        {"never back", std::array<std::uint8_t, 4>{43, 0, 0, 0}, true, failed + text::GetTextCannotGetDevice(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(0x4D20);
        rig.state.m_data.m_nFwMajor = 4;
        rig.state.m_data.m_nFwMinor = 2;
        auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D20, 4, 2);
        rig.state.m_nUsbProductId = 0x4D20;
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        auto plan = test::withFault(c.neverBack ? std::optional(sim::SimDfuFaultPlan{sim::SimDfuStage::kReconnect,
                                                                                       sim::SimDfuFault::kNeverBack})
                                                : std::nullopt,
                                    512, 3);
        plan.newFirmware = c.comesBackWith;
        unit->setUpdatePlan(plan);
        rig.start(rig.writeFile("update.dfu", test::taggedDfuFile(0x4D20, 0x4D20, 4096, 7, 0x0430)));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), c.text);
        const bool success = c.text == text::GetStatusSuccess(3, 0x4D20, 0);
        EXPECT_EQ(rig.host.recognitionPage, success ? app::kFirmwareUpdatePage : 0);
        EXPECT_EQ(rig.state.m_nProgress == 100, success) << rig.state.m_nProgress;
    }
}

// A unit back on the bus is judged only by what its keys tell: one that answers none of its version reads tells no
// version (the product's default does not stand in for it), so an update whose file names none fails as for a
// unit that stays silent; the older key alone still tells one.
TEST(FinishTimer, AUnitThatAnswersNoVersionReadIsNotTakenForUpdated) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> unanswered;  // keys whose reads fail once the unit is back
        std::optional<std::vector<std::uint8_t>> legacyKey;  // key 0x0293 of the unit
        bool counts;
    } cases[] = {
        {"no key answers", {0x02A3, 0x02A4, 0x0293}, std::nullopt, false},
        {"no version key answers", {0x02A4, 0x0293}, std::nullopt, false},
        {"only the older version key answers", {0x02A3, 0x02A4}, std::vector<std::uint8_t>{43, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig(0x4D10);
        auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 1, 1);
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        if (c.legacyKey) unit->setKey(0x0293, *c.legacyKey);
        for (const std::uint16_t key : c.unanswered) unit->setReadFails(key);
        rig.session->firmwareBefore = app::RecordedFirmwareVersion(rig.state);
        rig.session->expectedFirmware = std::nullopt;
        for (int tick = 0; tick <= app::kVersionWaitTicks + 1 && !rig.fields().m_bDone; ++tick) rig.finish();
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        if (c.counts) {
            EXPECT_EQ(f.m_nPercent, 100);
        } else {
            EXPECT_EQ(f.m_strText[0], text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0));
            EXPECT_LT(rig.state.m_nProgress, 100);
        }
    }
}

// A unit at 3.2 of a product whose update clears its old VOX settings has its firmware key cleared by the update
// itself; new firmware that leaves the key so tells its version as recognition reads it: from the older key, or
// the product's standing version. The update counts when that is the file's version (or, for a file that names
// none, another than before).
TEST(FinishTimer, AFirmwareKeyTheUpdateClearedTellsTheVersionAsRecognitionReadsIt) {
    struct Case {
        int product;
        std::uint16_t release;  // of the file; 0x0001 names no version
        bool counts;
    } cases[] = {
        {0x5020, 0x0330, true},
        {0x5020, 0x0001, true},
        {0x5060, 0x0001, true},
        {0x5060, 0x0330, false},  // the unit tells 4.2: honestly another version
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << " " << c.release);
        test::UpdateRig rig(c.product);
        rig.state.m_data.m_nFwMajor = 3;
        rig.state.m_data.m_nFwMinor = 2;
        auto unit = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, static_cast<std::uint16_t>(c.product),
                                             3, 2);
        rig.state.m_nUsbProductId = c.product;
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        unit->setUpdatePlan(test::withFault(std::nullopt, 512, 3));
        rig.start(rig.writeFile("update.dfu", test::taggedDfuFile(c.product, c.product, 4096, 7, c.release)));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(unit->key(0x02A4), (std::vector<std::uint8_t>{0, 0, 0, 0}));
        const std::string failed = text::GetStatusFailure(3, c.product, 0) + ". ";
        EXPECT_EQ(rig.statusLine(), c.counts ? text::GetStatusSuccess(3, c.product, 0)
                                             : failed + text::GetTextCannotUpdateFirmware(0));
    }
}

// The camera 0x3020 on the update rig, recognised at `before` with its card in, which is then taken out; versions as
// the camera's firmware key holds them (build, type, minor, major), each with four different fields so that two of
// them swapped show.
struct CameraRun {
    static constexpr int kProduct = 0x3020;
    static constexpr std::array<std::uint8_t, 4> kBefore{5, 0, 1, 2};  // 2.1, type 0, build 5
    static constexpr std::array<std::uint8_t, 4> kNew{2, 1, 4, 3};  // 3.4, type 1, build 2
    // The camera's USB device on the rig's bus (its first).
    static constexpr int kUsbDevice = 0;

    test::UpdateRig rig{kProduct};
    std::shared_ptr<sim::SimDfuUnit> unit = rig.plugRecognisedUnit();
    fs::path card = rig.dir.path() / "camera";

    explicit CameraRun(const std::array<std::uint8_t, 4>& before = kBefore) {
        unit->setKey(0x02A4, {before.begin(), before.end()});
        recognise();
        EXPECT_EQ(rig.state.m_data.m_nFwMajor, before[3]);
        EXPECT_EQ(rig.state.m_data.m_nFwBuild, before[0]);
        rig.sim.removableDrives().unmount(card);
    }
    // What recognition leaves in the main window's state for the camera connected now; it recognises the camera
    // only with its card in, which stays in.
    void recognise() {
        rig.sim.removableDrives().unmount(card);
        rig.mountCamera(card);
        const auto outcome =
            link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                          test::UpdateRig::kVendor, nullptr, nullptr);
        ASSERT_EQ(outcome.result, link::kRecognized);
    }
    // Another camera of the product, told apart by its address only, recognised in this one's place.
    void recogniseAnotherCamera() {
        unit->setKey(0x0001, {0x65, 0, 0x21, 0x43, 0x5B, 0, 0x0B, 0});
        recognise();
    }
    // The program closed and started again: a new session over the same data folder, and the camera recognised.
    void restart() {
        rig.session.reset();
        support::JoinLateThreads();
        rig.state.m_data = {};
        rig.state.m_nProductId = 0;
        rig.makeSession();
        recognise();
    }
    // The container update writes: its DFU file carries release (0x0001 names no version); another seed gives
    // another file.
    static std::vector<std::uint8_t> container(std::uint16_t release, unsigned seed = 7) {
        return test::JorvaContainer(kProduct, test::taggedDfuFile(kProduct, kProduct, 4096, seed, release));
    }
    // An update (or restore, on page 4) with a container whose DFU file carries release (0x0001 names no
    // version), after which the unit runs comesBackWith; the window is free again at its end. Another seed gives
    // another file.
    void update(std::uint16_t release, const std::array<std::uint8_t, 4>& comesBackWith,
                int page = app::kFirmwareUpdatePage, unsigned seed = 7) {
        rig.state.m_nPage = page;
        auto plan = test::withFault(std::nullopt, 512, 3);
        plan.newFirmware = comesBackWith;
        unit->setUpdatePlan(plan);
        const auto file = rig.writeFile("jorva.img", container(release, seed));
        rig.state.m_bBusy = 1;
        rig.start(file);
        ASSERT_TRUE(rig.run(600));
    }
    // The first try, with the card out: the unit takes its firmware, its image does not reach the card. The
    // settings archive it wrote, which names the version from before.
    std::string firstTryWithoutCard(std::uint16_t release) {
        update(release, kNew);
        EXPECT_EQ(rig.statusLine(), noCard());
        const std::string written = archive();
        EXPECT_EQ(firmware::ParseSettingsArchive(written).m_nFwMajor, 2);
        return written;
    }
    // The first try, after which the unit runs a version its file does not name: "Cannot update firmware". The
    // settings archive it wrote, which names the version from before.
    std::string firstTryBackAt(std::uint16_t release, const std::array<std::uint8_t, 4>& comesBackWith) {
        update(release, comesBackWith);
        EXPECT_EQ(rig.statusLine(), failed() + text::GetTextCannotUpdateFirmware(0));
        const std::string written = archive();
        EXPECT_EQ(firmware::ParseSettingsArchive(written).m_nFwMajor, 2);
        return written;
    }
    // The first try, with the card out, until the unit restarts with its new firmware: there the program dies (the
    // session goes before the finish timer has looked for the unit once), and it is started again. The settings
    // archive it wrote, which names the version from before.
    std::string firstTryDiesWhileTheUnitRestarts(std::uint16_t release,
                                                 const std::array<std::uint8_t, 4>& comesBackWith = kNew) {
        rig.finishTimerHeld = true;
        rig.state.m_nPage = app::kFirmwareUpdatePage;
        auto plan = test::withFault(std::nullopt, 512, 3);
        plan.newFirmware = comesBackWith;
        unit->setUpdatePlan(plan);
        rig.state.m_bBusy = 1;
        rig.start(rig.writeFile("jorva.img", container(release)));
        for (int second = 0; second < 600 && !rig.host.timers.count(app::IDT_UPDATE_FINISH); ++second) rig.run(1);
        EXPECT_TRUE(rig.host.timers.count(app::IDT_UPDATE_FINISH)) << "the transfer did not end";
        rig.sim.dfu().waitIdle();
        rig.finishTimerHeld = false;
        rig.host.timers.clear();
        rig.state.m_bBusy = 0;
        restart();
        EXPECT_EQ(rig.state.m_data.m_nFwMajor, 3) << "the unit did not restart with its new firmware";
        const std::string written = archive();
        EXPECT_EQ(firmware::ParseSettingsArchive(written).m_nFwMajor, 2);
        return written;
    }
    std::string failed(int page = app::kFirmwareUpdatePage) const {
        return text::GetStatusFailure(page, kProduct, 0) + ". ";
    }
    std::string noCard() const {
        return failed() + text::GetTextCameraUpdateFailed(0) + ". " + text::GetTextCheckSdCard(0);
    }
    std::string succeeded(int page = app::kFirmwareUpdatePage) const {
        return text::GetStatusSuccess(page, kProduct, 0);
    }
    bool cardHoldsImage() const {
        return support::readWholeFile(card / app::kJorvaDriveImageName) == std::string(500, '\xCA');
    }
    std::string archive() const {
        return support::readWholeFile(rig.dataFolder() / firmware::SettingsArchiveFileName(kProduct)).value_or("");
    }
    fs::path recordFile() const { return rig.dataFolder() / app::kVerifiedRecordFileName; }
};

// "Check your SD Card." asks for the update to be tried again with the card in. The unit already runs the new
// firmware then, so the retry takes it for the device it recognised and compares its version with the one before
// the first try, whether the file names its version or not. A unit that is really another one still fails. The
// retry keeps the restore point of the first try: the archive still names the version from before it.
TEST(FinishTimer, AnUpdateTriedAgainWithTheCardInAfterTheCopyFailedSucceeds) {
    struct Case {
        const char* name;
        std::uint16_t release;  // of the DFU file; 0x0001 names no version
        bool otherUnit;  // the unit found on the retry tells another version than the one it came back with
    } cases[] = {
        {"the file names 3.4", 0x0340, false},
        {"the file names no version", 0x0001, false},
        {"another unit on the retry", 0x0340, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRun camera;
        const std::string firstArchive = camera.firstTryWithoutCard(c.release);

        camera.rig.mountCamera(camera.card);
        if (c.otherUnit) camera.unit->setKey(0x02A4, {2, 1, 5, 3});
        camera.update(c.release, CameraRun::kNew);
        if (c.otherUnit) {
            EXPECT_EQ(camera.rig.statusLine(), camera.failed() + text::GetTextNotRecognizedDevice(0) + "[9][4]");
            EXPECT_FALSE(fs::exists(camera.card / app::kJorvaDriveImageName));
        } else {
            EXPECT_EQ(camera.rig.statusLine(), camera.succeeded());
            EXPECT_TRUE(camera.cardHoldsImage()) << "the card does not hold the camera image";
            EXPECT_EQ(camera.archive(), firstArchive) << "the retry rewrote the restore point";
        }
    }
}

// The version a verified update left serves only the retry its failed copy asks for. A whole success ends it, so
// does an update of another device; a restore tried instead of the retry is not that retry and compares with what
// the unit ran as it began. Each row ends its second run with the unit back at the version given, from a file that
// names none.
TEST(FinishTimer, AnUpdateAfterTheCameraRetryComparesWithWhatTheUnitRanAsItBegan) {
    using B = std::array<std::uint8_t, 4>;
    struct Case {
        const char* name;
        bool cardAtFirst;  // the first update finds the card (a whole success)
        bool otherDevice;  // another device of the product, at the version the first update left, recognised since
        int page;
        B comesBackWith;
        bool succeeds;
    } cases[] = {
        {"RESTORE after a whole success", true, false, app::kRestorePage, CameraRun::kBefore, true},
        {"UPDATE back after a whole success", true, false, app::kFirmwareUpdatePage, CameraRun::kBefore, true},
        {"UPDATE that does not take after a whole success", true, false, app::kFirmwareUpdatePage, CameraRun::kNew,
         false},
        {"RESTORE instead of the retry", false, false, app::kRestorePage, CameraRun::kBefore, true},
        {"RESTORE instead of the retry that does not take", false, false, app::kRestorePage, CameraRun::kNew, false},
        {"another device that does not take", false, true, app::kFirmwareUpdatePage, CameraRun::kNew, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRun camera;
        if (c.cardAtFirst) camera.rig.mountCamera(camera.card);
        camera.update(0x0001, CameraRun::kNew);
        ASSERT_EQ(camera.rig.statusLine(), c.cardAtFirst ? camera.succeeded() : camera.noCard());
        std::error_code ignored;
        fs::remove(camera.card / app::kJorvaDriveImageName, ignored);
        if (c.otherDevice) camera.recogniseAnotherCamera();
        if (!c.cardAtFirst) camera.rig.mountCamera(camera.card);

        camera.update(0x0001, c.comesBackWith, c.page);
        if (c.succeeds) {
            EXPECT_EQ(camera.rig.statusLine(), camera.succeeded(c.page));
            EXPECT_TRUE(camera.cardHoldsImage()) << "the card does not hold the camera image";
        } else {
            EXPECT_EQ(camera.rig.statusLine(), camera.failed(c.page) + text::GetTextCannotUpdateFirmware(0));
            EXPECT_FALSE(fs::exists(camera.card / app::kJorvaDriveImageName));
        }
    }
}

// "Check your SD Card." asks for the update to be tried again with the card in. The record of the failed try serves
// that retry through whatever leaves the unit at the version the try left: a RESTORE refused at its first check or
// one that does not take, a restart of the program, another copy that fails (also with another file of the new
// version), the program dying while the unit restarts, a later write of the record killed partway. The retry with
// the first try's file then succeeds whether the file names its version or not, and keeps the restore point.
// Another file, another camera, or a record file that is cut or names another device never counts a unit still at
// 3.4 as updated; only a unit that runs another version than it did as the retry began does. A file that names
// another version, a unit that has left the version the record verified, or a first try that left the unit at a
// version its file does not name, is an update onward: it backs up the device as it is.
TEST(FinishTimer, TheCameraRetryKeepsItsRecordThroughARestoreAndARestart) {
    using B = std::array<std::uint8_t, 4>;
    static constexpr B k33{2, 1, 3, 3};  // 3.3, type 1, build 2
    static constexpr B k35{2, 1, 5, 3};  // 3.5, type 1, build 2
    enum Between {
        kDied,  // the first try ends with the program dying while the unit restarts, then a restart
        kRestartAndSave,  // a restart, then a setting changed
        kSecondFailedCopyOtherFile,  // the retry with another file of 3.4 and the card still out
        kOtherFileLeavesAt35,  // a retry with another file of 3.4 after which the unit runs 3.5, recognised so
        kRecordWriteKilled,  // a later record of this camera, its write killed partway, then a restart
        kRestoreRefused,  // the camera off USB as RESTORE is pressed, then recognised again
        kRestoreNotTaken,  // the restore's file goes to the unit, which stays at 3.4
        kRestart,
        kSecondFailedCopy,  // the retry with the card still out
        kNothing,
        kOtherCamera,  // another camera at 3.4, told apart by its address, recognised in its place
        kRecordCut,  // then a restart
        kRecordOfOtherProduct,  // then a restart
        kRecordOfOtherAddress,  // then a restart
        kBackAt33Renamed,  // the first try leaves the unit at 3.3, then a restart and the device renamed
        kDiedBackAt33,  // as kDied, the unit restarting at 3.3
    };
    constexpr std::uint16_t kNamesNew = 0x0340;
    constexpr std::uint16_t kNamesNone = 0x0001;
    constexpr unsigned kFirstFile = 7;
    constexpr unsigned kOtherFile = 8;
    struct Case {
        const char* name;
        Between between;
        std::uint16_t release;  // of the first try's file
        unsigned retryFile;
        B comesBackWith;  // after the retry
        bool succeeds;
        bool recordStays;  // after a retry that fails
        std::uint16_t retryRelease = 0;  // of the retry's file, when it is not that of the first try's file
        B archiveNames = CameraRun::kBefore;  // after a retry that succeeds (kBefore: the first try's archive)
    } cases[] = {
        {"died while the unit restarted, file names 3.4", kDied, kNamesNew, kFirstFile, CameraRun::kNew, true, false},
        {"died while the unit restarted, file names none", kDied, kNamesNone, kFirstFile, CameraRun::kNew, true,
         false},
        {"restart, settings changed, another file naming 3.5", kRestartAndSave, kNamesNone, kOtherFile, k35, true,
         false, 0x0350, CameraRun::kNew},
        {"two failed copies, the second with another file of 3.4", kSecondFailedCopyOtherFile, kNamesNone, kFirstFile,
         CameraRun::kNew, true, false},
        {"another file leaves the unit at 3.5", kOtherFileLeavesAt35, kNamesNone, kFirstFile, CameraRun::kNew, true,
         false, 0, k35},
        {"a later record's write killed, file names 3.4", kRecordWriteKilled, kNamesNew, kFirstFile, CameraRun::kNew,
         true, false},
        {"a later record's write killed, file names none", kRecordWriteKilled, kNamesNone, kFirstFile,
         CameraRun::kNew, true, false},
        {"RESTORE refused, file names 3.4", kRestoreRefused, kNamesNew, kFirstFile, CameraRun::kNew, true, false},
        {"RESTORE refused, file names none", kRestoreRefused, kNamesNone, kFirstFile, CameraRun::kNew, true, false},
        {"RESTORE not taken, file names 3.4", kRestoreNotTaken, kNamesNew, kFirstFile, CameraRun::kNew, true, false},
        {"RESTORE not taken, file names none", kRestoreNotTaken, kNamesNone, kFirstFile, CameraRun::kNew, true,
         false},
        {"restart, file names 3.4", kRestart, kNamesNew, kFirstFile, CameraRun::kNew, true, false},
        {"restart, file names none", kRestart, kNamesNone, kFirstFile, CameraRun::kNew, true, false},
        {"two failed copies, file names none", kSecondFailedCopy, kNamesNone, kFirstFile, CameraRun::kNew, true,
         false},
        {"another file the unit does not take", kNothing, kNamesNone, kOtherFile, CameraRun::kNew, false, true},
        {"the first file, the unit back at 2.1", kNothing, kNamesNone, kFirstFile, CameraRun::kBefore, true, false},
        {"another camera at 3.4", kOtherCamera, kNamesNone, kFirstFile, CameraRun::kNew, false, false},
        {"the record file cut", kRecordCut, kNamesNone, kFirstFile, CameraRun::kNew, false, false},
        {"the record file names another product", kRecordOfOtherProduct, kNamesNone, kFirstFile, CameraRun::kNew,
         false, false},
        {"the record file names another address", kRecordOfOtherAddress, kNamesNone, kFirstFile, CameraRun::kNew,
         false, false},
        {"back at 3.3, renamed, the same file", kBackAt33Renamed, kNamesNew, kFirstFile, CameraRun::kNew, true, false,
         0, k33},
        {"back at 3.3, renamed, a file naming none", kBackAt33Renamed, kNamesNew, kOtherFile, k35, true, false,
         kNamesNone, k33},
        {"died while the unit restarted at 3.3, the same file", kDiedBackAt33, kNamesNew, kFirstFile, CameraRun::kNew,
         true, false, 0, k33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRun camera;
        const std::string firstArchive = [&] {
            switch (c.between) {
                case kDied: return camera.firstTryDiesWhileTheUnitRestarts(c.release);
                case kDiedBackAt33: return camera.firstTryDiesWhileTheUnitRestarts(c.release, k33);
                case kBackAt33Renamed: return camera.firstTryBackAt(c.release, k33);
                default: return camera.firstTryWithoutCard(c.release);
            }
        }();
        // A setting the user changes after the first try (so that an archive written since shows it).
        constexpr int kChangedWord = 0x0777;
        // The record file as the failed try left it, edited as the row says, and read by a new session.
        const auto restartWithRecord = [&](const std::function<void(std::string&)>& edit) {
            std::string text = support::readWholeFile(camera.recordFile()).value_or("");
            ASSERT_TRUE(app::ParseVerifiedRecord(text)) << text;
            edit(text);
            ASSERT_TRUE(support::writeFileAtomically(camera.recordFile(), text));
            camera.restart();
        };
        const auto renamed = [](std::string& text, const std::function<void(app::VerifiedRecord&)>& change) {
            app::VerifiedRecord record = *app::ParseVerifiedRecord(text);
            change(record);
            text = app::FormatVerifiedRecord(record).value_or("");
        };
        const std::uint16_t restoreRelease = c.release == kNamesNone ? kNamesNone : 0x0210;
        switch (c.between) {
            case kRestoreRefused:
                camera.rig.sim.bus().unplug(CameraRun::kUsbDevice);
                camera.update(restoreRelease, CameraRun::kBefore, app::kRestorePage, kOtherFile);
                ASSERT_EQ(camera.rig.statusLine(),
                          camera.failed(app::kRestorePage) + text::GetTextNotRecognizedDevice(0) + "[9][2]o");
                camera.rig.sim.bus().replug(CameraRun::kUsbDevice);
                camera.recognise();
                break;
            case kRestoreNotTaken:
                camera.update(restoreRelease, CameraRun::kNew, app::kRestorePage, kOtherFile);
                ASSERT_EQ(camera.rig.statusLine(),
                          camera.failed(app::kRestorePage) + text::GetTextCannotUpdateFirmware(0));
                break;
            case kRestart: camera.restart(); break;
            case kSecondFailedCopy:
                camera.update(c.release, CameraRun::kNew);
                ASSERT_EQ(camera.rig.statusLine(), camera.noCard());
                break;
            case kDied:
            case kDiedBackAt33: break;
            case kRestartAndSave:
                camera.restart();
                camera.rig.state.m_data.m_naBasicSettingWujarn[2] = kChangedWord;
                break;
            case kSecondFailedCopyOtherFile:
                camera.update(kNamesNew, CameraRun::kNew, app::kFirmwareUpdatePage, kOtherFile);
                ASSERT_EQ(camera.rig.statusLine(), camera.noCard());
                break;
            case kOtherFileLeavesAt35:
                camera.update(kNamesNew, k35, app::kFirmwareUpdatePage, kOtherFile);
                ASSERT_EQ(camera.rig.statusLine(), camera.failed() + text::GetTextCannotUpdateFirmware(0));
                camera.recognise();
                break;
            case kRecordWriteKilled: {
                // The record an update onward from 3.4 would write, broken off after its first bytes. (A restart
                // first joins the threads the runs so far left, which a child's exit would report as leaked.)
                camera.restart();
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    support::SetWriteSpaceLimitForTests(20, true, support::LimitedWrites::kAtomic);
                    app::VerifiedRecord onward = *app::ParseVerifiedRecord(
                        support::readWholeFile(camera.recordFile()).value_or(""));
                    onward.from = onward.to.value_or(onward.from);
                    onward.to.reset();
                    onward.file[0] ^= 0xFF;
                    camera.rig.session->cameraRecord.Keep(onward);
                    ::_exit(0);
                }
                int status = 0;
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                ASSERT_TRUE(WIFEXITED(status));
                EXPECT_EQ(WEXITSTATUS(status), support::kKilledInWriteExitCode) << "the write was not broken off";
                camera.restart();
                break;
            }
            case kBackAt33Renamed:
                camera.restart();
                camera.unit->setKeyText(0x0108, "Renamed camera");
                camera.recognise();
                ASSERT_EQ(camera.rig.state.m_data.m_strDeviceName, "Renamed camera");
                break;
            case kNothing: break;
            case kOtherCamera: camera.recogniseAnotherCamera(); break;
            case kRecordCut:
                restartWithRecord([](std::string& text) { text.resize(text.size() - 2); });
                break;
            case kRecordOfOtherProduct:
                restartWithRecord([&](std::string& text) {
                    renamed(text, [](app::VerifiedRecord& r) { r.productId = 0x3010; });
                });
                break;
            case kRecordOfOtherAddress:
                restartWithRecord([&](std::string& text) {
                    renamed(text, [](app::VerifiedRecord& r) { r.address = "000B5B[654321]"; });
                });
                break;
        }

        camera.rig.mountCamera(camera.card);
        camera.update(c.retryRelease ? c.retryRelease : c.release, c.comesBackWith, app::kFirmwareUpdatePage,
                      c.retryFile);
        if (c.succeeds) {
            EXPECT_EQ(camera.rig.statusLine(), camera.succeeded());
            EXPECT_TRUE(camera.cardHoldsImage()) << "the card does not hold the camera image";
            const device::CDeviceData archived = firmware::ParseSettingsArchive(camera.archive());
            if (c.archiveNames == CameraRun::kBefore) {
                EXPECT_TRUE(camera.archive() == firstArchive) << "the retry rewrote the restore point, which names "
                                                               << archived.m_nFwMajor << "." << archived.m_nFwMinor;
            } else {
                EXPECT_EQ(archived.m_nFwMajor, c.archiveNames[3]) << "the update onward wrote no backup of its own";
                EXPECT_EQ(archived.m_nFwMinor, c.archiveNames[2]);
                EXPECT_EQ(archived.m_naBasicSettingWujarn[2] == kChangedWord, c.between == kRestartAndSave)
                    << "the backup does not hold the settings as they are";
                EXPECT_EQ(archived.m_strDeviceName == "Renamed camera", c.between == kBackAt33Renamed)
                    << "the backup does not hold the name as it is";
            }
        } else {
            EXPECT_EQ(camera.rig.statusLine(), camera.failed() + text::GetTextCannotUpdateFirmware(0));
            EXPECT_FALSE(fs::exists(camera.card / app::kJorvaDriveImageName)) << "the retry's image went on";
        }
        EXPECT_EQ(fs::exists(camera.recordFile()), !c.succeeds && c.recordStays);
    }
}

// The camera's versions have four parts, the DFU file in its container names two at most. Where the program knows
// more of the version a run is to leave of the release the file names (on a restore the archive's, on an update of
// the file the server offered the server's four parts, for as long as that file holds what arrived, whatever page
// was entered in between), the camera must come back at every part it knows; the parts the file names are the
// file's. A file chosen with Browse, naming 2.1, is held to 2.1 alone: the camera back at the build it ran has run
// it; so is a file whose offer or archive is of another release. Versions as major.minor.type.build.
TEST(FinishTimer, TheCameraComesBackAtEveryPartOfTheVersionTheProgramKnows) {
    using B = std::array<std::uint8_t, 4>;  // as the camera's key holds them: build, type, minor, major
    static constexpr B k2103{3, 0, 1, 2};
    static constexpr B k2105 = CameraRun::kBefore;
    static constexpr B k2119{9, 1, 1, 2};
    static constexpr B k2200{0, 0, 2, 2};
    static constexpr B k2203{3, 0, 2, 2};
    static constexpr B k2205{5, 0, 2, 2};
    static constexpr B k2225{5, 2, 2, 2};
    static constexpr B k1303{3, 0, 3, 1};
    static constexpr B k1305{5, 0, 3, 1};
    static constexpr B k1307{7, 0, 3, 1};
    static constexpr B k1315{5, 1, 3, 1};
    enum From {
        kRestore,  // to the archive of 2.1.0.3
        kServer,  // the server offered the file at offer (2.1.0.5 unless the row says)
        kServerFileReplaced,  // the server's offer downloaded into the file, which holds another container since
        kBrowse,  // a file chosen, no download
        kBrowseBesideServer,  // a file chosen, the server's offer of 2.1.0.9 downloaded into another one
    };
    constexpr std::uint16_t kNames13 = 0x0130;
    constexpr std::uint16_t kNames21 = 0x0210;
    constexpr std::uint16_t kNames22 = 0x0220;
    constexpr std::uint16_t kNamesNone = 0x0001;
    constexpr std::array k1305Offered{1, 3, 0, 5};
    struct Case {
        const char* name;
        From from;
        std::uint16_t release;  // of the container's DFU file
        B before, comesBackWith;
        bool succeeds;
        std::array<int, 4> offer{2, 1, 0, 5};  // major, minor, type, build
        bool enteredAgain = false;  // the page left after the download, entered again, the file chosen again
    } cases[] = {
        {"restore, the file names 2.1, back at 2.1.0.3", kRestore, kNames21, k2105, k2103, true},
        {"restore, the file names 2.1, still at 2.1.0.5", kRestore, kNames21, k2105, k2105, false},
        {"restore, the file names 2.1, back at 2.1.1.9", kRestore, kNames21, k2105, k2119, false},
        {"restore, the file names 2.1, back at 2.2.0.0", kRestore, kNames21, k2105, k2200, false},
        {"restore, the file names no release, back at 2.1.0.3", kRestore, kNamesNone, k2105, k2103, true},
        {"restore, the file names no release, still at 2.1.0.5", kRestore, kNamesNone, k2105, k2105, false},
        {"restore, the file names no release, back at 2.1.1.9", kRestore, kNamesNone, k2105, k2119, false},
        {"restore, the file names no release, back at 2.2.0.0", kRestore, kNamesNone, k2105, k2200, false},
        {"restore, the file names 2.2, back at 2.2.0.3", kRestore, kNames22, k2105, k2203, true},
        {"restore, the file names 2.2, back at 2.1.0.3", kRestore, kNames22, k2105, k2103, false},
        {"server, the file names 2.1, still at 2.1.0.3", kServer, kNames21, k2103, k2103, false},
        {"server, the file names 2.1, back at 2.1.0.5", kServer, kNames21, k2103, k2105, true},
        {"server, the file names no release, back at 2.1.1.9", kServer, kNamesNone, k2103, k2119, false},
        {"server, the file names no release, back at 2.1.0.5", kServer, kNamesNone, k2103, k2105, true},
        {"browse, the file names 2.1, back at the build it ran", kBrowse, kNames21, k2105, k2105, true},
        {"browse beside the server's download, back at the build it ran", kBrowseBesideServer, kNames21, k2105,
         k2105, true},
        {"restore, the file names 2.2, back at 2.2.0.5", kRestore, kNames22, k2105, k2205, true},
        {"server, the page entered again, still at 1.3.0.3", kServer, kNames13, k1303, k1303, false, k1305Offered,
         true},
        {"server, the page entered again, back at 1.3.0.7", kServer, kNames13, k1303, k1307, false, k1305Offered, true},
        {"server, the page entered again, back at 1.3.1.5", kServer, kNames13, k1303, k1315, false, k1305Offered, true},
        {"server, the page entered again, back at 1.3.0.5", kServer, kNames13, k1303, k1305, true, k1305Offered, true},
        {"server, the file replaced since its download, back at the build it ran", kServerFileReplaced, kNames13,
         k1303, k1303, true, k1305Offered},
        {"server, the page entered again, the file replaced since, back at the build it ran", kServerFileReplaced,
         kNames13, k1303, k1303, true, k1305Offered, true},
        {"server, the offer of 2.2.2.5 for a file naming 2.1, back at 2.1.0.5", kServer, kNames21, k2103, k2105, true,
         {2, 2, 2, 5}},
        {"server, the offer of 2.2.2.5 for a file naming 2.1, back at 2.2.2.5", kServer, kNames21, k2103, k2225, false,
         {2, 2, 2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRun camera(c.before);
        camera.rig.mountCamera(camera.card);
        // The file CameraRun::update writes and starts.
        const std::string file = (camera.rig.dir.path() / "jorva.img").string();
        if (c.from == kRestore)
            camera.rig.restoreStatus.Update([](FirmwareStatusFields& f) {
                f.m_nMajor = 2;
                f.m_nMinor = 1;
                f.m_nType = 0;
                f.m_nBuild = 3;
            });
        // What the download of the server's offer records: the file, the version offered and the digest of what
        // arrived (the container the update writes, or another one where the file was replaced since).
        if (c.from != kRestore && c.from != kBrowse) {
            const bool beside = c.from == kBrowseBesideServer;
            const auto arrived = CameraRun::container(c.release, c.from == kServerFileReplaced ? 8 : 7);
            camera.rig.updateStatus.Update([&](FirmwareStatusFields& f) {
                f.m_strLatestPath = beside ? (camera.rig.dir.path() / "offered.img").string() : file;
                f.m_anLatestVersion = beside ? std::array{2, 1, 0, 9} : c.offer;
                f.m_latestDigest = support::MD5Of(arrived.data(), arrived.size());
            });
        }
        // Entering the page resets its record as it does at every entry.
        if (c.enteredAgain) camera.rig.updateStatus.Reset(firmware::StatusReset::kServerCheck);
        const int page = c.from == kRestore ? app::kRestorePage : app::kFirmwareUpdatePage;
        camera.update(c.release, c.comesBackWith, page);
        if (c.succeeds) {
            EXPECT_EQ(camera.rig.statusLine(), camera.succeeded(page));
            EXPECT_TRUE(camera.cardHoldsImage()) << "the card does not hold the camera image";
        } else {
            EXPECT_EQ(camera.rig.statusLine(), camera.failed(page) + text::GetTextCannotUpdateFirmware(0));
            EXPECT_FALSE(fs::exists(camera.card / app::kJorvaDriveImageName)) << "the image went on";
        }
    }
}

// Another device in the place of the one recognised is never taken for it: another unit of the product (another
// address), another product at the file's version, or one module of the two-module unit replaced. Found before the
// transfer (at the offer, or put in place while the file is read or the unit settles before the transfer) it takes
// nothing (no firmware, no key, no backup of the recognised device's settings), the unit recognised is left as it
// was, and the update fails as the first check fails; found where the device is awaited back it is not back, and
// the update fails once the wait is over. The window keeps the recognised device's product and record throughout.
TEST(FinishTimer, AnotherDeviceInThePlaceOfTheOneRecognisedIsNeverTakenForIt) {
    using firmware::FirmwareVersion;
    using Units = std::vector<std::shared_ptr<sim::SimDfuUnit>>;
    enum When { kAtTheOffer, kWhileTheFileIsRead, kWhileItSettles, kAwaitedBack };
    struct Case {
        const char* name;
        int productId;
        When when;
        int page = app::kFirmwareUpdatePage;
        bool addressRead = true;  // (HID) recognition read the device's address
        bool withoutAddress = false;  // the unit recognised refused the address key; the other gives one
        bool halfUpdated = false;  // (0x5310) recognised with one module in DFU mode, listed last on both lists
        bool dfuModeFirst = false;  // (halfUpdated) the module in DFU mode listed first on both lists instead
    } cases[] = {
        {"0x4D10, another unit at the offer", 0x4D10, kAtTheOffer},
        {"0x4D10, another unit at RESTORE", 0x4D10, kAtTheOffer, app::kRestorePage},
        {"0x4D10, another unit at the file's version where the unit is awaited", 0x4D10, kAwaitedBack},
        {"0x4D10, another unit while the file is read", 0x4D10, kWhileTheFileIsRead},
        {"0x4D10, another unit while the file is read at RESTORE", 0x4D10, kWhileTheFileIsRead, app::kRestorePage},
        {"0x4D10, another unit while it settles", 0x4D10, kWhileItSettles},
        {"0x4D20, another unit while it settles at RESTORE", 0x4D20, kWhileItSettles, app::kRestorePage},
        {"0x3020, another camera while its container is read", 0x3020, kWhileTheFileIsRead},
        {"0x3020, another camera while it settles", 0x3020, kWhileItSettles},
        {"0x4D10 without an address, another unit with one at the offer", 0x4D10, kAtTheOffer, app::kFirmwareUpdatePage,
         true, true},
        {"0x4D10 without an address, another unit with one at RESTORE", 0x4D10, kAtTheOffer, app::kRestorePage, true,
         true},
        {"0x4D10 without an address, another unit with one where the unit is awaited", 0x4D10, kAwaitedBack,
         app::kFirmwareUpdatePage, true, true},
        {"0x5310, one module replaced at the offer", 0x5310, kAtTheOffer},
        {"0x5310, one module replaced while the file is read", 0x5310, kWhileTheFileIsRead},
        {"0x5310, one module replaced while it settles", 0x5310, kWhileItSettles},
        {"0x5310, one module replaced where the unit is awaited", 0x5310, kAwaitedBack},
        {"0x5310 with one module in DFU mode, another unit at the offer", 0x5310, kAtTheOffer, app::kFirmwareUpdatePage,
         true, false, true},
        {"0x5310 with one module in DFU mode, another unit while the file is read", 0x5310, kWhileTheFileIsRead,
         app::kFirmwareUpdatePage, true, false, true},
        {"0x5310 with one module in DFU mode, another unit while it settles at RESTORE", 0x5310, kWhileItSettles,
         app::kRestorePage, true, false, true},
        {"0x5310 with its module in DFU mode listed first, another unit at the offer", 0x5310, kAtTheOffer,
         app::kFirmwareUpdatePage, true, false, true, true},
        {"0x5310 with its module in DFU mode listed first, another unit while the file is read", 0x5310,
         kWhileTheFileIsRead, app::kFirmwareUpdatePage, true, false, true, true},
        {"0x5310 with its module in DFU mode listed first, another unit while it settles", 0x5310, kWhileItSettles,
         app::kFirmwareUpdatePage, true, false, true, true},
        {"0x5310 with its module in DFU mode listed first, another unit while it settles at RESTORE", 0x5310,
         kWhileItSettles, app::kRestorePage, true, false, true, true},
        {"0x5410, 0x5530 at the file's version where the device is awaited", 0x5530, kAwaitedBack},
        {"0x5410, another 0x5410 at the file's version where the device is awaited", 0x5410, kAwaitedBack},
        {"0x5410 recognised without its address, 0x5530 at the file's version where the device is awaited", 0x5530,
         kAwaitedBack, app::kFirmwareUpdatePage, false},
    };
    const std::string cannotGetDevice = text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextCannotGetDevice(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool hid = c.productId == 0x5410 || c.productId == 0x5530;
        const int recognised = hid ? 0x5410 : c.productId;
        if (c.when != kAwaitedBack) {
            test::UpdateRig rig(recognised, c.page);
            Units units;
            if (c.halfUpdated) {
                const auto modules = sim::plugTwoModuleUnitWithOneInDfuMode(rig.sim, test::UpdateRig::kVendor,
                                                                            c.dfuModeFirst, c.dfuModeFirst);
                ASSERT_EQ(
                    link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                  test::UpdateRig::kVendor, nullptr, nullptr)
                        .result,
                    link::kRecognizedDfu);
                // The module in its application, whose address the record holds, is the one another unit replaces.
                units = {modules[1], modules[0]};
            } else if (recognised == 0x5310) {
                const auto modules = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
                units.assign(modules.begin(), modules.end());
                rig.state.m_nUsbProductId = 0x5310;
                rig.state.m_data.m_nFwMajor = 1;
                rig.state.m_data.m_nFwMinor = 0;
            } else {
                units.push_back(rig.plugRecognisedUnit());
                if (c.withoutAddress) units[0]->eraseKey(0x0001);
            }
            if (!c.halfUpdated) rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress(units);
            const device::CDeviceData record = rig.state.m_data;
            const Units recognisedUnits = units;
            // Another unit in the place of the (last) one recognised: when the user answers YES, while the file
            // is read (for the camera, while its container is), or while the unit settles before the transfer.
            const auto swap = [&] { units.back() = sim::replaceWithAnotherUnit(rig.sim, units.back(), 0x654321); };
            if (c.when == kAtTheOffer) swap();
            rig.host.offWindow.hold = c.when == kWhileTheFileIsRead;
            rig.host.steps.hold = c.when == kWhileItSettles;
            support::TraceCapture trace;
            rig.start(recognised == 0x3020
                          ? rig.writeFile("jorva.img", test::JorvaContainer(0x3020, test::taggedDfuFile(0x3020, 0x3020)))
                          : rig.dfuFile());
            if (c.when == kWhileTheFileIsRead) {
                ASSERT_EQ(rig.host.offWindow.held.size(), 1u);
                swap();
                rig.host.offWindow.hold = false;
                rig.host.offWindow.run();
            }
            if (c.when == kWhileItSettles) {
                ASSERT_EQ(rig.host.steps.steps.size(), 1u);
                ASSERT_EQ(rig.host.steps.steps.front().first, 3000);
                swap();
                rig.host.steps.hold = false;
                rig.host.steps.release();
            }
            ASSERT_TRUE(rig.run(600));
            EXPECT_NE(rig.statusLine(), text::GetStatusSuccess(c.page, recognised, 0));
            EXPECT_EQ(rig.fields().m_nFailureKind, firmware::kDeviceMissing);
            // Told as the first check tells it.
            EXPECT_TRUE(test::TracedInOrder(trace.Lines(support::TraceArea::Update),
                                            {"failed, the unit on the DFU channel is not the one recognised: \"" +
                                             text::GetStatusFailure(c.page, rig.state.m_nUsbProductId, 0) + ". " +
                                             text::GetTextNotRecognizedDevice(0) + "[9][3]\""}));
            for (const auto& u : rig.sim.dfu().units()) {
                EXPECT_TRUE(u->writes().empty()) << "a key went into " << u->name();
                EXPECT_TRUE(u->downloaded().empty()) << u->name() << " took the firmware";
            }
            for (const auto& u : recognisedUnits) {
                EXPECT_TRUE(u->writes().empty()) << "a key went into the recognised " << u->name();
                EXPECT_TRUE(u->updateSteps().empty()) << "the recognised " << u->name() << " was started";
            }
            // A backup written while the unit recognised was in place stands; none is written once another is.
            if (c.when != kWhileItSettles) {
                EXPECT_FALSE(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(recognised)))
                    << "a backup was written for the update of another unit";
            }
            EXPECT_EQ(rig.state.m_nProductId, recognised);
            EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, record.m_strAddressDisplay);
            continue;
        }

        FinishRig rig(recognised);
        rig.session->firmwareBefore = app::RecordedFirmwareVersion(rig.state);
        if (hid) {
            // Recognition read the device's address: the simulator's own.
            if (c.addressRead) rig.state.m_data.m_strAddress = "001122334455";
            rig.session->expectedFirmware = FirmwareVersion{2, 1, 0, 0, false};
            const auto product = sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(c.productId),
                                                          test::UpdateRig::kVendor);
            sim::setSimulatedFirmware(product, {2, 1});
            const std::array<std::uint8_t, 6> another{0x00, 0x0B, 0x5B, 0x65, 0x43, 0x21};
            if (product.main) product.main->setAddress(another);
            if (product.airoha) product.airoha->setAddress(another);
        } else {
            Units units;
            if (recognised == 0x5310) {
                const auto modules = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
                units.assign(modules.begin(), modules.end());
                rig.session->dfuRun.m_eActiveEngine = app::DfuActiveEngine::kSecond;
            } else {
                units.push_back(sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 1, 1));
                if (c.withoutAddress) units[0]->eraseKey(0x0001);
            }
            rig.state.m_nUsbProductId = recognised;
            rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress(units);
            // The unit recognised never comes back; another one of its product, already at the file's version, is
            // plugged in.
            units.back() = sim::replaceWithAnotherUnit(rig.sim, units.back(), 0x654321);
            for (const auto& u : units) u->setKey(0x02A4, {43, 0, 0, 0});
            rig.session->expectedFirmware = FirmwareVersion{4, 3, 0, 0, false};
        }
        const device::CDeviceData record = rig.state.m_data;
        for (int tick = 0; tick < 4 * app::kVersionWaitTicks + 300 && !rig.fields().m_bDone; ++tick) rig.finish();
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_NE(f.m_nPercent, 100);
        EXPECT_EQ(f.m_strText[0], cannotGetDevice);
        EXPECT_LT(rig.state.m_nProgress, 100);
        EXPECT_EQ(rig.state.m_nProductId, recognised) << "the window took the other device's product";
        EXPECT_EQ(rig.state.m_data.m_strAddressDisplay, record.m_strAddressDisplay);
        EXPECT_EQ(rig.state.m_data.m_nProductId, record.m_nProductId);
    }
}

// A unit back from a RESTORE, reporting a type and a build: the version its COMMAND_GET_VER answers (major, minor,
// type, third number, build; the two-module unit leaves the type out, so that its read gives type 2), or on the DFU
// channel the same numbers in its firmware key. The record holds before as recognition left it before the restore.
struct RestoredUnit {
    std::optional<sim::SimProduct> hid;
    std::shared_ptr<sim::SimDfuUnit> dfu;
};
RestoredUnit PlugRestoredUnit(FinishRig& rig, int productId, std::array<std::uint8_t, 5> before,
                              std::array<std::uint8_t, 5> back) {
    RestoredUnit unit;
    device::CDeviceData& d = rig.state.m_data;
    if (device::IsHidTransferProduct(productId)) {
        for (auto* v : {&d.m_naMainModuleVersion, &d.m_naSecondModuleVersion})
            std::copy(before.begin(), before.end(), v->begin());
        unit.hid =
            sim::addSimulatedProduct(rig.sim.bus(), static_cast<std::uint16_t>(productId), test::UpdateRig::kVendor);
        const std::array<std::uint8_t, 8> answer{back[0], back[1], back[2], back[3], back[4], 1, 0, 0};
        // Both halves of a pair or of the two-module unit, both interfaces; a Quov module keeps its own.
        const sim::SimProductKind kind = sim::GetSimProductKind(static_cast<std::uint16_t>(productId));
        const bool secondToo = kind == sim::SimProductKind::Pair || kind == sim::SimProductKind::TwoModule ||
                               kind == sim::SimProductKind::TwoInterfaces;
        for (const auto& device : {unit.hid->main, secondToo ? unit.hid->second : nullptr})
            if (device) device->setVersion(answer);
    } else {
        d.m_nFwMajor = before[0];
        d.m_nFwMinor = before[1];
        d.m_nFwType = before[2];
        d.m_nFwBuild = before[4];
        unit.dfu = sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, static_cast<std::uint16_t>(productId),
                                            back[0], back[1]);
        unit.dfu->setKey(0x02A4, {static_cast<std::uint8_t>(back[0] * 10 + back[1]), 0, back[4], back[2]});
        d.m_strAddressDisplay = test::RecordedDfuAddress({unit.dfu});
    }
    rig.session->firmwareBefore = app::RecordedFirmwareVersion(rig.state);
    return unit;
}

// The restore page as its load leaves it: the archive's version in its record (two-part products: no type, no
// build).
void LoadArchiveVersion(FinishRig& rig, int major, int minor) {
    rig.restoreStatus.Update([&](FirmwareStatusFields& f) {
        f.m_nMajor = major;
        f.m_nMinor = minor;
        f.m_nType = 0;
        f.m_nBuild = 0;
    });
}

void OnTheRestorePage(test::UpdateRig& rig) { rig.state.m_nPage = app::kRestorePage; }

// A RESTORE counts when the unit runs the version its file names, in every part the file names; where the file
// names none, the version of the archive, in its major and minor: a type or a build the unit reports is not held
// against the zeros of an archive of a two-part product.
TEST(FinishTimer, ARestoreCountsByTheVersionItsFileNamesElseByTheArchives) {
    using firmware::FirmwareVersion;
    const std::string failed =
        text::GetStatusFailure(app::kRestorePage, 0, 0) + ". " + text::GetTextCannotUpdateFirmware(0);
    struct Case {
        const char* name;
        int productId;
        std::optional<FirmwareVersion> fileNames;
        std::array<int, 2> archive;
        std::array<std::uint8_t, 5> before, back;
        bool counts;
    } cases[] = {
        {"HID, the file names 2.1.0.5, the unit back at the update's 2.1.0.9", 0x6900,
         FirmwareVersion{2, 1, 0, 5, true}, {2, 1}, {2, 1, 0, 0, 9}, {2, 1, 0, 0, 9}, false},
        {"HID, the file names 2.1.0.5, the unit back at it", 0x6900, FirmwareVersion{2, 1, 0, 5, true}, {2, 1},
         {2, 1, 0, 0, 9}, {2, 1, 0, 0, 5}, true},
        {"HID, the file names 2.1.0.5, the unit back at 2.2.0.5", 0x6900, FirmwareVersion{2, 1, 0, 5, true}, {2, 1},
         {2, 2, 0, 0, 9}, {2, 2, 0, 0, 5}, false},
        {"0x4210, the file names none, the unit back at the archive's 2.1 with a type and a build", 0x4210,
         std::nullopt, {2, 1}, {2, 2, 1, 0, 3}, {2, 1, 1, 0, 3}, true},
        {"0x4210, the file names none, the unit already at the archive's 2.1", 0x4210, std::nullopt, {2, 1},
         {2, 1, 1, 0, 3}, {2, 1, 1, 0, 3}, true},
        {"0x4210, the file names none, the unit still at 2.2", 0x4210, std::nullopt, {2, 1}, {2, 2, 1, 0, 3},
         {2, 2, 1, 0, 3}, false},
        {"0x6500, the file names none, the unit back at the archive's 2.1 with a type and a build", 0x6500,
         std::nullopt, {2, 1}, {2, 2, 2, 0, 7}, {2, 1, 2, 0, 7}, true},
        {"0x6500, the file names none, the unit back at 2.3", 0x6500, std::nullopt, {2, 1}, {2, 2, 2, 0, 7},
         {2, 3, 2, 0, 7}, false},
        {"0x5345, the file names none, the unit back at the archive's 2.1 (type 2, build 4)", 0x5345, std::nullopt,
         {2, 1}, {2, 2, 0, 4, 0}, {2, 1, 0, 4, 0}, true},
        {"0x5345, the file names 2.1.2.4, the unit back at it", 0x5345, FirmwareVersion{2, 1, 2, 4, true}, {2, 1},
         {2, 2, 0, 4, 0}, {2, 1, 0, 4, 0}, true},
        {"0x4D20, the file names 4.3, the unit back at 4.3 type 1 build 5", 0x4D20, FirmwareVersion{4, 3, 0, 0, false},
         {4, 3}, {4, 4, 1, 0, 5}, {4, 3, 1, 0, 5}, true},
        {"0x4D20, the file names none, the unit back at the archive's 4.3 (type 1, build 5)", 0x4D20, std::nullopt,
         {4, 3}, {4, 4, 1, 0, 5}, {4, 3, 1, 0, 5}, true},
        {"0x4D20, the file names none, the unit back at 4.4", 0x4D20, std::nullopt, {4, 3}, {4, 3, 1, 0, 5},
         {4, 4, 1, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishRig rig(c.productId, OnTheRestorePage);
        const RestoredUnit unit = PlugRestoredUnit(rig, c.productId, c.before, c.back);
        LoadArchiveVersion(rig, c.archive[0], c.archive[1]);
        rig.session->expectedFirmware = c.fileNames;
        for (int tick = 0; tick <= app::kVersionWaitTicks && !rig.fields().m_bDone; ++tick) rig.finish();
        const auto f = rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        if (c.counts) {
            EXPECT_EQ(f.m_nPercent, 100) << f.m_strText[0];
        } else {
            EXPECT_EQ(f.m_strText[0], failed);
            EXPECT_LT(rig.state.m_nProgress, 100);
        }
    }
}

// A RESTORE that took, whose recognition (the one that writes the backed-up settings back) is cut: the record holds
// the version the unit told, in the places recognition keeps it, so that the header shows what the unit runs and
// SAVE's check finds the unit it recognised.
TEST(FinishTimer, ARestoreCutBeforeItsRecognitionRecordsTheVersionTheUnitTold) {
    using firmware::FirmwareVersion;
    // Two interfaces whose module versions the header shows and SAVE compares.
    const int productId = 0x2030;
    FinishRig rig(productId, OnTheRestorePage);
    const RestoredUnit unit = PlugRestoredUnit(rig, productId, {2, 2, 2, 0, 9}, {2, 1, 2, 0, 5});
    LoadArchiveVersion(rig, 2, 1);
    rig.session->expectedFirmware = FirmwareVersion{2, 1, 2, 5, true};
    for (int tick = 0; tick <= app::kVersionWaitTicks && !rig.fields().m_bDone; ++tick) rig.finish();
    ASSERT_EQ(rig.fields().m_nPercent, 100) << rig.fields().m_strText[0];

    // What a recognition of the unit now records.
    app::TovixState fresh;
    fresh.m_nProductId = productId;
    test::RecordingWindow window;
    test::RecordingPage page;
    test::FixedDfuRoad dfu;
    link::RecognitionContext context{fresh, window, page, rig.sim.bus(), rig.sim.clock(), dfu, test::UpdateRig::kVendor,
                                     {}, {}};
    ASSERT_EQ(link::RecognizeDevice(context, {}, nullptr, 0), link::kRecognized);
    EXPECT_EQ(rig.state.m_data.m_naMainModuleVersion, fresh.m_data.m_naMainModuleVersion);
    EXPECT_EQ(rig.state.m_data.m_naSecondModuleVersion, fresh.m_data.m_naSecondModuleVersion);
    EXPECT_EQ(app::MakeDeviceCaption(true, rig.state.m_nUsbProductId, rig.state.m_data, 0).version,
              app::MakeDeviceCaption(true, fresh.m_nUsbProductId, fresh.m_data, 0).version);
    fresh.CloseDeviceHandles();

    const link::SettingsWriteRow* row = link::FindSettingsWriteRow(productId);
    ASSERT_NE(row, nullptr);
    app::SettingsWriterContext save{rig.state, rig.sim.bus(), rig.sim.clock(), rig.sim.dfu(), rig.sim.bus(),
                                    test::UpdateRig::kVendor};
    EXPECT_TRUE(app::RunSaveCheck(save, row->check)) << "SAVE does not find the unit it recognised";
}

// The second module of the two-module unit comes back at another USB path (the same module, its address the same)
// while the first one restarts with its new firmware: it is found again by who it is and takes its firmware, at an
// update as at RESTORE. Another unit in its place (another address) is not flashed, and the update fails.
TEST(FinishTimer, TheSecondModuleOf5310IsFoundAgainByWhoItIs) {
    struct Case {
        const char* name;
        int page;
        bool another;
    } cases[] = {
        {"update, the second module back at another path", app::kFirmwareUpdatePage, false},
        {"RESTORE, the second module back at another path", app::kRestorePage, false},
        {"update, another unit in the second module's place", app::kFirmwareUpdatePage, true},
    };
    constexpr int kProduct = 0x5310;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct, c.page, kProduct);
        rig.state.m_data.m_nFwMajor = 1;
        rig.state.m_data.m_nFwMinor = 0;
        // As the first module restarts, the second one re-enumerates (or another unit takes its place).
        std::shared_ptr<sim::SimDfuUnit> second;
        std::shared_ptr<sim::SimDfuUnit> secondNow;
        const auto modules = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true, [&](std::uint16_t id) {
            if (id != kProduct || secondNow) return;
            secondNow = c.another ? sim::replaceWithAnotherUnit(rig.sim, second, 0x654321)
                                  : sim::moveToAnotherPath(rig.sim, second);
        });
        second = modules[1];
        for (const auto& m : modules) {
            auto plan = test::withFault(std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{20, 0, 0, 0};
            m->setUpdatePlan(plan);
        }
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({modules.begin(), modules.end()});
        const auto file = test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0200);
        support::TraceCapture trace;
        rig.start(rig.writeFile("update.dfu", file));
        ASSERT_TRUE(rig.run(600));
        ASSERT_TRUE(secondNow) << "the second module never moved";
        EXPECT_EQ(modules[0]->downloaded(), file);
        EXPECT_TRUE(second->downloaded().empty());
        if (c.another) {
            EXPECT_TRUE(secondNow->downloaded().empty()) << "another unit took the second module's firmware";
            EXPECT_EQ(rig.statusLine(),
                      text::GetStatusFailure(c.page, kProduct, 0) + ". " + text::GetTextCannotGetDevice(0));
            // Told apart as the first module is awaited back: the second engine is never started.
            EXPECT_TRUE(test::TracedInOrder(trace.Lines(support::TraceArea::Link),
                                            {"the units give the address 000B5B[200000] _ 000B5B[654321]"}));
            EXPECT_TRUE(secondNow->updateSteps().empty()) << "the other unit was told to enter DFU mode";
            continue;
        }
        EXPECT_EQ(secondNow->downloaded(), file) << "the second module did not take its firmware";
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(c.page, kProduct, 0));
    }
}

// A unit that the update converts to the partner's edition comes back telling the partner's product: it is still
// the unit updated (its address is the one recognised), and the update succeeds as one with the product's own file.
TEST(FinishTimer, AUnitConvertedToThePartnersEditionIsTheOneUpdatedWhenItComesBack) {
    for (const int fileProduct : {0x5060, 0x5011}) {
        SCOPED_TRACE(fileProduct == 0x5060 ? "the product's own file" : "the partner's file: the unit converted");
        test::UpdateRig rig(0x5060);
        rig.state.m_data.m_nFwMajor = 3;
        rig.state.m_data.m_nFwMinor = 2;
        rig.state.m_nUsbProductId = 0x5060;
        auto unit = sim::plugDfuUnit(rig.sim, test::UpdateRig::kVendor, 0x5060);
        sim::loadIdentity(*unit, sim::makeIdentity(0x5060, "DREVLO", 3, 2, 0x333000));
        rig.state.m_data.m_strAddressDisplay = test::RecordedDfuAddress({unit});
        auto plan = test::withFault(std::nullopt, 512, 3);
        plan.newFirmware = std::array<std::uint8_t, 4>{33, 0, 0, 0};
        unit->setUpdatePlan(plan);
        rig.start(rig.writeFile("update.dfu", taggedDfuFile(fileProduct, fileProduct)));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(unit->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
        EXPECT_EQ(unit->key(0x02A3), (std::vector<std::uint8_t>{static_cast<std::uint8_t>(fileProduct & 0xFF),
                                                                static_cast<std::uint8_t>(fileProduct >> 8)}));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0x5060, 0));
        EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
    }
}

// The unit recognised is taken for itself in every state that recognition accepts, by what its record tells: the
// two-module unit with one module in DFU mode (its record holds the other module's address; the USB id it was
// recognised under is that of the module the USB bus listed last), a unit in DFU mode (no address: it took no
// connection), and a unit that refused the address key. The start check passes where the unit was recognised in its
// application (the backup is written and the update goes on), and the wait after the transfer takes the unit back
// with the file's version, though the module that was in DFU mode comes back with an address the record lacks.
TEST(FinishTimer, TheUnitRecognisedIsTakenForItselfInEveryStateRecognitionAccepts) {
    enum State { kOneModuleInDfuModeListedFirst, kOneModuleInDfuModeListedLast, kInDfuMode, kWithoutAddress };
    struct Case {
        const char* name;
        int productId;
        State state;
        int usbProductId;  // as recognised
        bool awaitedBack;  // the row goes on to the wait after the transfer
    } cases[] = {
        {"0x5310, one module in DFU mode, listed first on USB: the start check", 0x5310, kOneModuleInDfuModeListedFirst,
         0x5310, false},
        {"0x5310, one module in DFU mode, listed last on USB: the wait", 0x5310, kOneModuleInDfuModeListedLast, 0xD310,
         true},
        {"0x4D10 in DFU mode", 0x4D10, kInDfuMode, 0xCD10, true},
        {"0x4D10 without the address key", 0x4D10, kWithoutAddress, 0x4D10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(c.productId);
        std::vector<std::shared_ptr<sim::SimDfuUnit>> units;
        if (c.productId == 0x5310) {
            const auto modules = sim::plugTwoModuleUnitWithOneInDfuMode(rig.sim, test::UpdateRig::kVendor,
                                                                        c.state == kOneModuleInDfuModeListedFirst);
            units.assign(modules.begin(), modules.end());
        } else if (c.state == kInDfuMode) {
            units.push_back(sim::plugDfuModeUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10));
            sim::loadIdentity(*units[0], sim::makeIdentity(0x4D10, "QELVO", 1, 1));
        } else {
            units.push_back(sim::plugApplicationUnit(rig.sim, test::UpdateRig::kVendor, 0x4D10, 1, 1));
            units[0]->setReadFails(0x0001);
        }
        const link::DfuRoadOutcome recognised =
            link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                          test::UpdateRig::kVendor, nullptr, nullptr);
        ASSERT_EQ(recognised.result, c.state == kWithoutAddress ? link::kRecognized : link::kRecognizedDfu);
        ASSERT_EQ(rig.state.m_nUsbProductId, c.usbProductId);
        ASSERT_EQ(rig.state.m_data.m_strAddressDisplay, c.productId == 0x5310 ? "000B5B[200000]" : "");
        for (const auto& unit : units) {
            auto plan = test::withFault(std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{20, 0, 0, 0};
            unit->setUpdatePlan(plan);
        }
        rig.start(rig.writeFile("update.dfu", test::taggedDfuFile(c.productId, c.productId, 4096, 7, 0x0200)));
        EXPECT_EQ(rig.fields().m_bDone, 0) << rig.fields().m_strText[0];
        EXPECT_EQ(fs::exists(rig.dataFolder() / firmware::SettingsArchiveFileName(c.productId)),
                  device::InApplicationMode(c.usbProductId));
        if (!c.awaitedBack) continue;
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, c.usbProductId, 0));
        EXPECT_EQ(rig.host.recognitionPage, app::kFirmwareUpdatePage);
        for (const auto& unit : units) EXPECT_EQ(unit->key(0x02A4), (std::vector<std::uint8_t>{20, 0, 0, 0}));
    }
}

// The recognition that the window runs once an update or RESTORE on the DFU channel has ended well, as it runs it:
// the USB id forgotten as the window leaves the page, after a RESTORE with the backup to write back. It finds the
// unit recognised: no box of another device.
void ExpectTheRecognitionThatFollowsFindsTheUnit(test::UpdateRig& rig, int page) {
    test::RecordingWindow window;
    window.state = &rig.state;
    test::RecordingPage recognitionPage;
    test::DfuChannelRecognition recognition(rig.sim, rig.state, window, recognitionPage, test::UpdateRig::kVendor);
    const int product = rig.state.m_nProductId;
    rig.state.m_bRecognized = 0;
    rig.state.m_nUsbProductId = 0;
    const device::CDeviceData backup = rig.state.m_data;
    const int result =
        link::RecognizeDevice(recognition.context, page, page == app::kRestorePage ? &backup : nullptr, 0);
    EXPECT_EQ(result, link::kRecognized);
    for (const app::MessageBoxRequest& box : window.boxes) ADD_FAILURE() << "the box " << box.text;
    EXPECT_EQ(rig.state.m_nProductId, product);
}

// The two-module unit recognised with one module in DFU mode is made whole by one update (or RESTORE), whichever
// order the USB bus and the DFU channel list its modules in, and wherever the module updated first comes back: the
// wait after each module's run finds that module by who it is. Each module takes the file once, and the recognition
// that follows takes the unit for the one recognised.
TEST(FinishTimer, AHalfUpdated5310IsMadeWholeInEitherOrderWhereverItsModuleComesBack) {
    struct Case {
        const char* name;
        bool dfuModeFirstOnUsb;
        bool dfuModeFirstOnChannel;
        bool firstComesBackElsewhere = false;  // the module updated first is back at another USB path
        int page = app::kFirmwareUpdatePage;
    } cases[] = {
        {"the USB bus lists the module in DFU mode first, the channel last", true, false},
        {"the USB bus lists the module in DFU mode last, the channel first", false, true},
        {"RESTORE, the USB bus lists the module in DFU mode first, the channel last", true, false, false,
         app::kRestorePage},
        {"both list the module in DFU mode last, the module updated back at another path", false, false, true},
        {"both list the module in DFU mode last", false, false},
        {"both list the module in DFU mode first", true, true},
    };
    constexpr int kProduct = 0x5310;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct, c.page);
        std::array<std::shared_ptr<sim::SimDfuUnit>, 2> modules;
        std::shared_ptr<sim::SimDfuUnit> movedFirst;
        modules = sim::plugTwoModuleUnitWithOneInDfuMode(
            rig.sim, test::UpdateRig::kVendor, c.dfuModeFirstOnUsb, c.dfuModeFirstOnChannel, [&](std::uint16_t id) {
                if (c.firstComesBackElsewhere && id == kProduct && !movedFirst)
                    movedFirst = sim::moveToAnotherPath(rig.sim, modules[0]);
            });
        ASSERT_EQ(link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                test::UpdateRig::kVendor, nullptr, nullptr)
                      .result,
                  link::kRecognizedDfu);
        const device::CDeviceData recognised = rig.state.m_data;
        const int recognisedUsbId = rig.state.m_nUsbProductId;
        for (const auto& m : modules) {
            auto plan = test::withFault(std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{20, 0, 0, 0};
            m->setUpdatePlan(plan);
        }
        const auto file = test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0200);
        rig.start(rig.writeFile("update.dfu", file));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(c.page, recognisedUsbId, 0));
        for (const auto& m : modules) {
            EXPECT_EQ(m->downloaded(), file) << m->name() << " did not take the file";
            EXPECT_EQ(m->updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"})) << m->name();
        }
        EXPECT_EQ(c.firstComesBackElsewhere, movedFirst != nullptr);

        // The recognition that follows finds both modules in their application: the unit recognised.
        app::TovixState after;
        ASSERT_EQ(link::RecognizeOverDfuChannel(after, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                test::UpdateRig::kVendor, nullptr, &recognised)
                      .result,
                  link::kRecognized);
        EXPECT_EQ(after.m_nUsbProductId, kProduct);
        EXPECT_TRUE(link::IsRecognisedDevice(recognised, recognisedUsbId, after.m_data))
            << recognised.m_strAddressDisplay << " against " << after.m_data.m_strAddressDisplay;
        for (const auto& m : modules) EXPECT_EQ(m->key(0x02A4), (std::vector<std::uint8_t>{20, 0, 0, 0})) << m->name();
        ExpectTheRecognitionThatFollowsFindsTheUnit(rig, c.page);
    }
}

using DfuFirmware = std::array<std::uint8_t, 4>;

// The plan of a unit of the DFU channel whose update leaves it running firmware; neverBack: it is not back within
// the wait after its run.
sim::SimDfuUpdatePlan PlanToRun(const DfuFirmware& firmware, bool neverBack = false) {
    auto p = test::withFault(
        neverBack ? std::optional(sim::SimDfuFaultPlan{sim::SimDfuStage::kReconnect, sim::SimDfuFault::kNeverBack})
                  : std::nullopt,
        512, 3);
    p.newFirmware = firmware;
    return p;
}

// The update with the file at path, in which the unit `late` takes firmware but comes back from its run only once
// the update has ended "Cannot get device": then it is listed again, in its application, running firmware.
void UpdateWithAUnitBackLate(test::UpdateRig& rig, const std::shared_ptr<sim::SimDfuUnit>& late,
                             const DfuFirmware& firmware, const std::string& path) {
    late->setUpdatePlan(PlanToRun(firmware, true));
    rig.start(path);
    ASSERT_TRUE(rig.run(600));
    ASSERT_EQ(rig.statusLine(), text::GetStatusFailure(app::kFirmwareUpdatePage, rig.state.m_nUsbProductId, 0) +
                                    ". " + text::GetTextCannotGetDevice(0));
    rig.sim.dfu().replug(late);
    late->restart(true);
    ASSERT_EQ(late->key(0x02A4), (std::vector<std::uint8_t>(firmware.begin(), firmware.end())));
}

// A 0x5310 whose first module came back from its run only once the update had failed ("Cannot get device") runs
// the file's version on that module and the one from before on the other. It is checked module by module against
// what recognition read of each (the module updated by its address alone: it runs whichever firmware took), so that
// a RESTORE brings both modules back to the backup's version and an UPDATE makes it whole, right after the failure
// or after a new recognition (which reads each module's version). A module that runs another version than
// recognition read of it is not taken for the one recognised.
TEST(FinishTimer, A5310WhoseFirstModuleCameBackLateIsRestoredOrMadeWhole) {
    struct Case {
        const char* name;
        int page;
        bool recognisedAgain;
        bool secondModuleChanged = false;  // the second module runs another version since it was recognised
    } cases[] = {
        {"RESTORE right after", app::kRestorePage, false},
        {"RESTORE after a new recognition", app::kRestorePage, true},
        {"UPDATE right after", app::kFirmwareUpdatePage, false},
        {"UPDATE after a new recognition", app::kFirmwareUpdatePage, true},
        {"UPDATE after a new recognition, the second module at another version since", app::kFirmwareUpdatePage, true,
         true},
    };
    constexpr int kProduct = 0x5310;
    using Firmware = DfuFirmware;
    const Firmware kNew{11, 0, 0, 0};
    const Firmware kBackup{10, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        const auto modules = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
        const auto recognise = [&] {
            return link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                 test::UpdateRig::kVendor, nullptr, nullptr)
                .result;
        };
        ASSERT_EQ(recognise(), link::kRecognized);
        modules[1]->setUpdatePlan(PlanToRun(kNew));
        ASSERT_NO_FATAL_FAILURE(UpdateWithAUnitBackLate(
            rig, modules[0], kNew,
            rig.writeFile("update.dfu", test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0110))));
        ASSERT_TRUE(modules[1]->updateSteps().empty());
        ASSERT_EQ(modules[1]->key(0x02A4), (std::vector<std::uint8_t>{10, 0, 0, 0}));
        if (c.recognisedAgain) {
            ASSERT_EQ(recognise(), link::kRecognizedDfu);
            EXPECT_EQ(rig.state.m_nUsbProductId, 0xD310);
        }
        if (c.secondModuleChanged) modules[1]->setKey(0x02A4, {12, 0, 0, 0});

        const bool restore = c.page == app::kRestorePage;
        const Firmware& to = restore ? kBackup : kNew;
        for (const auto& m : modules) m->setUpdatePlan(PlanToRun(to));
        const auto file = restore ? test::taggedDfuFile(kProduct, kProduct, 4096, 8, 0x0100)
                                  : test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0110);
        rig.state.m_nPage = c.page;
        rig.state.m_bBusy = 1;
        rig.start(rig.writeFile(restore ? "backup.dfu" : "update.dfu", file));
        ASSERT_TRUE(rig.run(600));
        if (c.secondModuleChanged) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(c.page, rig.state.m_nUsbProductId, 0) + ". " +
                                            text::GetTextNotRecognizedDevice(0) + "[9][4]");
            EXPECT_TRUE(modules[1]->updateSteps().empty());
            continue;
        }
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(c.page, rig.state.m_nUsbProductId, 0));
        for (const auto& m : modules) {
            EXPECT_EQ(m->key(0x02A4), (std::vector<std::uint8_t>(to.begin(), to.end()))) << m->name();
            EXPECT_EQ(m->downloaded(), file) << m->name() << " did not take the file";
        }
        ExpectTheRecognitionThatFollowsFindsTheUnit(rig, c.page);
    }
}

// SAVE straight after the update of a 0x5310 whose first module came back late: its modules run different versions,
// each held to what the record knows of it (the module updated by its address alone), so both take the settings.
// Another unit's module in the place of one, or a module at another version than recognition read of it, leaves
// both modules unwritten.
TEST(FinishTimer, A5310WhoseFirstModuleCameBackLateTakesASaveOnBothModules) {
    using Modules = std::array<std::shared_ptr<sim::SimDfuUnit>, 2>;
    struct Case {
        const char* name;
        std::function<void(test::UpdateRig&, Modules&)> change;  // before the SAVE
        bool written;
    };
    const auto replace = [](std::size_t i) {
        return [i](test::UpdateRig& rig, Modules& modules) {
            modules[i] = sim::replaceWithAnotherUnit(rig.sim, modules[i], 0x654321);
        };
    };
    const Case cases[] = {
        {"as it is", [](test::UpdateRig&, Modules&) {}, true},
        {"another unit's first module in its place", replace(0), false},
        {"another unit's second module in its place", replace(1), false},
        {"the second module at another version since",
         [](test::UpdateRig&, Modules& modules) { modules[1]->setKey(0x02A4, {12, 0, 0, 0}); }, false},
    };
    constexpr int kProduct = 0x5310;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(kProduct);
        Modules modules = sim::plugTwoModuleUnit(rig.sim, test::UpdateRig::kVendor, true);
        ASSERT_EQ(link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                test::UpdateRig::kVendor, nullptr, nullptr)
                      .result,
                  link::kRecognized);
        ASSERT_NO_FATAL_FAILURE(UpdateWithAUnitBackLate(
            rig, modules[0], {11, 0, 0, 0},
            rig.writeFile("update.dfu", test::taggedDfuFile(kProduct, kProduct, 4096, 7, 0x0110))));
        c.change(rig, modules);
        for (const auto& u : rig.sim.dfu().units()) u->clearWrites();

        app::SettingsWriterContext writer{rig.state,     rig.sim.bus(), rig.sim.clock(), rig.sim.dfu(),
                                          rig.sim.bus(), test::UpdateRig::kVendor};
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nEDR ^= 1;
        EXPECT_EQ(app::WriteBasicSettings(writer, edited), c.written);
        const auto mask = link::PsKeyEdrValue(edited.m_nEDR);
        const std::vector<sim::SimDfuUnit::Write> edr{{0x00EF, std::vector<std::uint8_t>(mask.begin(), mask.end())}};
        for (const auto& u : rig.sim.dfu().units())
            EXPECT_EQ(u->writes(), c.written ? edr : std::vector<sim::SimDfuUnit::Write>{}) << u->name();
    }
}

// A unit of a one-unit product of the DFU channel (the camera on its DFU road too) that came back from its run only
// once the update had failed ("Cannot get device") runs the file's version, not the one recognised, which the
// header goes on showing. Told to take the file, it may run either: the RESTORE or UPDATE straight after is judged
// by its product and address, and another unit of the product in its place takes nothing.
TEST(FinishTimer, AOneUnitProductBackLateIsRestoredOrUpdatedStraightAfter) {
    struct Product {
        int id;
        DfuFirmware before;  // its firmware key as recognised, and as the RESTORE's file leaves it
        DfuFirmware after;  // as the update's file leaves it
        std::uint16_t beforeRelease;
        std::uint16_t afterRelease;
    };
    const Product qelvo{0x4D10, {41, 0, 0, 0}, {42, 0, 0, 0}, 0x0410, 0x0420};
    const Product jorva{0x3020, CameraRun::kBefore, CameraRun::kNew, 0x0210, 0x0340};
    struct Case {
        Product product;
        int page;
        bool anotherUnit = false;  // another unit of the product, at the version the late one runs, in its place
    };
    std::vector<Case> cases;
    for (const Product& product : {qelvo, jorva})
        for (int page : {app::kRestorePage, app::kFirmwareUpdatePage})
            for (bool anotherUnit : {false, true}) cases.push_back({product, page, anotherUnit});
    for (const Case& c : cases) {
        const int product = c.product.id;
        const bool restore = c.page == app::kRestorePage;
        SCOPED_TRACE(testing::Message() << std::hex << product << (restore ? " RESTORE" : " UPDATE")
                                        << (c.anotherUnit ? ", another unit in its place" : ""));
        test::UpdateRig rig(product);
        auto unit = rig.plugRecognisedUnit();
        unit->setKey(0x02A4, {c.product.before.begin(), c.product.before.end()});
        const bool camera = product == CameraRun::kProduct;
        const fs::path card = rig.dir.path() / "camera";
        if (camera) rig.mountCamera(card);
        ASSERT_EQ(link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                test::UpdateRig::kVendor, nullptr, nullptr)
                      .result,
                  link::kRecognized);
        const std::string shown = app::MakeDeviceCaption(true, rig.state.m_nUsbProductId, rig.state.m_data, 0).version;
        // The file the unit takes, and the one the program is given (the camera's within its container).
        const auto dfuFile = [&](std::uint16_t release, unsigned seed) {
            return test::taggedDfuFile(product, product, 4096, seed, release);
        };
        const auto given = [&](const std::string& name, const std::vector<std::uint8_t>& dfu) {
            return rig.writeFile(camera ? "jorva.img" : name, camera ? test::JorvaContainer(product, dfu) : dfu);
        };
        ASSERT_NO_FATAL_FAILURE(
            UpdateWithAUnitBackLate(rig, unit, c.product.after, given("update.dfu", dfuFile(c.product.afterRelease, 7))));
        EXPECT_EQ(app::MakeDeviceCaption(true, rig.state.m_nUsbProductId, rig.state.m_data, 0).version, shown);
        if (c.anotherUnit) unit = sim::replaceWithAnotherUnit(rig.sim, unit, 0x654321);

        const DfuFirmware& to = restore ? c.product.before : c.product.after;
        unit->setUpdatePlan(PlanToRun(to));
        const auto file = restore ? dfuFile(c.product.beforeRelease, 8) : dfuFile(c.product.afterRelease, 7);
        rig.state.m_nPage = c.page;
        rig.state.m_bBusy = 1;
        rig.start(given(restore ? "backup.dfu" : "update.dfu", file));
        ASSERT_TRUE(rig.run(600));
        const bool imageOnCard = support::readWholeFile(card / app::kJorvaDriveImageName) == std::string(500, '\xCA');
        if (c.anotherUnit) {
            EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(c.page, product, 0) + ". " +
                                            text::GetTextNotRecognizedDevice(0) + "[9][3]");
            EXPECT_TRUE(unit->updateSteps().empty());
            EXPECT_FALSE(imageOnCard);
            continue;
        }
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(c.page, product, 0));
        EXPECT_EQ(unit->key(0x02A4), (std::vector<std::uint8_t>(to.begin(), to.end())));
        EXPECT_EQ(unit->downloaded(), file) << "the unit did not take the file";
        EXPECT_EQ(imageOnCard, camera);
    }
}

// The DFU channel with one unit that takes no connection the first times it is asked once refusing() holds: on the
// bus in its application before it answers on the channel.
class LateAnsweringChannel final : public platform::IDfuChannel {
  public:
    LateAnsweringChannel(platform::IDfuChannel& inner, std::shared_ptr<sim::SimDfuUnit> unit, int refusals,
                         std::function<bool()> refusing)
        : inner_(inner), unit_(std::move(unit)), refusals_(refusals), refusing_(std::move(refusing)) {}
    int refused() const { return refused_; }
    platform::DfuCallResult open() override { return inner_.open(); }
    void close() override { inner_.close(); }
    platform::DfuCallResult listDevices(std::vector<std::string>& names) override { return inner_.listDevices(names); }
    std::string internalPath(const std::string& name) override { return inner_.internalPath(name); }
    platform::DfuCallResult connect(const std::string& path,
                                    std::unique_ptr<platform::IDfuConnection>& connection) override {
        if (path == unit_->internalPath() && refused_ < refusals_ && refusing_()) {
            ++refused_;
            return platform::DfuCallResult::failure(platform::DfuError::ConnectFailed, "not answering yet");
        }
        return inner_.connect(path, connection);
    }
    platform::DfuCallResult createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                          std::unique_ptr<platform::IDfuSession>& session) override {
        return inner_.createSession(name, events, session);
    }

  private:
    platform::IDfuChannel& inner_;
    std::shared_ptr<sim::SimDfuUnit> unit_;
    std::atomic<int> refused_{0};
    const int refusals_;
    std::function<bool()> refusing_;
};

// The module of a half-updated 0x5310 that was in DFU mode is awaited until it answers, whichever engine updates
// it: the other module is not started before it does (it was updated first), and the update does not count before
// it tells its version (updated second, or updated first and silent again as the other comes back).
TEST(FinishTimer, TheModuleAwaitedIsBackOnlyOnceItAnswers) {
    constexpr int kRefusals = 4;
    struct Case {
        const char* name;
        bool updatedFirst;  // the module in DFU mode is listed first on the channel
        bool silentAtTheEnd;  // it refuses once the other module has its firmware, else once it has its own
    } cases[] = {
        {"updated first: the other is started once it answers", true, false},
        {"updated second: the update counts once it answers", false, false},
        {"updated first, silent as the other comes back: the update counts once it answers", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::UpdateRig rig(0x5310);
        std::unique_ptr<LateAnsweringChannel> channel;
        int refusedWhenTheOtherStarted = -1;
        const auto modules = sim::plugTwoModuleUnitWithOneInDfuMode(
            rig.sim, test::UpdateRig::kVendor, false, c.updatedFirst, [&](std::uint16_t id) {
                if (id == 0xD310 && refusedWhenTheOtherStarted < 0) refusedWhenTheOtherStarted = channel->refused();
            });
        const auto updated = [](const std::shared_ptr<sim::SimDfuUnit>& m) { return m->updateSteps().size() == 3; };
        channel = std::make_unique<LateAnsweringChannel>(rig.sim.dfu(), modules[1], kRefusals,
                                                         [&] { return updated(modules[c.silentAtTheEnd ? 0 : 1]); });
        rig.rewire(rig.sim.bus(), rig.sim.bus(), *channel);
        ASSERT_EQ(link::RecognizeOverDfuChannel(rig.state, rig.sim.dfu(), rig.sim.bus(), rig.sim.removableDrives(),
                                                test::UpdateRig::kVendor, nullptr, nullptr)
                      .result,
                  link::kRecognizedDfu);
        for (const auto& m : modules) {
            auto plan = test::withFault(std::nullopt, 512, 3);
            plan.newFirmware = std::array<std::uint8_t, 4>{20, 0, 0, 0};
            m->setUpdatePlan(plan);
        }
        rig.start(rig.writeFile("update.dfu", test::taggedDfuFile(0x5310, 0x5310, 4096, 7, 0x0200)));
        ASSERT_TRUE(rig.run(600));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, rig.state.m_nUsbProductId, 0));
        EXPECT_EQ(channel->refused(), kRefusals) << "the update went on before the module answered";
        if (c.updatedFirst && !c.silentAtTheEnd) {
            EXPECT_EQ(refusedWhenTheOtherStarted, kRefusals) << "the other module was started first";
        }
    }
}

}  // namespace test_update_finish
