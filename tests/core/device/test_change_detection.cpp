/*
 * Checks how a device record is packed into flag words and how two records are compared, using
 * tables of product ids, firmware versions and expected answers. The tests that depend on a
 * product start from product(), and the change under test is then set directly or through assign()
 * from short NAME=value text. Product id and firmware version decide which fields take part, so
 * the same change can count for one product and be ignored for another. Two further tests pin how
 * many products of the table belong to each group.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/device/product_table.h"
#include "core/support/trace.h"
#include "tests/core/device/record_fields.h"

using namespace zt::device;
using namespace zt::device::test;

namespace {

// The default firmware 1.0 lies below the limits tested here, such as 1.1 for 0x5610 and 1.4 for
// 0x5570, so a test that wants the newer behaviour has to name the version.
CDeviceData product(int id, int major = 1, int minor = 0) {
    CDeviceData d;
    d.m_nProductId = id;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}

}  // namespace

// The upper bits are shared, and the product decides which field sets them. KD lands on bit 13 for
// 0x6028 (0x2000) but on bit 14 for 0x6038 (0x4000), and AB sets bit 10 for 0x5510 but nothing for
// product 0. The cases therefore also name fields that must be left out: 0x6038 with KD, HDV, FSG,
// ASP and SB gives 0x7000, which is bits 14, 13 and 12 for the first three and nothing for the
// last two.
TEST(FeatureWord, PerProductList) {
    struct Case {
        int id, major, minor;
        const char* values;
        unsigned word;
    } cases[] = {
        {0, 1, 0, "HF=1 IC=1 EDR=1 VP=1 PLC=1 BR=1 MB=1 ST=1 MH=1 AGC=1", 0x077F},
        {0, 1, 0, "AB=1 HDI=1 FSG=1 ASP=1 SB=1 KD=1 AOO=1", 0x0000},
        {0, 1, 0, "HDV=1", 0x2000},
        {0x2010, 1, 0, "AB=1", 0x0000},
        {0x5510, 1, 0, "AB=1", 0x0400},
        {0x5510, 1, 0, "AB=1 AGC=1", 0x0400},
        {0x5510, 1, 0, "HDI=1", 0x0000},  // list B1 below 1.1
        {0x5610, 1, 0, "HDI=1", 0x0000},
        {0x5610, 1, 1, "HDI=1", 0x0800},
        {0x3300, 1, 0, "HDI=1 FSG=1", 0x1800},
        {0x3030, 1, 0, "HDI=1 FSG=1", 0x1000},
        {0x6320, 1, 0, "HDI=1 FSG=1 AB=1", 0x0800},
        {0x5410, 1, 0, "ASP=1 SB=1 HDV=5", 0xE000},  // any nonzero value sets its bit
        {0x6028, 1, 0, "KD=1", 0x2000},
        {0x6028, 1, 0, "HDV=1 AOO=1 SB=1", 0xC000},
        {0x6020, 1, 0, "AOO=1 SB=1 KD=1", 0x2000},
        {0x6038, 1, 0, "KD=1", 0x4000},
        {0x6038, 1, 0, "KD=1 HDV=1 FSG=1 ASP=1 SB=1", 0x7000},
        {0x6038, 1, 0, "HDV=0", 0x0000},
        {0x6036, 1, 0, "ASP=1 AOO=1 SB=1 HDI=1", 0xC800},
    };
    for (const auto& c : cases) {
        CDeviceData d = product(c.id, c.major, c.minor);
        assign(d, c.values);
        EXPECT_EQ(d.PackFeatureWord(), c.word) << std::hex << c.id << " " << c.values;
    }
}

// featureLists is a set of flags, and a product that carries the flag adds 1 to the count. This
// catches a table entry that lost or gained a flag even when no case above names the product.
TEST(FeatureWord, ListSizes) {
    const std::pair<std::uint16_t, int> lists[] = {{kFeatureAudioBoost10, 79},
                                                   {kFeatureHdIntercom11, 72},
                                                   {kFeatureHdIntercom11From1_1, 7},
                                                   {kFeatureFmStationGuide12, 76},
                                                   {kFeatureSourcePriority14Blend15, 58},
                                                   {kFeatureKestlynDorrow13, 14},
                                                   {kFeatureAutoOnOff14Blend15, 5},
                                                   {kFeatureKestlynDorrow14, 2}};
    for (const auto& [list, size] : lists) {
        int n = 0;
        for (const auto& p : Products()) n += (p.featureLists & list) != 0;
        EXPECT_EQ(n, size) << list;
    }
}

// The stored 3 comes out as 1, so the field acts as a yes or no. Changing the product id alone
// brings the word back to 0 although the field still holds 3.
TEST(FeatureWord, SecondFlagWord) {
    CDeviceData d = product(0x5576);
    EXPECT_EQ(d.PackAutoStartRecordingWord(), 0);
    d.m_nAutoStartRecording = 3;
    EXPECT_EQ(d.PackAutoStartRecordingWord(), 1);
    d.m_nProductId = 0x5570;
    EXPECT_EQ(d.PackAutoStartRecordingWord(), 0);
}

TEST(FeatureWord, WritesATraceLine) {
    CDeviceData d = product(0x6038);
    d.m_nKestlynDorrow = 1;
    d.m_nHandsfreeVOX = 1;
    // Declared outside the block because the capture is destroyed at the closing brace and the
    // lines are needed after that.
    std::vector<std::string> lines;
    {
        zt::support::TraceCapture capture;
        d.PackFeatureWord();
        lines = capture.Lines(zt::support::TraceArea::Device);
    }
    d.PackFeatureWord();  // with the capture gone, nothing reaches it
    // 4001 is the packed word in hex: bit 14 for m_nKestlynDorrow on 0x6038 plus bit 0 for
    // m_nHandsfreeVOX. Comparing the whole vector also requires that the call wrote just one
    // Device line.
    EXPECT_EQ(lines, std::vector<std::string>{"APPPAPP [4001] 1\n"});
}

TEST(ChangeDetection, PartsComparedPerProductAndVersion) {
    // A change in one field per part: F, W, Z, J, C, T (two fields), S, and the FM group (a preset past the sixth,
    // the first preset and the region).
    struct Probe {
        const char* part;
        const char* change;
    } probes[] = {{"F", "HF=1"},     {"W", "W9=1"},      {"W", "W0=-1"},    {"Z", "Z1=2"},  {"J", "J1=2"},
                  {"C", "C3=2"},     {"T", "TG=17"},     {"T", "ACT=9"},    {"S", "ASR=1"}, {"FM10", "P8=9000"},
                  {"FM", "P1=9000"}, {"FM", "REGION=4"}, {"FM", "MAGIC=1"}, {"FM", "RDS=1"}};
    struct Case {
        int id, major, minor;
        std::string parts;
    } cases[] = {
        {0, 1, 0, ""},
        {0x1234, 1, 0, ""},
        {0x3010, 1, 0, ""},
        {0x2010, 1, 0, "F"},
        {0x6490, 1, 0, "F"},
        {0x4210, 1, 0, "W FM10"},
        {0x6510, 1, 0, "W FM10"},
        {0x5610, 1, 0, "F FM10"},
        {0x6900, 1, 0, "F W FM10"},
        {0x3300, 1, 0, "F W"},
        {0x6815, 1, 0, "W"},
        {0x5210, 1, 0, "T"},
        {0x5410, 1, 0, "F Z J"},
        {0x5420, 1, 0, "F Z J FM10"},
        {0x5434, 1, 0, "F W Z J FM10"},
        {0x5510, 1, 0, "F C FM10"},
        {0x6400, 1, 0, "F Z FM10"},
        {0x5570, 1, 3, "F FM10"},
        {0x5570, 1, 4, "F W FM10"},
        {0x5576, 1, 0, "F S FM10"},
        {0x5580, 2, 5, "F FM10"},
        {0x5580, 2, 6, "F W FM10"},
        {0x5622, 1, 0, "F J FM10"},
        {0x5624, 1, 1, "F J Z FM10"},
        {0x5623, 1, 0, "F FM10"},
        {0x5623, 2, 0, "F Z FM10"},
        {0x6010, 1, 0, "F W Z FM6"},
        {0x6036, 1, 0, "F W Z FM6"},
        {0x6024, 1, 0, "F Z"},
        {0x6039, 1, 0, "F W Z FM10"},
    };
    for (const auto& c : cases) {
        std::set<std::string> parts;
        // An empty parts string yields no words, so each probe must then report no change, as for
        // 0x1234.
        std::istringstream in(c.parts);
        for (std::string p; in >> p;) parts.insert(p);
        for (const auto& probe : probes) {
            const std::string part = probe.part;
            bool expected = parts.count(part) != 0;
            // FM stands for either size of the group, FM10 for the large one alone. For 0x6010,
            // marked FM6, P1=9000 must count as a change and P8=9000 must not; for an FM10 product
            // both count.
            if (part == "FM") expected = parts.count("FM10") || parts.count("FM6");
            if (part == "FM10") expected = parts.count("FM10") != 0;
            const bool fm = part.starts_with("FM");
            for (bool withFm : {false, true}) {
                const CDeviceData a = product(c.id, c.major, c.minor);
                CDeviceData b = a;
                assign(b, probe.change);
                // The conditional operator binds last here, so this reads (expected && (withFm ||
                // !fm)) ? 1 : 0. An FM probe must give 0 when the group is left out, while the
                // other probes must answer alike both times.
                EXPECT_EQ(a.IsChanged(b, withFm), expected && (withFm || !fm) ? 1 : 0)
                    << std::hex << c.id << std::dec << " " << c.major << "." << c.minor << " " << probe.change << " fm "
                    << withFm;
            }
        }
    }
}

TEST(ChangeDetection, FeatureWordDecidesNotTheFieldsBehindIt) {
    // At 1.0 both records pack to 0 although their fields differ; at 1.1 they pack to 0 and
    // 0x0800.
    CDeviceData a = product(0x5610, 1, 0);
    CDeviceData b = a;
    b.m_nHDIntercom = 1;
    EXPECT_EQ(a.IsChanged(b, true), 0);  // bit 11 is packed from 1.1 on
    a.m_nFwMinor = b.m_nFwMinor = 1;
    EXPECT_EQ(a.IsChanged(b, true), 1);
    // The firmware that decides is that of the record asked.
    CDeviceData older = product(0x5570, 1, 3);
    CDeviceData newer = product(0x5570, 1, 4);
    // W counts for 0x5570 from 1.4 on, so the same two records give 0 or 1 depending on which one
    // is asked. The comparison is not symmetric.
    newer.m_naBasicSettingWujarn[1] = 5;
    EXPECT_EQ(older.IsChanged(newer, false), 0);
    EXPECT_EQ(newer.IsChanged(older, false), 1);
}

TEST(ChangeDetection, ProductsWithParts) {
    int n = 0;
    for (const auto& p : Products()) n += p.change.parts != 0;
    EXPECT_EQ(n, 228);
}

// The result is this record's value minus the other's at the first unequal index: index 3 gives 5
// - 7 = -2, and index 7, which would give 100, is not reached.
TEST(ChangeDetection, WordComparisonsReturnTheFirstDifference) {
    CDeviceData a, b;
    EXPECT_EQ(a.CompareBasicWords(b), 0);
    a.m_naBasicSettingWujarn[3] = 5;
    a.m_naBasicSettingWujarn[7] = 100;
    b.m_naBasicSettingWujarn[3] = 7;
    EXPECT_EQ(a.CompareBasicWords(b), -2);
    a.m_naBasicSettingZandrelVOXSensitivity[1] = 4;
    EXPECT_EQ(a.CompareZandrelVoxWords(b), 4);
    b.m_naBasicSettingJovrakSmartVolumeControl[0] = 3;
    EXPECT_EQ(a.CompareJovrakVolumeWords(b), -3);
    // INT_MIN - 1 does not fit in an int, so the test asks for the sign alone. A subtraction that
    // wrapped round would come out positive and fail.
    a.m_naBasicSettingJexavoCamera[3] = INT_MIN;
    b.m_naBasicSettingJexavoCamera[3] = 1;
    EXPECT_LT(a.CompareCameraWords(b), 0);
}
