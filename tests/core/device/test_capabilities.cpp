/*
 * Checks the default settings that a device record receives for a product id and firmware version.
 * The setup calls run on a record full of sentinel values, and changesOf compares the result with
 * a copy on which only the expected fields were written. A missing write, a wrong value and a
 * write to a field nobody listed therefore all show up as text, and an empty text means a pass.
 * TableShape looks at the defaults table itself, its row order and its links to the product list,
 * and the last test covers the copying variants, which take id and version from the source record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/device/capabilities.h"
#include "core/device/product_table.h"
#include "tests/core/device/record_fields.h"

using namespace zt::device;
using namespace zt::device::test;

namespace {

// What every call of SetupCapabilities does before the product's row.
const char* const kCleared = "W0=0 W1=0 W2=0 W3=0 W4=0 W5=0 W6=0 W7=0 W8=0 W9=0 C0=0 C1=0 C2=0 C3=0 Z0=0 Z1=0 ";
// The leading blank lets this follow a row's last item directly. assign works from left to right,
// so a field named again after this text wins: with " REGION=1" appended, REGION is first set to 0
// and ends as 1.
const char* const kFmReset =
    " REGION=0 MAGIC=22249 FREQ=0 PRESET=0 P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 P7=0 P8=0 P9=0 P10=0 RDS=0";

// Type and build matter beside major and minor because some defaults change within one release:
// 0x5510 at 1.0 type 2 expects AB=0 for build 2 and AB=1 for build 3.
struct Case {
    int id;
    int major, minor, type, build;
    // A field left out here is expected to keep its sentinel, so an empty text says that nothing
    // beyond the common clearing happens.
    std::string expected;  // the fields the product's row writes
};

// What call changes in the record d: exactly the fields given (in record_fields' notation), and the speed-dial
// numbers cleared when clearsSpeedDials.
std::string changesOf(CDeviceData d, const std::function<void(CDeviceData&)>& call, const std::string& fields,
                      bool clearsSpeedDials) {
    // The copy has to be taken before the call, as it holds the untouched values that every
    // unlisted field is compared with.
    CDeviceData expected = d;
    assign(expected, fields);
    // The speed-dial numbers are texts outside the NAME=value notation, so they need this flag of
    // their own.
    if (clearsSpeedDials) expected.m_strSpeedDial = {};
    call(d);
    return differences(d, expected);
}

// The sentinels run from 7001 to 7066 and none equals an expected default, so even a field set to
// 0 counts as a change. The record's product id stays at its sentinel, which means the row must be
// found from the id argument.
void check(const Case& c) {
    CDeviceData d = sentinelRecord();
    d.m_nFwMajor = c.major;
    d.m_nFwMinor = c.minor;
    // SetupCapabilities has no parameter for type and build; they reach it only through the record
    // and must be set before the call.
    d.m_nFwType = c.type;
    d.m_nFwBuild = c.build;
    const auto setup = [&](CDeviceData& r) { r.SetupCapabilities(c.id, c.major, c.minor); };
    EXPECT_EQ(changesOf(d, setup, kCleared + c.expected, true), "")
        << std::hex << c.id << std::dec << " at " << c.major << "." << c.minor << " type " << c.type << " build "
        << c.build;
}

}  // namespace

// Where defaults depend on the version, the cases sit on both sides of a change. For 0x4210, W2 is
// 0xEC00 at 1.1, 0xED80 at 1.2, still 0xED80 at 1.4 type 2 build 9, 0xEDA0 at 1.5 and 0xED20 from
// 1.6, with 3.0 standing for later versions.
TEST(Capabilities, DefaultsPerProductAndVersion) {
    // A std::string, because two plain literals cannot be joined with +.
    const std::string R = kFmReset;
    const Case cases[] = {
        {0, 0, 0, 0, 0, ""},
        {0x1234, 1, 0, 0, 0, ""},
        {0x3010, 1, 0, 0, 0, ""},  // catalogued, without defaults
        {0x2011, 1, 0, 0, 0, "HF=1 EDR=0 BR=1"},
        {0x2020, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 BR=1 ST=0"},
        {0x2020, 1, 1, 0, 0, "HF=1 IC=0 EDR=0 BR=1 ST=0 MH=0"},
        {0x4610, 1, 0, 0, 0, "W0=5 W1=3 W2=0xED21 W3=2" + R},
        {0x4210, 1, 0, 0, 0, "W0=5 W1=3 W2=0xEC00" + R},
        {0x4210, 1, 1, 0, 0, "W0=5 W1=3 W2=0xEC00 W3=3" + R + " REGION=1"},
        {0x4210, 1, 2, 0, 0, "W0=5 W1=3 W2=0xED80 W3=3" + R + " REGION=1"},
        {0x4210, 1, 4, 2, 9, "W0=5 W1=3 W2=0xED80 W3=3" + R + " REGION=1"},
        {0x4210, 1, 5, 0, 0, "W0=5 W1=3 W2=0xEDA0 W3=3" + R + " REGION=1"},
        {0x4210, 1, 6, 0, 0, "W0=5 W1=3 W2=0xED20 W3=2" + R + " REGION=1"},
        {0x4210, 3, 0, 0, 0, "W0=5 W1=3 W2=0xED20 W3=2" + R + " REGION=1"},
        {0x3112, 1, 0, 0, 0, "W0=0x1C21 W1=0x0583 W2=0x0066" + R},
        {0x3900, 1, 0, 0, 0, "W0=0x1C21 W1=0x0583 W4=0x0111" + R},
        {0x3142, 1, 0, 0, 0, "W0=0x1D21 W1=0x0183" + R},
        {0x3300, 1, 0, 0, 0,
         "HF=1 IC=0 VP=0 ST=0 MH=0 HDI=1 HDV=1 ASP=0 SB=0 P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 P7=0 P8=0 P9=0 P10=0 RDS=0"},
        {0x3400, 1, 0, 0, 0, "HF=1 VP=0 ST=0 AB=1 HDI=1 FSG=1 HDV=1"},
        {0x3500, 2, 1, 0, 0, ""},
        {0x3500, 2, 2, 0, 0, "W0=1"},
        {0x3560, 1, 0, 0, 0, "W0=1 W1=0x000A"},
        {0x4D05, 1, 1, 0, 0, "HF=1 EDR=0 PLC=1"},
        {0x4D55, 1, 2, 0, 0, "HF=1 EDR=0 BR=1"},
        {0x4D35, 2, 0, 0, 0, "HF=1 EDR=0 BR=1 ST=0"},
        {0x4D10, 3, 9, 0, 0, "HF=0 IC=0 EDR=0"},
        {0x4D30, 4, 0, 0, 0, "HF=1 IC=0 EDR=0 PLC=1"},
        {0x4D40, 4, 1, 0, 0, "HF=1 IC=0 EDR=0 PLC=1 BR=1 MB=1"},
        {0x4D10, 4, 2, 0, 0, "HF=1 IC=0 EDR=0 BR=1 MB=1"},
        {0x4D10, 5, 0, 0, 0, "HF=1 IC=0 EDR=0 BR=1 MB=1 ST=0"},
        {0x4D20, 4, 1, 0, 0, "HF=1 IC=0 EDR=0 PLC=1 BR=1"},
        {0x5080, 5, 3, 0, 0, "HF=1 IC=0 EDR=0 BR=1 ST=0"},
        {0x4D65, 1, 1, 0, 0, "HF=1 EDR=0 PLC=1" + R},
        {0x5050, 4, 2, 0, 0, "HF=1 IC=0 EDR=0 BR=1" + R},
        {0x4D21, 1, 0, 0, 0, "ST=1"},
        {0x5210, 1, 0, 0, 0, "TG=15 ACT=5"},
        {0x5410, 1, 0, 0, 0, "HF=1 VP=0 ST=0 AB=1 SB=0 Z0=3 J0=0 J1=0"},
        {0x5410, 1, 1, 0, 0, "HF=1 VP=0 ST=0 AB=1 HDV=0 SB=0 Z0=3 J0=0 J1=0"},
        {0x5410, 2, 0, 0, 0, "HF=1 IC=0 VP=0 ST=0 MH=0 AB=1 HDI=1 HDV=0 ASP=0 SB=0 Z0=3 J0=0 J1=0"},
        {0x5414, 1, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1 ASP=0 SB=0 Z0=3 J0=0 J1=0" + R + " RDS=1"},
        {0x5432, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 ST=0 MH=0 AB=1 HDI=1 FSG=1 HDV=1 ASP=0 SB=0 Z0=3 J0=0 J1=0" + R},
        // Product 0x5510 below 1.0 patch 3: every 1.0 release, release candidate and patches 1 and 2.
        {0x5510, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=0 C0=0x07C0" + R},
        {0x5510, 1, 0, 1, 9, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=0 C0=0x07C0" + R},
        {0x5510, 1, 0, 2, 2, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=0 C0=0x07C0" + R},
        {0x5510, 1, 0, 2, 3, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 C0=0x07C0" + R},
        {0x5510, 1, 9, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 C0=0x07C0" + R},
        {0x5510, 2, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 C0=0x07C0 C2=0x0014" + R},
        {0x5510, 2, 2, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1 C0=0x07C0 C2=0x0014" + R},
        {0x5510, 3, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 ST=0 MH=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 SB=0 C0=0x07C0 C2=0x0014" + R},
        {0x5520, 1, 0, 2, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=0 Z0=3" + R},
        {0x5520, 1, 0, 2, 1, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 Z0=3" + R},
        {0x5520, 1, 2, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 Z0=3" + R},
        {0x5520, 1, 3, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1 Z0=3" + R},
        {0x5522, 1, 0, 0, 0, "EDR=0 VP=0 BR=1 MH=0 AB=0 FSG=1" + R},
        {0x5530, 1, 4, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1 HDV=0" + R},
        {0x5552, 1, 0, 0, 0, "W0=0x1C21 W1=0x1980" + R},
        {0x5576, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 ST=0 MH=0 AB=0 HDI=1 FSG=1 HDV=0 ASP=0 SB=0 ASR=0" + R},
        {0x5580, 1, 9, 0, 0, "HF=1 IC=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1" + R},
        {0x5612, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=0" + R},
        {0x5622, 1, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 SB=0 Z0=2 J0=0 J1=0" + R},
        {0x5710, 1, 2, 0, 0, "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 FSG=1" + R},
        // Products 0x6010 to 0x6036 clear presets 1 to 6 only.
        {0x6010, 1, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 W2=0x0068 Z0=2 KD=0 REGION=0 MAGIC=22249 FREQ=0 PRESET=0 "
         "P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 RDS=1"},
        {0x6024, 1, 0, 0, 0,
         "HF=1 VP=0 ST=0 MH=0 Z0=2 KD=0 REGION=0 MAGIC=22249 FREQ=0 PRESET=0 P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 RDS=1"},
        {0x6036, 1, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 SB=0 W2=0x006B Z0=2 KD=0 AOO=1 REGION=0 MAGIC=22249 FREQ=0 "
         "PRESET=0 P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 RDS=1"},
        {0x6034, 1, 0, 0, 0,
         "HF=1 IC=0 EDR=0 VP=0 BR=1 ST=0 MH=0 AB=1 HDI=1 SB=0 W2=0x0068 Z0=2 KD=0 AOO=1 REGION=0 MAGIC=22249 FREQ=0 "
         "PRESET=0 P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 RDS=1"},
        {0x6039, 1, 0, 0, 0, "VP=0 AB=1 KD=0"},
        {0x6121, 1, 0, 0, 0, "EDR=0 BR=1 ST=0 MH=0"},
        {0x6114, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 ST=0 MH=0 AB=1 FSG=1 Z0=3" + R},
        {0x6335, 1, 0, 0, 0, "HF=1 VP=0 MH=0 HDI=1 HDV=1"},
        {0x6400, 1, 0, 0, 0, "HF=1 IC=0 EDR=0 VP=0 MH=0 AB=1 HDI=1 FSG=1 HDV=0 ASP=0 SB=0 Z0=2" + R},
        {0x6490, 1, 0, 0, 0, "HF=1 EDR=0"},
        {0x6815, 1, 0, 0, 0, "W0=3 W1=0x2200"},
    };
    for (const auto& c : cases) check(c);
}

TEST(Capabilities, TableShape) {
    const auto rows = DefaultsRows();
    // The exact count makes an added or lost row show up here even if no case above uses it.
    EXPECT_EQ(rows.size(), 116u);
    std::set<int> groups;
    int withDefaults = 0;
    for (const auto& p : Products())
        if (p.defaults != 0) {
            ++withDefaults;
            groups.insert(p.defaults);
            // The group number is itself a product id, and that product must belong to its own
            // group; a group named after a member of another one fails.
            EXPECT_EQ(FindProduct(p.defaults)->defaults, p.defaults) << "a group is named by one of its products";
        }
    EXPECT_EQ(withDefaults, 226);
    // The rows of a group stand together, their limits rise, and only the last row is open.
    const auto key = [](const VersionLimit& v) { return (v.major * 100 + v.minor) * 1000 + v.build; };
    std::map<int, std::vector<const DefaultsRow*>> byGroup;
    // No row has been seen yet, so the first one counts as the start of a group.
    int previous = -1;
    for (const auto& row : rows) {
        // A change of group must lead to one not met before. In the order A, B, A the third row
        // finds A already in the map and fails.
        if (row.group != previous) {
            EXPECT_FALSE(byGroup.count(row.group)) << std::hex << row.group;
        }
        previous = row.group;
        // The row is taken by reference in the loop, so this address is that of the table's
        // element and stays valid after the turn ends.
        byGroup[row.group].push_back(&row);
    }
    // Equal sizes, together with the membership check in the loop below, make both sets the same:
    // no group lacks rows, and no rows lack a product.
    EXPECT_EQ(byGroup.size(), groups.size());
    for (const auto& [group, list] : byGroup) {
        EXPECT_TRUE(groups.count(group)) << std::hex << group;
        // Stops before the last row, which has no limit to compare and is checked after the loop.
        // A group with a single row skips the loop.
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            EXPECT_NE(list[i]->below.kind, VersionLimit::Open) << std::hex << group;
            if (i > 0) {
                // Strictly less, so two equal limits fail too. The key puts 1.0 build 3 at 100003
                // and 1.1 build 0 at 101000, an order that holds while minor stays below 100 and
                // build below 1000.
                EXPECT_LT(key(list[i - 1]->below), key(list[i]->below)) << std::hex << group;
            }
        }
        // The open row serves versions above every limit, as 0x4210 at 3.0 needs.
        EXPECT_EQ(list.back()->below.kind, VersionLimit::Open) << std::hex << group;
    }
}

TEST(Capabilities, ResetOfTheMainRecordOnlyClears) {
    CDeviceData d = sentinelRecord();
    // The record names a product with defaults while the call passes id 0. Only the common
    // clearing may happen, so the argument decides and the FM fields keep their sentinels.
    d.m_nProductId = 0x4210;
    EXPECT_EQ(changesOf(
                  d, [](CDeviceData& r) { r.SetupCapabilities(0, 0, 0); }, kCleared, true),
              "");
}

// Presets and RDS are cleared even for id 0, and only the region depends on product and version.
// MAGIC, FREQ and PRESET are not listed and must stay, unlike in the full FM reset.
TEST(Capabilities, FmRadioDefaults) {
    struct Case {
        int id, major, minor, region;
    } cases[] = {{0x4210, 1, 0, 0}, {0x4210, 1, 1, 1}, {0x4210, 2, 0, 1}, {0x5510, 3, 0, 0}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        // Comparing addresses proves that the call returns the very record it worked on.
        const auto fm = [&](CDeviceData& r) { EXPECT_EQ(&r.SetupFmRadioDefaults(c.id, c.major, c.minor), &r); };
        const std::string fields =
            "P1=0 P2=0 P3=0 P4=0 P5=0 P6=0 P7=0 P8=0 P9=0 P10=0 RDS=0 REGION=" + std::to_string(c.region);
        // The flag is false because this call must leave the speed-dial numbers alone.
        EXPECT_EQ(changesOf(sentinelRecord(), fm, fields, false), "") << std::hex << c.id;
    }
}

TEST(Capabilities, CopiesWithDefaults) {
    CDeviceData source = sentinelRecord();
    // The copying calls get no id or version of their own, so the source has to carry them; 0x4210
    // at 1.6 has known defaults in the cases above.
    source.m_nProductId = 0x4210;
    source.m_nFwMajor = 1;
    source.m_nFwMinor = 6;

    CDeviceData withCaps;
    withCaps.CopyWithCapabilities(source);
    EXPECT_EQ(withCaps.m_nFwMinor, 6);
    // 0xED20 belongs to 1.6, whereas 1.5 would give 0xEDA0, so this also shows that the minor
    // version was used.
    EXPECT_EQ(withCaps.m_naBasicSettingWujarn[2], 0xED20);
    EXPECT_EQ(withCaps.m_nFMRadioRegion, 1);
    EXPECT_TRUE(withCaps.m_strSpeedDial[0].empty());

    CDeviceData withFm;
    withFm.CopyWithFmRadioDefaults(source);
    EXPECT_EQ(withFm.m_nFMRadioRegion, 1);
    EXPECT_EQ(withFm.m_naFMRadioPreset[9], 0);
    // The sentinel survives here, since the FM defaults alone do not write this field.
    EXPECT_EQ(withFm.m_nFMRadioMagicCode, source.m_nFMRadioMagicCode);
    EXPECT_EQ(withFm.m_naBasicSettingWujarn, source.m_naBasicSettingWujarn);
    EXPECT_EQ(withFm.m_strSpeedDial, source.m_strSpeedDial);

    CDeviceData noDials;
    noDials.CopyWithoutSpeedDials(source);
    // Settings and presets come across unchanged, with no defaults applied for 0x4210; only the
    // dial numbers are dropped.
    EXPECT_EQ(noDials.m_naBasicSettingWujarn, source.m_naBasicSettingWujarn);
    EXPECT_EQ(noDials.m_naFMRadioPreset, source.m_naFMRadioPreset);
    for (const auto& s : noDials.m_strSpeedDial) EXPECT_TRUE(s.empty());
}
