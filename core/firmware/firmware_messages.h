#pragma once
// Status texts of the firmware operations in all 13 UI languages, as the operations hand them to the status
// record.
#include <functional>
#include <string>
#include <string_view>

#include "core/firmware/firmware_status.h"

namespace zt::firmware {

// "Firmware not for %s" with the product's display name (empty for a product the catalogue does not hold).
std::string FormatTextFirmwareNotFor(int nProductId, int nLanguage);

// A failure of the operation of page nPage (3 update, 4 restore) in every language: "%s. %s" from the page's
// failure text and the detail, then the step code as it stands ("[9][3]"; empty for none).
StatusTexts ComposeFailureTexts(int nPage, int nUsbProductId, const std::function<std::string(int nLanguage)>& detail,
                                std::string_view stepCode = {});

// A step of a running operation in every language: "%s %s" from the page's in-progress text and the detail; only
// the in-progress text when detail is null.
StatusTexts ComposeProgressTexts(int nPage, int nUsbProductId, std::string (*detail)(int nLanguage) = nullptr);

}  // namespace zt::firmware
