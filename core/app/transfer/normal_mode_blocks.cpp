// The transfers of the devices that take firmware in their normal mode over the main window's two interfaces:
// the plain writer's blocks and the paired model's items, each closed with a finish command per interface
// written to, and the paired model's refusal of old firmware for the hardware that needs 1.7.5.
#include <string>
#include <string_view>

#include "core/app/transfer/hid_writers.h"
#include "core/device/versions.h"
#include "core/support/trace.h"
#include "core/text/status_texts.h"

namespace zt::app::transfer {

namespace {

constexpr EntryCodes kCodes{"", "", "", ""};
constexpr int kAfterFinishMs = 5000;

TransferOutcome WriteEntriesAndFinish(TransferJob& job, const std::vector<firmware::ContainerEntry>& entries) {
    link::CommandReport report{};
    link::StatusResponse answer{};
    bool typesWritten[2] = {false, false};
    if (auto failed = WriteHidEntries(job, entries, kCodes, report, typesWritten)) return *failed;
    report[1] = link::COMMAND_FINISH;
    report[2] = 0;
    if (typesWritten[0] && !Exchange(job.handles.first.get(), report, answer)) return TransferFailed("");
    if (typesWritten[1] && !Exchange(job.handles.second.get(), report, answer)) return TransferFailed("");
    job.status->SetState(firmware::kStateDeviceExpected);
    if (!job.Wait(kAfterFinishMs)) return TransferFailed("");
    return TransferSucceeded();
}

// The parts of the version in a file name are read until they pass this.
constexpr int kVersionPartLimit = 1000000;

}  // namespace

TransferOutcome WriteNormalModeBlocks(TransferJob& job) { return WriteEntriesAndFinish(job, job.container->Blocks()); }
TransferOutcome WriteNormalModeItems(TransferJob& job) { return WriteEntriesAndFinish(job, job.container->Items()); }

std::optional<FileNameVersion> VersionInFileName(std::string_view path) {
    std::string_view name = SplitFirmwareFileName(path).stem;
    if (const auto v = name.rfind('v'); v != std::string_view::npos) name.remove_prefix(v + 1);
    if (name.find('.') == std::string_view::npos) return std::nullopt;
    FileNameVersion version;
    int* parts[3] = {&version.major, &version.minor, &version.secondary};
    for (int* part : parts) {
        const auto dot = name.find('.');
        *part = device::LeadingNumber(name.substr(0, dot), kVersionPartLimit);
        if (dot == std::string_view::npos) break;
        name.remove_prefix(dot + 1);
    }
    return version;
}

std::optional<TransferOutcome> CheckVersionedFirmwareName(TransferJob& job) {
    // The hardware code: item 5, asked twice at most.
    link::CommandReport report = link::MakeCommandReport(link::COMMAND_GET_ITEM, link::ITEM_HARDWARE_EDITION);
    link::StatusResponse answer{};
    bool read = Exchange(job.handles.first.get(), report, answer);
    if (!read) read = Exchange(job.handles.first.get(), report, answer);
    int code = 0;
    if (read) {
        link::SwapResponseWords(answer);
        code = answer[link::kResponseFirstWord];
    }
    // Hardware that cannot be told is treated as the hardware that needs 1.7.5: old firmware is not written to it
    // on a guess.
    if (read && code != 0x10 && code != 0x1B) return std::nullopt;
    const auto version = VersionInFileName(job.strPath);
    if (!version || device::CompareVersion3(version->major, version->minor, version->secondary, 1, 7, 5) >= 0)
        return std::nullopt;
    support::Trace(support::TraceArea::Update, "hardware code %d: firmware %d.%d.%d refused\n", read ? code : -1,
                   version->major, version->minor, version->secondary);
    TransferOutcome refused;
    refused.detail = text::GetTextFirmwareNotSupportedWujarnUzamel;
    refused.form = FailureForm::kDetailOnly;
    refused.code = "[0]";
    refused.failureKind = firmware::kFailed;
    return refused;
}

}  // namespace zt::app::transfer
