// The program settings file: every key, its bounds, and values that must leave the default in place.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/support/files.h"
#include "core/support/program_settings.h"
#include "tests/support/temp_dir.h"

using namespace zt::support;

namespace {

// The field a key sets, read as text so one table covers numbers and strings.
std::string field(const ProgramSettings& s, const std::string& key) {
    // The id is printed in decimal although the file gives it in hex: a line with 0x1234 reads
    // back here as 4660.
    if (key == "makerVendorId") return std::to_string(s.makerVendorId);
    if (key == "firmwareServerHost") return s.firmwareServerHost;
    if (key == "mirrorHost") return s.mirrorHost;
    if (key == "supportEmailAddress") return s.supportEmailAddress;
    if (key == "webSiteUrl") return s.webSiteUrl;
    if (key == "connectTimeoutSeconds") return std::to_string(s.connectTimeoutSeconds);
    if (key == "stallTimeoutSeconds") return std::to_string(s.stallTimeoutSeconds);
    if (key == "stallMinimumBytesPerSecond") return std::to_string(s.stallMinimumBytesPerSecond);
    if (key == "installerPublicKeyFile") return s.installerPublicKeyFile;
    if (key == "partnerDownloadUrl") return s.partnerDownloadUrl;
    // Both halves are joined in one text, again in decimal, because one settings line sets two
    // fields: 0403:6015 gives 1027:24597. A parser that set only one half would show up in the
    // comparison.
    if (key == "canBridgeUsbId") return std::to_string(s.canBridgeVendorId) + ":" + std::to_string(s.canBridgeProductId);
    if (key == "canLoaderPath") return s.canLoaderPath;
    if (key == "canLoaderTimeoutSeconds") return std::to_string(s.canLoaderTimeoutSeconds);
    // This marks the test as failed but does not stop it. The empty text returned would compare
    // equal to another empty text, so without the recorded failure a misspelt key could pass
    // unseen.
    ADD_FAILURE() << "no such key " << key;
    return {};
}

// One settings line and what it must lead to. The expected text is in the form field() gives, not
// in the form of the file, so hex ids appear here in decimal.
struct Case {
    const char* key;
    const char* value;
    const char* expected;  // nullptr: the default stays
};

// Accepted and refused values stand side by side at the edges of a range: 1 and 600 are taken as a
// connect timeout, 0 and 601 are not. Ids are hex with or without a prefix, so "ffff" is 65535. An
// accepted row proves something only while its value differs from the default, so keep that in
// mind when a default changes.
const Case kCases[] = {
    {"makerVendorId", "0x1234", "4660"},
    {"makerVendorId", "0X00ab", "171"},
    {"makerVendorId", "ffff", "65535"},
    {"makerVendorId", "12345", nullptr},  // more than four digits
    {"makerVendorId", "xyz", nullptr},
    {"makerVendorId", "0x", nullptr},
    {"makerVendorId", "12 3", nullptr},
    {"firmwareServerHost", "fw.test.example", "fw.test.example"},
    {"firmwareServerHost", "evil.example/path", nullptr},
    {"firmwareServerHost", "evil.example:8443", nullptr},
    {"firmwareServerHost", "", nullptr},
    {"mirrorHost", "mirror-2.test.example", "mirror-2.test.example"},
    {"mirrorHost", "a b", nullptr},
    {"supportEmailAddress", "help@test.example", "help@test.example"},
    {"supportEmailAddress", "help@test.example?subject=x", nullptr},
    {"supportEmailAddress", "a b@test.example", nullptr},
    {"webSiteUrl", "https://web.test.example/", "https://web.test.example/"},
    {"webSiteUrl", "http://plain.example", nullptr},
    {"partnerDownloadUrl", "https://partner.test.example/get", "https://partner.test.example/get"},
    {"partnerDownloadUrl", "ftp://partner.test.example/", nullptr},
    {"connectTimeoutSeconds", "1", "1"},
    {"connectTimeoutSeconds", "600", "600"},
    {"connectTimeoutSeconds", "0", nullptr},
    {"connectTimeoutSeconds", "601", nullptr},
    {"connectTimeoutSeconds", "-5", nullptr},
    {"connectTimeoutSeconds", "10s", nullptr},
    {"stallTimeoutSeconds", "45", "45"},
    {"stallTimeoutSeconds", "600", "600"},
    {"stallTimeoutSeconds", "601", nullptr},
    {"stallTimeoutSeconds", "0", nullptr},
    {"stallMinimumBytesPerSecond", "1", "1"},
    {"stallMinimumBytesPerSecond", "1048576", "1048576"},
    {"stallMinimumBytesPerSecond", "1048577", nullptr},
    {"stallMinimumBytesPerSecond", "0", nullptr},
    {"installerPublicKeyFile", "/etc/zarn/maker.pem", "/etc/zarn/maker.pem"},
    {"canBridgeUsbId", "0403:6015", "1027:24597"},
    {"canBridgeUsbId", "0x10c4:EA60", "4292:60000"},
    {"canBridgeUsbId", "0403", nullptr},
    {"canBridgeUsbId", "0403:", nullptr},
    {"canBridgeUsbId", "0403:60011", nullptr},
    {"canLoaderPath", "/opt/tools/stm32flash", "/opt/tools/stm32flash"},
    // Kept as written: the CAN step refuses it and says so in the trace.
    {"canLoaderPath", "stm32flash", "stm32flash"},
    {"canLoaderTimeoutSeconds", "3600", "3600"},
    {"canLoaderTimeoutSeconds", "3601", nullptr},
};

}  // namespace

// Runs each row on its own, so a refused value cannot be hidden by another line that sets the same
// key.
TEST(ProgramSettings, EachKeyTakesOnlyValuesWithinItsBounds) {
    const ProgramSettings defaults = ProgramSettings::defaults();
    for (const Case& c : kCases) {
        // The value is pasted in unquoted and unescaped, exactly as it would stand in the file. A
        // row with an empty value therefore becomes "firmwareServerHost=", which must not clear
        // the host.
        const ProgramSettings s = parseProgramSettings(std::string(c.key) + "=" + c.value + "\n");
        // For a refused row the default is read through field() as well, so both sides have the
        // same text form whatever the type of the setting.
        EXPECT_EQ(field(s, c.key), c.expected ? std::string(c.expected) : field(defaults, c.key))
            << c.key << "=" << c.value;
    }
}

// Catches a key wired to the wrong field. The first test looks only at the field its row names and
// would miss a line that also changes a second one.
TEST(ProgramSettings, ALineChangesOnlyItsOwnKey) {
    const ProgramSettings defaults = ProgramSettings::defaults();
    // This list is kept by hand and holds the same keys as field(). A new key has to be added to
    // both and to kCases, otherwise it escapes this comparison.
    const char* keys[] = {"makerVendorId",     "firmwareServerHost",    "mirrorHost",          "supportEmailAddress",
                          "webSiteUrl",        "connectTimeoutSeconds", "stallTimeoutSeconds", "installerPublicKeyFile",
                          "partnerDownloadUrl", "stallMinimumBytesPerSecond", "canBridgeUsbId", "canLoaderPath",
                          "canLoaderTimeoutSeconds"};
    for (const Case& c : kCases) {
        // Only accepted rows are tried, since they are the ones that write a field.
        if (!c.expected) continue;
        const ProgramSettings s = parseProgramSettings(std::string(c.key) + "=" + c.value + "\n");
        for (const char* other : keys) {
            // One side is made a std::string so that the characters are compared. Two char
            // pointers would be compared by address, and equal keys could then count as different.
            if (std::string(other) == c.key) continue;
            EXPECT_EQ(field(s, other), field(defaults, other)) << c.key << " " << other;
        }
    }
}

TEST(ProgramSettings, FileOverridesOnlyValidValues) {
    const auto defaults = ProgramSettings::defaults();
    // Good and bad lines are mixed in one text. The e-mail address comes after two refused lines,
    // so taking it shows that a refused value does not end the parsing. The unknown key must be
    // passed over without disturbing the others.
    auto s = parseProgramSettings(
        "makerVendorId=0x1234\nfirmwareServerHost=fw.test.example\nmirrorHost=evil.example/path\n"
        "webSiteUrl=http://plain.example\nsupportEmailAddress=help@test.example\nunknown=1\n");
    EXPECT_EQ(s.makerVendorId, 0x1234);
    EXPECT_EQ(s.firmwareServerHost, "fw.test.example");
    EXPECT_EQ(s.mirrorHost, defaults.mirrorHost);  // a host with a path is refused
    EXPECT_EQ(s.webSiteUrl, defaults.webSiteUrl);  // https only
    EXPECT_EQ(s.supportEmailAddress, "help@test.example");
    EXPECT_EQ(parseProgramSettings("makerVendorId=12345\n").makerVendorId, defaults.makerVendorId);
    EXPECT_EQ(parseProgramSettings("makerVendorId=xyz\n").makerVendorId, defaults.makerVendorId);
}

TEST(ProgramSettings, LinesWithBlanksCrLfAndNoEqualsSign) {
    // Three oddities in one text: blanks around the key, the value and before the CR; a key with
    // no equals sign; and a line whose key is empty. The last two follow each other on purpose,
    // because a parser that treated the line end as a blank would join them into a timeout of 5.
    const auto s =
        parseProgramSettings("  stallTimeoutSeconds = 90 \r\nconnectTimeoutSeconds\n=5\nmirrorHost=m.example");
    // The blanks and the carriage return must be cut before the number is checked, since trailing
    // characters such as in "10s" make a number invalid.
    EXPECT_EQ(s.stallTimeoutSeconds, 90);
    EXPECT_EQ(s.connectTimeoutSeconds, ProgramSettings::defaults().connectTimeoutSeconds);
    EXPECT_EQ(s.mirrorHost, "m.example");  // the last line needs no line end
}

TEST(ProgramSettings, LoadedFromTheDataFolderOrDefaults) {
    zt::test::TempDir dir;
    const auto defaults = ProgramSettings::defaults();
    // The folder is still empty at this point, so this covers the absent file. It has to come
    // before the write below.
    EXPECT_EQ(loadProgramSettings(dir.path()).firmwareServerHost, defaults.firmwareServerHost);
    // An assertion, because the checks after it mean nothing if the file could not be written.
    ASSERT_TRUE(writeFileAtomically(dir.path() / kProgramSettingsFileName, "firmwareServerHost=fw.test.example\n"));
    const auto loaded = loadProgramSettings(dir.path());
    EXPECT_EQ(loaded.firmwareServerHost, "fw.test.example");
    // A key the file does not mention keeps its default, even though the file itself was found and
    // read.
    EXPECT_EQ(loaded.mirrorHost, defaults.mirrorHost);
    // The name is spelled out because it is what lies on disk: if the constant changed, settings
    // files already in place would no longer be found.
    EXPECT_EQ(std::string(kProgramSettingsFileName), "ZarnTessivar.settings");
}
