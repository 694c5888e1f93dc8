// Recognition, a settings save and a firmware update of a unit of the chip vendor's family through the real DFU
// channel's protocol code, down to a fake unit at the USB seam that reads the bytes as the unit would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "core/app/settings_writer.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/dfu/usb_dfu_channel.h"
#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "sim/fake_bluecore_usb.h"
#include "tests/core/app/dfu_update_rig.h"
#include "tests/core/device/record_fields.h"
#include "tests/core/link/recognition_rig.h"
#include "tests/core/link/usb_dfu_rig.h"
#include "tests/support/trace_steps.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_dfu_usb_end_to_end {

using namespace zt;
using test::DfuUpdateRig;
using test::kMakerVendorId;

namespace {

constexpr int kHeadset = 0x4D20;


// Recognition and the settings writers on the simulator's HID and USB list, with the DFU channel on raw USB.
struct UsbRecognitionRig {
    UsbRecognitionRig() {
        window.state = &state;
        state.m_nPage = 5;
    }
    std::shared_ptr<sim::FakeBlueCoreUnit> plug(std::uint16_t productId, int major, int minor) {
        return bus.plug(sim::plugApplicationUnit(sim, kMakerVendorId, productId, major, minor));
    }
    int recognize() {
        state.m_nProductId = 0x4D10;
        return link::RecognizeDevice(context, 5, nullptr, 1);
    }

    sim::SimPlatform sim;
    sim::FakeBlueCoreBus bus{sim.clock()};
    link::UsbDfuChannel channel{bus, sim.clock(), kMakerVendorId};
    app::TovixState state;
    test::RecordingWindow window;
    test::RecordingPage page;
    link::DfuChannelRoad road{channel, sim.bus(), sim.removableDrives()};
    link::RecognitionContext context{state, window, page, sim.bus(), sim.clock(), road, kMakerVendorId,
                                     test::kTestSupportAddress, test::kTestPartnerDownloadUrl};
    app::SettingsWriterContext writer{state, sim.bus(), sim.clock(), channel, sim.bus(), kMakerVendorId};
};

// A firmware update page whose DFU channel is raw USB on a fake unit.
struct UsbUpdateRig {
    UsbUpdateRig() { rig.wire(channel, rig.sim.bus()); }
    ~UsbUpdateRig() { rig.dfu.reset(); }
    std::shared_ptr<sim::FakeBlueCoreUnit> plugRecognised(int productId, int major, int minor) {
        return bus.plug(rig.plugRecognised(productId, major, minor));
    }
    // Runs the posted reports until the channel has nothing more to say.
    void drain() {
        for (int round = 0; round < 10000; ++round) {
            channel.waitIdle();
            if (rig.window.runPosted() == 0) {
                channel.waitIdle();
                if (rig.window.runPosted() == 0) return;
            }
        }
        ADD_FAILURE() << "the channel never went quiet";
    }
    // Time passes with the progress timer's silence check once a second.
    void tick(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            rig.sim.clock().sleep(std::chrono::seconds(1));
            rig.dfu->CheckDfuSilence();
            drain();
        }
    }
    // The update as the page runs it, up to its end or the finish timer.
    void run() {
        rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        drain();
        tick(static_cast<int>(app::DfuUpdate::kSilenceLimit / std::chrono::seconds(1)) + 1);
    }

    DfuUpdateRig rig;
    sim::FakeBlueCoreBus bus{rig.sim.clock()};
    link::UsbDfuChannel channel{bus, rig.sim.clock(), kMakerVendorId};
};

std::vector<std::uint8_t> imageOf(const std::vector<std::uint8_t>& dfuFile) {
    const std::size_t suffix = dfuFile[dfuFile.size() - 5];
    return {dfuFile.begin(), dfuFile.end() - static_cast<std::ptrdiff_t>(suffix)};
}

}  // namespace

TEST(DfuOverUsbEndToEnd, RecognitionAndASettingsSaveSpeakBccmdToTheUnit) {
    UsbRecognitionRig r;
    auto unit = r.plug(0x4D30, 3, 2);
    ASSERT_EQ(r.recognize(), link::kRecognized);
    EXPECT_EQ(r.state.m_data.m_nProductId, 0x4D30);
    EXPECT_EQ(r.state.m_data.m_strDeviceName, "QELVO");
    EXPECT_EQ(r.state.m_data.m_nFwMajor, 3);
    EXPECT_EQ(r.state.m_data.m_nFwMinor, 2);
    EXPECT_EQ(r.state.m_data.m_strAddressDisplay, "000B5B[123456]");
    EXPECT_EQ(r.bus.openCount(), 0);  // the channel is closed again
    EXPECT_EQ(unit->claimedInterfaces(), 0);

    // SAVE with the handsfree VOX switched: below firmware 4.0 it is key 0x0299 of one word.
    device::CDeviceData edited = r.state.m_data;
    edited.m_nHandsfreeVOX ^= 1;
    unit->clearWire();
    unit->model().clearWrites();
    ASSERT_TRUE(app::WriteBasicSettings(r.writer, edited));
    ASSERT_EQ(unit->model().writes().size(), 1u);
    EXPECT_EQ(unit->model().writes()[0].key, 0x0299);
    // The write as a SETREQ of variable 0x7003 (key 0x0299, one word, default stores) on the wire.
    const std::string value = edited.m_nHandsfreeVOX ? "01 00" : "00 00";
    const std::string expected = "03 70 00 00 99 02 01 00 00 00 " + value;
    int found = 0;
    for (const std::string& out : test::UsbDfuRig::controlOuts(*unit))
        if (out.rfind("00 FC 13 C2 02 00 09 00", 0) == 0 && out.substr(30) == expected) ++found;
    EXPECT_EQ(found, 1) << testing::PrintToString(test::UsbDfuRig::controlOuts(*unit));

    ASSERT_EQ(r.recognize(), link::kRecognized);
    EXPECT_EQ(r.state.m_data.m_nHandsfreeVOX, edited.m_nHandsfreeVOX);
}

// A recognition that succeeds on the DFU channel traces the unit it read: its path, product and version.
TEST(DfuOverUsbEndToEnd, ARecognitionOnTheDfuChannelTracesTheUnitItRead) {
    UsbRecognitionRig r;
    r.plug(0x4D30, 3, 2);
    support::TraceCapture trace;
    ASSERT_EQ(r.recognize(), link::kRecognized);
    EXPECT_TRUE(test::TracedInOrder(trace.Lines(support::TraceArea::Recognition),
                                    {" is product 0x4D30, firmware 3.2.0.0"}));
}

TEST(DfuOverUsbEndToEnd, AChannelThatCannotBeUsedEndsRecognitionWithNoDeviceAndItsReasonInTheTrace) {
    struct Case {
        const char* name;
        bool chipVendorDefaultIds;  // the unit still carries 0A12:0001, as the chip vendor's own adapters do
        std::function<void(UsbRecognitionRig&, sim::FakeBlueCoreUnit&)> setUp;
        int result;
        const char* trace;
    };
    const auto inUse = [](UsbRecognitionRig&, sim::FakeBlueCoreUnit& unit) {
        sim::FakeUsbFaults f;
        f.inUseBySystem = "interface 1-1:1.0 is bound to btusb and hci0 is up";
        unit.setFaults(f);
    };
    const Case cases[] = {
        {"libusb does not initialise", false,
         [](UsbRecognitionRig& r, sim::FakeBlueCoreUnit&) {
             r.bus.setOpenFailure(platform::UsbResult::failure(platform::UsbStatus::Unavailable,
                                                                "libusb did not initialise: Other error"));
         },
         link::kNoDevice, "DFU channel not opened: libusb did not initialise: Other error"},
        {"no permission", false,
         [](UsbRecognitionRig&, sim::FakeBlueCoreUnit& unit) {
             sim::FakeUsbFaults f;
             f.noAccess = "no permission to open /dev/bus/usb/001/004 (is the program's udev rule installed?)";
             unit.setFaults(f);
         },
         link::kNoDevice, "at port 1-1 is passed over: no permission to open /dev/bus/usb/001/004"},
        {"an adapter in use with the chip vendor's default ids", true, inUse, link::kNoDevice,
         "0A12:0001 at port 1-1 is passed over: it may be another Bluetooth adapter of the chip vendor, and the "
         "system uses it: interface 1-1:1.0 is bound to btusb and hci0 is up"},
        // A unit with the maker's ids is the user's own, whoever holds its HCI interface now.
        {"the maker's unit in use", false, inUse, link::kRecognized, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbRecognitionRig r;
        auto unit = c.chipVendorDefaultIds ? r.bus.plug(sim::plugUnprovisionedUnit(r.sim, 0x4D30)) : r.plug(0x4D30, 3, 2);
        c.setUp(r, *unit);
        support::TraceCapture trace;
        EXPECT_EQ(r.recognize(), c.result);
        if (c.trace) {
            const std::string traced = trace.Text();
            EXPECT_NE(traced.find(c.trace), std::string::npos) << traced;
            EXPECT_NE(traced.find("recognition ended at the DFU channel: no device"), std::string::npos) << traced;
            EXPECT_TRUE(unit->model().reads().empty());
        }
        EXPECT_EQ(unit->openHandles(), 0);
    }
}

// A unit whose BCCMD transfers fail (whatever the USB status), that leaves, or that stays listed and falls silent,
// after some of its key reads has not told the rest: the run finds no device and takes none of the values that
// stand for keys a unit does not hold. Only a unit's own refusal of a key gets those.
TEST(DfuOverUsbEndToEnd, AUnitWhoseTransportFailsWhileItIsReadIsNotRecognised) {
    using platform::UsbStatus;
    struct Case {
        const char* name;
        std::optional<UsbStatus> status;  // none: the unit falls silent
    };
    const Case cases[] = {
        {"I/O error", UsbStatus::Io},     {"unit gone", UsbStatus::NoDevice}, {"overflow", UsbStatus::Overflow},
        {"busy", UsbStatus::Busy},        {"access denied", UsbStatus::Access}, {"time-out", UsbStatus::Timeout},
        {"stall", UsbStatus::Stall},      {"silent", std::nullopt},
    };
    for (const Case& c : cases) {
        for (const int answered : {1, 3}) {
            SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(answered) + " reads");
            UsbRecognitionRig r;
            auto unit = r.plug(0x4D30, 3, 2);
            sim::FakeUsbFaults f;
            if (c.status) {
                f.failAfterKeyReads = answered;
                f.failStatus = *c.status;
            } else {
                f.silentAfterKeyReads = answered;
            }
            unit->setFaults(f);
            EXPECT_EQ(r.recognize(), link::kNoDevice);
            EXPECT_EQ(r.state.m_bRecognized, 0);
            EXPECT_EQ(r.state.m_data.m_nProductId, 0);
            EXPECT_EQ(r.state.m_data.m_strAddressDisplay, "");
            // As for a unit that is gone, on the settings page that ran it.
            EXPECT_EQ(r.window.statuses.back().first, "Failed to save device setting. Cannot open USB");
            EXPECT_EQ(unit->model().reads().size(), static_cast<std::size_t>(answered));
        }
    }
}

// The unit falls silent in a recognition after the window had recognised it, then answers again, and the user
// saves one changed setting: the window kept what the unit told before, and the key written changes that setting
// alone, every other bit as the unit holds it (bits 7 and 11 here, which no setting of these products reads). A
// unit that said it holds no feature word gets the word that stands for it, as recognition recorded it; one that
// gave its word at recognition and refuses it at SAVE has nothing written.
TEST(DfuOverUsbEndToEnd, ASaveAfterTheUnitAnswersAgainChangesOnlyWhatTheUserChanged) {
    using Write = sim::SimDfuUnit::Write;
    struct Case {
        const char* name;
        std::uint16_t product;
        std::optional<std::uint16_t> featureWord;  // word 0 of key 0x028E; none: the unit holds no such key
        bool refusedAtSave;
        bool saved;
        std::vector<Write> writes;
    };
    const Case cases[] = {
        {"0x4D10", 0x4D10, 0x0881, false, true, {{0x028E, {0x80, 0x08, 0x00, 0x00}}}},
        {"0x5050", 0x5050, 0x0881, false, true, {{0x028E, {0x80, 0x08, 0x00, 0x00}}}},
        // The standing word: handsfree VOX, PLC, bitpool rate and microphone boost on.
        {"0x4D10 without the key", 0x4D10, std::nullopt, false, true, {{0x028E, {0x70, 0x00, 0x00, 0x00}}}},
        {"0x4D10 refusing the key at SAVE", 0x4D10, 0x0881, true, false, {}},
    };
    for (const Case& c : cases) {
        for (const int answered : {3, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", silent after " + std::to_string(answered) + " reads");
            UsbRecognitionRig r;
            auto unit = r.bus.plug(sim::plugApplicationUnit(r.sim, kMakerVendorId, c.product, 4, 3,
                                                            c.product == 0x5050 ? "DREVLOH-FM" : "QELVO"));
            // Handsfree VOX on, PLC and microphone boost off.
            if (c.featureWord) unit->model().setKeyWords(0x028E, {*c.featureWord, 0});
            ASSERT_EQ(r.recognize(), link::kRecognized);
            const device::CDeviceData recognised = r.state.m_data;
            ASSERT_EQ(recognised.m_nHandsfreeVOX, 1);

            // The fake counts the reads it answered since it was plugged.
            sim::FakeUsbFaults silent;
            silent.silentAfterKeyReads = static_cast<int>(unit->model().reads().size()) + answered;
            unit->setFaults(silent);
            EXPECT_EQ(r.recognize(), link::kNoDevice);
            EXPECT_EQ(device::test::wholeRecordDifferences(r.state.m_data, recognised), "");

            unit->setFaults({});
            unit->model().clearWrites();
            if (c.refusedAtSave) unit->model().setReadFails(0x028E);
            device::CDeviceData edited = r.state.m_data;
            edited.m_nHandsfreeVOX = 0;
            EXPECT_EQ(app::WriteBasicSettings(r.writer, edited), c.saved);
            EXPECT_EQ(unit->model().writes(), c.writes);
        }
    }
}

// A unit that falls silent right after the last key write of a save is not "another device" in the recognition
// that follows: the run ends as for a unit that is gone, and the write stays taken.
TEST(DfuOverUsbEndToEnd, AUnitSilentRightAfterASaveIsNotTakenForAnotherDevice) {
    struct Case {
        const char* name;
        bool twoModules;
        std::size_t silentModules;  // how many units fall silent, from the last one listed
    };
    const Case cases[] = {
        {"0x5050", false, 1},
        {"0x5310, both modules", true, 2},
        {"0x5310, the second module", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbRecognitionRig r;
        std::vector<std::shared_ptr<sim::FakeBlueCoreUnit>> units;
        if (c.twoModules) {
            for (const auto& module : sim::plugTwoModuleUnit(r.sim, kMakerVendorId, true))
                units.push_back(r.bus.plug(module));
        } else {
            units.push_back(r.bus.plug(sim::plugApplicationUnit(r.sim, kMakerVendorId, 0x5050, 4, 3, "DREVLOH-FM")));
        }
        r.state.m_nProductId = c.twoModules ? 0x5310 : 0x5050;
        ASSERT_EQ(link::RecognizeDevice(r.context, 5, nullptr, 1), link::kRecognized);
        device::CDeviceData edited = r.state.m_data;
        edited.m_nEDR ^= 1;
        ASSERT_TRUE(app::WriteBasicSettings(r.writer, edited));
        r.state.m_data.Copy(edited, false);

        sim::FakeUsbFaults silent;
        silent.silent = true;
        for (std::size_t i = units.size() - c.silentModules; i < units.size(); ++i) units[i]->setFaults(silent);
        r.window.boxes.clear();
        EXPECT_EQ(link::RecognizeDevice(r.context, 5, nullptr, 0), link::kNoDevice);
        for (const auto& box : r.window.boxes)
            EXPECT_EQ(box.text.find("A device other than"), std::string::npos) << box.text;
        EXPECT_EQ(r.window.statuses.back().first, "Failed to save device setting. Cannot open USB");
        for (const auto& unit : units)
            EXPECT_EQ(unit->model().key(0x00EF), std::vector<std::uint8_t>(link::PsKeyEdrValue(edited.m_nEDR).begin(),
                                                                         link::PsKeyEdrValue(edited.m_nEDR).end()));
    }
}

TEST(DfuOverUsbEndToEnd, AFirmwareUpdateRunsThroughDetachDownloadAndManifestAndTheUnitComesBack) {
    UsbUpdateRig u;
    auto unit = u.plugRecognised(kHeadset, 4, 2);
    auto plan = test::withFault(std::nullopt, 512);
    plan.newFirmware = std::array<std::uint8_t, 4>{43, 0, 5, 0};
    unit->model().setUpdatePlan(plan);
    const auto file = test::taggedDfuFile(kHeadset, kHeadset);
    u.rig.useFile(file);

    u.rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
    u.drain();
    EXPECT_EQ(unit->model().updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
    // The image went down without its DFU suffix.
    EXPECT_EQ(unit->model().downloaded(), imageOf(file));
    const auto after = u.rig.fields();
    EXPECT_EQ(after.m_nState, firmware::kStateDeviceExpected);
    EXPECT_EQ(after.m_bDone, 0);
    EXPECT_EQ(u.rig.finishTimers, 1);
    ASSERT_EQ(u.rig.prompts.size(), 2u);
    EXPECT_EQ(u.rig.prompts[0], text::GetTextPressAndHold(0, kHeadset));
    EXPECT_EQ(u.rig.prompts[1], text::GetTextPressAndHoldTwo(0, kHeadset));

    // Back in its application with the new version, on USB and on the channel.
    EXPECT_FALSE(unit->dfuMode());
    std::array<int, 2> ids{};
    EXPECT_EQ(link::EnumerateDfuUpdateUsbProductIds(u.rig.sim.bus(), kMakerVendorId, ids), 1);
    EXPECT_EQ(ids[0], kHeadset);
    u.rig.state.m_data = {};
    const auto outcome = link::RecognizeOverDfuChannel(u.rig.state, u.channel, u.rig.sim.bus(),
                                                       u.rig.sim.removableDrives(), kMakerVendorId, nullptr, nullptr);
    EXPECT_EQ(outcome.result, link::kRecognized);
    EXPECT_EQ(u.rig.state.m_data.m_nFwMajor, 4);
    EXPECT_EQ(u.rig.state.m_data.m_nFwMinor, 3);
    EXPECT_EQ(u.rig.state.m_data.m_nFwBuild, 5);
}

// What may stand at the file's path: another product's file, a sparse file beyond the bound, a FIFO (with a
// writer of ours, so that nothing that opens it waits for one).
struct PathSwap {
    const char* name;
    std::function<void(const std::string& path)> put;
};
// The FIFOs' writer ends, closed at the end of the test.
struct FifoWriters {
    std::vector<int> fds;
    ~FifoWriters() {
        for (int fd : fds) ::close(fd);
    }
};
std::vector<PathSwap> pathSwaps(FifoWriters& writers) {
    return {
        {"another product's file", [](const std::string& path) { test::writeBytes(path, test::taggedDfuFile(0x4D30, 0x4D30)); }},
        {"a sparse file beyond the bound",
         [](const std::string& path) {
             std::filesystem::remove(path);
             { std::ofstream create(path); }
             std::filesystem::resize_file(path, support::kMaxFirmwareFileSize + 1);
         }},
        {"a FIFO",
         [&writers](const std::string& path) {
             std::filesystem::remove(path);
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
             writers.fds.push_back(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
         }},
    };
}

// Faults at the seam: each ends the update with the page's failure text within the page's own bounds, and no
// step of the channel is left running.
TEST(DfuOverUsbEndToEnd, FaultsAtTheSeamEndTheUpdateWithItsFailureText) {
    struct Case {
        const char* name;
        sim::FakeUsbFaults faults;
        std::string text;
        int kind = firmware::kFailed;
    };
    const std::string cannotUpdate = "Failed to update firmware. Cannot update firmware";
    // A unit whose keys cannot be read is not taken for the one recognised: nothing is written to it.
    const std::string notRecognised = "Failed to update firmware. Not the recognized device[9][3]";
    const auto with = [](auto set) {
        sim::FakeUsbFaults f;
        set(f);
        return f;
    };
    const Case cases[] = {
        {"GETSTATUS error state", with([](auto& f) { f.errorAtBlock = 2; }), cannotUpdate},
        {"stalled block", with([](auto& f) { f.stallAtBlock = 0; }), cannotUpdate},
        {"leaves mid-download", with([](auto& f) { f.leaveAtBlock = 3; }), cannotUpdate},
        // The retry on the second engine finds no unit at all.
        {"does not come back after detach", with([](auto& f) { f.neverReenumerates = true; }),
         "Failed to update firmware. Cannot get device"},
        {"BCCMD silent", with([](auto& f) { f.silent = true; }), notRecognised, firmware::kDeviceMissing},
        {"BCCMD status", with([](auto& f) { f.bccmdStatus = 8; }), notRecognised, firmware::kDeviceMissing},
        {"BCCMD short answer", with([](auto& f) { f.shortEvent = true; }), notRecognised, firmware::kDeviceMissing},
        {"BCCMD out of sequence", with([](auto& f) { f.wrongSequence = true; }), notRecognised,
         firmware::kDeviceMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsbUpdateRig u;
        auto unit = u.plugRecognised(kHeadset, 4, 2);
        unit->model().setUpdatePlan(test::withFault(std::nullopt, 512));
        u.rig.useFile(test::taggedDfuFile(kHeadset, kHeadset));
        unit->setFaults(c.faults);
        const auto start = u.rig.sim.clock().now();
        u.run();
        const auto f = u.rig.fields();
        EXPECT_EQ(f.m_bDone, 1);
        EXPECT_EQ(f.m_strText[0], c.text);
        EXPECT_EQ(f.m_nFailureKind, c.kind);
        EXPECT_EQ(u.rig.finishTimers, 0);
        EXPECT_TRUE(unit->model().downloaded().empty());
        // The page's silence check (120 s) and the unit's return wait (60 s) bound every run.
        EXPECT_LE(u.rig.sim.clock().now() - start, std::chrono::seconds(3 + 60 + 121 + 5));
        u.rig.dfu.reset();
        EXPECT_EQ(u.bus.openCount(), 0);
        EXPECT_EQ(unit->claimedInterfaces(), 0);
    }
}

// The file is read once, by the checks: the unit gets the bytes that were checked, whatever stands at the path by
// the time the download starts.
TEST(DfuOverUsbEndToEnd, TheUnitGetsTheCheckedBytesWhateverThePathHoldsByTheDownload) {
    FifoWriters writers;
    for (const PathSwap& swap : pathSwaps(writers)) {
        SCOPED_TRACE(swap.name);
        UsbUpdateRig u;
        auto unit = u.plugRecognised(kHeadset, 4, 2);
        unit->model().setUpdatePlan(test::withFault(std::nullopt, 512));
        const auto file = test::taggedDfuFile(kHeadset, kHeadset);
        const std::string path = u.rig.useFile(file);
        // The checks have passed and the unit is on its way into DFU mode; the download starts on its report.
        u.rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        swap.put(path);
        u.drain();
        EXPECT_EQ(unit->model().updateSteps(), (std::vector<std::string>{"reconfigure", "download", "manifest"}));
        EXPECT_EQ(unit->model().downloaded(), imageOf(file));
    }
}

// A path that holds no file to read fails the checks at once, and nothing reaches the unit.
TEST(DfuOverUsbEndToEnd, AFileThatCannotBeReadFailsTheChecksAtOnce) {
    FifoWriters writers;
    for (const PathSwap& swap : pathSwaps(writers)) {
        if (std::string_view(swap.name) == "another product's file") continue;
        SCOPED_TRACE(swap.name);
        UsbUpdateRig u;
        auto unit = u.plugRecognised(kHeadset, 4, 2);
        swap.put(u.rig.useFile(test::taggedDfuFile(kHeadset, kHeadset)));
        u.rig.dfu->RunDfuLibraryPath(app::DfuEntry::kDispatch);
        u.drain();
        EXPECT_EQ(u.rig.englishText(), "Failed to update firmware. Cannot get status[9][5]");
        EXPECT_TRUE(unit->model().updateSteps().empty());
    }
}

}  // namespace test_dfu_usb_end_to_end
