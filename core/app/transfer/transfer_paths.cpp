// Which transfer each thread path runs.
#include "core/app/transfer/hid_writers.h"

namespace zt::app {

// A path without a case here gets an empty TransferBody, so a new path needs its own case before
// it has a writer.
TransferBody DefaultTransferBody(device::UpdatePath path) {
    using device::UpdatePath;
    switch (path) {
        case UpdatePath::DownloadMode: return transfer::WriteDownloadModeBlocks;
        case UpdatePath::Plain: return transfer::WriteNormalModeBlocks;
        // Runs the same write and finish steps as Plain, but over the container's Items() instead
        // of its Blocks().
        case UpdatePath::Versioned: return transfer::WriteNormalModeItems;
        case UpdatePath::Airoha: return transfer::WriteAirohaBlocks;
        case UpdatePath::Qcc: return transfer::WriteQccImage;
        case UpdatePath::Quov: return transfer::WriteQuovHeadset;
        // The two-chip and the Airoha-module headsets.
        case UpdatePath::AirohaQcc: return transfer::WriteAirohaQccChips;
        case UpdatePath::AirohaQuov: return transfer::WriteAirohaQuovHeadset;
        case UpdatePath::QccQuov: return transfer::WriteQccQuovHeadset;
        case UpdatePath::KuzmarlFamily: return transfer::WriteKuzmarlFamily;
        default: return {};
    }
}

TransferPreCheck DefaultTransferPreCheck(device::UpdatePath path) {
    // On hardware code 0x10, a file name giving 1.7.4 is refused, while 1.7.5 or a name without a
    // version returns nullopt, which is no refusal.
    if (path == device::UpdatePath::Versioned) return transfer::CheckVersionedFirmwareName;
    return {};
}

}  // namespace zt::app
