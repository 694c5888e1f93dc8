// The server's firmware list: splitting its lines, the scan for one product, the safety of the file field.
#include "core/firmware/server_firmware_list.h"

#include <gtest/gtest.h>

#include "core/firmware/revision_list.h"

using namespace zt;
using firmware::ScanServerFirmwareList;

// Splitting stops where the rest starts with a colon. "A::f.img" is split once, into "A" and
// ":f.img", and ":A:v1" not at all, which gives a count of 0. After the third split the rest stays
// whole, so "f:x.img" keeps its colon.
TEST(ServerFirmwareList, SplitsAtMostThreeTimesAndNeverAtAnEmptyField) {
    struct Case {
        const char* line;
        int count;
        std::array<const char*, 4> fields;
    } cases[] = {
        {"A:v1.2:f.img", 3, {"A", "v1.2", "f.img", ""}},
        {"A:v1.2:English:f:x.img", 4, {"A", "v1.2", "English", "f:x.img"}},
        {"A: 12", 2, {"A", " 12", "", ""}},
        {":A:v1", 0, {"", "", "", ""}},
        {"A::f.img", 2, {"A", ":f.img", "", ""}},
        {"no colon", 0, {"", "", "", ""}},
        {"\r", 0, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        const auto line = firmware::SplitServerListLine(c.line);
        EXPECT_EQ(line.count, c.count) << c.line;
        // Goes through all four fields, not just the counted ones, because those past the count
        // must be empty.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(line.fields[i], c.fields[i]) << c.line << " field " << i;
    }
}

// A line with a file or a language comes first and fixes the version; a line with only a number,
// such as "P:12", then adds the build. The same line placed before it is ignored, and a line of
// another product in between ends the scan.
TEST(ServerFirmwareList, ScanFollowsTheLineOrder) {
    struct Case {
        const char* name;
        const char* list;
        const char* stored;
        bool found;
        // Taken without its first character, which is expected to be the v: "v1.2" gives "1.2",
        // but "1.0" gives ".0". Language lines after the first don't change it. French at v9.9
        // still joins the group of v3.1, whereas the list of earlier versions ends its group at
        // another version.
        const char* version;
        // Empty when no build line was reached, which is not the same as a build of 0.
        std::optional<int> build;
        std::vector<std::string> languages;
        // -1 when the line names no language. Otherwise it is the index of the stored language, or
        // 0 if the list doesn't offer it.
        int selected;
        const char* file;
    } cases[] = {
        {"single file, build line after it", "B:v9.9:b.img\nP : v1.2 : p.img \r\nP:12\n", "English", true, "1.2", 12,
         {}, -1, "p.img"},
        {"first single-file line wins, the next ends the scan", "P:v1.2:p.img\nP:v2.0:q.img\nP:7\n", "English", true,
         "1.2", std::nullopt, {}, -1, "p.img"},
        {"build line elsewhere counts for nothing", "P:5\nP:v1.2:p.img\nQ:5\n", "English", true, "1.2", std::nullopt,
         {}, -1, "p.img"},
        {"languages, a repeat skipped, stored picks French",
         "P:v3.1:English:en.img\nP:v9.9:French:fr.img\nP:v3.1:english:en2.img\nP:4\n", "FRENCH", true, "3.1", 4,
         {"English", "French"}, 1, "fr.img"},
        {"languages, nothing stored picks the first", "P:v3.1:English:en.img\nP:v3.1:French:fr.img\n", "German",
         true, "3.1", std::nullopt, {"English", "French"}, 0, "en.img"},
        {"another product's line ends the languages", "P:v3.1:English:en.img\nQ:v1.0:x.img\nP:v3.1:French:fr.img\n",
         "French", true, "3.1", std::nullopt, {"English"}, 0, "en.img"},
        {"blank CRLF line ends the scan", "P:v1.2:p.img\r\n\r\nP:12\r\n", "English", true, "1.2", std::nullopt, {}, -1,
         "p.img"},
        {"blank LF line does not", "P:v1.2:p.img\n\nP:12", "English", true, "1.2", 12, {}, -1, "p.img"},
        {"version without its v loses the first digit", "P:1.0:p.img\n", "English", true, ".0", std::nullopt, {}, -1,
         "p.img"},
        {"product compared exactly", "p:v1.2:p.img\nPX:v1.2:p.img\n", "English", false, "", std::nullopt, {}, -1, ""},
        {"unsafe file is not ours", "P:v1.2:../p.img\nP:v1.3:ok.img\n", "English", true, "1.3", std::nullopt, {}, -1,
         "ok.img"},
        {"empty list", "", "English", false, "", std::nullopt, {}, -1, ""},
    };
    for (const auto& c : cases) {
        const auto scan = ScanServerFirmwareList(c.list, "P", c.stored);
        EXPECT_EQ(scan.found, c.found) << c.name;
        EXPECT_EQ(scan.version, c.version) << c.name;
        // A blank line ending in LF is skipped, so the build 12 after it is read. With CR LF the
        // CR remains, the line isn't empty, and the scan ends before the build.
        EXPECT_EQ(scan.build, c.build) << c.name;
        std::vector<std::string> languages;
        for (const auto& e : scan.entries) languages.push_back(e.language);
        EXPECT_EQ(languages, c.languages) << c.name;
        EXPECT_EQ(scan.selected, c.selected) << c.name;
        EXPECT_EQ(scan.file, c.file) << c.name;
    }
    // No product name (a 0x5060 unit that could not be read) matches nothing.
    EXPECT_FALSE(ScanServerFirmwareList(":v1:x\nP:v1.2:p.img\n", "", "English").found);
}

// Both lists keep the first line of a language (letter case of ASCII letters only is ignored, so "Fran\xE7ais"
// and "FRAN\xC7AIS" are two languages) and select the line of the stored language; a long list of languages, each
// given twice, keeps its order.
TEST(ServerFirmwareList, LanguageLinesFirstOfEachKeptStoredOneSelected) {
    // The list holds single bytes such as \xE7 for letters beyond ASCII. The literals are split
    // after those escapes because the next letter, a or A, is a hex digit and would be taken into
    // the escape.
    const std::string mixed =
        "P:v1.3:English:en.img\nP:v1.3:FRENCH:fr.img\nP:v1.3:english:en2.img\nP:v1.3:French:fr2.img\n"
        "P:v1.3:Fran\xE7" "ais:c1.img\nP:v1.3:FRAN\xC7" "AIS:c2.img\nP:v1.3:fran\xE7" "ais:c3.img\nP:v1.3:German:de.img\n";
    // The names come out in UTF-8: \xE7 becomes \xC3\xA7 and \xC7 becomes \xC3\x87. The c3 line is
    // missing because it differs from the c1 line in ASCII case only; the c2 line stays because
    // its \xC7 is another letter.
    const std::string mixedEntries =
        "English=en.img,FRENCH=fr.img,Fran\xC3\xA7" "ais=c1.img,FRAN\xC3\x87" "AIS=c2.img,German=de.img";
    std::string many;
    std::string manyEntries;
    for (int i = 0; i < 2000; ++i) {
        const std::string n = std::to_string(i);
        many += "P:v1.3:L" + n + ":a" + n + ".img\n";
        manyEntries += (i ? "," : "") + ("L" + n) + "=a" + n + ".img";
    }
    // Repeats all 2000 languages in lower case with another file. None may appear in the result,
    // so b.img would give away a repeat that was taken.
    for (int i = 0; i < 2000; ++i) many += "P:v1.3:l" + std::to_string(i) + ":b.img\n";
    struct Case {
        const char* name;
        // References, so the long lists aren't copied into the cases; the strings have to stay
        // alive until the loop is done.
        const std::string& list;
        const char* stored;
        const std::string& entries;
        int selected;
        const char* file;
    } cases[] = {
        {"stored in another case", mixed, "french", mixedEntries, 1, "fr.img"},
        {"stored is the first, its repeat changes nothing", mixed, "ENGLISH", mixedEntries, 0, "en.img"},
        {"stored with a letter beyond ASCII", mixed, "fran\xC3\xA7" "ais", mixedEntries, 2, "c1.img"},
        {"stored is the last", mixed, "German", mixedEntries, 4, "de.img"},
        {"stored is none of them", mixed, "Czech", mixedEntries, 0, "en.img"},
        {"many, stored far down", many, "l1500", manyEntries, 1500, "a1500.img"},
    };
    const auto entriesOf = [](const std::vector<firmware::FirmwareEntry>& entries) {
        std::string out;
        for (const auto& e : entries) out += (out.empty() ? "" : ",") + e.language + "=" + e.file;
        return out;
    };
    // Version 1.3 matches each line of both lists, so the scan for earlier versions must give the
    // same entries and the same selection as the scan for the newest one.
    device::CDeviceData backup;
    backup.m_nFwMajor = 1;
    backup.m_nFwMinor = 3;
    for (const auto& c : cases) {
        const auto scan = ScanServerFirmwareList(c.list, "P", c.stored);
        EXPECT_EQ(entriesOf(scan.entries), c.entries) << c.name;
        EXPECT_EQ(scan.selected, c.selected) << c.name;
        EXPECT_EQ(scan.file, c.file) << c.name;
        const auto revision = firmware::ScanRevisionList(c.list, "P", 0x4D10, backup, c.stored);
        EXPECT_EQ(entriesOf(revision.entries), c.entries) << c.name;
        EXPECT_EQ(revision.selected, c.selected) << c.name;
        EXPECT_EQ(revision.file, c.file) << c.name;
    }
}

// The field serves two purposes: an address, where special characters are encoded and slashes
// stay, and a local file name, which is only the last segment. A field refused for the first gives
// an empty name for the second.
TEST(ServerFirmwareList, FileFieldBecomesAnEncodedRelativePathOrIsRefused) {
    struct Case {
        const char* file;
        // A percent sign is encoded as well, so "%2e%2e" becomes "%252e%252e". Decoded once it is
        // that text again and not "..". In the same way ? and # can't start a query or a fragment.
        std::optional<std::string> path;
        // Spaces and dots are cut from both ends of the name, so " ..x.img. " is saved as "x.img",
        // while the address keeps them.
        const char* saveName;
    } cases[] = {
        {"Zarn 10S v1.2.img", "Zarn%2010S%20v1.2.img", "Zarn 10S v1.2.img"},
        {"fw/en/P?x#y.img", "fw/en/P%3Fx%23y.img", "P?x#y.img"},
        {"fw/%2e%2e/x.img", "fw/%252e%252e/x.img", "x.img"},
        {"fw/ ..x.img. ", "fw/%20..x.img.%20", "x.img"},
        {"../x.img", std::nullopt, ""},
        {"fw/./x.img", std::nullopt, ""},
        {"fw/..", std::nullopt, ""},
        {"/etc/passwd", std::nullopt, ""},
        {"//evil.example/x.img", std::nullopt, ""},
        {"https://evil.example/x.img", std::nullopt, ""},
        {"c:x.img", std::nullopt, ""},
        {"fw\\x.img", std::nullopt, ""},
        {"fw/x\x01.img", std::nullopt, ""},
        {"fw//x.img", std::nullopt, ""},
        {"fw/", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firmware::ServerFileUrlPath(c.file), c.path) << c.file;
        EXPECT_EQ(firmware::ServerFileSaveName(c.file), c.saveName) << c.file;
    }
}

TEST(ServerFirmwareList, ScanFillsTheStatusRecord) {
    struct Case {
        int productId;
        const char* list;
        std::array<int, 4> version;  // major, minor, type, build
    } cases[] = {
        {0x4D10, "P:v1.2:p.img\nP:3\n", {1, 2, 0, 3}},
        {0x4D10, "P:v1.2.9:p.img\n", {1, 2, 0, 0}},
        {0x3020, "P:v2.1.0.5:p.img\n", {0, 5, 2, 1}},
        {0x3020, "P:v2.1:p.img\n", {0, 0, 2, 0}},
        {0x4D10, "P:vX:p.img\n", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        firmware::CFirmwareStatus status;
        // Zeroes the version first, as the real check does before it fills in what the scan found.
        status.Reset(firmware::StatusReset::kServerCheck);
        firmware::ApplyServerFirmwareScan(ScanServerFirmwareList(c.list, "P", ""), c.productId, status);
        const auto f = status.Snapshot();
        EXPECT_EQ((std::array{f.m_nMajor, f.m_nMinor, f.m_nType, f.m_nBuild}), c.version) << c.list;
        // The file is stored even if the version can't be read, as with "vX", which leaves all
        // four numbers at 0.
        EXPECT_EQ(f.m_strServerFile, "p.img") << c.list;
    }
    firmware::CFirmwareStatus status;
    status.Reset(firmware::StatusReset::kServerCheck);
    firmware::ApplyServerFirmwareScan(ScanServerFirmwareList("P:v1.0:English:e.img\nP:v1.0:French:f.img\n", "P", ""),
                                      0x4D10, status);
    // Stops the test here if the count is wrong, since the checks below rely on a second entry.
    ASSERT_EQ(status.EntryCount(), 2);
    // The entries keep the order of the list, so the index found here is also the one that leads
    // to the French file.
    EXPECT_EQ(status.FindKey("french"), 1);
    EXPECT_EQ(status.Entry(1).file, "f.img");
}
