/*
 * Exercises how a TovixState is filled from key=value lines and written back as such lines.
 * Parsing is checked on text in memory through ApplyConfigurationText, while SaveConfiguration and
 * LoadConfiguration work on a temporary folder and add kConfigurationFileName to it themselves. A
 * language is a name in the text but an index in the state, such as German for 2 and Polish for
 * 12. An expected 0 for language or target is also what a line without effect leaves behind.
 */
#include <gtest/gtest.h>

#include "core/app/configuration.h"
#include "core/support/files.h"
#include "tests/support/temp_dir.h"

using namespace zt::app;
using zt::support::readWholeFile;
using zt::support::writeFileAtomically;

TEST(Configuration, ReadsCrLfAndLfAlike) {
    for (const char* eol : {"\r\n", "\n"}) {
        // A fresh state for each line end keeps the LF pass from succeeding on values the CRLF
        // pass left.
        TovixState state;
        std::string text = std::string("keyManagerLanguage=German") + eol + "keyDeviceTarget=19728" + eol +
                           "keyApplyToFirmwareLanguage=0" + eol + "keyCurrentPath=/home/u/fw" + eol;
        ApplyConfigurationText(state, text);
        EXPECT_EQ(state.m_nLanguage, 2) << "eol " << (eol[0] == '\r' ? "CRLF" : "LF");
        EXPECT_EQ(state.m_nProductId, 19728);
        // A default state is saved with 1 here, so 0 shows that the line was really read.
        EXPECT_EQ(state.m_bApplyToFirmwareLanguage, 0);
        EXPECT_EQ(state.m_strCurrentPath, "/home/u/fw");
    }
}

TEST(Configuration, LineRules) {
    struct Case {
        const char* text;
        int language;
        int target;
    } cases[] = {
        {"  keyDeviceTarget  =  19728  \r\n", 0, 19728},  // blanks around key, '=' and number
        {"KEYDEVICETARGET=19728\n", 0, 0},  // keys are case-sensitive
        {"keyManagerLanguage=german\n", 2, 0},  // language names are not
        {"keyManagerLanguage=Danish\n", 0, 0},  // no UI language: English
        {"\nkeyDeviceTarget=5\n", 0, 5},  // an empty first line is skipped
        {"=5\nkeyDeviceTarget\nkeyDeviceTarget=abc\n", 0, 0},  // empty key, no '=', no number
        {"keyDeviceTarget=1\nkeyDeviceTarget=2", 0, 2},  // last value wins; no final line end
        {"\n", 0, 0},
    };
    for (const auto& c : cases) {
        TovixState state;
        ApplyConfigurationText(state, c.text);
        EXPECT_EQ(state.m_nLanguage, c.language) << c.text;
        EXPECT_EQ(state.m_nProductId, c.target) << c.text;
    }
}

TEST(Configuration, WritesKeysInOrderAndRoundTrips) {
    zt::test::TempDir dir;
    TovixState state;
    state.m_nProductId = 0x4D10;
    ASSERT_TRUE(SaveConfiguration(state, dir.path()));
    auto text = readWholeFile(dir.path() / kConfigurationFileName);
    ASSERT_TRUE(text);
    // The target is written in decimal: 0x4D10 is 19728. The current path, not set yet, gets no
    // line at all.
    EXPECT_EQ(*text,
              "keyManagerVersion=v4.4.0\r\nkeyManagerLanguage=English\r\nkeyApplyToFirmwareLanguage=1\r\n"
              "keyDeviceTarget=19728\r\nkeyFirmwareLanguage=English\r\n");

    state.m_nLanguage = 12;
    // Only the first '=' may split key from value; splitting at the last would lose part of this
    // path.
    state.m_strCurrentPath = "/tmp/a=b";
    ASSERT_TRUE(SaveConfiguration(state, dir.path()));
    TovixState back;
    // Differs from the saved target, so the check below fails unless loading overwrites it.
    back.m_nProductId = 7;
    LoadConfiguration(back, dir.path());
    EXPECT_EQ(back.m_nLanguage, 12);
    EXPECT_EQ(back.m_nProductId, 0x4D10);
    EXPECT_EQ(back.m_strCurrentPath, "/tmp/a=b");
    EXPECT_EQ(back.m_strManagerVersion, "v4.4.0");
}

TEST(Configuration, CloseIsRefusedWhileBusyOrListOpen) {
    zt::test::TempDir dir;
    TovixState state;
    state.m_bBusy = 1;
    EXPECT_FALSE(SaveConfiguration(state, dir.path()));
    // Cleared so that the second refusal can come from the open list alone.
    state.m_bBusy = 0;
    state.m_bListOpen = 1;
    EXPECT_FALSE(SaveConfiguration(state, dir.path()));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / kConfigurationFileName));
}

TEST(Configuration, MissingFileLeavesDefaults) {
    zt::test::TempDir dir;
    TovixState state;
    // Loading resets the state even without a file: language 5 and the busy flag must both return
    // to 0.
    state.m_nLanguage = 5;
    state.m_bBusy = 1;
    LoadConfiguration(state, dir.path() / "absent");
    EXPECT_EQ(state.m_nLanguage, 0);
    EXPECT_EQ(state.m_bBusy, 0);
    EXPECT_EQ(state.m_strFirmwareLanguage, "English");
    EXPECT_EQ(state.m_nProgress, -1);
}

TEST(Configuration, LongFileWithMultiByteTextIsReadWhole) {
    zt::test::TempDir dir;
    // Padding puts the multi-byte folder name across the 1,024th byte.
    std::string text = "keyUnknown=" + std::string(987, 'x') + "\r\n";
    // The first line takes 11 + 987 + 2 = 1000 bytes, and "keyCurrentPath=/home/u/" another 23, so
    // the two-byte letter starts at index 1023 and ends past the 1,024-byte mark. The language
    // line after it shows that reading went on to the end.
    text += "keyCurrentPath=/home/u/Загрузки/ファーム\r\nkeyManagerLanguage=Polish\r\n";
    ASSERT_EQ(static_cast<unsigned char>(text[1023]), 0xD0u);  // first byte of "З"
    ASSERT_TRUE(writeFileAtomically(dir.path() / kConfigurationFileName, text));
    TovixState state;
    LoadConfiguration(state, dir.path());
    EXPECT_EQ(state.m_strCurrentPath, "/home/u/Загрузки/ファーム");
    EXPECT_EQ(state.m_nLanguage, 12);
}
