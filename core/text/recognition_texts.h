#pragma once
// The texts of the recognition page and of the recognition's results: status details, message boxes and the
// connection instructions. Every getter gives English for 0 and for any language outside 1..12.
#include <string>

namespace zt::text {

// Status details.
std::string GetTextDeviceActivated(int nLanguage);
// "%s USB interface(s)" with the word "less" for results 5 and 7 and "more" otherwise.
std::string GetTextUsbInterfaceCount(int nResult, int nLanguage);
std::string GetTextOddUsbInterfaces(int nLanguage);

// "%d. Press the [NEXT >] button." with the NEXT caption of the language.
std::string GetTextPressNextStep(int nStep, int nLanguage);
// The four connection steps; nVariant non-zero begins with unplugging the USB cable, 0 with disconnecting the
// Bluetooth devices.
std::string GetInstructionText(int nVariant, int nLanguage);
// The message of a unit whose USB ids were just written, the instructions appended.
std::string GetTextDeviceActivatedPrompt(int nVariant, int nLanguage);
// How to reach technical support, with the support address and the diagnostic-log menu caption.
std::string GetTextSupportContact(const std::string& supportAddress, int nLanguage);
// Results 5 to 8: fewer ("less", results 5 and 7) or more interfaces than expected, obtained or found.
std::string GetTextUsbInterfaceMismatch(bool bObtained, int nResult, const std::string& supportAddress, int nLanguage);
// Result 9.
std::string GetTextUsbInterfaceProblem(const std::string& supportAddress, int nLanguage);
// Result 3: a template whose %s is the display name of the product looked for.
std::string GetTextOtherDevice(int nLanguage);
// The partner's edition of product 0x4210, with the partner's download page.
std::string GetTextPartnerEditionWarning(const std::string& partnerDownloadUrl, int nLanguage);
// How to connect the maker's products built for other brands (English for Finnish, Czech and Polish).
std::string GetTextOemProducts(int nLanguage);

}  // namespace zt::text
