// The voice-prompt language a headset is told after its update: the language its firmware file's name ends in
// (command 89), and the language the user chose on the update page (the configuration item). A language that
// cannot be set leaves the update as it is and is said in the result box; nothing is set silently in its place.
#include <string>
#include <string_view>

#include "core/app/transfer/hid_writers.h"
#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/firmware/voice_prompt_codes.h"
#include "core/link/voice_prompt_language.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

FirmwareFileName SplitFirmwareFileName(std::string_view path) {
    FirmwareFileName out{path, std::nullopt};
    std::string_view& name = out.stem;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    while (!name.empty() && std::string_view(".img").find(name.back()) != std::string_view::npos) name.remove_suffix(1);
    const std::string_view last3 = name.substr(name.size() < 3 ? 0 : name.size() - 3);
    std::size_t mark = std::string_view::npos;
    if (last3.find('-') != std::string_view::npos) mark = name.rfind('-');
    else if (last3.find('_') != std::string_view::npos) mark = name.rfind('_');
    if (mark == std::string_view::npos) return out;
    out.language = name.substr(mark + 1);
    name = name.substr(0, mark);
    return out;
}

int VoicePromptCodeOfFileName(std::string_view path) {
    const std::optional<std::string_view> language = SplitFirmwareFileName(path).language;
    if (!language) return 0;
    return firmware::MapVoicePromptLanguageIndex(firmware::GetVoicePromptLanguageCodeByIsoCode(*language));
}

void ReportVoicePromptLanguageNotSet(TransferJob& job, const char* what) {
    support::Trace(support::TraceArea::Update, "voice-prompt language not set: %s\n", what);
    if (job.voicePromptLanguageNotSet) job.voicePromptLanguageNotSet();
}

void SetQuovHeadsetLanguage(TransferJob& job, platform::IHidDevice* headset) {
    link::StatusResponse answer{};
    link::CommandReport report = link::MakeCommandReport(
        link::COMMAND_89, static_cast<std::uint8_t>(VoicePromptCodeOfFileName(job.strPath)));
    if (!Exchange(headset, report, answer)) ReportVoicePromptLanguageNotSet(job, "command 89");

    const int chosen = firmware::GetVoicePromptLanguageCodeByName(job.strFirmwareLanguage);
    bool apply = device::ProductHas(job.nProductId, device::kQuovHeadsetLanguageItem);
    if (job.nProductId == device::kJoqtarProductId) {
        // Firmware 2.1 and later only.
        report = link::MakeCommandReport(link::COMMAND_GET_VER);
        apply = Exchange(headset, report, answer) && (answer[3] > 2 || (answer[3] == 2 && answer[4] >= 1));
    }
    if (apply && !link::SetVoicePromptLanguage(headset, chosen))
        ReportVoicePromptLanguageNotSet(job, "configuration item");
}

}  // namespace zt::app::transfer
