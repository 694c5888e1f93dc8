#pragma once
// A unit of the chip vendor's family as raw USB sees it, for the protocol code of the real DFU channel: it stands
// behind the USB bus interface (platform/usb_transport.h) and answers the bytes on the wire as the unit would.
// It is built on the simulator's unit model (SimDfuUnit: its persistent-store keys, product id, DFU mode and the
// firmware it took), so a test sees the same store through both channels.
//
// In its application the unit has an HCI interface (0, class 0xE0, events on interrupt endpoint 0x81 in packets
// of 16 bytes) that takes BCCMD as HCI vendor commands, and a DFU run-time interface (1). After DETACH and a port
// reset it re-enumerates in DFU mode (its product id with bit 15 set) with a DFU interface (0) only, and runs the
// DFU 1.1 state machine: a request the state does not allow stalls the pipe and puts the unit in dfuERROR, and a
// GETSTATUS sent before the poll time-out the unit asked for has passed counts as such a request.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/usb_transport.h"
#include "sim/sim_dfu_channel.h"

namespace zt::sim {

// Faults at the wire, each off by default.
struct FakeUsbFaults {
    bool silent = false;  // BCCMD commands get no answer
    std::optional<std::uint16_t> bccmdStatus;  // every BCCMD answer carries this status
    bool shortEvent = false;  // BCCMD answers whose length field claims more words than the event carries
    bool wrongSequence = false;  // BCCMD answers carry another sequence number than their request
    // Once the unit has answered this many key reads, every BCCMD command fails with failStatus (NoDevice: the
    // unit has left, Io: the transfer breaks).
    int failAfterKeyReads = -1;
    platform::UsbStatus failStatus = platform::UsbStatus::Io;
    // Once the unit has answered this many key reads, it takes every BCCMD command and answers none.
    int silentAfterKeyReads = -1;
    int leaveAtBlock = -1;  // the unit leaves the bus when this DNLOAD block arrives
    int errorAtBlock = -1;  // the GETSTATUS after this block reports errWRITE in dfuERROR
    int stallAtBlock = -1;  // the DNLOAD of this block is stalled
    int busyAtBlock = -1;  // after this block the unit stays in dfuDNBUSY for busyAnswers more GETSTATUS answers
    int busyAnswers = 0;
    bool neverReenumerates = false;  // after DETACH and the reset the unit does not come back
    std::string inUseBySystem;  // the bus lists the unit as used by the system, with this reason
    std::string noAccess;  // the bus lists the unit as not to be opened by this user, with this reason
    std::uint8_t dfuAttributes = 0x05;  // functional descriptor: can download, manifestation tolerant
    std::uint32_t pollTimeoutMs = 20;  // bwPollTimeout of the busy states
};

// One transfer as it reached the unit.
struct WireRecord {
    enum Kind { kControlOut, kControlIn, kClaim, kRelease, kReset };
    Kind kind = kControlOut;
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::vector<std::uint8_t> data;  // control out: the bytes sent; control in: as many zero bytes as were asked for

    bool operator==(const WireRecord&) const = default;
};

class FakeBlueCoreUnit {
  public:
    FakeBlueCoreUnit(std::shared_ptr<SimDfuUnit> unit, std::string port, platform::IClock& clock);

    const std::string& port() const { return port_; }
    SimDfuUnit& model() { return *unit_; }
    void setFaults(FakeUsbFaults faults);
    // Every transfer so far (interrupt reads left out), in order.
    std::vector<WireRecord> wire() const;
    void clearWire();
    // BCCMD answers not yet read.
    std::size_t pendingEventBytes() const;
    bool present() const;
    // The unit leaves the bus for good: its handles fail with NoDevice and the bus no longer lists it.
    void unplug();
    bool dfuMode() const;
    // Interfaces claimed right now, by every open handle.
    int claimedInterfaces() const;
    int openHandles() const;

    // The device side of the handles (FakeBlueCoreBus's devices).
    struct Handle;
    platform::UsbBusDevice busEntry() const;
    std::vector<std::uint8_t> configDescriptor(const Handle& handle);
    platform::UsbResult controlIn(Handle& handle, std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                  std::uint16_t index, std::span<std::uint8_t> data);
    platform::UsbResult controlOut(Handle& handle, std::uint8_t requestType, std::uint8_t request, std::uint16_t value,
                                   std::uint16_t index, std::span<const std::uint8_t> data);
    platform::UsbResult interruptIn(Handle& handle, std::uint8_t endpoint, std::span<std::uint8_t> data,
                                    platform::UsbTimeout timeout);
    platform::UsbResult claim(Handle& handle, int number);
    platform::UsbResult release(Handle& handle, int number);
    platform::UsbResult reset(Handle& handle);
    std::unique_ptr<Handle> openHandle();
    void closeHandle(Handle& handle);

  private:
    bool usableLocked(const Handle& handle) const;
    std::vector<std::uint8_t> descriptorLocked() const;
    bool hasInterfaceLocked(int number) const;
    void hciCommandLocked(std::span<const std::uint8_t> packet);
    void answerBccmdLocked(std::span<const std::uint8_t> bccmd);
    platform::UsbResult stallLocked(std::uint8_t status);
    platform::UsbResult dfuOutLocked(std::uint8_t request, std::uint16_t value, std::span<const std::uint8_t> data);
    platform::UsbResult dfuInLocked(std::uint8_t request, std::span<std::uint8_t> data);
    void reenumerateLocked();

    const std::shared_ptr<SimDfuUnit> unit_;
    const std::string port_;
    platform::IClock& clock_;
    mutable std::mutex mutex_;
    FakeUsbFaults faults_;
    std::vector<WireRecord> wire_;
    bool present_ = true;
    bool dfuMode_ = false;
    int generation_ = 0;  // a handle of an older generation has lost its device
    int handles_ = 0;
    std::multiset<int> claimed_;
    std::vector<std::uint8_t> hciFragments_;
    std::vector<std::vector<std::uint8_t>> events_;  // interrupt packets queued
    // DFU state.
    std::uint8_t state_ = 0;
    std::uint8_t status_ = 0;
    platform::IClock::time_point busyUntil_{};
    int blocks_ = 0;
    int busyAnswersGiven_ = 0;
    int keyReadsAnswered_ = 0;
    std::vector<std::uint8_t> image_;
    bool manifested_ = false;
};

// A USB bus with fake units at ports "1-1", "1-2", ... in the order they were plugged.
class FakeBlueCoreBus final : public platform::IUsbBus {
  public:
    explicit FakeBlueCoreBus(platform::IClock& clock) : clock_(clock) {}

    std::shared_ptr<FakeBlueCoreUnit> plug(std::shared_ptr<SimDfuUnit> unit);
    // open() fails with this result from now on (an empty message: it succeeds again).
    void setOpenFailure(platform::UsbResult failure);
    // open() calls not yet matched by close().
    int openCount() const;

    platform::UsbResult open() override;
    void close() override;
    platform::UsbResult list(std::vector<platform::UsbBusDevice>& devices) override;
    platform::UsbResult openDevice(const std::string& port, std::unique_ptr<platform::IUsbDevice>& device) override;

  private:
    platform::IClock& clock_;
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<FakeBlueCoreUnit>> units_;
    std::optional<platform::UsbResult> openFailure_;
    int opens_ = 0;
};

}  // namespace zt::sim
