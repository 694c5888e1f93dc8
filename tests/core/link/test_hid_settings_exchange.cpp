// The settings exchange over HID byte by byte: the Airoha engine's setting block and speed-dial numbers, the
// Quov port's channel and volume words, the camera, VOX and smart volume word pairs with the values that stand
// when a read fails, the QCC speed-dial items and the firmware windows of the write steps. The simulated products
// answer with those very fallback values by default, so every case here sets other ones.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/link/hid_recognition.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition.h"
#include "tests/core/link/recognition_rig.h"

using namespace zt;
using namespace zt::link;
using test::RecognitionRig;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The handles of the product, opened as the search would, without a read.
void open(RecognitionRig& rig, const sim::SimProduct& p) {
    // Each device is opened straight from the bus, so its log of written reports is still empty
    // when the save starts, and later counts see just what the save itself sends.
    rig.state.m_hDevice = rig.sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
    // A negative index means the product has no second device. One that exists but is not present
    // is not opened either, and m_hDevice2 is then left untouched.
    if (p.secondDevice >= 0 && p.second && p.second->present())
        rig.state.m_hDevice2 = rig.sim.bus().open(sim::SimUsbBus::interfacePath(p.secondDevice, 0));
    // The records these tests save hold firmware and settings but no product id; it is put into
    // the state here, next to the handles.
    rig.state.m_nProductId = p.productId;
}

// The reports with this command and parameter, in the order sent.
std::vector<Bytes> reports(const std::vector<sim::Report>& written, std::size_t commandAt, std::uint8_t command,
                           std::uint8_t parameter) {
    // commandAt is 1 for command reports, whose command follows the report id, and 2 for Airoha
    // reports, which carry a length byte in between. The size test comes before the two byte
    // reads, so a report too short to hold both is passed over. No match gives an empty list,
    // which callers use to prove that something was not sent.
    std::vector<Bytes> found;
    for (const auto& r : written)
        if (r.size() > commandAt + 1 && r[commandAt] == command && r[commandAt + 1] == parameter) found.push_back(r);
    return found;
}

// The report is `head` followed by zeros up to `size`.
testing::AssertionResult isReport(const Bytes& report, const Bytes& head, std::size_t size) {
    // Comparing with the zero-padded head also checks the length and the bytes behind the head, so
    // a word sent by mistake after the expected ones fails the test. The resize would cut a head
    // longer than `size`, so callers must pass one that fits.
    Bytes expected = head;
    expected.resize(size, 0);
    if (report == expected) return testing::AssertionSuccess();
    // Twelve bytes cover the longest head used here, four leading bytes and four words. The
    // minimum keeps the range inside a report that is shorter than that.
    const Bytes shown(report.begin(), report.begin() + std::min<std::ptrdiff_t>(12, std::ssize(report)));
    return testing::AssertionFailure() << "sent " << testing::PrintToString(shown) << " (" << report.size()
                                       << " bytes), expected " << testing::PrintToString(head) << " (" << size
                                       << " bytes)";
}

// 0x1234 has to leave as 0x34, 0x12 from byte 4 on. The record's fourth word, 0x7777, must not
// follow the first three: isReport expects zeros there.
TEST(AirohaSettings, TheSettingWordsAreWrittenLowByteFirst) {
    RecognitionRig rig;
    auto p = rig.add(0x6801);
    open(rig, p);
    device::CDeviceData record;
    record.m_naBasicSettingWujarn = {0x1234, 0xABCD, 0x00FF, 0x7777};
    EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0);
    const auto sent = reports(p.airoha->written(), 2, AIROHA_WRITE_BLOCK, 3);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(isReport(sent[0], {1, 60, 4, 3, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0x00}, kAirohaReportSize));
    EXPECT_TRUE(reports(p.airoha->written(), 2, AIROHA_WRITE_BLOCK, 5).empty());  // no speed dial on 0x6801
}

// The good block holds a fourth word, bytes 0x55 and 0x66, which must be ignored. In the failed
// row words 0 and 1 become 3 and 0x2200, while word 2 keeps the 99 it had, so the fallback covers
// two words and not three.
TEST(AirohaSettings, TheReadTakesThreeLittleEndianWordsOrTheFallback) {
    struct Case {
        const char* what;
        std::uint8_t status;  // of the block read
        Bytes block;
        std::array<int, 3> words;
    } cases[] = {
        {"read", 0, {0x34, 0x12, 0xCD, 0xAB, 0xFF, 0x00, 0x55, 0x66}, {0x1234, 0xABCD, 0x00FF}},
        {"failed", 2, {0x34, 0x12}, {3, 0x2200, 99}},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(0x6801);
        p.airoha->setBlock(3, c.block);
        p.airoha->setStatus(AIROHA_READ_BLOCK, c.status);
        // A mark of 99 differs from zero and from the fallbacks, so a word the read left alone can
        // be told from one it set.
        rig.state.m_data.m_naBasicSettingWujarn.fill(99);
        rig.readDirect(p);
        const auto& w = rig.state.m_data.m_naBasicSettingWujarn;
        EXPECT_EQ((std::array<int, 3>{w[0], w[1], w[2]}), c.words) << c.what;
        EXPECT_EQ(w[3], 99) << c.what;
        // One request is expected in the failed row too, so a block read that fails is not tried
        // again.
        const auto asked = reports(p.airoha->written(), 2, AIROHA_READ_BLOCK, 3);
        ASSERT_EQ(asked.size(), 1u) << c.what;
        EXPECT_TRUE(isReport(asked[0], {1, 60, 3, 3}, kAirohaReportSize)) << c.what;
    }
}

// Byte 0xE9 is é in Latin-1 and has to come out as the two UTF-8 bytes C3 A9. Block 6 has an '8'
// behind its zero, which must be dropped, and the empty block 7 gives an empty string.
TEST(AirohaSettings, SpeedDialNumbersAreReadAsLatin1UpToTheFirstZero) {
    RecognitionRig rig;
    auto p = rig.add(0x6800);
    p.airoha->setBlock(5, {'1', '2', 0xE9});
    p.airoha->setBlock(6, {'7', 0, '8'});
    p.airoha->setBlock(7, {});
    rig.readDirect(p);
    EXPECT_EQ(rig.state.m_data.m_strSpeedDial, (std::array<std::string, 3>{"12\xC3\xA9", "7", ""}));
}

// Word 0 goes out as the channel and word 1 as the volume, so 0x1203 becomes the bytes 0x12, 0x03.
// The volume is written on 0x3560 but not on 0x3570 or 0x3540, although the record holds one for
// all three. Word 2, 0x5555, belongs to no item and must not be sent.
TEST(QuovPort, ChannelAndVolumeAreWrittenAsOneBigEndianWord) {
    struct Case {
        std::uint16_t product;
        std::vector<std::pair<std::uint8_t, Bytes>> items;  // item, its report head
    } cases[] = {
        {0x3560, {{ITEM_QUOV_CHANNEL, {1, 4, 32, 1, 0x12, 0x03}}, {ITEM_QUOV_VOLUME, {1, 4, 31, 1, 0xAB, 0x0C}}}},
        {0x3570, {{ITEM_QUOV_CHANNEL, {1, 4, 32, 1, 0x12, 0x03}}}},
        {0x3540, {{ITEM_QUOV_CHANNEL, {1, 4, 32, 1, 0x12, 0x03}}}},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        open(rig, p);
        device::CDeviceData record;
        record.m_naBasicSettingWujarn = {0x1203, 0xAB0C, 0x5555};
        EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0);
        // The channel reports are put in front of the volume reports to match the table by index.
        // The order in which the two left on the wire is therefore not checked.
        std::vector<Bytes> sent = reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_QUOV_CHANNEL);
        for (const auto& r : reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_QUOV_VOLUME)) sent.push_back(r);
        ASSERT_EQ(sent.size(), c.items.size()) << std::hex << c.product;
        for (std::size_t k = 0; k < sent.size(); ++k)
            EXPECT_TRUE(isReport(sent[k], c.items[k].second, kCommandReportSize)) << std::hex << c.product;
        // The total is compared as well because the two searches above would miss a report with
        // another command or item.
        EXPECT_EQ(p.main->written().size(), c.items.size()) << std::hex << c.product;  // nothing else is written
    }
}

// A failed read and an empty answer end differently. Failure sets the channel to 1 and the volume
// to 10, while a successful answer with no words leaves the old 99 in place. On 0x3570 and 0x3500
// the volume is not asked for, so word 1 stays 99 even where the device could answer 12.
TEST(QuovPort, ChannelAndVolumeAreReadWithTheirFallbacks) {
    struct Case {
        const char* what;
        std::uint16_t product;
        std::optional<std::vector<std::uint16_t>> channel, volume;  // nullopt: the read fails
        int word0, word1;
        bool asksVolume;
    } cases[] = {
        {"both read", 0x3560, std::vector<std::uint16_t>{7}, std::vector<std::uint16_t>{12}, 7, 12, true},
        {"both fail", 0x3560, std::nullopt, std::nullopt, 1, 10, true},
        {"empty answers", 0x3560, std::vector<std::uint16_t>{}, std::vector<std::uint16_t>{}, 99, 99, true},
        {"channel only", 0x3570, std::vector<std::uint16_t>{7}, std::vector<std::uint16_t>{12}, 7, 99, false},
        {"channel fails", 0x3570, std::nullopt, std::vector<std::uint16_t>{12}, 1, 99, false},
        {"channel fails", 0x3500, std::nullopt, std::vector<std::uint16_t>{12}, 1, 99, false},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        // Status 2 makes the item read fail for good; status 1 would mean an answer still in
        // progress and keep the exchange reading.
        if (c.channel) p.main->setItem(ITEM_QUOV_CHANNEL, *c.channel);
        else p.main->setItemReadStatus(ITEM_QUOV_CHANNEL, 2);
        if (c.volume) p.main->setItem(ITEM_QUOV_VOLUME, *c.volume);
        else p.main->setItemReadStatus(ITEM_QUOV_VOLUME, 2);
        // This mark lets the empty answers and the volume that is not asked for show as untouched
        // words.
        rig.state.m_data.m_naBasicSettingWujarn.fill(99);
        rig.readDirect(p);
        const auto& w = rig.state.m_data.m_naBasicSettingWujarn;
        EXPECT_EQ(w[0], c.word0) << c.what << std::hex << " " << c.product;
        EXPECT_EQ(w[1], c.word1) << c.what << std::hex << " " << c.product;
        // Both items are asked for one word.
        const auto channel = reports(p.main->written(), 1, COMMAND_GET_ITEM, ITEM_QUOV_CHANNEL);
        ASSERT_EQ(channel.size(), 1u) << c.what;
        EXPECT_TRUE(isReport(channel[0], {1, 3, 32, 1}, kCommandReportSize)) << c.what;
        // The request count separates a volume that was skipped from one that was read and thrown
        // away, since both leave word 1 at 99.
        const auto volume = reports(p.main->written(), 1, COMMAND_GET_ITEM, ITEM_QUOV_VOLUME);
        ASSERT_EQ(volume.size(), c.asksVolume ? 1u : 0u) << c.what;
        if (c.asksVolume) {
            EXPECT_TRUE(isReport(volume[0], {1, 3, 31, 1}, kCommandReportSize)) << c.what;
        }
    }
}

// Each pair falls back by itself: 0x07C0, 0 for the first and 0x0014, 0 for the second. The second
// pair is read at 2.0 but not at 1.9, where words 2 and 3 keep their 99 even though the device
// would have answered.
TEST(CameraWords, ThePairsAreReadByFirmwareWithTheirFallbacks) {
    struct Case {
        const char* what;
        std::uint8_t major, minor;
        bool firstReads, secondReads;
        std::array<int, 4> camera;
        bool asksSecond;
    } cases[] = {
        {"2.0, both read", 2, 0, true, true, {0x1111, 0x2222, 0x3333, 0x4444}, true},
        {"2.0, both fail", 2, 0, false, false, {0x07C0, 0, 0x0014, 0}, true},
        {"2.0, the second fails", 2, 0, true, false, {0x1111, 0x2222, 0x0014, 0}, true},
        {"1.9, the first reads", 1, 9, true, true, {0x1111, 0x2222, 99, 99}, false},
        {"1.9, the first fails", 1, 9, false, true, {0x07C0, 0, 99, 99}, false},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(0x5510);
        // On a read the firmware comes from the device's version answer, with major and minor in
        // its first two bytes, so it must be set before readDirect runs.
        p.main->setVersion({c.major, c.minor, 0, 0, 0, 0, 0, 0});
        p.main->setItem(ITEM_CAMERA_WORDS, {0x1111, 0x2222});
        p.main->setItem(ITEM_CAMERA_WORDS_2, {0x3333, 0x4444});
        if (!c.firstReads) p.main->setItemReadStatus(ITEM_CAMERA_WORDS, 2);
        if (!c.secondReads) p.main->setItemReadStatus(ITEM_CAMERA_WORDS_2, 2);
        rig.state.m_data.m_naBasicSettingJexavoCamera.fill(99);
        rig.readDirect(p);
        const auto& cam = rig.state.m_data.m_naBasicSettingJexavoCamera;
        EXPECT_EQ((std::array<int, 4>{cam[0], cam[1], cam[2], cam[3]}), c.camera) << c.what;
        // At 1.9 the words alone would not show whether the second item was asked for and its
        // answer dropped, so the requests are counted.
        EXPECT_EQ(reports(p.main->written(), 1, COMMAND_GET_ITEM, ITEM_CAMERA_WORDS_2).size(), c.asksSecond ? 1u : 0u)
            << c.what;
    }
}

// The second pair follows the same border between 1.9 and 2.0 as on the read side. Each word goes
// out high byte first: 0x0405 and 0xCD0E become 04 05 CD 0E behind a word count of 2.
TEST(CameraWords, ThePairsAreWrittenByFirmware) {
    struct Case {
        int major, minor;
        bool writesSecond;
    } cases[] = {{2, 0, true}, {1, 9, false}};
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(0x5510);
        open(rig, p);
        device::CDeviceData record;
        // The save takes its firmware from the record, unlike the read. The simulated device is
        // given no version here, so the two rows can differ through these fields alone.
        record.m_nFwMajor = c.major;
        record.m_nFwMinor = c.minor;
        record.m_naBasicSettingJexavoCamera = {0x1203, 0xAB0C, 0x0405, 0xCD0E};
        EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0);
        const auto first = reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_CAMERA_WORDS);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(isReport(first[0], {1, 4, 7, 2, 0x12, 0x03, 0xAB, 0x0C}, kCommandReportSize));
        const auto second = reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_CAMERA_WORDS_2);
        ASSERT_EQ(second.size(), c.writesSecond ? 1u : 0u) << c.major << "." << c.minor;
        if (c.writesSecond) {
            EXPECT_TRUE(isReport(second[0], {1, 4, 28, 2, 0x04, 0x05, 0xCD, 0x0E}, kCommandReportSize));
        }
    }
}

// The VOX sensitivity and smart volume word pairs: read after the setting words (or always), each with the
// values that stand when its own read fails and when it was not read because the setting words failed.
TEST(WordPairs, VoxAndSmartVolumeAreReadWithTheirFallbacks) {
    using Pair = std::array<int, 2>;
    // It differs from the words and fallbacks in the table, so a 99 in a result means that the
    // read did not touch that word.
    constexpr int kKept = 99;  // what the record held before
    // Two different fallbacks can apply to one product: on 0x5410 a VOX read that fails gives 3,
    // but one skipped because item 4 failed gives 2. 0x5412 gives 3 when skipped. Most products
    // leave the second VOX word alone, while 0x6038 clears it to 0. The smart volume pair becomes
    // 0, 0 in both situations, if the product has one.
    struct Case {
        const char* what;
        std::uint16_t product;
        std::uint8_t major, minor;
        std::uint8_t settingsItem;  // its failure skips the pairs of most products
        bool settingsRead;
        std::uint8_t voxItem;  // 0: no VOX pair is asked
        bool voxRead;
        bool smartAsked, smartRead;
        // These are the pairs the record must hold after the read, with kKept for a word that must
        // not change.
        Pair vox, smart;
    } cases[] = {
        {"0x5410 all read", 0x5410, 1, 0, 4, true, 20, true, true, true, {0x1111, 0x2222}, {0x3333, 0x4444}},
        {"0x5410 VOX fails", 0x5410, 1, 0, 4, true, 20, false, true, true, {3, kKept}, {0x3333, 0x4444}},
        {"0x5410 smart fails", 0x5410, 1, 0, 4, true, 20, true, true, false, {0x1111, 0x2222}, {0, 0}},
        {"0x5410 skipped", 0x5410, 1, 0, 4, false, 0, false, false, false, {2, kKept}, {0, 0}},
        {"0x5412 skipped", 0x5412, 1, 0, 4, false, 0, false, false, false, {3, kKept}, {0, 0}},
        {"0x5424 read although item 4 failed",
         0x5424,
         1,
         0,
         4,
         false,
         20,
         true,
         true,
         true,
         {0x1111, 0x2222},
         {0x3333, 0x4444}},
        {"0x5424 VOX fails", 0x5424, 1, 0, 4, false, 20, false, true, false, {3, kKept}, {0, 0}},
        {"0x6020 read", 0x6020, 1, 0, 4, true, 18, true, false, false, {0x1111, 0x2222}, {kKept, kKept}},
        {"0x6020 VOX fails", 0x6020, 1, 0, 4, true, 18, false, false, false, {2, kKept}, {kKept, kKept}},
        {"0x6020 skipped", 0x6020, 1, 0, 4, false, 0, false, false, false, {2, kKept}, {kKept, kKept}},
        {"0x6010 read", 0x6010, 1, 0, 4, true, 20, true, false, false, {0x1111, 0x2222}, {kKept, kKept}},
        {"0x6038 VOX fails", 0x6038, 1, 0, 54, true, 23, false, false, false, {2, 0}, {kKept, kKept}},
        {"0x6038 skipped", 0x6038, 1, 0, 54, false, 0, false, false, false, {2, 0}, {kKept, kKept}},
        // Pairs read after the setting words whatever became of them.
        {"0x5520 VOX read", 0x5520, 1, 0, 4, false, 20, true, false, false, {0x1111, 0x2222}, {kKept, kKept}},
        {"0x5520 VOX fails", 0x5520, 1, 0, 4, true, 20, false, false, false, {3, kKept}, {kKept, kKept}},
        {"0x5622 at 1.0: smart only", 0x5622, 1, 0, 4, true, 0, false, true, true, {kKept, kKept}, {0x3333, 0x4444}},
        {"0x5622 at 1.0: smart fails", 0x5622, 1, 0, 4, true, 0, false, true, false, {kKept, kKept}, {0, 0}},
        {"0x5622 at 1.1: VOX fails", 0x5622, 1, 1, 4, true, 20, false, true, true, {3, kKept}, {0x3333, 0x4444}},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        p.main->setVersion({c.major, c.minor, 0, 0, 0, 0, 0, 0});
        // All three VOX items hold the same words, so the values cannot tell which one the product
        // read. The request counts further down do that.
        for (std::uint8_t vox : {ITEM_VOX_18, ITEM_VOX_20, ITEM_VOX_23}) p.main->setItem(vox, {0x1111, 0x2222});
        p.main->setItem(ITEM_SMART_VOLUME, {0x3333, 0x4444});
        // The settings item differs by product, 54 on 0x6038 and 4 on the others, so the table
        // names the one whose failure matters.
        if (!c.settingsRead) p.main->setItemReadStatus(c.settingsItem, 2);
        // Failing all three items saves the table from naming the one that fails. In the skipped
        // rows this has no effect, because no VOX request is sent.
        if (!c.voxRead)
            for (std::uint8_t vox : {ITEM_VOX_18, ITEM_VOX_20, ITEM_VOX_23}) p.main->setItemReadStatus(vox, 2);
        if (!c.smartRead) p.main->setItemReadStatus(ITEM_SMART_VOLUME, 2);
        auto& d = rig.state.m_data;
        d.m_naBasicSettingZandrelVOXSensitivity.fill(kKept);
        d.m_naBasicSettingJovrakSmartVolumeControl.fill(kKept);
        rig.readDirect(p);
        EXPECT_EQ((Pair{d.m_naBasicSettingZandrelVOXSensitivity[0], d.m_naBasicSettingZandrelVOXSensitivity[1]}), c.vox)
            << c.what;
        EXPECT_EQ((Pair{d.m_naBasicSettingJovrakSmartVolumeControl[0], d.m_naBasicSettingJovrakSmartVolumeControl[1]}),
                  c.smart)
            << c.what;
        // The item in voxItem must be asked for once and the other two not at all. With 0 none of
        // the three matches, so every count must be zero.
        for (std::uint8_t vox : {ITEM_VOX_18, ITEM_VOX_20, ITEM_VOX_23})
            EXPECT_EQ(reports(p.main->written(), 1, COMMAND_GET_ITEM, vox).size(), vox == c.voxItem ? 1u : 0u)
                << c.what << " item " << int(vox);
        EXPECT_EQ(reports(p.main->written(), 1, COMMAND_GET_ITEM, ITEM_SMART_VOLUME).size(), c.smartAsked ? 1u : 0u)
            << c.what;
    }
}

// A product that reads pairs writes back just the first word of each: 0x1203 leaves as 0x12, 0x03
// with a word count of 1. The 0x7777 in second place would show up in the bytes that must be zero.
TEST(WordPairs, VoxAndSmartVolumeAreWrittenAsOneBigEndianWord) {
    RecognitionRig rig;
    auto p = rig.add(0x5424);
    open(rig, p);
    device::CDeviceData record;
    record.m_naBasicSettingZandrelVOXSensitivity = {0x1203, 0x7777};
    record.m_naBasicSettingJovrakSmartVolumeControl = {0xAB0C, 0x7777};
    EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0);
    const auto vox = reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_VOX_20);
    ASSERT_EQ(vox.size(), 1u);
    EXPECT_TRUE(isReport(vox[0], {1, 4, 20, 1, 0x12, 0x03}, kCommandReportSize));
    const auto smart = reports(p.main->written(), 1, COMMAND_SET_ITEM, ITEM_SMART_VOLUME);
    ASSERT_EQ(smart.size(), 1u);
    EXPECT_TRUE(isReport(smart[0], {1, 4, 3, 1, 0xAB, 0x0C}, kCommandReportSize));
}

// The products whose save sends the feature word and basic word 1 (F, B1) read both back: the flags from word 0
// and word 1 as it stands, so that a save returns to the device what the list does not show. A failed read
// leaves word 1 at its stand-in.
TEST(SettingWords, WhatTheWriterSendsIsReadBack) {
    // When the read fails, word 1 does not keep its earlier value but takes one that depends on
    // the product: 0x0020 on 0x5564 and 0 on 0x5560.
    struct Case {
        std::uint16_t product;
        bool read;
        int word1;
    } cases[] = {
        {0x5564, true, 0x5678}, {0x4050, true, 0x5678}, {0x5560, true, 0x5678}, {0x5562, true, 0x5678},
        {0x5564, false, 0x0020}, {0x5560, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << (c.read ? " read" : " failed"));
        RecognitionRig rig;
        auto p = rig.add(c.product);
        // VOX Phone (bit 0) on, FM Station Guide (bit 12) on.
        p.main->setItem(ITEM_BASIC_WORDS, {0x1001, 0x5678});
        // With this status the words set above are not delivered, so the same item content serves
        // both kinds of row.
        if (!c.read) p.main->setItemReadStatus(ITEM_BASIC_WORDS, 2);
        rig.state.m_data.m_naBasicSettingWujarn.fill(99);
        rig.readDirect(p);
        const auto& d = rig.state.m_data;
        const auto& w = d.m_naBasicSettingWujarn;
        // Word 0 is spread over the flag fields and not stored as a word, so index 0 must still
        // hold 99 after a good read. Index 2 stays too, as the item holds two words here.
        EXPECT_EQ((std::array<int, 3>{w[0], w[1], w[2]}), (std::array<int, 3>{99, c.word1, 99}));
        // 0x1001 has bits 0 and 12 set, which must show as these two flags. After a failed read
        // the flags are not checked.
        if (c.read) {
            EXPECT_EQ(d.m_nHandsfreeVOX, 1);
            EXPECT_EQ(d.m_nFMStationGuide, 1);
        }
    }
}

// The Airoha engine takes a number as 8-bit text ending in a zero in a block of its own, as the speed-dial page
// writes it (a character outside Latin-1 as "?"); the QCC items take its UTF-16 units high byte first, an empty
// number as one zero word.
TEST(SpeedDial, NumbersAreWrittenInTheFormOfTheFamily) {
    struct Sent {
        std::uint8_t parameter;  // block or item
        Bytes head;
    };
    // The text has four UTF-16 units, so the QCC report says 4 words and ends in 0x20, 0xAC for
    // the euro sign. The Airoha block has one byte for each character, 0xE9 for é and '?' for the
    // euro sign, then the closing zero. The empty number is a lone zero byte in one form and one
    // zero word in the other.
    struct Case {
        std::uint16_t product;
        std::size_t commandAt, reportSize;
        std::uint8_t command;
        std::vector<Sent> sent;
    } cases[] = {
        {0x6800,
         2,
         kAirohaReportSize,
         AIROHA_WRITE_BLOCK,
         {{5, {1, 60, 4, 5, '1', '2', 0xE9, '?', 0}}, {6, {1, 60, 4, 6, 0}}, {7, {1, 60, 4, 7, '0', 0}}}},
        {0x6461,
         1,
         kCommandReportSize,
         COMMAND_SET_ITEM,
         {{ITEM_SPEED_DIAL_QCC_1, {1, 4, 55, 4, 0x00, '1', 0x00, '2', 0x00, 0xE9, 0x20, 0xAC}},
          {ITEM_SPEED_DIAL_QCC_2, {1, 4, 56, 1, 0x00, 0x00}},
          {ITEM_SPEED_DIAL_QCC_3, {1, 4, 57, 1, 0x00, '0'}}}},
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        open(rig, p);
        device::CDeviceData record;
        // The string is UTF-8: C3 A9 is a character inside Latin-1 and E2 82 AC one outside it, so
        // both branches of the conversion are used. The other two entries cover an empty number
        // and a single digit.
        record.m_strSpeedDial = {"12\xC3\xA9\xE2\x82\xAC", "", "0"};  // "12é€"
        EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0) << std::hex << c.product;
        // The airoha pointer is set just for products of that family; the others log their reports
        // on the main device.
        const auto written = p.airoha ? p.airoha->written() : p.main->written();
        // Only the speed-dial reports are looked at, so other settings written by the same save do
        // not disturb the test.
        for (const Sent& s : c.sent) {
            const auto sent = reports(written, c.commandAt, c.command, s.parameter);
            ASSERT_EQ(sent.size(), 1u) << std::hex << c.product << " " << int(s.parameter);
            EXPECT_TRUE(isReport(sent[0], s.head, c.reportSize)) << std::hex << c.product << " " << int(s.parameter);
        }
    }
}

// Each step of a product's write runs only inside its firmware window, taken from the record written.
TEST(RecordWrite, EachStepRunsInsideTheFirmwareWindowOfTheRecord) {
    using Items = std::vector<std::pair<int, int>>;  // item and word count of each item write, in order
    // The window can change the word count or drop a step. On 0x4210 item 4 grows from 3 words at
    // 1.0 to 4 at 1.1 and 10 at 1.2, on the second device. 0x3210 writes item 4 at 1.0 and nothing
    // at 1.1, and 0x5623 gains item 20 at 1.1, between items 4 and 21.
    struct Case {
        std::uint16_t product;
        int major, minor;
        Items main, second;
    } cases[] = {
        {0x4210, 1, 0, {{90, 0}, {91, 0}, {92, 0}}, {{4, 3}, {21, 15}}},
        {0x4210, 1, 1, {{90, 0}, {91, 0}, {92, 0}}, {{4, 4}, {21, 15}}},
        {0x4210, 1, 2, {{90, 0}, {91, 0}, {92, 0}}, {{4, 10}, {21, 15}}},
        {0x3110, 2, 0, {{4, 2}}, {}},
        {0x3110, 2, 1, {{4, 4}}, {}},
        {0x3112, 2, 9, {{4, 3}}, {}},
        {0x3112, 3, 0, {{4, 4}}, {}},
        {0x3210, 1, 0, {{4, 4}}, {}},
        {0x3210, 1, 1, {}, {}},
        {0x5623, 1, 0, {{4, 2}, {21, 15}, {90, 1}, {91, 1}, {92, 1}}, {}},
        {0x5623, 1, 1, {{4, 2}, {20, 1}, {21, 15}, {90, 1}, {91, 1}, {92, 1}}, {}},
    };
    // In an item write byte 1 is the command, byte 2 the item and byte 3 the word count, hence the
    // need for more than three bytes. A product without a second device passes a null pointer and
    // yields an empty list, which is what its rows expect.
    const auto itemWrites = [](const std::shared_ptr<sim::SimCommandDevice>& d) {
        Items items;
        if (d)
            for (const auto& r : d->written())
                if (r.size() > 3 && r[1] == COMMAND_SET_ITEM) items.emplace_back(r[2], r[3]);
        return items;
    };
    for (const Case& c : cases) {
        RecognitionRig rig;
        auto p = rig.add(c.product);
        open(rig, p);
        device::CDeviceData record;
        record.m_nFwMajor = c.major;
        record.m_nFwMinor = c.minor;
        // Success is expected even where the window leaves nothing to write, as on 0x3210 at 1.1.
        EXPECT_EQ(WriteRecordOverHid(rig.context, record), 0) << std::hex << c.product;
        // Whole lists are compared, so an extra item, a missing one or a changed order fails, not
        // just a wrong word count.
        EXPECT_EQ(itemWrites(p.main), c.main)
            << std::hex << c.product << std::dec << " at " << c.major << "." << c.minor;
        EXPECT_EQ(itemWrites(p.second), c.second)
            << std::hex << c.product << std::dec << " at " << c.major << "." << c.minor;
    }
}

}  // namespace
