/*
 * Turns the remembered part of the shared state into key=value lines and back. Loading resets the
 * state first and then applies the lines found, so a key the file lacks keeps its reset value.
 * Saving closes the device handles before it composes the text and writes it in one atomic step.
 * The key names are spelled out in both the reader and the writer and must change together.
 */
#include "core/app/configuration.h"

#include <charconv>
#include <cstdio>

#include "build_config.h"
#include "core/support/files.h"
#include "core/support/text_lines.h"
#include "core/support/trace.h"

namespace zt::app {

namespace {

// Leading decimal digits (with an optional sign), as the C library's atoi reads them; 0 when there are none.
int readDecimal(const std::string& value) {
    int result = 0;
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over by hand: "+7x"
    // gives 7. A number outside int's range leaves 0.
    if (begin != end && *begin == '+') ++begin;
    std::from_chars(begin, end, result);
    return result;
}

}  // namespace

void ApplyConfigurationText(TovixState& state, const std::string& text) {
    support::forEachKeyValue(text, [&](const std::string& key, const std::string& value) {
        if (key == "keyManagerVersion") {
            state.m_strManagerVersion = value;
        } else if (key == "keyManagerLanguage") {
            const int index = text::FindLanguageIndex(value, 1);
            // An index outside 0 to kLanguageCount - 1, such as that of an unknown name, falls
            // back to language 0.
            state.m_nLanguage = (index >= 0 && index < text::kLanguageCount) ? index : 0;
        } else if (key == "keyApplyToFirmwareLanguage") {
            state.m_bApplyToFirmwareLanguage = readDecimal(value) != 0 ? 1 : 0;
        } else if (key == "keyDeviceTarget") {
            state.m_nProductId = readDecimal(value);
        } else if (key == "keyFirmwareLanguage") {
            state.m_strFirmwareLanguage = value;
        } else if (key == "keyCurrentPath") {
            state.m_strCurrentPath = value;
        }
    });
}

void LoadConfiguration(TovixState& state, const std::filesystem::path& dataFolder) {
    state.ResetSharedState();
    if (dataFolder.empty()) return;
    std::string failure;
    if (auto text = support::readWholeFile(dataFolder / kConfigurationFileName, &failure))
        ApplyConfigurationText(state, *text);
    else support::Trace(support::TraceArea::Files, "Configuration file not read: %s\n", failure.c_str());
}

std::string ConfigurationText(const TovixState& state) {
    char line[64];
    std::string out;
    // The version written is the running program's, not the m_strManagerVersion that was loaded.
    std::snprintf(line, sizeof line, "%s=v%d.%d%s\r\n", "keyManagerVersion", ZT_VERSION_MAJOR, ZT_VERSION_MINOR, ".0");
    out += line;
    out += "keyManagerLanguage=" + text::GetLanguageNameEnglish(state.m_nLanguage) + "\r\n";
    out += "keyApplyToFirmwareLanguage=" + std::to_string(state.m_bApplyToFirmwareLanguage) + "\r\n";
    out += "keyDeviceTarget=" + std::to_string(state.m_nProductId.load()) + "\r\n";
    // An empty value writes no line, so the next load keeps the reset value.
    if (!state.m_strFirmwareLanguage.empty()) out += "keyFirmwareLanguage=" + state.m_strFirmwareLanguage + "\r\n";
    if (!state.m_strCurrentPath.empty()) out += "keyCurrentPath=" + state.m_strCurrentPath + "\r\n";
    return out;
}

bool SaveConfiguration(TovixState& state, const std::filesystem::path& dataFolder) {
    if (state.m_bBusy || state.m_bListOpen) return false;
    // The handles are closed before the folder is looked at, so they are released even when there
    // is nowhere to write.
    state.CloseDeviceHandles();
    if (dataFolder.empty()) return true;
    // A configuration that cannot be written is skipped (the window still closes); the trace says why.
    std::string error;
    if (!support::ensureFolder(dataFolder, &error) ||
        !support::writeFileAtomically(dataFolder / kConfigurationFileName, ConfigurationText(state), &error))
        support::Trace(support::TraceArea::Files, "configuration not saved: %s\n", error.c_str());
    return true;
}

}  // namespace zt::app
