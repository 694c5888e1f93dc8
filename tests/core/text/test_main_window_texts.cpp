/*
 * Checks the main window's prompts, above all those built from parts: button names chosen by
 * product id and a web address that depends on the language. The English sentences are compared
 * whole, and the other languages are checked for leftover placeholders and for the right address.
 * Some texts are the same in every language, and the loop holds them to that.
 */
#include <gtest/gtest.h>

#include "core/text/localized.h"
#include "core/text/main_window_texts.h"

using namespace zt::text;

TEST(MainWindowTexts, PressAndHoldButtonNames) {
    // The product id selects the button names. For 0x2010 the single button is [-], and the
    // two-button text puts [+] before it.
    EXPECT_EQ(GetTextPressAndHold(0, 0x2010), "Press and hold the [-] Button until this message disappears.");
    EXPECT_EQ(GetTextPressAndHoldTwo(0, 0x2010),
              "Press and hold the [+] Button and [-] Button until this message disappears.");
    EXPECT_EQ(GetTextPressAndHoldTwo(0, 0x5210),
              "Press and hold the PTT Button and Pairing Button until this message disappears.");
    // An unlisted product: the jog dial first, the phone button second.
    EXPECT_EQ(GetTextPressAndHold(0, 0x1234), "Press and hold the Phone Button until this message disappears.");
    EXPECT_EQ(GetTextPressAndHoldTwo(0, 0x1234),
              "Press and hold the Jog Dial and Phone Button until this message disappears.");
}

TEST(MainWindowTexts, EveryLanguageFillsItsPlaceholders) {
    // From -1 to 13, so both out-of-range sides are covered along with the 13 languages.
    for (int l = -1; l <= kLanguageCount; ++l) {
        for (const std::string& s : {GetTextSaveChangesPrompt(l), GetTextPressAndHold(l, 0x4040),
                                     GetTextPressAndHoldTwo(l, 0x4040), GetTextBackupFailed(l, "https://w.example")}) {
            EXPECT_EQ(s.find("%s"), std::string::npos) << "language " << l << ": " << s;
            EXPECT_FALSE(s.empty());
        }
        // These two stay in English whatever the language, so they are compared in full inside the
        // loop.
        EXPECT_EQ(GetTextRecognizing(l), "The device is being recognized.");
        EXPECT_EQ(GetTextInstallingDriver(l), "The device driver is being installed.");
    }
    EXPECT_EQ(GetTextSaveChangesPrompt(0), "Would you like to save DEVICE SETTING changes?");
    EXPECT_EQ(GetTextCloseCaps(11), "CLOSE");
    EXPECT_EQ(GetTextCloseCaps(12), "CLOSE");
    EXPECT_EQ(GetTextSave(99), "SAVE");
}

TEST(MainWindowTexts, BackupFailureNotice) {
    // The address is put in exactly as given, directly before the comma, so English adds no path
    // and no slash.
    EXPECT_EQ(GetTextBackupFailed(0, "https://www.zarn.example"),
              "Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, download the previous "
              "firmware file from https://www.zarn.example, and update the file manually using the Tessivar's "
              "FIRMWARE UPDATE. To continue, click the [OK] button below.");
    // Spanish, German and French point at the site's page of their language.
    for (int l : {kSpanish, kGerman, kFrench}) {
        const std::string path = l == kSpanish ? "/es" : l == kGerman ? "/de" : "/fr";
        EXPECT_NE(GetTextBackupFailed(l, "https://www.zarn.example/").find("https://www.zarn.example" + path),
                  std::string::npos)
            << l;
    }
    // Italian stands for the languages without a page of their own, which get the plain address.
    EXPECT_EQ(GetTextBackupFailed(kItalian, "https://www.zarn.example/").find("/it"), std::string::npos);
}
