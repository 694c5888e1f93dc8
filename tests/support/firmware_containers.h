#pragma once
// Firmware containers built for tests and seeds: the builder the program's simulation uses.
#include "app/firmware_files.h"

namespace zt::test {

using simulation::buildContainer;
using simulation::ContainerDef;
using simulation::containerBlockAt;
using simulation::ContainerImage;
using simulation::containerItemAt;
using simulation::PointHeaderAtItem;
using simulation::putInt32;
using simulation::testImage;

}  // namespace zt::test
