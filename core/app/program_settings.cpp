/*
 * Holds one settings object, created with the defaults on first use; setSettings overwrites it in
 * place, so earlier references see the change.
 */
#include "core/app/program_settings.h"

namespace zt::app {

namespace {
ProgramSettings& current() {
    static ProgramSettings value = ProgramSettings::defaults();
    return value;
}
}  // namespace

const ProgramSettings& settings() { return current(); }
void setSettings(ProgramSettings value) { current() = std::move(value); }

}  // namespace zt::app
