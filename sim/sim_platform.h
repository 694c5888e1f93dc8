#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/flash_loader_spawn.h"
#include "platform/platform.h"
#include "sim/product_firmware.h"
#include "sim/sim_dfu_channel.h"
#include "sim/sim_usb_bus.h"
#include "sim/virtual_clock.h"

namespace zt::sim {

// A time zone a test sets.
class FakeTimeZone final : public platform::ITimeZone {
  public:
    explicit FakeTimeZone(platform::TimeZoneInfo info = {0, "UTC"}) : info_(std::move(info)) {}
    platform::TimeZoneInfo current() override;
    void set(platform::TimeZoneInfo info);

  private:
    std::mutex mutex_;
    platform::TimeZoneInfo info_;
};

// A shell that opens nothing: it records the addresses it would open (those isOpenableUrl accepts) and reports
// each outcome before openUrl returns. By default every address opens; a test makes it fail as a desktop without
// a browser does (the opener starts and reports failure) or as one without the opener (it cannot be started).
class FakeShell final : public platform::IShell {
  public:
    enum class Behaviour { Opens, OpenerFails, OpenerMissing };

    using IShell::openUrl;
    bool openUrl(const std::string& url, OpenOutcome outcome) override;
    std::vector<std::string> opened() const;
    void setBehaviour(Behaviour behaviour);

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> opened_;
    Behaviour behaviour_ = Behaviour::Opens;
};

// Removable drives a test mounts: each is a folder that stands for the drive's root.
class FakeRemovableDrives final : public platform::IRemovableDrives {
  public:
    std::vector<std::filesystem::path> mountPoints() override;
    void mount(std::filesystem::path root);
    void unmountAll();
    void unmount(const std::filesystem::path& root);

  private:
    std::mutex mutex_;
    std::vector<std::filesystem::path> roots_;
};

// USB serial bridges a test plugs in, and where the simulated HID interfaces sit on the bus.
class FakeSerialPorts final : public platform::ISerialPorts {
  public:
    void addBridge(std::uint16_t vendorId, std::uint16_t productId, platform::UsbSerialBridge bridge);
    void setHidLocation(std::string hidPath, platform::UsbLocation location);

    std::vector<platform::UsbSerialBridge> bridges(std::uint16_t vendorId, std::uint16_t productId) override;
    std::optional<platform::UsbLocation> locationOfHid(const std::string& hidPath) override;

  private:
    struct Entry {
        std::uint16_t vendorId;
        std::uint16_t productId;
        platform::UsbSerialBridge bridge;
    };
    std::mutex mutex_;
    std::vector<Entry> bridges_;
    std::map<std::string, platform::UsbLocation> locations_;
};

// An HTTPS client that reaches no server: every address fails as not opened. Tests that need a server give the
// platform a client aimed at the loopback test server.
class OfflineHttpsClient final : public platform::IHttpsClient {
  public:
    platform::HttpsResult get(const platform::HttpsRequest& request) override;
};

// The simulated outside world: a clock, the simulated USB bus behind both the HID and the USB-list interface, the
// chip vendor's DFU channel with its simulated units, removable drives, a fake time zone and a fake shell.
class SimPlatform {
  public:
    enum class ClockKind {
        Virtual,  // tests: a VirtualClock in automatic advance
        Steady,  // an interactive run: real time
    };

    explicit SimPlatform(ClockKind clockKind = ClockKind::Virtual);
    SimPlatform(const SimPlatform&) = delete;
    SimPlatform& operator=(const SimPlatform&) = delete;

    platform::Platform platform();

    platform::IClock& clock() { return *clock_; }
    // nullptr with the steady clock.
    VirtualClock* virtualClock() { return virtualClock_; }
    SimUsbBus& bus() { return *bus_; }
    SimDfuChannel& dfu() { return dfu_; }
    FakeRemovableDrives& removableDrives() { return drives_; }
    FakeSerialPorts& serialPorts() { return serialPorts_; }
    // The loader runs as a real process: the stand-in program behind a simulated bridge port.
    platform::IFlashLoader& flashLoader() { return flashLoader_; }
    FakeTimeZone& timeZone() { return timeZone_; }
    FakeShell& shell() { return shell_; }
    // The client platform() hands out from now on (the offline one by default).
    void setHttps(platform::IHttpsClient& https) { https_ = &https; }

  private:
    std::unique_ptr<platform::IClock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    std::unique_ptr<SimUsbBus> bus_;
    SimDfuChannel dfu_;
    FakeRemovableDrives drives_;
    FakeSerialPorts serialPorts_;
    platform::SpawnedFlashLoader flashLoader_;
    FakeTimeZone timeZone_;
    FakeShell shell_;
    OfflineHttpsClient offline_;
    platform::IHttpsClient* https_ = &offline_;
};

// The environment variable that makes the program run on the simulator instead of the real bus; it names the
// product id of the simulated device in hex ("0x4D10" or "4D10"), optionally followed by "@" and the firmware
// version it reports ("0x3110@2.1").
constexpr const char* kSimulateEnvironmentVariable = "ZARN_TESSIVAR_SIMULATE";

// The product id named by text: 1 to 4 hex digits, optionally after "0x"; nothing for a missing, malformed or
// zero id.
std::optional<std::uint16_t> parseSimulatedProductId(const char* text);

// What the variable asks for: a product id and the firmware, by default the product's newest (NewestFirmwareOf).
struct SimulatedDevice {
    std::uint16_t productId = 0;
    SimFirmware firmware;
};
// "<id>" or "<id>@<major>.<minor>"; nothing when either part is malformed.
std::optional<SimulatedDevice> parseSimulatedDevice(const char* text);

// A simulation in real time with one product of the vendor and product id (see addSimulatedProduct): its USB
// devices and HID interfaces answer as the product's family does, so that a recognition finds and reads it.
std::unique_ptr<SimPlatform> makeInteractiveSimulation(std::uint16_t productId, std::uint16_t vendorId);

}  // namespace zt::sim
