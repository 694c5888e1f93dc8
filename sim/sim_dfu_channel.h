#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/dfu_channel.h"

namespace zt::sim {

// The steps of a simulated firmware update, at which a fault can be injected.
enum class SimDfuStage {
    kDetach,  // the reconfiguration: the unit leaves its application for DFU mode
    kBlock,  // one block of the download (SimDfuFaultPlan::block counts from 0)
    kManifest,  // the unit takes the firmware
    kReconnect,  // the unit restarts and comes back with its application
};
enum class SimDfuFault {
    kRefuseStart,  // the step's start call fails
    kFailResult,  // the step ends with a failed result (resultCode, or the step's own code when 0)
    kSilent,  // the step reports nothing from here on (a lost notification)
    kNeverBack,  // kReconnect only: everything is reported, but the unit never comes back on USB
};
struct SimDfuFaultPlan {
    SimDfuStage stage = SimDfuStage::kDetach;
    SimDfuFault fault = SimDfuFault::kFailResult;
    int block = 0;
    int resultCode = 0;
};
// How a unit takes a firmware update.
struct SimDfuUpdatePlan {
    std::size_t blockSize = 256;  // download block size; one progress report per block
    int waitReports = 1;  // event-16 reports before the unit enters DFU mode
    // The firmware key (0x02A4) the unit reports once it is back; nullopt keeps the old one.
    std::optional<std::array<std::uint8_t, 4>> newFirmware;
    // Without newFirmware: the firmware key the downloaded file makes the unit report (nullopt keeps the old one).
    std::function<std::optional<std::array<std::uint8_t, 4>>(const std::vector<std::uint8_t>& downloaded)>
        firmwareOfDownload;
    std::optional<SimDfuFaultPlan> fault;
};

// One unit of the chip vendor's family as its DFU channel sees it: a name, the USB ids it enumerates with, whether
// it takes a BCCMD connection (a unit in DFU mode does not), and its persistent-store keys. Reads of a key the
// store lacks fail; so do reads of the keys a test marks as failing. Every write goes into the store and into an
// ordered log. Safe to use from several threads at once.
class SimDfuUnit {
  public:
    struct Write {
        std::uint16_t key = 0;
        std::vector<std::uint8_t> value;

        bool operator==(const Write&) const = default;
    };

    SimDfuUnit(std::string name, std::uint16_t vendorId, std::uint16_t productId, int serial);

    const std::string& name() const { return name_; }
    std::uint16_t vendorId() const { return vendorId_; }
    std::uint16_t productId() const;
    // The path the channel gives for the name, in the lower-case form of the operating system's device paths:
    // "\\?\usb#vid_0a12&pid_0001#<serial>#{...}". It follows the product id.
    std::string internalPath() const;
    // The unit enumerates with another product id (DFU mode and back); the USB bus follows (setUsbMirror).
    void setProductId(std::uint16_t productId);
    // Called with the product id, or 0 when the unit leaves the bus, whenever its USB identity changes.
    void setUsbMirror(std::function<void(std::uint16_t productId)> mirror);

    // The firmware update: how the unit takes it, and what it took.
    void setUpdatePlan(SimDfuUpdatePlan plan);
    SimDfuUpdatePlan updatePlan() const;
    // The bytes of the last complete download.
    std::vector<std::uint8_t> downloaded() const;
    void setDownloaded(std::vector<std::uint8_t> bytes);
    // The update steps started on the unit, in order: "reconfigure", "download", "manifest".
    std::vector<std::string> updateSteps() const;
    void noteUpdateStep(std::string step);
    // The unit left the bus to restart (and is back unless the plan says it never comes back).
    void restart(bool comesBack);
    // The unit leaves the USB bus for good (the DFU channel's list is SimDfuChannel::unplug).
    void leaveUsb();

    void setConnectable(bool connectable);
    bool connectable() const;
    int connections() const;

    // Store contents. Words are stored low byte first.
    void setKey(std::uint16_t key, std::vector<std::uint8_t> value);
    void setKeyWords(std::uint16_t key, const std::vector<std::uint16_t>& words);
    // The text's bytes, then a zero byte.
    void setKeyText(std::uint16_t key, const std::string& text);
    void eraseKey(std::uint16_t key);
    bool hasKey(std::uint16_t key) const;
    std::vector<std::uint8_t> key(std::uint16_t key) const;  // empty when absent
    // The whole store, by key.
    std::map<std::uint16_t, std::vector<std::uint8_t>> store() const;
    void setReadFails(std::uint16_t key, bool fails = true);
    // Writes of key fail; or they are acknowledged while the store keeps what it had (dropped).
    void setWriteFails(std::uint16_t key, bool fails = true);
    void setWriteDropped(std::uint16_t key, bool dropped = true);

    // Writes that reached the store, in the order they arrived.
    std::vector<Write> writes() const;
    void clearWrites();
    // Keys read, failed reads included, in order.
    std::vector<std::uint16_t> reads() const;
    // Called with the key once each read has been answered (for a test that acts in the middle of a read).
    void setAfterRead(std::function<void(std::uint16_t key)> action);
    // Called with the key as each write arrives, before the unit takes it.
    void setBeforeWrite(std::function<void(std::uint16_t key)> action);
    // A silent unit stays on the bus and takes requests, but answers none: each fails as the channel fails a
    // request whose answer does not come in time (DfuError::NoAnswer).
    void setSilent(bool silent);
    // Every key request in order: 'R' or 'W' and the key.
    struct Request {
        char kind = 'R';
        std::uint16_t key = 0;

        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests() const;

    // The connection's side.
    platform::DfuCallResult read(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead);
    platform::DfuCallResult write(std::uint16_t key, std::span<const std::uint8_t> value);
    // Runs the action of setBeforeWrite; the connection calls it before it looks whether the unit is still there.
    void beforeWrite(std::uint16_t key);
    bool acceptConnection();

  private:
    platform::DfuCallResult answerRead(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead);

    const std::string name_;
    const std::uint16_t vendorId_;
    const int serial_;
    mutable std::mutex mutex_;
    std::uint16_t productId_;
    std::string path_;
    std::function<void(std::uint16_t)> usbMirror_;
    SimDfuUpdatePlan plan_;
    std::vector<std::uint8_t> downloaded_;
    std::vector<std::string> updateSteps_;
    bool connectable_ = true;
    int connections_ = 0;
    std::map<std::uint16_t, std::vector<std::uint8_t>> keys_;
    std::set<std::uint16_t> failingReads_;
    std::set<std::uint16_t> failingWrites_;
    std::set<std::uint16_t> droppedWrites_;
    std::vector<Write> writes_;
    std::vector<Request> requests_;
    std::function<void(std::uint16_t)> afterRead_;
    std::function<void(std::uint16_t)> beforeWrite_;
    bool silent_ = false;
};

// The chip vendor's DFU channel with simulated units, listed in the order they were added. It is independent of
// the simulated USB bus: a test puts a unit on both (plugDfuUnit in sim/dfu_scenarios.h) or lets them disagree.
class SimDfuChannel final : public platform::IDfuChannel {
  public:
    // Adds a unit named "dfu-usb-<n>" (n counted from 0).
    std::shared_ptr<SimDfuUnit> addUnit(std::uint16_t vendorId, std::uint16_t productId);
    // Takes the unit off the list; a connection to it fails from then on.
    void unplug(const std::shared_ptr<SimDfuUnit>& unit);
    std::vector<std::shared_ptr<SimDfuUnit>> units() const;

    void setOpenFails(bool fails);
    bool isOpen() const;
    int opens() const;
    int closes() const;

    platform::DfuCallResult open() override;
    void close() override;
    platform::DfuCallResult listDevices(std::vector<std::string>& names) override;
    std::string internalPath(const std::string& name) override;
    platform::DfuCallResult connect(const std::string& path,
                                    std::unique_ptr<platform::IDfuConnection>& connection) override;
    // A session runs each step on a thread of its own and reports from it, as the vendor's library does.
    platform::DfuCallResult createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                          std::unique_ptr<platform::IDfuSession>& session) override;

    bool present(const SimDfuUnit* unit) const;
    // Puts a unit that was taken off the list back on it.
    void replug(const std::shared_ptr<SimDfuUnit>& unit);
    // Waits until no session step runs (a test's "the library has said all it will say for now").
    void waitIdle() const;
    // Session bookkeeping.
    void stepStarted();
    void stepEnded();

  private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SimDfuUnit>> units_;
    int nextSerial_ = 0;
    bool openFails_ = false;
    bool open_ = false;
    int opens_ = 0;
    int closes_ = 0;
    int runningSteps_ = 0;
    mutable std::condition_variable idle_;
};

}  // namespace zt::sim
