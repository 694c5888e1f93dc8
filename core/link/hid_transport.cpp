/*
 * Sends commands to HID devices and collects their answers. An interface is found by vendor,
 * product and usage, then opened, and an exchange writes one report and reads until a final status
 * arrives. The 1023-byte and 65-byte forms share ExchangeHidCommand, which drops stale input,
 * checks that the whole report was taken and passes over "in progress" answers; the Airoha form
 * polls for chunks and joins them instead. ExecuteDeviceQuery picks between the two. Nothing is
 * kept between calls, so a caller that uses WriteCommandReport and ReadStatusResponses separately
 * must write first and read on the same handle.
 */
#include "core/link/hid_transport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/support/thread.h"
#include "core/support/trace.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

namespace {

constexpr std::uint16_t kVendorUsagePage = 0xFF00;
constexpr std::uint16_t kVendorUsage = 0x0001;
// A device that floods its input pipe is not drained for ever.
constexpr int kMaxDrainedReports = 64;

// One Airoha command and the number of payload bytes that follow the command and status bytes in
// its answer.
struct AirohaRow {
    std::uint8_t command;
    std::uint8_t payload;
};

// A payload of 0 still means an answer of two bytes, command and status. A command without a row
// gets length 0 and is refused before anything is written, so a new command needs a row here
// first.
constexpr AirohaRow kAirohaCommandTable[] = {
    {0, 0},  {1, 5},  {2, 6},  {3, 58}, {4, 0},  {5, 0},  {6, 2},  {7, 0},  {8, 0},  {9, 0},  {10, 1}, {11, 0}, {12, 0},
    {13, 0}, {80, 0}, {81, 0}, {82, 0}, {83, 0}, {84, 0}, {85, 0}, {86, 0}, {87, 0}, {88, 0}, {89, 0}, {90, 0}, {91, 0},
};

// Sends one report and succeeds only if the interface took all of its bytes. The drain comes first
// because an answer left over from an earlier command would otherwise be read as the answer to
// this one.
bool writeReport(platform::IHidDevice& device, std::span<const std::uint8_t> report) {
    // The drain reads in the size of the answers: 67 bytes for a 1023-byte report, 65 for a
    // 65-byte one.
    DrainInputReports(device, report.size() < kStatusResponseSize ? report.size() : kStatusResponseSize);
    return device.write(report) == static_cast<int>(report.size());
}

// One answer into response: it fails for a failed or timed-out read and for an answer that does not fill the
// response (its missing bytes are no zeros the device sent).
HidExchangeError readAnswer(platform::IHidDevice& device, std::span<std::uint8_t> response,
                            const HidExchangeLimits& limits, int& bytesRead) {
    // Clears the status of the previous answer, so that a read that brings nothing cannot leave an
    // old "in progress" or 0 behind.
    response[kResponseStatus] = kStatusNothingRead;
    if (!limits.stop || limits.readTimeoutMs <= 0) {
        bytesRead = device.read(response, limits.readTimeoutMs);
    } else {
        // The time-out passes in slices, so that a stop is seen while the device keeps its answer.
        bytesRead = 0;
        // Only a read of 0 bytes goes round again; data or a negative result ends the loop at
        // once. The last slice is cut to the time that remains, so the slices never ask for more
        // than readTimeoutMs together.
        for (int waited = 0; bytesRead == 0 && waited < limits.readTimeoutMs; waited += support::kStopCheckMs) {
            if (*limits.stop) return HidExchangeError::Stopped;
            bytesRead = device.read(response, std::min(support::kStopCheckMs, limits.readTimeoutMs - waited));
        }
    }
    if (bytesRead > 0 && bytesRead < static_cast<int>(response.size()))
        Trace(TraceArea::Link, "Short answer: %d of %d bytes\n", bytesRead, static_cast<int>(response.size()));
    if (bytesRead < static_cast<int>(response.size())) {
        // A short answer may already have put a 0 in the status byte: 10 of 67 bytes include byte
        // 2. Setting 255 again keeps a caller from taking that for success.
        response[kResponseStatus] = kStatusNothingRead;
        return bytesRead < 0    ? HidExchangeError::ReadFailed
               : bytesRead == 0 ? HidExchangeError::TimedOut
                                : HidExchangeError::ShortAnswer;
    }
    return HidExchangeError::None;
}

// Reads answers until the status is not "in progress". Fails for a failed, timed-out or short read, too many
// answers in progress, a stop asked for between them, or a final status other than 0.
HidExchangeResult readUntilDone(platform::IHidDevice& device, std::span<std::uint8_t> response,
                                const HidExchangeLimits& limits, const char* progressTrace, int& bytesRead) {
    // Takes the status from the buffer at the moment of failure: 255 after a failed read, 1 when
    // stuck or stopped between answers, the device's own code for a bad status.
    const auto failed = [&](HidExchangeError error) { return HidExchangeResult{error, response[kResponseStatus]}; };
    if (const HidExchangeError error = readAnswer(device, response, limits, bytesRead); error != HidExchangeError::None)
        return failed(error);
    int inProgress = 0;
    while (response[kResponseStatus] == STATUS_CMD_IN_PROGRESS) {
        // With the default limit of 3000, the 3001st answer in progress fails the exchange. The
        // read time-out starts afresh with each answer, so a whole exchange may last much longer
        // than one time-out.
        if (++inProgress > limits.maxInProgressAnswers) {
            Trace(TraceArea::Link, "Command still in progress after %d answers\n", limits.maxInProgressAnswers);
            return failed(HidExchangeError::StuckInProgress);
        }
        if (limits.stop && *limits.stop) return failed(HidExchangeError::Stopped);
        if (progressTrace) Trace(TraceArea::Link, "%s", progressTrace);
        if (const HidExchangeError error = readAnswer(device, response, limits, bytesRead);
            error != HidExchangeError::None)
            return failed(error);
    }
    if (response[kResponseStatus] != STATUS_CMD_COMPLETED_OK) return failed(HidExchangeError::BadStatus);
    return {HidExchangeError::None, STATUS_CMD_COMPLETED_OK};
}

}  // namespace

namespace {

// The paths of the vendor interfaces of productId that fit room characters with the terminator; the first only
// when first.
std::vector<std::string> vendorInterfacePaths(platform::IHid& hid, std::uint16_t vendorId, int productId, int room,
                                              bool first) {
    std::vector<std::string> paths;
    // The range is checked before the cast to 16 bits; without it 0x10001 would be cut to 1 and
    // match another product.
    if (productId <= 0 || productId > 0xFFFF) return paths;
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, static_cast<std::uint16_t>(productId))) {
        // The listed entries are checked against both ids again, so the result does not rest on
        // how enumerate filters.
        if (info.vendorId != vendorId || info.productId != productId) continue;
        if (info.usagePage != kVendorUsagePage || info.usage != kVendorUsage) continue;
        // The extra 1 is the terminator: with room for 260, a path of 259 characters fits and one
        // of 260 is passed over, and the search goes on with the next interface.
        if (static_cast<int>(info.path.size()) + 1 > room) continue;
        paths.push_back(info.path);
        if (first) break;
    }
    return paths;
}

}  // namespace

bool FindHidDevicePath(platform::IHid& hid, std::uint16_t vendorId, std::string* path, int pathSize, int productId) {
    // A null path asks only whether an interface exists, and then the full room applies. A
    // caller's pathSize can lower the limit but not raise it above kMaxDevicePath.
    const int room = path ? std::min(pathSize, kMaxDevicePath) : kMaxDevicePath;
    const std::vector<std::string> paths = vendorInterfacePaths(hid, vendorId, productId, room, true);
    if (paths.empty()) return false;
    // Written only on success; after a failure the caller's string is as it was.
    if (path) *path = paths.front();
    return true;
}

std::vector<std::string> FindHidDevicePaths(platform::IHid& hid, std::uint16_t vendorId, int productId) {
    return vendorInterfacePaths(hid, vendorId, productId, kMaxDevicePath, false);
}

platform::HidOpenResult OpenHidDevice(platform::IHid& hid, std::uint16_t vendorId, int productId) {
    std::string path;
    if (!FindHidDevicePath(hid, vendorId, &path, kMaxDevicePath, productId)) {
        char reason[64];
        std::snprintf(reason, sizeof reason, "no HID interface of %04X:%04X", vendorId, productId);
        return {nullptr, reason};
    }
    Trace(TraceArea::Link, "ASDW %X\r\n", productId);
    return hid.openDevice(path);
}

// Reads with a time-out of 0 until one brings no data or fails, or until kMaxDrainedReports have
// been dropped. A read error only ends the drain; it is not reported to the caller.
int DrainInputReports(platform::IHidDevice& device, std::size_t reportSize) {
    std::array<std::uint8_t, kCommandReportSize> scratch{};
    const std::size_t size = std::min(reportSize, scratch.size());
    int dropped = 0;
    while (dropped < kMaxDrainedReports && device.read(std::span(scratch.data(), size), 0) > 0) ++dropped;
    return dropped;
}

const char* HidExchangeErrorText(HidExchangeError error) {
    switch (error) {
        case HidExchangeError::None: return "done";
        case HidExchangeError::NoDevice: return "no device";
        case HidExchangeError::WriteFailed: return "write failed";
        case HidExchangeError::ReadFailed: return "read failed";
        case HidExchangeError::TimedOut: return "timed out";
        case HidExchangeError::ShortAnswer: return "short answer";
        case HidExchangeError::StuckInProgress: return "stuck in progress";
        case HidExchangeError::BadStatus: return "bad status";
        case HidExchangeError::Stopped: return "stopped";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above. A new
    // enumerator needs its own case, or it ends up here.
    return "failed";
}

HidExchangeResult ExchangeHidCommand(platform::IHidDevice* device, std::span<const std::uint8_t> report,
                                     std::span<std::uint8_t> response, const HidExchangeLimits& limits) {
    // The status sits in byte 2, so the response needs at least three bytes, and the command in
    // byte 1 is read for the traces. On this return the response is left untouched.
    if (response.size() <= kResponseStatus || report.size() < 2) return {HidExchangeError::NoDevice};
    // Set before the device check and the write, so that those failures also leave 255; a zeroed
    // response would otherwise read as status 0, which means success.
    response[kResponseStatus] = kStatusNothingRead;
    if (device == nullptr) {
        Trace(TraceArea::Link, "command 0x%02X: no device\n", report[1]);
        return {HidExchangeError::NoDevice};
    }
    // The 65-byte form's trace lines carry a mark of their own.
    const char* tag = report.size() == kReport65Size ? "_a " : "";
    if (!writeReport(*device, report)) {
        Trace(TraceArea::Link, "%sWriteFile failed, command %X\n", tag, report[1]);
        Trace(TraceArea::Link, "command 0x%02X: %s\n", report[1], HidExchangeErrorText(HidExchangeError::WriteFailed));
        return {HidExchangeError::WriteFailed};
    }
    int bytesRead = 0;
    const HidExchangeResult result = readUntilDone(
        *device, response, limits, tag[0] ? "_a Command in progress\n" : "Command in progress\n", bytesRead);
    if (result) {
        Trace(TraceArea::Link, "%sCommand executed count[%d]\n", tag, bytesRead);
    } else {
        Trace(TraceArea::Link, "%sCommand failed\n", tag);
        Trace(TraceArea::Link, "command 0x%02X: %s, status %d\n", report[1], HidExchangeErrorText(result.error),
              result.status);
    }
    return result;
}

bool ExecuteHidCommand(platform::IHidDevice* device, std::span<const std::uint8_t> report,
                       std::span<std::uint8_t> response, const HidExchangeLimits& limits) {
    return static_cast<bool>(ExchangeHidCommand(device, report, response, limits));
}

bool WriteCommandReport(platform::IHidDevice* device, std::span<const std::uint8_t> report) {
    return device != nullptr && writeReport(*device, report);
}

// Reads into a buffer of its own and hands back only the error and status; the other answer bytes
// are lost. It drops no stale input, which WriteCommandReport does before it sends.
HidExchangeResult ReadStatusResponses(platform::IHidDevice* device, const HidExchangeLimits& limits,
                                      std::size_t responseSize) {
    if (device == nullptr || responseSize <= kResponseStatus || responseSize > kCommandReportSize)
        return {HidExchangeError::NoDevice};
    std::array<std::uint8_t, kCommandReportSize> buffer{};
    int bytesRead = 0;
    return readUntilDone(*device, std::span(buffer.data(), responseSize), limits, nullptr, bytesRead);
}

bool ReadStatusResponse(platform::IHidDevice* device, const HidExchangeLimits& limits, std::size_t responseSize) {
    return static_cast<bool>(ReadStatusResponses(device, limits, responseSize));
}

// The 2 added to the payload counts the command and status bytes: command 3 gives 58 + 2 = 60,
// command 4 gives 2. The longest, 60, just fills a 62-byte answer from byte 2 on.
int GetAirohaResponseLength(std::uint8_t command) {
    for (const AirohaRow& row : kAirohaCommandTable)
        if (row.command == command) return row.payload + 2;
    return 0;
}

// Joins the chunks into answer from byte 2 until exactly the expected length is there, then checks
// report id, echoed command and status in turn. Bytes 0 and 1 of answer hold the report id of the
// first chunk and the count so far. On failure answer keeps what had arrived, which
// ExecuteDeviceQuery uses to recognise a refusal.
bool ExecuteAirohaCommand(platform::IHidDevice* device, AirohaReport& report, AirohaReport& answer,
                          platform::IClock& clock, const std::atomic<bool>* stop, bool* unanswered) {
    if (unanswered) *unanswered = false;
    const std::uint8_t command = report[2];
    const int expected = GetAirohaResponseLength(command);
    if (expected == 0 || device == nullptr) return false;
    report[1] = 60;
    answer.fill(0);
    // With 255 here, a status byte that never arrived differs from both success and a status the
    // device sent.
    answer[kAirohaAnswerStatus] = kStatusNothingRead;
    if (device->write(report) != static_cast<int>(report.size())) return false;

    AirohaReport input{};
    int count = 0;
    bool first = true;
    // Failed and empty polls count as attempts too, so a device that keeps failing its reads still
    // ends the loop.
    for (int attempts = 0;; ++attempts) {
        if (stop && *stop) {
            Trace(TraceArea::Link, "Airoha command 0x%02x: stopped\n", command);
            return false;
        }
        clock.sleep(std::chrono::milliseconds(1));
        if (attempts >= kAirohaMaxPolls) {
            Trace(TraceArea::Link, "hid read input report timeout(%d:%d)\n", attempts, kAirohaMaxPolls);
            // A partial answer leaves this false: the device did speak, though it did not finish.
            if (unanswered) *unanswered = count == 0;
            return false;
        }
        input.fill(0);
        // HidD_GetInputReport expects the wanted report id in the first byte, and the buffer was
        // just cleared.
        input[0] = 2;
        const int got = device->getInputReport(input);
        if (got < 0) {
            Trace(TraceArea::Link, "HidD_GetInputReport fail!!!\n");
            continue;
        }
        // The chunk is the smallest of the length given in byte 1, the bytes received after the
        // two-byte header, and 60. A given length of 20 with 62 bytes received yields 20; with
        // only 10 received it yields 8. The max keeps a read of 0 or 1 bytes from going negative.
        const int chunk = std::min<int>({input[1], std::max(got - 2, 0), static_cast<int>(kAirohaReportSize) - 2});
        if (chunk <= 0) continue;
        if (first) {
            answer[0] = input[0];
            first = false;
        }
        // Only what still fits the expected length is copied, while count takes the full chunk so
        // that an excess shows. For an expected 60, chunks of 40 and 30 store 40 and 20, and a
        // count of 70 then fails the exchange.
        const int stored = std::min(chunk, expected - count);
        std::copy_n(input.begin() + 2, stored, answer.begin() + 2 + count);
        count += chunk;
        answer[kAirohaAnswerCount] = static_cast<std::uint8_t>(std::min(count, 255));
        if (count == expected) break;
        if (count > expected) {
            Trace(TraceArea::Link,
                  "read input report: rest of data length abnormal(cmd[0x%02x] data_length[%d:%d:%d:%d])\n",
                  answer[kAirohaAnswerCommand], expected, chunk, expected - count, count);
            return false;
        }
    }
    if (answer[0] != 2) {
        Trace(TraceArea::Link, "Invalid report id %d \n", answer[0]);
        return false;
    }
    // The echoed command ties the answer to this request; an answer to another command fails even
    // when its length is right.
    if (answer[kAirohaAnswerCommand] != command) {
        Trace(TraceArea::Link, "Invalid command (command_report->command: %d, status_response->last_command: %d) \n",
              command, answer[kAirohaAnswerCommand]);
        return false;
    }
    if (answer[kAirohaAnswerStatus] != STATUS_CMD_COMPLETED_OK) {
        Trace(TraceArea::Link, "command status must be STATUS_CMD_COMPLETED_OK \n");
        return false;
    }
    return true;
}

// The caller must make sure that 2 * count bytes are there; nothing is checked here. A count of 0
// or less changes nothing.
int SwapBytePairs(int count, std::uint8_t* words) {
    for (int k = 0; k < count; ++k) std::swap(words[2 * k], words[2 * k + 1]);
    return count;
}

// The count byte comes from the device and can be as high as 255, but only (67 - 5) / 2 = 31 words
// fit, so the cut keeps the swap inside the buffer.
int ResponseWordCount(const StatusResponse& response) {
    constexpr int kRoom = static_cast<int>((kStatusResponseSize - kResponseFirstWord) / 2);
    return std::min<int>(response[kResponseWordCount], kRoom);
}

// Swaps in place, so a second call undoes the first. Call it once per answer, before ResponseWord:
// bytes 0x12 0x34 become 0x34 0x12, which ResponseWord then reads as 0x1234.
int SwapResponseWords(StatusResponse& response) {
    return SwapBytePairs(ResponseWordCount(response), response.data() + kResponseFirstWord);
}

int SwapResponseWordsFromByte3(CommandReport& report) {
    constexpr int kRoom = static_cast<int>((kCommandReportSize - kReportFirstWord) / 2);
    return SwapBytePairs(std::min<int>(report[kReportWordCount], kRoom), report.data() + kReportFirstWord);
}

// Word 30 takes bytes 65 and 66, the last of the response; word 31 would start at byte 67 and
// gives 0. A negative k also gives 0, before any byte is read.
std::uint16_t ResponseWord(const StatusResponse& response, int k) {
    const std::size_t at = kResponseFirstWord + 2 * static_cast<std::size_t>(k);
    if (k < 0 || at + 1 >= kStatusResponseSize) return 0;
    return static_cast<std::uint16_t>(response[at] | (response[at + 1] << 8));
}

// In an item write, byte3 is the word count that SwapResponseWordsFromByte3 reads, so it must be
// set before that call.
CommandReport MakeCommandReport(std::uint8_t command, std::uint8_t parameter, std::uint8_t byte3) {
    CommandReport report{};
    report[0] = 1;
    report[1] = command;
    report[2] = parameter;
    report[3] = byte3;
    return report;
}

Report65 MakeReport65(std::uint8_t command, std::uint8_t parameter) {
    Report65 report{};
    report[0] = 1;
    report[1] = command;
    report[2] = parameter;
    return report;
}

// Command and parameter sit one byte further on than in the other two forms, at bytes 2 and 3.
AirohaReport MakeAirohaReport(std::uint8_t command, std::uint8_t parameter) {
    AirohaReport report{};
    report[0] = 1;
    report[1] = 60;
    report[2] = command;
    report[3] = parameter;
    return report;
}

std::optional<std::array<std::uint8_t, 6>> ExecuteDeviceQuery(platform::IHidDevice* device, bool airoha,
                                                              std::uint8_t airohaCommand, std::uint8_t command,
                                                              platform::IClock& clock, const std::atomic<bool>* stop,
                                                              bool* refused, bool* unanswered) {
    std::array<std::uint8_t, 6> payload{};
    // Both flags are cleared first, so they hold a defined value on every way out, success
    // included.
    if (refused) *refused = false;
    if (unanswered) *unanswered = false;
    const auto stopped = [stop] { return stop && *stop; };
    if (airoha) {
        AirohaReport report = MakeAirohaReport(airohaCommand, 0);
        AirohaReport answer{};
        if (!ExecuteAirohaCommand(device, report, answer, clock, stop, unanswered)) {
            // An answer to this request came, with a failure status.
            const std::uint8_t status = answer[kAirohaAnswerStatus];
            // Works on a partial answer too: once the command and a failure status have been
            // stored it counts as refused, even if the rest never came and the polls ran out. The
            // 255 set beforehand rules out a status that never arrived.
            if (refused)
                *refused = answer[kAirohaAnswerCommand] == airohaCommand && status != STATUS_CMD_COMPLETED_OK &&
                           status != kStatusNothingRead;
            return std::nullopt;
        }
        // An answer with a shorter payload leaves zeros at the end: command 1 brings 5 bytes, so
        // the sixth is 0.
        std::copy_n(answer.begin() + kAirohaAnswerPayload, payload.size(), payload.begin());
    } else {
        const CommandReport report = MakeCommandReport(command);
        StatusResponse answer{};
        HidExchangeLimits limits;
        limits.stop = stop;
        const HidExchangeResult result = ExchangeHidCommand(device, report, answer, limits);
        if (!result) {
            if (refused) *refused = result.error == HidExchangeError::BadStatus;
            // A stop set just as the last slice runs out still ends as TimedOut, so the flag is
            // looked at again; a device that was not given its full time is not called silent.
            if (unanswered) *unanswered = result.error == HidExchangeError::TimedOut && !stopped();
            return std::nullopt;
        }
        std::copy_n(answer.begin() + 3, payload.size(), payload.begin());
    }
    return payload;
}

}  // namespace zt::link
