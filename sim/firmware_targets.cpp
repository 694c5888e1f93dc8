/*
 * Plays the device side of four firmware transfer forms, so that host code can be run against it.
 * Each target registers its private handle() with a simulated device. For an exchange, handle()
 * first runs the test's hook without the lock, then locks mutex_, uses up a pending fault if there
 * is one, and only then carries out the command. Start, data and the closing or checking commands
 * gather bytes in the target; finish tests the image's own CRC, gives the device the new version
 * if it passes, and asks for the restart. Devices are held weakly, but the handlers keep a plain
 * pointer to the target, so the target must live as long as they can be called.
 */
#include "sim/firmware_targets.h"

#include <algorithm>

namespace zt::sim {

namespace {

constexpr std::uint8_t kStart = 5;
constexpr std::uint8_t kData = 6;
constexpr std::uint8_t kEnd = 7;
constexpr std::uint8_t kFinish = 8;
constexpr std::uint8_t kResult = 10;
constexpr std::uint8_t kReady = 13;
constexpr std::uint8_t kLastData = 14;
constexpr std::uint8_t kHeadsetStatus = 18;
constexpr std::uint8_t kNineteen = 19;
constexpr std::uint8_t kVerifyAll = 91;
constexpr std::uint8_t kGetVersion = 1;
constexpr std::uint8_t kChunkCheck = 90;
constexpr std::uint8_t kModuleEnable = 80;
constexpr std::uint8_t kStatusFailed = 2;
constexpr std::uint8_t kNop = 0;
constexpr std::uint8_t kModuleOpen65 = 15;

// The device's own CRC-16/XMODEM, from a table it works out bit by bit.
std::uint16_t deviceCrc(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            auto r = static_cast<std::uint16_t>(i << 8);
            // Shifts the index through the register one bit at a time. For i = 1, r starts at
            // 0x0100, reaches 0x8000 after seven shifts, and the eighth pushes the bit out and
            // leaves 0x1021.
            for (int k = 0; k < 8; ++k) r = static_cast<std::uint16_t>((r & 0x8000) ? (r << 1) ^ 0x1021 : r << 1);
            t[static_cast<std::size_t>(i)] = r;
        }
        return t;
    }();
    for (const std::uint8_t b : bytes) crc = static_cast<std::uint16_t>((crc << 8) ^ table[((crc >> 8) ^ b) & 0xFF]);
    return crc;
}

SimCommandDevice::Answer ok(std::vector<std::uint8_t> data = {}) { return {0, std::move(data)}; }
SimCommandDevice::Answer failed() { return {kStatusFailed, {}}; }

}  // namespace

std::vector<std::uint8_t> MakeSimFirmwareImage(const std::vector<std::uint8_t>& header, std::size_t size,
                                               std::uint8_t seed) {
    // Raising size to the header plus two keeps the subtraction below from wrapping and gives the
    // header room to be copied whole.
    size = std::max(size, header.size() + 2);
    std::vector<std::uint8_t> image(size - 2);
    std::copy(header.begin(), header.end(), image.begin());
    // The filler counts from the index in the whole image, not from the end of the header: with a
    // 4-byte header and seed 0 the first filler byte is 4. It wraps after 255.
    for (std::size_t i = header.size(); i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(seed + i);
    const std::uint16_t crc = deviceCrc(0, image);
    // High byte first is what makes the whole image sum to 0. With a CRC of 0xABCD, byte 0xAB
    // cancels the high half and leaves 0xCD00, then 0xCD cancels that and leaves 0.
    image.push_back(static_cast<std::uint8_t>(crc >> 8));
    image.push_back(static_cast<std::uint8_t>(crc));
    return image;
}

bool SimFirmwareImageChecks(const std::vector<std::uint8_t>& image) {
    // The length test is needed because the CRC of no bytes is also 0. Six bytes are the four
    // version bytes that SimBlockTarget reads plus the CRC; targets that read a longer header test
    // for more.
    return image.size() >= 6 && deviceCrc(0, image) == 0;
}

// ---- faults ----

void SimCommandFaults::failNext(std::uint8_t command, int count) {
    std::lock_guard guard(mutex_);
    // Counts add up over calls, so failNext(6) twice fails two exchanges.
    fail_[command] += count;
}

void SimCommandFaults::silenceNext(std::uint8_t command, int count) {
    std::lock_guard guard(mutex_);
    silence_[command] += count;
}

void SimCommandFaults::setBeforeCommand(std::uint8_t command, std::function<void()> action) {
    std::lock_guard guard(mutex_);
    // One action is kept per command; a later call replaces it, and an empty function turns it
    // off. It is not used up by running.
    before_[command] = std::move(action);
}

void SimCommandFaults::before(std::uint8_t command) {
    std::function<void()> action;
    {
        std::lock_guard guard(mutex_);
        if (auto it = before_.find(command); it != before_.end()) action = it->second;
    }
    // Runs on a copy with the lock released, so the action may block or call this target's own
    // locking methods, such as failNext, without deadlock. For the same reason handle() must call
    // before() ahead of taking mutex_.
    if (action) action();
}

// Expects the caller to hold mutex_, which is not recursive, so it must not lock here. Silence
// goes first and leaves the fail count alone: after failNext(6) and silenceNext(6), the first data
// command gets no answer, the second fails and the third is handled normally.
SimCommandFaults::Strike SimCommandFaults::take(std::uint8_t command) {
    if (auto it = silence_.find(command); it != silence_.end() && it->second > 0) {
        --it->second;
        return Strike::Silence;
    }
    if (auto it = fail_.find(command); it != fail_.end() && it->second > 0) {
        --it->second;
        return Strike::Fail;
    }
    return Strike::None;
}

// ---- the 1023-byte form ----

SimBlockTarget::SimBlockTarget(std::vector<std::shared_ptr<SimCommandDevice>> interfaces) {
    // Sized once before a handler is registered, so the index each handler captures stays valid.
    interfaces_.resize(interfaces.size());
    for (std::size_t i = 0; i < interfaces.size(); ++i) {
        interfaces_[i].device = interfaces[i];
        for (const std::uint8_t command :
             {kStart, kData, kEnd, kFinish, kResult, kReady, kLastData, kHeadsetStatus, kNineteen})
            interfaces[i]->setHandler(command,
                                      [this, i](std::span<const std::uint8_t> report) { return handle(i, report); });
    }
}

void SimBlockTarget::setRestart(SimRestart restart) {
    std::lock_guard guard(mutex_);
    restart_ = restart;
}

void SimBlockTarget::setReadyAfterPolls(int polls) {
    std::lock_guard guard(mutex_);
    readyAfter_ = polls;
}

void SimBlockTarget::setHeadsetReadyAfterPolls(int polls) {
    std::lock_guard guard(mutex_);
    headsetAfter_ = polls;
}

std::map<int, std::vector<std::uint8_t>> SimBlockTarget::blocks(std::size_t index) const {
    std::lock_guard guard(mutex_);
    // Hands out a copy, so the caller can read it after the lock is gone. at() throws
    // std::out_of_range for an index without an interface.
    return interfaces_.at(index).closed;
}

int SimBlockTarget::finishes(std::size_t index) const {
    std::lock_guard guard(mutex_);
    return interfaces_.at(index).finishes;
}

int SimBlockTarget::restartsIntoNewFirmware(std::size_t index) const {
    std::lock_guard guard(mutex_);
    return interfaces_.at(index).newFirmware;
}

// The command is byte 1 and its parameters start at byte 2. An empty optional means no answer. A
// struck exchange returns before the switch, so it changes no transfer state and does not count as
// a poll or a finish.
std::optional<SimCommandDevice::Answer> SimBlockTarget::handle(std::size_t index,
                                                               std::span<const std::uint8_t> report) {
    before(report[1]);
    std::lock_guard guard(mutex_);
    Interface& in = interfaces_[index];
    const std::uint8_t command = report[1];
    switch (take(command)) {
        case Strike::Silence: return std::nullopt;
        case Strike::Fail: return failed();
        case Strike::None: break;
    }
    switch (command) {
        case kStart:
            // Starting again without an end drops the bytes gathered so far; blocks already closed
            // stay.
            in.open = report[2];
            in.writing.clear();
            return ok();
        case kData:
        case kLastData: {
            if (!in.open) return failed();
            // The length is high byte first: 0x03 0xFB is 3 * 256 + 251 = 1019, all that a
            // 1023-byte report holds after its four leading bytes. A longer claim fails and
            // appends nothing.
            const std::size_t n = (std::size_t{report[2]} << 8) | report[3];
            if (n > report.size() - 4) return failed();
            in.writing.insert(in.writing.end(), report.begin() + 4, report.begin() + 4 + static_cast<long>(n));
            return ok();
        }
        case kEnd:
            if (!in.open) return failed();
            // Closing the same parameter again replaces the earlier bytes, while order notes both
            // closings; finish then tests the newer bytes for each.
            in.closed[*in.open] = in.writing;
            in.order.push_back(*in.open);
            in.open.reset();
            return ok();
        // The count is compared before it goes up: with readyAfter_ = 2 the first two polls see 0
        // and 1 and answer 0, the third sees 2 and answers 1. Finish sets it back.
        case kReady: return ok({static_cast<std::uint8_t>(in.readyPolls++ >= readyAfter_ ? 1 : 0)});
        case kHeadsetStatus: return ok({static_cast<std::uint8_t>(in.headsetPolls++ >= headsetAfter_ ? 1 : 0)});
        case kNineteen: return ok();
        case kResult: return ok({0});
        case kFinish: {
            ++in.finishes;
            auto device = in.device.lock();
            if (!device) return ok();
            // The device boots the first block it took since the last finish, as it was given: a block started and
            // ended without data holds no image, and then nothing boots. Every other block it took that holds
            // data must check too (a container may carry an empty block beyond the first).
            const bool good = !in.order.empty() && SimFirmwareImageChecks(in.closed[in.order.front()]) &&
                              std::all_of(in.order.begin(), in.order.end(), [&](int id) {
                                  return in.closed[id].empty() || SimFirmwareImageChecks(in.closed[id]);
                              });
            if (good) {
                const auto& image = in.closed[in.order.front()];
                std::array<std::uint8_t, 8> version{};
                // The check has already proved at least six bytes, so four can be read. An image
                // that begins 1, 0, 2, 1 sets the version 1, 0, 2, 1, 0, 0, 0, 0.
                std::copy_n(image.begin(), 4, version.begin());
                device->setVersion(version);
                ++in.newFirmware;
            }
            // Only the order is forgotten. The closed blocks stay for blocks() to report, but
            // without an entry in order they no longer count for the next finish.
            in.order.clear();
            in.readyPolls = in.headsetPolls = 0;
            // Reached with a bad image too: the device still restarts, keeping its old version,
            // and newFirmware does not go up.
            device->restartAfterAnswer(restart_.delay);
            return ok();
        }
        default: return ok();
    }
}

// ---- the Airoha form ----

SimAirohaTarget::SimAirohaTarget(std::shared_ptr<SimAirohaDevice> device) : device_(device) {
    for (const std::uint8_t command : {kStart, kData, kVerifyAll, kFinish, kResult})
        device->setHandler(command, [this](std::span<const std::uint8_t> report) { return handle(report); });
}

void SimAirohaTarget::setRestart(SimRestart restart) {
    std::lock_guard guard(mutex_);
    restart_ = restart;
}

void SimAirohaTarget::echoWrongCrcNext(int count) {
    std::lock_guard guard(mutex_);
    wrongCrc_ += count;
}

std::map<int, std::vector<std::uint8_t>> SimAirohaTarget::images() const {
    std::lock_guard guard(mutex_);
    return images_;
}

int SimAirohaTarget::restarts() const {
    std::lock_guard guard(mutex_);
    return restarts_;
}

int SimAirohaTarget::chunksTaken() const {
    std::lock_guard guard(mutex_);
    return chunks_;
}

// In this form the command is byte 2, one place later than in the other targets, and the
// parameters move with it.
std::optional<SimCommandDevice::Answer> SimAirohaTarget::handle(std::span<const std::uint8_t> report) {
    before(report[2]);
    std::lock_guard guard(mutex_);
    const std::uint8_t command = report[2];
    switch (take(command)) {
        case Strike::Silence: return std::nullopt;
        case Strike::Fail: return failed();
        case Strike::None: break;
    }
    auto device = device_.lock();
    switch (command) {
        case kStart:
            writing_.clear();
            runningCrc_ = 0;
            verified_ = false;
            return ok();
        case kData: {
            // The length is a single byte, and one above 58 is cut to 58 rather than refused.
            const std::size_t n = std::min<std::size_t>(report[3], 58);
            const std::span<const std::uint8_t> chunk = report.subspan(4, n);
            writing_.insert(writing_.end(), chunk.begin(), chunk.end());
            // Two sums are kept apart: this one runs over the image for verify-all, while the echo
            // below starts from 0 and covers this chunk alone.
            runningCrc_ = deviceCrc(runningCrc_, chunk);
            ++chunks_;
            std::uint16_t echo = deviceCrc(0, chunk);
            if (wrongCrc_ > 0) {
                --wrongCrc_;
                // XOR with a non-zero value guarantees that the echo differs from the true CRC.
                // The chunk itself is already stored and summed, so a host that repeats it without
                // a new start has it in the image twice.
                echo = static_cast<std::uint16_t>(echo ^ 0x5A5A);
            }
            return ok({static_cast<std::uint8_t>(echo & 0xFF), static_cast<std::uint8_t>(echo >> 8)});
        }
        case kVerifyAll: {
            // The CRC comes low byte first, so 0x1234 arrives as 0x34, 0x12. It covers the bytes
            // sent, including the image's own CRC at the end, so for a whole simulated image the
            // matching value is 0.
            const auto crc = static_cast<std::uint16_t>(report[5] | (report[6] << 8));
            verified_ = report[4] == 2 && crc == runningCrc_;
            return verified_ ? ok() : failed();
        }
        case kFinish:
            // Verify-all proves only that the bytes arrived as the host sent them; the image check
            // proves that they form an image. Eight bytes are the block number, five version bytes
            // and the CRC.
            if (verified_ && SimFirmwareImageChecks(writing_) && writing_.size() >= 8) {
                images_[writing_[0]] = writing_;
                ++restarts_;
                if (device) {
                    std::array<std::uint8_t, 5> version{};
                    std::copy_n(writing_.begin() + 1, 5, version.begin());
                    device->setVersion(writing_[0], version);
                }
            }
            writing_.clear();
            verified_ = false;
            // The restart follows a refused image as well. restarts() counts only those into a new
            // image.
            if (device) device->restartAfterAnswer(restart_.delay);
            return ok();
        case kResult: return ok({0});
        default: return ok();
    }
}

// ---- the Quov module ----

SimQuovModuleTarget::SimQuovModuleTarget(const SimProduct& product) : module_(product.second) {
    for (const std::uint8_t command : {kGetVersion, kStart, kData, kChunkCheck, kVerifyAll, kEnd, kFinish})
        product.second->setHandler(command, [this](std::span<const std::uint8_t> report) { return handle(report); });
    product.second->setVersion({version_[0], version_[1], version_[2], version_[3], version_[4], 0, 0, 0});
    std::weak_ptr<SimCommandDevice> module = product.second;
    // The hook holds the module weakly, so the headset does not keep it alive. A module that is
    // already present is left alone.
    product.main->setAfterCommand(kModuleEnable, [this, module] {
        auto m = module.lock();
        if (!m || m->present()) return;
        std::optional<std::chrono::milliseconds> delay;
        {
            std::lock_guard guard(mutex_);
            // restarted_ is set at the first finish and stays set, so arrival_ governs only
            // openings before it. The delay is copied so that the lock is free again before the
            // module is called.
            delay = restarted_ ? arrivalAfterRestart_ : arrival_;
        }
        if (delay) m->unplugFor(*delay);
    });
}

void SimQuovModuleTarget::setVersion(std::array<std::uint8_t, 5> version) {
    std::lock_guard guard(mutex_);
    // Besides the answer to the version command, this decides through checksChunks() how data is
    // handled, so change it between transfers.
    version_ = version;
}

void SimQuovModuleTarget::setArrival(std::optional<std::chrono::milliseconds> delay) {
    std::lock_guard guard(mutex_);
    arrival_ = delay;
}

void SimQuovModuleTarget::setArrivalAfterRestart(std::optional<std::chrono::milliseconds> delay) {
    std::lock_guard guard(mutex_);
    arrivalAfterRestart_ = delay;
}

void SimQuovModuleTarget::mangleNextChunks(int count) {
    std::lock_guard guard(mutex_);
    mangle_ += count;
}

std::vector<std::uint8_t> SimQuovModuleTarget::image() const {
    std::lock_guard guard(mutex_);
    return image_;
}

int SimQuovModuleTarget::restarts() const {
    std::lock_guard guard(mutex_);
    return restarts_;
}

int SimQuovModuleTarget::chunksTaken() const {
    std::lock_guard guard(mutex_);
    return chunks_;
}

int SimQuovModuleTarget::chunkChecks() const {
    std::lock_guard guard(mutex_);
    return chunkChecks_;
}

int SimQuovModuleTarget::imageChecks() const {
    std::lock_guard guard(mutex_);
    return imageChecks_;
}

bool SimQuovModuleTarget::checksChunks() const {
    const std::array<std::uint8_t, 4> first{1, 0, 2, 1};
    return !std::lexicographical_compare(version_.begin(), version_.begin() + 4, first.begin(), first.end());
}

// Reached from the module's handler and through answer(), with the same locking and faults either
// way. A chunk goes straight to writing_ on an older module; on a newer one it waits in pending_
// for its check, with a copy in plain_ in case the host never sends one.
std::optional<SimCommandDevice::Answer> SimQuovModuleTarget::handle(std::span<const std::uint8_t> report) {
    before(report[1]);
    std::lock_guard guard(mutex_);
    const std::uint8_t command = report[1];
    switch (take(command)) {
        case Strike::Silence: return std::nullopt;
        case Strike::Fail: return failed();
        case Strike::None: break;
    }
    switch (command) {
        case kGetVersion: return ok({version_[0], version_[1], version_[2], version_[3], version_[4], 0, 0, 0});
        case kStart:
            writing_.clear();
            pending_.clear();
            runningCrc_ = 0;
            verified_ = false;
            checkedForm_ = false;
            plain_.clear();
            return ok();
        case kData: {
            const std::size_t n = (std::size_t{report[2]} << 8) | report[3];
            // A refused length is not counted as a chunk and does not use up a mangle. Refusing 0
            // also ensures that pending_[0] exists below.
            if (n == 0 || n > 58) return failed();
            ++chunks_;
            const auto chunk = report.subspan(4, n);
            mangled_ = mangle_ > 0;
            if (mangled_) --mangle_;
            if (!checksChunks()) {
                writing_.insert(writing_.end(), chunk.begin(), chunk.end());
                return ok();
            }
            // Replaces a chunk whose check never came; that chunk then survives only in plain_.
            pending_.assign(chunk.begin(), chunk.end());
            // Turning over the bits of one byte always changes a CRC-16, so the chunk check is
            // sure to fail. The changed byte goes into plain_ too, so a host that sends no checks
            // ends up with an image that fails at finish.
            if (mangled_) pending_[0] ^= 0xFF;
            plain_.insert(plain_.end(), pending_.begin(), pending_.end());
            return ok();
        }
        case kChunkCheck: {
            ++chunkChecks_;
            // Set before the result is known: even one failed check commits this transfer to the
            // whole-image check.
            checkedForm_ = true;
            const auto crc = static_cast<std::uint16_t>(report[4] | (report[5] << 8));
            const bool good = report[3] == 2 && !pending_.empty() && deviceCrc(0, pending_) == crc;
            if (good) {
                writing_.insert(writing_.end(), pending_.begin(), pending_.end());
                runningCrc_ = deviceCrc(runningCrc_, pending_);
            }
            // Cleared on success and on failure, so a chunk cannot be stored twice and a second
            // check without new data fails. If chunk A fails and is sent again, writing_ holds it
            // once, while plain_ holds both copies.
            pending_.clear();
            return good ? ok() : failed();
        }
        case kVerifyAll: {
            ++imageChecks_;
            const auto crc = static_cast<std::uint16_t>(report[4] | (report[5] << 8));
            verified_ = report[3] == 2 && crc == runningCrc_;
            // A failed check starts the image again.
            if (!verified_) {
                // With the bytes and the sum both back at their beginning, the host can send all
                // chunks again without another start.
                writing_.clear();
                runningCrc_ = 0;
            }
            return verified_ ? ok() : failed();
        }
        case kEnd:
            // A host that sent no check at all used the plain form, which this module takes as well.
            if (checksChunks() && !checkedForm_) writing_ = plain_;
            return ok();
        case kFinish: {
            auto module = module_.lock();
            // A transfer with chunk checks must also have passed verify-all; a plain one rests on
            // the image's own CRC alone. Seven bytes are the five version bytes and the CRC.
            const bool good = (verified_ || !checkedForm_) && SimFirmwareImageChecks(writing_) && writing_.size() >= 7;
            if (good) {
                image_ = writing_;
                // The new version also feeds checksChunks(), so booting an image that begins 1, 0,
                // 2, 0 makes the module take the next transfer in the older way.
                std::copy_n(writing_.begin(), 5, version_.begin());
                ++restarts_;
                if (module)
                    module->setVersion({version_[0], version_[1], version_[2], version_[3], version_[4], 0, 0, 0});
            }
            writing_.clear();
            verified_ = false;
            // Set for a refused image too, since the module goes away in both cases and its next
            // arrival follows arrivalAfterRestart_.
            restarted_ = true;
            // Gone after the answer; back only when the headset opens it again.
            if (module) module->restartAfterAnswer(std::nullopt);
            return ok();
        }
        default: return ok();
    }
}

// ---- the 65-byte Quov module ----

SimQuovModule65Target::SimQuovModule65Target(const SimProduct& product) : module_(product.second) {
    // The no-op has no case of its own in handle(); the default answers it with success.
    for (const std::uint8_t command : {kNop, kStart, kData, kEnd, kFinish})
        product.second->setHandler(command, [this](std::span<const std::uint8_t> report) { return handle(report); });
    std::weak_ptr<SimCommandDevice> module = product.second;
    product.main->setAfterCommand(kModuleOpen65, [this, module] {
        auto m = module.lock();
        if (!m || m->present()) return;
        std::optional<std::chrono::milliseconds> delay;
        {
            std::lock_guard guard(mutex_);
            // One delay serves every opening here, as this module comes back by itself after a
            // finish and needs no separate delay for that.
            delay = arrival_;
        }
        if (delay) m->unplugFor(*delay);
    });
}

void SimQuovModule65Target::setRestart(SimRestart restart) {
    std::lock_guard guard(mutex_);
    restart_ = restart;
}

void SimQuovModule65Target::setArrival(std::optional<std::chrono::milliseconds> delay) {
    std::lock_guard guard(mutex_);
    arrival_ = delay;
}

std::vector<std::uint8_t> SimQuovModule65Target::image() const {
    std::lock_guard guard(mutex_);
    return image_;
}

int SimQuovModule65Target::restarts() const {
    std::lock_guard guard(mutex_);
    return restarts_;
}

int SimQuovModule65Target::chunksTaken() const {
    std::lock_guard guard(mutex_);
    return chunks_;
}

std::optional<SimCommandDevice::Answer> SimQuovModule65Target::handle(std::span<const std::uint8_t> report) {
    before(report[1]);
    std::lock_guard guard(mutex_);
    const std::uint8_t command = report[1];
    switch (take(command)) {
        case Strike::Silence: return std::nullopt;
        case Strike::Fail: return failed();
        case Strike::None: break;
    }
    switch (command) {
        case kStart:
            // An engaged but empty vector means a started transfer without data yet, which data
            // and end must tell apart from no transfer at all. Clearing closed_ keeps an earlier
            // image from booting if this transfer is never ended.
            writing_.emplace();
            closed_.clear();
            return ok();
        case kData: {
            const std::size_t n = (std::size_t{report[2]} << 8) | report[3];
            // 61 is the 65-byte report less its four leading bytes. The last test keeps the copy
            // inside a shorter report.
            if (!writing_ || n == 0 || n > 61 || n > report.size() - 4) return failed();
            ++chunks_;
            writing_->insert(writing_->end(), report.begin() + 4, report.begin() + 4 + static_cast<long>(n));
            return ok();
        }
        case kEnd:
            if (!writing_) return failed();
            closed_ = std::move(*writing_);
            // Disengages the optional after the move, so data or a second end fails until the next
            // start.
            writing_.reset();
            return ok();
        case kFinish: {
            auto module = module_.lock();
            // A finish without an end finds closed_ empty and fails the length test, so the module
            // restarts with the version it had.
            if (SimFirmwareImageChecks(closed_) && closed_.size() >= 7) {
                image_ = closed_;
                ++restarts_;
                if (module) module->setVersion({image_[0], image_[1], image_[2], image_[3], image_[4], 0, 0, 0});
            }
            // Forgets the transfer so that a repeated finish neither boots the same image again
            // nor counts another restart; image_ keeps it for the test.
            closed_.clear();
            writing_.reset();
            // Unlike the other Quov module, this one gets the restart delay and returns without
            // being opened by the headset, unless the delay is nullopt.
            if (module) module->restartAfterAnswer(restart_.delay);
            return ok();
        }
        default: return ok();
    }
}

}  // namespace zt::sim
