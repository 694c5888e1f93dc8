/*
 * Checks the comparison and parsing of firmware versions with two, three and four parts, both as
 * free functions and through the CDeviceData record. Comparisons return a signed number whose sign
 * gives the order. The parsers return whether the text had the needed points and write their
 * outputs even when they fail, so the tests fill those with other values first. Four-part versions
 * are compared as major, minor, type, build, but their text has type and build in front.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/device/device_data.h"
#include "core/device/versions.h"

using namespace zt::device;

namespace {
int sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

TEST(Versions, CompareVersion2ReturnsTheDifference) {
    // The result is the difference of the first part that differs: 1 - 2 gives -1 here and the
    // minor numbers are not looked at.
    EXPECT_EQ(CompareVersion2(1, 5, 2, 0), -1);
    EXPECT_EQ(CompareVersion2(2, 1, 2, 4), -3);
    EXPECT_EQ(CompareVersion2(4, 2, 4, 2), 0);
    EXPECT_EQ(CompareVersion2(5, 0, 2, 9), 3);
}

TEST(Versions, ComparisonsKeepTheOrderOfFarApartNumbers) {
    // Parsed texts reach the whole int range; the difference must not wrap into the wrong sign.
    EXPECT_LT(CompareVersion2(INT_MIN, 0, 1, 0), 0);
    // In 32 bits INT_MAX - (-1) would wrap to INT_MIN and turn the order round.
    EXPECT_GT(CompareVersion2(INT_MAX, 0, -1, 0), 0);
    // INT_MIN - INT_MAX would wrap to 1, so a plain subtraction would call the older version
    // newer.
    EXPECT_LT(CompareVersion2(4, INT_MIN, 4, INT_MAX), 0);
    EXPECT_GT(CompareVersion3(1, 2, INT_MAX, 1, 2, -2), 0);
    EXPECT_GT(CompareVersion4(1, 0, 0, 0, INT_MIN, 0, 0, 0, false), 0);
    EXPECT_LT(CompareVersion4(0, 0, INT_MIN, 0, 0, 0, INT_MAX, 0, true), 0);
}

TEST(Versions, CompareVersion3) {
    EXPECT_EQ(CompareVersion3(1, 2, 9, 1, 3, 0), -1);
    EXPECT_EQ(CompareVersion3(1, 2, 9, 1, 2, 3), 6);
    EXPECT_EQ(CompareVersion3(1, 2, 3, 1, 2, 3), 0);
}

TEST(Versions, CompareVersion4) {
    struct Case {
        int a[4];
        int b[4];
        bool typeBuildFirst;
        int expected;  // sign
    } cases[] = {
        {{1, 2, 1, 9}, {1, 2, 0, 0}, false, -1},  // a release candidate ranks below the release
        {{1, 2, 2, 0}, {1, 2, 0, 5}, false, 1},  // a patch ranks above the release
        {{1, 2, 1, 3}, {1, 2, 2, 0}, false, -1},  // and above a release candidate
        {{1, 2, 2, 3}, {1, 2, 2, 7}, false, -1},
        {{1, 2, 2, 7}, {1, 2, 2, 3}, false, 1},
        {{1, 3, 1, 1}, {1, 2, 2, 9}, false, 1},
        {{2, 0, 0, 0}, {1, 5, 0, 0}, false, 1},
        {{1, 2, 2, 3}, {1, 2, 2, 3}, false, 0},
        {{5, 1, 1, 2}, {5, 0, 1, 3}, true, -1},  // type.build first: build 2 is older than build 3
        {{5, 1, 1, 3}, {5, 0, 1, 3}, true, 1},
        {{5, 1, 1, 3}, {5, 1, 1, 3}, true, 0},
        {{5, 1, 1, 3}, {5, 1, 0, 3}, true, 1},  // no release-candidate ranking
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            sign(CompareVersion4(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], c.typeBuildFirst)),
            c.expected)
            << c.a[0] << "." << c.a[1] << "." << c.a[2] << "." << c.a[3] << " vs " << c.b[0] << "." << c.b[1] << "."
            << c.b[2] << "." << c.b[3] << " flag " << c.typeBuildFirst;
}

TEST(Versions, CompareFirmwareVersion4UsesTypeBuildFirstOnlyFor0x3020) {
    CDeviceData d;
    d.m_nFwMajor = 5;
    d.m_nFwMinor = 1;
    d.m_nFwType = 1;
    d.m_nFwBuild = 2;
    d.m_nProductId = 0x3020;
    // The same record gives opposite results: by build, 2 is below 3; by minor number, 1 is above
    // 0.
    EXPECT_LT(d.CompareFirmwareVersion4(5, 0, 1, 3), 0);
    d.m_nProductId = 0x3030;
    EXPECT_GT(d.CompareFirmwareVersion4(5, 0, 1, 3), 0);
    EXPECT_LT(d.CompareFirmwareVersion(5, 2), 0);
    EXPECT_EQ(d.CompareFirmwareVersion(5, 1), 0);
}

TEST(Versions, ParseVersion2) {
    // A point at the very start is refused, yet a space before it is enough to pass, with major 0.
    // A number too large for an int is held at 2147483647, and text after the digits is ignored.
    struct Case {
        const char* text;
        bool ok;
        int major, minor;
    } cases[] = {
        {"1.2.3", true, 1, 2},
        {"3 . 05", true, 3, 5},
        {".5", false, 0, 0},
        {"15", false, 0, 0},
        {"", false, 0, 0},
        {"4.", true, 4, 0},
        {"-1.+2", true, -1, 2},
        {"2x.7b", true, 2, 7},
        {"a.b", true, 0, 0},
        {" .5", true, 0, 5},
        {"99999999999.1", true, 2147483647, 1},
    };
    for (const auto& c : cases) {
        // Starting at 9 shows that a refused text still sets both numbers to 0.
        int major = 9, minor = 9;
        EXPECT_EQ(ParseVersion2(c.text, major, minor), c.ok) << c.text;
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
    }
}

TEST(Versions, LeadingNumberStopsAtTheFirstOtherCharacterAndPastItsLimit) {
    // A digit is taken as long as the value so far is not above the limit, so the result can pass
    // it by one digit: with limit 100, "10099" goes 100, 1009 and stops, while "1019" stops at
    // 101. This also keeps long texts from overflowing. Leading spaces are not skipped, unlike in
    // ParseVersion2.
    struct Case {
        const char* text;
        int limit;
        int value;
    } cases[] = {
        {"", 100, 0},
        {"x12", 100, 0},
        {"12x3", 100, 12},
        {" 7", 100, 0},
        {"100", 100, 100},
        {"1009", 100, 1009},
        {"10099", 100, 1009},
        {"1019", 100, 101},
        {"99999999999", 100000, 999999},
        {"12345678901", 1000000, 1234567},
        {"007", 100, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text, c.limit), c.value) << c.text << " " << c.limit;
}

TEST(Versions, ParseVersion4KeepsWhatWasStoredBeforeAFailedSplit) {
    // Each of the first three parts is stored once its point is found, and the rest stay 0.
    // "1.2.3" therefore keeps 1 and 2 but loses the 3, which has no point after it.
    struct Case {
        const char* text;
        bool ok;
        int a, b, c, d;
    } cases[] = {
        {"1.2.3.4", true, 1, 2, 3, 4},
        {"1.2.3", false, 1, 2, 0, 0},
        {"1.2", false, 1, 0, 0, 0},
        // An empty part reads 0: only the two-part parser refuses a text that starts with its point.
        {".1.2.3", true, 0, 1, 2, 3},
        {"1.2.3.4.5", true, 1, 2, 3, 4},
        {"1..3.4", true, 1, 0, 3, 4},
        {".", false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        int a = 9, b = 9, cc = 9, d = 9;
        EXPECT_EQ(ParseVersion4(c.text, a, b, cc, d), c.ok) << c.text;
        EXPECT_EQ(a, c.a) << c.text;
        EXPECT_EQ(b, c.b) << c.text;
        EXPECT_EQ(cc, c.c) << c.text;
        EXPECT_EQ(d, c.d) << c.text;
    }
}

TEST(Versions, RecordVersionFromText) {
    CDeviceData d;
    d.m_nFwMajor = 7;
    // The old major number is also 7, so the 0 below proves that a failed parse clears it and does
    // not keep or store the 7.
    EXPECT_FALSE(d.SetFirmwareVersionFromString("7"));
    EXPECT_EQ(d.m_nFwMajor, 0);
    EXPECT_TRUE(d.SetFirmwareVersionFromString("2.5"));
    EXPECT_EQ(d.m_nFwMajor, 2);
    EXPECT_EQ(d.m_nFwMinor, 5);
    // type.build.major.minor
    EXPECT_TRUE(d.SetFirmwareVersion4FromString("1.3.5.0"));
    EXPECT_EQ(d.m_nFwType, 1);
    EXPECT_EQ(d.m_nFwBuild, 3);
    EXPECT_EQ(d.m_nFwMajor, 5);
    EXPECT_EQ(d.m_nFwMinor, 0);
}
