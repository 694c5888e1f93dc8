#pragma once
// Firmware targets of the simulated HID products: the part of a device that takes a firmware transfer, keeps the
// image, checks it and restarts into it.
//
// A simulated firmware image (MakeSimFirmwareImage) begins with the version it boots into and ends with its own
// CRC-16/XMODEM, most significant byte first, so that a whole image checks to 0 and a changed or cut one does not.
//   - SimBlockTarget, on the command interfaces of the 1023-byte form (download-mode, plain, versioned and QCC
//     products): start (5) opens a block, data (6, and 14 for the QCC writers' last chunk) append to it, end (7)
//     closes it; ready (13) and headset status (18) answer byte 3 non-zero after a number of polls; finish (8)
//     restarts the interface: it is gone once the host has read the answer and comes back after the restart delay
//     with the version of the first image it took, when every image it took since the last restart checks (an
//     empty block holds none), or with the version it had;
//   - SimAirohaTarget, on an Airoha interface: start (5), data (6) whose CRC it echoes, verify-all (91) against
//     its own running CRC, finish (8) with the restart, result (10); an image begins with its block number and
//     the five version bytes that the version request (1) for that block number reports after the restart.
//   - SimQuovModuleTarget, on the 1023/67 Quov module behind an intercom headset (0x3120): version (1), start (5),
//     data (6) in chunks of up to 58 bytes, the chunk check (90) and the whole-image check (91) of a module whose
//     version asks for them (1.0 type 2 build 1 and later; such a module also takes the plain chunks of a host
//     that sends no check), end (7), finish (8); the module restarts on finish and
//     is listed again only once the headset is told to open it (80), late or never if the test says so; it boots
//     the image it took when that checks and then reports the image's first five bytes as its version.
//   - SimQuovModule65Target, on the 65-byte Quov module of a QCC-based Quov headset (0x3160, 0x6501, 0x6511):
//     start (5), data (6) in chunks of up to 61 bytes, end (7), finish (8) with the restart, no-op (0); it boots
//     the image it took when that checks and then reports the image's first five bytes as its version. The
//     Airoha-form Quov module (0x3220) takes its image through a SimAirohaTarget on the product's airohaModule.
// A test injects faults per command: a failed status or no answer for the next n exchanges, a wrong CRC echo, a
// restart after which the device comes back late or never. Every call is safe from any thread.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "sim/hid_models.h"
#include "sim/hid_products.h"

namespace zt::sim {

// size bytes (at least the header and two): the header, bytes counting up from seed, the CRC.
std::vector<std::uint8_t> MakeSimFirmwareImage(const std::vector<std::uint8_t>& header, std::size_t size,
                                               std::uint8_t seed = 0);
// A whole image: long enough and checking to 0.
bool SimFirmwareImageChecks(const std::vector<std::uint8_t>& image);

struct SimRestart {
    // The time the device is away after a finish; nullopt: it never comes back.
    std::optional<std::chrono::milliseconds> delay = std::chrono::milliseconds(3000);
};

// Faults per command that the targets share.
class SimCommandFaults {
  public:
    // The next count exchanges of command answer with a failed status (2).
    void failNext(std::uint8_t command, int count = 1);
    // The next count exchanges of command are taken and never answered.
    void silenceNext(std::uint8_t command, int count = 1);
    // Runs before each exchange of command is handled (a test that holds the device at a step).
    void setBeforeCommand(std::uint8_t command, std::function<void()> action);

  protected:
    enum class Strike { None, Fail, Silence };
    Strike take(std::uint8_t command);
    void before(std::uint8_t command);
    mutable std::mutex mutex_;

  private:
    std::map<std::uint8_t, std::function<void()>> before_;
    std::map<std::uint8_t, int> fail_;
    std::map<std::uint8_t, int> silence_;
};

class SimBlockTarget : public SimCommandFaults {
  public:
    // Takes the firmware transfer on each command interface given (the first and, for paired products, the
    // second interface); each keeps its own blocks and version.
    explicit SimBlockTarget(std::vector<std::shared_ptr<SimCommandDevice>> interfaces);

    void setRestart(SimRestart restart);
    // Ready (13) answers byte 3 = 0 this many times before it answers 1; headset status (18) likewise.
    void setReadyAfterPolls(int polls);
    void setHeadsetReadyAfterPolls(int polls);

    // The blocks the interface took, by start parameter, the latest of each as it was closed.
    std::map<int, std::vector<std::uint8_t>> blocks(std::size_t interfaceIndex = 0) const;
    // Finish commands taken per interface, and the restarts into new firmware.
    int finishes(std::size_t interfaceIndex = 0) const;
    int restartsIntoNewFirmware(std::size_t interfaceIndex = 0) const;

  private:
    struct Interface {
        std::weak_ptr<SimCommandDevice> device;
        std::map<int, std::vector<std::uint8_t>> closed;
        std::optional<int> open;  // start parameter of the block being written
        std::vector<std::uint8_t> writing;
        std::vector<int> order;  // start parameters of the blocks closed since the last finish, in order
        int finishes = 0;
        int newFirmware = 0;
        int readyPolls = 0;
        int headsetPolls = 0;
    };
    std::optional<SimCommandDevice::Answer> handle(std::size_t index, std::span<const std::uint8_t> report);

    std::vector<Interface> interfaces_;
    SimRestart restart_;
    int readyAfter_ = 2;
    int headsetAfter_ = 2;
};

class SimAirohaTarget : public SimCommandFaults {
  public:
    explicit SimAirohaTarget(std::shared_ptr<SimAirohaDevice> device);

    void setRestart(SimRestart restart);
    // The next count chunks are echoed with a CRC that differs from theirs.
    void echoWrongCrcNext(int count = 1);

    // The images the device took whole and restarted into, by block number (header byte 0).
    std::map<int, std::vector<std::uint8_t>> images() const;
    int restarts() const;
    int chunksTaken() const;

  private:
    std::optional<SimCommandDevice::Answer> handle(std::span<const std::uint8_t> report);

    std::weak_ptr<SimAirohaDevice> device_;
    SimRestart restart_;
    std::vector<std::uint8_t> writing_;
    std::uint16_t runningCrc_ = 0;
    bool verified_ = false;
    std::map<int, std::vector<std::uint8_t>> images_;
    int restarts_ = 0;
    int chunks_ = 0;
    int wrongCrc_ = 0;
};

class SimQuovModuleTarget : public SimCommandFaults {
  public:
    // product: a headset with a command-form Quov module (SimProductKind::QuovCommand). The target takes over the
    // module's arrival after command 80 of the headset.
    explicit SimQuovModuleTarget(const SimProduct& product);

    // The version the module reports (major, minor, type, build, fifth).
    void setVersion(std::array<std::uint8_t, 5> version);
    // How long after command 80 the module is listed; nullopt: it never comes (first arrival / after its restart).
    void setArrival(std::optional<std::chrono::milliseconds> delay);
    void setArrivalAfterRestart(std::optional<std::chrono::milliseconds> delay);
    // The next count chunks arrive mangled: their check (90) fails and the chunk is not kept.
    void mangleNextChunks(int count = 1);

    // The image the module took whole and restarted into (empty before).
    std::vector<std::uint8_t> image() const;
    int restarts() const;
    int chunksTaken() const;
    int chunkChecks() const;
    int imageChecks() const;

    // The module's answer to a report (for a target in front of it that hands the module's commands on).
    std::optional<SimCommandDevice::Answer> answer(std::span<const std::uint8_t> report) { return handle(report); }

  private:
    std::optional<SimCommandDevice::Answer> handle(std::span<const std::uint8_t> report);
    bool checksChunks() const;

    std::weak_ptr<SimCommandDevice> module_;
    std::array<std::uint8_t, 5> version_{1, 0, 2, 1, 0};
    std::optional<std::chrono::milliseconds> arrival_ = std::chrono::milliseconds(0);
    std::optional<std::chrono::milliseconds> arrivalAfterRestart_ = std::chrono::milliseconds(0);
    bool restarted_ = false;
    std::vector<std::uint8_t> writing_;
    std::vector<std::uint8_t> pending_;  // the last chunk, until its check
    bool checkedForm_ = false;  // a chunk check came since the start: the image must pass the whole-image check
    std::vector<std::uint8_t> plain_;  // every chunk since the start, as a host of the plain form sends them
    bool mangled_ = false;
    std::uint16_t runningCrc_ = 0;
    bool verified_ = false;
    std::vector<std::uint8_t> image_;
    int restarts_ = 0;
    int chunks_ = 0;
    int chunkChecks_ = 0;
    int imageChecks_ = 0;
    int mangle_ = 0;
};

class SimQuovModule65Target : public SimCommandFaults {
  public:
    // product: a headset with a 65-byte Quov module (SimProductKind::QuovModule65). The target takes over the
    // module's arrival after command 15 of the headset.
    explicit SimQuovModule65Target(const SimProduct& product);

    void setRestart(SimRestart restart);
    // How long after command 15 an absent module is listed; nullopt: it never comes.
    void setArrival(std::optional<std::chrono::milliseconds> delay);

    // The image the module took whole and restarted into (empty before).
    std::vector<std::uint8_t> image() const;
    int restarts() const;
    int chunksTaken() const;

  private:
    std::optional<SimCommandDevice::Answer> handle(std::span<const std::uint8_t> report);

    std::weak_ptr<SimCommandDevice> module_;
    SimRestart restart_;
    std::optional<std::chrono::milliseconds> arrival_ = std::chrono::milliseconds(0);
    std::optional<std::vector<std::uint8_t>> writing_;  // between start and end
    std::vector<std::uint8_t> closed_;
    std::vector<std::uint8_t> image_;
    int restarts_ = 0;
    int chunks_ = 0;
};

}  // namespace zt::sim
