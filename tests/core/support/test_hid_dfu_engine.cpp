/*
 * Runs the DFU engine against a simulated HID device and checks what reaches the device, the files
 * it writes and its result codes and texts. DfuWorld supplies the bus, the virtual clock, the
 * device and a folder for files; Engine connects to that device and turns an asynchronous start,
 * wait and result into one call. Device faults are set up before the operation starts, and
 * afterwards the tests read the device's own records of blocks, reports and status reads. Virtual
 * time lets poll time-outs pass without real waiting, and one test moves it by hand to watch the
 * progress.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/support/hid_dfu_engine.h"
#include "sim/sim_hid_dfu_device.h"
#include "tests/support/dfu_files.h"
#include "tests/support/hid_dfu_world.h"

using namespace zt;
using namespace zt::support;
using namespace std::chrono_literals;
using sim::SimHidDfuDevice;
using test::DfuWorld;
using namespace test::dfu_device;

namespace {

// An engine of its own on the world's bus, connected to the device.
struct Engine {
    // A failed connect is recorded as a test failure but does not stop the test, so later checks
    // may then fail as a consequence.
    explicit Engine(DfuWorld& w) : engine(w.bus, w.clock) { EXPECT_EQ(engine.Connect(kVendor, kProduct, 0, 0), 0); }
    int run(int start) {
        // A start that is refused returns its code at once; there is then no operation to wait
        // for.
        if (start != 0) return start;
        // The wait has to come before GetResult, which gives -14 as long as the operation runs.
        engine.Wait(0);
        return engine.GetResult();
    }
    int upgrade(const std::filesystem::path& p) { return run(engine.StartUpgrade(p.c_str())); }
    int backup(const std::filesystem::path& p) { return run(engine.StartBackup(p.c_str())); }
    CHidDfuEngine engine;
};

// Reads a 16-bit field with its low byte first. The report must reach at least to at + 1, as
// nothing here checks the index.
std::uint16_t le16(const sim::Report& r, std::size_t at) { return std::uint16_t(r[at] | r[at + 1] << 8); }

}  // namespace

TEST(HidDfuEngine, UpgradeSendsTheImageBlockByBlockAndWaitsOutThePollTimeout) {
    DfuWorld w;
    const auto image = test::firmwareImage(1000);
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(image));
    Engine e(w);
    const auto start = w.clock.now();
    EXPECT_EQ(e.upgrade(w.file("fw.dfu")), 0) << e.engine.GetLastErrorText();
    EXPECT_EQ(w.device->storedImage(), image);
    EXPECT_TRUE(w.device->downloadCompleted());
    // Rounds up, so a last block that is only partly filled counts as well.
    const int blocks = (1000 + kPayload - 1) / kPayload;
    EXPECT_EQ(w.device->downloadBlocks(), blocks);
    // The device refuses a block while busy, so the engine must have slept each poll time-out.
    EXPECT_GE(w.clock.now() - start, std::chrono::milliseconds(w.pollMs * blocks));
    EXPECT_EQ(e.engine.GetProgress(), 100);
    for (const auto& report : w.device->featuresSet())
        if (report[0] == 1) {
            // Feature report 1 carries the download blocks. It keeps its full length even for the
            // short last block and for the empty closing one.
            EXPECT_EQ(report.size(), kLength);
        }
}

TEST(HidDfuEngine, ImageLengthFieldDecidesWhatIsSent) {
    DfuWorld w;
    // The image has 1000 bytes but its length field says 500, so the upgrade must stop halfway
    // through the file.
    auto image = test::firmwareImage(1000, 3, 500);
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(image));
    Engine e(w);
    ASSERT_EQ(e.upgrade(w.file("fw.dfu")), 0) << e.engine.GetLastErrorText();
    EXPECT_EQ(w.device->storedImage(), std::vector<std::uint8_t>(image.begin(), image.begin() + 500));

    std::vector<sim::Report> downloads;
    for (const auto& r : w.device->featuresSet())
        if (r[0] == 1) downloads.push_back(r);
    const std::size_t blocks = (500 + kPayload - 1) / kPayload;
    // The data blocks are followed by one closing block without payload, which ends the download.
    ASSERT_EQ(downloads.size(), blocks + 1);
    // The last data block sits just before the closing one. The remainder checked below is its
    // payload size only while 500 is not a multiple of kPayload; a full last block would give 0.
    const auto& last = downloads[blocks - 1];
    EXPECT_EQ(le16(last, 4), 500 % kPayload);
    // Behind the payload the report is zeros, not the rest of the file.
    EXPECT_TRUE(std::all_of(last.begin() + 6 + 500 % kPayload, last.end(), [](auto b) { return b == 0; }));
    // Bytes 2 and 3 hold the block number and bytes 4 and 5 the payload length. Numbering starts
    // at 0, so the number after the last data block equals the count of data blocks.
    EXPECT_EQ(le16(downloads[blocks], 2), blocks);  // the closing block takes the next number
    EXPECT_EQ(le16(downloads[blocks], 4), 0);
}

TEST(HidDfuEngine, FileIsCheckedBeforeTheDeviceIsTouched) {
    const auto image = test::firmwareImage(200);
    auto corruptCrc = test::dfuFile(image);
    // Flips one bit in the CRC at the end of the suffix. Image, signature and version stay valid,
    // so the checksum test alone can refuse the file, with -6 instead of -5.
    corruptCrc.back() ^= 0x01;
    test::SuffixFields badSignature;
    badSignature.signature[0] = 'D';
    test::SuffixFields badVersion;
    badVersion.dfuVersion = 0x011A;
    test::SuffixFields shortSuffix;
    shortSuffix.length = 15;
    // The sizes sit right at the limits. A DFU suffix has 16 bytes, so 15 bytes cannot hold one,
    // while a bare suffix passes that check and fails for want of an image. A stated length of 201
    // is one more than the 200 bytes present.
    struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int code;
        std::string text;
    } cases[] = {
        {"15 bytes", std::vector<std::uint8_t>(15, 0), -5, "File too short"},
        {"bare suffix", test::dfuFile({}), -5, "File format is invalid, image too short for its length field"},
        {"signature", test::dfuFile(image, badSignature), -5, "File suffix is invalid"},
        {"version", test::dfuFile(image, badVersion), -5, "File suffix is invalid"},
        {"suffix length", test::dfuFile(image, shortSuffix), -5, "File suffix is invalid"},
        {"crc", corruptCrc, -6, "File CRC is incorrect"},
        {"length too big", test::dfuFile(test::firmwareImage(200, 1, 201)), -5,
         "File format is invalid, image length 201 does not fit the file"},
        {"length zero", test::dfuFile(test::firmwareImage(200, 1, 0)), -5,
         "File format is invalid, image length 0 does not fit the file"},
    };
    for (const auto& c : cases) {
        // A new world per case starts the device's records from nothing, so a report seen below
        // could come from this case alone.
        DfuWorld w;
        test::writeBytes(w.file("f.dfu"), c.bytes);
        Engine e(w);
        EXPECT_EQ(e.upgrade(w.file("f.dfu")), c.code) << c.name;
        EXPECT_EQ(e.engine.GetLastErrorText(), c.text) << c.name;
        // No status read and no feature report sent: a bad file must be refused before an upgrade
        // can leave the device half written.
        EXPECT_EQ(w.device->statusReads(), 0) << c.name;
        EXPECT_TRUE(w.device->featuresSet().empty()) << c.name;
    }

    DfuWorld w;
    Engine e(w);
    const auto missing = w.file("missing.dfu");
    // A file that cannot be opened has its own code, -3, apart from the codes for bad contents.
    EXPECT_EQ(e.upgrade(missing), -3);
    EXPECT_EQ(e.engine.GetLastErrorText(), "Failed to open file \"" + missing.string() + "\"");
}

TEST(HidDfuEngine, CorruptFirmwareIsClearedOnceBeforeTheDownload) {
    for (bool persistent : {false, true}) {
        DfuWorld w;
        // With persistent set, the corrupt state outlasts the clear request; otherwise one request
        // cures it.
        w.device->setFirmwareCorrupt(true, persistent);
        const auto image = test::firmwareImage(300);
        test::writeBytes(w.file("fw.dfu"), test::dfuFile(image));
        Engine e(w);
        const int result = e.upgrade(w.file("fw.dfu"));
        // One attempt is made in both cases. A second would mean that the engine keeps clearing a
        // fault that does not go away.
        EXPECT_EQ(w.device->clearStatusCount(), 1);
        if (persistent) {
            EXPECT_EQ(result, -16);
            EXPECT_EQ(e.engine.GetLastErrorText(), "Device firmware is corrupt");
            // The refusal comes before the first block, so the device's firmware is not touched.
            EXPECT_EQ(w.device->downloadBlocks(), 0);
        } else {
            EXPECT_EQ(result, 0) << e.engine.GetLastErrorText();
            EXPECT_EQ(w.device->storedImage(), image);
        }
    }
}

TEST(HidDfuEngine, DeviceThatStaysBusyFailsTheUpgrade) {
    DfuWorld w;
    w.device->setStuckBusy(true);
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(test::firmwareImage(300)));
    Engine e(w);
    EXPECT_EQ(e.upgrade(w.file("fw.dfu")), -8);
    // The status code is 0 because the device reports no error; it just never leaves the busy
    // state.
    EXPECT_EQ(e.engine.GetLastErrorText(), "Upgrade failed (DFU status code = 0)");
    // The first block is accepted, and no other may follow while the device is busy.
    EXPECT_EQ(w.device->downloadBlocks(), 1);
}

namespace {

// Fails a number of status reads right after the first download block.
class FlakyStatusDevice : public SimHidDfuDevice {
  public:
    using SimHidDfuDevice::SimHidDfuDevice;
    // The number of reads that should fail, set by the test; failed counts those that did.
    int failures = 0;
    int failed = 0;

  protected:
    int onGetFeature(std::span<std::uint8_t> data) override {
        // Report 2 is the status report. Tying the failures to a block count of 1 lets the reads
        // before the download succeed, so the engine gets as far as its first poll.
        if (data[0] == 2 && downloadBlocks() == 1 && failed < failures) {
            ++failed;
            return -1;
        }
        return SimHidDfuDevice::onGetFeature(data);
    }
};

}  // namespace

TEST(HidDfuEngine, FailingStatusReadsAreRetriedUntilThePollTimeoutHasPassed) {
    // Three failures are few enough to be retried within the poll time-out; 1000 are more than the
    // engine may attempt before it gives up.
    for (int failures : {3, 1000}) {
        auto model = std::make_shared<FlakyStatusDevice>(kLength);
        model->failures = failures;
        // The test keeps its own pointer to the model to read the failure counter. Automatic
        // advance lets the engine's waits use up the poll time-out without help from the test.
        DfuWorld w(sim::VirtualClock::Mode::AutoAdvance, model);
        const auto image = test::firmwareImage(300);
        test::writeBytes(w.file("fw.dfu"), test::dfuFile(image));
        Engine e(w);
        const int result = e.upgrade(w.file("fw.dfu"));
        if (failures == 3) {
            EXPECT_EQ(result, 0) << e.engine.GetLastErrorText();
            EXPECT_EQ(w.device->storedImage(), image);
        } else {
            EXPECT_EQ(result, -12);
            EXPECT_EQ(e.engine.GetLastErrorText(), "Failed to get feature information (GetStatus)");
            EXPECT_LT(model->failed, 1000);  // gave up once the poll time-out had passed
        }
    }
}

TEST(HidDfuEngine, WriteFailureIsReported) {
    DfuWorld w;
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(test::firmwareImage(300)));
    Engine e(w);
    // Armed after the engine has connected, so the failure hits the upgrade and not the set-up.
    w.device->failNextWrites(1);
    EXPECT_EQ(e.upgrade(w.file("fw.dfu")), -12);
    // Failed status reads also give -12, so the text is what tells a write failure from them.
    EXPECT_EQ(e.engine.GetLastErrorText(), "Failed to write to device");
}

TEST(HidDfuEngine, ProgressMovesThroughTheMiddle) {
    // In manual mode the engine stays asleep until the test advances the clock, which holds the
    // progress still while it is read.
    DfuWorld w(sim::VirtualClock::Mode::Manual);
    const std::size_t blocks = 40;
    // A multiple of kPayload gives exactly 40 full blocks, on which the number of sleeps below
    // depends.
    test::writeBytes(w.file("fw.dfu"), test::dfuFile(test::firmwareImage(blocks * kPayload)));
    Engine e(w);
    // Started directly and not through upgrade(), which would wait for an engine whose sleeps
    // nobody ends.
    ASSERT_EQ(e.engine.StartUpgrade(w.file("fw.dfu").c_str()), 0);
    std::vector<int> seen;
    // One sleep per block and one before the final status read.
    for (std::size_t i = 0; i < blocks + 1; ++i) {
        // The engine must be asleep before the progress is read and the clock moved. Otherwise the
        // reading would race with the engine, and the advance could come before the sleep it is
        // meant to end.
        w.clock.waitForSleepers(1);
        seen.push_back(e.engine.GetProgress());
        // -14 means that the operation is still in progress.
        EXPECT_EQ(e.engine.GetResult(), -14);
        w.clock.advance(std::chrono::milliseconds(w.pollMs));
    }
    e.engine.Wait(0);
    EXPECT_EQ(e.engine.GetResult(), 0) << e.engine.GetLastErrorText();
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.front(), 0);
    EXPECT_GE(seen.back(), 95);
    // Steps this fine must pass through 50. A progress that jumped straight from 0 to the end
    // would pass the checks above but not this one.
    EXPECT_TRUE(std::find(seen.begin(), seen.end(), 50) != seen.end());
}

TEST(HidDfuEngine, BackupWritesAFileTheUpgradeAccepts) {
    DfuWorld w;
    const auto image = test::firmwareImage(1234, 9);
    w.device->setStoredImage(image);
    Engine e(w);
    ASSERT_EQ(e.backup(w.file("backup.dfu")), 0) << e.engine.GetLastErrorText();
    // Byte for byte the same file as the test helper builds from the image, suffix and CRC
    // included.
    EXPECT_EQ(test::readBytes(w.file("backup.dfu")), test::dfuFile(image));

    // The second world has its own device, so the image found there can only have come through the
    // upgrade.
    DfuWorld other;
    Engine e2(other);
    test::writeBytes(other.file("fw.dfu"), test::readBytes(w.file("backup.dfu")));
    ASSERT_EQ(e2.upgrade(other.file("fw.dfu")), 0) << e2.engine.GetLastErrorText();
    EXPECT_EQ(other.device->storedImage(), image);
}

TEST(HidDfuEngine, BackupTrustsNoLengthTheDeviceStates) {
    {
        // The first report claims 0xFFFF bytes: only what the report holds is taken.
        DfuWorld w;
        const auto image = test::firmwareImage(500, 4);
        w.device->setStoredImage(image);
        w.device->setNextUploadLength(0xFFFF);
        Engine e(w);
        ASSERT_EQ(e.backup(w.file("b.dfu")), 0) << e.engine.GetLastErrorText();
        EXPECT_EQ(test::readBytes(w.file("b.dfu")), test::dfuFile(image));
    }
    {
        // The device holds more than its length field says: the backup stops at the stated length.
        DfuWorld w;
        // The device holds 1000 bytes while the length field in the image says 700.
        const auto image = test::firmwareImage(1000, 5, 700);
        w.device->setStoredImage(image);
        Engine e(w);
        ASSERT_EQ(e.backup(w.file("b.dfu")), 0) << e.engine.GetLastErrorText();
        // The suffix must belong to the shortened image, so the expected file is built from the
        // first 700 bytes and not cut out of a longer one.
        EXPECT_EQ(test::readBytes(w.file("b.dfu")),
                  test::dfuFile(std::vector<std::uint8_t>(image.begin(), image.begin() + 700)));
    }
}

TEST(HidDfuEngine, BackupFailuresLeaveNoFile) {
    // These faults appear only once the upload has begun. In the last case the field says 400
    // bytes and the device has 100, hence the 300 missing bytes in the text.
    struct {
        const char* name;
        std::vector<std::uint8_t> image;
        int code;
        std::string text;
    } cases[] = {
        {"length zero", test::firmwareImage(100, 1, 0), -20, "Device reports DFU length of zero"},
        {"short first block", test::firmwareImage(10), -20,
         "Device's first upload block is too short to hold the image length"},
        {"ends early", test::firmwareImage(100, 1, 400), -20,
         "Device ended the upload 300 bytes before the length it reported"},
    };
    for (const auto& c : cases) {
        DfuWorld w;
        w.device->setStoredImage(c.image);
        Engine e(w);
        EXPECT_EQ(e.backup(w.file("b.dfu")), c.code) << c.name;
        EXPECT_EQ(e.engine.GetLastErrorText(), c.text) << c.name;
        EXPECT_FALSE(std::filesystem::exists(w.file("b.dfu"))) << c.name;
        // The whole folder must be empty, so a partial file under another name would be found too.
        EXPECT_TRUE(std::filesystem::is_empty(w.dir.path())) << c.name;
    }

    DfuWorld w;
    w.device->setStoredImage(test::firmwareImage(100));
    Engine e(w);
    // The parent folder does not exist, so the file cannot be created.
    const auto unwritable = w.file("no-such-folder") / "b.dfu";
    EXPECT_EQ(e.backup(unwritable), -3);
    EXPECT_EQ(e.engine.GetLastErrorText(),
              "Failed to open file \"" + unwritable.string() + "\". File must be writable.");
    // The same engine is used again after the failed open, so that failure must leave it connected
    // and ready for another start.
    w.device->failNextReads(1);
    EXPECT_EQ(e.backup(w.file("b.dfu")), -12);
    EXPECT_EQ(e.engine.GetLastErrorText(), "Failed to get feature information (HidReportIdBackup)");
}

// A device of 64-byte feature reports whose interface, as hidapi lists it, gives no feature report length.
class UnmeasuredDfuDevice final : public SimHidDfuDevice {
  public:
    // The reports themselves keep their usual length; just the length stated by the interface is
    // missing.
    UnmeasuredDfuDevice() : SimHidDfuDevice(kLength) {}
    std::uint16_t featureReportLength() const override { return 0; }
};

// A real device's interface has no feature report length from hidapi: the engine takes it from the report
// descriptor of the collection it connects to, or refuses as before.
TEST(HidDfuEngine, TheFeatureReportLengthComesFromTheReportDescriptor) {
    const struct Case {
        sim::Report descriptor;
        bool measured;  // false: the backup is refused
    } cases[] = {
        // Usage page 0xFF00, usage 1, application: feature report 1 of 63 bytes (64 with its id).
        {{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0xB1, 0x02, 0xC0},
         true},
        // The same report in a collection of another usage: not the interface's.
        {{0x06, 0x00, 0xFF, 0x09, 0x02, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0xB1, 0x02, 0xC0},
         false},
        {{0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85}, false},  // broken off
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor.size());
        auto noLength = std::make_shared<UnmeasuredDfuDevice>();
        // Descriptor and image are in place before the engine connects, so it finds them whenever
        // it reads them.
        noLength->setReportDescriptor(c.descriptor);
        noLength->setStoredImage(test::firmwareImage(300, 3));
        DfuWorld w(sim::VirtualClock::Mode::AutoAdvance, noLength);
        // Connecting must succeed for the unusable descriptors as well. The refusal comes with the
        // backup, when the length is needed.
        Engine e(w);
        const int result = e.backup(w.file("b.dfu"));
        if (!c.measured) {
            EXPECT_EQ(result, -12);
            EXPECT_EQ(e.engine.GetLastErrorText(), "Feature report length is invalid (0)");
            continue;
        }
        ASSERT_EQ(result, 0) << e.engine.GetLastErrorText();
        EXPECT_EQ(test::readBytes(w.file("b.dfu")), test::dfuFile(test::firmwareImage(300, 3)));
    }
}
