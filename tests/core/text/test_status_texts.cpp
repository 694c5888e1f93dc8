/*
 * Checks the title and the four status lines of each page: ready, in progress, success and
 * failure. The getters take a page number, a USB product id and a language, and pages 1 to 7
 * exist. Ready texts come back complete, built from the page title or the NEXT caption, and may
 * gain a backup sentence. Success texts on pages 1 and 2 come back as templates that still hold
 * their placeholders. English is pinned word for word, while other languages are tested through
 * the parts their texts are made of.
 */
#include <gtest/gtest.h>

#include "core/text/text.h"

using namespace zt::text;

TEST(StatusTexts, EnglishTextsByPage) {
    struct Case {
        int page;
        const char* title;
        const char* ready;
        const char* inProgress;
        const char* success;
        const char* failure;
    } cases[] = {
        {1, "WELCOME", "Press NEXT to proceed.", "On selecting device.", "%s selected. %s", ""},
        {2, "DEVICE RECOGNITION", "Ready for DEVICE RECOGNITION", "On recognizing device.",
         "Device recognized successfully. %s", "Failed to recognize device"},
        {3, "FIRMWARE UPDATE", "Ready for FIRMWARE UPDATE", "On updating firmware.", "Firmware updated successfully",
         "Failed to update firmware"},
        {4, "FIRMWARE RESTORE", "Ready for FIRMWARE RESTORE", "On restoring firmware.",
         "Firmware restored successfully", "Failed to restore firmware"},
        {5, "DEVICE SETTING", "Ready for DEVICE SETTING", "On saving device setting.",
         "Device setting saved successfully", "Failed to save device setting"},
        {6, "DEVICE SETTING", "Ready for DEVICE SETTING", "On saving device setting.",
         "Device setting saved successfully", "Failed to save device setting"},
        {7, "DEVICE SETTING", "Ready for DEVICE SETTING", "On saving device setting.",
         "Device setting saved successfully", "Failed to save device setting"},
        {0, "MODE NOT AVAILABLE", "", "", "", ""},
        {8, "MODE NOT AVAILABLE", "", "", "", ""},
        {-1, "MODE NOT AVAILABLE", "", "", "", ""},
    };
    // Pages 5 to 7 share one set of texts. Pages 0, 8 and -1 are outside the range and give the
    // fixed title with empty status lines, so a caller gets an empty string and not an error.
    for (const auto& c : cases) {
        EXPECT_EQ(GetTextPageTitle(c.page, kEnglish), c.title) << c.page;
        EXPECT_EQ(GetStatusReady(c.page, 0, kEnglish), c.ready) << c.page;
        EXPECT_EQ(GetStatusInProgress(c.page, 0, kEnglish), c.inProgress) << c.page;
        // The placeholders are expected to be still there: on page 1 the result is "%s selected.
        // %s", and filling it is left to the caller.
        EXPECT_EQ(GetStatusSuccess(c.page, 0, kEnglish), c.success) << c.page;
        EXPECT_EQ(GetStatusFailure(c.page, 0, kEnglish), c.failure) << c.page;
    }
}

TEST(StatusTexts, BackupSentenceOnlyOnUpdatePagesInManagementMode) {
    struct Case {
        int page;
        int usbProductId;
        const char* expected;
    } cases[] = {
        {3, 0x7FFF, "Ready for FIRMWARE UPDATE"},
        {3, 0x8000, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
        {4, 0xFFFF, "Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
        {4, -1, "Ready for FIRMWARE RESTORE"},  // compared as a signed int
        {2, 0x8000, "Ready for DEVICE RECOGNITION"},
        {5, 0x8000, "Ready for DEVICE SETTING"},
        {1, 0x8000, "Press NEXT to proceed."},
    };
    // The sentence needs both conditions. 0x7FFF on page 3 is one below the limit and adds
    // nothing, 0x8000 adds it, and the same 0x8000 on page 2 or 5 does not.
    for (const auto& c : cases) EXPECT_EQ(GetStatusReady(c.page, c.usbProductId, kEnglish), c.expected) << c.page;
}

TEST(StatusTexts, ReadyTextsInOtherLanguagesKeepTheirForms) {
    // The caption comes from GetTextNext, so the sentence follows when the button is renamed; only
    // the words around it are pinned.
    EXPECT_EQ(GetStatusReady(1, 0, kFrench), "Appuyez sur [" + GetTextNext(kFrench) + "] pour continuer.");
    EXPECT_EQ(GetStatusReady(1, 0, kGerman), "Drücken Sie [" + GetTextNext(kGerman) + "], um fortzufahren.");
    EXPECT_EQ(GetStatusReady(1, 0, kJapanese), "「" + GetTextNext(kJapanese) + "」を押して進みます。");
    EXPECT_EQ(GetStatusReady(1, 0, kKorean), GetTextNext(kKorean) + " 버튼을 눌러 계속 진행하십시오.");
    // Japanese and Korean are left out because they do not put the caption in square brackets, as
    // the lines above show.
    for (int language : {kFrench, kGerman, kItalian, kSpanish, kDutch, kRussian, kChinese, kFinnish, kCzech, kPolish})
        EXPECT_NE(GetStatusReady(1, 0, language).find("[" + GetTextNext(language) + "]"), std::string::npos)
            << language;
    // The title comes first and the wording for ready is attached to it, without a space in
    // Japanese and with one in Korean and Chinese.
    EXPECT_EQ(GetStatusReady(3, 0, kJapanese), GetTextPageTitle(3, kJapanese) + "の準備完了");
    EXPECT_EQ(GetStatusReady(2, 0, kKorean), GetTextPageTitle(2, kKorean) + " 준비 완료");
    EXPECT_EQ(GetStatusReady(5, 0, kChinese), GetTextPageTitle(5, kChinese) + " 已准备就绪");
    // The joint before the backup sentence is a period and a space, in Japanese as well.
    EXPECT_EQ(GetStatusReady(3, 0x8000, kJapanese),
              GetTextPageTitle(3, kJapanese) + "の準備完了. " + GetTextCannotMakeBackup(kJapanese));
}

TEST(StatusTexts, EveryLanguageFillsEveryPlaceholder) {
    for (int language = 0; language < kLanguageCount; ++language) {
        for (int page = 1; page <= 7; ++page) {
            // One id on either side of the management mode limit, so each page is seen with and
            // without the backup condition.
            for (int usb : {0, 0x8000}) {
                const std::string ready = GetStatusReady(page, usb, language);
                EXPECT_EQ(ready.find('%'), std::string::npos) << page << " " << language;
                // Page 1 asks for the NEXT button and does not name its own title.
                if (page > 1) {
                    EXPECT_NE(ready.find(GetTextPageTitle(page, language)), std::string::npos);
                }
                // The rule is written out again here, independently of the getter, and the next
                // check requires the sentence exactly when it holds: in 2 of the 7 pages, and only
                // for 0x8000.
                const bool backup = usb >= 0x8000 && (page == 3 || page == 4);
                EXPECT_EQ(ready.find(GetTextCannotMakeBackup(language)) != std::string::npos, backup)
                    << page << " " << language;
            }
            // Page 1 leaves two values to the caller and page 2 leaves one. A translation with
            // another count would lose a value or show an empty gap.
            EXPECT_EQ(CountPlaceholders(GetStatusSuccess(page, 0, language)), page == 1 ? 2 : page == 2 ? 1 : 0);
            EXPECT_EQ(CountPlaceholders(GetStatusInProgress(page, 0, language)), 0);
            EXPECT_EQ(CountPlaceholders(GetStatusFailure(page, 0, language)), 0);
            EXPECT_FALSE(GetStatusInProgress(page, 0, language).empty());
            // Choosing a device has no failure text, so page 1 must be empty and the other pages
            // must not be.
            EXPECT_EQ(GetStatusFailure(page, 0, language).empty(), page == 1);
            // A real page that falls through to the fallback title in some language is caught
            // here.
            EXPECT_NE(GetTextPageTitle(page, language), "MODE NOT AVAILABLE");
        }
        EXPECT_EQ(GetTextPageTitle(8, language), "MODE NOT AVAILABLE");
        EXPECT_EQ(GetTextPageTitle(5, language), GetTextPageTitle(7, language));
        EXPECT_EQ(GetStatusSuccess(6, 0, language), GetStatusSuccess(5, 0, language));
    }
    // Out-of-range languages are compared with English at 0x8000, so the fallback has to cover the
    // backup sentence as well as the page text.
    for (int language : {-1, 13})
        for (int page = 1; page <= 7; ++page)
            EXPECT_EQ(GetStatusReady(page, 0x8000, language), GetStatusReady(page, 0x8000, kEnglish));
}

TEST(StatusTexts, WujarnUzamelText) {
    EXPECT_EQ(GetTextFirmwareNotSupportedWujarnUzamel(kKorean),
              "이 펌웨어 버전은 지원되지 않습니다. 최신 버전의 펌웨어로 업데이트해주시기 바랍니다.");
    for (int language = 0; language < kLanguageCount; ++language) {
        // The Korean text is pinned above and does not contain the name, so the search below would
        // fail for it.
        if (language == kKorean) continue;
        const std::string text = GetTextFirmwareNotSupportedWujarnUzamel(language);
        const auto first = text.find("Wujarn Uzamel");
        ASSERT_NE(first, std::string::npos) << language;
        // The name must occur twice. The second search starts one character after the first hit,
        // or it would find the same place again.
        EXPECT_NE(text.find("Wujarn Uzamel", first + 1), std::string::npos) << language;
    }
}
