/*
 * Pins the wording of the two kinds of text shown for a rejected or failed firmware file: English
 * is compared as a whole string, the other languages by what each text must contain.
 */
#include <gtest/gtest.h>

#include "core/device/product_catalogue.h"
#include "core/firmware/firmware_messages.h"
#include "core/text/text.h"

using namespace zt::firmware;
using namespace zt::text;

TEST(FirmwareMessages, FirmwareNotForNamesTheProduct) {
    EXPECT_EQ(FormatTextFirmwareNotFor(0x3020, kEnglish), "Firmware not for JORVA");
    EXPECT_EQ(FormatTextFirmwareNotFor(0x0001, kEnglish), "Firmware not for ");  // not in the catalogue
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string text = FormatTextFirmwareNotFor(0x5510, language);
        EXPECT_NE(text.find(zt::device::GetProductName(0x5510, false)), std::string::npos) << language;
        // A percent sign left over would be a placeholder that was never filled in.
        EXPECT_EQ(text.find('%'), std::string::npos) << language;
    }
}

TEST(FirmwareMessages, FailureTextsJoinPageFailureDetailAndCode) {
    // The detail goes in as a function, not as a string, because its text is fetched anew for each
    // language.
    const StatusTexts update = ComposeFailureTexts(3, 0, GetTextFirmwareCorrupted, "[6]");
    EXPECT_EQ(update[kEnglish], "Failed to update firmware. Firmware corrupted[6]");
    const StatusTexts restore = ComposeFailureTexts(4, 0, GetTextCannotGetStatus);
    EXPECT_EQ(restore[kEnglish], "Failed to restore firmware. Cannot get status");
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_EQ(update[language],
                  GetStatusFailure(3, 0, language) + ". " + GetTextFirmwareCorrupted(language) + "[6]");
}
