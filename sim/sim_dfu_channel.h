#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/dfu_channel.h"

namespace zt::sim {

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
    std::uint16_t productId() const { return productId_; }
    // The path the channel gives for the name, in the lower-case form of the operating system's device paths:
    // "\\?\usb#vid_0a12&pid_0001#<serial>#{...}".
    const std::string& internalPath() const { return path_; }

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
    void setReadFails(std::uint16_t key, bool fails = true);

    // Writes that reached the store, in the order they arrived.
    std::vector<Write> writes() const;
    void clearWrites();
    // Keys read, failed reads included, in order.
    std::vector<std::uint16_t> reads() const;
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
    bool acceptConnection();

  private:
    const std::string name_;
    const std::uint16_t vendorId_;
    const std::uint16_t productId_;
    const std::string path_;
    mutable std::mutex mutex_;
    bool connectable_ = true;
    int connections_ = 0;
    std::map<std::uint16_t, std::vector<std::uint8_t>> keys_;
    std::set<std::uint16_t> failingReads_;
    std::vector<Write> writes_;
    std::vector<Request> requests_;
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

    bool present(const SimDfuUnit* unit) const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<SimDfuUnit>> units_;
    int nextSerial_ = 0;
    bool openFails_ = false;
    bool open_ = false;
    int opens_ = 0;
    int closes_ = 0;
};

}  // namespace zt::sim
