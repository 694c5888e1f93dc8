/*
 * Feeds made-up update index texts through ParseUpdateIndex and compares the fields it fills with
 * a table, then passes the same parsed index to ShouldOfferUpdate. The offer thus depends on the
 * parse result alone: a version line was found, the number is newer than 4.4.0 and the file name
 * is plain. The two last conditions are also tested on their own, through IsNewerVersion and
 * IsPlainFileName.
 */
#include <gtest/gtest.h>

#include "core/app/update_index.h"

using namespace zt::app;

TEST(UpdateIndex, ParseRules) {
    // The zero byte sits inside the text, so the length must come from sizeof less the final
    // terminator; a conversion from a plain pointer would stop at the zero and never hand the
    // parser the build line behind it.
    constexpr char withZero[] = "ZarnTessivarForWindows:v4.4:S.exe\0\nZarnTessivarForWindows:9";
    struct Case {
        const char* name;
        std::string text;
        // With no version line found these stay at 4, 4 and 0, as in "letter case". A version line
        // without a dot gives 0.0, and a build too large for an int is held at 2147483647.
        int major, minor, build;
        bool found;
        // Filled even when no line matches the product: "letter case" expects S.exe with found
        // false. The name alone therefore doesn't prove that the index is for this product.
        const char* file;
        bool offer;
    } cases[] = {
        {"same version", "ZarnTessivarForWindows:v4.4:Setup.exe", 4, 4, 0, true, "Setup.exe", false},
        {"build line after", "ZarnTessivarForWindows:v4.4:Setup.exe\nZarnTessivarForWindows:1", 4, 4, 1, true,
         "Setup.exe", true},
        {"minor 10", "ZarnTessivarForWindows:v4.10:Setup.exe\n", 4, 10, 0, true, "Setup.exe", true},
        {"no dot", "ZarnTessivarForWindows:v5:Setup.exe\n", 0, 0, 0, true, "Setup.exe", false},
        {"CR LF", "ZarnTessivarForWindows:v4.5:Setup.exe\r\nZarnTessivarForWindows:2\r\n", 4, 5, 2, true, "Setup.exe",
         true},
        {"two version lines", "ZarnTessivarForWindows:v4.5:A.exe\nZarnTessivarForWindows:v9.9:B.exe\n", 4, 5, 0, true,
         "A.exe", true},
        {"build before version", "ZarnTessivarForWindows:3\nZarnTessivarForWindows:v4.4:S.exe\n", 4, 4, 3, true,
         "S.exe", true},
        {"build two lines after", "ZarnTessivarForWindows:v4.4:S.exe\nOther:v1.0:O.exe\nZarnTessivarForWindows:7\n", 4,
         4, 0, true, "S.exe", false},
        // Only a build line: newer by number, but the file is another product's, so nothing is offered.
        {"only a build line", "Other:v1.0:Other.exe\nZarnTessivarForWindows:3\n", 4, 4, 3, false, "Other.exe", false},
        {"letter case", "zarntessivarforwindows:v5.0:S.exe\n", 4, 4, 0, false, "S.exe", false},
        {"other products first", "\n\nAlpha:v9.0:A.exe\n  ZarnTessivarForWindows : v4.6 : Z Setup.exe \n", 4, 6, 0,
         true, "Z Setup.exe", true},
        {"empty file name", "ZarnTessivarForWindows:v5.0:\n", 5, 0, 0, true, "", false},
        {"path in file name", "ZarnTessivarForWindows:v5.0:../../.bashrc\n", 5, 0, 0, true, "../../.bashrc", false},
        {"colon first", ":ZarnTessivarForWindows:v5.0:S.exe\n", 4, 4, 0, false, "", false},
        {"ends at zero byte", std::string(withZero, sizeof withZero - 1), 4, 4, 0, true, "S.exe", false},
        {"single LF", "\n", 4, 4, 0, false, "", false},
        {"huge build", "ZarnTessivarForWindows:v4.4:S.exe\nZarnTessivarForWindows:99999999999999", 4, 4, 2147483647,
         true, "S.exe", true},
    };
    for (const auto& c : cases) {
        const UpdateIndex index = ParseUpdateIndex(c.text);
        EXPECT_EQ(index.major, c.major) << c.name;
        EXPECT_EQ(index.minor, c.minor) << c.name;
        EXPECT_EQ(index.build, c.build) << c.name;
        EXPECT_EQ(index.versionLineFound, c.found) << c.name;
        EXPECT_EQ(index.file, c.file) << c.name;
        EXPECT_EQ(ShouldOfferUpdate(index), c.offer) << c.name;
    }
}

TEST(UpdateIndex, IsNewerVersion) {
    struct Case {
        int major, minor, build;
        // Compared with 4.4.0, the major number decides first, then the minor, then the build:
        // 3.9.9 is older despite its nines, and 4.4.-1 is below 4.4.0.
        bool newer;
    } cases[] = {{4, 4, 0, false}, {4, 4, 1, true},  {4, 5, 0, true},   {5, 0, 0, true},
                 {3, 9, 9, false}, {4, 3, 9, false}, {4, 4, -1, false}, {-5, 99, 99, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion(c.major, c.minor, c.build), c.newer) << c.major << "." << c.minor << "." << c.build;
}

TEST(UpdateIndex, PlainFileNames) {
    // Spaces and inner dots are allowed, so "a..b" passes, while the whole names "." and ".."
    // don't. Both kinds of slash and control characters, 0x7F included, are refused.
    for (const char* good : {"Setup.exe", "zarn tessivar 4.5.deb", "a..b"}) EXPECT_TRUE(IsPlainFileName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a\tb", "a\x7f"}) EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}
