/*
 * Checks the code that turns a unit's numbered PS keys into settings and back, against tables of
 * products, firmware versions and exact key bytes. The plan and decoding tests call free functions
 * and need no unit. The PsKeyStore tests seed keys in a simulated unit, run one read or write
 * through the transport, then compare the returned values and the unit's own log of reads or
 * writes. A plan chosen by product and version decides which keys are touched, so moving a version
 * limit can show up in the plan tables and in the logged traffic alike. Keys and logs belong to
 * the unit, so the looped cases build a new one each time.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/device/device_data.h"
#include "core/link/dfu/ps_keys.h"
#include "sim/sim_dfu_channel.h"

using namespace zt;
using link::PsKeyReadPlan;
using link::PsKeyValue;
using link::PsKeyWritePlan;
using Bytes = std::vector<std::uint8_t>;
using Write = sim::SimDfuUnit::Write;

namespace {

// A connected unit and the key requests on it.
struct Connected {
    // Declaration order matters here: the unit is added to the channel, the USB side is built on
    // the channel and the key store on the transport, so each member must come after the one it
    // uses. Destruction then runs in reverse.
    sim::SimDfuChannel channel;
    // The unit is added with 0x4D10 in every test, even when a case passes another product to the
    // key calls; the product under test is the call's argument.
    std::shared_ptr<sim::SimDfuUnit> unit = channel.addUnit(0x0A12, 0x4D10);
    link::DFUTransportUSB usb{channel};
    link::DFUTransportCOM transport;
    link::PsKeyStore keys{transport};

    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    // If a connection step fails, the test is marked failed but its body still runs.
    Connected() {
        EXPECT_TRUE(usb.init());
        EXPECT_TRUE(link::DFURequestsUSB::ConnectDevice(usb, unit->internalPath(), transport));
    }
};

// Puts each value down as a 16-bit word, low byte first, and drops higher bits: 0x12345 becomes 45
// 23. Expected writes rely on this cut for record fields wider than a word.
Bytes words(std::initializer_list<int> list) {
    Bytes bytes;
    for (int w : list) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
    }
    return bytes;
}

// What a settings read leaves in its four outputs.
struct ReadBack {
    // The initial contents matter as much as the results: a test can put marker values in here and
    // see which outputs a failed read overwrites and which it leaves.
    link::PsFeatureValues features;
    link::PsFmRecord fm;
    std::array<std::string, 3> dials;
    std::string address;
};

// Takes the starting values by copy, lets the store change them in place and returns them, so the
// caller's own copy stays as it was. The product goes in twice, as the first and the third
// argument.
ReadBack readSettings(Connected& unit, int product, const link::PsFirmwareVersion& version, ReadBack start = {}) {
    unit.keys.ReadSettings(product, version, product, start.features, start.fm, start.dials, start.address);
    return start;
}

// Builds an expected value from only the fields that differ from a default PsFeatureValues. Each
// entry pairs a pointer to a member with its value, so fields left out are still compared, at
// their defaults.
link::PsFeatureValues featureValues(std::initializer_list<std::pair<int link::PsFeatureValues::*, int>> set) {
    link::PsFeatureValues values;
    for (const auto& [field, value] : set) values.*field = value;
    return values;
}

// A number fills a fixed 40 bytes: up to 20 characters, each as a word whose high byte is zero.
// Longer numbers are cut at 20, which leaves no terminating zero word; shorter ones are padded
// with zeros, and an empty one is all zeros.
Bytes speedDialBytes(const std::string& number) {
    Bytes bytes(40, 0);
    for (std::size_t i = 0; i < number.size() && i < 20; ++i) bytes[2 * i] = static_cast<std::uint8_t>(number[i]);
    return bytes;
}

}  // namespace

TEST(PsKeyReadPlan, GroupsByProductAndVersion) {
    // Masks for runs of feature bits: 0x003F is bits 0 to 5, 0x007F bits 0 to 6. A row such as
    // b0to6 | b8 therefore means 0x017F.
    constexpr std::uint16_t b0to5 = 0x003F, b0to6 = 0x007F, b8 = 0x0100, b9 = 0x0200, b10 = 0x0400;
    struct Case {
        int product, major, minor;
        bool legacy;
        std::uint16_t bits;
        bool older, dials, fm, transmit;
        // Values the feature bits take when the word cannot be read; 0x0071 sets bits 0, 4, 5 and
        // 6. Rows that leave this out get that value. The 0x4D21 row adds bit 8, its only feature
        // bit, so a failed read gives 1 there.
        std::uint16_t defaults = 0x0071;
    };
    // Several products appear on both sides of a version limit. 0x4D10 uses the legacy keys at
    // 3.9, the feature word from 4.0 and speed dials at 4.3 but not at 4.2; 0x2020 gains bit 9
    // between 1.0 and 1.1. The unknown 0x1234 gets a plan that reads nothing, with the usual
    // defaults.
    const Case cases[] = {
        {0x4D10, 3, 9, true, 0, false, false, false, false},
        {0x4D10, 4, 0, false, b0to6, false, false, false, false},
        {0x4D10, 4, 2, false, b0to6, false, false, false, false},
        {0x4D10, 4, 3, false, b0to6, false, true, false, false},
        {0x5080, 5, 0, false, b0to6 | b8, false, true, false, false},
        {0x5040, 3, 2, true, 0, false, false, true, false},
        {0x5050, 5, 1, false, b0to6 | b8, false, true, true, false},
        {0x6000, 1, 0, false, 0x007D | b8, false, true, false, false},
        {0x4D21, 1, 0, false, b8, false, true, false, false, 0x0171},
        {0x5011, 1, 0, false, b0to6 | b8, false, true, false, false},
        {0x4040, 1, 0, false, b0to6 | b8 | b9, false, false, false, false},
        {0x2020, 1, 0, false, b0to6 | b8, false, true, false, false},
        {0x2020, 1, 1, false, b0to6 | b8 | b9, false, true, false, false},
        {0x6121, 1, 0, false, 0x007C | b8 | b9, false, true, false, false},
        {0x4112, 1, 0, false, b0to6, false, true, false, false},
        {0x4120, 1, 0, false, b0to6 | b8 | b9 | b10, false, true, false, false},
        {0x6490, 1, 0, false, 0x0005, false, true, false, false},
        {0x6430, 1, 0, false, 0x0001, false, true, false, false},
        {0x4D35, 1, 2, false, b0to5, true, false, false, false},
        {0x4D55, 1, 3, false, b0to5, true, true, false, false},
        {0x4D35, 2, 0, false, b0to5 | b8, true, true, false, false},
        {0x4D45, 1, 2, false, b0to5, false, false, true, false},
        {0x4D65, 2, 0, false, b0to5 | b8, false, true, true, false},
        {0x4D05, 1, 0, false, b0to5, false, false, false, false},
        {0x4D85, 1, 0, false, b0to5 | b8, false, true, true, false},
        {0x4030, 1, 0, false, b0to5, false, false, false, false},
        {0x4021, 1, 0, false, 0x0001, false, false, false, false},
        {0x5210, 1, 0, false, 0, false, false, false, true},
        {0x3010, 1, 0, false, 0, false, false, false, false},
        {0x3020, 1, 0, false, 0, false, false, false, false},
        {0x5310, 1, 0, false, 0, false, false, false, false},
        {0x1234, 9, 9, false, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Starts from a default plan, so a field that is not assigned below is expected to keep
        // its default.
        PsKeyReadPlan expected;
        expected.legacyVoxAndEdr = c.legacy;
        expected.featureBits = c.bits;
        expected.featureDefaults = c.defaults;
        expected.olderGenerationStep = c.older;
        expected.speedDials = c.dials;
        expected.fmRecord = c.fm;
        expected.transmitKeys = c.transmit;
        EXPECT_EQ(link::GetPsKeyReadPlan(c.product, c.major, c.minor), expected)
            << std::hex << c.product << " " << std::dec << c.major << "." << c.minor;
    }
}

TEST(PsKeyWritePlan, GroupsByProductAndRecordVersion) {
    struct Case {
        int product, major, minor;
        // Rows fill this by position, so reordering the bool fields of PsKeyWritePlan would change
        // what each row means without a compile error.
        PsKeyWritePlan expected;  // legacy, feature, dials, fm, transmit
    };
    // The version here is the one in the record being written. An empty plan, as for 0x5310 and
    // 0x3020, means no key is written at all.
    const Case cases[] = {
        {0x4D10, 3, 9, {true, false, false, false, false}},
        {0x4D10, 4, 2, {false, true, false, false, false}},
        {0x4D10, 4, 3, {false, true, true, false, false}},
        {0x5040, 3, 0, {true, false, false, true, false}},
        {0x5050, 5, 0, {false, true, true, true, false}},
        {0x6000, 1, 0, {false, true, true, false, false}},
        {0x4D21, 1, 0, {false, true, true, false, false}},
        {0x4040, 1, 0, {false, true, false, false, false}},
        {0x4D05, 1, 3, {false, true, false, false, false}},
        {0x4D35, 1, 4, {false, true, true, false, false}},
        {0x4D65, 1, 3, {false, true, false, true, false}},
        {0x4D85, 1, 0, {false, true, true, true, false}},
        {0x4021, 1, 0, {false, true, false, false, false}},
        {0x5210, 1, 0, {false, false, false, false, true}},
        {0x5310, 1, 0, {}},
        {0x3020, 1, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(link::GetPsKeyWritePlan(c.product, c.major, c.minor), c.expected)
            << std::hex << c.product << " " << std::dec << c.major << "." << c.minor;
}

TEST(PsKeys, DefaultVersionTable) {
    // Versions are packed as major times ten plus minor, so 33 stands for 3.3. Zero means the
    // table has no entry, which is the answer for 0x4D10 as well as for the unknown 0x9999.
    const std::pair<int, int> cases[] = {{0x2010, 10}, {0x6490, 10}, {0x5310, 10}, {0x4D35, 12}, {0x4D65, 20},
                                         {0x5010, 32}, {0x5020, 33}, {0x5030, 41}, {0x5080, 42}, {0x4D50, 50},
                                         {0x5061, 52}, {0x4D10, 0},  {0x9999, 0}};
    for (const auto& [product, v] : cases) EXPECT_EQ(link::DefaultPsFirmwareVersion(product), v) << std::hex << product;
}

TEST(PsKeys, AddressTextsAndDeviceName) {
    // The text takes bytes 7, 6 and 4 for the part before the bracket and bytes 0, 3 and 2 for the
    // part inside. Bytes 1 and 5 hold EE so that using either by mistake would show in the text.
    const std::array<std::uint8_t, 8> address{0x12, 0xEE, 0x56, 0x34, 0x78, 0xEE, 0xBC, 0x9A};
    EXPECT_EQ(link::FormatBdAddress(address), (link::BdAddressTexts{"9ABC78[123456]", "123456"}));

    Bytes cut(256, 'A');
    cut[5] = 0;
    // A name ends at its first zero byte or, without one, at the end of the data. Each byte is one
    // Latin-1 character, so E9 grows to the two UTF-8 bytes C3 A9, and an input of C3 A9 grows to
    // four bytes instead of being passed through.
    const std::pair<Bytes, std::string> names[] = {
        {Bytes(256, 'A'), std::string(256, 'A')},  // no zero byte: all 256
        {cut, "AAAAA"},
        {Bytes{'Q', 0xE9, 0, 'x'}, "Q\xC3\xA9"},  // Latin-1
        {Bytes{0xC3, 0xA9}, "\xC3\x83\xC2\xA9"},  // also bytes that would be UTF-8
        {Bytes{0, 'A'}, ""},
        {Bytes{}, ""},
    };
    for (const auto& [bytes, name] : names)
        EXPECT_EQ(link::DecodeDeviceName(bytes), name) << testing::PrintToString(bytes);
}

TEST(PsKeys, EdrHasOneSense) {
    // The field is 1 while EDR is off: only the on pattern reads as 0.
    EXPECT_EQ(link::EdrFromPsKey(link::EdrOnPattern), 0);
    EXPECT_EQ(link::EdrFromPsKey(link::EdrOffPattern), 1);
    // An answered key with neither pattern counts as EDR off. That differs from a key that cannot
    // be read, which LegacyVoxAndEdrKeys expects to give 0, meaning on.
    EXPECT_EQ(link::EdrFromPsKey(std::array<std::uint8_t, 8>{}), 1);
    EXPECT_EQ(link::PsKeyEdrValue(0), link::EdrOnPattern);
    EXPECT_EQ(link::PsKeyEdrValue(1), (std::array<std::uint8_t, 8>{0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83}));
    // What the settings page writes for a field reads back as that field.
    for (int field : {0, 1}) EXPECT_EQ(link::EdrFromPsKey(link::PsKeyEdrValue(field)), field);
}

TEST(PsKeys, UsbIdsAndHardwareGenerationValues) {
    // The ids are stored low byte first, so 0x2F7A becomes 7A 2F. Key 0x02CB holds the product id
    // with its top bit set: 0x4D30 becomes 0xCD30, stored as 30 CD. Comparing whole vectors fixes
    // the order of the six keys too.
    EXPECT_EQ(link::PsKeyUsbIds(0x2F7A, 0x4D30), (std::vector<PsKeyValue>{{0x02BE, {0x7A, 0x2F}},
                                                                          {0x02BF, {0x30, 0x4D}},
                                                                          {0x02CB, {0x30, 0xCD}},
                                                                          {0x02BD, {0xFF, 0, 1, 0, 1, 0}},
                                                                          {0x02C7, {0xFF, 0, 1, 0, 1, 0}},
                                                                          {0x02D4, {0xFF, 0, 1, 0, 1, 0}}}));

    // Only key 0x0031 is checked for its length and last byte, since these differ between product
    // groups; every other key in a set must hold exactly one word.
    struct Case {
        int product;
        std::vector<std::uint16_t> keys;
        std::size_t key0031Bytes;
        std::uint8_t lastByte0031;
    };
    const std::vector<std::uint16_t> all{0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242};
    const Case cases[] = {
        {0x5050, {0x0017, 0x0021, 0x0031}, 30, 0x10},
        {0x4D85, all, 30, 0x08},
        {0x4D20, all, 60, 0x10},
        {0x6110, all, 50, 0x0A},
        {0x6120, all, 38, 0x10},
    };
    for (const Case& c : cases) {
        const auto* values = link::HardwareGenerationKeySet(c.product);
        // A null pointer means the product has no key set, as for 0x4D21 below. ASSERT stops the
        // test here because the next lines dereference the pointer.
        ASSERT_NE(values, nullptr) << std::hex << c.product;
        std::vector<std::uint16_t> keys;
        for (const auto& v : *values) {
            keys.push_back(v.key);
            if (v.key == 0x0031) {
                EXPECT_EQ(v.value.size(), c.key0031Bytes) << std::hex << c.product;
                EXPECT_EQ(v.value.back(), c.lastByte0031) << std::hex << c.product;
            } else {
                EXPECT_EQ(v.value.size(), 2u);
            }
        }
        // Keys are collected in table order, so this checks the order as well as the selection.
        EXPECT_EQ(keys, c.keys) << std::hex << c.product;
    }
    const auto* group1 = link::HardwareGenerationKeySet(0x4D15);
    EXPECT_EQ((*group1)[0].value, (Bytes{0x10, 0x00}));
    EXPECT_EQ(link::HardwareGenerationKeySet(0x4D21), nullptr);
    EXPECT_EQ(link::OlderGenerationKeyValue().value.size(), 60u);
    EXPECT_EQ(link::OlderGenerationKeyValue().value[1], 0x2A);
}

TEST(PsKeyStore, FirmwareVersionFromTheVersionKeys) {
    struct Case {
        int product;
        std::optional<Bytes> versionKey;  // 0x02A4
        std::optional<int> legacyKey;  // 0x0293 byte 0
        link::PsFirmwareVersion expected;
        // Reading the version can itself write: in the marked rows the store resets key 0x02A4 to
        // four zero bytes. Both are 0x4D10 rows where the version comes from the legacy key
        // instead, such as 42 against a legacy 30, which gives 3.0.
        bool versionKeyCleared;
    };
    // Byte 0 of the version key packs major and minor, and bytes 3 and 2 give the last two fields:
    // 43, 0, 2, 1 reads as 4.3.1.2. Product 0x3020 instead takes all four bytes in reverse. A zero
    // byte 0 makes 0x5010 fall back to its default 3.2 and ignore the other bytes. When 0x4D10
    // answers its legacy key, the last two fields are zero.
    const Case cases[] = {
        {0x4D10, Bytes{42, 0, 5, 1}, 30, {3, 0, 0, 0}, true},
        {0x4D10, Bytes{32, 0, 5, 1}, 30, {3, 2, 0, 0}, false},
        {0x4D10, Bytes{42, 0, 5, 1}, 3, {4, 2, 0, 0}, false},
        {0x4D10, Bytes{42, 0, 5, 1}, 32, {4, 2, 0, 0}, false},
        {0x4D10, Bytes{42, 0, 5, 1}, std::nullopt, {4, 2, 1, 5}, false},
        {0x4D10, std::nullopt, 2, {0, 2, 0, 0}, false},
        {0x4D10, Bytes{0, 0, 5, 1}, 25, {2, 5, 0, 0}, true},
        {0x4D10, std::nullopt, std::nullopt, {3, 0, 0, 0}, false},
        {0x4D30, std::nullopt, std::nullopt, {4, 2, 0, 0}, false},
        {0x4D40, std::nullopt, std::nullopt, {4, 3, 0, 0}, false},
        {0x5010, Bytes{43, 0, 2, 1}, 30, {4, 3, 1, 2}, false},
        {0x5010, std::nullopt, std::nullopt, {3, 2, 0, 0}, false},
        {0x5010, Bytes{0, 9, 9, 9}, std::nullopt, {3, 2, 0, 0}, false},
        {0x3020, Bytes{4, 3, 2, 1}, std::nullopt, {1, 2, 3, 4}, false},
        {0x3020, std::nullopt, std::nullopt, {1, 0, 1, 0}, false},
        {0x1234, std::nullopt, std::nullopt, {0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // A new unit for each case keeps seeded keys and logged writes from reaching the next row.
        // A key that is not set makes its read fail.
        Connected unit;
        if (c.versionKey) unit.unit->setKey(0x02A4, *c.versionKey);
        if (c.legacyKey) unit.unit->setKey(0x0293, {static_cast<std::uint8_t>(*c.legacyKey), 0, 0, 0});
        EXPECT_EQ(unit.keys.ReadFirmwareVersion(c.product), c.expected) << std::hex << c.product;
        const std::vector<Write> cleared{{0x02A4, {0, 0, 0, 0}}};
        // Compares the whole log, so a row that expects no clearing also fails on any other write.
        EXPECT_EQ(unit.unit->writes(), c.versionKeyCleared ? cleared : std::vector<Write>{}) << std::hex << c.product;
    }
}

// The version as a unit back from its update tells it: a version key that answers with version 0 (as an update
// leaves it that clears it) gives what recognition gives; only a unit whose version keys both stay silent tells
// nothing.
TEST(PsKeyStore, FirmwareVersionAsToldIsRecognitionsUnlessNoVersionKeyAnswers) {
    struct Case {
        int product;
        std::optional<Bytes> versionKey;  // 0x02A4
        std::optional<int> legacyKey;  // 0x0293 byte 0
        std::optional<link::PsFirmwareVersion> expected;
    };
    // The last two rows are where this differs from ReadFirmwareVersion, which gives 0x4D10 the
    // default 3.0 when neither key answers. A version byte of 0 does count as an answer and leads
    // to the default, such as 3.3 for 0x5020.
    const Case cases[] = {
        {0x5020, Bytes{0, 0, 0, 0}, std::nullopt, link::PsFirmwareVersion{3, 3, 0, 0}},
        {0x5060, Bytes{0, 0, 0, 0}, std::nullopt, link::PsFirmwareVersion{4, 2, 0, 0}},
        {0x4D10, Bytes{0, 0, 0, 0}, 33, link::PsFirmwareVersion{3, 3, 0, 0}},
        {0x4D10, Bytes{0, 0, 0, 0}, std::nullopt, link::PsFirmwareVersion{3, 0, 0, 0}},
        {0x5020, Bytes{43, 0, 2, 1}, std::nullopt, link::PsFirmwareVersion{4, 3, 1, 2}},
        {0x4D10, std::nullopt, 33, link::PsFirmwareVersion{3, 3, 0, 0}},
        {0x5020, std::nullopt, std::nullopt, std::nullopt},
        {0x4D10, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Connected unit;
        if (c.versionKey) unit.unit->setKey(0x02A4, *c.versionKey);
        if (c.legacyKey) unit.unit->setKey(0x0293, {static_cast<std::uint8_t>(*c.legacyKey), 0, 0, 0});
        EXPECT_EQ(unit.keys.ReadFirmwareVersionAsTold(c.product), c.expected) << std::hex << c.product;
        // This variant must leave the unit untouched, even where version key 0 meets a legacy
        // value, a combination for which ReadFirmwareVersion clears the key.
        EXPECT_TRUE(unit.unit->writes().empty());
    }
}

TEST(PsKeyStore, LegacyVoxAndEdrKeys) {
    for (bool edrOn : {true, false}) {
        Connected unit;
        // The two VOX keys get different values so that swapping them would be noticed.
        unit.unit->setKey(0x0298, words({1}));
        unit.unit->setKey(0x0299, words({0}));
        const auto& pattern = edrOn ? link::EdrOnPattern : link::EdrOffPattern;
        unit.unit->setKey(0x00EF, {pattern.begin(), pattern.end()});
        const auto features = readSettings(unit, 0x4D10, {3, 2, 0, 0}).features;
        EXPECT_EQ(features.intercomVox, 1);
        EXPECT_EQ(features.handsfreeVox, 0);
        EXPECT_EQ(features.edr, edrOn ? 0 : 1);
        // Version 3.2 selects the legacy plan: exactly these three keys are read, in this order,
        // and the feature word 0x028E is not requested.
        EXPECT_EQ(unit.unit->reads(), (std::vector<std::uint16_t>{0x0298, 0x0299, 0x00EF}));
    }
    // A key that cannot be read leaves EDR on, as on a new unit.
    Connected unit;
    EXPECT_EQ(readSettings(unit, 0x4D10, {3, 2, 0, 0}).features.edr, 0);
}

TEST(PsKeyStore, FeatureWordBitsAndTheirDefaults) {
    using F = link::PsFeatureValues;
    struct Case {
        const char* what;
        int product, major;
        std::optional<int> key;  // word 0 of key 0x028E; nothing: the read fails
        F expected;
    };
    // The first row's word is 0x0105, so bits 0, 2 and 8 come back as 1. On a failed read the
    // plan's bits are masked with its defaults: 0x007F and 0x0071 leave bits 0, 4, 5 and 6, the
    // four ones of the last row, while 0x0100 and 0x0171 leave only sidetone.
    const Case cases[] = {
        {"bits 0, 2 and 8 read", 0x5010, 5, 0x0104 | 0x0001,
         featureValues({{&F::handsfreeVox, 1}, {&F::edr, 1}, {&F::sidetone, 1}})},
        // 0x4D21 takes only bit 8, which reads 1 when the key fails; handsfree VOX stays 0.
        {"only bit 8, failed", 0x4D21, 1, std::nullopt, featureValues({{&F::sidetone, 1}})},
        {"bits 0 to 6, failed", 0x4D10, 4, std::nullopt,
         featureValues({{&F::handsfreeVox, 1}, {&F::plc, 1}, {&F::bitpoolRate, 1}, {&F::microphoneBoost, 1}})},
    };
    for (const Case& c : cases) {
        Connected unit;
        if (c.key) unit.unit->setKey(0x028E, words({*c.key, 0}));
        F expected = c.expected;
        // This flag tells values the unit gave from values filled in after a failed read, which
        // otherwise look the same.
        expected.featureWordAnswered = c.key.has_value();
        EXPECT_EQ(readSettings(unit, c.product, {c.major, 0, 0, 0}).features, expected) << c.what;
    }
}

TEST(PsKeyStore, FmRecordIsTakenOrRepaired) {
    struct Case {
        std::optional<int> magic;  // nothing: the read fails
        int expectedMagic;
        int expectedFrequency;
        bool repaired;
    };
    // Both magic values are accepted and kept as read. An unknown one resets the record in memory
    // and on the unit. A failed read gives the same reset values but writes nothing, so a record
    // that could not be read is not overwritten.
    const Case cases[] = {{0x66E9, 0x66E9, 9010, false},
                          {0x56E9, 0x56E9, 9010, false},
                          {0x1234, 0x56E9, 0, true},
                          {std::nullopt, 0x56E9, 0, false}};
    for (const Case& c : cases) {
        Connected unit;
        if (c.magic)
            unit.unit->setKey(0x029F, words({*c.magic, 9010, 2, 8750, 8800, 0, 0, 0, 0, 0, 0, 0, 10800, 1, 4}));
        const auto fm = readSettings(unit, 0x4D85, {1, 0, 0, 0}).fm;
        EXPECT_EQ(fm.magic, c.expectedMagic);
        EXPECT_EQ(fm.frequency, c.expectedFrequency);
        // The record is 15 words: magic, frequency, current preset, ten presets, RDS and region.
        // Checking the first and last preset shows that all ten are taken before RDS and region.
        if (c.magic && !c.repaired) {
            EXPECT_EQ(fm.presets[0], 8750);
            EXPECT_EQ(fm.presets[9], 10800);
            EXPECT_EQ(fm.rds, 1);
            EXPECT_EQ(fm.region, 4);
        }
        // A repaired record is 30 bytes of zeros apart from the magic 0x56E9, low byte first.
        Bytes reset(30, 0);
        reset[0] = 0xE9;
        reset[1] = 0x56;
        const std::vector<Write> repair{{0x029F, reset}};
        EXPECT_EQ(unit.unit->writes(), c.repaired ? repair : std::vector<Write>{});
    }
}

TEST(PsKeyStore, SpeedDialsAndTransmitKeys) {
    Connected unit;
    unit.unit->setKey(0x2280, speedDialBytes("+4912345"));
    unit.unit->setKey(0x2282, speedDialBytes("112"));
    ReadBack start;
    // The old values show that a key that cannot be read, here 0x2281, empties its number and does
    // not leave the previous one in place.
    start.dials = {"old", "old", "old"};
    EXPECT_EQ(readSettings(unit, 0x4D75, {1, 0, 0, 0}, start).dials,
              (std::array<std::string, 3>{"+4912345", "", "112"}));

    struct Case {
        std::optional<int> gain, timeoutMs;
        int expectedGain, expectedTimeout;
    };
    // The key holds milliseconds and the field seconds. Values from 3000 to 60000 are converted,
    // while 2999 and 61000 fall outside and give 5, as does a failed read. A gain of 13 becomes
    // 12, 14 and 16 become 15, 17 stays, and an unread gain is 15.
    const Case cases[] = {{13, 2999, 12, 5},
                          {14, 3000, 15, 3},
                          {16, 60000, 15, 60},
                          {17, 61000, 17, 5},
                          {std::nullopt, std::nullopt, 15, 5}};
    for (const Case& c : cases) {
        Connected radio;
        if (c.gain) radio.unit->setKey(0x02AC, words({*c.gain}));
        if (c.timeoutMs) radio.unit->setKey(0x02AA, words({*c.timeoutMs}));
        const auto values = readSettings(radio, 0x5210, {1, 0, 0, 0}).features;
        EXPECT_EQ(values.radioTransmitGain, c.expectedGain);
        EXPECT_EQ(values.audioChannelTimeout, c.expectedTimeout);
    }
}

TEST(PsKeyStore, OlderGenerationStepWritesOnlyFromAnAddressReadBack) {
    // Product 0x4D35 is of the newer generation above the lower address 2DD49E.
    struct Case {
        std::optional<std::uint8_t> lowestByte;  // of the lower address 2DD4xx; nothing: the read fails
        bool written;
    };
    const Case cases[] = {{0x9E, true}, {0x9F, false}, {std::nullopt, false}};
    for (const Case& c : cases) {
        Connected unit;
        // Bytes 0, 3 and 2 form the lower address, so 9E gives 2DD49E, exactly on the limit and
        // still older hardware, and 9F is the first newer one.
        if (c.lowestByte) unit.unit->setKey(0x0001, {0x2D, 0, *c.lowestByte, 0xD4, 0x5B, 0, 0x0B, 0});
        ReadBack start;
        // A marker that must survive when the address cannot be read. In that case the step writes
        // nothing either, since the generation is unknown.
        start.address = "before";
        const std::string address = readSettings(unit, 0x4D35, {1, 2, 0, 0}, start).address;
        EXPECT_EQ(address, !c.lowestByte ? "before" : *c.lowestByte == 0x9E ? "000B5B[2DD49E]" : "000B5B[2DD49F]");
        const std::vector<Write> older{{0x0031, link::OlderGenerationKeyValue().value}};
        EXPECT_EQ(unit.unit->writes(), c.written ? older : std::vector<Write>{});
    }
}

TEST(PsKeyStore, HardwareGenerationNeedsAnAddressThatWasRead) {
    // Product 0x4D10 is of the newer generation above the lower address 2C9BD1; 0x4D21 has no key set.
    std::vector<Write> newer;
    // The expected writes come from the same table the store uses, so this test covers when and in
    // which order they go out; the bytes themselves are checked in
    // UsbIdsAndHardwareGenerationValues.
    for (const auto& v : *link::HardwareGenerationKeySet(0x4D10)) newer.push_back({v.key, v.value});
    struct Case {
        int product;
        std::optional<std::string> lowerAddress;  // nothing: the address was not read
        bool written;
    };
    const Case cases[] = {
        {0x4D10, std::nullopt, false},
        {0x4D10, "2C9BD1", false},
        {0x4D21, "FFFFFF", false},
        {0x4D10, "2C9BD2", true},
    };
    for (const Case& c : cases) {
        Connected unit;
        std::optional<link::BdAddressTexts> address;
        // Only the lower address decides; the full text is a dummy to show that it plays no part.
        if (c.lowerAddress) address = link::BdAddressTexts{"x", *c.lowerAddress};
        // Writing nothing is also a success, whether the address is unread, the hardware is older
        // or the product has no set.
        EXPECT_TRUE(unit.keys.WriteHardwareGeneration(c.product, address));
        EXPECT_EQ(unit.unit->writes(), c.written ? newer : std::vector<Write>{})
            << std::hex << c.product << " " << c.lowerAddress.value_or("unread");
    }
}

TEST(PsKeyStore, RecordWritesInOrderWithTheirBytes) {
    device::CDeviceData record;
    record.m_nHandsfreeVOX = 1;
    // Some fields are deliberately too large for their keys. This one is written as 0x2345, the
    // last preset 0x18000 as 0x8000, and the 22-character speed dial loses its last two
    // characters.
    record.m_nIntercomVOX = 0x12345;
    record.m_nSidetone = 1;
    record.m_strSpeedDial = {"0123456789012345678901", "5", ""};
    record.m_nFMRadioMagicCode = 0x56E9;
    record.m_nFMRadioCurrentFrequency = 9010;
    record.m_nFMRadioCurrentPreset = 3;
    record.m_naFMRadioPreset = {8750, 8800, 8900, 9000, 9100, 9200, 9300, 9400, 9500, 0x18000};
    record.m_nFMRadioRDS = 1;
    record.m_nFMRadioRegion = 4;
    record.m_nRadioTransmitGain = 17;
    // Written in milliseconds: 70 seconds is 70000, of which the key gets the low 16 bits, 4464.
    record.m_nAudioChannelTimeout = 70;

    // Takes the expected word from the record's own packing, with the product id set as the loop
    // below sets it. The test therefore checks that this word is sent with a zero word after it,
    // not how the bits are packed.
    const auto feature = [&](int product) {
        device::CDeviceData r = record;
        r.m_nProductId = product;
        return Write{0x028E, words({r.PackFeatureWord(), 0})};
    };
    // All three numbers are written each time, the empty one as 40 zero bytes, which clears
    // whatever number the unit held.
    const std::vector<Write> dials{
        {0x2280, speedDialBytes("01234567890123456789")}, {0x2281, speedDialBytes("5")}, {0x2282, speedDialBytes("")}};
    const Write fmRecord{0x029F,
                         words({0x56E9, 9010, 3, 8750, 8800, 8900, 9000, 9100, 9200, 9300, 9400, 9500, 0x8000, 1, 4})};
    const auto join = [](std::initializer_list<std::vector<Write>> parts) {
        std::vector<Write> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };

    struct Case {
        int product, major, minor;
        std::vector<Write> expected;
    };
    // Rows fix the order on the wire: the feature word, then the speed dials, then the FM record.
    // In the legacy row the intercom VOX key 0x0298 comes before the handsfree key 0x0299.
    const Case cases[] = {
        {0x4D10, 3, 9, {{0x0298, words({0x2345})}, {0x0299, words({1})}}},
        {0x4D10, 4, 2, {feature(0x4D10)}},
        {0x4D10, 4, 3, join({{feature(0x4D10)}, dials})},
        {0x5040, 4, 3, join({{feature(0x5040)}, dials, {fmRecord}})},
        {0x4D05, 1, 3, {feature(0x4D05)}},
        {0x4D15, 1, 4, join({{feature(0x4D15)}, dials, {fmRecord}})},
        {0x5210, 1, 0, {{0x02AC, words({17})}, {0x02AA, words({70000 & 0xFFFF})}}},
        {0x5310, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Connected unit;
        device::CDeviceData r = record;
        r.m_nProductId = c.product;
        // The plan follows the version in the record; the unit is given no version key here.
        r.m_nFwMajor = c.major;
        r.m_nFwMinor = c.minor;
        // A product with nothing to write, such as 0x5310, also returns true.
        EXPECT_TRUE(unit.keys.WriteSettings(c.product, r));
        EXPECT_EQ(unit.unit->writes(), c.expected)
            << std::hex << c.product << " " << std::dec << c.major << "." << c.minor;
    }
}
