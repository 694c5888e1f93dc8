#pragma once
// The start of one firmware update for the product the main window holds, on the window's thread: the preface
// that prepares the status record, the choice of the transfer path by product id, the hand-over to the transfer
// thread, the preparations of the download-mode and DFU-mode products, and the checks of the chip vendor's
// DFU-library path with the settings backup and the engine's start. It returns once a thread or the engine has
// started, or once it gave up; the progress tick shows the rest.
#include <string>

#include "core/app/update_session.h"

namespace zt::app {

void DispatchUpdate(UpdateSession& session);
// The update again through the chip vendor's DFU-library path alone, with its own head and without step codes or
// a settings backup (the page's RestartUpdate).
void DispatchUpdateDfu(UpdateSession& session);

// The 0x3020 camera's container: checked, and its first two items (the Bluetooth chip's DFU file and the camera
// image) written as fresh files into the data folder. The DFU file's path once both are written; for a container
// that passed its checks but whose files the folder could not take, why.
struct JorvaExtraction {
    std::string dfuFile;  // empty unless both files were written
    std::string notWritten;  // the first write that failed: its step, the file or its folder, and the system's reason
    support::MD5Digest containerDigest{};  // of the whole container, once it passed its checks
};
JorvaExtraction ExtractJorvaContainer(const std::string& containerPath, const std::filesystem::path& dataFolder);

}  // namespace zt::app
