/*
 * Takes five commands and, by the latest start command, either handles them as the chip or passes
 * them to the module. A chunk moves from pending_ to writing_ when its own check passes, and the
 * collected bytes become image_ when the whole-image check passes, so the order is erase, then
 * data and chunk check in turn, then whole-image check. A strike is applied after the routing and
 * before the command does its work.
 */
#include "sim/voice_chip_target.h"

namespace zt::sim {

namespace {

constexpr std::uint8_t kStart = 5;
constexpr std::uint8_t kData = 6;
constexpr std::uint8_t kChunkCheck = 90;
constexpr std::uint8_t kVerifyAll = 91;
constexpr std::uint8_t kFirmwareCheck = 71;
constexpr std::uint8_t kErase = 1;
constexpr std::uint8_t kStatusFailed = 2;

// The chip's CRC-16/XMODEM, bit by bit.
std::uint16_t chipCrc(std::uint16_t crc, std::span<const std::uint8_t> bytes) {
    // Passing an earlier result as crc continues it, so going chunk by chunk gives the same value
    // as one pass over all the bytes. The single byte 0x01 from 0 gives 0x1021.
    for (const std::uint8_t b : bytes) {
        crc = static_cast<std::uint16_t>(crc ^ (b << 8));
        for (int k = 0; k < 8; ++k) crc = static_cast<std::uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

SimCommandDevice::Answer ok(std::vector<std::uint8_t> data = {}) { return {0, std::move(data)}; }
SimCommandDevice::Answer failed() { return {kStatusFailed, {}}; }

}  // namespace

SimVoiceChipTarget::SimVoiceChipTarget(const SimProduct& product, SimQuovModuleTarget& module) : module_(module) {
    for (const std::uint8_t command : {kStart, kData, kChunkCheck, kVerifyAll, kFirmwareCheck})
        product.second->setHandler(command, [this](std::span<const std::uint8_t> report) { return handle(report); });
}

void SimVoiceChipTarget::setCheckAnswer(std::optional<std::uint8_t> byte3) {
    std::lock_guard guard(mutex_);
    checkAnswer_ = byte3;
}

std::vector<std::uint8_t> SimVoiceChipTarget::image() const {
    std::lock_guard guard(mutex_);
    return image_;
}

int SimVoiceChipTarget::erases() const {
    std::lock_guard guard(mutex_);
    return erases_;
}

int SimVoiceChipTarget::imageChecks() const {
    std::lock_guard guard(mutex_);
    return imageChecks_;
}

std::optional<SimCommandDevice::Answer> SimVoiceChipTarget::handle(std::span<const std::uint8_t> report) {
    const std::uint8_t command = report[1];
    {
        std::unique_lock guard(mutex_);
        if (command == kStart) selected_ = report[2] == kErase;
        // The firmware check is answered here even while the module is selected.
        if (!selected_ && command != kFirmwareCheck) {
            // The module's own command: handed on without this target's lock.
            guard.unlock();
            return module_.answer(report);
        }
    }
    before(command);
    std::lock_guard guard(mutex_);
    const Strike strike = take(command);
    // A whole-image check that fails, as any other, starts the image again.
    if (strike != Strike::None && command == kVerifyAll) {
        writing_.clear();
        runningCrc_ = 0;
    }
    // A struck erase has already selected the chip, but it clears nothing and is not counted.
    switch (strike) {
        case Strike::Silence: return std::nullopt;
        case Strike::Fail: return failed();
        case Strike::None: break;
    }
    switch (command) {
        case kStart:
            ++erases_;
            writing_.clear();
            pending_.clear();
            runningCrc_ = 0;
            image_.clear();
            return ok();
        case kData: {
            // The length has its high byte first, unlike the CRCs below: there 0x21, 0x10 means
            // 0x1021.
            const std::size_t n = (std::size_t{report[2]} << 8) | report[3];
            if (n == 0 || n > 58) return failed();
            // Replaces the pending chunk, so data sent again before its check is not appended
            // twice.
            pending_.assign(report.begin() + 4, report.begin() + 4 + static_cast<long>(n));
            return ok();
        }
        case kChunkCheck: {
            const auto crc = static_cast<std::uint16_t>(report[4] | (report[5] << 8));
            const bool good = report[3] == 2 && !pending_.empty() && chipCrc(0, pending_) == crc;
            if (good) {
                writing_.insert(writing_.end(), pending_.begin(), pending_.end());
                runningCrc_ = chipCrc(runningCrc_, pending_);
            }
            // Cleared on failure too: the chunk must be sent again before another check, while the
            // chunks accepted earlier stay.
            pending_.clear();
            return good ? ok() : failed();
        }
        case kVerifyAll: {
            ++imageChecks_;
            const auto crc = static_cast<std::uint16_t>(report[4] | (report[5] << 8));
            // Without the test for empty, a CRC of 0 would pass with no data written.
            const bool good = report[3] == 2 && crc == runningCrc_ && !writing_.empty();
            if (good) image_ = writing_;
            // Either way the next pass starts from the beginning.
            writing_.clear();
            runningCrc_ = 0;
            return good ? ok() : failed();
        }
        case kFirmwareCheck: {
            // Looks at the accepted image only, so after an erase the answer is 0 until a
            // whole-image check passes, unless checkAnswer_ overrides it.
            const bool holds = !image_.empty() && SimFirmwareImageChecks(image_);
            return ok({checkAnswer_.value_or(holds ? 1 : 0)});
        }
        default: return ok();
    }
}

}  // namespace zt::sim
