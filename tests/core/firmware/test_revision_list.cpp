// The server's list of earlier firmware: which file of the backed-up version a restore fetches, one per language
// where the server offers several.
#include <gtest/gtest.h>

#include "core/firmware/revision_list.h"

using namespace zt;
using firmware::RevisionScan;
using firmware::ScanRevisionList;

namespace {

// Type and build matter only for the four-part product, so the other tests leave them at 0.
device::CDeviceData backup(int major, int minor, int type = 0, int build = 0) {
    device::CDeviceData d;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    d.m_nFwType = type;
    d.m_nFwBuild = build;
    return d;
}

// Puts the entries in one string such as "English=en.img,French=fr.img", so a single comparison
// covers their number, order, languages and files.
std::string languagesOf(const RevisionScan& scan) {
    std::string out;
    for (const auto& e : scan.entries) out += (out.empty() ? "" : ",") + e.language + "=" + e.file;
    return out;
}

}  // namespace

// The first line that matches product and version decides the form of the result: without a
// language it is a single file, with one it opens a group that runs on until a line that doesn't
// belong to it.
TEST(RevisionList, TheBackedUpVersionsFileOrLanguageGroup) {
    struct Case {
        const char* name;
        // A std::string, because one case holds a zero byte and a plain literal would be cut
        // there. Its length is given by hand: 13 characters for the first line, 1 for the zero
        // byte and 13 for the second line make 27.
        std::string list;
        const char* stored;
        bool found;
        // For a group this is the file of the selected entry, so "french" with English first and
        // French second gives fr.img.
        const char* file;
        const char* languages;
        // -1 for a single file or no match. In a group it is the index of the stored language, or
        // 0 when the group doesn't have that language.
        int selected;
    } cases[] = {
        {"the single file of the version, not an earlier one", "P:v1.2:a.img\nP:v1.3:b.img\n", "English", true, "b.img",
         "", -1},
        {"a group, the stored language chosen", "P:v1.3:English:en.img\nP:v1.3:French:fr.img\n", "french", true,
         "fr.img", "English=en.img,French=fr.img", 1},
        {"a language given twice is taken once, and the group goes on",
         "P:v1.3:English:en.img\nP:v1.3:French:fr.img\nP:v1.3:ENGLISH:x.img\nP:v1.3:German:de.img\n", "Czech", true,
         "en.img", "English=en.img,French=fr.img,German=de.img", 0},
        {"another product's line ends the group", "P:v1.3:English:en.img\nO:v1.3:French:o.img\nP:v1.3:French:fr.img",
         "French", true, "en.img", "English=en.img", 0},
        {"another version ends the group", "P:v1.3:English:en.img\nP:v1.4:French:f.img\nP:v1.3:German:de.img\n",
         "English", true, "en.img", "English=en.img", 0},
        {"a blank line does not end the group", "P:v1.3:English:en.img\n\nP:v1.3:French:fr.img\n", "x", true, "en.img",
         "English=en.img,French=fr.img", 0},
        {"a blank CR LF line does", "P:v1.3:English:en.img\r\n\r\nP:v1.3:French:fr.img\r\n", "x", true, "en.img",
         "English=en.img", 0},
        {"lines before the group are passed over", "junk\nO:v1.3:o.img\nP:v1.2:English:e.img\nP:v1.3:English:en.img",
         "x", true, "en.img", "English=en.img", 0},
        {"a single file after the group ends it", "P:v1.3:English:en.img\nP:v1.3:one.img\n", "x", true, "en.img",
         "English=en.img", 0},
        {"the last line needs no LF", "P:v1.0:a.img\nP:v1.3:last.img", "x", true, "last.img", "", -1},
        {"colons after the language belong to the path", "P:v1.3:English:fw/a:b.img\n", "x", true, "fw/a:b.img",
         "English=fw/a:b.img", 0},
        {"a version without its letter loses its first digit", "P:1.3:a.img\n", "x", false, "", "", -1},
        {"the product name is compared whole", "PP:v1.3:a.img\nP :v1.3:b.img\n", "x", true, "b.img", "", -1},
        {"no line of the version", "P:v1.2:a.img\nP:v1.4:English:e.img\n", "x", false, "", "", -1},
        {"empty fields are no revision", ":::\nP::x\nP:v1.3:\nP:v1.3: \n", "x", false, "", "", -1},
        {"a zero byte ends the list", std::string("P:v1.2:a.img\n\0P:v1.3:b.img\n", 27), "x", false, "", "", -1},
    };
    for (const Case& c : cases) {
        // The backup is 1.3, so a line must read v1.3 to match. "1.3" without the letter is cut to
        // ".3" and doesn't.
        const RevisionScan scan = ScanRevisionList(c.list, "P", 0x4D10, backup(1, 3), c.stored);
        EXPECT_EQ(scan.found, c.found) << c.name;
        EXPECT_EQ(scan.file, c.file) << c.name;
        EXPECT_EQ(languagesOf(scan), c.languages) << c.name;
        EXPECT_EQ(scan.selected, c.selected) << c.name;
    }
}

// The path goes into an address: only a relative path of plain segments is taken, every other line counts as
// another product's.
TEST(RevisionList, APathThatIsNotAPlainServerPathIsNeverOffered) {
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow,
    // and the b of "b.img" is one.
    const std::string hostile =
        "P:v1.3:../x.img\nP:v1.3:fw/../../x.img\nP:v1.3:https://elsewhere.example/x.img\nP:v1.3://host/x.img\n"
        "P:v1.3:/etc/x.img\nP:v1.3:a\\b.img\nP:v1.3:a\x01"
        "b.img\nP:v1.3:fw//x.img\n";
    EXPECT_FALSE(ScanRevisionList(hostile, "P", 0x4D10, backup(1, 3), "").found);
    // The refused lines must not stop the scan: the good line after all of them is still found.
    const RevisionScan scan = ScanRevisionList(hostile + "P:v1.3:fw/ok.img\n", "P", 0x4D10, backup(1, 3), "");
    EXPECT_TRUE(scan.found);
    EXPECT_EQ(scan.file, "fw/ok.img");
    // The same holds for a group. The English line is dropped for its path, so the group begins
    // with French.
    const RevisionScan group =
        ScanRevisionList("P:v1.3:English:../en.img\nP:v1.3:French:fr.img\n", "P", 0x4D10, backup(1, 3), "");
    EXPECT_EQ(languagesOf(group), "French=fr.img");
}

// Product 0x3020 writes type.build.major.minor; a restore takes only the build that was backed up.
TEST(RevisionList, TheFourPartProductMatchesItsWholeVersion) {
    // The backup below has major 3, minor 4, type 1 and build 2, so its line reads v1.2.3.4. A
    // change in any one of the four parts is no match, and neither is v3.4, which has the right
    // major and minor but lacks the first two parts.
    struct Case {
        const char* list;
        bool found;
    } cases[] = {
        {"J:v1.2.3.4:a.img\n", true},  {"J:v1.9.3.4:a.img\n", false},        {"J:v2.2.3.4:a.img\n", false},
        {"J:v1.2.3.5:a.img\n", false}, {"J:v1.2.3.4:English:a.img\n", true}, {"J:v1.3.3.4:English:a.img\n", false},
        {"J:v3.4:a.img\n", false},
    };
    // No language is stored here; the test asks only whether the version matches, with and without
    // a language in the line.
    for (const auto& c : cases)
        EXPECT_EQ(ScanRevisionList(c.list, "J", 0x3020, backup(3, 4, 1, 2), "").found, c.found) << c.list;
}
