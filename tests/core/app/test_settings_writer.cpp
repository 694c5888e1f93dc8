// The settings page's writer on the simulator: the check before the write, the exact reports or key writes each
// product receives, the recognition that reads them back, and the refusals.
#include <gtest/gtest.h>

#include <set>

#include "core/app/diagnostic_log.h"
#include "core/app/page_settings_writers.h"
#include "core/app/settings_writer.h"
#include "core/device/capabilities.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/settings_write_table.h"
#include "core/support/program_settings.h"
#include "core/support/trace.h"
#include "sim/dfu_scenarios.h"
#include "tests/core/app/writer_rig.h"

using namespace zt;
using link::SaveCheck;
using Bytes = std::vector<std::uint8_t>;
using Write = sim::SimDfuUnit::Write;
using test::maker;
using test::WriterRig;

namespace {

// One item write as the device must receive it: count words most significant byte first, further placed words in
// host order; a commit repeats it with the counted words least significant byte first.
Bytes setReport(std::uint8_t item, std::uint8_t count, const std::vector<std::uint16_t>& words, bool commit = false) {
    // The buffer starts out all zero at the full report length because the tests compare whole
    // reports: any byte the writer leaves behind after the last word makes the comparison fail.
    Bytes r(link::kCommandReportSize, 0);
    r[0] = 1;
    r[1] = commit ? link::COMMAND_COMMIT_ITEM : link::COMMAND_SET_ITEM;
    r[2] = item;
    r[3] = count;
    for (std::size_t k = 0; k < words.size(); ++k) {
        // A word of 0x1234 counted in an item write becomes 0x12, 0x34. The same word beyond the
        // count, or in a commit, becomes 0x34, 0x12. With count 3 and ten words, k = 0 to 2 are
        // swapped and k = 3 to 9 are not, so the count decides the byte order and not how many
        // words are placed.
        const bool swapped = k < count && !commit;
        r[4 + 2 * k] = static_cast<std::uint8_t>(swapped ? words[k] >> 8 : words[k] & 0xFF);
        r[5 + 2 * k] = static_cast<std::uint8_t>(swapped ? words[k] & 0xFF : words[k] >> 8);
    }
    return r;
}

// The item writes and commits a device took, in order.
std::vector<Bytes> settingReports(const sim::SimCommandDevice& device) {
    // The record also keeps reports that the device answered with a failure, so the tests of
    // failed exchanges can count how far a write got. The size test comes first because r[1] is
    // read right after it.
    std::vector<Bytes> found;
    for (const auto& r : device.written())
        if (r.size() > 1 && (r[1] == link::COMMAND_SET_ITEM || r[1] == link::COMMAND_COMMIT_ITEM)) found.push_back(r);
    return found;
}

// Narrows the stored setting to the 16 bits that travel in a report, so that expected, sent and
// read-back words are compared in the same type.
std::uint16_t w(const device::CDeviceData& d, int k) {
    return static_cast<std::uint16_t>(d.m_naBasicSettingWujarn[static_cast<std::size_t>(k)]);
}

}  // namespace

// ---- the table ----

TEST(SettingsWriteTable, EveryProductHasOneRowWithItsCheck) {
    // A group of products that share one check. A product belongs in exactly one group.
    struct Case {
        std::vector<int> ids;
        SaveCheck check;
    };
    const Case cases[] = {
        {{0x4210, 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}, SaveCheck::BothModules},
        {{0x3560, 0x3570, 0x3540, 0x3500, 0x3112, 0x3114}, SaveCheck::FirstModule},
        {{0x3110, 0x3146, 0x3140, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152,
          0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217,
          0x3212, 0x3216, 0x3211, 0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330},
         SaveCheck::FirstModule},
        {{0x4D16, 0x4D06, 0x4D76, 0x4D86, 0x5590, 0x3085, 0x6900, 0x3350, 0x3360, 0x3370, 0x5440,
          0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3340, 0x3341, 0x3400, 0x4023, 0x6322, 0x3052,
          0x3072, 0x3082, 0x6038, 0x6039, 0x5591, 0x5595, 0x5592, 0x5593, 0x5594, 0x6800, 0x6804,
          0x6805, 0x6812, 0x6810, 0x6815, 0x6811, 0x6801, 0x6802, 0x6803},
         SaveCheck::None},
        {{0x6510, 0x6500, 0x3150, 0x5553, 0x5552}, SaveCheck::HeadsetStatus},
        {{0x5580, 0x5570, 0x5534, 0x3300, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5424,
          0x5434, 0x5428, 0x5430, 0x5432, 0x5426, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5576,
          0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624,
          0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920,
          0x5560, 0x5562, 0x5564, 0x4050, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416, 0x6020, 0x6022,
          0x6024, 0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
         SaveCheck::Firmware},
    };
    // Collects the ids across all groups. An id listed twice, in one group or in two, fails at its
    // second insertion, which keeps one product from being expected to have two different checks.
    std::set<int> seen;
    for (const Case& c : cases)
        for (int id : c.ids) {
            EXPECT_TRUE(seen.insert(id).second) << std::hex << id;
            const link::SettingsWriteRow* row = link::FindSettingsWriteRow(id);
            // This has to stop the test when there is no row, since the next lines read through
            // the pointer.
            ASSERT_NE(row, nullptr) << std::hex << id;
            EXPECT_EQ(row->check, c.check) << std::hex << id;
            // A row without steps would pass the check and then have nothing to send, so at least
            // one step is required here. Which reports the steps make is compared further down,
            // row by row.
            EXPECT_FALSE(row->steps.empty()) << std::hex << id;
        }
    // The DFU family and every product not listed take the DFU channel.
    for (int id : {0x4D10, 0x5210, 0x5310, 0x3020, 0x6000, 0x2010, 0x3220, 0x1234})
        EXPECT_EQ(link::FindSettingsWriteRow(id), nullptr) << std::hex << id;
}

// ---- HID products through recognition ----

TEST(SettingsWriter, AFirmwareCheckedProductGetsItsFeatureWordAndIsReadBack) {
    WriterRig rig;
    auto p = rig.add(0x5580);
    rig.recognize();
    device::CDeviceData edited = rig.state.m_data;
    // The flag is changed in its own field and the second setting in the raw word. The save has to
    // gather both into one report.
    edited.m_nHandsfreeVOX ^= 1;
    edited.m_naBasicSettingWujarn[1] ^= 0x0008;
    // Cleared after the recognition, so that what is compared below comes from the save alone.
    p.main->clearRecord();

    ASSERT_TRUE(app::WriteBasicSettings(rig.writer, edited));
    // The first word is packed from the single flag fields, not taken from raw word 0, while the
    // second is raw word 1. An edit made to raw word 0 of this product would therefore not show up
    // in the report.
    const std::vector<Bytes> expected{setReport(4, 2, {edited.PackFeatureWord(), w(edited, 1)})};
    EXPECT_EQ(settingReports(*p.main), expected);

    rig.recognize();
    EXPECT_EQ(rig.state.m_data.m_nHandsfreeVOX, edited.m_nHandsfreeVOX);
    EXPECT_EQ(w(rig.state.m_data, 1), w(edited, 1));
}

// ---- the DFU channel ----

namespace {

struct DfuCase {
    int major;
    int minor;
};

}  // namespace

// Below 4.0 EDR and the VOX flags live in keys of their own; from 4.0 in the feature word. Either way: read,
// toggled, saved, read again.
TEST(SettingsWriter, EdrRoundTripsOnTheKeyRoadAndInTheFeatureWord) {
    // m_nEDR counts the other way round from its name: 1 is EDR off and 0 is EDR on. Hence the off
    // mask is asked for with 1.
    const auto offMask = link::PsKeyEdrValue(1);
    const auto onMask = link::PsKeyEdrValue(0);
    for (int major : {3, 4}) {
        SCOPED_TRACE(major);
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D30, major, 2);
        // Both places where EDR can live start out as "on", so the unit reads the same whether the
        // recognition takes the key or the feature word.
        unit->setKey(0x00EF, {onMask.begin(), onMask.end()});
        unit->setKey(0x028E, {0x00, 0x00, 0, 0});  // EDR on in the feature word
        rig.recognize();
        ASSERT_EQ(rig.state.m_data.m_nEDR, 0);

        device::CDeviceData edited = rig.state.m_data;
        edited.m_nEDR = 1;
        unit->clearWrites();
        ASSERT_TRUE(app::WriteBasicSettings(rig.writer, edited));
        // The key 0x00EF is written for both versions. From 4.0 the feature word follows it: it
        // was zero, so turning EDR off leaves the single bit 0x0004, stored low byte first as 04
        // 00, with a zero word behind. The order of the two writes is part of what is compared.
        std::vector<Write> expected{{0x00EF, Bytes(offMask.begin(), offMask.end())}};
        if (major >= 4) expected.push_back({0x028E, {0x04, 0x00, 0x00, 0x00}});
        EXPECT_EQ(unit->writes(), expected);

        rig.recognize();
        EXPECT_EQ(rig.state.m_data.m_nEDR, 1);

        // DEFAULT: the capability defaults switch EDR on again.
        device::CDeviceData defaults;
        // The defaults are built from the data just recognised, in which EDR is off, so the 0
        // found next comes from the defaults and not from the unit.
        defaults.CopyWithCapabilities(rig.state.m_data);
        EXPECT_EQ(defaults.m_nEDR, 0);
        unit->clearWrites();
        ASSERT_TRUE(app::WriteBasicSettings(rig.writer, defaults));
        ASSERT_FALSE(unit->writes().empty());
        // Only the first write is pinned down. The defaults may differ from the unit in other
        // fields as well, and those may add writes after this one.
        EXPECT_EQ(unit->writes()[0], (Write{0x00EF, Bytes(onMask.begin(), onMask.end())}));
        rig.recognize();
        EXPECT_EQ(rig.state.m_data.m_nEDR, 0);
    }
}

// ---- one product of every row: edit, save, the exact reports, and the recognition that reads them back ----

namespace {

// Names for the values a row can be asked to read back. An entry has a meaning only through its
// case in fieldValue, so a new one needs a case there too.
enum Field { kFeatureFlag, kWord0, kWord1, kWord2, kWord3, kWord4, kWord9, kPairA, kPairB, kCamera0, kCamera3 };

// One row to try. The firmware version is part of the case because the same product may send other
// reports from a certain version on. The expected reports are a function of the edited data, since
// the values depend on what the recognition first read.
struct RowCase {
    std::uint16_t product;
    int major;
    int minor;
    bool secondHandle;  // the reports go to the second interface
    std::function<std::vector<Bytes>(const device::CDeviceData&)> reports;
    std::vector<Field> readBack;  // what the recognition after the save must find as written
};

// Where a row sends this word, it stands in the place of raw word 0, and the read-back then looks
// at the flag and not at word 0.
std::uint16_t feature(const device::CDeviceData& e) { return e.PackFeatureWord(); }
std::uint16_t pairA(const device::CDeviceData& e) {
    return static_cast<std::uint16_t>(e.m_naBasicSettingZandrelVOXSensitivity[0]);
}
std::uint16_t pairB(const device::CDeviceData& e) {
    return static_cast<std::uint16_t>(e.m_naBasicSettingJovrakSmartVolumeControl[0]);
}
std::uint16_t cam(const device::CDeviceData& e, int k) {
    return static_cast<std::uint16_t>(e.m_naBasicSettingJexavoCamera[static_cast<std::size_t>(k)]);
}
// Gives the first n raw words. For some rows n is larger than the count in the report, and the
// surplus words are still placed in it.
std::vector<std::uint16_t> words(const device::CDeviceData& e, int n) {
    std::vector<std::uint16_t> v;
    for (int k = 0; k < n; ++k) v.push_back(w(e, k));
    return v;
}
// Turns an item write into the pair of write and commit. The counted words are read back high byte
// first and laid down again low byte first, so 12 34 in the write becomes 34 12 in the commit.
// Words beyond the count would be lost here, so the item write passed in must count all of its
// words.
std::vector<Bytes> withCommit(Bytes report) {
    Bytes commit = report;
    const std::uint8_t count = report[3];
    std::vector<std::uint16_t> placed;
    for (std::size_t k = 0; k < count; ++k)
        placed.push_back(static_cast<std::uint16_t>(report[4 + 2 * k] << 8 | report[5 + 2 * k]));
    return {report, setReport(report[2], count, placed, true)};
}
// Appends the parts in the order given. That order is the order on the wire, and the comparison of
// the sent reports depends on it.
std::vector<Bytes> join(std::initializer_list<std::vector<Bytes>> parts) {
    std::vector<Bytes> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every value a row may carry, changed.
void edit(device::CDeviceData& e) {
    // Flipping the lowest bit changes a value whatever the device held before. A fixed new value
    // could happen to equal the old one, and the read-back would then prove nothing.
    for (auto& word : e.m_naBasicSettingWujarn) word ^= 0x0001;
    for (auto& word : e.m_naBasicSettingJexavoCamera) word ^= 0x0001;
    e.m_naBasicSettingZandrelVOXSensitivity[0] ^= 0x0001;
    e.m_naBasicSettingJovrakSmartVolumeControl[0] ^= 0x0001;
    e.m_nHandsfreeVOX ^= 1;
}

// Reads the same field from the recognised and from the edited data, so that the loop over
// readBack can compare them without knowing where the value is kept.
int fieldValue(const device::CDeviceData& d, Field f) {
    switch (f) {
        case kFeatureFlag: return d.m_nHandsfreeVOX;
        case kWord0: return w(d, 0);
        case kWord1: return w(d, 1);
        case kWord2: return w(d, 2);
        case kWord3: return w(d, 3);
        case kWord4: return w(d, 4);
        case kWord9: return w(d, 9);
        case kPairA: return pairA(d);
        case kPairB: return pairB(d);
        case kCamera0: return cam(d, 0);
        case kCamera3: return cam(d, 3);
    }
    // Reached only by a value without a case. Both sides of a comparison would then be -1 and
    // agree, so a missing case does not show up as a failure.
    return -1;
}

const std::vector<RowCase>& rowCases() {
    using E = const device::CDeviceData&;
    // Products that appear more than once mark a version at which the reports change. 0x4210
    // counts 3 words at 1.0, 4 at 1.1 and 10 at 1.2, but places all ten each time; 0x3110 goes
    // from 2 words to 4 between 2.0 and 2.1, and 0x3112 from 3 to 4 at 3.0. When such a limit
    // moves, the rows on both sides of it have to move as well.
    static const std::vector<RowCase> cases{
        {0x4210, 1, 0, true, [](E e) { return std::vector<Bytes>{setReport(4, 3, words(e, 10))}; }, {kWord0, kWord2}},
        {0x4210, 1, 1, true, [](E e) { return std::vector<Bytes>{setReport(4, 4, words(e, 10))}; }, {kWord0, kWord3}},
        {0x4210, 1, 2, true, [](E e) { return std::vector<Bytes>{setReport(4, 10, words(e, 10))}; }, {kWord0, kWord9}},
        {0x2030, 1, 0, true, [](E e) { return std::vector<Bytes>{setReport(4, 10, words(e, 10))}; }, {kWord0, kWord9}},
        {0x3560,
         1,
         0,
         false,
         [](E e) {
             // The two words travel as two items of one word, and word 0 goes first although its
             // item number is the higher one.
             return std::vector<Bytes>{setReport(0x20, 1, {w(e, 0)}), setReport(0x1F, 1, {w(e, 1)})};
         },
         {kWord0, kWord1}},
        {0x3570, 1, 0, false, [](E e) { return std::vector<Bytes>{setReport(0x20, 1, {w(e, 0)})}; }, {kWord0}},
        {0x4D16,
         1,
         0,
         false,
         [](E e) { return std::vector<Bytes>{setReport(0x36, 2, words(e, 2))}; },
         {kWord0, kWord1}},
        {0x6038,
         1,
         0,
         false,
         [](E e) {
             // The packed feature word replaces raw word 0 beside raw word 1, and the sensitivity
             // follows as an item of its own. The read-back therefore checks the flag, word 1 and
             // that value.
             return std::vector<Bytes>{setReport(0x36, 2, {feature(e), w(e, 1)}), setReport(0x17, 1, {pairA(e)})};
         },
         {kFeatureFlag, kWord1, kPairA}},
        {0x6510,
         1,
         0,
         false,
         [](E e) { return std::vector<Bytes>{setReport(0x36, 2, words(e, 2))}; },
         {kWord0, kWord1}},
        {0x5552,
         1,
         0,
         false,
         [](E e) { return std::vector<Bytes>{setReport(0x36, 3, words(e, 3))}; },
         {kWord0, kWord2}},
        {0x3110, 2, 0, false, [](E e) { return std::vector<Bytes>{setReport(4, 2, words(e, 2))}; }, {kWord0, kWord1}},
        {0x3110, 2, 1, false, [](E e) { return std::vector<Bytes>{setReport(4, 4, words(e, 4))}; }, {kWord0, kWord3}},
        {0x3212, 1, 0, false, [](E e) { return std::vector<Bytes>{setReport(4, 5, words(e, 5))}; }, {kWord0, kWord4}},
        {0x3134, 1, 0, false, [](E e) { return std::vector<Bytes>{setReport(4, 4, words(e, 4))}; }, {kWord0, kWord3}},
        {0x3127, 1, 0, false, [](E e) { return std::vector<Bytes>{setReport(4, 2, words(e, 2))}; }, {kWord0, kWord1}},
        {0x3112, 2, 9, false, [](E e) { return std::vector<Bytes>{setReport(4, 3, words(e, 3))}; }, {kWord0, kWord2}},
        {0x3112, 3, 0, false, [](E e) { return std::vector<Bytes>{setReport(4, 4, words(e, 4))}; }, {kWord0, kWord3}},
        {0x5580,
         1,
         0,
         false,
         [](E e) {
             return std::vector<Bytes>{setReport(4, 2, {feature(e), w(e, 1)})};
         },
         {kFeatureFlag, kWord1}},
        {0x5424,
         1,
         0,
         false,
         [](E e) {
             // Here the sensitivity (item 0x14) goes before the volume control (item 3). 0x5622
             // below sends the same two items the other way round, so the order cannot be shared
             // between the two.
             return std::vector<Bytes>{setReport(4, 2, {feature(e), w(e, 1)}), setReport(0x14, 1, {pairA(e)}),
                                       setReport(3, 1, {pairB(e)})};
         },
         {kFeatureFlag, kWord1, kPairA, kPairB}},
        {0x5510,
         1,
         9,
         false,
         [](E e) {
             // The second word is packed as well, from the fields for automatic recording, so raw
             // word 1 is not sent and does not appear among the values read back.
             return std::vector<Bytes>{setReport(4, 2, {feature(e), e.PackAutoStartRecordingWord()}),
                                       setReport(7, 2, {cam(e, 0), cam(e, 1)})};
         },
         {kFeatureFlag, kCamera0}},
        {0x5510,
         2,
         0,
         false,
         [](E e) {
             // From 2.0 on, camera words 2 and 3 follow in an item of their own. At 1.9, just
             // above, the report stops after words 0 and 1, and the same edit to words 2 and 3 is
             // not sent.
             return std::vector<Bytes>{setReport(4, 2, {feature(e), e.PackAutoStartRecordingWord()}),
                                       setReport(7, 2, {cam(e, 0), cam(e, 1)}),
                                       setReport(0x1C, 2, {cam(e, 2), cam(e, 3)})};
         },
         {kFeatureFlag, kCamera0, kCamera3}},
        {0x5622,
         1,
         1,
         false,
         [](E e) {
             // Item 3 goes before item 0x14 here, and no camera item is sent.
             return std::vector<Bytes>{setReport(4, 2, {feature(e), e.PackAutoStartRecordingWord()}),
                                       setReport(3, 1, {pairB(e)}), setReport(0x14, 1, {pairA(e)})};
         },
         {kFeatureFlag, kPairA, kPairB}},
        {0x5530,
         1,
         0,
         false,
         [](E e) {
             return std::vector<Bytes>{setReport(4, 2, {feature(e), e.PackAutoStartRecordingWord()})};
         },
         {kFeatureFlag}},
        // The list shows one row, but what the save sends is read back whole.
        {0x5560,
         1,
         0,
         false,
         [](E e) {
             // The commit directly follows the item it belongs to and repeats both of its words in
             // the other byte order.
             return withCommit(setReport(4, 2, {feature(e), w(e, 1)}));
         },
         {kFeatureFlag, kWord1}},
        {0x5564,
         1,
         0,
         false,
         [](E e) {
             return withCommit(setReport(4, 2, {feature(e), w(e, 1)}));
         },
         {kFeatureFlag, kWord1}},
        {0x5410,
         1,
         0,
         false,
         [](E e) {
             // The second word of item 4 is sent as zero, whatever the device data holds for it.
             // Each item is committed before the next one is sent, which makes six reports: write
             // and commit of 4, then of 0x14, then of 3.
             return join({withCommit(setReport(4, 2, {feature(e), 0})), withCommit(setReport(0x14, 1, {pairA(e)})),
                          withCommit(setReport(3, 1, {pairB(e)}))});
         },
         {kFeatureFlag, kPairA, kPairB}},
        {0x6020,
         1,
         0,
         false,
         [](E e) {
             // Four words are counted, but only the first carries a value; the three zeros are
             // counted words too and are stored by the device. The sensitivity goes out as item
             // 0x12 here, while 0x6010 below uses 0x14.
             return join(
                 {withCommit(setReport(4, 4, {feature(e), 0, 0, 0})), withCommit(setReport(0x12, 1, {pairA(e)}))});
         },
         {kFeatureFlag, kPairA}},
        {0x6010,
         1,
         0,
         false,
         [](E e) {
             // Word 2 keeps its own place between two zeros, so the position in the report matches
             // the index of the raw word.
             return join({withCommit(setReport(4, 4, {feature(e), 0, w(e, 2), 0})),
                          withCommit(setReport(0x14, 1, {pairA(e)}))});
         },
         {kFeatureFlag, kWord2, kPairA}},
    };
    return cases;
}

}  // namespace

// For each row the edited data is followed the whole way round: sent as reports, held by the
// device, and read again by a fresh recognition. A failure at one of the three stages tells
// whether the sending, the device's reading of the report or the recognition is at odds with the
// others.
TEST(SettingsWriter, EveryRowSendsItsReportsAndRecognitionReadsThemBack) {
    for (const RowCase& c : rowCases()) {
        SCOPED_TRACE(testing::Message() << std::hex << "product 0x" << c.product << std::dec << " firmware " << c.major
                                        << "." << c.minor);
        WriterRig rig;
        auto p = rig.add(c.product);
        sim::setSimulatedFirmware(p, {c.major, c.minor});
        // A product that the HID search does not take is reached with its handles opened directly, and written
        // without the check before the reports (which starts with that search).
        const bool searchable = link::GetHidTreatment(c.product) != link::HidTreatment::None;
        if (searchable) rig.recognize();
        else rig.readDirect(p);
        ASSERT_EQ(rig.state.m_nProductId, c.product);
        // The reports depend on the recorded version, so it is set to that of the row. This has to
        // come before the copy below, or the edited data would still carry the version from the
        // recognition.
        rig.state.m_data.m_nFwMajor = c.major;
        rig.state.m_data.m_nFwMinor = c.minor;
        device::CDeviceData edited = rig.state.m_data;
        edit(edited);
        // A product that the simulator builds with one interface takes its second-interface reports there.
        if (c.secondHandle && !p.second)
            rig.state.m_hDevice2 = rig.sim.bus().open(sim::SimUsbBus::interfacePath(p.device, 0));
        // The record and the stored items are looked up at the device that takes the reports. For
        // a second-interface row whose simulated product has one interface, that is the first
        // device, to match the handle opened just above.
        sim::SimCommandDevice& target = c.secondHandle && p.second ? *p.second : *p.main;
        target.clearRecord();

        const bool written =
            searchable ? app::WriteBasicSettings(rig.writer, edited) : app::SendBasicSettingReports(rig.writer, edited);
        ASSERT_TRUE(written);
        const std::vector<Bytes> sent = settingReports(target);
        EXPECT_EQ(sent, c.reports(edited));
        // The device holds the counted words of every item written.
        for (const Bytes& r : sent) {
            // Commits are left out because their words are low byte first and would come out
            // swapped here. The bound r[3] keeps to the counted words: 0x4210 at 1.0 places ten
            // words but must leave exactly three in item 4.
            if (r[1] != link::COMMAND_SET_ITEM) continue;
            std::vector<std::uint16_t> counted;
            for (std::size_t k = 0; k < r[3]; ++k)
                counted.push_back(static_cast<std::uint16_t>(r[4 + 2 * k] << 8 | r[5 + 2 * k]));
            EXPECT_EQ(target.item(r[2]), counted) << "item " << int(r[2]);
        }

        if (searchable) rig.recognize();
        else rig.readDirect(p);
        // Looks only at the fields the row really sends. edit() changes others too, and those are
        // back at the device's old value after the new recognition.
        for (Field f : c.readBack) EXPECT_EQ(fieldValue(rig.state.m_data, f), fieldValue(edited, f)) << "field " << f;
    }
}

TEST(SettingsWriter, TheAirohaBlockCarriesWordsZeroToTwoLowByteFirst) {
    WriterRig rig;
    auto p = rig.add(0x6801);
    rig.recognize();
    device::CDeviceData edited = rig.state.m_data;
    // The bytes of the three words differ from one another, so both a swapped word and a word in
    // the wrong place would show.
    edited.m_naBasicSettingWujarn[0] = 0x1234;
    edited.m_naBasicSettingWujarn[1] = 0xABCD;
    edited.m_naBasicSettingWujarn[2] = 0x0102;
    p.airoha->clearRecord();
    ASSERT_TRUE(app::WriteBasicSettings(rig.writer, edited));
    // The rest of the block has to be zero, because the whole report is compared.
    Bytes expected(link::kAirohaReportSize, 0);
    const Bytes head{1, 60, 4, 3, 0x34, 0x12, 0xCD, 0xAB, 0x02, 0x01};
    std::copy(head.begin(), head.end(), expected.begin());
    std::vector<Bytes> writes;
    // The save may exchange other reports with the device as well. Filtering by the command byte
    // leaves the block write, and exactly one is expected.
    for (const auto& r : p.airoha->written())
        if (r.size() > 2 && r[2] == link::AIROHA_WRITE_BLOCK) writes.push_back(r);
    EXPECT_EQ(writes, std::vector<Bytes>{expected});
    rig.recognize();
    for (int k : {0, 1, 2}) EXPECT_EQ(w(rig.state.m_data, k), w(edited, k));
}

// ---- the checks before the reports ----

namespace {

// A HID layer that counts the handles it opened and that are still open.
class CountingHid final : public platform::IHid {
  public:
    // Only a reference to the inner layer is kept, so the inner layer must outlive this one.
    explicit CountingHid(platform::IHid& inner) : inner_(inner) {}
    int open = 0;
    int opened = 0;

    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override {
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        auto result = inner_.openDevice(path);
        // A failed open goes back unchanged and uncounted, so both counters speak of real handles
        // only.
        if (!result.handle) return result;
        ++open;
        ++opened;
        // The inner handle moves into the wrapper, which closes it when it is destroyed itself.
        return {std::make_unique<Handle>(*this, std::move(result.handle)), {}};
    }

  private:
    // Passes every call through unchanged; its one purpose is the destructor. It refers back to
    // the counting layer, which therefore has to outlive all handles it gave out.
    class Handle final : public platform::IHidDevice {
      public:
        Handle(CountingHid& owner, platform::HidHandle inner) : owner_(owner), inner_(std::move(inner)) {}
        // Lowers the number of open handles but not the number ever opened. After two opens and
        // two closes the counters are open 0 and opened 2.
        ~Handle() override { --owner_.open; }
        int write(std::span<const std::uint8_t> d) override { return inner_->write(d); }
        int read(std::span<std::uint8_t> d, int t) override { return inner_->read(d, t); }
        int getInputReport(std::span<std::uint8_t> d) override { return inner_->getInputReport(d); }
        int setFeatureReport(std::span<const std::uint8_t> d) override { return inner_->setFeatureReport(d); }
        int getFeatureReport(std::span<std::uint8_t> d) override { return inner_->getFeatureReport(d); }

      private:
        CountingHid& owner_;
        platform::HidHandle inner_;
    };
    platform::IHid& inner_;
};

}  // namespace

TEST(SettingsWriter, TheSearchBeforeTheWriteClosesWhatItOpened) {
    WriterRig rig;
    rig.add(0x4210);
    rig.recognize();
    CountingHid counting(rig.sim.bus());
    // The counting layer takes the place of the HID layer for this context alone. The handles
    // already held in the state were opened on the bus itself and do not enter the counts.
    app::SettingsWriterContext writer{rig.state, counting, rig.sim.clock(), rig.sim.dfu(), rig.sim.bus(), maker()};
    EXPECT_TRUE(app::ConfirmHidDevice(writer, app::kConfirmBothModules));
    // Two opens show that the search really reached both modules. Without this, the zero on the
    // next line would also hold for a search that opened nothing.
    EXPECT_EQ(counting.opened, 2);
    EXPECT_EQ(counting.open, 0);
    EXPECT_TRUE(rig.state.m_hDevice && rig.state.m_hDevice2);  // the main window's handles stay open
}

TEST(SettingsWriter, ADeviceThatIsNotTheRecognisedOneGetsNothing) {
    // The change is made between recognition and save. The expected result stands both for the
    // return value and for whether a settings report reached the device at all.
    struct Case {
        const char* what;
        std::uint16_t product;
        std::function<void(WriterRig&, sim::SimProduct&)> change;
        bool written;
    };
    const Case cases[] = {
        {"as recognised", 0x4210, [](WriterRig&, sim::SimProduct&) {}, true},
        {"second module updated since", 0x4210,
         [](WriterRig&, sim::SimProduct& p) {
             // The first interface stays as it was recognised, so the refusal must come from
             // comparing the second one too.
             p.second->setVersion({1, 3, 0, 0, 0, 1, 0, 0});
         },
         false},
        {"first module updated since", 0x3110,
         [](WriterRig&, sim::SimProduct& p) {
             // The recognised version is 2.1 and the device now tells 2.2, so a difference in the
             // minor number is enough to refuse.
             p.main->setVersion({2, 2, 0, 0, 0, 1, 0, 0});
         },
         false},
        {"version request fails", 0x5580,
         [](WriterRig&, sim::SimProduct& p) { p.main->setStatus(link::COMMAND_GET_VER, 2); }, false},
        {"version request fails on a 1.0.0.0 device", 0x5580,
         [](WriterRig& rig, sim::SimProduct& p) {
             // A version request that fails counts as 1.0.0.0. With that version recorded the
             // comparison succeeds and the reports go out, while in the case before this one the
             // recorded 2.1 does not match and nothing is sent.
             rig.state.m_data.m_nFwMajor = 1;
             rig.state.m_data.m_nFwMinor = 0;
             rig.state.m_data.m_nFwType = 0;
             rig.state.m_data.m_nFwBuild = 0;
             p.main->setStatus(link::COMMAND_GET_VER, 2);
         },
         true},
        {"another product connected", 0x5580,
         [](WriterRig& rig, sim::SimProduct&) {
             // Both copies of the product id are changed, so they still agree with each other and
             // the refusal comes from the device that is actually found.
             rig.state.m_nProductId = 0x5570;
             rig.state.m_data.m_nProductId = 0x5570;
         },
         false},
        {"unplugged", 0x5580, [](WriterRig& rig, sim::SimProduct& p) { rig.sim.bus().unplug(p.device); }, false},
        {"headset busy", 0x6510,
         [](WriterRig&, sim::SimProduct& p) { p.main->setByte3(link::COMMAND_GET_HEADSET_STATUS, 1); }, false},
        {"headset status request fails", 0x6510,
         [](WriterRig&, sim::SimProduct& p) { p.main->setStatus(link::COMMAND_GET_HEADSET_STATUS, 2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriterRig rig;
        auto p = rig.add(c.product);
        sim::setSimulatedFirmware(p, {2, 1});
        rig.recognize();
        c.change(rig, p);
        p.main->clearRecord();
        if (p.second) p.second->clearRecord();
        // Copied after the change, so the edited data carries whatever the change did to the
        // recorded state.
        device::CDeviceData edited = rig.state.m_data;
        edit(edited);
        EXPECT_EQ(app::WriteBasicSettings(rig.writer, edited), c.written);
        // Adds up both interfaces, because a report that reached the wrong one would also break
        // the rule that a refused save sends nothing.
        const std::size_t reports = settingReports(*p.main).size() + (p.second ? settingReports(*p.second).size() : 0);
        EXPECT_EQ(reports > 0, c.written);
    }
}

TEST(SettingsWriter, EachInterfaceOfAPairIsComparedWithItsOwnModulesVersion) {
    // The two interfaces run different firmware: each must match its own recorded module, not the other's.
    WriterRig rig;
    auto p = rig.add(0x4210);
    // Set before the recognition, unlike in the cases above, so the recorded version of the second
    // module is this one and the save has to go through.
    p.second->setVersion({1, 3, 0, 0, 0, 1, 0, 0});
    rig.recognize();
    // With equal versions the test would pass even if the interfaces were compared with each
    // other's module, so it stops here when they do not differ.
    ASSERT_NE(rig.state.m_data.m_naSecondModuleVersion, rig.state.m_data.m_naMainModuleVersion);
    p.main->clearRecord();
    p.second->clearRecord();
    device::CDeviceData edited = rig.state.m_data;
    edit(edited);
    EXPECT_TRUE(app::WriteBasicSettings(rig.writer, edited));
    EXPECT_FALSE(settingReports(*p.main).empty() && settingReports(*p.second).empty());
}

TEST(SettingsWriter, AFailedExchangeEndsTheWriteThere) {
    // A failed commit ends it although the item itself was taken.
    WriterRig rig;
    auto p = rig.add(0x5564);
    rig.recognize();
    p.main->setStatus(link::COMMAND_COMMIT_ITEM, 2);
    p.main->clearRecord();
    device::CDeviceData edited = rig.state.m_data;
    edit(edited);
    EXPECT_FALSE(app::WriteBasicSettings(rig.writer, edited));
    // Two reports: the item, which was taken, and the commit, which was refused but is still in
    // the record.
    EXPECT_EQ(settingReports(*p.main).size(), 2u);

    // The second of two reports is not sent after the first failed.
    WriterRig quov;
    auto port = quov.add(0x3560);
    quov.recognize();
    port.main->setStatus(link::COMMAND_SET_ITEM, 2);
    port.main->clearRecord();
    // The data is unchanged and still leads to a report, since these products get their items
    // without a comparison against the old values. Of the two items of 0x3560, the refused first
    // one is the last to be sent.
    EXPECT_FALSE(app::WriteBasicSettings(quov.writer, quov.state.m_data));
    EXPECT_EQ(settingReports(*port.main).size(), 1u);
}

TEST(SettingsWriter, ADeviceStuckInProgressFailsWithinTheTransportsBound) {
    WriterRig rig;
    auto p = rig.add(0x5580);
    rig.recognize();
    p.main->setAlwaysInProgress(link::COMMAND_SET_ITEM);
    // Time is read from the simulation's clock, so the bound of five minutes does not hold up the
    // test run.
    const auto start = rig.sim.clock().now();
    EXPECT_FALSE(app::WriteBasicSettings(rig.writer, rig.state.m_data));
    EXPECT_LT(rig.sim.clock().now() - start, std::chrono::minutes(5));
    EXPECT_EQ(settingReports(*p.main).size(), 1u);  // sent once, not again
}

// ---- the DFU channel ----

namespace {

// Builds a key value from 16-bit words, low byte first. 42000 is 0xA410 and becomes 10 A4; a value
// above 65535 would lose its upper bits here.
Bytes le(std::initializer_list<int> ws) {
    Bytes b;
    for (int v : ws) {
        b.push_back(static_cast<std::uint8_t>(v & 0xFF));
        b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    return b;
}

}  // namespace

// A save that finds no changed key still counts as a success. The cases therefore compare the
// whole list of writes, which is empty where nothing may be written.
TEST(SettingsWriter, KeysBelowAndFromVersionFourAreWrittenOnlyWhenChanged) {
    struct Case {
        const char* what;
        std::uint16_t product;
        int major;
        std::function<void(device::CDeviceData&)> change;
        std::function<std::vector<Write>(const device::CDeviceData&)> writes;
    };
    const Case cases[] = {
        {"nothing changed", 0x4D30, 3, [](device::CDeviceData&) {},
         [](const device::CDeviceData&) { return std::vector<Write>{}; }},
        {"both VOX flags below 4.0, in their order", 0x4D30, 3,
         [](device::CDeviceData& e) {
             e.m_nHandsfreeVOX ^= 1;
             e.m_nIntercomVOX ^= 1;
         },
         [](const device::CDeviceData& e) {
             // The intercom key goes first although the flags were changed in the other order, so
             // the order of writes is the writer's own and does not follow the edit.
             return std::vector<Write>{{0x0298, le({e.m_nIntercomVOX})}, {0x0299, le({e.m_nHandsfreeVOX})}};
         }},
        {"another flag below 4.0: no feature word", 0x4D30, 3, [](device::CDeviceData& e) { e.m_nPLC ^= 1; },
         [](const device::CDeviceData&) { return std::vector<Write>{}; }},
        {"a flag from 4.0: the feature word", 0x4D30, 4, [](device::CDeviceData& e) { e.m_nPLC ^= 1; },
         [](const device::CDeviceData& e) {
             // The key takes two words, the packed flags and a zero. The same flag changed below
             // 4.0, in the case before, leads to no write at all, and the save still reports
             // success.
             return std::vector<Write>{{0x028E, le({e.PackFeatureWord(), 0})}};
         }},
        {"a flag of a feature-word product", 0x4D35, 1, [](device::CDeviceData& e) { e.m_nHandsfreeVOX ^= 1; },
         [](const device::CDeviceData& e) {
             // This product takes the feature word at 1.2 already, so the product decides here and
             // not the version limit of 4.0.
             return std::vector<Write>{{0x028E, le({e.PackFeatureWord(), 0})}};
         }},
        {"gain and timeout", 0x5210, 1,
         [](device::CDeviceData& e) {
             // The gain is stored as it is, while the timeout is edited in seconds and stored
             // times a thousand: 42 becomes 42000, which still fits one 16-bit word.
             e.m_nRadioTransmitGain = 17;
             e.m_nAudioChannelTimeout = 42;
         },
         [](const device::CDeviceData&) {
             return std::vector<Write>{{0x02AC, le({17})}, {0x02AA, le({42000})}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), c.product, c.major, 2);
        rig.recognize();
        unit->clearWrites();
        device::CDeviceData edited = rig.state.m_data;
        c.change(edited);
        EXPECT_TRUE(app::WriteBasicSettings(rig.writer, edited));
        EXPECT_EQ(unit->writes(), c.writes(edited));
    }
}

TEST(SettingsWriter, AnAudioChannelTimeoutOutsideItsRangeIsRefusedBeforeAnyWrite) {
    // 2 and 61 are the cases close to the accepted range; zero and a negative number must not slip
    // through as special values.
    for (int seconds : {2, 61, 0, -5}) {
        SCOPED_TRACE(seconds);
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x5210, 1, 2);
        rig.recognize();
        unit->clearWrites();
        device::CDeviceData edited = rig.state.m_data;
        // The gain would be written before the timeout. Setting it as well shows that the range is
        // checked before the first key is written, and not only when the timeout's turn comes.
        edited.m_nRadioTransmitGain = 12;
        edited.m_nAudioChannelTimeout = seconds;
        EXPECT_FALSE(app::WriteBasicSettings(rig.writer, edited));
        EXPECT_TRUE(unit->writes().empty());
    }
}

TEST(SettingsWriter, TheDfuRoadChecksTheUnitsBeforeWritingAndFailsWhenItWroteNone) {
    // The expected result and the number of units written are kept apart because a success must
    // not touch more than one unit, even where two would match.
    struct Case {
        const char* what;
        std::function<void(WriterRig&)> setUp;  // after the recognition of one 0x4D30 unit at 3.2
        bool written;
        int unitsWritten;
    };
    const Case cases[] = {
        {"as recognised", [](WriterRig&) {}, true, 1},
        {"gone from the DFU channel", [](WriterRig& rig) { rig.sim.dfu().unplug(rig.sim.dfu().units()[0]); }, false, 0},
        {"another USB device now", [](WriterRig& rig) { rig.state.m_nUsbProductId = 0x4D40; }, false, 0},
        {"takes no connection", [](WriterRig& rig) { rig.sim.dfu().units()[0]->setConnectable(false); }, false, 0},
        {"another product", [](WriterRig& rig) { rig.sim.dfu().units()[0]->setKeyWords(0x02A3, {0x4D40}); }, false, 0},
        {"product key unreadable: taken as 0x4D10",
         [](WriterRig& rig) { rig.sim.dfu().units()[0]->setReadFails(0x02A3); }, false, 0},
        {"other firmware",
         [](WriterRig& rig) {
             // One above the 32 that stands for 3.2, so the unit is the same product with a
             // different version.
             rig.sim.dfu().units()[0]->setKey(0x02A4, {33, 0, 0, 0});
         },
         false, 0},
        {"a second unit: only the first is written",
         [](WriterRig& rig) { sim::plugApplicationUnit(rig.sim, maker(), 0x4D30, 3, 2); }, true, 1},
        {"the DFU channel does not open", [](WriterRig& rig) { rig.sim.dfu().setOpenFails(true); }, false, 0},
        // A unit still being provisioned, listed first, takes the one place and is passed over although its keys
        // would match: nothing is written to it or to the unit behind it.
        {"a unit not yet provisioned ahead of it",
         [](WriterRig& rig) {
             // Unplugging and replugging the recognised unit puts it behind the new one in the
             // list. The new unit gets the matching product and version keys, so those cannot be
             // the reason for passing it over.
             const auto recognised = rig.sim.dfu().units()[0];
             const auto unprovisioned = rig.sim.dfu().addUnit(maker(), 0xFFFF);
             unprovisioned->setKeyWords(0x02A3, {0x4D30});
             unprovisioned->setKey(0x02A4, {32, 0, 0, 0});
             rig.sim.dfu().unplug(recognised);
             rig.sim.dfu().replug(recognised);
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriterRig rig;
        sim::plugApplicationUnit(rig.sim, maker(), 0x4D30, 3, 2);
        rig.recognize();
        c.setUp(rig);
        // Goes over all units now on the channel, including one that the setup has just added.
        for (const auto& u : rig.sim.dfu().units()) u->clearWrites();
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nHandsfreeVOX ^= 1;
        EXPECT_EQ(app::WriteBasicSettings(rig.writer, edited), c.written);
        int written = 0;
        // Counts units that took at least one write, not the writes themselves.
        for (const auto& u : rig.sim.dfu().units()) written += u->writes().empty() ? 0 : 1;
        EXPECT_EQ(written, c.unitsWritten);
        // The channel has to be closed after a refusal just as after a success.
        EXPECT_FALSE(rig.sim.dfu().isOpen());
    }
}

TEST(SettingsWriter, AFailedSaveLeavesItsReasonInTheDiagnosticLog) {
    support::TraceLog trace;
    // The previous sink is kept so that it can be put back; the trace is a local object and must
    // not stay installed beyond this test.
    support::ITraceSink* const before = support::SetTraceSink(&trace);
    WriterRig rig;
    sim::plugApplicationUnit(rig.sim, maker(), 0x4D30, 3, 2);
    rig.recognize();
    rig.sim.dfu().units()[0]->setKeyWords(0x02A3, {0x4D40});
    device::CDeviceData edited = rig.state.m_data;
    edited.m_nHandsfreeVOX ^= 1;
    const bool written = app::WriteBasicSettings(rig.writer, edited);
    // Restored before the checks, because a failing ASSERT leaves the function at once and would
    // otherwise leave the sink pointing at a destroyed object.
    support::SetTraceSink(before);
    EXPECT_FALSE(written);
    const std::string log = app::DiagnosticLogText(rig.state, "", std::nullopt, rig.sim.bus(), &trace);
    const auto section = log.find("\n[Trace]\n");
    ASSERT_NE(section, std::string::npos) << log;
    // The search begins at the section's heading, so the line counts only when it stands after it.
    EXPECT_NE(log.find("writer: save: the unit is product 0x4D40, not 0x4D30\n", section), std::string::npos) << log;
}

TEST(SettingsWriter, TheUnitsVersionIsCheckedWithoutRepairingItsKeys) {
    // A unit without a version byte is compared with its product's fallback: 1.2 for 0x4D35.
    {
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D35, 1, 2);
        // The unit was plugged in as 1.2 and now loses its version key, which leaves the fallback
        // as the only way to the same version.
        unit->setKey(0x02A4, {0, 0, 0, 0});
        rig.recognize();
        ASSERT_EQ(rig.state.m_data.CompareFirmwareVersion4(1, 2, 0, 0), 0);
        unit->clearWrites();
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nHandsfreeVOX ^= 1;
        EXPECT_TRUE(app::WriteBasicSettings(rig.writer, edited));
        // Exactly one write, for the changed flag. Filling in the empty version key would add a
        // second.
        EXPECT_EQ(unit->writes().size(), 1u);
    }
    // A unit of the 0x4D10 family whose version key is empty is compared with 0x0293, and the version key is left
    // as it is.
    {
        WriterRig rig;
        auto unit = sim::plugApplicationUnit(rig.sim, maker(), 0x4D10, 3, 2);
        unit->setKey(0x02A4, {0, 0, 0, 0});
        unit->setKey(0x0293, {32, 0, 0, 0});
        rig.recognize();
        ASSERT_EQ(rig.state.m_data.CompareFirmwareVersion4(3, 2, 0, 0), 0);
        unit->clearWrites();
        device::CDeviceData edited = rig.state.m_data;
        edited.m_nIntercomVOX ^= 1;
        EXPECT_TRUE(app::WriteBasicSettings(rig.writer, edited));
        // The full list is compared, so a write to 0x02A4 or 0x0293 beside the changed flag would
        // be noticed.
        EXPECT_EQ(unit->writes(), (std::vector<Write>{{0x0298, le({edited.m_nIntercomVOX})}}));
    }
}

TEST(SettingsWriter, BothModulesOfTheTwoModuleUnitTakeTheEdrKeyOnlyWhenItChanged) {
    WriterRig rig;
    auto modules = sim::plugTwoModuleUnit(rig.sim, maker(), true);
    rig.recognize();
    for (const auto& m : modules) m->clearWrites();
    // Saved first without an edit: this succeeds and writes to neither module, so the writes found
    // later are due to the changed flag alone.
    EXPECT_TRUE(app::WriteBasicSettings(rig.writer, rig.state.m_data));
    for (const auto& m : modules) EXPECT_TRUE(m->writes().empty());

    device::CDeviceData edited = rig.state.m_data;
    edited.m_nEDR ^= 1;
    EXPECT_TRUE(app::WriteBasicSettings(rig.writer, edited));
    const auto mask = link::PsKeyEdrValue(edited.m_nEDR);
    for (const auto& m : modules)
        EXPECT_EQ(m->writes(), (std::vector<Write>{{0x00EF, Bytes(mask.begin(), mask.end())}}));
}

TEST(SettingsWriter, AProductWithoutSettingsOnTheDfuChannelIsRefused) {
    WriterRig rig;
    rig.state.m_nProductId = 0x3220;  // a Quov module: no row, and no unit of the DFU family
    rig.state.m_data.m_nProductId = 0x3220;
    EXPECT_FALSE(app::WriteBasicSettings(rig.writer, rig.state.m_data));
    // The product is refused before the channel is opened at all, so no unit can be touched.
    EXPECT_EQ(rig.sim.dfu().opens(), 0);
}

// SAVE on each settings page of a unit of the DFU channel, and of the two-module unit: the unit recognised is
// written, whatever order the channel lists the modules in; another unit of the same product and firmware in the
// place of one is told apart by its address and nothing is written, to it or to the module beside it.
TEST(SettingsWriter, TheDfuRoadWritesOnlyTheUnitsRecognisedByTheirAddress) {
    using Units = std::vector<std::shared_ptr<sim::SimDfuUnit>>;
    // The three savers share one signature, so the same list of cases can be run against each of
    // them.
    struct Page {
        const char* name;
        bool (*write)(app::SettingsWriterContext&, const device::CDeviceData&);
        void (*edit)(device::CDeviceData&);
        bool writesTheTwoModuleUnit;  // whether the page has keys of product 0x5310 to write
    };
    const Page pages[] = {
        {"settings", app::WriteBasicSettings,
         [](device::CDeviceData& d) {
             // The EDR flag is changed too because the two-module unit has a key for it; the page
             // must have something to write on both kinds of unit.
             d.m_nHandsfreeVOX ^= 1;
             d.m_nEDR ^= 1;
         },
         true},
        {"FM radio", app::WriteFmRadioSettings,
         [](device::CDeviceData& d) {
             d.m_nFMRadioRegion = 4;
             d.m_naFMRadioPreset[0] = 8750;
         },
         false},
        {"speed dial", app::WriteSpeedDialSettings, [](device::CDeviceData& d) { d.m_strSpeedDial[0] = "123"; }, true},
    };
    // Plugging the first unit in again moves it to the end of the list, which turns the order of
    // two modules round without changing either of them.
    const auto relist = [](WriterRig& rig, Units& units) {
        rig.sim.dfu().unplug(units[0]);
        rig.sim.dfu().replug(units[0]);
    };
    // The index is captured by value because the returned function is called long after this one
    // has ended. The new unit also takes the old one's place in the list of units, so later steps
    // work on the unit that is really plugged in.
    const auto replace = [](std::size_t i) {
        return
            [i](WriterRig& rig, Units& units) { units[i] = sim::replaceWithAnotherUnit(rig.sim, units[i], 0x654321); };
    };
    struct Case {
        const char* what;
        bool twoModules;
        std::function<void(WriterRig&, Units&)> change;  // after the recognition
        bool written;
        bool withoutAddressKey = false;  // the units hold no address key, before the recognition too
    };
    const Case cases[] = {
        {"the unit recognised", false, [](WriterRig&, Units&) {}, true},
        {"another unit in its place", false, replace(0), false},
        {"another address at its place once it was checked", false,
         [](WriterRig&, Units& units) {
             // The check reads the right address, and only then does the key change, so the writer
             // has to compare the address again before it writes. The unit is captured as a plain
             // pointer: a shared one would make the unit hold itself through its own callback.
             units[0]->setAfterRead([unit = units[0].get()](std::uint16_t key) {
                 if (key == 0x0001) unit->setKey(0x0001, {0x65, 0, 0x21, 0x43, 0x5B, 0, 0x0B, 0});
             });
         },
         false},
        {"a unit without the address key, recognised so", false, [](WriterRig&, Units&) {}, true, true},
        {"a unit without the address key in the place of one with it", false,
         [](WriterRig&, Units& units) { units[0]->eraseKey(0x0001); }, false},
        {"a unit with the address key in the place of one without it", false, replace(0), false, true},
        {"the two modules", true, [](WriterRig&, Units&) {}, true},
        {"the two modules listed the other way round", true, relist, true},
        {"another first module", true, replace(0), false},
        {"another second module", true, replace(1), false},
        {"another second module, listed first", true,
         [replace, relist](WriterRig& rig, Units& units) {
             // The replacement has to come first. The untouched first module is then moved behind
             // it, and the foreign module is the first one the writer meets.
             replace(1)(rig, units);
             relist(rig, units);
         },
         false},
    };
    for (const Page& page : pages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << page.name << ": " << c.what);
            WriterRig rig;
            Units units;
            if (c.twoModules) {
                const auto modules = sim::plugTwoModuleUnit(rig.sim, maker(), true);
                units.assign(modules.begin(), modules.end());
            } else {
                units.push_back(sim::plugApplicationUnit(rig.sim, maker(), 0x5050, 4, 3));
            }
            // Done before the recognition, so the recorded data has no address either.
            if (c.withoutAddressKey)
                for (const auto& u : units) u->eraseKey(0x0001);
            rig.recognize();
            c.change(rig, units);
            // Cleared after the change, so that units put in by it start with an empty record too.
            for (const auto& u : rig.sim.dfu().units()) u->clearWrites();
            device::CDeviceData edited = rig.state.m_data;
            page.edit(edited);
            EXPECT_EQ(page.write(rig.writer, edited), c.written);
            // The FM radio page on the two-module unit succeeds without writing, as that product
            // has no keys for it. Success and the presence of writes are therefore expected
            // separately.
            const bool keys = c.written && (!c.twoModules || page.writesTheTwoModuleUnit);
            // All units on the channel are held to the same expectation: after a refusal the
            // matching module beside a foreign one must be untouched too, and after a success both
            // modules must have been written.
            for (const auto& u : rig.sim.dfu().units()) EXPECT_EQ(u->writes().empty(), !keys) << u->name();
            EXPECT_FALSE(rig.sim.dfu().isOpen());
        }
    }
}
