/*
 * Plays a USB unit from the device's end: the bytes a host sends drive a small state machine whose
 * effects land in a shared SimDfuUnit model. The bus hands out device objects that forward each
 * call, with their own handle, to the unit. BCCMD commands queue answers for later interrupt
 * reads, while a firmware download moves on through status queries. A generation number ties each
 * handle to one enumeration, so after a reset the host must open the device again. Methods ending
 * in Locked expect mutex_ to be held.
 */
#include "sim/fake_bluecore_usb.h"

#include <algorithm>

namespace zt::sim {

using platform::UsbResult;
using platform::UsbStatus;

namespace {

// The unit's side of the wire, written from the protocol documents independently of the host's code.
constexpr std::uint8_t kHciInterface = 0;
constexpr std::uint8_t kEventEndpoint = 0x81;
constexpr std::size_t kEventPacketBytes = 16;
constexpr std::uint8_t kRuntimeDfuInterface = 1;
constexpr std::uint8_t kDfuModeInterface = 0;

constexpr std::uint16_t kGetReq = 0, kGetResp = 1, kSetReq = 2;
constexpr std::uint16_t kVaridPs = 0x7003, kVaridPsSize = 0x3006;
constexpr std::uint16_t kStatusOk = 0, kStatusNoSuchVarid = 1, kStatusNoValue = 3, kStatusBadReq = 4;

enum : std::uint8_t { kDetach = 0, kDnload = 1, kUpload = 2, kGetStatus = 3, kClrStatus = 4, kGetState = 5, kAbort = 6 };
// These values go out in GETSTATUS and GETSTATE answers, so they must keep the DFU 1.1 numbers. 9,
// the upload idle state, has no entry because UPLOAD is stalled.
enum : std::uint8_t {
    kAppIdle = 0,
    kAppDetach = 1,
    kDfuIdle = 2,
    kDnloadSync = 3,
    kDnBusy = 4,
    kDnloadIdle = 5,
    kManifestSync = 6,
    kManifest = 7,
    kManifestWaitReset = 8,
    kDfuError = 10,
};
constexpr std::uint8_t kErrWrite = 0x03, kErrNotDone = 0x09, kErrAddress = 0x08, kErrStalledPkt = 0x0F;

// i counts 16-bit words, not bytes, and the low byte comes first: bytes 00 FC read as 0xFC00.
// Callers check the length beforehand.
std::uint16_t word(std::span<const std::uint8_t> b, std::size_t i) {
    return static_cast<std::uint16_t>(b[2 * i] | b[2 * i + 1] << 8);
}
void put(std::vector<std::uint8_t>& out, std::uint16_t w) {
    out.push_back(static_cast<std::uint8_t>(w));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
}
void setWord(std::vector<std::uint8_t>& out, std::size_t i, std::uint16_t w) {
    out[2 * i] = static_cast<std::uint8_t>(w);
    out[2 * i + 1] = static_cast<std::uint8_t>(w >> 8);
}

UsbResult gone() { return UsbResult::failure(UsbStatus::NoDevice, "the fake unit has left the bus"); }

class FakeUsbDevice final : public platform::IUsbDevice {
  public:
    FakeUsbDevice(std::shared_ptr<FakeBlueCoreUnit> unit) : unit_(std::move(unit)), handle_(unit_->openHandle()) {}
    // The handle is closed while unit_ still holds the unit; otherwise its claims and its place in
    // the count of open handles would stay behind.
    ~FakeUsbDevice() override { unit_->closeHandle(*handle_); }

    std::vector<std::uint8_t> configDescriptor() override { return unit_->configDescriptor(*handle_); }
    UsbResult controlIn(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                        std::span<std::uint8_t> data, platform::UsbTimeout) override {
        return unit_->controlIn(*handle_, requestType, request, value, index, data);
    }
    UsbResult controlOut(std::uint8_t requestType, std::uint8_t request, std::uint16_t value, std::uint16_t index,
                         std::span<const std::uint8_t> data, platform::UsbTimeout) override {
        return unit_->controlOut(*handle_, requestType, request, value, index, data);
    }
    UsbResult interruptIn(std::uint8_t endpoint, std::span<std::uint8_t> data, platform::UsbTimeout timeout) override {
        return unit_->interruptIn(*handle_, endpoint, data, timeout);
    }
    UsbResult claimInterface(int number) override { return unit_->claim(*handle_, number); }
    UsbResult releaseInterface(int number) override { return unit_->release(*handle_, number); }
    UsbResult reset() override { return unit_->reset(*handle_); }

  private:
    std::shared_ptr<FakeBlueCoreUnit> unit_;
    std::unique_ptr<FakeBlueCoreUnit::Handle> handle_;
};

}  // namespace

// One opening of the unit. claimed repeats what this handle added to the unit's claimed_, so
// closing takes back its own claims and no others. generation is set once, at opening.
struct FakeBlueCoreUnit::Handle {
    int generation = 0;
    std::set<int> claimed;
};

FakeBlueCoreUnit::FakeBlueCoreUnit(std::shared_ptr<SimDfuUnit> unit, std::string port, platform::IClock& clock)
    : unit_(std::move(unit)), port_(std::move(port)), clock_(clock) {
    dfuMode_ = !unit_->connectable();
    state_ = dfuMode_ ? kDfuIdle : kAppIdle;
}

// Replaces the whole set of faults, but the counters run on: with three key reads already
// answered, a failAfterKeyReads of 3 hits the next BCCMD command.
void FakeBlueCoreUnit::setFaults(FakeUsbFaults faults) {
    std::lock_guard lock(mutex_);
    faults_ = std::move(faults);
}

std::vector<WireRecord> FakeBlueCoreUnit::wire() const {
    std::lock_guard lock(mutex_);
    return wire_;
}

void FakeBlueCoreUnit::clearWire() {
    std::lock_guard lock(mutex_);
    wire_.clear();
}

std::size_t FakeBlueCoreUnit::pendingEventBytes() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : events_) n += e.size();
    return n;
}

bool FakeBlueCoreUnit::present() const {
    std::lock_guard lock(mutex_);
    return present_;
}

void FakeBlueCoreUnit::unplug() {
    std::lock_guard lock(mutex_);
    present_ = false;
    reenumerateLocked();
}

bool FakeBlueCoreUnit::dfuMode() const {
    std::lock_guard lock(mutex_);
    return dfuMode_;
}

int FakeBlueCoreUnit::claimedInterfaces() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(claimed_.size());
}

int FakeBlueCoreUnit::openHandles() const {
    std::lock_guard lock(mutex_);
    return handles_;
}

platform::UsbBusDevice FakeBlueCoreUnit::busEntry() const {
    std::lock_guard lock(mutex_);
    platform::UsbBusDevice d;
    d.port = port_;
    d.vendorId = unit_->vendorId();
    d.productId = unit_->productId();
    d.revision = 0x0100;
    d.inUseBySystem = faults_.inUseBySystem;
    d.noAccess = faults_.noAccess;
    return d;
}

std::unique_ptr<FakeBlueCoreUnit::Handle> FakeBlueCoreUnit::openHandle() {
    std::lock_guard lock(mutex_);
    ++handles_;
    auto handle = std::make_unique<Handle>();
    handle->generation = generation_;
    return handle;
}

void FakeBlueCoreUnit::closeHandle(Handle& handle) {
    std::lock_guard lock(mutex_);
    --handles_;
    // Claims of a device that has re-enumerated since went with it.
    if (handle.generation == generation_)
        for (int number : handle.claimed)
            if (const auto it = claimed_.find(number); it != claimed_.end()) claimed_.erase(it);
    handle.claimed.clear();
}

bool FakeBlueCoreUnit::usableLocked(const Handle& handle) const { return present_ && handle.generation == generation_; }

std::vector<std::uint8_t> FakeBlueCoreUnit::descriptorLocked() const {
    const std::uint16_t transferSize = static_cast<std::uint16_t>(std::clamp<std::size_t>(unit_->updatePlan().blockSize, 1, 4096));
    const auto functional = [&](std::vector<std::uint8_t>& d) {
        d.insert(d.end(), {0x09, 0x21, faults_.dfuAttributes});
        put(d, 500);  // wDetachTimeOut
        put(d, transferSize);
        put(d, 0x0110);  // DFU 1.1
    };
    // The total length in bytes 2 and 3 and the interface count in byte 4 are filled in once the
    // rest is known. DFU mode gives 9 + 9 + 9 = 27 bytes, the application 9 + 9 + 7 + 9 + 9 = 43.
    std::vector<std::uint8_t> d{0x09, 0x02, 0, 0, 0, 0x01, 0x00, 0x80, 0x32};
    if (dfuMode_) {
        d[4] = 1;
        d.insert(d.end(), {0x09, 0x04, kDfuModeInterface, 0, 0, 0xFE, 0x01, 0x02, 0});
        functional(d);
    } else {
        d[4] = 2;
        d.insert(d.end(), {0x09, 0x04, kHciInterface, 0, 1, 0xE0, 0x01, 0x01, 0});
        d.insert(d.end(), {0x07, 0x05, kEventEndpoint, 0x03, static_cast<std::uint8_t>(kEventPacketBytes), 0, 1});
        d.insert(d.end(), {0x09, 0x04, kRuntimeDfuInterface, 0, 0, 0xFE, 0x01, 0x01, 0});
        functional(d);
    }
    d[2] = static_cast<std::uint8_t>(d.size());
    d[3] = static_cast<std::uint8_t>(d.size() >> 8);
    return d;
}

bool FakeBlueCoreUnit::hasInterfaceLocked(int number) const {
    return dfuMode_ ? number == kDfuModeInterface : number == kHciInterface || number == kRuntimeDfuInterface;
}

std::vector<std::uint8_t> FakeBlueCoreUnit::configDescriptor(const Handle& handle) {
    std::lock_guard lock(mutex_);
    if (!usableLocked(handle)) return {};
    return descriptorLocked();
}

// Recorded before any check, so wire() shows refused claims too. Claiming twice through one handle
// succeeds and counts once; another handle gets Busy until the first releases the interface or
// closes, or the unit re-enumerates.
UsbResult FakeBlueCoreUnit::claim(Handle& handle, int number) {
    std::lock_guard lock(mutex_);
    wire_.push_back({WireRecord::kClaim, 0, 0, static_cast<std::uint16_t>(number), 0, {}});
    if (!usableLocked(handle)) return gone();
    if (!hasInterfaceLocked(number)) return UsbResult::failure(UsbStatus::NotFound, "no such interface");
    if (claimed_.count(number) != 0 && handle.claimed.count(number) == 0)
        return UsbResult::failure(UsbStatus::Busy, "interface claimed by another handle");
    if (handle.claimed.insert(number).second) claimed_.insert(number);
    if (number == kHciInterface && !dfuMode_) (void)unit_->acceptConnection();
    return UsbResult::success();
}

// Succeeds even for an interface the handle never claimed. The generation check keeps an old
// handle from taking away a claim made since the unit re-enumerated.
UsbResult FakeBlueCoreUnit::release(Handle& handle, int number) {
    std::lock_guard lock(mutex_);
    wire_.push_back({WireRecord::kRelease, 0, 0, static_cast<std::uint16_t>(number), 0, {}});
    if (handle.claimed.erase(number) != 0 && handle.generation == generation_)
        if (const auto it = claimed_.find(number); it != claimed_.end()) claimed_.erase(it);
    return UsbResult::success();
}

// Makes every existing handle stale and drops what belonged to the old enumeration. Mode, DFU
// state and present_ are left to the callers, whose cases differ.
void FakeBlueCoreUnit::reenumerateLocked() {
    ++generation_;
    hciFragments_.clear();
    events_.clear();
    claimed_.clear();
}

// After DETACH this leads into DFU mode, after manifestation back to the application, and
// otherwise the mode stays, so a reset in the middle of a download leaves the unit in DFU mode.
// Even a reset that works answers NoDevice, because the caller's handle is stale from then on.
UsbResult FakeBlueCoreUnit::reset(Handle& handle) {
    std::unique_lock lock(mutex_);
    wire_.push_back({WireRecord::kReset, 0, 0, 0, 0, {}});
    if (!usableLocked(handle)) return gone();
    handle.claimed.clear();
    if (!dfuMode_ && state_ == kAppDetach) {
        reenumerateLocked();
        if (faults_.neverReenumerates) {
            present_ = false;
            return gone();
        }
        dfuMode_ = true;
        state_ = kDfuIdle;
        status_ = 0;
        blocks_ = 0;
        image_.clear();
        manifested_ = false;
        const auto unit = unit_;
        // The model is called without mutex_, through a copy of the pointer. Another thread can
        // enter the unit from here on, so its own fields have to be settled first.
        lock.unlock();
        unit->setConnectable(false);
        unit->setProductId(static_cast<std::uint16_t>(unit->productId() | 0x8000));
        return gone();
    }
    // manifested_ is needed beside state_: a manifestation tolerant unit is back in kDfuIdle by
    // now and looks as if nothing had been downloaded.
    if (dfuMode_ && manifested_) {
        reenumerateLocked();
        dfuMode_ = false;
        state_ = kAppIdle;
        manifested_ = false;
        const auto unit = unit_;
        lock.unlock();
        unit->restart(true);
        return gone();
    }
    // Any other reset brings the same device back.
    reenumerateLocked();
    state_ = dfuMode_ ? kDfuIdle : kAppIdle;
    status_ = 0;
    return gone();
}

UsbResult FakeBlueCoreUnit::interruptIn(Handle& handle, std::uint8_t endpoint, std::span<std::uint8_t> data,
                                        platform::UsbTimeout timeout) {
    {
        // This lock ends before the sleep below, which leaves the unit free for other threads
        // during the wait. An answer queued in that time is left for the next read, as this one
        // does not look again.
        std::lock_guard lock(mutex_);
        if (!usableLocked(handle)) return gone();
        if (dfuMode_ || endpoint != kEventEndpoint) return UsbResult::failure(UsbStatus::NotFound, "no such endpoint");
        if (handle.claimed.count(kHciInterface) == 0)
            return UsbResult::failure(UsbStatus::Io, "the HCI interface is not claimed");
        if (!events_.empty()) {
            std::vector<std::uint8_t> packet = std::move(events_.front());
            events_.erase(events_.begin());
            // Queued packets have at most 16 bytes, so a buffer of that size fits them all. After
            // an Overflow the packet is already off the queue.
            if (packet.size() > data.size()) return UsbResult::failure(UsbStatus::Overflow, "event packet overflow");
            std::copy(packet.begin(), packet.end(), data.begin());
            return UsbResult::success(packet.size());
        }
    }
    // Nothing to send: the read waits out its time-out.
    clock_.sleep(timeout);
    return UsbResult{UsbStatus::Timeout, 0, "interrupt read timed out"};
}

UsbResult FakeBlueCoreUnit::controlOut(Handle& handle, std::uint8_t requestType, std::uint8_t request,
                                       std::uint16_t value, std::uint16_t index, std::span<const std::uint8_t> data) {
    std::lock_guard lock(mutex_);
    wire_.push_back({WireRecord::kControlOut, requestType, request, value, index, {data.begin(), data.end()}});
    if (!usableLocked(handle)) return gone();
    // BCCMD travels as a class request to the device, not to an interface, and only the
    // application takes it. In DFU mode the same bytes fall through to the stall below.
    if (requestType == 0x20 && request == 0 && value == 0 && index == 0 && !dfuMode_) {
        // The limit is compared with the reads answered so far: 0 breaks the first command, 2 the
        // one after the second read, and -1 switches the fault off.
        if (faults_.failAfterKeyReads >= 0 && keyReadsAnswered_ >= faults_.failAfterKeyReads)
            return UsbResult::failure(faults_.failStatus, "the BCCMD command broke off");
        hciCommandLocked(data);
        return UsbResult::success(data.size());
    }
    const std::uint8_t dfuInterface = dfuMode_ ? kDfuModeInterface : kRuntimeDfuInterface;
    if (requestType != 0x21 || index != dfuInterface) return stallLocked(status_);
    if (handle.claimed.count(dfuInterface) == 0)
        return UsbResult::failure(UsbStatus::Io, "the DFU interface is not claimed");
    return dfuOutLocked(request, value, data);
}

UsbResult FakeBlueCoreUnit::controlIn(Handle& handle, std::uint8_t requestType, std::uint8_t request,
                                      std::uint16_t value, std::uint16_t index, std::span<std::uint8_t> data) {
    std::lock_guard lock(mutex_);
    wire_.push_back({WireRecord::kControlIn, requestType, request, value, index, std::vector<std::uint8_t>(data.size())});
    if (!usableLocked(handle)) return gone();
    const std::uint8_t dfuInterface = dfuMode_ ? kDfuModeInterface : kRuntimeDfuInterface;
    if (requestType != 0xA1 || index != dfuInterface) return stallLocked(status_);
    if (handle.claimed.count(dfuInterface) == 0)
        return UsbResult::failure(UsbStatus::Io, "the DFU interface is not claimed");
    return dfuInLocked(request, data);
}

// In DFU mode a stall also changes the state. Callers that pass status_ keep an earlier cause,
// such as 0x08, while a status of 0 becomes kErrStalledPkt, so the error is never reported as 0.
// In the application neither field changes, and a pending DETACH stays in force.
UsbResult FakeBlueCoreUnit::stallLocked(std::uint8_t status) {
    if (dfuMode_) {
        state_ = kDfuError;
        status_ = status ? status : kErrStalledPkt;
    }
    return UsbResult::failure(UsbStatus::Stall, "the unit stalled the request");
}

UsbResult FakeBlueCoreUnit::dfuOutLocked(std::uint8_t request, std::uint16_t value, std::span<const std::uint8_t> data) {
    if (!dfuMode_) {
        // DETACH by itself only changes the state; the reset that follows makes the switch. A
        // second DETACH stalls, since the state is no longer kAppIdle.
        if (request == kDetach && state_ == kAppIdle && data.empty()) {
            state_ = kAppDetach;
            unit_->noteUpdateStep("reconfigure");
            return UsbResult::success();
        }
        return stallLocked(0);
    }
    // When the wait is over the unit is still in kDnBusy until a GETSTATUS moves it on, so the
    // next DNLOAD needs both the wait and the query.
    const bool busy = (state_ == kDnBusy || state_ == kManifest) && clock_.now() < busyUntil_;
    if (busy) return stallLocked(kErrStalledPkt);
    switch (request) {
        case kDnload:
            if (state_ != kDfuIdle && state_ != kDnloadIdle) return stallLocked(kErrStalledPkt);
            // An empty DNLOAD ends the download. It needs at least one block before it; straight
            // from kDfuIdle it gives kErrNotDone.
            if (data.empty()) {
                if (state_ != kDnloadIdle) return stallLocked(kErrNotDone);
                state_ = kManifestSync;
                unit_->noteUpdateStep("manifest");
                return UsbResult::success();
            }
            // blocks_ is the number the next block must carry. It is checked before the faults, so
            // a block with a wrong number triggers none of them.
            if (value != blocks_) return stallLocked(kErrAddress);
            if (blocks_ == faults_.leaveAtBlock) {
                present_ = false;
                reenumerateLocked();
                return gone();
            }
            if (blocks_ == faults_.stallAtBlock) return stallLocked(kErrStalledPkt);
            if (blocks_ == 0) {
                image_.clear();
                unit_->noteUpdateStep("download");
            }
            image_.insert(image_.end(), data.begin(), data.end());
            // The bytes are stored now, but blocks_ moves on only at the next GETSTATUS, which
            // still needs this block's number to match errorAtBlock.
            state_ = kDnloadSync;
            return UsbResult::success(data.size());
        case kClrStatus:
            if (state_ != kDfuError) return stallLocked(kErrStalledPkt);
            state_ = kDfuIdle;
            status_ = 0;
            return UsbResult::success();
        case kAbort:
            if (state_ == kDfuError) return stallLocked(status_);
            state_ = kDfuIdle;
            blocks_ = 0;
            image_.clear();
            return UsbResult::success();
        default: return stallLocked(kErrStalledPkt);
    }
}

// GETSTATUS drives the download, one step per query. With a poll time-out of 20 ms, the first
// query after a DNLOAD answers kDnBusy and starts the wait. A query 20 ms later answers
// kDnloadIdle, and the next block may come; one after 19 ms stalls and ends in kDfuError. GETSTATE
// reads the state without moving it.
UsbResult FakeBlueCoreUnit::dfuInLocked(std::uint8_t request, std::span<std::uint8_t> data) {
    if (request == kGetState) {
        if (data.size() < 1) return stallLocked(kErrStalledPkt);
        data[0] = state_;
        return UsbResult::success(1);
    }
    if (request != kGetStatus || data.size() < 6) return stallLocked(kErrStalledPkt);
    std::uint32_t poll = 0;
    if (dfuMode_) {
        const bool waited = clock_.now() >= busyUntil_;
        switch (state_) {
            case kDnloadSync:
                if (blocks_ == faults_.errorAtBlock) {
                    state_ = kDfuError;
                    status_ = kErrWrite;
                    break;
                }
                ++blocks_;
                state_ = kDnBusy;
                poll = faults_.pollTimeoutMs;
                busyUntil_ = clock_.now() + std::chrono::milliseconds(poll);
                break;
            case kDnBusy:
                if (!waited) return stallLocked(kErrStalledPkt);
                // Each extra busy answer starts a new wait. With busyAnswers of 2 the host sees
                // kDnBusy three times for this block, counting the first, and then kDnloadIdle.
                // blocks_ has already moved on, hence the - 1.
                if (blocks_ - 1 == faults_.busyAtBlock && busyAnswersGiven_ < faults_.busyAnswers) {
                    ++busyAnswersGiven_;
                    poll = faults_.pollTimeoutMs;
                    busyUntil_ = clock_.now() + std::chrono::milliseconds(poll);
                    break;
                }
                state_ = kDnloadIdle;
                break;
            case kManifestSync:
                state_ = kManifest;
                poll = faults_.pollTimeoutMs;
                busyUntil_ = clock_.now() + std::chrono::milliseconds(poll);
                break;
            case kManifest:
                if (!waited) return stallLocked(kErrStalledPkt);
                // The model gets the firmware only here, so a host that stops asking for the
                // status after the empty DNLOAD never delivers it.
                unit_->setDownloaded(image_);
                manifested_ = true;
                // Bit 2 is the manifestation tolerant flag: attributes 0x05 lead to kDfuIdle, 0x01
                // to kManifestWaitReset.
                state_ = (faults_.dfuAttributes & 0x04) ? kDfuIdle : kManifestWaitReset;
                break;
            default: break;
        }
    }
    data[0] = status_;
    // The poll time-out takes three bytes, low byte first: 300 ms goes out as 2C 01 00. The state
    // sent after it is the one reached by this query, not the one it found.
    data[1] = static_cast<std::uint8_t>(poll);
    data[2] = static_cast<std::uint8_t>(poll >> 8);
    data[3] = static_cast<std::uint8_t>(poll >> 16);
    data[4] = state_;
    data[5] = 0;
    return UsbResult::success(6);
}

// Gathers fragments until one is marked as the last, then has the whole command answered. A packet
// that does not fit the format is dropped, and the host notices only by getting no event.
void FakeBlueCoreUnit::hciCommandLocked(std::span<const std::uint8_t> packet) {
    // An HCI command: opcode, parameter length, then the payload descriptor and a BCCMD fragment.
    if (packet.size() < 4 || word(packet, 0) != 0xFC00 || packet[2] != packet.size() - 3) return;
    // 0x40 marks the first fragment, 0x80 the last, and the low six bits must be 0x02, so a
    // command in one piece has 0xC2. A first fragment discards what an unfinished command left
    // behind.
    const std::uint8_t descriptor = packet[3];
    if ((descriptor & 0x3F) != 0x02) return;
    if (descriptor & 0x40) hciFragments_.clear();
    hciFragments_.insert(hciFragments_.end(), packet.begin() + 4, packet.end());
    if ((descriptor & 0x80) == 0) return;
    std::vector<std::uint8_t> bccmd = std::move(hciFragments_);
    hciFragments_.clear();
    answerBccmdLocked(bccmd);
}

// Builds the answer on a copy of the request, which keeps the sequence number, varid and key for
// the host to match. Words 0 to 4 are type, length in words, sequence number, varid and status;
// the payload starts at byte 10.
void FakeBlueCoreUnit::answerBccmdLocked(std::span<const std::uint8_t> bccmd) {
    // This fault acts before the command is looked at, so a write is not carried out. With silent,
    // further down, the store has already changed when the answer is dropped.
    if (faults_.silentAfterKeyReads >= 0 && keyReadsAnswered_ >= faults_.silentAfterKeyReads) return;
    // 18 bytes are nine words, five of header and four of payload. The length word must match
    // exactly, so an odd byte count is refused.
    if (bccmd.size() < 18 || word(bccmd, 1) * 2u != bccmd.size()) return;  // no packet the unit can read
    const std::uint16_t type = word(bccmd, 0);
    const std::uint16_t varid = word(bccmd, 3);
    std::vector<std::uint8_t> answer(bccmd.begin(), bccmd.end());
    setWord(answer, 0, kGetResp);
    std::uint16_t status = kStatusOk;
    const auto payload = bccmd.subspan(10);
    if (type != kGetReq && type != kSetReq) {
        status = kStatusBadReq;
    } else if (varid == kVaridPsSize && type == kGetReq) {
        // A key the store lacks has no length; one whose read fails gives its length and fails the read.
        const auto value = unit_->key(word(payload, 0));
        // Rounds up to whole words: a value of 5 bytes is reported as 3.
        if (!value.empty()) setWord(answer, 6, static_cast<std::uint16_t>((value.size() + 1) / 2));
        else status = kStatusNoValue;
    } else if (varid == kVaridPs) {
        // The payload is the key, the length in words and a third word that is not looked at. The
        // data follows at payload byte 6, which is byte 16 of the packet.
        const std::uint16_t key = word(payload, 0);
        const std::size_t words = word(payload, 1);
        if (payload.size() < 6 + words * 2 || words == 0) {
            status = kStatusBadReq;
        } else if (type == kGetReq) {
            const auto stored = unit_->key(key);
            std::vector<std::uint8_t> value(words * 2);
            std::size_t got = 0;
            // The length asked for has to be exactly the stored one, so a host queries the size
            // first: 2 or 4 words for a value of 3 give kStatusNoValue.
            if (stored.empty() || (stored.size() + 1) / 2 != words) status = kStatusNoValue;
            else if (!unit_->read(key, value, got).ok()) status = kStatusNoValue;
            else std::copy(value.begin(), value.end(), answer.begin() + 16);
            // Reads that end in kStatusNoValue count too; size queries and malformed requests do
            // not.
            ++keyReadsAnswered_;
        } else {
            const std::vector<std::uint8_t> value(payload.begin() + 6, payload.begin() + 6 + static_cast<std::ptrdiff_t>(words * 2));
            if (!unit_->write(key, value).ok()) status = kStatusBadReq;
        }
    } else {
        status = kStatusNoSuchVarid;
    }
    if (faults_.silent) return;
    // The forced status comes after the work, so a write answered with an error here may still
    // have reached the store.
    if (faults_.bccmdStatus) status = *faults_.bccmdStatus;
    setWord(answer, 4, status);
    if (faults_.wrongSequence) setWord(answer, 2, static_cast<std::uint16_t>(word(answer, 2) + 1));
    if (faults_.shortEvent) setWord(answer, 1, static_cast<std::uint16_t>(word(answer, 1) + 4));
    // HCI vendor events of at most 254 BCCMD bytes each, sent in interrupt packets of 16 bytes.
    for (std::size_t at = 0; at < answer.size();) {
        // The event's length byte also counts the descriptor, so 254 + 1 = 255 is the most it can
        // hold. An answer of 300 bytes goes as 254 and 46 with descriptors 0x42 and 0x82; one of
        // 18 bytes is a single event of 21 bytes with 0xC2, queued as packets of 16 and 5.
        const std::size_t n = std::min<std::size_t>(254, answer.size() - at);
        std::vector<std::uint8_t> event{0xFF, static_cast<std::uint8_t>(n + 1),
                                        static_cast<std::uint8_t>(0x02 | (at == 0 ? 0x40 : 0) |
                                                                  (at + n == answer.size() ? 0x80 : 0))};
        event.insert(event.end(), answer.begin() + static_cast<std::ptrdiff_t>(at),
                     answer.begin() + static_cast<std::ptrdiff_t>(at + n));
        for (std::size_t p = 0; p < event.size(); p += kEventPacketBytes)
            events_.emplace_back(event.begin() + static_cast<std::ptrdiff_t>(p),
                                 event.begin() + static_cast<std::ptrdiff_t>(std::min(event.size(), p + kEventPacketBytes)));
        at += n;
    }
}

std::shared_ptr<FakeBlueCoreUnit> FakeBlueCoreBus::plug(std::shared_ptr<SimDfuUnit> unit) {
    std::lock_guard lock(mutex_);
    // Units stay in units_ even when unplugged, so the size gives each new unit a port name not
    // used before.
    auto fake = std::make_shared<FakeBlueCoreUnit>(std::move(unit), "1-" + std::to_string(units_.size() + 1), clock_);
    units_.push_back(fake);
    return fake;
}

void FakeBlueCoreBus::setOpenFailure(UsbResult failure) {
    std::lock_guard lock(mutex_);
    if (failure.message.empty()) openFailure_.reset();
    else openFailure_ = std::move(failure);
}

int FakeBlueCoreBus::openCount() const {
    std::lock_guard lock(mutex_);
    return opens_;
}

UsbResult FakeBlueCoreBus::open() {
    std::lock_guard lock(mutex_);
    if (openFailure_) return *openFailure_;
    ++opens_;
    return UsbResult::success();
}

void FakeBlueCoreBus::close() {
    std::lock_guard lock(mutex_);
    if (opens_ > 0) --opens_;
}

UsbResult FakeBlueCoreBus::list(std::vector<platform::UsbBusDevice>& devices) {
    devices.clear();
    std::lock_guard lock(mutex_);
    if (opens_ == 0) return UsbResult::failure(UsbStatus::Unavailable, "bus not open");
    // Unit mutexes are taken here while the bus mutex is held. Unit code must not call the bus
    // under its own mutex, or two threads could deadlock.
    for (const auto& unit : units_)
        if (unit->present()) devices.push_back(unit->busEntry());
    return UsbResult::success();
}

UsbResult FakeBlueCoreBus::openDevice(const std::string& port, std::unique_ptr<platform::IUsbDevice>& device) {
    device.reset();
    std::shared_ptr<FakeBlueCoreUnit> unit;
    {
        std::lock_guard lock(mutex_);
        if (opens_ == 0) return UsbResult::failure(UsbStatus::Unavailable, "bus not open");
        // The shared_ptr keeps the unit alive once the bus mutex is released. If it is unplugged
        // before the handle is made, opening still succeeds and the device's transfers then report
        // NoDevice.
        for (const auto& u : units_)
            if (u->port() == port && u->present()) unit = u;
    }
    if (!unit) return UsbResult::failure(UsbStatus::NotFound, "no device at port " + port);
    if (const auto entry = unit->busEntry(); !entry.noAccess.empty())
        return UsbResult::failure(UsbStatus::Access, entry.noAccess);
    device = std::make_unique<FakeUsbDevice>(unit);
    return UsbResult::success();
}

}  // namespace zt::sim
