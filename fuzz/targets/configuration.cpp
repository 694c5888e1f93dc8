// The configuration file's key=value lines.
#include <string>

#include "core/app/configuration.h"
#include "fuzz/fuzz_target.h"

// Applies the input to a fresh state, checks its two bounded fields, then turns the state into
// text and applies that to a second fresh state. Comparing the two shows whether the language and
// product survive the round trip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::app;
    TovixState state;
    ApplyConfigurationText(state, std::string(zt::fuzz::asText(data, size)));
    zt::fuzz::require(state.m_nLanguage >= 0 && state.m_nLanguage < zt::text::kLanguageCount,
                      "the language index selects one of the languages");
    zt::fuzz::require(state.m_bApplyToFirmwareLanguage == 0 || state.m_bApplyToFirmwareLanguage == 1,
                      "the firmware-language flag is 0 or 1");
    // What is written back must read again.
    TovixState reread;
    // reread starts at its defaults, so a value left out of the written text shows as a mismatch
    // unless it equals the default.
    ApplyConfigurationText(reread, ConfigurationText(state));
    zt::fuzz::require(reread.m_nLanguage == state.m_nLanguage, "the language survives a save and a load");
    zt::fuzz::require(reread.m_nProductId == state.m_nProductId, "the target product survives a save and a load");
    return 0;
}
