#pragma once
// The file helpers live in core/support/files.h; these names keep older includes compiling while they move over.
#include "core/support/files.h"

namespace zt::app {
using support::AtomicFileWriter;
using support::dataFolder;
using support::ensureFolder;
using support::executableFolder;
using support::processDataFolder;
using support::readWholeFile;
using support::writeFileAtomically;
}  // namespace zt::app
