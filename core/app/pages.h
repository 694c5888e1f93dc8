#pragma once
// The window's state record, services interface and pages live in core/window, below the routines that use
// them; this name stays for the callers that include it from here.
#include "core/window/pages.h"
