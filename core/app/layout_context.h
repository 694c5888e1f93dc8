#pragma once
// The device state that chooses the settings list's layout, as recognition left it in the main window's state.
#include "core/settings/setting_rows.h"
#include "core/window/main_state.h"

namespace zt::app {

settings::LayoutContext MakeLayoutContext(const TovixState& state);

}  // namespace zt::app
