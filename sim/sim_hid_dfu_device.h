#pragma once
// A device that takes USB DFU 1.1 requests over HID feature reports:
//   report 1 set:  [1, 1 (DFU_DNLOAD), block lo, block hi, length lo, length hi, payload...]; length 0 ends the
//                  download and stores the received image
//   report 1 get:  [1, length lo, length hi, 0, 0, 0, payload...] the stored image, block by block; past its end
//                  blocks of length 0, until a clear status, reset or download starts the next upload afresh
//   report 2 get:  [2, bStatus, poll timeout (24-bit, ms), bState, 0]
//   report 3 set:  [3, 4] DFU_CLRSTATUS, [3, 0xFF] reset (the device then leaves the bus)
// Every report 1 is exactly the feature report length long. After each download block the device is busy
// (dfuDNBUSY) until its poll timeout has passed on the bus clock.
#include <cstdint>
#include <optional>
#include <vector>

#include "sim/sim_hid_device.h"

namespace zt::sim {

class SimHidDfuDevice : public SimHidDevice {
  public:
    static constexpr std::uint8_t kStateAppIdle = 0;
    static constexpr std::uint8_t kStateDfuIdle = 2;
    static constexpr std::uint8_t kStateDnBusy = 4;
    static constexpr std::uint8_t kStateDnloadIdle = 5;
    static constexpr std::uint8_t kStateUploadIdle = 9;
    static constexpr std::uint8_t kStateError = 10;
    static constexpr std::uint8_t kStatusOk = 0;
    static constexpr std::uint8_t kStatusFirmwareCorrupt = 10;  // errFIRMWARE
    static constexpr std::uint8_t kStatusUnknown = 14;  // errUNKNOWN

    explicit SimHidDfuDevice(std::uint16_t featureReportLength = 64, std::uint16_t usagePage = 0xFF00,
                             std::uint16_t usage = 0x0001);

    std::uint16_t featureReportLength() const override { return featureLength_; }

    // The firmware image the device holds and uploads.
    void setStoredImage(std::vector<std::uint8_t> image);
    std::vector<std::uint8_t> storedImage() const;
    // Milliseconds the device asks the host to wait after a download block.
    void setPollTimeoutMs(std::uint32_t ms);

    // --- Faults.
    // Reports errFIRMWARE until the host clears the status (persistent: also after clearing).
    void setFirmwareCorrupt(bool corrupt, bool persistent = false);
    // Stays dfuDNBUSY after a download block however long the host waits.
    void setStuckBusy(bool stuck);
    // The length the next upload report states, whatever it carries.
    void setNextUploadLength(std::uint16_t length);
    // After a reset the device is away for this long (on the bus clock); without one it stays away.
    void setReappearAfterReset(std::optional<platform::IClock::duration> delay);

    // --- What the host did.
    int downloadBlocks() const;  // data blocks taken in the current or last download
    int statusReads() const;
    int clearStatusCount() const;
    int resets() const;
    bool downloadCompleted() const;  // a zero-length block ended the last download

  protected:
    int onSetFeature(std::span<const std::uint8_t> data) override;
    int onGetFeature(std::span<std::uint8_t> data) override;

  private:
    int download(std::span<const std::uint8_t> data);
    int control(std::span<const std::uint8_t> data);
    int status(std::span<std::uint8_t> data);
    int upload(std::span<std::uint8_t> data);
    bool busyNow() const;

    const std::uint16_t featureLength_;
    std::vector<std::uint8_t> image_;
    std::vector<std::uint8_t> receiving_;
    std::uint32_t pollTimeoutMs_ = 5;
    std::uint8_t state_ = kStateDfuIdle;
    std::uint8_t status_ = kStatusOk;
    std::uint16_t nextBlock_ = 0;
    std::optional<platform::IClock::time_point> busyUntil_;
    std::size_t uploadCursor_ = 0;
    bool corrupt_ = false;
    bool corruptPersistent_ = false;
    bool stuckBusy_ = false;
    std::optional<std::uint16_t> nextUploadLength_;
    std::optional<platform::IClock::duration> reappearAfterReset_;
    int downloadBlocks_ = 0;
    int statusReads_ = 0;
    int clears_ = 0;
    int resets_ = 0;
    bool completed_ = false;
};

}  // namespace zt::sim
