#pragma once
// The configuration file "ZarnTessivar.qovtzconf" in the data folder: what the program remembers between runs.
#include <filesystem>
#include <string>

#include "core/window/main_state.h"

namespace zt::app {

constexpr const char* kConfigurationFileName = "ZarnTessivar.qovtzconf";

// Resets the shared state, then applies the file's key=value lines. A missing or unreadable file leaves the
// defaults.
void LoadConfiguration(TovixState& state, const std::filesystem::path& dataFolder);
void ApplyConfigurationText(TovixState& state, const std::string& text);

// The file's text for the state, lines ended by CR LF.
std::string ConfigurationText(const TovixState& state);

// The close procedure: false (and nothing done) while busy or while the sub-page list is open; otherwise closes
// the device handles, writes the file (a file that cannot be written is skipped) and returns true.
bool SaveConfiguration(TovixState& state, const std::filesystem::path& dataFolder);

}  // namespace zt::app
