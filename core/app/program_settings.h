#pragma once
// The program settings live in core/support/program_settings.h and are handed to the code that needs them. This
// header keeps one process-wide copy for the server addresses, which still read it, until they take theirs as
// arguments too.
#include "core/support/program_settings.h"

namespace zt::app {
using support::kProgramSettingsFileName;
using support::loadProgramSettings;
using support::parseProgramSettings;
using support::ProgramSettings;

// The settings of this process. Set once at start-up (and by tests) before anything reads them.
const ProgramSettings& settings();
void setSettings(ProgramSettings value);
}  // namespace zt::app
