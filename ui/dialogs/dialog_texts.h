#pragma once
// Texts that belong to one dialog only.
#include <string>

namespace zt::ui {

// The caption of the language chooser's check box that lets the UI language also choose the device's voice-prompt
// language.
std::string GetTextApplyToVoicePromptLanguage(int nLanguage);

}  // namespace zt::ui
