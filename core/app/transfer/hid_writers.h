#pragma once
// The transfers of the HID paths, each the body a transfer thread runs between the start of the transfer and the
// hand-over to the finish timer (see core/app/transfer_thread.h): what each receives is the job, with the checked
// container, the device handles and the HID interfaces; what each returns is its outcome.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/transfer_thread.h"
#include "core/firmware/firmware_container.h"
#include "core/link/hid_transport.h"

namespace zt::app::transfer {

// The download-mode products: every block in 1019-byte chunks to the interface its type names, the ready poll,
// the finish command, then the 65-second restart.
TransferOutcome WriteDownloadModeBlocks(TransferJob& job);
// Devices in their normal mode: the entries (blocks, or the items of the paired model), a finish command per
// interface written to, a 5-second wait.
TransferOutcome WriteNormalModeBlocks(TransferJob& job);
TransferOutcome WriteNormalModeItems(TransferJob& job);
// A firmware file's name without its folder and its ending (every full stop and lower-case i, m and g at the right
// end go), split at the last hyphen, or else the last underscore, when one stands among its last three
// characters: the name before it, and the language code after it ("name_v1.7.4-fr.img": "name_v1.7.4" and "fr").
struct FirmwareFileName {
    std::string_view stem;
    std::optional<std::string_view> language;
};
FirmwareFileName SplitFirmwareFileName(std::string_view path);
// The version a container's file name carries ("name_v1.7.4-fr.img" gives 1.7.4): the text after the last "v" once
// the extension and a short language suffix are dropped, in up to three numbers; nothing without a full stop.
struct FileNameVersion {
    int major = 0;
    int minor = 0;
    int secondary = 0;
};
std::optional<FileNameVersion> VersionInFileName(std::string_view path);
// The paired model's check before the container: old firmware is refused for the hardware that needs 1.7.5.
std::optional<TransferOutcome> CheckVersionedFirmwareName(TransferJob& job);
// The Airoha-based models: each block on an own handle, with the CRC echo, the verify, the finish and the
// reconnect after the restart.
TransferOutcome WriteAirohaBlocks(TransferJob& job);
// One block of the Airoha form on handle: start, chunks with the CRC echo, verify, finish, the device found again
// after its restart (handle is then the new one), the result. Nothing on success. chipProductId: the Airoha chip
// behind a headset, looked for by its own id after the restart while the main window's handles stay open.
std::optional<TransferOutcome> WriteAirohaBlock(TransferJob& job, platform::HidHandle& handle,
                                                const firmware::ContainerEntry& block,
                                                std::optional<int> chipProductId = std::nullopt);
// The QCC-based models: block 0 on an own handle, with the press-and-hold polls of four models.
TransferOutcome WriteQccImage(TransferJob& job);
// The step codes of the QCC step's failures.
struct QccBlockCodes {
    const char* start = "[0][qb]";
    const char* chunkWrite = "[1][qb]";
    const char* chunkRead = "[2][qb]";
    const char* end = "[3][qb]";
    const char* finish = "[4][qb]";
    const char* reconnect = "[5][qb]";
    const char* result = "[6][qb]";
};
// The QCC step on handle: start, the chunks (the last one as command 14), end, finish, the device found again after
// its restart (handle is then the new one), the result. Nothing on success.
std::optional<TransferOutcome> WriteQccBlock(TransferJob& job, platform::HidHandle& handle,
                                             const firmware::ContainerEntry& block, const QccBlockCodes& codes = {});
// The Quov intercom headsets: the Quov module first, then the headset's Bluetooth blocks, the finish and the
// headset found again after its restart.
TransferOutcome WriteQuovHeadset(TransferJob& job);
// The Quov module behind the headset on job.handles.first: the module opened, the image, the restart, the module
// found again (module is then its handle). Nothing on success; a failure's code carries suffix.
std::optional<TransferOutcome> UpdateQuovModule(TransferJob& job, const firmware::ContainerEntry& block,
                                                platform::HidHandle& module, const std::string& suffix);

// The two-chip headsets: the Airoha chip behind the headset takes block 1, then the headset's QCC chip block 0.
TransferOutcome WriteAirohaQccChips(TransferJob& job);
// The Quov headsets whose module is an Airoha chip: block 2 into the chip, then the headset's blocks 0 and 1, the
// finish when a firmware block went in, and the headset found again after its restart.
TransferOutcome WriteAirohaQuovHeadset(TransferJob& job);
// The QCC-based Quov headsets: the headset's status checked, the image the header locates into the 65-byte module,
// the module found again after its restart, then item 0 into the headset in the QCC manner.
TransferOutcome WriteQccQuovHeadset(TransferJob& job);
// The voice-prompt language after the update. The device code of the language a firmware file's name ends in
// ("..._de.img", "...-fr.img"; 0 for a name without one).
int VoicePromptCodeOfFileName(std::string_view path);
// The Quov intercom headsets: the file name's language by command 89, then for some models the language chosen
// on the update page. A language not set is reported (the update goes on).
void SetQuovHeadsetLanguage(TransferJob& job, platform::IHidDevice* headset);
// Traces what could not be set and tells the window, whose result box says so.
void ReportVoicePromptLanguageNotSet(TransferJob& job, const char* what);

// The Kuzmarl family: the Quov module, the voice processor behind it, the headset's Bluetooth blocks, the finish,
// the headset found again, its voice-prompt language; a run that finds the voice-prompt storage not mounted asks
// to be made again later. The two camera models bring their camera's firmware onto its memory card first.
TransferOutcome WriteKuzmarlFamily(TransferJob& job);
// The voice processor behind the Quov module, on module: erase, the image in checked chunks, the whole image
// checked (up to six passes), the chip's own check. Nothing on success; a failure's code carries suffix.
std::optional<TransferOutcome> UpdateVoiceChip(TransferJob& job, const firmware::ContainerEntry& block,
                                               platform::HidHandle& module, const std::string& suffix);

// ---- shared by the writers ----

// The bounds of the writers' polls and searches.
inline constexpr int kOpenAttempts = 100;
inline constexpr int kOpenRetryMs = 1000;
inline constexpr int kRestartWaitMs = 6000;
// A Quov chunk that fails its check is sent again, this often in all, this long apart.
inline constexpr int kQuovChunkAttempts = 5;
inline constexpr int kQuovChunkRetryMs = 100;

// One exchange of the 1023-byte form with the answer cleared first, so that a decision reads only this
// exchange's bytes.
bool Exchange(platform::IHidDevice* device, const link::CommandReport& report, link::StatusResponse& answer);
bool Exchange(platform::IHidDevice* device, link::AirohaReport& report, link::AirohaReport& answer,
              platform::IClock& clock);

// Opens into handle the interface of the unit checked before the transfer, or of the module behind it that lists
// under moduleProductId: up to attempts searches, kOpenRetryMs after each miss, within attempts x kOpenRetryMs from
// the first on the job's clock (the time the searches' requests take counts). Each search asks the interfaces
// listed as link::OpenRecognisedHidUnit (the unit) or link::OpenModuleOfRecognisedUnit (a module) asks them, so
// that another unit's, in its place or beside it, is never taken. Nothing once opened; otherwise the failure:
// the wrong device when the last search found only another unit's interface, else code with failureKind (also when
// the thread was asked to stop).
std::optional<TransferOutcome> OpenOwnHandle(TransferJob& job, platform::HidHandle& handle, const std::string& code,
                                             int failureKind, std::optional<int> moduleProductId = std::nullopt,
                                             int attempts = kOpenAttempts);

// The step codes of the entry writer's failures, and how it fills its reports.
struct EntryCodes {
    const char* start;
    const char* chunkWrite;
    const char* chunkRead;
    const char* end;
    // The failure kind of a start that fails; the other steps leave the 0 of the transfer's start.
    int startFailureKind = firmware::kNoFailure;
    // Every report cleared before its bytes are set; otherwise the bytes a command does not name keep the last
    // command's values (the device ignores them).
    bool clearReports = false;
};

// One entry of the 1023-byte form on device: the start with its id, the chunks, the end. index names the entry in
// the trace. Nothing on success.
std::optional<TransferOutcome> WriteHidEntry(TransferJob& job, platform::IHidDevice* device,
                                             const firmware::ContainerEntry& entry, const EntryCodes& codes,
                                             link::CommandReport& report, int index = 0);

// The entry writer of the 1023-byte form: each entry as WriteHidEntry writes it, on the first interface for types
// 0 and 2 and on the second for any other (every entry on the first when allOnFirst). report is reused
// throughout. typesWritten[t] is set for each entry of type 0 or 1. Nothing on success.
std::optional<TransferOutcome> WriteHidEntries(TransferJob& job, std::span<const firmware::ContainerEntry> entries,
                                               const EntryCodes& codes, link::CommandReport& report,
                                               bool typesWritten[2], bool allOnFirst = false);

// The hold-prompt fields of the record.
void SetHoldPrompt(TransferJob& job, int bHoldPrompt, std::optional<int> bOneButton = std::nullopt);

}  // namespace zt::app::transfer
