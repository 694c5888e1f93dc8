/*
 * Pins general captions, button names, date patterns and the caption tables to exact strings,
 * since a window shows them as they stand. Getters are called with a language index and return a
 * string, while the caption tables are arrays indexed directly by the language. Where a literal
 * for each language would add nothing, a loop checks one property instead, such as a final line
 * break or a text that is not empty.
 */
#include <gtest/gtest.h>

#include "core/text/text.h"

using namespace zt::text;

TEST(GeneralTexts, FixedSlots) {
    struct Case {
        std::string (*get)(int);
        int language;
        const char* expected;
    } cases[] = {
        {GetTextOk, kKorean, "확인"},
        {GetTextOk, kJapanese, "OK"},
        {GetTextNo, kItalian, "NO"},
        {GetTextNo, kSpanish, "NO"},
        {GetTextUpdate, kGerman, "UPDATE"},
        {GetTextVersion, kFrench, "Version"},
        {GetTextLeftButton, kFinnish, "[Vasen] -painike"},
        {GetTextRightButton, kFinnish, "[Oikea] -painike"},
        {GetTextPhoneButton, kFrench, "le Bouton Téléphone"},
        {GetTextPlusButton, kFrench, "le Bouton [+]"},
        {GetTextPairingButton, kFrench, "le Bouton Couplage"},
        {GetTextJogDial, kFrench, "Molette"},
        {GetTextBack, kSpanish, "ANT."},
        {GetTextNext, kSpanish, "SGTE."},
        {GetTextCancel, kSpanish, "CANC."},
        {GetTextUpdate, kSpanish, "ACTUAL."},
        {GetTextRestore, kSpanish, "REST."},
        {GetTextNewDevice, kDutch, "NW.APPAR."},
        {GetTextNewDevice, kFrench, "NOUV. PÉRIPH"},
        {GetTextFirmwareWord, kGerman, "firmware"},
        {GetTextWrongDeviceConnected, kEnglish,
         "Recognized device is not connected or is not the same as the connected device.\nSelect appropriate "
         "device.\n"},
        {GetTextManagerLanguage, kEnglish, "Manager Software Language"},
        {GetTextSendEmail, kEnglish, "SEND Email"},
    };
    // Each row names its getter by pointer, so a new case needs only a row. Short forms such as
    // "ANT." or "NW.APPAR." are the intended values, and a longer translation in their place fails
    // here.
    for (const auto& c : cases) EXPECT_EQ(c.get(c.language), c.expected) << c.expected;
}

TEST(GeneralTexts, WrongDeviceTextEndsWithALineBreakInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string text = GetTextWrongDeviceConnected(language);
        // This has to stop the test: back() on an empty string is undefined behaviour.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << language;
    }
}

TEST(GeneralTexts, DateTimePatternByLanguage) {
    // The patterns stand in the order of the language indices, from English at 0 to Polish at 12,
    // so a language inserted in the middle shifts the rows after it. Japanese, at 4, puts the year
    // first: "%Y/%m/%d".
    const char* expected[kLanguageCount] = {
        "%m/%d/%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S", "%d.%m.%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S", "%Y/%m/%d %H:%M:%S",
        "%Y.%m.%d %H:%M:%S", "%d/%m/%Y %H:%M:%S", "%d-%m-%Y %H:%M:%S", "%d.%m.%Y %H:%M:%S", "%Y/%m/%d %H:%M:%S",
        "%d.%m.%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S", "%d/%m/%Y %H:%M:%S"};
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_EQ(GetTextDateTimeFormat(language), expected[language]) << language;
}

TEST(GeneralTexts, TitleAndRightsLineAreTheSameInEveryLanguage) {
    // -1 and 13 lie just outside the range 0 to 12, so the fallback must give the same text as the
    // real languages do.
    for (int language : {-1, 0, 4, 12, 13}) {
        EXPECT_EQ(GetProductTitle(language), "Zarn Tessivar");
        EXPECT_EQ(GetRightsLineText(language), GetRightsLineText(0));
    }
}

// The captions come in pairs, and a pair reads as one phrase: "No device" with "recognized",
// "Firmware" with "Management". A translation is split to suit its own word order, so one half
// need not translate the English half beside it. In French the firmware table holds "Gestion" and
// the management table "du micrologiciel". Change both halves of a pair together.
TEST(CaptionTables, FixedPairsAndNoEmptySlot) {
    EXPECT_STREQ(NoDeviceCaptionTable[kEnglish], "No device");
    EXPECT_STREQ(RecognizedCaptionTable[kEnglish], "recognized");
    EXPECT_STREQ(FirmwareCaptionTable[kEnglish], "Firmware");
    EXPECT_STREQ(ManagementCaptionTable[kEnglish], "Management");
    EXPECT_STREQ(NoDeviceCaptionTable[kFrench], "Aucun appareil");
    EXPECT_STREQ(RecognizedCaptionTable[kFrench], "n'est reconnu");
    EXPECT_STREQ(FirmwareCaptionTable[kFrench], "Gestion");
    EXPECT_STREQ(ManagementCaptionTable[kFrench], "du micrologiciel");
    EXPECT_STREQ(NoDeviceCaptionTable[kJapanese], "デバイスが");
    EXPECT_STREQ(RecognizedCaptionTable[kJapanese], "ありません");
    EXPECT_STREQ(NoDeviceCaptionTable[kKorean], "장치 인식");
    EXPECT_STREQ(RecognizedCaptionTable[kKorean], "안됨");
    // The tables are held by pointer, so the loop walks the arrays themselves. The std::string
    // makes the comparison one of contents, where two const char pointers would be compared as
    // addresses.
    for (const auto* table :
         {&NoDeviceCaptionTable, &RecognizedCaptionTable, &FirmwareCaptionTable, &ManagementCaptionTable})
        for (const char* text : *table) EXPECT_NE(std::string(text), "");
}
