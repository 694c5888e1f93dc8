// The entry writer of the 1023-byte form, which the download-mode and the normal-mode writers share, and the
// exchange helpers of every writer.
#include "core/app/transfer/hid_writers.h"

#include <chrono>

#include "core/link/transfer_commands.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"

namespace zt::app::transfer {

// The answer is overwritten even when the exchange fails, so an earlier answer that is still
// needed must be copied first. The ready poll passes the same answer every round and reads its
// byte 3 only after a true result.
bool Exchange(platform::IHidDevice* device, const link::CommandReport& report, link::StatusResponse& answer) {
    answer.fill(0);
    return link::ExecuteHidCommand(device, report, answer);
}

// The report goes in by non-const reference, so its bytes are not to be counted on afterwards; the
// Airoha writers fill it anew before each call.
bool Exchange(platform::IHidDevice* device, link::AirohaReport& report, link::AirohaReport& answer,
              platform::IClock& clock) {
    answer.fill(0);
    return link::ExecuteAirohaCommand(device, report, answer, clock);
}

std::optional<TransferOutcome> OpenOwnHandle(TransferJob& job, platform::HidHandle& handle, const std::string& code,
                                             int failureKind, std::optional<int> moduleProductId, int attempts) {
    // This id only selects which interfaces are searched. With nProductId 0x1A2B3 and
    // nUsbProductId 0x1234 the search runs under 0x1234, while OpenRecognisedHidUnit still
    // receives 0x1A2B3 as the product. A module's id is never replaced.
    int id = moduleProductId.value_or(job.nProductId);
    // A catalogue id beyond 16 bits names an edition of a product whose interface enumerates under the USB product
    // id that recognition recorded.
    if (!moduleProductId && id > 0xFFFF && job.nUsbProductId > 0 && job.nUsbProductId <= 0xFFFF) id = job.nUsbProductId;
    // Stays so when no search runs at all, which makes the end report code and not the wrong
    // device.
    link::UnitMatch last = link::UnitMatch::kNoAnswer;
    // The searches keep to one wait in all, the address requests inside them counted: once it is spent no search
    // starts (the count bounds it on a clock whose pauses pass at once).
    const platform::IClock::time_point first = job.clock->now();
    const auto wait = std::chrono::milliseconds(static_cast<long long>(attempts) * kOpenRetryMs);
    for (int attempt = 0; attempt < attempts && !job.Stopped(); ++attempt) {
        // Checked only between searches, so the first one is made in any case and one already
        // begun may run past the limit. With 100 attempts the wait is 100000 ms: if each search
        // takes 4 s and its pause 1 s, attempt 20 finds the time spent and 20 searches were made.
        if (attempt > 0 && job.clock->now() - first >= wait) {
            support::Trace(support::TraceArea::Update, "HID %04X: not found within %lld ms (%d searches)\n",
                           static_cast<unsigned>(id), static_cast<long long>(wait.count()), attempt);
            break;
        }
        link::UnitHandle found =
            moduleProductId
                ? link::OpenModuleOfRecognisedUnit(*job.hid, job.vendorId, id, job.data, *job.clock, job.stop)
                : link::OpenRecognisedHidUnit(*job.hid, job.vendorId, id, job.nProductId, job.data, *job.clock,
                                              job.stop);
        if (found.handle) {
            handle = std::move(found.handle);
            return std::nullopt;
        }
        // Only the latest search counts: another unit seen earlier and since gone no longer
        // decides the failure.
        last = found.match;
        if (!job.Wait(kOpenRetryMs)) break;
    }
    if (last == link::UnitMatch::kOther && !job.Stopped()) {
        support::Trace(support::TraceArea::Update, "HID %04X: only another unit's interface found\n",
                       static_cast<unsigned>(id));
        return NotTheRecognisedDevice();
    }
    return TransferFailed(code, failureKind);
}

// Without bOneButton the one-button field keeps its value; both fields change within a single
// update of the record.
void SetHoldPrompt(TransferJob& job, int bHoldPrompt, std::optional<int> bOneButton) {
    job.status->Update([&](firmware::FirmwareStatusFields& f) {
        f.m_bHoldPrompt = bHoldPrompt;
        if (bOneButton) f.m_bHoldOneButton = *bOneButton;
    });
}

std::optional<TransferOutcome> WriteHidEntry(TransferJob& job, platform::IHidDevice* device,
                                             const firmware::ContainerEntry& entry, const EntryCodes& codes,
                                             link::CommandReport& report, int index) {
    link::StatusResponse answer{};
    // With clearReports this wipes the whole report, so a command's own bytes, such as the entry's
    // id, must be set after the call.
    auto begin = [&](std::uint8_t command) {
        if (codes.clearReports) report.fill(0);
        report[0] = 1;
        report[1] = command;
    };
    if (job.Stopped()) return TransferFailed(codes.start);
    begin(link::COMMAND_START_BLOCK);
    report[2] = static_cast<std::uint8_t>(entry.id & 0xFF);
    if (!Exchange(device, report, answer)) {
        support::Trace(support::TraceArea::Update, "block %d: start failed\n", index);
        return TransferFailed(codes.start, codes.startFailureKind);
    }
    const auto data = job.container->Data(entry);
    // The offset moves on only once a chunk has been written and its status read. With 1019-byte
    // chunks, 2500 bytes go as 1019, 1019 and 462; an entry without data sends just its start and
    // end.
    for (std::size_t offset = 0; offset < data.size();) {
        if (job.Stopped()) return TransferFailed(codes.chunkWrite);
        const std::size_t n = link::ChunkLength(data.size(), offset, link::kMaxChunk);
        if (codes.clearReports) report.fill(0);
        link::PutDataChunk(report, link::COMMAND_DATA_CHUNK, data.subspan(offset, n));
        // Write and read are separate calls here, unlike in Exchange, so that each failure returns
        // its own step code.
        if (!link::WriteCommandReport(device, report)) {
            support::Trace(support::TraceArea::Update, "block %d: chunk at %zu not written\n", index, offset);
            return TransferFailed(codes.chunkWrite);
        }
        if (!link::ReadStatusResponse(device)) {
            support::Trace(support::TraceArea::Update, "block %d: chunk at %zu not taken\n", index, offset);
            return TransferFailed(codes.chunkRead);
        }
        offset += n;
    }
    // Unless cleared, bytes 2 and 3 still hold the last chunk's length; the device ignores them.
    begin(link::COMMAND_END_BLOCK);
    if (!Exchange(device, report, answer)) {
        support::Trace(support::TraceArea::Update, "block %d: end failed\n", index);
        return TransferFailed(codes.end);
    }
    support::Trace(support::TraceArea::Update, "block %d: %zu bytes written\n", index, data.size());
    return std::nullopt;
}

// Stops at the first failure, leaving the entries before it written. The flags are only ever set
// here, so the caller must pass them in as false.
std::optional<TransferOutcome> WriteHidEntries(TransferJob& job, std::span<const firmware::ContainerEntry> entries,
                                               const EntryCodes& codes, link::CommandReport& report,
                                               bool typesWritten[2], bool allOnFirst) {
    int index = 0;
    for (const firmware::ContainerEntry& entry : entries) {
        const bool first = allOnFirst || entry.type == 0 || entry.type == 2;
        // The type is tested before it serves as an index because the array has two elements: a
        // type 2 entry is written but leaves no flag. The flag is set ahead of the write, which
        // does no harm as callers read it only after success.
        if (entry.type == 0 || entry.type == 1) typesWritten[entry.type] = true;
        platform::IHidDevice* device = first ? job.handles.first.get() : job.handles.second.get();
        if (auto failed = WriteHidEntry(job, device, entry, codes, report, index)) return failed;
        ++index;
    }
    return std::nullopt;
}

}  // namespace zt::app::transfer
