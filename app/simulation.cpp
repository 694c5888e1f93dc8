#include "app/simulation.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <string>
#include <string_view>

#include "core/device/device_data.h"
#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_version.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/app/firmware_restore.h"
#include "core/app/update_index.h"
#include "core/app/update_session.h"
#include "core/support/files.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition.h"
#include "core/settings/setting_rows.h"
#include "sim/dfu_scenarios.h"
#include "sim/hid_products.h"
#include "sim/virtual_clock.h"

namespace zt::simulation {

namespace {

// The recognition that loads the defaults shows nothing and goes nowhere.
class NoWindow final : public app::IMainWindow {
  public:
    void ShowStatus(const std::string&, bool) override {}
    void RefreshControls() override {}
    int ShowMessageBox(const app::MessageBoxRequest&) override { return app::IDOK; }
    void PostCommand(int) override {}
    void PostCall(std::function<void()>) override {}
    void GoToPage(int) override {}
    void EnterPage(int, bool) override {}
    void OpenMailTo(const std::string&) override {}
};

class NoPage final : public link::IRecognitionPage {
  public:
    void ShowInstructionPage() override {}
    void ResetPage(int) override {}
    void KillDualDeviceTimer() override {}
};

constexpr std::string_view kDriveFolderPrefix = "zarn-tessivar-drive-";

// The user's runtime folder when there is one (emptied at log-out), else the temporary folder.
std::filesystem::path driveFolderBase() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    std::filesystem::path base = runtime && *runtime ? std::filesystem::path(runtime) : std::filesystem::path();
    if (base.empty() || !std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path(error);
    return base;
}

// A folder named after this run's process and held by it, so that a later run can tell it from the folders of runs
// still going.
void makeDriveFolder(support::HeldFolder& folder) {
    const std::filesystem::path base = driveFolderBase();
    RemoveDriveFoldersOfEndedRuns(base);
    (void)folder.Make(base, std::string(kDriveFolderPrefix) + std::to_string(::getpid()) + "-");
}

// "<prefix><pid>-<six characters>"; a folder of another form is not this program's to remove.
bool isDriveFolderName(std::string_view name) {
    if (!name.starts_with(kDriveFolderPrefix)) return false;
    const std::string_view rest = name.substr(kDriveFolderPrefix.size());
    const auto dash = rest.find('-');
    if (dash == 0 || dash > 9 || dash == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(0, dash);
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           support::IsHeldFolderName(rest, rest.substr(0, dash + 1));
}

// The camera 0x3020 reports the firmware its unit is made with, whatever was asked for.
sim::SimulatedDevice CameraReports(sim::SimulatedDevice device) {
    if (device.productId == 0x3020) device.firmware = {1, 2};
    return device;
}

std::string hexId(std::uint16_t id) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(id));
    return text;
}

// Whether the program's recognition looks for productId anywhere: on the HID search's list, as the two modules of
// 0x5345 (found by the search for a unit of two interfaces, which looks for nothing else) or on the chip vendor's
// DFU channel.
bool onARoad(std::uint16_t productId) {
    return productId == 0x5345 || link::GetHidTreatment(productId) != link::HidTreatment::None ||
           link::IsProvisionableProductId(productId);
}

// The product the HID search reports productId as, when that is another one: recognition, the server's offer and
// the file check then all go by that product.
std::optional<std::uint16_t> takenFor(std::uint16_t productId) {
    if (link::GetHidTreatment(productId) == link::HidTreatment::None) return std::nullopt;
    const int reported = link::NormaliseHidProductId(productId);
    if (reported == productId) return std::nullopt;
    return static_cast<std::uint16_t>(reported);
}

}  // namespace

bool CanSimulate(std::uint16_t productId) {
    return device::FindProduct(productId) != nullptr && onARoad(productId) && !takenFor(productId);
}

std::vector<std::uint16_t> UnsimulatedProducts() {
    std::vector<std::uint16_t> ids;
    for (const device::ProductInfo& product : device::Products())
        if (!CanSimulate(product.id)) ids.push_back(product.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string CannotSimulateLine(std::uint16_t productId) {
    std::string line = "cannot simulate " + hexId(productId) + ": ";
    if (device::FindProduct(productId) == nullptr) return line + "it is no product of the program's catalogue";
    if (const std::optional<std::uint16_t> other = takenFor(productId))
        return line + "the program's recognition takes it for " + hexId(*other) + "; simulate " + hexId(*other) +
               " to see what the program does with it";
    line += "the program's recognition looks for it on no road (neither the HID search nor the chip vendor's DFU "
            "channel takes it), and the same holds for";
    for (const std::uint16_t id : UnsimulatedProducts())
        if (id != productId && !onARoad(id)) line += " " + hexId(id);
    return line;
}

int RemoveDriveFoldersOfEndedRuns(const std::filesystem::path& base) {
    const support::LeftoverKind kinds[] = {{true, isDriveFolderName}};
    return support::RemoveLeftoversOfEndedRuns(base, kinds);
}

SimulatedParts AddSimulatedDevice(sim::SimPlatform& sim, std::uint16_t vendorId, const sim::SimulatedDevice& device,
                                  const UpdateTargetOptions& options) {
    const std::uint16_t id = device.productId;
    SimulatedParts parts;
    // Named as the product is, as the units of the DFU channel are: the name the window shows for it.
    const std::string name = device::GetProductName(id, false);
    if (!link::IsProvisionableProductId(id)) {
        parts.hid = AddHidProductWithTargets(sim, vendorId, id, device.firmware, name, options);
        if (device::GetUpdatePath(id) == device::UpdatePath::DfuModeThenDfu)
            AddDfuModeBehaviour(sim, vendorId, *parts.hid, name, device.firmware);
    } else if (id == 0x5310) {
        // Both modules run the firmware asked for.
        sim::SimDfuIdentity runs;
        runs.firmware = std::array<std::uint8_t, 4>{
            static_cast<std::uint8_t>(device.firmware.major * 10 + device.firmware.minor), 0, 0, 0};
        for (auto& unit : sim::plugTwoModuleUnit(sim, vendorId, true)) {
            sim::loadIdentity(*unit, runs);
            parts.units.push_back(unit);
        }
    } else if (id == 0x3020) {
        std::optional<std::filesystem::path> drive;
        if (!options.workFolder.empty()) drive = options.workFolder;
        parts.units.push_back(sim::plugCamera(sim, vendorId, drive, app::kJorvaDriveImageName));
    } else {
        parts.units.push_back(
            sim::plugApplicationUnit(sim, vendorId, id, device.firmware.major, device.firmware.minor, name));
    }
    // A unit comes back from an update with the version of the file it took.
    for (const auto& unit : parts.units) {
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.firmwareOfDownload = [id](const std::vector<std::uint8_t>& downloaded) {
            return FirmwareKeyOfDownload(id, downloaded);
        };
        unit->setUpdatePlan(std::move(plan));
    }
    return parts;
}

bool WriteUpdateFile(const sim::SimulatedDevice& device, const std::filesystem::path& path, std::string* error) {
    // Newer than what the simulation of the same ask runs, which is not always what was asked.
    const sim::SimFirmware newer = NextFirmware(CameraReports(device).firmware);
    const std::vector<std::uint8_t> bytes = BuildUpdateFile(device.productId, newer);
    if (bytes.empty()) {
        if (error) *error = "the simulator writes no firmware file for " + hexId(device.productId);
        return false;
    }
    std::string why;
    if (!support::writeFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                      &why)) {
        if (error) *error = path.string() + ": " + why;
        return false;
    }
    return true;
}

namespace {

// A version as the server's lists write it: "major.minor", or type.build.major.minor for the camera 0x3020.
std::string listVersion(std::uint16_t productId, sim::SimFirmware firmware) {
    const std::string version = std::to_string(firmware.major) + "." + std::to_string(firmware.minor);
    return productId == 0x3020 ? "0.0." + version : version;
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

void FillSimulatedServer(sim::SimulatedServer& server, const sim::SimulatedDevice& device) {
    const std::uint16_t id = device.productId;
    const std::string product = device::GetProductName(id, true);
    const sim::SimFirmware newer = NextFirmware(device.firmware);
    const std::string folder = "/zarnvessil/";
    const std::string latest = "fw/" + UpdateFileName(id, newer);
    const std::string earlier = "rev/" + UpdateFileName(id, device.firmware);
    server.setFile(folder + "Firmware", product + ":v" + listVersion(id, newer) + ":" + latest + "\n");
    server.setFile(folder + app::kRevisionListName, product + ":v" + listVersion(id, device.firmware) + ":" + earlier + "\n");
    server.setFile(folder + latest, bytesText(BuildUpdateFile(id, newer)));
    server.setFile(folder + earlier, bytesText(BuildUpdateFile(id, device.firmware)));
    // The program's own update index names this program's version: there is no newer one to offer.
    const std::string program = app::kUpdateProductKey;
    server.setFile(folder + "x64/" + app::kUpdateIndexName, program + ":v" + std::to_string(app::kProgramMajor) + "." +
                                                std::to_string(app::kProgramMinor) + ":ZarnTessivarSetup.exe\n" +
                                                program + ":" + std::to_string(app::kProgramBuild) + "\n");
}

void MakeDeviceVanishDuringUpdate(SimulatedParts& parts) {
    // The third chunk of a transfer is the last one the device takes.
    constexpr int kChunksBeforeVanishing = 3;
    if (parts.hid) {
        SimulatedHidProduct& hid = *parts.hid;
        if (hid.airoha && hid.product.airoha) hid.airoha->setRestart({std::nullopt});
        if (hid.product.main) {
            std::weak_ptr<sim::SimCommandDevice> main = hid.product.main;
            auto chunks = std::make_shared<int>(0);
            hid.product.main->setAfterCommand(link::COMMAND_DATA_CHUNK, [main, chunks] {
                if (++*chunks != kChunksBeforeVanishing) return;
                if (auto device = main.lock()) device->unplug();
            });
        }
    }
    for (const auto& unit : parts.units) {
        sim::SimDfuUpdatePlan plan = unit->updatePlan();
        plan.fault = sim::SimDfuFaultPlan{sim::SimDfuStage::kReconnect, sim::SimDfuFault::kNeverBack, 0, 0};
        unit->setUpdatePlan(std::move(plan));
    }
}

bool LoadProductDefaults(sim::SimPlatform& sim, std::uint16_t vendorId, std::uint16_t productId,
                         sim::SimFirmware firmware) {
    device::CDeviceData defaults;
    defaults.m_nProductId = productId;
    defaults.m_nFwMajor = firmware.major;
    defaults.m_nFwMinor = firmware.minor;
    defaults.SetupCapabilities(productId, firmware.major, firmware.minor);
    // What the device keeps itself (its language, its channel, its speakers) has no factory default; a device
    // holds one of the values its row offers, here the first.
    settings::LayoutContext layoutContext;
    layoutContext.productId = productId;
    layoutContext.recognized = &defaults;
    if (const settings::Layout* layout = settings::FindLayout(layoutContext)) {
        for (const settings::RowDef& row : layout->rows) {
            if (row.cell != settings::CellKind::kCombo) continue;
            const std::string items = settings::ComboItemsText(row, 0, defaults);
            const int count = static_cast<int>(std::count(items.begin(), items.end(), '\n')) + 1;
            const int index = settings::ComboIndexFor(row, defaults);
            if (index < 0 || index >= count) settings::StoreComboChoice(row, 0, defaults);
        }
    }

    app::TovixState state;
    state.m_nPage = 2;
    state.m_nProductId = productId;
    NoWindow window;
    NoPage page;
    // The module waits and retries of the recognition pass in no time.
    sim::VirtualClock clock;
    link::DfuChannelRoad dfu(sim.dfu(), sim.bus(), sim.removableDrives());
    link::RecognitionContext context{state, window, page, sim.bus(), clock, dfu, vendorId, {}, {}};
    const int result = link::RecognizeDevice(context, 0, &defaults, 0);
    state.CloseDeviceHandles();
    return result == link::kRecognized || result == link::kRecognizedDfu;
}

Simulation::Simulation(const sim::SimulatedDevice& device, std::uint16_t vendorId, SimulationOptions options)
    : device_(CameraReports(device)),
      platform_(std::make_unique<sim::SimPlatform>(options.clock)) {
    // The folder of what stands for hardware on files: the cameras' cards, the two-module unit's serial port.
    makeDriveFolder(drive_);
    UpdateTargetOptions targets;
    targets.restartDelay = options.restartDelay;
    targets.workFolder = drive_.path();
    parts_ = AddSimulatedDevice(*platform_, vendorId, device_, targets);
    LoadProductDefaults(*platform_, vendorId, device_.productId, device_.firmware);
    if (options.vanishDuringUpdate) MakeDeviceVanishDuringUpdate(parts_);
    server_ = std::make_unique<sim::SimulatedServer>(platform_->clock());
    FillSimulatedServer(*server_, device_);
    platform_->setHttps(*server_);
}

Simulation::~Simulation() {
    // The world goes first; the targets its devices answered through go with the parts after it.
    server_.reset();
    platform_.reset();
    parts_ = {};
    drive_.Remove();
}

}  // namespace zt::simulation
