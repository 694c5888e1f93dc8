/*
 * Simulates the device end of a firmware download and upload over HID feature reports. Set reports
 * pass through onSetFeature to download or control, get reports through onGetFeature to status or
 * upload, and these handlers share one state, block counter and busy deadline. Download payloads
 * gather in receiving_ and replace image_ when a zero-length block ends the transfer, so an
 * abandoned download leaves the stored image as it was. The public setters and counters take the
 * lock; the handlers rely on the hooks running with it held.
 */
#include "sim/sim_hid_dfu_device.h"

#include <algorithm>

namespace zt::sim {

namespace {
constexpr std::uint8_t kDfuDnload = 1;
constexpr std::uint8_t kDfuClrStatus = 4;
constexpr std::uint8_t kReset = 0xFF;
// In both directions the payload of report 1 starts after six bytes, so a 64-byte report carries
// at most 58.
constexpr std::size_t kHeader = 6;
}  // namespace

SimHidDfuDevice::SimHidDfuDevice(std::uint16_t featureReportLength, std::uint16_t usagePage, std::uint16_t usage)
    : SimHidDevice(usagePage, usage), featureLength_(featureReportLength) {}

void SimHidDfuDevice::setStoredImage(std::vector<std::uint8_t> image) {
    auto guard = lock();
    image_ = std::move(image);
    uploadCursor_ = 0;
}

std::vector<std::uint8_t> SimHidDfuDevice::storedImage() const {
    auto guard = lock();
    return image_;
}

void SimHidDfuDevice::setPollTimeoutMs(std::uint32_t ms) {
    auto guard = lock();
    // The status report has three bytes for the timeout, so higher bits are dropped here:
    // 0x1000005 becomes 5.
    pollTimeoutMs_ = ms & 0xFFFFFF;
}

void SimHidDfuDevice::setFirmwareCorrupt(bool corrupt, bool persistent) {
    auto guard = lock();
    corrupt_ = corrupt;
    corruptPersistent_ = corrupt && persistent;
}

void SimHidDfuDevice::setStuckBusy(bool stuck) {
    auto guard = lock();
    stuckBusy_ = stuck;
}

void SimHidDfuDevice::setNextUploadLength(std::uint16_t length) {
    auto guard = lock();
    nextUploadLength_ = length;
}

void SimHidDfuDevice::setReappearAfterReset(std::optional<platform::IClock::duration> delay) {
    auto guard = lock();
    reappearAfterReset_ = delay;
}

int SimHidDfuDevice::downloadBlocks() const {
    auto guard = lock();
    return downloadBlocks_;
}
int SimHidDfuDevice::statusReads() const {
    auto guard = lock();
    return statusReads_;
}
int SimHidDfuDevice::clearStatusCount() const {
    auto guard = lock();
    return clears_;
}
int SimHidDfuDevice::resets() const {
    auto guard = lock();
    return resets_;
}
bool SimHidDfuDevice::downloadCompleted() const {
    auto guard = lock();
    return completed_;
}

int SimHidDfuDevice::onSetFeature(std::span<const std::uint8_t> data) {
    switch (data[0]) {
        case 1: return download(data);
        case 3: return control(data);
        default: return -1;
    }
}

int SimHidDfuDevice::onGetFeature(std::span<std::uint8_t> data) {
    switch (data[0]) {
        case 1: return upload(data);
        case 2: return status(data);
        default: return -1;
    }
}

bool SimHidDfuDevice::busyNow() const {
    // Busy time starts with an accepted data block, so the stuck fault has no effect before one.
    // Without a clock the wait cannot elapse and lasts until a clear status or reset.
    if (!busyUntil_) return false;
    if (stuckBusy_) return true;
    return clock() == nullptr || clock()->now() < *busyUntil_;
}

int SimHidDfuDevice::download(std::span<const std::uint8_t> data) {
    if (data.size() != featureLength_ || data.size() < kHeader || data[1] != kDfuDnload) return -1;
    const std::uint16_t block = std::uint16_t(data[2] | data[3] << 8);
    const std::size_t length = std::size_t(data[4] | data[5] << 8);
    // A request while busy, out of sequence or longer than the report is a protocol error, as on a real device.
    if (busyNow() || block != nextBlock_ || length > data.size() - kHeader ||
        (state_ != kStateDfuIdle && state_ != kStateDnloadIdle)) {
        // The transfer itself still succeeds; the host learns of the refusal from its next status
        // read. A clear status or reset then starts over at block 0.
        state_ = kStateError;
        status_ = kStatusUnknown;
        return static_cast<int>(data.size());
    }
    if (block == 0) {
        receiving_.clear();
        downloadBlocks_ = 0;
        completed_ = false;
    }
    // image_ may be replaced by a shorter one below, and a stale cursor past its end would make
    // the subtraction in upload wrap around.
    uploadCursor_ = 0;
    if (length == 0) {
        image_ = receiving_;
        completed_ = true;
        nextBlock_ = 0;
        state_ = kStateDfuIdle;
        return static_cast<int>(data.size());
    }
    receiving_.insert(receiving_.end(), data.begin() + kHeader, data.begin() + kHeader + length);
    ++downloadBlocks_;
    ++nextBlock_;
    // The stored state is download-idle at once; status shows dfuDNBUSY in its place until the
    // deadline set below has passed.
    state_ = kStateDnloadIdle;
    busyUntil_ =
        (clock() ? clock()->now() : platform::IClock::time_point{}) + std::chrono::milliseconds(pollTimeoutMs_);
    return static_cast<int>(data.size());
}

int SimHidDfuDevice::control(std::span<const std::uint8_t> data) {
    if (data.size() != 2) return -1;
    if (data[1] == kDfuClrStatus) {
        ++clears_;
        // A one-off fault ends here, while a persistent one keeps status reporting errFIRMWARE.
        if (!corruptPersistent_) corrupt_ = false;
        uploadCursor_ = 0;
        status_ = kStatusOk;
        state_ = kStateDfuIdle;
        nextBlock_ = 0;
        busyUntil_.reset();
        return 2;
    }
    if (data[1] == kReset) {
        ++resets_;
        state_ = kStateDfuIdle;
        status_ = kStatusOk;
        nextBlock_ = 0;
        uploadCursor_ = 0;
        busyUntil_.reset();
        if (reappearAfterReset_) unplugFor(*reappearAfterReset_);
        else unplug();
        return 2;
    }
    return -1;
}

int SimHidDfuDevice::status(std::span<std::uint8_t> data) {
    if (data.size() < 6) return -1;
    ++statusReads_;
    std::uint8_t state = state_;
    if (busyNow()) {
        state = kStateDnBusy;
    } else {
        // Dropping the elapsed deadline means that a stuck fault set later takes hold at the next
        // data block, not at once.
        busyUntil_.reset();
    }
    // The corrupt fault masks status_ without overwriting it. A status other than OK forces the
    // error state in the reply, even during the busy time.
    const std::uint8_t bStatus = corrupt_ ? kStatusFirmwareCorrupt : status_;
    const std::uint8_t reply[7] = {2,
                                   bStatus,
                                   std::uint8_t(pollTimeoutMs_),
                                   std::uint8_t(pollTimeoutMs_ >> 8),
                                   std::uint8_t(pollTimeoutMs_ >> 16),
                                   bStatus == kStatusOk ? state : kStateError,
                                   0};
    const std::size_t n = std::min<std::size_t>(data.size(), sizeof reply);
    std::copy_n(reply, n, data.begin());
    return static_cast<int>(n);
}

int SimHidDfuDevice::upload(std::span<std::uint8_t> data) {
    if (data.size() < kHeader) return -1;
    const std::size_t room = std::min<std::size_t>(data.size(), featureLength_) - kHeader;
    // The cursor stays within the image, so the subtraction cannot wrap. With 64-byte reports a
    // 100-byte image goes out as 58, 42 and then 0 bytes.
    const std::size_t n = std::min(room, image_.size() - uploadCursor_);
    std::fill(data.begin(), data.end(), 0);
    data[0] = 1;
    // The fault changes the length field of a single report; the n payload bytes and the cursor
    // advance are unaffected.
    const std::uint16_t stated = nextUploadLength_.value_or(static_cast<std::uint16_t>(n));
    nextUploadLength_.reset();
    data[1] = std::uint8_t(stated);
    data[2] = std::uint8_t(stated >> 8);
    std::copy_n(image_.begin() + static_cast<std::ptrdiff_t>(uploadCursor_), n, data.begin() + kHeader);
    uploadCursor_ += n;
    state_ = uploadCursor_ >= image_.size() ? kStateDfuIdle : kStateUploadIdle;
    return static_cast<int>(std::min<std::size_t>(data.size(), featureLength_));
}

}  // namespace zt::sim
