#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "core/device/product_table.h"
#include "core/firmware/settings_archive.h"
#include "core/support/files.h"
#include "tests/core/device/record_fields.h"
#include "tests/support/older_archives.h"
#include "tests/support/temp_dir.h"

using namespace zt::firmware;
using zt::device::CDeviceData;
namespace fs = std::filesystem;

namespace {

// A local time as the clock gives it, so that the archive's date line reads the same in every time zone.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

const std::time_t kArchived = localTime(2024, 3, 2, 9, 5, 7);  // written as 03/02/2024 09:05:07

std::string readFile(const fs::path& path) { return zt::support::readWholeFile(path).value_or("<missing>"); }

// Every archived field of two records, by name, where they differ.
std::vector<std::string> differences(CDeviceData a, CDeviceData b) {
    std::vector<std::string> out;
    auto fa = zt::device::test::numericFields(a);
    auto fb = zt::device::test::numericFields(b);
    for (std::size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].first[0] == 'R' && fa[i].first != "RDS" && fa[i].first != "REGION") continue;  // not archived
        if (*fa[i].second != *fb[i].second)
            out.push_back(fa[i].first + " " + std::to_string(*fa[i].second) + " != " + std::to_string(*fb[i].second));
    }
    if (a.m_nManagerVersionMajor != b.m_nManagerVersionMajor || a.m_nManagerVersionMinor != b.m_nManagerVersionMinor)
        out.push_back("manager version");
    if (a.m_strDeviceName != b.m_strDeviceName) out.push_back("name " + a.m_strDeviceName + " != " + b.m_strDeviceName);
    if (a.m_strSpeedDial != b.m_strSpeedDial) out.push_back("speed dial");
    if (a.m_timeArchived != b.m_timeArchived) out.push_back("date");
    return out;
}

// The three golden archives: a headset, an intercom with FM radio and a camera. EDR is 1 when it is off.
struct Golden {
    const char* file;
    int productId;
    CDeviceData record;
};

std::vector<Golden> goldenArchives() {
    using zt::device::test::assign;
    std::vector<Golden> golden;
    {
        CDeviceData d;
        d.m_nManagerVersionMajor = 4;
        d.m_nManagerVersionMinor = 4;
        d.m_strDeviceName = "Wen-Quor";
        assign(d,
               "PID=0x2010 FWMAJ=2 FWMIN=1 HF=1 IC=1 EDR=1 VP=1 PLC=1 BR=0 MB=0 ST=1 MH=0 AGC=0 W0=0x0004 "
               "W1=0x0023 W2=0x1C00");
        d.m_timeArchived = kArchived;
        golden.push_back({"Wen-Quor.qovtzarch", 0x2010, d});
    }
    {
        CDeviceData d;
        d.m_nManagerVersionMajor = 4;
        d.m_nManagerVersionMinor = 4;
        d.m_strDeviceName = "Yestrel";
        assign(d,
               "PID=0x3030 FWMAJ=3 FWMIN=4 FWTYPE=1 FWBUILD=2 HF=1 IC=0 EDR=0 VP=1 PLC=1 BR=1 MB=1 ST=0 MH=1 AGC=1 "
               "HDI=1 FSG=1 W0=0x1234 W1=0x00A5 REGION=4 MAGIC=0x5A5A FREQ=10110 PRESET=3 P1=8750 P2=8810 "
               "P3=10110 P4=10790 P10=9990 RDS=1");
        d.m_strSpeedDial = {"0123456789", "", "+44 20 7946 0000"};
        d.m_timeArchived = kArchived;
        golden.push_back({"Yestrel.qovtzarch", 0x3030, d});
    }
    {
        CDeviceData d;
        d.m_nManagerVersionMajor = 4;
        d.m_nManagerVersionMinor = 4;
        d.m_strDeviceName = "Jexavo";
        assign(d,
               "PID=0x5510 FWMAJ=1 FWMIN=2 FWTYPE=2 FWBUILD=3 HF=1 IC=1 EDR=1 VP=1 W0=3 W1=0x0102 W2=0x8421 "
               "C0=0x0FE1 C1=0x0002 C2=0x00C5 C3=0x0301 Z0=4 Z1=0x0100 J0=2 J1=0x0200 ASR=1 ASP=1 SB=1 KD=1 AOO=1 "
               "REGION=1 FREQ=8750");
        d.m_strSpeedDial = {"112", "", ""};
        d.m_timeArchived = kArchived;
        golden.push_back({"Jexavo.qovtzarch", 0x5510, d});
    }
    return golden;
}

// An archive for product productId whose record names firmware major.minor.
std::string archiveOfFirmware(int productId, int major, int minor) {
    CDeviceData d;
    d.m_nProductId = productId;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return FormatSettingsArchive(d, kArchived);
}

// An archive's lines, each with its line end (the last one without, when the text has none).
std::vector<std::string> archiveLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// What a record reads back from its archive in the older form: the added fields keep a fresh record's values.
CDeviceData withoutAddedFields(CDeviceData d) {
    const CDeviceData fresh;
    d.m_naBasicSettingJexavoCamera[2] = fresh.m_naBasicSettingJexavoCamera[2];
    d.m_naBasicSettingJexavoCamera[3] = fresh.m_naBasicSettingJexavoCamera[3];
    d.m_nAudioSourcePriority = fresh.m_nAudioSourcePriority;
    d.m_nSorvaneBlend = fresh.m_nSorvaneBlend;
    d.m_nKestlynDorrow = fresh.m_nKestlynDorrow;
    d.m_nAutoOnOff = fresh.m_nAutoOnOff;
    return d;
}

std::string lfOnly(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// text with its first `what` replaced by `with`.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// Blanks and tabs around every key and value.
std::string padded(const std::string& text) {
    std::string out;
    for (const std::string& line : archiveLines(text)) {
        const std::size_t eq = line.find('=');
        const std::size_t end = line.find_last_not_of("\r\n") + 1;
        out += " \t" + line.substr(0, eq) + "  = \t" + line.substr(eq + 1, end - eq - 1) + "  " + line.substr(end);
    }
    return out;
}

std::string reversedLines(const std::string& text) {
    std::vector<std::string> lines = archiveLines(text);
    std::reverse(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines) out += line;
    return out;
}

const fs::path kGoldenFolder = fs::path(ZT_TEST_DATA_DIR) / "archives";

// Makes file-permission checks apply while it lives, also for root (whose file-system uid it lowers).
class WithoutFileOverride {
  public:
    WithoutFileOverride() {
        if (::geteuid() == 0) {
            ::setfsuid(65534);
            lowered_ = ::setfsuid(static_cast<uid_t>(-1)) == 65534;
        }
    }
    ~WithoutFileOverride() {
        if (::geteuid() == 0) ::setfsuid(0);
    }
    bool effective() const { return ::geteuid() != 0 || lowered_; }

  private:
    bool lowered_ = false;
};

std::size_t entriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

TEST(SettingsArchive, GoldenArchivesOfAHeadsetAnIntercomAndACamera) {
    for (const Golden& g : goldenArchives()) {
        EXPECT_EQ(SettingsArchiveFileName(g.productId), g.file);
        const std::string expected = readFile(kGoldenFolder / g.file);
        EXPECT_EQ(FormatSettingsArchive(g.record, kArchived), expected) << g.file;
        CDeviceData loaded;
        EXPECT_TRUE(LoadSettingsArchive(kGoldenFolder, g.productId, loaded)) << g.file;
        EXPECT_EQ(differences(loaded, g.record), std::vector<std::string>{}) << g.file;
    }
}

TEST(SettingsArchive, LinesOfTheCameraArchiveInOrder) {
    const std::string text = FormatSettingsArchive(goldenArchives()[2].record, kArchived);
    const std::string head =
        "keyManagerVersion=4.4\r\nkeyDeviceRecognized=21776\r\nkeyDeviceName=Jexavo\r\nkeyDeviceVersion=1.2\r\n"
        "keyDeviceSecondaryVersionType=2\r\nkeyDeviceSecondaryVersion=3\r\nkeyDateArchived=03/02/2024 "
        "09:05:07\r\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Camera words 3 and 4 and the four keys after HD voice are written, so that a restore keeps them.
    for (const char* line :
         {"\r\nkeyBasicSettingJexavoCamera03=197\r\nkeyBasicSettingJexavoCamera04=769\r\n",
          "\r\nkeyHDVoice=0\r\nkeyAudioSourcePriority=1\r\nkeySorvaneBlend=1\r\nkeyKestlynDorrow=1\r\n"
          "keyAutoOnOff=1\r\nkeyFMRadioRegion=1\r\n",
          "\r\nkeySpeedDial01=112\r\nkeySpeedDial02=\r\nkeySpeedDial03=\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 64);
    EXPECT_EQ(text.substr(text.size() - 17), "keySpeedDial03=\r\n");
}

TEST(SettingsArchive, EveryFieldWrittenIsReadBackEqual) {
    CDeviceData d = zt::device::test::sentinelRecord();
    for (int& r : d.m_naReserved) r = 0;  // not archived
    d.m_nFMRadioRegion = 5;
    d.m_nProductId = 0x3030;
    d.m_nManagerVersionMajor = 4;
    d.m_nManagerVersionMinor = 12;
    d.m_nFwMajor = -3;  // negative numbers survive too
    d.m_strDeviceName = "Jaq = Mir #2 %s";
    d.m_strSpeedDial = {"+1 (555) 0100", "", "*31#"};
    d.m_timeArchived = localTime(2012, 12, 21, 17, 35, 56);
    const CDeviceData back = ParseSettingsArchive(FormatSettingsArchive(d, d.m_timeArchived));
    EXPECT_EQ(differences(back, d), std::vector<std::string>{});
}

TEST(SettingsArchive, DeviceTextsCannotStartALineOfTheirOwn) {
    CDeviceData d;
    d.m_nProductId = 0x3030;
    d.m_nEDR = 0;
    d.m_strDeviceName = "Yestrel\nkeyEDR=1";
    d.m_strSpeedDial = {"1\r\nkeyFMRadioRegion=5", std::string("2\0keyPLC=1", 10), "3\rkeyHDVoice=1"};
    const std::string text = FormatSettingsArchive(d, kArchived);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 64);  // not one line more
    EXPECT_EQ(text.find('\0'), std::string::npos);
    const CDeviceData back = ParseSettingsArchive(text);
    EXPECT_EQ(back.m_nEDR, 0);
    EXPECT_EQ(back.m_nFMRadioRegion, 0);
    EXPECT_EQ(back.m_nPLC, 0);
    EXPECT_EQ(back.m_nHDVoice, 0);
    EXPECT_EQ(back.m_strDeviceName, "Yestrel keyEDR=1");
    EXPECT_EQ(back.m_strSpeedDial[0], "1  keyFMRadioRegion=5");
    EXPECT_EQ(back.m_strSpeedDial[1], "2 keyPLC=1");
}

TEST(SettingsArchive, ReaderLineRules) {
    using zt::device::test::numericFields;
    struct Case {
        const char* text;
        const char* field;  // a name of numericFields, or "NAME", "SD0".."SD2"
        std::string value;
    } cases[] = {
        {"keyEDR=1", "EDR", "1"},
        {"keyEDR=1\r\n", "EDR", "1"},
        {"  keyEDR  =  1  \r\n", "EDR", "1"},
        {"keyedr=1", "EDR", "0"},
        {"=1\nkeyEDR 1\n", "EDR", "0"},
        {"keyEDR=", "EDR", "0"},
        {"keyEDR=12abc", "EDR", "12"},
        {"keyEDR=-4", "EDR", "-4"},
        {"keyEDR=x", "EDR", "0"},
        {"keyEDR=1\nkeyEDR=2", "EDR", "2"},  // the later line wins
        {"\n\n\nkeyEDR=1\n\n", "EDR", "1"},
        {"keyBasicSettingJovrakSmartVolumeControl01=3", "J0", "3"},
        {"keyBasicSettingJovrakSmartVolumeControl02=4", "J1", "4"},
        {"keyBasicSettingJovrakSmartVolumeControl02=4", "AB", "0"},
        {"keyBasicSettingWujarn10=5", "W9", "5"},
        {"keyBasicSettingWujarn01=6", "W0", "6"},
        {"keyBasicSettingJexavoCamera04=9", "C3", "9"},
        {"keyFMRadioPreset01=875", "P1", "875"},
        {"keyFMRadioPreset10=1079", "P10", "1079"},
        {"keySpeedDial03=0123", "SD2", "0123"},
        {"keySpeedDial02=", "SD1", ""},
        {"keyDeviceName= Wen = Quor ", "NAME", "Wen = Quor"},
        {"keyFMRadioRegion=6", "REGION", "0"},
        {"keyFMRadioRegion=-1", "REGION", "0"},
        {"keyFMRadioRegion=5", "REGION", "5"},
        {"keyDeviceVersion=0.10", "FWMIN", "10"},
        {"keyDeviceVersion=7", "FWMAJ", "0"},
        // Numbered keys outside their group, or not in the two-digit form, touch nothing.
        {"keyBasicSettingWujarn11=5", "W9", "0"},
        {"keyBasicSettingWujarn00=5", "W0", "0"},
        {"keyBasicSettingWujarn1=5", "W0", "0"},
        {"keyBasicSettingWujarn001=5", "W0", "0"},
        {"keyBasicSettingZandrelVOXSensitivity03=5", "J0", "0"},
        {"keyBasicSettingJovrakSmartVolumeControl03=5", "C0", "0"},
        {"keyBasicSettingJexavoCamera05=5", "Z0", "0"},
        {"keyFMRadioPreset11=5", "RDS", "0"},
        {"keySpeedDial04=5", "SD0", ""},
        {"keySpeedDialxy=5", "SD0", ""},
    };
    for (const auto& c : cases) {
        CDeviceData d = ParseSettingsArchive(c.text);
        std::string actual;
        const std::string field = c.field;
        if (field == "NAME") actual = d.m_strDeviceName;
        else if (field.rfind("SD", 0) == 0) actual = d.m_strSpeedDial[field[2] - '0'];
        else
            for (auto& [name, p] : numericFields(d))
                if (name == field) actual = std::to_string(*p);
        EXPECT_EQ(actual, c.value) << c.text;
        // Nothing else moved: the record equals a fresh one apart from the named field.
        CDeviceData fresh;
        const auto diff = differences(d, fresh);
        EXPECT_LE(diff.size(), 1u) << c.text;
    }
    // The same archive with CR LF and with LF line ends, and without the last line end, gives the same record.
    const std::string crlf = FormatSettingsArchive(goldenArchives()[1].record, kArchived);
    std::string lf;
    for (char ch : crlf)
        if (ch != '\r') lf += ch;
    EXPECT_EQ(differences(ParseSettingsArchive(lf), ParseSettingsArchive(crlf)), std::vector<std::string>{});
    lf.pop_back();
    EXPECT_EQ(differences(ParseSettingsArchive(lf), ParseSettingsArchive(crlf)), std::vector<std::string>{});
}

TEST(SettingsArchive, DateOnlyInItsFixedForm) {
    struct Case {
        const char* value;
        std::time_t expected;
    } cases[] = {
        {"12/21/2012 17:35:56", localTime(2012, 12, 21, 17, 35, 56)},
        {"03/02/2024 09:05:07", kArchived},
        {"  03/02/2024 09:05:07  ", kArchived},  // the value is trimmed first
        {"3/2/2024 09:05:07", 0},
        {"03/02/24 09:05:07", 0},
        {"03-02-2024 09:05:07", 0},
        {"13/02/2024 09:05:07", 0},
        {"03/32/2024 09:05:07", 0},
        {"03/02/2024 24:05:07", 0},
        {"03/02/2024 09:05:07 PM", 0},
        {"03/02/2024 09:05", 0},
        {"0x/02/2024 09:05:07", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        const CDeviceData d = ParseSettingsArchive(std::string("keyDateArchived=") + c.value);
        EXPECT_EQ(d.m_timeArchived, c.expected) << c.value;
    }
}

TEST(SettingsArchive, EveryLoadStartsFromAFreshRecordAndJudgesTheFirmware) {
    zt::test::TempDir dir;
    struct Case {
        int productId;
        int major, minor;
        bool offered;
    } cases[] = {
        {0x4D35, 1, 1, false}, {0x4D35, 1, 2, true}, {0x5060, 4, 1, false}, {0x5060, 4, 2, true},
        {0x5060, 5, 0, true},  {0x4D40, 3, 9, false}, {0x5510, 0, 1, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(zt::support::writeFileAtomically(dir.path() / SettingsArchiveFileName(c.productId),
                                                     archiveOfFirmware(c.productId, c.major, c.minor)));
        CDeviceData record;
        EXPECT_EQ(LoadSettingsArchive(dir.path(), c.productId, record), c.offered) << c.productId << " " << c.major;
        EXPECT_EQ(record.m_nProductId, c.productId) << c.major;  // filled even when the firmware is too old
        EXPECT_EQ(record.m_nFwMinor, c.minor) << c.productId;
    }
    // A value of an earlier load does not survive into the next one, nor into a load that finds no archive.
    CDeviceData intercom;
    intercom.m_nProductId = 0x3030;
    intercom.m_nEDR = 1;
    intercom.m_nFMRadioRegion = 3;
    ASSERT_TRUE(WriteSettingsArchive(dir.path(), 0x3030, intercom, kArchived));
    CDeviceData camera;
    camera.m_nProductId = 0x5510;
    ASSERT_TRUE(WriteSettingsArchive(dir.path(), 0x5510, camera, kArchived));
    CDeviceData record;
    EXPECT_TRUE(LoadSettingsArchive(dir.path(), 0x3030, record));
    EXPECT_EQ(record.m_nEDR, 1);
    EXPECT_TRUE(LoadSettingsArchive(dir.path(), 0x5510, record));
    EXPECT_EQ(record.m_nEDR, 0);
    EXPECT_EQ(record.m_nFMRadioRegion, 0);
    EXPECT_TRUE(LoadSettingsArchive(dir.path(), 0x3030, record));
    EXPECT_FALSE(LoadSettingsArchive(dir.path(), 0x2010, record));
    EXPECT_EQ(differences(record, CDeviceData{}), std::vector<std::string>{});
}

// The restore page takes back every archive of every product that the writer made, also in the form of older
// archives, which lack the lines this program added.
TEST(SettingsArchive, TheArchiveOfEveryProductIsTakenBack) {
    zt::test::TempDir dir;
    for (const zt::device::ProductInfo& product : zt::device::Products()) {
        CDeviceData d = zt::device::test::sentinelRecord();
        for (int& r : d.m_naReserved) r = 0;  // not archived
        d.m_nProductId = product.id;
        d.m_nFwMajor = 99;  // newer than the oldest firmware any product takes back
        d.m_nFwMinor = 9;
        d.m_nFMRadioRegion = 2;
        d.m_nManagerVersionMajor = 4;
        d.m_nManagerVersionMinor = 4;
        d.m_strDeviceName = product.displayName;
        d.m_strSpeedDial = {"+1 (555) 0100", "", "*31#"};
        ASSERT_TRUE(WriteSettingsArchive(dir.path(), product.id, d, kArchived));
        const fs::path path = dir.path() / SettingsArchiveFileName(product.id);
        CDeviceData loaded;
        EXPECT_TRUE(LoadSettingsArchive(dir.path(), product.id, loaded)) << product.displayName;
        EXPECT_EQ(differences(loaded, d), std::vector<std::string>{}) << product.displayName;

        ASSERT_TRUE(zt::support::writeFileAtomically(path, zt::test::OlderArchiveForm(readFile(path))));
        CDeviceData older;
        EXPECT_TRUE(LoadSettingsArchive(dir.path(), product.id, older)) << product.displayName;
        EXPECT_EQ(differences(older, withoutAddedFields(d)), std::vector<std::string>{}) << product.displayName;
    }
}

// Which files the restore page takes as a backup. A cut, empty or foreign file, or one naming no product the program
// knows, is none: the load leaves a fresh record, as for a missing archive, and the file as it is. A whole archive is
// taken with every rule of the reader.
TEST(SettingsArchive, OnlyAWholeArchiveIsABackup) {
    const CDeviceData camera = goldenArchives()[2].record;  // every added line holds a value of its own
    const std::string own = FormatSettingsArchive(camera, kArchived);
    const std::string older = zt::test::OlderArchiveForm(own);
    ASSERT_EQ(archiveLines(older).size(), 58u);
    struct Case {
        std::string name;
        std::string text;
        std::optional<CDeviceData> taken;  // nothing: no backup
    };
    std::vector<Case> cases;
    const std::pair<std::string, std::string> forms[] = {
        {"own", own}, {"own LF", lfOnly(own)}, {"older", older}, {"older LF", lfOnly(older)}};
    for (const auto& [form, text] : forms) {
        const std::vector<std::string> lines = archiveLines(text);
        std::string kept;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            const std::string at = form + " line " + std::to_string(n + 1);
            cases.push_back({at + ": cut before it", kept, {}});
            cases.push_back({at + ": cut in its key", kept + line.substr(0, 4), {}});
            cases.push_back({at + ": cut after its =", kept + line.substr(0, line.find('=') + 1), {}});
            cases.push_back({at + ": cut before its LF", kept + line.substr(0, line.size() - 1), {}});
            kept += line;
        }
    }
    // This program's archive without one of the lines that older archives lack.
    for (const std::string& line : archiveLines(own))
        if (zt::test::IsLineOlderArchivesLack(line))
            cases.push_back({"own without " + line.substr(0, line.find('=')), replaced(own, line, ""), {}});
    for (const char* id : {"0", "4660", "-1", "x"})
        cases.push_back({std::string("product ") + id,
                         replaced(own, "keyDeviceRecognized=21776\r\n", std::string("keyDeviceRecognized=") + id + "\r\n"),
                         {}});
    cases.push_back({"empty", "", {}});
    cases.push_back({"line ends only", "\r\n\r\n\n", {}});
    cases.push_back({"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n\xff\xfe=\x01\n", 16), {}});
    cases.push_back({"other text", "Hello, world.\nThis is no archive.\n", {}});
    cases.push_back({"other settings", "keySerial=1\nkeyLanguage=2\n", {}});

    // Whole archives, with the reader's rules: CR before LF or not, trimming, unknown keys and lines without "=" or
    // empty, any order, a key given twice takes the later value.
    const CDeviceData olderRecord = withoutAddedFields(camera);
    CDeviceData laterEdr = camera;
    laterEdr.m_nEDR = 5;
    cases.push_back({"own whole", own, camera});
    cases.push_back({"own LF whole", lfOnly(own), camera});
    cases.push_back({"older whole", older, olderRecord});
    cases.push_back({"older LF whole", lfOnly(older), olderRecord});
    cases.push_back({"own trimmed", padded(own), camera});
    cases.push_back({"older trimmed", padded(older), olderRecord});
    cases.push_back({"own with unknown lines",
                     "keyFutureSetting=1\r\n\r\nno equals sign\r\n" +
                         replaced(own, "keyEDR=1\r\n", "keyEDR=1\r\n=7\r\nkeyedr=3\r\n") + "keyLaterStill=2\r\n\r\n",
                     camera});
    cases.push_back({"older in reverse order", reversedLines(older), olderRecord});
    cases.push_back({"own with EDR again at its end", own + "keyEDR=5\r\n", laterEdr});
    cases.push_back({"older with EDR first and again", "keyEDR=5\r\n" + older, olderRecord});

    zt::test::TempDir dir;
    const fs::path path = dir.path() / SettingsArchiveFileName(0x5510);
    for (const Case& c : cases) {
        ASSERT_TRUE(zt::support::writeFileAtomically(path, c.text)) << c.name;
        CDeviceData record = zt::device::test::sentinelRecord();
        const bool offered = LoadSettingsArchive(dir.path(), 0x5510, record);
        EXPECT_EQ(offered, c.taken.has_value()) << c.name;
        EXPECT_EQ(differences(record, c.taken.value_or(CDeviceData{})), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(readFile(path), c.text) << c.name;
    }
    // The next update's backup replaces a damaged archive, which is then taken.
    ASSERT_TRUE(zt::support::writeFileAtomically(path, own.substr(0, own.size() / 2)));
    CDeviceData next = camera;
    ASSERT_TRUE(WriteSettingsArchive(dir.path(), 0x5510, next, kArchived));
    CDeviceData record;
    EXPECT_TRUE(LoadSettingsArchive(dir.path(), 0x5510, record));
    EXPECT_EQ(differences(record, camera), std::vector<std::string>{});
}

TEST(SettingsArchive, WriteReplacesTheArchiveAndDatesTheRecord) {
    zt::test::TempDir dir;
    Golden g = goldenArchives()[1];
    ASSERT_TRUE(zt::support::writeFileAtomically(dir.path() / g.file, "old archive\r\n"));
    g.record.m_timeArchived = 0;
    ASSERT_TRUE(WriteSettingsArchive(dir.path(), g.productId, g.record, kArchived));
    EXPECT_EQ(g.record.m_timeArchived, kArchived);
    EXPECT_EQ(readFile(dir.path() / g.file), readFile(kGoldenFolder / g.file));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A write that fails keeps the old archive byte for byte, leaves no temporary file and keeps the record's date.
TEST(SettingsArchive, AFailedWriteKeepsTheOldArchive) {
    const std::string old = "keyManagerVersion=4.4\r\nkeyDeviceRecognized=12336\r\nkeyEDR=1\r\n";
    // A disk that fills up half-way through the temporary file.
    const ArchiveFileWriter fullDisk = [](const fs::path& path, std::string_view content) {
        zt::support::AtomicFileWriter writer;
        if (!writer.open(path)) return false;
        (void)writer.write(content.substr(0, content.size() / 2));
        return false;  // ENOSPC on the rest; the writer removes its temporary file
    };
    struct Case {
        const char* name;
        bool readOnly;
        ArchiveFileWriter writer;
    } cases[] = {{"full disk", false, fullDisk},
                 {"read-only folder", true, [](const fs::path& path, std::string_view content) {
                      return zt::support::writeFileAtomically(path, content);
                  }}};
    for (const auto& c : cases) {
        zt::test::TempDir dir;
        const fs::path archive = dir.path() / SettingsArchiveFileName(0x3030);
        ASSERT_TRUE(zt::support::writeFileAtomically(archive, old));
        CDeviceData d = goldenArchives()[1].record;
        d.m_timeArchived = 1234;
        bool ok = true;
        if (c.readOnly) {
            ::chmod(dir.path().c_str(), 0555);
            WithoutFileOverride unprivileged;
            if (!unprivileged.effective()) GTEST_SKIP() << "cannot drop the file-permission override";
            ok = WriteSettingsArchive(dir.path(), 0x3030, d, kArchived, c.writer);
        } else {
            ok = WriteSettingsArchive(dir.path(), 0x3030, d, kArchived, c.writer);
        }
        ::chmod(dir.path().c_str(), 0755);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(readFile(archive), old) << c.name;
        EXPECT_EQ(entriesIn(dir.path()), 1u) << c.name;
        EXPECT_EQ(d.m_timeArchived, 1234) << c.name;
    }
    // A missing folder is not created.
    zt::test::TempDir dir;
    CDeviceData d;
    EXPECT_FALSE(WriteSettingsArchive(dir.path() / "IMG", 0x3030, d, kArchived));
    EXPECT_FALSE(fs::exists(dir.path() / "IMG"));
}
