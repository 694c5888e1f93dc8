/*
 * Upgrades and backs up a device's firmware over HID feature reports that carry DFU commands.
 * Connect() picks the interface and learns its feature report length, which sets the block size; a
 * start call then stores the file name and the body to run, and the worker thread enters it
 * through Run(). While a body runs, Disconnect(), ResetDevice() and SendReport() answer kBusy, so
 * the device handle is the worker's alone. The caller follows progress and result by polling. An
 * upgrade alternates status checks with download blocks; a backup pulls blocks until the length
 * stated in the image is reached.
 */
#include "core/support/hid_dfu_engine.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "core/support/dfu_file.h"
#include "core/support/files.h"
#include "core/support/hid_report_descriptor.h"

namespace zt::support {

using namespace hiddfu;

namespace {

// The first byte of each feature report is its id: 1 carries firmware blocks in both directions, 2
// returns the status, 3 takes a one-byte command.
constexpr std::uint8_t kReportData = 1;
constexpr std::uint8_t kReportStatus = 2;
constexpr std::uint8_t kReportControl = 3;
constexpr std::uint8_t kDfuDnload = 1;
constexpr std::uint8_t kCommandClearStatus = 4;  // DFU_CLRSTATUS
constexpr std::uint8_t kCommandReset = 0xFF;
// Report id, command, 16-bit block number and 16-bit payload length: 1 + 1 + 2 + 2 = 6. The
// payload of an upload reply starts at the same offset.
constexpr std::size_t kHeader = 6;  // bytes ahead of the payload in report 1
constexpr std::size_t kStatusLength = 7;  // report 2
constexpr std::size_t kSuffixLength = 16;  // USB DFU 1.1 file suffix
constexpr std::size_t kImageLengthEnd = 14;  // the image length field ends here (offset 10, 4 bytes)

constexpr std::uint8_t kStatusOk = 0;
constexpr std::uint8_t kStatusFirmwareCorrupt = 10;  // errFIRMWARE
// CheckStatus goes on in the three idle states and waits in kStateDnBusy; any other state ends the
// upgrade.
constexpr std::uint8_t kStateAppIdle = 0;
constexpr std::uint8_t kStateDfuIdle = 2;
constexpr std::uint8_t kStateDnBusy = 4;
constexpr std::uint8_t kStateDnloadIdle = 5;

// What a backup writes into its suffix: the chip vendor's ids and DFU 1.1.
constexpr std::uint8_t kBackupSuffix[12] = {0x01, 0x00, 0xFE, 0xFF, 0x12, 0x0A, 0x00, 0x01, 'U', 'F', 'D', 16};

// unique_ptr skips the deleter for a null pointer, so fclose is never given one.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A view without a copy: the bytes must stay unchanged while it is in use.
std::string_view asText(const std::uint8_t* p, std::size_t n) { return {reinterpret_cast<const char*>(p), n}; }

}  // namespace

CHidDfuEngine::CHidDfuEngine(platform::IHid& hid, platform::IClock& clock)
    : Threadable(clock), hid_(hid), clock_(clock) {}

CHidDfuEngine::~CHidDfuEngine() {
    // The bodies never give up half-way (that could leave a device without firmware): wait for them.
    Stop(1000);
    // The body is a member function that works on device_ and the other members, so the thread has
    // to end before they are destroyed.
    Wait(0);
}

// Takes the first interface that matches and opens. One that fails to open only leaves its reason
// behind and the search goes on, so the reason reported at the end is that of the last failed
// attempt. A usage or usagePage of 0 matches any value.
int CHidDfuEngine::Connect(std::uint16_t vendorId, std::uint16_t productId, std::uint16_t usage,
                           std::uint16_t usagePage) {
    if (IsConnected()) return errors_.SetError(kConnectFailed, "Already connected");
    std::string reason;
    for (const platform::HidDeviceInfo& info : hid_.enumerate(vendorId, productId)) {
        if (info.vendorId != vendorId || info.productId != productId) continue;
        if ((usage != 0 && usage != info.usage) || (usagePage != 0 && usagePage != info.usagePage)) continue;
        platform::HidOpenResult opened = hid_.openDevice(info.path);
        if (opened) {
            device_ = std::move(opened.handle);
            featureReportLength_ = info.featureReportLength;
            if (featureReportLength_ == 0) {
                // The platform does not know it (hidapi does not say): the report descriptor does.
                const std::size_t longest = LongestFeatureReport(info.reportDescriptor, info.usagePage, info.usage);
                // A length that does not fit 16 bits is dropped rather than truncated; the field
                // then stays 0, and StartBackup refuses to run.
                if (longest <= 0xFFFF) featureReportLength_ = static_cast<std::uint16_t>(longest);
            }
            break;
        }
        reason = std::move(opened.error);
    }
    if (!device_) {
        errors_.SetError(kConnectFailed);
        // The table's text, then why the interface could not be opened.
        if (!reason.empty()) errors_.SetError(kConnectFailed, errors_.GetLastMessage() + ": " + reason);
        return kConnectFailed;
    }
    return kOk;
}

int CHidDfuEngine::Disconnect() {
    if (IsRunning()) return errors_.SetError(kBusy);
    device_.reset();
    featureReportLength_ = 0;
    return kOk;
}

bool CHidDfuEngine::IsConnected() const { return device_ != nullptr; }

// Shared start of both operations. All checks come before any member is changed, so a refused call
// leaves a running operation's file name, body and progress alone. The members are set before
// Start(), because the new thread reads them at once.
int CHidDfuEngine::StartOperation(const char* fileName, Operation operation, bool needsFeatureLength) {
    if (fileName == nullptr || *fileName == '\0') return errors_.SetError(kInvalidParameter);
    if (!IsConnected()) return errors_.SetError(kInvalidSequence);
    if (needsFeatureLength && featureReportLength_ == 0)
        return errors_.SetError(kDriverFailed, "Feature report length is invalid (0)");
    if (IsRunning()) return errors_.SetError(kBusy);
    fileName_ = fileName;
    operation_ = operation;
    SetProgress(0);
    // CheckStatus uses the time-out of the previous status reply, and a new upgrade has none yet.
    // A value left by an earlier run would make the first check keep retrying a silent device.
    if (operation == &CHidDfuEngine::DoUpgrade) pollTimeoutMs_ = 0;
    if (!Start()) return errors_.SetError(kStartFailed);
    return kOk;
}

int CHidDfuEngine::StartBackup(const char* fileName) {
    return StartOperation(fileName, &CHidDfuEngine::DoBackup, true);
}

int CHidDfuEngine::StartUpgrade(const char* fileName) {
    return StartOperation(fileName, &CHidDfuEngine::DoUpgrade, false);
}

// The result code travels as the thread's exit code; GetResult() casts it back to int.
std::uint32_t CHidDfuEngine::Run() { return static_cast<std::uint32_t>((this->*operation_)()); }

int CHidDfuEngine::sendControl(std::uint8_t command) {
    const std::uint8_t report[2] = {kReportControl, command};
    return device_->setFeatureReport(report) < 0 ? -1 : 0;
}

int CHidDfuEngine::ResetDevice() {
    if (!IsConnected()) return errors_.SetError(kInvalidSequence);
    if (IsRunning()) return errors_.SetError(kBusy);
    if (sendControl(kCommandReset) != 0) return errors_.SetError(kResetFailed);
    // The handle is given up after a successful reset, so a new Connect() is needed before further
    // use. After a failed reset the connection stays.
    return Disconnect();
}

// Reads 100 whenever no body runs, also before the first start and after a failure; only
// GetResult() tells success from failure.
std::uint8_t CHidDfuEngine::GetProgress() const {
    const bool running = IsRunning();
    ScopedLock guard(progressLock_);
    return running ? progress_ : 100;
}

void CHidDfuEngine::SetProgress(std::uint8_t progress) {
    ScopedLock guard(progressLock_);
    progress_ = std::min<std::uint8_t>(progress, 100);
}

void CHidDfuEngine::SetProgressFromBytesLeft(std::uint64_t left, std::uint64_t total) {
    if (total == 0) return;
    // The minimum keeps the subtraction from going below zero. With 750 of 1000 bytes left this
    // gives 100 - 75 = 25; the quotient is rounded down, so progress is rounded up.
    SetProgress(static_cast<std::uint8_t>(100 - std::min<std::uint64_t>(left, total) * 100 / total));
}

// Gives kInvalidSequence until an operation has been started, kBusy while it runs, and then the
// code its body returned.
int CHidDfuEngine::GetResult() const {
    if (operation_ == nullptr) return kInvalidSequence;
    if (IsRunning()) return kBusy;
    return static_cast<int>(GetExitCode());
}

std::string CHidDfuEngine::GetLastErrorText() const { return errors_.GetLastMessage(); }

int CHidDfuEngine::SendReport(const std::uint8_t* report, std::size_t length) {
    if (!IsConnected()) return errors_.SetError(kInvalidSequence);
    if (IsRunning()) return errors_.SetError(kBusy);
    if (report == nullptr || length == 0) return errors_.SetError(kInvalidParameter);
    if (device_->setFeatureReport(std::span(report, length)) < 0)
        return errors_.SetError(kDriverFailed, "Write to device failed");
    return kOk;
}

int CHidDfuEngine::ClearStatus() {
    if (sendControl(kCommandClearStatus) != 0) return errors_.SetError(kClearStatusFailed);
    return kOk;
}

// Needs 6 bytes, since the state is at index 5; the seventh is not used. It also stores the poll
// time-out, a 24-bit little-endian number of milliseconds, for the waits in CheckStatus: bytes 10
// 27 00 (hex) give 0x2710 = 10000 ms. A failed read keeps the previous time-out.
int CHidDfuEngine::GetStatus(std::uint8_t& status, std::uint8_t& state) {
    std::uint8_t report[kStatusLength] = {kReportStatus};
    if (device_->getFeatureReport(report) < 6)
        return errors_.SetError(kDriverFailed, "Failed to get feature information (GetStatus)");
    status = report[1];
    pollTimeoutMs_ = std::uint32_t(report[2]) | std::uint32_t(report[3]) << 8 | std::uint32_t(report[4]) << 16;
    state = report[5];
    return kOk;
}

// Asks the device whether the last step went well. A normal check looks at most twice, waiting
// between the looks when the device is busy. The final one first sleeps for the poll time-out of
// the status before it, then looks once and does not retry an unanswered request.
int CHidDfuEngine::CheckStatus(bool final) {
    StopWatch watch(clock_);
    int attempts = final ? 1 : 2;
    if (final) clock_.SleepMs(pollTimeoutMs_);
    int result = kBusy;
    while (attempts > 0 && result == kBusy) {
        --attempts;
        std::uint8_t status = 0, state = 0;
        int r = GetStatus(status, state);
        // A device busy with flash may not answer at all for a while; ask again until its poll time-out is over.
        while (!final && r == kDriverFailed && watch.ElapsedMilliseconds() < pollTimeoutMs_) {
            clock_.SleepMs(1);
            r = GetStatus(status, state);
        }
        if (r != kOk) return r;
        // The attempts test matters: a device still busy at the last look falls through to the
        // failure branch below, so kBusy is not returned to the caller.
        if (status == kStatusOk && state == kStateDnBusy && attempts > 0) {
            const std::uint32_t elapsed = watch.ElapsedMilliseconds();
            // Time already spent in this call counts: with a time-out of 50 ms and 20 ms elapsed,
            // it sleeps 30 ms.
            if (elapsed < pollTimeoutMs_) clock_.SleepMs(pollTimeoutMs_ - elapsed);
            result = kBusy;
        } else if (status == kStatusFirmwareCorrupt) {
            result = errors_.SetError(kFirmwareCorrupt);
        } else if (status != kStatusOk ||
                   (state != kStateAppIdle && state != kStateDfuIdle && state != kStateDnloadIdle)) {
            result =
                errors_.SetError(kUpgradeFailed, "Upgrade failed (DFU status code = " + std::to_string(status) + ")");
        } else {
            result = kOk;
        }
    }
    return result;
}

int CHidDfuEngine::CheckDfuFile(std::FILE* file, std::uint64_t& imageSize) {
    switch (CheckDfuFileSuffix(file, imageSize)) {
        case DfuFileCheck::kOk: return kOk;
        case DfuFileCheck::kTooShort: return errors_.SetError(kFileFormatInvalid, "File too short");
        case DfuFileCheck::kSuffixInvalid: return errors_.SetError(kFileFormatInvalid, "File suffix is invalid");
        case DfuFileCheck::kCrcIncorrect: return errors_.SetError(kFileCrcIncorrect);
        case DfuFileCheck::kReadFailed: break;
    }
    return errors_.SetError(kFileReadFailed);
}

// Fills only the 6 header bytes, both numbers low byte first: block 258 (0x0102) is stored as 02
// 01. The payload behind them is the caller's.
void CHidDfuEngine::BuildDownloadReport(std::uint8_t* buffer, std::uint16_t blockNumber,
                                        std::uint16_t payloadLength) const {
    buffer[0] = kReportData;
    buffer[1] = kDfuDnload;
    buffer[2] = std::uint8_t(blockNumber);
    buffer[3] = std::uint8_t(blockNumber >> 8);
    buffer[4] = std::uint8_t(payloadLength);
    buffer[5] = std::uint8_t(payloadLength >> 8);
}

// The field is at offsets 10 to 13, so the caller must have at least kImageLengthEnd bytes.
std::uint32_t CHidDfuEngine::GetImageLength(const std::uint8_t* image) { return DfuLe32(image + 10); }

int CHidDfuEngine::WriteDownloadBlock(std::size_t maxPayload, std::uint8_t* buffer, std::uint64_t& dataLeft,
                                      std::uint16_t& blockNumber) {
    // The length field of the header has 16 bits, hence the 0xFFFF bound.
    const auto length = static_cast<std::uint16_t>(std::min<std::uint64_t>({maxPayload, dataLeft, 0xFFFF}));
    BuildDownloadReport(buffer, blockNumber, length);
    // The report goes out at its full length even for a short last block; the header tells how
    // many bytes count. The bytes left and the block number advance only after the device has
    // taken it, and the number wraps to 0 after 65535.
    if (device_->setFeatureReport(std::span(buffer, featureReportLength_)) < 0)
        return errors_.SetError(kDriverFailed, "Failed to write to device");
    dataLeft -= length;
    ++blockNumber;
    return kOk;
}

// A download block with no payload tells a DFU device that the image is complete. The buffer is
// cleared first so that no bytes of the last block go out with it.
int CHidDfuEngine::CompleteDownload(std::uint8_t* buffer, std::uint16_t blockNumber) {
    std::fill_n(buffer, featureReportLength_, 0);
    BuildDownloadReport(buffer, blockNumber, 0);
    if (device_->setFeatureReport(std::span(buffer, featureReportLength_)) < 0)
        return errors_.SetError(kDriverFailed, "Write to device failed attempting to complete upgrade");
    return CheckStatus(true);
}

// Checks the whole file before the first report is sent, so a bad file leaves the device
// untouched. After that, blocks and status checks take turns, and the first error ends the run.
int CHidDfuEngine::DoUpgrade() {
    File file(OpenFirmwareFile(fileName_));
    if (!file) return errors_.SetError(kFileOpenFailed, "Failed to open file \"" + fileName_ + "\"");
    std::uint64_t imageSize = 0;
    if (int err = CheckDfuFile(file.get(), imageSize); err != kOk) return err;
    if (featureReportLength_ <= kHeader)
        return errors_.SetError(kFileFormatInvalid, "File format is invalid, no payload found");
    // With a 64-byte report the payload is 58 bytes, so a 1000-byte image takes 17 full blocks
    // (986 bytes) and one of 14.
    const std::size_t payload = featureReportLength_ - kHeader;

    // The image states its own length; it must lie within the image the file holds.
    std::uint8_t head[kImageLengthEnd];
    if (imageSize < kImageLengthEnd)
        return errors_.SetError(kFileFormatInvalid, "File format is invalid, image too short for its length field");
    // Reading the head moved the file position; the rewind makes the first block start at the
    // image's first byte.
    if (!DfuReadExact(file.get(), head, sizeof head) || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return errors_.SetError(kFileReadFailed);
    const std::uint64_t total = GetImageLength(head);
    if (total == 0 || total > imageSize)
        return errors_.SetError(kFileFormatInvalid, "File format is invalid, image length " + std::to_string(total) +
                                                        " does not fit the file");

    std::vector<std::uint8_t> buffer(featureReportLength_, 0);
    std::uint64_t left = total;
    auto readNext = [&]() {
        // Clears the rest of a short last block, which would otherwise still hold bytes of the
        // block before.
        std::fill(buffer.begin(), buffer.end(), 0);
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(payload, left));
        return DfuReadExact(file.get(), buffer.data() + kHeader, n) ? kOk : errors_.SetError(kFileReadFailed);
    };

    int err = CheckStatus(false);
    // A device that reports corrupt firmware is still accepted for an upgrade: the error is
    // cleared once and the status must then be good. Other errors end the run here.
    if (err == kFirmwareCorrupt) {
        err = ClearStatus();
        if (err == kOk) err = CheckStatus(false);
    }
    std::uint16_t block = 0;
    if (err == kOk) err = readNext();
    if (err == kOk) err = WriteDownloadBlock(payload, buffer.data(), left, block);
    while (err == kOk && left > 0) {
        // Each block must be accepted before the next is read and sent; the check for the last
        // block follows the loop.
        err = CheckStatus(false);
        if (err != kOk) break;
        SetProgressFromBytesLeft(left, total);
        err = readNext();
        if (err == kOk) err = WriteDownloadBlock(payload, buffer.data(), left, block);
    }
    if (err == kOk) err = CheckStatus(false);
    // block is now one past the last data block, which is the number the closing empty block
    // carries.
    if (err == kOk) err = CompleteDownload(buffer.data(), block);
    return err;
}

// Fetches one block and moves its payload to the front of buffer, over the header. A reply without
// payload gives replyLength 0 and still kOk, so the caller has to handle it.
int CHidDfuEngine::ReadUploadBlock(std::uint8_t* buffer, std::size_t bufferLength, std::size_t& replyLength) {
    std::fill_n(buffer, bufferLength, 0);
    buffer[0] = kReportData;
    const int got = device_->getFeatureReport(std::span(buffer, bufferLength));
    if (got < 0) return errors_.SetError(kDriverFailed, "Failed to get feature information (HidReportIdBackup)");
    // The stated length is the device's word; never take more than the report carried.
    const std::size_t carried = static_cast<std::size_t>(got) > kHeader ? static_cast<std::size_t>(got) - kHeader : 0;
    const std::size_t room = bufferLength > kHeader ? bufferLength - kHeader : 0;
    // Example: a 64-byte reply that states 100 bytes yields min(100, 58, 58) = 58.
    const std::size_t n = std::min<std::size_t>({DfuLe16(buffer + 1), carried, room});
    // Source and target overlap when the payload is longer than the header, so memcpy would not
    // do.
    std::memmove(buffer, buffer + kHeader, n);
    replyLength = n;
    return kOk;
}

// Opens the output first, so an unwritable folder is reported before the device is asked for
// anything. The early returns leave the target as it was: out's destructor removes the temporary
// file, and only commit() puts the backup in place.
int CHidDfuEngine::DoBackup() {
    std::vector<std::uint8_t> buffer(featureReportLength_, 0);
    AtomicFileWriter out;
    if (!out.open(fileName_))
        return errors_.SetError(kFileOpenFailed, "Failed to open file \"" + fileName_ + "\". File must be writable.");
    std::size_t n = 0;
    if (int err = ReadUploadBlock(buffer.data(), buffer.size(), n); err != kOk) return err;
    if (n < kImageLengthEnd)
        return errors_.SetError(kUnknownError, "Device's first upload block is too short to hold the image length");
    const std::uint64_t total = GetImageLength(buffer.data());
    if (total == 0) return errors_.SetError(kUnknownError, "Device reports DFU length of zero");

    CCrc32 crc;
    crc.SetValue(0xFFFFFFFF);
    std::uint64_t left = total;
    for (;;) {
        // The last block may carry more than the image has left; the surplus goes neither into the
        // file nor into the checksum.
        const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, left));
        crc.Update(buffer.data(), take);
        if (!out.write(asText(buffer.data(), take))) return errors_.SetError(kFileWriteFailed);
        left -= take;
        if (left == 0) break;
        SetProgressFromBytesLeft(left, total);
        if (int err = ReadUploadBlock(buffer.data(), buffer.size(), n); err != kOk) return err;
        // Without this check a device that keeps sending empty blocks would hold the loop forever,
        // as left would no longer shrink.
        if (n == 0)
            return errors_.SetError(kUnknownError, "Device ended the upload " + std::to_string(left) +
                                                       " bytes before the length it reported");
    }

    std::uint8_t suffix[kSuffixLength];
    std::memcpy(suffix, kBackupSuffix, sizeof kBackupSuffix);
    crc.Update(kBackupSuffix, sizeof kBackupSuffix);
    // An update with no bytes only reads the running value. By now it covers the image and the
    // first 12 suffix bytes, everything but the checksum itself.
    const std::uint32_t value = crc.Update(nullptr, 0);
    // Stored low byte first: 0x12345678 becomes 78 56 34 12.
    for (int i = 0; i < 4; ++i) suffix[12 + i] = std::uint8_t(value >> (8 * i));
    if (!out.write(asText(suffix, sizeof suffix)) || !out.commit()) return errors_.SetError(kFileWriteFailed);
    return kOk;
}

}  // namespace zt::support
