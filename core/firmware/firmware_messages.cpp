/*
 * Builds the status texts for every UI language in one pass: each language index selects the
 * page's own wording, and the detail for that language is appended to it.
 */
#include "core/firmware/firmware_messages.h"

#include "core/device/product_catalogue.h"
#include "core/text/firmware_texts.h"
#include "core/text/status_texts.h"

namespace zt::firmware {

std::string FormatTextFirmwareNotFor(int nProductId, int nLanguage) {
    return text::FillPlaceholders(text::GetTextFirmwareNotFor(nLanguage), {device::GetProductName(nProductId, false)});
}

// detail is called once per language and must hold a callable, since calling an empty
// std::function throws. The step code is appended unchanged in every language.
StatusTexts ComposeFailureTexts(int nPage, int nUsbProductId, const std::function<std::string(int nLanguage)>& detail,
                                std::string_view stepCode) {
    StatusTexts texts;
    for (int language = 0; language < text::kLanguageCount; ++language)
        texts[language] =
            text::GetStatusFailure(nPage, nUsbProductId, language) + ". " + detail(language) + std::string(stepCode);
    return texts;
}

StatusTexts ComposeProgressTexts(int nPage, int nUsbProductId, std::string (*detail)(int nLanguage)) {
    StatusTexts texts;
    for (int language = 0; language < text::kLanguageCount; ++language) {
        texts[language] = text::GetStatusInProgress(nPage, nUsbProductId, language);
        if (detail) texts[language] += " " + detail(language);
    }
    return texts;
}

}  // namespace zt::firmware
