// The QCC-based Quov headsets: the headset must be idle; told to open its Quov module, which then shows up as a
// device of its own with 65-byte reports, it lets the module take the image the container's header locates (in
// 61-byte chunks) and restart into it; then the headset's own Bluetooth image (item 0) goes in the QCC manner,
// the headset restarts and is found again. When the headset's image fails after the module took its image, the
// next attempt writes both again.
#include "core/app/transfer/hid_writers.h"
#include "core/link/transfer_commands.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

namespace {

constexpr std::uint8_t kOpenModuleCommand = 15;
constexpr int kBeforeModuleMs = 2000;
constexpr int kFirstModuleSearches = 15;
constexpr int kModuleRestartMs = 5000;
constexpr QccBlockCodes kBluetoothCodes{"[0][qm]", "[1][qm]", "[2][qm]", "[3][qm]", "[4][qm]", "[5][qm]", "[13][qm]"};

int ModuleProductId(int nProductId) {
    switch (nProductId) {
        case 0x6500: return 0x6501;
        case 0x6510: return 0x6511;
        default: return 0x3160;
    }
}

bool Exchange65(platform::IHidDevice* device, std::uint8_t command) {
    link::Report65 answer{};
    return link::ExecuteHidCommand(device, link::MakeReport65(command, 0), answer);
}

// The module's image: start, the chunks, end, finish. Nothing on success.
std::optional<TransferOutcome> WriteModuleImage(TransferJob& job, platform::IHidDevice* module,
                                                std::span<const std::uint8_t> image) {
    if (!Exchange65(module, link::COMMAND_START_BLOCK)) return TransferFailed("[8][qm]");
    for (std::size_t offset = 0; offset < image.size();) {
        if (job.Stopped()) return TransferFailed("[9][1][qm]");
        const std::size_t n = link::ChunkLength(image.size(), offset, link::kMaxChunk65);
        link::Report65 report{};
        link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, image.subspan(offset, n));
        if (!link::WriteCommandReport(module, report)) return TransferFailed("[9][1][qm]");
        if (!link::ReadStatusResponse(module, {}, link::kReport65Size)) return TransferFailed("[10][1][qm]");
        offset += n;
    }
    if (!Exchange65(module, link::COMMAND_END_BLOCK)) return TransferFailed("[11][qm]");
    if (!Exchange65(module, link::COMMAND_FINISH)) return TransferFailed("[12][qm]", firmware::kFailed);
    return std::nullopt;
}

}  // namespace

TransferOutcome WriteQccQuovHeadset(TransferJob& job) {
    const firmware::FirmwareContainer& container = *job.container;
    // The frame checked it with the rest of the container.
    if (!container.HeaderImage() || container.Items().empty()) return TransferFailed("[8][qm]");
    const auto image = container.Data(*container.HeaderImage());
    platform::IHidDevice* headset = job.handles.first.get();

    link::StatusResponse answer{};
    if (!Exchange(headset, link::MakeCommandReport(link::COMMAND_GET_HEADSET_STATUS), answer))
        return TransferFailed("[01][qm]", firmware::kFailed);
    if (answer[3] != 0) return TransferFailed("[02][qm]", firmware::kFailed);
    if (!Exchange(headset, link::MakeCommandReport(kOpenModuleCommand), answer))
        return TransferFailed("[6][qm]", firmware::kFailed);
    if (!job.Wait(kBeforeModuleMs)) return TransferFailed("[7][qm]", firmware::kFailed);

    const int moduleId = ModuleProductId(job.nProductId);
    platform::HidHandle module;
    if (auto failed = OpenOwnHandle(job, module, "[7][qm]", firmware::kFailed, moduleId, kFirstModuleSearches))
        return *failed;
    if (!Exchange65(module.get(), link::COMMAND_NOP))
        support::Trace(support::TraceArea::Update, "%s", "Quov module: no answer to COMMAND_NOP\n");
    if (auto failed = WriteModuleImage(job, module.get(), image)) return *failed;

    // The module restarts into its image.
    module.reset();
    if (!job.Wait(kModuleRestartMs)) return TransferFailed("[14][qm]", firmware::kFailed);
    if (auto failed = OpenOwnHandle(job, module, "[14][qm]", firmware::kFailed, moduleId)) return *failed;
    if (!Exchange(headset, link::MakeCommandReport(link::COMMAND_QUOV_NORMAL_MODE), answer))
        support::Trace(support::TraceArea::Update, "%s", "COMMAND_QUOV_NORMAL_MODE failed\n");

    // The headset's image goes on its first interface as recognition left it.
    platform::HidHandle first = std::move(job.handles.first);
    if (auto failed = WriteQccBlock(job, first, container.Items().front(), kBluetoothCodes)) return *failed;
    return TransferSucceeded();
}

}  // namespace zt::app::transfer
