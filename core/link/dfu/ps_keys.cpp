/*
 * Reads and writes a unit's settings as persistent-store keys over BCCMD, choosing the keys from
 * tables by product id and firmware version. The version therefore has to be known first: it picks
 * the first matching rule, the rule becomes a read or write plan, and the plan decides which keys
 * are touched. The free functions turn raw key bytes into values and back. Reads and writes of
 * PsKeyStore share the mark of a lost unit, so once it is set later reads fail at once and their
 * callers fall back to defaults. Some reads also write: they clear a version key, reset an FM
 * record or replace key 0x0031.
 */
#include "core/link/dfu/ps_keys.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "core/device/usb_product_ids.h"
#include "core/device/versions.h"
#include "core/link/page_writers.h"
#include "core/link/variant_queries.h"
#include "core/support/text_codecs.h"
#include "core/support/trace.h"

namespace zt::link {

namespace {

// A short list of product ids, as a table cell.
struct ProductSet {
    // Room for 24 ids, and the first row of kDefaultVersions uses all 24, so version 10 goes on in
    // a second row. Enlarge the array before making any list longer than that.
    std::array<std::uint16_t, 24> ids{};
    std::size_t count = 0;

    constexpr ProductSet(std::initializer_list<std::uint16_t> list) {
        for (std::uint16_t id : list) ids[count++] = id;
    }
    // Searches the filled part alone; the unused cells hold 0 and would otherwise make product id
    // 0 a member of every list that is not full. The id stays an int, so a negative or over-wide
    // value matches nothing instead of being cut to 16 bits.
    bool contains(int id) const { return std::find(ids.begin(), ids.begin() + count, id) != ids.begin() + count; }
};

// A version as two numbers, where the tables below that hold one int use major*10+minor: 4.2 is
// {4, 2} here and 42 there.
struct Version {
    int major;
    int minor;
};
// The two ends lie outside any version a key byte can give, so a row from kLowest to kHighest
// holds for the product whatever its version.
constexpr Version kLowest{-1000, 0};
constexpr Version kHighest{1000, 0};
// A speed-dial threshold: dials are read or written when the version is above it.
constexpr Version kAlways = kLowest;
// No real version is above kHighest, so the strict test in above() turns the dials off, just as
// kLowest turns them on.
constexpr Version kNever = kHighest;

// Strict, for speed-dial thresholds: with {4, 2} a unit at 4.2 gets no dials and one at 4.3 does.
bool above(int major, int minor, Version v) { return device::CompareVersion2(major, minor, v.major, v.minor) > 0; }
// Inclusive, for range bounds: a row holds from its lower bound up to but not including its upper
// one, so 5.0 belongs to the row that starts at {5, 0}, not to the one that ends there.
bool atLeast(int major, int minor, Version v) { return device::CompareVersion2(major, minor, v.major, v.minor) >= 0; }

// One row of a group table: products, the version range [from, below) and what is read or written. First match
// wins.
struct GroupRule {
    ProductSet products;
    // Rows of one product must adjoin without a gap. A version that falls between two rows finds
    // no rule, and then no setting of the unit is read or written.
    Version from;
    Version below;
    bool legacy;  // read: 0x0298, 0x0299, 0x00EF; write: 0x0298, 0x0299
    std::uint16_t bits;  // read: feature bits taken; write: non-zero writes the feature word
    // Taken into the read plan only; the write plan ignores this cell and olderGeneration,
    // whatever a write row holds there.
    std::uint16_t defaults;  // read: extra feature bits that read 1 when the key fails
    Version dialsAbove;
    bool fm;
    // Makes ReadSettings fetch the unit's address and, for hardware that is not new by that
    // address, rewrite key 0x0031.
    bool olderGeneration;
    bool transmit;
};

// These masks name bits of the feature word as kFeatureBits lists them. Bit 7 has no field there,
// so the ranges stop at bit 6 and go on at bit 8.
constexpr std::uint16_t kBits0To5 = 0x003F;
constexpr std::uint16_t kBits0To6 = 0x007F;
constexpr std::uint16_t kBit8 = 1u << 8;
constexpr std::uint16_t kBit9 = 1u << 9;
constexpr std::uint16_t kBit10 = 1u << 10;
constexpr std::uint16_t kWrite = 1;  // a write rule's feature word

// Used by both rule tables, so a product added here gains its read and its write rules together.
constexpr ProductSet kGroup1{0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010,
                             0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080};
constexpr ProductSet kGroup1Fm{0x5040, 0x5050};

// Example: product 0x5010 at 3.2 takes the first row and reads the separate VOX and EDR keys. At
// 4.2 it takes the second row and reads feature bits 0 to 6 without dials, at 4.3 the dials too,
// and from 5.0 on bit 8 as well. Masks such as 0x007D (no bit 1) or 0x007C (no bits 0 and 1) leave
// the fields of the missing bits as the caller set them.
const GroupRule kReadRules[] = {
    // products, from, below, legacy, bits, defaults, speed dials above, fm, older generation, transmit
    {kGroup1, kLowest, {4, 0}, true, 0, 0, kNever, false, false, false},
    {kGroup1, {4, 0}, {5, 0}, false, kBits0To6, 0, {4, 2}, false, false, false},
    {kGroup1, {5, 0}, kHighest, false, kBits0To6 | kBit8, 0, kAlways, false, false, false},
    {kGroup1Fm, kLowest, {4, 0}, true, 0, 0, kNever, true, false, false},
    {kGroup1Fm, {4, 0}, {5, 0}, false, kBits0To6, 0, {4, 2}, true, false, false},
    {kGroup1Fm, {5, 0}, kHighest, false, kBits0To6 | kBit8, 0, kAlways, true, false, false},
    {{0x6000}, kLowest, kHighest, false, 0x007D | kBit8, 0, kAlways, false, false, false},
    {{0x4D21}, kLowest, kHighest, false, kBit8, kBit8, kAlways, false, false, false},
    {{0x4D75, 0x5011}, kLowest, kHighest, false, kBits0To6 | kBit8, 0, kAlways, false, false, false},
    {{0x4040}, kLowest, kHighest, false, kBits0To6 | kBit8 | kBit9, 0, kNever, false, false, false},
    {{0x2020}, kLowest, {1, 1}, false, kBits0To6 | kBit8, 0, kAlways, false, false, false},
    {{0x2020}, {1, 1}, kHighest, false, kBits0To6 | kBit8 | kBit9, 0, kAlways, false, false, false},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     kLowest,
     kHighest,
     false,
     0x007C | kBit8 | kBit9,
     0,
     kAlways,
     false,
     false,
     false},
    {{0x4110, 0x4111, 0x4112, 0x4113}, kLowest, kHighest, false, kBits0To6, 0, kAlways, false, false, false},
    {{0x4120}, kLowest, kHighest, false, kBits0To6 | kBit8 | kBit9 | kBit10, 0, kAlways, false, false, false},
    {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     kLowest,
     kHighest,
     false,
     0x0005,
     0,
     kAlways,
     false,
     false,
     false},
    {{0x6430}, kLowest, kHighest, false, 0x0001, 0, kAlways, false, false, false},
    {{0x4D35, 0x4D55}, kLowest, {2, 0}, false, kBits0To5, 0, {1, 2}, false, true, false},
    {{0x4D35, 0x4D55}, {2, 0}, kHighest, false, kBits0To5 | kBit8, 0, {1, 2}, false, true, false},
    {{0x4D15, 0x4D45, 0x4D65}, kLowest, {2, 0}, false, kBits0To5, 0, {1, 2}, true, false, false},
    {{0x4D15, 0x4D45, 0x4D65}, {2, 0}, kHighest, false, kBits0To5 | kBit8, 0, {1, 2}, true, false, false},
    {{0x4D05}, kLowest, {2, 0}, false, kBits0To5, 0, {1, 2}, false, false, false},
    {{0x4D05}, {2, 0}, kHighest, false, kBits0To5 | kBit8, 0, {1, 2}, false, false, false},
    {{0x4D85}, kLowest, kHighest, false, kBits0To5 | kBit8, 0, kAlways, true, false, false},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030},
     kLowest,
     kHighest,
     false,
     kBits0To5,
     0,
     kNever,
     false,
     false,
     false},
    {{0x4021}, kLowest, kHighest, false, 0x0001, 0, kNever, false, false, false},
    {{0x5210}, kLowest, kHighest, false, 0, 0, kNever, false, false, true},
};

// Rows are coarser than in the read table because the feature word is written whole: one row
// serves kGroup1 from 4.0 on, where reading splits at 5.0. Its dial threshold of 4.2 is passed by
// every version from 5.0 on, which agrees with kAlways in the read row.
const GroupRule kWriteRules[] = {
    // products, from, below, legacy, bits, defaults, speed dials above, fm, older generation, transmit
    {kGroup1, kLowest, {4, 0}, true, 0, 0, kNever, false, false, false},
    {kGroup1, {4, 0}, kHighest, false, kWrite, 0, {4, 2}, false, false, false},
    {kGroup1Fm, kLowest, {4, 0}, true, 0, 0, kNever, true, false, false},
    {kGroup1Fm, {4, 0}, kHighest, false, kWrite, 0, {4, 2}, true, false, false},
    {{0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D21, 0x4D75, 0x5011, 0x6000, 0x6110,
      0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
     kLowest,
     kHighest,
     false,
     kWrite,
     0,
     kAlways,
     false,
     false,
     false},
    {{0x4040}, kLowest, kHighest, false, kWrite, 0, kNever, false, false, false},
    {{0x4D05, 0x4D35, 0x4D55}, kLowest, kHighest, false, kWrite, 0, {1, 3}, false, false, false},
    {{0x4D15, 0x4D45, 0x4D65}, kLowest, kHighest, false, kWrite, 0, {1, 3}, true, false, false},
    {{0x4D85}, kLowest, kHighest, false, kWrite, 0, kAlways, true, false, false},
    {{0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030},
     kLowest,
     kHighest,
     false,
     kWrite,
     0,
     kNever,
     false,
     false,
     false},
    {{0x5210}, kLowest, kHighest, false, 0, 0, kNever, false, false, true},
};

// Gives a pointer into the static table, so it stays valid, or null when no row covers the product
// at this version. The table size is deduced, so rows can be added without touching a count.
template <std::size_t N>
const GroupRule* findRule(const GroupRule (&rules)[N], int nProductId, int nMajor, int nMinor) {
    for (const GroupRule& rule : rules)
        if (rule.products.contains(nProductId) && atLeast(nMajor, nMinor, rule.from) &&
            !atLeast(nMajor, nMinor, rule.below))
            return &rule;
    return nullptr;
}

struct DefaultVersion {
    int value;  // major*10+minor
    ProductSet products;
};

// The version assumed when the unit gives none; 32 stands for 3.2. The three products of
// kLegacyVersionProducts are absent here because they carry their own fallback.
const DefaultVersion kDefaultVersions[] = {
    {10, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110,
          0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D75, 0x4D85, 0x5011, 0x5210, 0x5310, 0x6000}},
    {10, {0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
    {12, {0x2011, 0x2210, 0x4D15, 0x4D35, 0x4D45}},
    {20, {0x4D55, 0x4D65}},
    {32, {0x5010}},
    {33, {0x5020}},
    {41, {0x5030}},
    {42, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080}},
    {50, {0x4D50}},
    {52, {0x5061}},
};

// The products whose version may live in 0x0293, with the version that stands when neither key gives one.
struct LegacyVersionProduct {
    int productId;
    int fallback;
};
// These ids get special treatment in each version reader. A fallback of 30 means 3.0 and is used
// when the older key does not answer.
constexpr LegacyVersionProduct kLegacyVersionProducts[] = {{0x4D10, 30}, {0x4D30, 42}, {0x4D40, 43}};

const LegacyVersionProduct* findLegacyVersionProduct(int nProductId) {
    for (const auto& entry : kLegacyVersionProducts)
        if (entry.productId == nProductId) return &entry;
    return nullptr;
}

// Pairs hex digits into bytes in the order written, so "00 0B" gives 0 and 11. Any other character
// is skipped, and that includes lower-case a to f, so key texts must be in upper case. A single
// digit left at the end is dropped.
std::vector<std::uint8_t> parseHexBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    unsigned value = 0;
    int digits = 0;
    for (char c : text) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) continue;
        value = value * 16 + static_cast<unsigned>(d);
        if (++digits == 2) {
            bytes.push_back(static_cast<std::uint8_t>(value));
            value = 0;
            digits = 0;
        }
    }
    return bytes;
}

// Each word goes out low byte first, cut to 16 bits: 0x02BE gives BE 02. Callers may pass wider
// ints, of which the low 16 bits count.
std::vector<std::uint8_t> wordBytes(std::initializer_list<int> words) {
    std::vector<std::uint8_t> bytes;
    for (int word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
    }
    return bytes;
}

// The index counts words, not bytes, and is not checked: word 14 needs a value of at least 30
// bytes. PsKeyStore::Read sizes its buffer to the key's length even when it fails, which is what
// callers rely on.
int wordAt(const std::vector<std::uint8_t>& bytes, std::size_t n) { return bytes[2 * n] | (bytes[2 * n + 1] << 8); }

struct HardwareGenerationGroup {
    ProductSet products;
    // Kept in the order in which WriteHardwareGeneration sends them.
    std::vector<PsKeyValue> values;
};

// Columns 0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242 in that order; a group without a value of a
// column does not write that key.
HardwareGenerationGroup makeGroup(ProductSet products, int k0017, int k0021, std::optional<int> k002D,
                                  std::string_view k0031, bool tail) {
    HardwareGenerationGroup group{products, {}};
    group.values.push_back({0x0017, wordBytes({k0017})});
    group.values.push_back({0x0021, wordBytes({k0021})});
    if (k002D) group.values.push_back({0x002D, wordBytes({*k002D})});
    // The hex text is stored byte for byte, without the low-byte-first swap that wordBytes applies
    // to the other columns.
    group.values.push_back({0x0031, parseHexBytes(k0031)});
    if (tail) {
        group.values.push_back({0x01F6, wordBytes({0x0027})});
        group.values.push_back({0x0209, wordBytes({0x0001})});
        group.values.push_back({0x0242, wordBytes({0x0000})});
    }
    return group;
}

const std::vector<HardwareGenerationGroup>& hardwareGenerationGroups() {
    // Built once on first use and kept until the program ends, so the pointers
    // HardwareGenerationKeySet hands out stay valid.
    static const std::vector<HardwareGenerationGroup> groups{
        makeGroup({0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050}, 0x0010, 0x0008, std::nullopt,
                  "00 0B 00 00 00 11 00 00 00 00 00 16 00 00 00 11 00 00 00 08 00 27 00 00 00 16 00 00 00 10", false),
        makeGroup({0x4D05, 0x4D35, 0x4D55, 0x4D85}, 0x0008, 0x0008, 0x0008,
                  "00 0B 00 00 00 11 00 00 00 00 00 12 00 00 00 11 00 00 00 04 00 19 00 00 00 16 00 00 00 08", true),
        makeGroup({0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50}, 0x0010, 0x000C, 0x0010,
                  "00 16 50 00 00 19 50 00 00 FC 00 1E 50 00 00 20 50 00 00 00 00 1C 40 00 00 1E 40 00 00 04 "
                  "00 1D 30 00 00 1F 30 00 00 08 00 1F 20 00 00 21 20 00 00 0C 00 20 00 00 00 22 00 00 00 10",
                  true),
        makeGroup({0x6110}, 0x000A, 0x000A, 0x0010,
                  "00 05 00 00 00 06 00 00 00 FA 00 0A 00 00 00 0A 00 00 00 FE 00 0F 00 00 00 11 00 00 00 02 "
                  "00 15 00 00 00 17 00 00 00 06 00 1C 00 00 00 1E 00 00 00 0A",
                  true),
        makeGroup({0x6120}, 0x000A, 0x000A, 0x000A,
                  "00 0F 00 00 00 11 00 00 00 02 00 15 00 00 00 17 00 00 00 06 00 1C 00 00 00 1E 00 00 00 0A "
                  "00 00 00 22 00 00 00 10",
                  true),
    };
    return groups;
}

// Bit n of the feature word and the value it stands for.
struct FeatureBit {
    int bit;
    int PsFeatureValues::*field;
};
// ReadFeatureWord walks this table, so a new feature needs a row here and its bit in the read
// rules of the products that have it. One without the other leaves the field unread.
constexpr FeatureBit kFeatureBits[] = {
    {0, &PsFeatureValues::handsfreeVox},     {1, &PsFeatureValues::intercomVox}, {2, &PsFeatureValues::edr},
    {3, &PsFeatureValues::voicePrompt},      {4, &PsFeatureValues::plc},         {5, &PsFeatureValues::bitpoolRate},
    {6, &PsFeatureValues::microphoneBoost},  {8, &PsFeatureValues::sidetone},    {9, &PsFeatureValues::noiseControl},
    {10, &PsFeatureValues::autoGainControl},
};

}  // namespace

// The scale is inverted: 0 stands for the on pattern. All eight bytes must match it, and any other
// content, a damaged value included, reads as 1.
int EdrFromPsKey(std::span<const std::uint8_t, 8> value) {
    return std::equal(value.begin(), value.end(), EdrOnPattern.begin()) ? 0 : 1;
}

// The way back from EdrFromPsKey: 0 gives the on pattern and every other number the off pattern.
const std::array<std::uint8_t, 8>& PsKeyEdrValue(int nEDR) { return nEDR == 0 ? EdrOnPattern : EdrOffPattern; }

std::vector<PsKeyValue> PsKeyUsbIds(std::uint16_t makerVendorId, int nProductId) {
    const auto version = wordBytes({0x00FF, 0x0001, 0x0001});
    return {
        {0x02BE, wordBytes({makerVendorId})},
        {0x02BF, wordBytes({nProductId & 0xFFFF})},
        {0x02CB, wordBytes({(nProductId + device::kDfuTwinBit) & 0xFFFF})},
        {0x02BD, version},
        {0x02C7, version},
        {0x02D4, version},
    };
}

// Takes the first group that lists the product. Null means the product has no such keys, which
// WriteHardwareGeneration treats as nothing to do, not as an error.
const std::vector<PsKeyValue>* HardwareGenerationKeySet(int nProductId) {
    for (const auto& group : hardwareGenerationGroups())
        if (group.products.contains(nProductId)) return &group.values;
    return nullptr;
}

const PsKeyValue& OlderGenerationKeyValue() {
    static const PsKeyValue value{
        0x0031, parseHexBytes("00 2A 50 00 00 31 50 00 00 FC 00 27 40 00 00 2E 40 00 00 00 00 28 30 00 00 2E 30 00 "
                              "00 04 00 2B 20 00 00 31 20 00 00 08 00 2E 10 00 00 36 10 00 00 0C 00 38 00 00 00 3A "
                              "00 00 00 10")};
    return value;
}

BdAddressTexts FormatBdAddress(std::span<const std::uint8_t, 8> b) {
    char display[32];
    char lower[16];
    // The key holds its words low byte first, so the bytes are picked out of order; 1 and 5 are
    // left out. Example: 56 00 9A 78 34 00 12 00 gives "001234[56789A]" for display and "56789A"
    // as the lower half, the part IsNewHardwareByBdAddress is given.
    std::snprintf(display, sizeof display, "%02X%02X%02X[%02X%02X%02X]", b[7], b[6], b[4], b[0], b[3], b[2]);
    std::snprintf(lower, sizeof lower, "%02X%02X%02X", b[0], b[3], b[2]);
    return {display, lower};
}

std::string JoinModuleAddresses(std::string_view first, std::string_view second) {
    std::string joined(first);
    joined += kModuleAddressSeparator;
    joined += second;
    return joined;
}

std::string DecodeDeviceName(std::span<const std::uint8_t> bytes) {
    // The name ends at the first zero byte, or at the end of the key when there is none. A key
    // that starts with zero gives an empty name.
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return support::Latin1ToUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(end - bytes.begin())));
}

// Also serves as the test for whether a product has the older version key at all: nullopt means it
// must not be asked for.
std::optional<int> LegacyPsFirmwareVersion(int nProductId) {
    const LegacyVersionProduct* legacy = findLegacyVersionProduct(nProductId);
    if (!legacy) return std::nullopt;
    return legacy->fallback;
}

// A product in no row gives 0, which callers split into version 0.0.
int DefaultPsFirmwareVersion(int nProductId) {
    for (const auto& entry : kDefaultVersions)
        if (entry.products.contains(nProductId)) return entry.value;
    return 0;
}

// The byte counts only for a product with an older version key, and then even when it is 0.
// Example: 0x4D30 with byte 35 gives 35 and without one 42, while 0x5010 gives 32 either way.
int FallbackFirmwareVersion(int nProductId, std::optional<int> legacyVersionByte) {
    if (const auto fallback = LegacyPsFirmwareVersion(nProductId)) return legacyVersionByte.value_or(*fallback);
    return DefaultPsFirmwareVersion(nProductId);
}

PsKeyReadPlan GetPsKeyReadPlan(int nProductId, int nMajor, int nMinor) {
    PsKeyReadPlan plan;
    const GroupRule* rule = findRule(kReadRules, nProductId, nMajor, nMinor);
    // Without a rule the plan stays as constructed.
    if (!rule) return plan;
    plan.legacyVoxAndEdr = rule->legacy;
    plan.featureBits = rule->bits;
    // Used only when the feature key does not answer. For 0x4D21 the rule adds bit 8, so its
    // sidetone then reads 1.
    plan.featureDefaults = static_cast<std::uint16_t>(kFeatureWordReadDefaults | rule->defaults);
    plan.olderGenerationStep = rule->olderGeneration;
    plan.speedDials = above(nMajor, nMinor, rule->dialsAbove);
    plan.fmRecord = rule->fm;
    plan.transmitKeys = rule->transmit;
    return plan;
}

PsKeyWritePlan GetPsKeyWritePlan(int nProductId, int nMajor, int nMinor) {
    PsKeyWritePlan plan;
    const GroupRule* rule = findRule(kWriteRules, nProductId, nMajor, nMinor);
    if (!rule) return plan;
    plan.legacyVox = rule->legacy;
    // The bits of a write rule act as a plain yes or no; which features go out is decided by the
    // record's PackFeatureWord.
    plan.featureWord = rule->bits != 0;
    plan.speedDials = above(nMajor, nMinor, rule->dialsAbove);
    plan.fmRecord = rule->fm;
    plan.transmitKeys = rule->transmit;
    return plan;
}

bool PsKeyStore::Read(PsKey key, std::vector<std::uint8_t>& value, std::uint16_t* wordsRead) {
    // Sized and zeroed before anything can fail, so callers may index up to the key's length
    // whatever the result.
    value.assign(key.length, 0);
    if (wordsRead) *wordsRead = 0;
    // After a stop request or the loss of the unit nothing more is sent, so a long run of reads
    // ends quickly, each with its default.
    if ((stop_ && *stop_) || lost_) return false;
    std::uint16_t words = 0;
    const DFUEngine::Result read = transport_.BCCMDGetPS(key.number, value, words);
    if (wordsRead) *wordsRead = words;
    if (read) return true;
    // A failed transfer may have filled part of the buffer; zeroing it again keeps half-read data
    // from being used.
    std::fill(value.begin(), value.end(), std::uint8_t{0});
    noteUnreachable(read, key.number);
    return false;
}

// Unlike Read, this sends even when a stop is requested or the unit is marked lost. The counter
// goes up for successful writes alone, repairs included.
DFUEngine::Result PsKeyStore::Write(std::uint16_t key, std::span<const std::uint8_t> value) {
    DFUEngine::Result result = transport_.BCCMDSetPS(key, value);
    if (result) {
        ++keysWritten_;
    } else {
        support::Trace(support::TraceArea::Link, "key 0x%04X not written: %s\n", key, result.GetText().c_str());
        noteUnreachable(result, key);
    }
    return result;
}

// An ordinary refusal of one key leaves the unit in use; only an unreachable one sets the mark.
// The mark stays set and its trace appears once, however many keys fail afterwards.
void PsKeyStore::noteUnreachable(const DFUEngine::Result& result, std::uint16_t key) {
    if (!result.UnitUnreachable()) return;
    if (!lost_)
        support::Trace(support::TraceArea::Link, "the unit is lost at key 0x%04X: %s\n", key, result.GetText().c_str());
    lost_ = true;
}

// For corrections made in the middle of a read: a failure is traced and goes no further, so the
// values already read still count.
void PsKeyStore::Repair(std::uint16_t key, std::span<const std::uint8_t> value) {
    if (!Write(key, value)) support::Trace(support::TraceArea::Link, "key 0x%04X left as read\n", key);
}

// nullopt means the key did not answer, which differs from an id of 0 that was read.
std::optional<int> PsKeyStore::ReadProductId() {
    std::vector<std::uint8_t> value;
    if (!Read(PsKeyProductId, value)) return std::nullopt;
    return wordAt(value, 0);
}

std::optional<std::string> PsKeyStore::ReadDeviceName() {
    std::vector<std::uint8_t> value;
    if (!Read(PsKeyDeviceName, value)) return std::nullopt;
    return DecodeDeviceName(value);
}

std::optional<BdAddressTexts> PsKeyStore::ReadBdAddress() {
    std::vector<std::uint8_t> value;
    if (!Read(PsKeyBdAddress, value)) return std::nullopt;
    return FormatBdAddress(std::span<const std::uint8_t, 8>(value.data(), 8));
}

// Finds the version recognition works with and may change the unit: when the older key wins with 4
// to 31, key PsKeyFirmwareVersion is cleared so that later readings go by the older key. Use
// ReadFirmwareVersionAsTold where nothing may be written.
PsFirmwareVersion PsKeyStore::ReadFirmwareVersion(int nProductId) {
    PsFirmwareVersion version;
    std::vector<std::uint8_t> value;
    const bool read = Read(PsKeyFirmwareVersion, value);

    // The camera keeps all four numbers in 0x02A4, major in the top byte.
    if (nProductId == 0x3020) {
        // Bytes 05 00 02 01 therefore give major 1 and minor 2. A camera that does not answer
        // counts as 1.0.
        if (read) version = {value[3], value[2], value[1], value[0]};
        else version = {1, 0, 1, 0};
        return version;
    }

    const auto clearFirmwareVersionKey = [&] {
        const std::array<std::uint8_t, 4> zero{};
        Repair(PsKeyFirmwareVersion.number, zero);
    };
    const LegacyVersionProduct* legacy = findLegacyVersionProduct(nProductId);
    std::vector<std::uint8_t> legacyValue;
    int v = 0;
    // The first byte is major*10+minor, and 0 there counts as no version given, just like a failed
    // read.
    if (read && value[0] != 0) {
        v = value[0];
        version.type = value[3];
        version.build = value[2];
        // The older key is asked even though the newer one answered, and any answer from it drops
        // type and build, also when its number is not taken.
        if (legacy && Read(PsKeyLegacyVersion, legacyValue)) {
            const int w = legacyValue[0];
            version.type = 0;
            version.build = 0;
            // The older number wins from 4 to 31 and unless the newer one is 32. Example: 41 with
            // an older 30 becomes 3.0 and the newer key is cleared; 41 with an older 42 stays 4.1.
            if (v != 32 && w > 3 && w < 32) {
                v = w;
                clearFirmwareVersionKey();
            }
        }
    } else if (legacy) {
        if (Read(PsKeyLegacyVersion, legacyValue)) {
            v = legacyValue[0];
            // Here the older number is taken whatever it is, even 0; the range decides only
            // whether the other key is cleared. The fallback stands in when the key does not
            // answer at all.
            if (v >= 4 && v <= 31) clearFirmwareVersionKey();
        } else {
            v = legacy->fallback;
        }
    } else {
        v = DefaultPsFirmwareVersion(nProductId);
    }
    version.major = v / 10;
    version.minor = v % 10;
    return version;
}

// Writes nothing and gives nullopt when the unit tells no version. A non-zero newer key wins here
// without a look at the older one, whereas ReadFirmwareVersion may prefer the older.
std::optional<PsFirmwareVersion> PsKeyStore::ReadFirmwareVersionAsTold(int nProductId) {
    std::vector<std::uint8_t> value;
    const bool read = Read(PsKeyFirmwareVersion, value);
    if (nProductId == 0x3020) {
        if (read) return PsFirmwareVersion{value[3], value[2], value[1], value[0]};
        return std::nullopt;
    }
    PsFirmwareVersion version;
    int v = 0;
    if (read && value[0] != 0) {
        v = value[0];
        version.type = value[3];
        version.build = value[2];
    } else {
        // Version 0 in the key is read as recognition reads it: the older key's version, else the product's
        // standing one (an update clears the key, and new firmware may leave it so). Only a unit whose version
        // keys both stay silent tells nothing.
        std::vector<std::uint8_t> legacyValue;
        // The order of the test matters: the older key is asked for only on the three products
        // that have it.
        const bool legacyRead = LegacyPsFirmwareVersion(nProductId) && Read(PsKeyLegacyVersion, legacyValue);
        if (!read && !legacyRead) return std::nullopt;
        // Example: 0x5010 that answers with 0 gets 32, so 3.2; had its key stayed silent, the
        // result would be nullopt.
        v = FallbackFirmwareVersion(nProductId, legacyRead ? std::optional<int>(legacyValue[0]) : std::nullopt);
    }
    version.major = v / 10;
    version.minor = v % 10;
    return version;
}

// For callers that need some version in every case: what the unit tells, else the standing version
// of the product, with the same 1.0 for the camera as in ReadFirmwareVersion.
PsFirmwareVersion PsKeyStore::ReadFirmwareVersionAsReported(int nProductId) {
    if (const auto told = ReadFirmwareVersionAsTold(nProductId)) return *told;
    if (nProductId == 0x3020) return {1, 0, 1, 0};
    const int v = FallbackFirmwareVersion(nProductId, std::nullopt);
    return {v / 10, v % 10, 0, 0};
}

void PsKeyStore::ReadFeatureWord(const PsKeyReadPlan& plan, PsFeatureValues& features) {
    std::vector<std::uint8_t> value;
    features.featureWordAnswered = Read(PsKeyFeatureWords, value);
    const int word = features.featureWordAnswered ? wordAt(value, 0) : plan.featureDefaults;
    // Sets just the fields whose bits the plan names. Example: word 0x0105 under mask 0x0005 sets
    // handsfreeVox and edr to 1 and leaves sidetone alone, though bit 8 is set.
    for (const FeatureBit& bit : kFeatureBits)
        if (plan.featureBits & (1u << bit.bit)) features.*bit.field = (word >> bit.bit) & 1;
}

// For firmware before the feature word, with one key per setting. Each is read on its own, so one
// silent key gives 0 for its setting and does not disturb the others.
void PsKeyStore::ReadLegacyVoxAndEdr(PsFeatureValues& features) {
    std::vector<std::uint8_t> value;
    features.intercomVox = Read(PsKeyIntercomVox, value) ? wordAt(value, 0) : 0;
    features.handsfreeVox = Read(PsKeyHandsfreeVox, value) ? wordAt(value, 0) : 0;
    features.edr = Read(PsKeyEdr, value) ? EdrFromPsKey(std::span<const std::uint8_t, 8>(value.data(), 8)) : 0;
}

void PsKeyStore::ReadFmRecord(PsFmRecord& fm) {
    fm = PsFmRecord{};
    fm.magic = kFmRadioMagic;
    std::vector<std::uint8_t> value;
    // A silent key leaves an empty record with a valid marker and writes nothing; the reset below
    // is for a record that was read and is not recognised.
    if (!Read(PsKeyFmRadio, value)) return;
    fm.magic = wordAt(value, 0);
    fm.frequency = wordAt(value, 1);
    fm.preset = wordAt(value, 2);
    // The presets start at word 3 and rds sits at word 13, which leaves room for ten; the array
    // must not grow beyond that.
    for (std::size_t i = 0; i < fm.presets.size(); ++i) fm.presets[i] = wordAt(value, 3 + i);
    fm.rds = wordAt(value, 13);
    fm.region = wordAt(value, 14);
    // Either marker is accepted and kept in the record as read, so that WriteSettings can send the
    // same one back.
    if (fm.magic == kFmRadioMagic || fm.magic == kFmRadioMagicAlternative) return;
    // A record without its marker is reset on the unit.
    fm = PsFmRecord{};
    fm.magic = kFmRadioMagic;
    std::vector<std::uint8_t> reset(PsKeyFmRadio.length, 0);
    reset[0] = static_cast<std::uint8_t>(kFmRadioMagic & 0xFF);
    reset[1] = static_cast<std::uint8_t>(kFmRadioMagic >> 8);
    Repair(PsKeyFmRadio.number, reset);
}

void PsKeyStore::ReadSpeedDials(std::array<std::string, 3>& speedDials) {
    std::vector<std::uint8_t> value;
    for (std::size_t i = 0; i < PsKeySpeedDial.size(); ++i) {
        // Cleared first, so a dial whose key fails comes back empty and not with the number of a
        // unit read earlier.
        speedDials[i].clear();
        // The span has a fixed size, so 40 must equal 2 * kSpeedDialUnits and the dial keys must
        // be at least that long.
        if (Read(PsKeySpeedDial[i], value))
            device::DecodeSpeedDialNumber(
                speedDials[i], std::span<const unsigned char, 2 * device::kSpeedDialUnits>(value.data(), 40));
    }
}

void PsKeyStore::ReadTransmitKeys(PsFeatureValues& features) {
    std::vector<std::uint8_t> value;
    features.radioTransmitGain = kPsDefaultRadioTransmitGain;
    if (Read(PsKeyRadioTransmitGain, value)) {
        const int gain = wordAt(value, 0);
        // Any stored gain is mapped to one of three steps: below 14 gives 12, 14 to 16 gives 15,
        // above 16 gives 17. So 13 becomes 12 and 20 becomes 17.
        features.radioTransmitGain = gain < 14 ? 12 : gain > 16 ? 17 : 15;
    }
    features.audioChannelTimeout = kPsDefaultAudioChannelTimeout;
    if (Read(PsKeyAudioChannelTimeout, value)) {
        // The key counts milliseconds and the division drops the rest, so 2999 gives 2. A result
        // outside the permitted range leaves the default in place.
        const int seconds = wordAt(value, 0) / 1000;
        if (seconds >= kAudioChannelTimeoutMin && seconds <= kAudioChannelTimeoutMax)
            features.audioChannelTimeout = seconds;
    }
}

void PsKeyStore::ReadSettings(int nProductId, const PsFirmwareVersion& version, int nWindowProductId,
                              PsFeatureValues& features, PsFmRecord& fm, std::array<std::string, 3>& speedDials,
                              std::string& bdAddress) {
    // The unit's own product id and version choose the keys, while nWindowProductId serves the
    // hardware test alone. Outputs the plan does not cover stay as passed in, so the caller must
    // set them beforehand.
    const PsKeyReadPlan plan = GetPsKeyReadPlan(nProductId, version.major, version.minor);
    if (plan.legacyVoxAndEdr) ReadLegacyVoxAndEdr(features);
    if (plan.featureBits != 0) ReadFeatureWord(plan, features);
    if (plan.olderGenerationStep) {
        // Without an address the hardware cannot be told apart, so key 0x0031 is left alone and
        // bdAddress unchanged.
        if (const auto address = ReadBdAddress()) {
            bdAddress = address->display;
            if (!IsNewHardwareByBdAddress(nWindowProductId, address->lower)) {
                const PsKeyValue older = OlderGenerationKeyValue();
                Repair(older.key, older.value);
            }
        }
    }
    if (plan.speedDials) ReadSpeedDials(speedDials);
    if (plan.fmRecord) ReadFmRecord(fm);
    if (plan.transmitKeys) ReadTransmitKeys(features);
}

// Sends all settings the plan covers, changed or not, and goes on after a failed key, so false
// means at least one key is missing while others may be written. EDR is not among them.
bool PsKeyStore::WriteSettings(int nProductId, const device::CDeviceData& record) {
    bool written = true;
    const auto write = [&](std::uint16_t key, std::span<const std::uint8_t> value) {
        if (!Write(key, value)) written = false;
    };
    // The version comes from the record, not from the unit, so the record must carry the version
    // of the unit it is written to.
    const PsKeyWritePlan plan = GetPsKeyWritePlan(nProductId, record.m_nFwMajor, record.m_nFwMinor);
    if (plan.legacyVox) {
        write(PsKeyIntercomVox.number, wordBytes({record.m_nIntercomVOX & 0xFFFF}));
        write(PsKeyHandsfreeVox.number, wordBytes({record.m_nHandsfreeVOX & 0xFFFF}));
    }
    // The key takes two words; the second is written as 0.
    if (plan.featureWord) write(PsKeyFeatureWords.number, wordBytes({record.PackFeatureWord(), 0}));
    if (plan.speedDials)
        for (std::size_t i = 0; i < PsKeySpeedDial.size(); ++i)
            write(PsKeySpeedDial[i].number, SpeedDialKeyValue(record.m_strSpeedDial[i]));
    // The record travels with the magic it holds, as read from the unit.
    if (plan.fmRecord)
        write(PsKeyFmRadio.number,
              FmRadioKeyValue(record, static_cast<std::uint16_t>(record.m_nFMRadioMagicCode & 0xFFFF)));
    if (plan.transmitKeys) {
        write(PsKeyRadioTransmitGain.number, wordBytes({record.m_nRadioTransmitGain & 0xFFFF}));
        // Stored in milliseconds in one 16-bit word, so 65 s (65000) is the longest time that
        // fits.
        write(PsKeyAudioChannelTimeout.number, wordBytes({(record.m_nAudioChannelTimeout * 1000) & 0xFFFF}));
    }
    return written;
}

// Sends only what differs between the two records and stops at the first failure; keys sent before
// it stay written. Speed dials and the FM record are not compared or written here.
bool PsKeyStore::WriteChangedBasicSettings(int nProductId, const device::CDeviceData& edited,
                                           const device::CDeviceData& recorded) {
    const auto write = [&](PsKey key, const std::vector<std::uint8_t>& value) {
        return static_cast<bool>(Write(key.number, value));
    };
    const PsKeyWritePlan plan = GetPsKeyWritePlan(nProductId, recorded.m_nFwMajor, recorded.m_nFwMinor);
    const bool timeoutChanged = plan.transmitKeys && edited.m_nAudioChannelTimeout != recorded.m_nAudioChannelTimeout;
    // Checked before any key is sent, so a refused timeout leaves the unit as it was. An unchanged
    // timeout is not checked, even if it lies outside the range.
    if (timeoutChanged && (edited.m_nAudioChannelTimeout < kAudioChannelTimeoutMin ||
                           edited.m_nAudioChannelTimeout > kAudioChannelTimeoutMax)) {
        support::Trace(support::TraceArea::Link, "audio channel timeout %d s not written: outside %d..%d s\n",
                       edited.m_nAudioChannelTimeout, kAudioChannelTimeoutMin, kAudioChannelTimeoutMax);
        return false;
    }
    // The feature word to write, read before any key is written.
    std::optional<std::uint16_t> featureWord;
    if (plan.featureWord && edited.PackFeatureWord() != recorded.PackFeatureWord()) {
        featureWord = edited.PackFeatureWord();
        // Changes just the edited bits in the word the unit holds now. Example: recorded 0x0005,
        // edited 0x0001, so 0x0004 changed; a unit holding 0x1005 gets 0x1001 and keeps its high
        // bit. When the recorded word was never answered there is nothing reliable to compare
        // with, and the edited word goes out whole.
        if (recorded.m_bFeatureWordAnswered) {
            const std::uint16_t changed = *featureWord ^ recorded.PackFeatureWord();
            std::vector<std::uint8_t> value;
            std::uint16_t words = 0;
            // A read can succeed with no words delivered. The buffer would then be all zeros, and
            // merging into it would clear every bit that was not edited.
            if (!Read(PsKeyFeatureWords, value, &words) || words < 1) {
                support::Trace(support::TraceArea::Link, "%s", "feature word not written: the unit did not give it\n");
                return false;
            }
            featureWord = static_cast<std::uint16_t>((wordAt(value, 0) & ~changed) | (*featureWord & changed));
        }
    }
    // The one setting here that does not depend on the plan: a difference between the records is
    // enough to write it.
    if (edited.m_nEDR != recorded.m_nEDR) {
        const auto& mask = PsKeyEdrValue(edited.m_nEDR);
        if (!write(PsKeyEdr, std::vector<std::uint8_t>(mask.begin(), mask.end()))) return false;
    }
    if (plan.legacyVox) {
        if (edited.m_nIntercomVOX != recorded.m_nIntercomVOX &&
            !write(PsKeyIntercomVox, wordBytes({edited.m_nIntercomVOX & 0xFFFF})))
            return false;
        if (edited.m_nHandsfreeVOX != recorded.m_nHandsfreeVOX &&
            !write(PsKeyHandsfreeVox, wordBytes({edited.m_nHandsfreeVOX & 0xFFFF})))
            return false;
    }
    // Written after EDR and VOX but prepared before them, so a feature word that cannot be read
    // stops the call while the unit is still unchanged.
    if (featureWord && !write(PsKeyFeatureWords, wordBytes({*featureWord, 0}))) return false;
    if (plan.transmitKeys) {
        if (edited.m_nRadioTransmitGain != recorded.m_nRadioTransmitGain &&
            !write(PsKeyRadioTransmitGain, wordBytes({edited.m_nRadioTransmitGain & 0xFFFF})))
            return false;
        if (timeoutChanged &&
            !write(PsKeyAudioChannelTimeout, wordBytes({(edited.m_nAudioChannelTimeout * 1000) & 0xFFFF})))
            return false;
    }
    return true;
}

bool PsKeyStore::WriteHardwareGeneration(int nWindowProductId, const std::optional<BdAddressTexts>& address) {
    // True here means nothing failed, not that something was written: a missing address, hardware
    // that is not new, or a product without a key set all end the call with nothing sent.
    if (!address || !IsNewHardwareByBdAddress(nWindowProductId, address->lower)) return true;
    const std::vector<PsKeyValue>* values = HardwareGenerationKeySet(nWindowProductId);
    if (!values) return true;
    bool written = true;
    // Tries the remaining keys even after one fails, so false can leave the unit with part of the
    // set.
    for (const PsKeyValue& value : *values)
        if (!Write(value)) written = false;
    return written;
}

}  // namespace zt::link
