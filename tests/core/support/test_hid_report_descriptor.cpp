/*
 * Checks the parser for HID report descriptors and the search for the longest feature report of a
 * top-level collection. Descriptors are put together from named short items, so a case reads as a
 * sequence of items and not as raw bytes. Valid descriptors are checked for their lengths and for
 * the order of the reports; broken ones must yield no parse result and a length of 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/support/hid_report_descriptor.h"

using namespace zt::support;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The left operand is taken by value, so the shared constants can be chained without being
// changed.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Short items in use, with their data little-endian.
const Bytes kVendorPage = {0x06, 0x00, 0xFF};  // Usage Page (0xFF00)
const Bytes kUsage1 = {0x09, 0x01};
// The data byte is the collection type: 1 for application, 0 for physical.
const Bytes kApplication = {0xA1, 0x01};
const Bytes kPhysical = {0xA1, 0x00};
const Bytes kEnd = {0xC0};
const Bytes kSize8 = {0x75, 0x08};
const Bytes kSize16 = {0x75, 0x10};
const Bytes kFeature = {0xB1, 0x02};
const Bytes kInput = {0x81, 0x02};
const Bytes kOutput = {0x91, 0x02};
// Push saves the global items, such as report size and report count, and pop restores them.
const Bytes kPush = {0xA4};
const Bytes kPop = {0xB4};
Bytes id(std::uint8_t n) { return {0x85, n}; }
// Values below 256 take the item with one data byte, larger ones the item with two, low byte
// first: 1022 is 0x03FE and becomes 96 FE 03.
Bytes count(std::uint16_t n) {
    return n < 256 ? Bytes{0x95, static_cast<std::uint8_t>(n)}
                   : Bytes{0x96, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)};
}

// The vendor collection of the HID-based DFU interface: a 64-byte feature report (id 1) and a 64-byte input report.
const Bytes kDfu = kVendorPage + kUsage1 + kApplication + id(1) + kSize8 + count(63) + kUsage1 + kFeature + id(2) +
                   count(63) + kUsage1 + kInput + kEnd;
// A keyboard collection with a one-byte feature report (LEDs) beside a vendor collection with a 1023-byte one.
const Bytes kTwoCollections = Bytes{0x05, 0x01, 0x09, 0x06} + kApplication + id(1) + kSize8 + count(1) + kFeature +
                              kOutput + kEnd + kVendorPage + kUsage1 + kApplication + id(2) + count(1022) + kUsage1 +
                              kFeature + kEnd;

}  // namespace

TEST(HidReportDescriptor, FeatureReportLengthPerTopLevelCollection) {
    // Lengths are in bytes and include the id byte. In the push and pop case the count of 2 stays
    // in force throughout: two 16-bit fields give 4 bytes, two 8-bit fields after the pop give 2,
    // and the id makes 7. Nine 1-bit fields need 2 bytes, so that report has 3.
    const struct Case {
        const char* what;
        Bytes descriptor;
        std::uint16_t page, usage;
        std::size_t length;
    } cases[] = {
        {"the DFU collection", kDfu, 0xFF00, 1, 64},
        {"another collection of the same node", kDfu, 0xFF00, 2, 0},
        {"the vendor collection beside a keyboard", kTwoCollections, 0xFF00, 1, 1023},
        {"the keyboard beside the vendor collection", kTwoCollections, 0x0001, 6, 2},
        // Fields of one report add up; pop brings back the report size of 8 pushed before the 16-bit fields.
        {"push and pop",
         kVendorPage + kUsage1 + kApplication + id(3) + kSize8 + count(2) + kPush + kSize16 + kFeature + kPop +
             kFeature + kEnd,
         0xFF00, 1, 1 + 4 + 2},
        {"an unnumbered report still has its id byte",
         kVendorPage + kUsage1 + kApplication + kSize8 + count(7) + kFeature + kEnd, 0xFF00, 1, 8},
        {"an extended usage names page and usage",
         Bytes{0x0B, 0x01, 0x00, 0x00, 0xFF} + kApplication + id(1) + kSize8 + count(31) + kFeature + kEnd, 0xFF00, 1,
         32},
        {"a long item is stepped over",
         kVendorPage + kUsage1 + kApplication + Bytes{0xFE, 0x02, 0x10, 0xAA, 0xBB} + id(1) + kSize8 + count(9) +
             kFeature + kEnd,
         0xFF00, 1, 10},
        {"fields odd in bits round up",
         kVendorPage + kUsage1 + kApplication + id(1) + Bytes{0x75, 0x01} + count(9) + kFeature + kEnd, 0xFF00, 1,
         1 + 2},
        {"a physical collection is no top-level collection",
         kVendorPage + kUsage1 + kPhysical + id(1) + kSize8 + count(9) + kFeature + kEnd, 0xFF00, 1, 0},
        {"a nested collection counts for its top-level one",
         kVendorPage + kUsage1 + kApplication + Bytes{0x09, 0x02} + kPhysical + id(1) + kSize8 + count(15) + kFeature +
             kEnd + kEnd,
         0xFF00, 1, 16},
        {"only input and output reports",
         kVendorPage + kUsage1 + kApplication + id(1) + kSize8 + count(63) + kInput + kOutput + kEnd, 0xFF00, 1, 0},
        {"empty", {}, 0xFF00, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsing must succeed even where the expected length is 0. This separates a collection
        // without a feature report from a broken descriptor.
        ASSERT_TRUE(ParseHidReportDescriptor(c.descriptor).has_value());
        // The 1023 bytes rest on a carried-over item: the vendor collection sets no report size of
        // its own, and the 8 bits set in the keyboard collection still apply. 1022 fields of one
        // byte plus the id give 1023.
        EXPECT_EQ(LongestFeatureReport(c.descriptor, c.page, c.usage), c.length);
    }
}

TEST(HidReportDescriptor, ReportsInTheOrderTheyAppear) {
    const auto reports = ParseHidReportDescriptor(kDfu);
    ASSERT_TRUE(reports);
    ASSERT_EQ(reports->size(), 2u);
    EXPECT_EQ((*reports)[0].type, HidReportType::Feature);
    EXPECT_EQ((*reports)[0].id, 1);
    // The bits count the fields alone; the id byte is added when a length in bytes is worked out.
    EXPECT_EQ((*reports)[0].bits, 63u * 8);
    EXPECT_EQ((*reports)[1].type, HidReportType::Input);
    EXPECT_EQ((*reports)[1].id, 2);
    EXPECT_EQ((*reports)[1].usagePage, 0xFF00);
    EXPECT_EQ((*reports)[1].usage, 1);
}

TEST(HidReportDescriptor, BrokenDescriptorsGiveNothing) {
    Bytes deep;
    // Each round opens another collection inside the last one, 40 levels in all.
    for (int k = 0; k < 40; ++k) deep = deep + kApplication;
    // Some cases turn on a single byte. 0x26 announces two data bytes and one follows; the long
    // item announces five and has one. In the oversized report one field of 65,535 times 32 bits
    // already takes 262,140 bytes.
    const struct Case {
        const char* what;
        Bytes descriptor;
    } cases[] = {
        {"an item cut short", kVendorPage + Bytes{0x26, 0xFF}},
        {"a long item cut short", Bytes{0xFE, 0x05, 0x10, 0x01}},
        {"a pop without a push", kPop},
        {"an end without a collection", kEnd},
        {"report id 0", kApplication + Bytes{0x85, 0x00}},
        {"numbered and unnumbered reports mixed", kApplication + kSize8 + count(1) + kFeature + id(1) + kFeature},
        {"a report of more than 65,535 bytes",
         kApplication + id(1) + Bytes{0x75, 0x20} + count(0xFFFF) + kFeature + kFeature},
        {"collections nested too deep", deep},
        {"longer than the kernel allows", Bytes(kMaxHidReportDescriptorSize + 1, 0x00)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParseHidReportDescriptor(c.descriptor).has_value());
        // A broken descriptor gives the same 0 as a missing report, so a caller has one value to
        // test for.
        EXPECT_EQ(LongestFeatureReport(c.descriptor, 0xFF00, 1), 0u);
    }
}
