/*
 * Checks atomic writing, bounded reading, the choice of the data folder and the parsing of program
 * settings, mostly on real files in temporary folders. makeStand puts a chosen kind of object at a
 * path, and two tests build on it: one calls readWholeFile directly, the other goes through the
 * readers of the configuration, the settings and the installer key. The write tests also count the
 * folder's entries, since a leftover temporary file would show up there.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <fstream>

#include "core/app/configuration.h"
#include "core/app/files.h"
#include "core/app/installer_signature.h"
#include "core/app/main_state.h"
#include "core/app/program_settings.h"
#include "tests/support/signing.h"
#include "tests/support/temp_dir.h"

using namespace zt::app;
namespace fs = std::filesystem;

TEST(Files, AtomicWriteReplacesTheFileWhole) {
    zt::test::TempDir dir;
    const fs::path file = dir.path() / "ZarnTessivar.qovtzconf";
    ASSERT_TRUE(writeFileAtomically(file, "old"));
    ASSERT_TRUE(writeFileAtomically(file, "new contents"));
    EXPECT_EQ(readWholeFile(file).value(), "new contents");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileIntact) {
    zt::test::TempDir dir;
    const fs::path file = dir.path() / "archive.qovtzarch";
    ASSERT_TRUE(writeFileAtomically(file, "keySerial=1\n"));
    // A file-size limit makes the write stop after a few bytes, as a full disk would (also for root).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
    // crosses the limit returns an error that writeFileAtomically can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so the process can raise the
    // soft one again without privileges.
    struct rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const bool ok = writeFileAtomically(file, "a much longer archive that does not fit");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal handler belong to the whole process, so both are put back before
    // the checks; otherwise later tests would run under the 4-byte limit.
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_EQ(readWholeFile(file).value(), "keySerial=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Files, AWriteOverAFolderFailsAndKeepsIt) {
    // Runs as root too: a rename over a non-empty folder always fails.
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "taken";
    fs::create_directory(target);
    std::ofstream(target / "inside") << "x";
    EXPECT_FALSE(writeFileAtomically(target, "data"));
    EXPECT_TRUE(fs::is_directory(target));
    // The one entry is the folder "taken" itself, so the failed write has removed its temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// What can stand at the place of one of the program's small files, made in folder under name.
enum class Stand { Regular, AtTheLimit, TooLarge, Fifo, LinkToDevZero, Folder, Missing };

// Expects nothing at file yet, because mkfifo and create_symlink fail on an existing name. A
// failed ASSERT here returns only from this helper, and the calling test goes on.
void makeStand(Stand stand, const fs::path& file) {
    switch (stand) {
        // Binary mode keeps the line ending as written: 25 characters plus "\r\n" make the 27
        // bytes expected by the reading test.
        case Stand::Regular: std::ofstream(file, std::ios::binary) << "keyManagerLanguage=Polish\r\n"; break;
        case Stand::AtTheLimit:
            // The limit is inclusive: exactly kMaxReadFileSize bytes are still read, and one more
            // is refused.
            std::ofstream(file, std::ios::binary) << std::string(kMaxReadFileSize, 'x');
            break;
        case Stand::TooLarge:
            std::ofstream(file, std::ios::binary) << std::string(kMaxReadFileSize + 1, 'x');
            break;
        case Stand::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
        // Opening follows the link, so the reader has to judge the target, a character device, and
        // not the link.
        case Stand::LinkToDevZero: fs::create_symlink("/dev/zero", file); break;
        case Stand::Folder: fs::create_directory(file); break;
        case Stand::Missing: break;
    }
}

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
    const struct Case {
        Stand stand;
        std::size_t size;  // of what is read; 0 with read false
        bool read;
        const char* failure;
    } cases[] = {
        {Stand::Regular, 27, true, ""},
        {Stand::AtTheLimit, kMaxReadFileSize, true, ""},
        {Stand::TooLarge, 0, false, "larger than 1048576 bytes"},
        {Stand::Fifo, 0, false, "not a regular file"},  // a FIFO without a writer would block an ordinary open
        {Stand::LinkToDevZero, 0, false, "not a regular file"},  // an endless stream
        {Stand::Folder, 0, false, "not a regular file"},
        {Stand::Missing, 0, false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        // Names the failing case by its enum number, for instance 3 for Fifo.
        SCOPED_TRACE(static_cast<int>(c.stand));
        zt::test::TempDir dir;
        const fs::path file = dir.path() / "ZarnTessivar.qovtzconf";
        makeStand(c.stand, file);
        std::string failure;
        const auto text = readWholeFile(file, &failure);
        EXPECT_EQ(text.has_value(), c.read);
        EXPECT_EQ(text.value_or("").size(), c.size);
        // On success the failure text stays empty; otherwise it tells which check refused the
        // file.
        EXPECT_EQ(failure, c.failure);
    }
}

// The readers of the configuration, the program settings and the installer key take anything but a regular file
// within the limit as absent, and come back at once.
TEST(Files, ReadersTakeWhatIsNoRegularFileAsAbsent) {
    for (Stand stand : {Stand::TooLarge, Stand::Fifo, Stand::LinkToDevZero, Stand::Folder}) {
        SCOPED_TRACE(static_cast<int>(stand));
        zt::test::TempDir dir;
        makeStand(stand, dir.path() / kConfigurationFileName);
        TovixState state;
        // A value other than 0 to begin with, so that the 0 below shows LoadConfiguration set the
        // language and did not just leave it alone.
        state.m_nLanguage = 5;
        LoadConfiguration(state, dir.path());
        EXPECT_EQ(state.m_nLanguage, 0);

        makeStand(stand, dir.path() / kProgramSettingsFileName);
        std::string failure;
        // The settings fall back to their defaults and still report through failure why the file
        // was not used.
        EXPECT_EQ(loadProgramSettings(dir.path(), &failure).mirrorHost, ProgramSettings::defaults().mirrorHost);
        EXPECT_FALSE(failure.empty());

        const fs::path installer = dir.path() / "setup.bin";
        ASSERT_TRUE(writeFileAtomically(installer, "installer"));
        zt::test::SigningKey maker;
        const std::string signature = maker.sign("installer");
        const fs::path key = dir.path() / "maker.pem";
        ASSERT_TRUE(maker.writePublicKey(key));
        // The signature has to verify with the real key first. Only then does the refusal below
        // show that the object put in the key's place is the cause.
        ASSERT_TRUE(VerifyDetachedSignature(installer, signature, key));
        // The name must be free before makeStand, which cannot create a FIFO, link or folder over
        // the key file.
        fs::remove(key);
        makeStand(stand, key);
        EXPECT_FALSE(VerifyDetachedSignature(installer, signature, key));
    }
}

TEST(Files, DataFolderPrefersAWritableFolderBesideTheProgram) {
    zt::test::TempDir dir;
    const fs::path exeDir = dir.path() / "bin";
    fs::create_directories(exeDir);
    // No IMG folder exists beside the program yet, so the absolute XDG folder is chosen.
    EXPECT_EQ(dataFolder(exeDir, "/xdg", "/home/u"), fs::path("/xdg/zarn-tessivar/IMG"));
    EXPECT_EQ(dataFolder(exeDir, "", "/home/u"), fs::path("/home/u/.local/share/zarn-tessivar/IMG"));
    // A relative XDG path is ignored just like an empty one, and the home folder is used.
    EXPECT_EQ(dataFolder(exeDir, "relative", "/home/u"), fs::path("/home/u/.local/share/zarn-tessivar/IMG"));
    // From here on the folder beside the program wins, with the same arguments that gave the XDG
    // folder above.
    fs::create_directory(exeDir / "IMG");
    EXPECT_EQ(dataFolder(exeDir, "/xdg", "/home/u"), exeDir / "IMG");
}

TEST(ProgramSettings, FileOverridesOnlyValidValues) {
    const auto defaults = ProgramSettings::defaults();
    // Values are judged one by one: a refused line keeps the default of its own key, the lines
    // after it still count, and an unknown key is skipped.
    auto s = parseProgramSettings(
        "makerVendorId=0x1234\nfirmwareServerHost=fw.test.example\nmirrorHost=evil.example/path\n"
        "webSiteUrl=http://plain.example\nsupportEmailAddress=help@test.example\nunknown=1\n");
    EXPECT_EQ(s.makerVendorId, 0x1234);
    EXPECT_EQ(s.firmwareServerHost, "fw.test.example");
    EXPECT_EQ(s.mirrorHost, defaults.mirrorHost);  // a host with a path is refused
    EXPECT_EQ(s.webSiteUrl, defaults.webSiteUrl);  // https only
    EXPECT_EQ(s.supportEmailAddress, "help@test.example");
    // Neither "12345" nor "xyz" is accepted as a vendor id, so the default stays.
    EXPECT_EQ(parseProgramSettings("makerVendorId=12345\n").makerVendorId, defaults.makerVendorId);
    EXPECT_EQ(parseProgramSettings("makerVendorId=xyz\n").makerVendorId, defaults.makerVendorId);
}
