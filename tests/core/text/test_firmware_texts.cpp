/*
 * Checks the firmware page texts: short captions, the prompts that quote them and the multi-line
 * instructions. Expected prompts are built from the caption getters, so a caption and the sentence
 * that names it cannot drift apart in a language. A few exact forms are pinned as literals; the
 * other checks walk the languages and look only at structure. The tests share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/text.h"

using namespace zt::text;

TEST(FirmwareTexts, ButtonPromptsNestTheLanguagesOwnCaptions) {
    EXPECT_EQ(FormatTextAfterVoicePromptLanguage(kEnglish),
              "Press the [RESTORE] button after selecting voice prompt language");
    EXPECT_EQ(FormatTextPressUpdateButton(kEnglish), "Press the [UPDATE] button");
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string restore = "[" + GetTextRestore(language) + "]";
        const std::string update = "[" + GetTextUpdate(language) + "]";
        EXPECT_NE(FormatTextPressRestoreButton(language).find(restore), std::string::npos) << language;
        EXPECT_NE(FormatTextPressUpdateButton(language).find(update), std::string::npos) << language;
        // The restore prompt must sit inside the longer sentence word for word, so in each
        // language the two have to be changed together.
        EXPECT_NE(FormatTextAfterVoicePromptLanguage(language).find(FormatTextPressRestoreButton(language)),
                  std::string::npos)
            << language;
        // A percent sign left here would mean that one level of the nesting went unfilled.
        EXPECT_EQ(FormatTextAfterVoicePromptLanguage(language).find('%'), std::string::npos) << language;
    }
}

TEST(FirmwareTexts, CaptionsKeepTheirExactForms) {
    struct Case {
        std::string (*get)(int);
        int language;
        const char* text;
    } cases[] = {
        {GetTextBrowse, kFinnish, "Selaa\u2026"},  // one ellipsis character
        {GetTextDownload, kFinnish, "Lataa\u2026"},
        {GetTextDownload, kGerman, "Herunterladen."},  // one period
        {GetTextDownload, kItalian, "Download..."},
        {GetTextLatestVersion, kSpanish, "Versión más Rcte."},
        {GetTextFirmwareToUpdate, kPolish, "Oprogramowanie układowe do aktualizacji"},
        {GetTextFirmwareFileFilter, kJapanese, "Firmware Files(*.img)|"},
        {GetTextBrowse, 13, "Browse..."},
    };
    // The comparison is by bytes, so one ellipsis character and three periods are different
    // captions. Index 13 is one past Polish, the last language, and gives the English caption.
    for (const auto& c : cases) EXPECT_EQ(c.get(c.language), c.text) << c.language << " " << c.text;
}

TEST(FirmwareTexts, MultiLineTextsKeepTheirLineCountInEveryLanguage) {
    struct Case {
        const char* name;
        std::string (*get)(int);
    } cases[] = {
        {"steps", GetTextVoicePromptSteps}, {"jorva", GetTextJorvaReconnectSteps}, {"qivo", GetTextPowerCycleQivo}};
    for (const auto& c : cases) {
        const std::string english = c.get(kEnglish);
        // This counts line breaks, not lines: four lines without a final break count as 3. English
        // is the reference, so the loop below starts at 1.
        const auto lines = std::count(english.begin(), english.end(), '\n');
        for (int language = 1; language < kLanguageCount; ++language) {
            const std::string text = c.get(language);
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), lines) << c.name << " " << language;
        }
    }
    // The steps are numbered 1 to 4 in every language, and the camera's last step names its OK caption.
    for (int language = 0; language < kLanguageCount; ++language) {
        // Step 1 is sought without a line break before it, as it may open the text; steps 2 to 4
        // must each begin a line.
        const std::string jorva = GetTextJorvaReconnectSteps(language);
        for (const char* step : {"1. ", "\n2. ", "\n3. ", "\n4. "})
            EXPECT_NE(jorva.find(step), std::string::npos) << language << step;
        EXPECT_NE(jorva.find("[" + GetTextOk(language) + "]"), std::string::npos) << language;
    }
}
