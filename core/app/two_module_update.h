#pragma once
// The firmware update of the two-module CAN unit (0x5345): two Bluetooth modules, a rider and a passenger module,
// each a HID interface of its own (0x5345 or 0x5346), and a CAN controller (an STM32F1 with 128 KB of flash) that
// the rider module switches into its boot loader and that a flash loader reaches through the unit's USB serial
// bridge. The container's block 0 is the modules' Bluetooth image, block 1 the CAN controller's image.
//
// The sequence: the CAN image as a file into a private folder made for the run; both modules found, held and
// asked which one is the rider; the CAN controller into its boot loader and flashed by the loader; the modules
// found again, the CAN controller restarted, the Bluetooth image written into module 0 and then module 1; the
// modules restarted and found once more. Success leaves the record in its transfer state at 88 %: the finish
// timer completes the update once the unit is back.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/transfer_thread.h"
#include "core/firmware/firmware_status.h"
#include "platform/clock.h"
#include "platform/flash_loader.h"
#include "platform/hid.h"
#include "platform/serial_ports.h"

namespace zt::app {

// The CAN step's program settings.
struct CanLoaderSettings {
    std::uint16_t bridgeVendorId = 0x0403;  // an FTDI FT232R by default
    std::uint16_t bridgeProductId = 0x6001;
    // The loader as configured, or as found on PATH at start; empty when there is none.
    std::string loaderPath;
    int timeLimitSeconds = 180;
};
// The two-module unit's run folder in the data folder: this prefix and six characters. The program's name in it
// tells the folder from one of the user's (earlier versions named it ".can-unit-run-XXXXXX", which a user's
// ".can-unit-run-backup" also fits: such a folder is left alone).
inline constexpr const char* kRunFolderPrefix = ".zarn-tessivar-can-unit-run-";
bool IsRunFolderName(std::string_view name);
// At start: removes from the data folder what ended runs left there (the file writers' temporary files and the
// run folders) and no run still going holds. Returns how many were removed.
int RemoveDataFolderLeftovers(const std::filesystem::path& dataFolder);

// The progress tick gives the CAN step this long beyond the loader's own limit before it ends the update.
inline constexpr int kCanStepWatchdogMarginSeconds = 30;

// The text the last loader run left: its start line and its whole output, kept until the next run.
class LoaderOutputText {
  public:
    void Set(std::string text);
    std::string Get() const;

  private:
    mutable std::mutex mutex_;
    std::string text_;
};

// The two module handles of one run, in the order the system lists the interfaces, and where each sits on USB.
struct QebraskModules {
    std::array<platform::HidHandle, 2> handles;
    std::array<std::string, 2> paths;
    void Close();
    bool BothOpen() const { return handles[0] && handles[1]; }
};
// Opens the first wanted (1 or 2) interfaces of the maker's vendor with product id 0x5345 or 0x5346 on the vendor
// collection (usage page 0xFF00, usage 1); one that cannot be opened is passed over. What the modules held before
// is closed first. True when the wanted count is open.
bool OpenQebraskModuleHandles(platform::IHid& hid, std::uint16_t vendorId, QebraskModules& modules, int wanted = 2);

struct TwoModuleLinks {
    platform::IHid& hid;
    platform::ISerialPorts& serialPorts;
    platform::IFlashLoader& loader;
    platform::IClock& clock;
    std::uint16_t makerVendorId;
    CanLoaderSettings settings;
    std::filesystem::path dataFolder;  // the run's private folder is made below it
    std::atomic<int>* riderIndex;  // kept from one update to the next
    // The CAN-updated flag goes into both pages' records.
    firmware::CFirmwareStatus* updateStatus;
    firmware::CFirmwareStatus* restoreStatus;
    LoaderOutputText* loaderOutput;
};

// The loader's arguments for the CAN image and the bridge's port: write, verify, and start the new firmware at the
// start of flash.
std::vector<std::string> CanLoaderArguments(const std::string& image, const std::string& port);

// The loader run: whether the CAN controller took the image (the loader ended by itself with status 0 after it
// reported the write verified and done), and its output after a start line "[SUCCESS]\r\n" when it did,
// "[FAIL]\r\n" otherwise.
struct LoaderRun {
    bool flashed = false;
    bool stopped = false;
    std::string text;
};
LoaderRun RunLoaderProcess(platform::IFlashLoader& loader, const std::filesystem::path& program,
                           const std::vector<std::string>& arguments, int timeLimitSeconds,
                           const std::atomic<bool>* stop);
// Whether a loader output reports the image written, verified and done.
bool LoaderReportsSuccess(const std::string& output);

// The CAN step: the bridge's port, the loader run, the CAN-updated flag. Empty code on success.
struct CanFlash {
    bool stopped = false;
    std::string code;  // "[23]" no port, "[24]" no bridge (or more than one), "[25]" the loader
    std::string (*detail)(int nLanguage) = nullptr;
};
CanFlash FlashCanModule(TwoModuleLinks& links, const QebraskModules& modules, const std::filesystem::path& canImage,
                        firmware::CFirmwareStatus& status, const std::atomic<bool>* stop);

// The transfer of the two-module unit's thread.
TransferBody MakeTwoModuleBody(TwoModuleLinks links);

}  // namespace zt::app
