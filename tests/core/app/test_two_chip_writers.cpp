// The headsets with a second chip behind them, from UPDATE to the device back with its new versions on the
// simulator: the two-chip headsets (an Airoha chip and the headset's QCC chip), the Quov headsets whose module is
// an Airoha chip, and the QCC-based Quov headsets with a 65-byte module. Each path's steps fail with their codes;
// when the headset fails after the chip behind it took its image, the next attempt writes both again.
#include <gtest/gtest.h>

#include "core/link/transfer_commands.h"
#include "core/text/status_texts.h"
#include "tests/core/app/two_chip_rig.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_two_chip_writers {

using namespace zt;
using device::UpdatePath;

namespace {

// Runs whole updates against simulated headsets and reads the outcome from the status line, the
// failure fields and what the simulated chips recorded. A test builds a container, starts a rig
// with it, lets simulated time run and then compares images, restarts and command counts. The
// fault tables go through CheckEachStep, which fails one step, checks the damage and repeats the
// update on the same rig. Ids too large for 16 bits use EditionRig instead, where a run ends with
// the device still expected. Counters on a rig add up over its life, so tests take a baseline or
// expect totals.
const std::array<std::uint8_t, 5> kNewChip{3, 3, 0, 0, 1};

// ---- the two-chip headsets: Airoha chip, then the QCC chip ----

// Block 0 the QCC image (4.2, its last chunk of 1020 bytes is 1 byte), block 1 (of type 5) the Airoha image.
std::vector<test::ContainerImage> TwoChipImages() {
    // The failure codes expected from the chip's steps end in this block's type, as in [0][ai][5].
    // The Airoha image comes second in the container but is written first.
    return {{0, 0, test::BlockImage(4, 2, 1020), {4, 2, 0, 0, 0}}, {5, 0, test::AirohaImage(0, kNewChip, 130), {}}};
}

TEST(TwoChipWriters, ATwoChipHeadsetTakesTheAirohaImageThenTheQccImageAndComesBackWithBoth) {
    test::TwoChipRig rig(0x5553);
    // Both hooks append to one list just before their chip handles its finish command, so the list
    // shows which chip was completed first.
    std::vector<std::string> order;
    rig.chip->setBeforeCommand(link::AIROHA_DFU_FINISH, [&] { order.push_back("chip"); });
    rig.headset->setBeforeCommand(link::COMMAND_FINISH, [&] { order.push_back("headset"); });
    // The count already includes polls made before the update, so it is kept here and compared
    // again at the end.
    const int statusPolls = rig.headsetCommands(link::COMMAND_GET_HEADSET_STATUS);
    rig.start(rig.write(TwoChipImages()));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(order, (std::vector<std::string>{"chip", "headset"}));
    EXPECT_EQ(rig.chip->images().at(0), test::AirohaImage(0, kNewChip, 130));
    EXPECT_EQ(rig.chip->restarts(), 1);
    EXPECT_EQ(rig.headset->blocks().at(0), test::BlockImage(4, 2, 1020));
    // 1020 bytes: a chunk of 1019 with command 6 and the last one with 14.
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_DATA_CHUNK), 1);
    // Command 14 carries the last chunk. With 1019 bytes to a chunk, 1020 bytes split into 1019 +
    // 1, hence one ordinary chunk and one last chunk.
    EXPECT_EQ(rig.headsetCommands(14), 1);
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_GET_HEADSET_STATUS), statusPolls) << "no status polls on this path";

    // The versions are read from the device again after its restart, so they must match what the
    // images carried: 4.2 for the headset and kNewChip for the chip.
    const device::CDeviceData seen = rig.recognize();
    EXPECT_EQ(std::make_pair(seen.m_nFwMajor, seen.m_nFwMinor), std::make_pair(4, 2));
    EXPECT_EQ(seen.m_naSecondModuleVersion, (std::array<int, 5>{3, 3, 0, 0, 1}));
}

// An edition with a catalogue id beyond 16 bits, which the HID search does not take, with the state set directly:
// its headset enumerates under the USB product id that recognition recorded, the Airoha chip behind it is open.
struct EditionRig {
    // Members are initialised in the order they are declared. The product is added to the bus of
    // this rig's simulator, and the two targets then attach to that product's devices, so moving a
    // member up would use one that does not exist yet.
    test::FrameRig rig;
    sim::SimProduct product;
    sim::SimBlockTarget headset;
    sim::SimAirohaTarget chip;
    EditionRig(int catalogueId, std::uint16_t usbId, UpdatePath path)
        : rig(catalogueId, path),
          product(sim::addSimulatedProduct(rig.sim.bus(), usbId, test::kMakerVendorId)),
          headset({product.main}),
          chip(product.airohaModule) {
        // The job must hold the id the headset enumerates under before the handles are opened,
        // because the catalogue id does not fit a USB product id.
        rig.job.nUsbProductId = usbId;
        product.airohaModule->unplugFor(std::chrono::milliseconds(0));
        rig.openHandles(usbId);
    }
};

// 0x55533 is 349491, beyond the 65535 that 16 bits can hold. Cutting it to 16 bits would give
// 0x5533, not the 0x5553 the headset shows on the bus, so the update has to go by the recorded id.
TEST(TwoChipWriters, TheEditionOutsideSixteenBitsFindsItsHeadsetUnderTheIdItEnumeratesAs) {
    EditionRig edition(0x55533, 0x5553, UpdatePath::AirohaQcc);
    const auto f = edition.rig.run(edition.rig.writeContainer({"X", 0x55533, TwoChipImages()}));
    // Not done is the good result here: the images are written and the frame waits for the device
    // to return, with its finish timer started once. A failed update sets m_bDone to 1, and the
    // status text is then printed to show why.
    EXPECT_EQ(f.m_bDone, 0) << f.m_strText[0];
    EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
    EXPECT_EQ(edition.rig.finishTimerStarts, 1);
    EXPECT_EQ(edition.chip.restarts(), 1);
    EXPECT_EQ(edition.headset.restartsIntoNewFirmware(), 1);
}

TEST(TwoChipWriters, AContainerWithOneBlockIsRefusedBeforeAnythingIsSent) {
    test::TwoChipRig rig(0x5553);
    // Commands were exchanged with the headset before the update, so only an unchanged count shows
    // that the refused container caused no traffic.
    const std::size_t before = rig.product.main->commands().size();
    // Only the QCC block is kept, so the container lacks the Airoha image although the block it
    // does hold is intact.
    rig.start(rig.write({TwoChipImages().front()}));
    ASSERT_TRUE(rig.run(60));
    EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextFirmwareCorrupted(0));
    EXPECT_EQ(rig.product.main->commands().size(), before);
    EXPECT_EQ(rig.chip->chunksTaken(), 0);
}

// One step of an update failing.
struct StepFault {
    const char* what;
    // Runs on a finished rig before the update starts, so the fault strikes the update and not the
    // setting up of the rig.
    std::function<void(test::TwoChipRig&)> arrange;
    const char* code;
    int kind;
    // Compared with the chip's restarts, so it turns to 1 once the chip has accepted its finish,
    // even if it then never comes back. At 0 the headset must also hold no blocks.
    int chipImages;  // the chip behind the headset took its image before the failure
    // Set only where the headset restarted into its new firmware before the failure, such as when
    // it never returns or its result query fails.
    int headsetImages = 0;  // and the headset too
    std::function<void(test::TwoChipRig&)> undo = {};  // what mend does not undo
};

// Each step fails with its code and kind and leaves the window free, the headset untouched when the chip behind
// it failed; the next attempt, with the fault gone, writes both again and succeeds.
void CheckEachStep(int productId, const std::function<std::string(test::TwoChipRig&)>& container,
                   const std::vector<StepFault>& faults) {
    for (const StepFault& row : faults) {
        SCOPED_TRACE(row.what);
        // A new rig for each row keeps one row's faults and counters out of the next.
        test::TwoChipRig rig(productId);
        row.arrange(rig);
        // The container is written once, and the second attempt takes the same file, so only the
        // removed fault can make the difference.
        const auto file = container(rig);
        rig.start(file);
        ASSERT_TRUE(rig.run(900)) << "the window is free again";
        EXPECT_EQ(rig.statusLine(), test::FailedWith(row.code));
        EXPECT_EQ(rig.fields().m_nFailureKind, row.kind);
        EXPECT_EQ(rig.fields().m_bDone, 1);
        EXPECT_EQ(rig.chipRestarts(), row.chipImages);
        if (row.chipImages == 0) {
            EXPECT_TRUE(rig.headset->blocks().empty()) << "the headset is not written";
        }

        rig.mend();
        // Most rows leave undo empty, and calling an empty std::function throws, so it is tested
        // first. It comes after mend and before the retry, which would otherwise meet the same
        // fault.
        if (row.undo) row.undo(rig);
        rig.again(file);
        ASSERT_TRUE(rig.run(900));
        EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0)) << "the next attempt succeeds";
        // The counter covers both attempts. For "chip result" the chip restarted once before the
        // failure and once in the retry, so 2 is expected; for "chip start" it is 0 + 1.
        EXPECT_EQ(rig.chipRestarts(), row.chipImages + 1) << "the chip is written again";
        EXPECT_EQ(rig.headset->restartsIntoNewFirmware(), row.headsetImages + 1);
    }
}

// A failure of the QCC chip comes after the Airoha chip took its image.
TEST(TwoChipWriters, EachStepFailsWithItsCodeAndTheNextAttemptWritesBothChipsAgain) {
    // The rows follow the order of the update. "chip finish" expects no chip image because the
    // command was refused, while "chip never back" expects one because the chip had already
    // restarted. From there on each row expects the chip written, and the codes change from
    // [ai][5] to [qb] when the headset's own steps begin.
    CheckEachStep(0x5553, [](test::TwoChipRig& r) { return r.write(TwoChipImages()); },
                  {
                      {"chip absent", [](auto& r) { r.product.airohaModule->unplug(); }, "[7][50]", 1, 0},
                      {"chip start", [](auto& r) { r.chip->failNext(link::AIROHA_BLOCK_START); }, "[0][ai][5]", 0, 0},
                      {"chip chunk", [](auto& r) { r.chip->silenceNext(link::AIROHA_BLOCK_DATA); }, "[1][ai][5]", 0,
                       0},
                      {"chip crc", [](auto& r) { r.chip->echoWrongCrcNext(); }, "[1][ai][5]_Write CRC Check Fail", 0,
                       0},
                      {"chip verify", [](auto& r) { r.chip->failNext(link::AIROHA_VERIFY_ALL); },
                       "[1][ai][5]_Verify All Fail", 0, 0},
                      {"chip finish", [](auto& r) { r.chip->failNext(link::AIROHA_DFU_FINISH); }, "[4][ai][5]", 1, 0},
                      {"chip never back", [](auto& r) { r.chip->setRestart({std::nullopt}); }, "[5][ai][5]", 1, 1},
                      {"chip result", [](auto& r) { r.chip->failNext(link::AIROHA_GET_DFU_RESULT); }, "[6][ai][5]", 0,
                       1},
                      {"headset start", [](auto& r) { r.headset->failNext(link::COMMAND_START_BLOCK); }, "[0][qb]", 0,
                       1},
                      {"headset chunk", [](auto& r) { r.headset->silenceNext(link::COMMAND_DATA_CHUNK); }, "[2][qb]",
                       0, 1},
                      {"headset end", [](auto& r) { r.headset->failNext(link::COMMAND_END_BLOCK); }, "[3][qb]", 0, 1},
                      {"headset finish", [](auto& r) { r.headset->failNext(link::COMMAND_FINISH); }, "[4][qb]", 1, 1},
                      {"headset never back", [](auto& r) { r.headset->setRestart({std::nullopt}); }, "[5][qb]", 1, 1,
                       1},
                      {"headset result", [](auto& r) { r.headset->failNext(link::COMMAND_GET_DFU_RESULT); },
                       "[6][qb]", 0, 1, 1},
                  });
}

// ---- the Quov headsets whose module is an Airoha chip ----

// Blocks 0 (4.2) and 1 the headset's, block 2 the chip's.
std::vector<test::ContainerImage> AirohaQuovImages(int type0 = 0, int type1 = 1) {
    // The second number of an entry is the key under which the simulated headset keeps the block,
    // so tests look for 3 and 4 whatever types are passed in. The types are parameters so that a
    // test can leave out type 0.
    return {{type0, 3, test::BlockImage(4, 2, 1500), {4, 2, 0, 0, 0}},
            {type1, 4, test::BlockImage(9, 9, 40), {}},
            {2, 0, test::AirohaImage(0, kNewChip, 130), {}}};
}

TEST(TwoChipWriters, AnAirohaQuovHeadsetTakesTheChipImageThenItsBlocksAndComesBackWithBoth) {
    test::TwoChipRig rig(0x3210);
    // This is the simulator's clock, so the 65 seconds checked below are simulated time.
    const auto start = rig.sim.clock().now();
    rig.start(rig.write(AirohaQuovImages()));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.chip->images().at(0), test::AirohaImage(0, kNewChip, 130));
    const auto blocks = rig.headset->blocks();
    // Stops the test here if a block is missing, since the lookups below would throw on an absent
    // key.
    ASSERT_EQ(blocks.size(), 2u) << "the chip's block never goes to the headset";
    EXPECT_EQ(blocks.at(3), test::BlockImage(4, 2, 1500));
    EXPECT_EQ(blocks.at(4), test::BlockImage(9, 9, 40));
    // One finish closes the whole update, not one for each block.
    EXPECT_EQ(rig.headset->finishes(), 1);
    EXPECT_GE(rig.sim.clock().now() - start, std::chrono::seconds(65)) << "the headset's restart is waited for";

    const device::CDeviceData seen = rig.recognize();
    EXPECT_EQ(std::make_pair(seen.m_nFwMajor, seen.m_nFwMinor), std::make_pair(4, 2));
    EXPECT_EQ(seen.m_naSecondModuleVersion, (std::array<int, 5>{3, 3, 0, 0, 1}));
}

TEST(TwoChipWriters, TheAirohaQuovEditionOutsideSixteenBitsFinishesOnlyAfterAFirmwareBlock) {
    struct Row {
        int type0, type1;
        int finishes;
    } rows[] = {{0, 1, 1}, {1, 1, 0}};
    // With types 0 and 1 the headset gets one finish command; with 1 and 1 it gets none. In both
    // rows the two blocks are written, the chip restarts and the wait runs its course, so the
    // block of type 0 decides the finish alone.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type0);
        // As with the other large id, the headset enumerates under a shorter one: 0x32640 cut to
        // 16 bits would be 0x2640, not 0x3264.
        EditionRig edition(0x32640, 0x3264, UpdatePath::AirohaQuov);
        const auto start = edition.rig.sim.clock().now();
        const auto f =
            edition.rig.run(edition.rig.writeContainer({"X", 0x32640, AirohaQuovImages(row.type0, row.type1)}));
        EXPECT_EQ(f.m_bDone, 0) << f.m_strText[0];
        EXPECT_EQ(f.m_nState, firmware::kStateDeviceExpected);
        EXPECT_EQ(edition.chip.restarts(), 1);
        EXPECT_EQ(edition.headset.blocks().size(), 2u);
        EXPECT_EQ(edition.headset.finishes(), row.finishes);
        EXPECT_GE(edition.rig.sim.clock().now() - start, std::chrono::seconds(65)) << "the wait comes all the same";
    }
}

TEST(TwoChipWriters, AContainerWithoutTheChipBlockIsRefusedBeforeAnythingIsSent) {
    test::TwoChipRig rig(0x3210);
    auto images = AirohaQuovImages();
    // The chip's block is the last entry, so this leaves the two headset blocks valid and removes
    // just the image that would be written first.
    images.pop_back();
    rig.start(rig.write(images));
    ASSERT_TRUE(rig.run(60));
    EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextFirmwareCorrupted(0));
    EXPECT_EQ(rig.chip->chunksTaken(), 0);
    EXPECT_TRUE(rig.headset->blocks().empty());
}

// A failure of the headset's blocks comes after the chip took its image.
TEST(TwoChipWriters, EachAirohaQuovStepFailsWithItsCodeAndTheNextAttemptWritesBothAgain) {
    // The chip's codes end in 2 here, the type of its block in this container, and the headset's
    // codes end in [50]. An absent chip is reported with [50] as well, since no chip step has
    // begun.
    CheckEachStep(0x3210, [](test::TwoChipRig& r) { return r.write(AirohaQuovImages()); },
                  {
                      {"chip absent", [](auto& r) { r.product.airohaModule->unplug(); }, "[7][50]", 1, 0},
                      {"chip crc", [](auto& r) { r.chip->echoWrongCrcNext(); }, "[1][ai][2]_Write CRC Check Fail", 0,
                       0},
                      {"chip finish", [](auto& r) { r.chip->failNext(link::AIROHA_DFU_FINISH); }, "[4][ai][2]", 1, 0},
                      {"chip result", [](auto& r) { r.chip->failNext(link::AIROHA_GET_DFU_RESULT); }, "[6][ai][2]", 0,
                       1},
                      {"block start", [](auto& r) { r.headset->failNext(link::COMMAND_START_BLOCK); }, "[0][50]", 0,
                       1},
                      {"chunk answer", [](auto& r) { r.headset->silenceNext(link::COMMAND_DATA_CHUNK); }, "[2][50]", 0,
                       1},
                      {"block end", [](auto& r) { r.headset->failNext(link::COMMAND_END_BLOCK); }, "[3][50]", 0, 1},
                      {"finish", [](auto& r) { r.headset->failNext(link::COMMAND_FINISH); }, "[4][50]", 1, 1},
                      {"never back", [](auto& r) { r.headset->setRestart({std::nullopt}); }, "[5][50]", 1, 1, 1},
                  });
}

// ---- the QCC-based Quov headsets with a 65-byte module ----

const std::array<std::uint8_t, 5> kNewModule{2, 4, 1, 0, 0};

// Item 0 the headset's image (4.2, exactly one chunk), item 1 the module's image (62 bytes: chunks of 61 and 1),
// which the header locates.
std::vector<std::uint8_t> QccQuovContainer(int productId) {
    auto bytes = test::buildContainer({"ZT TEST CONTAINER",
                                       productId,
                                       {{0, 0, test::BlockImage(4, 2, 1019), {}},
                                        {1, 0, test::Module65Image(kNewModule, 62), {}}}});
    // This path finds the module's image through the header, so the header has to point at item 1
    // in addition to the item table listing it.
    test::PointHeaderAtItem(bytes, 1);
    return bytes;
}

TEST(TwoChipWriters, AQccQuovHeadsetTakesTheModuleImageThenItsOwnAndComesBackWithBoth) {
    test::TwoChipRig rig(0x3150);
    // Taken before the update because the command may already have been sent, and the update must
    // add exactly one.
    const int normalMode = rig.headsetCommands(link::COMMAND_QUOV_NORMAL_MODE);
    rig.start(rig.writeFile("firmware.img", QccQuovContainer(0x3150)));
    ASSERT_TRUE(rig.run(600));
    EXPECT_EQ(rig.statusLine(), text::GetStatusSuccess(3, 0, 0));
    EXPECT_EQ(rig.module->image(), test::Module65Image(kNewModule, 62));
    EXPECT_EQ(rig.module->chunksTaken(), 2) << "62 bytes: chunks of 61 and 1";
    EXPECT_EQ(rig.headset->blocks().at(0), test::BlockImage(4, 2, 1019));
    EXPECT_EQ(rig.headsetCommands(14), 1) << "1019 bytes: one chunk, the last";
    // An image of exactly 1019 bytes goes out as a last chunk only, so the ordinary chunk command
    // must not appear at all.
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_DATA_CHUNK), 0);
    EXPECT_EQ(rig.headsetCommands(link::COMMAND_QUOV_NORMAL_MODE), normalMode + 1);

    const device::CDeviceData seen = rig.recognize();
    EXPECT_EQ(std::make_pair(seen.m_nFwMajor, seen.m_nFwMinor), std::make_pair(4, 2));
    EXPECT_EQ(seen.m_naSecondModuleVersion, (std::array<int, 5>{2, 4, 1, 0, 0}));
}

TEST(TwoChipWriters, TheModuleImageTheHeaderLocatesIsCheckedLikeEveryEntryBeforeAByteIsSent) {
    const auto good = QccQuovContainer(0x6500);
    const std::size_t item1 = test::containerItemAt(1);
    const auto offsetOf1 = [&](const std::vector<std::uint8_t>& b) {
        // Puts the item's offset together from four bytes, lowest first: 00 01 00 00 gives 256.
        // Shifts bind tighter than the bitwise or, so no brackets are needed.
        return std::int32_t(b[item1 + 8] | b[item1 + 9] << 8 | b[item1 + 10] << 16 | b[item1 + 11] << 24);
    };
    // The rows overwrite the header's offset at byte 8 or its length at byte 12 and leave the item
    // table alone. For "past the end", a file of 2000 bytes with the item at 1938 gets length 2000
    // - 1938 + 1 = 63, which ends one byte beyond the file. An offset moved by one byte no longer
    // matches the entry.
    struct Row {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
    } rows[] = {
        {"past the end", [&](auto& b) { test::putInt32(b, 12, std::int32_t(b.size()) - offsetOf1(b) + 1); }},
        {"negative length", [](auto& b) { test::putInt32(b, 12, -1); }},
        {"negative offset", [](auto& b) { test::putInt32(b, 8, -4); }},
        {"bytes no entry vouches for", [&](auto& b) { test::putInt32(b, 8, offsetOf1(b) + 1); }},
        {"the header's bytes", [](auto& b) { test::putInt32(b, 8, 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        test::TwoChipRig rig(0x6500);
        // Each row spoils its own copy, so exactly one field is wrong at a time.
        auto bytes = good;
        row.spoil(bytes);
        const std::size_t before = rig.product.main->commands().size();
        rig.start(rig.writeFile("firmware.img", bytes));
        ASSERT_TRUE(rig.run(60));
        EXPECT_EQ(rig.statusLine(), text::GetStatusFailure(3, 0, 0) + ". " + text::GetTextFirmwareCorrupted(0));
        EXPECT_EQ(rig.product.main->commands().size(), before) << "nothing was sent";
        EXPECT_EQ(rig.module->chunksTaken(), 0);
    }
}

TEST(TwoChipWriters, AHeadsetInUseIsRefusedBeforeAnythingIsWritten) {
    test::TwoChipRig rig(0x3150);
    rig.headset->setHeadsetReadyAfterPolls(0);
    rig.start(rig.writeFile("firmware.img", QccQuovContainer(0x3150)));
    ASSERT_TRUE(rig.run(60));
    // A busy headset has its own code, distinct from the [01][qm] given when the status command
    // itself fails.
    EXPECT_EQ(rig.statusLine(), test::FailedWith("[02][qm]"));
    EXPECT_EQ(rig.fields().m_nFailureKind, 1);
    EXPECT_EQ(rig.module->chunksTaken(), 0);
    // Command 15 opens the way to the module. The total includes the one sent before the update,
    // so 1 means the update stopped before sending its own.
    EXPECT_EQ(rig.headsetCommands(15), 1) << "only recognition's";
}

TEST(TwoChipWriters, TheModuleIsLookedForFifteenTimesBeforeTheUpdateAndAHundredAfter) {
    struct Row {
        int arrivalSeconds;
        bool found;
    } rows[] = {{10, true}, {20, false}};
    // Arrival after 10 seconds falls within the fifteen looks and arrival after 20 does not, which
    // ends in [7][qm]. The first row also has to outlast a 90-second restart, which it could not
    // if the later search were as short as the first.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arrivalSeconds);
        test::TwoChipRig rig(0x6510);
        // Unplugged only once the rig is built, so the module is missing when the update looks for
        // it.
        rig.product.second->unplug();
        rig.module->setArrival(std::chrono::seconds(row.arrivalSeconds));
        rig.module->setRestart({std::chrono::seconds(90)});
        rig.start(rig.writeFile("firmware.img", QccQuovContainer(0x6510)));
        ASSERT_TRUE(rig.run(900));
        EXPECT_EQ(rig.statusLine(), row.found ? text::GetStatusSuccess(3, 0, 0) : test::FailedWith("[7][qm]"));
    }
}

TEST(TwoChipWriters, EachQccQuovStepFailsWithItsCodeAndTheNextAttemptWritesBothAgain) {
    // The leading number of a code is not the order of the steps: [8] to [14] include the module's
    // steps, which come before the headset's [0]. The silenced headset chunk is command 14,
    // because its 1019-byte image has no ordinary chunk and a fault on that command would never
    // strike.
    CheckEachStep(
        0x3150, [](test::TwoChipRig& r) { return r.writeFile("firmware.img", QccQuovContainer(0x3150)); },
        {
            {"status", [](auto& r) { r.headset->failNext(link::COMMAND_GET_HEADSET_STATUS); }, "[01][qm]", 1, 0},
            {"open command", [](auto& r) { r.product.main->setStatus(15, 2); }, "[6][qm]", 1, 0, 0,
             [](auto& r) { r.product.main->setStatus(15, 0); }},
            {"module absent",
             [](auto& r) {
                 // Unplugging alone is not enough: without an arrival time the module stays away
                 // for the whole search. The undo gives it an arrival at once, so the retry finds
                 // it.
                 r.product.second->unplug();
                 r.module->setArrival(std::nullopt);
             },
             "[7][qm]", 1, 0, 0, [](auto& r) { r.module->setArrival(std::chrono::milliseconds(0)); }},
            {"module start", [](auto& r) { r.module->failNext(link::COMMAND_START_BLOCK); }, "[8][qm]", 0, 0},
            {"module chunk", [](auto& r) { r.module->silenceNext(link::COMMAND_DATA_CHUNK); }, "[10][1][qm]", 0, 0},
            {"module end", [](auto& r) { r.module->failNext(link::COMMAND_END_BLOCK); }, "[11][qm]", 0, 0},
            {"module finish", [](auto& r) { r.module->failNext(link::COMMAND_FINISH); }, "[12][qm]", 1, 0},
            {"module never back", [](auto& r) { r.module->setRestart({std::nullopt}); }, "[14][qm]", 1, 1},
            {"headset start", [](auto& r) { r.headset->failNext(link::COMMAND_START_BLOCK); }, "[0][qm]", 0, 1},
            {"headset chunk", [](auto& r) { r.headset->silenceNext(14); }, "[2][qm]", 0, 1},
            {"headset end", [](auto& r) { r.headset->failNext(link::COMMAND_END_BLOCK); }, "[3][qm]", 0, 1},
            {"headset finish", [](auto& r) { r.headset->failNext(link::COMMAND_FINISH); }, "[4][qm]", 1, 1},
            {"headset never back", [](auto& r) { r.headset->setRestart({std::nullopt}); }, "[5][qm]", 1, 1, 1},
            {"headset result", [](auto& r) { r.headset->failNext(link::COMMAND_GET_DFU_RESULT); }, "[13][qm]", 0, 1,
             1},
        });
}

}  // namespace

}  // namespace test_two_chip_writers
