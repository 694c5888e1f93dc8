#include "app/simulated_firmware.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <system_error>

#include "app/firmware_files.h"
#include "core/app/camera_firmware.h"
#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_version.h"
#include "core/link/hid_transport.h"
#include "sim/dfu_scenarios.h"

namespace zt::simulation {

namespace {

using device::UpdatePath;

// The camera's version on its card before an update, and the one an image brings.
constexpr const char* kCameraVersion = "1.0";
constexpr const char* kCameraVersionOfImage = "2.0";
// The version of the chip or module behind a headset that a file brings (major, minor, type, third, build).
constexpr std::array<std::uint8_t, 5> kChipVersion{3, 3, 0, 0, 1};
constexpr std::array<std::uint8_t, 5> kModule65Version{2, 4, 1, 0, 0};
constexpr std::array<std::uint8_t, 5> kQuovModuleVersion{1, 1, 4, 2, 0};

std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

// An image of the 1023-byte form that boots into major.minor.
std::vector<std::uint8_t> blockImage(sim::SimFirmware firmware, std::size_t size, std::uint8_t seed = 0) {
    return sim::MakeSimFirmwareImage({byteOf(firmware.major), byteOf(firmware.minor), 0, 0}, size, seed);
}
// An Airoha image of block number b that reports the five version bytes after the restart.
std::vector<std::uint8_t> airohaImage(int b, std::array<std::uint8_t, 5> version, std::size_t size) {
    return sim::MakeSimFirmwareImage({byteOf(b), version[0], version[1], version[2], version[3], version[4]}, size,
                                     byteOf(b));
}
std::vector<std::uint8_t> moduleImage(std::array<std::uint8_t, 5> version, std::size_t size, std::uint8_t seed) {
    return sim::MakeSimFirmwareImage({version.begin(), version.end()}, size, seed);
}

// The version a block names: major, minor, type, third number, build.
std::array<std::int32_t, 5> named(sim::SimFirmware firmware, int type = 0) {
    return {firmware.major, firmware.minor, type, 0, 0};
}

bool hasCamera(std::uint16_t productId) { return app::FindCameraImageFiles(productId) != nullptr; }

// The camera block of a camera headset: its image and the version the camera shows after taking it.
ContainerImage cameraBlock(int type, int id) {
    ContainerImage camera{type, id, testImage(3000, 0x5C), {}};
    camera.version = {2, 0, 0, 0, 0};
    return camera;
}

// The images of a container of the product's transfer path.
std::vector<ContainerImage> containerImages(std::uint16_t productId, sim::SimFirmware firmware) {
    const sim::SimProductKind kind = sim::GetSimProductKind(productId);
    const bool twoSides = kind == sim::SimProductKind::Pair || kind == sim::SimProductKind::TwoInterfaces;
    switch (device::GetUpdatePath(productId)) {
        case UpdatePath::Versioned:
        case UpdatePath::Plain:
        case UpdatePath::DownloadMode: {
            std::vector<ContainerImage> images{{0, 1, blockImage(firmware, 2100, 1), named(firmware)}};
            // The second interface takes the blocks of type 1.
            if (twoSides) images.push_back({1, 2, blockImage(firmware, 400, 2), {}});
            return images;
        }
        case UpdatePath::Qcc: return {{0, 0, blockImage(firmware, 1020, 1), named(firmware)}};
        case UpdatePath::Airoha: {
            const std::array<std::uint8_t, 5> version{byteOf(firmware.major), byteOf(firmware.minor), 0, 0, 0};
            return {{0, 1, airohaImage(0, version, 300), named(firmware)}};
        }
        case UpdatePath::AirohaQcc:
            return {{0, 0, blockImage(firmware, 1020, 1), named(firmware)}, {5, 0, airohaImage(0, kChipVersion, 130), {}}};
        case UpdatePath::AirohaQuov:
            return {{0, 3, blockImage(firmware, 1500, 1), named(firmware)},
                    {1, 4, blockImage({9, 9}, 40, 2), {}},
                    {2, 0, airohaImage(0, kChipVersion, 130), {}}};
        case UpdatePath::QccQuov:
            return {{0, 0, blockImage(firmware, 1019, 1), named(firmware)},
                    {1, 0, moduleImage(kModule65Version, 62, 7), {}}};
        case UpdatePath::Quov:
            return {{0, 3, blockImage(firmware, 1500, 1), named(firmware)},
                    {1, 4, blockImage({9, 9}, 40, 2), {}},
                    {2, 0, moduleImage(kQuovModuleVersion, 59, 3), {}}};
        case UpdatePath::KuzmarlFamily: {
            std::vector<ContainerImage> images{{0, 3, blockImage(firmware, 1500, 1), named(firmware)},
                                               {1, 4, blockImage({9, 9}, 40, 2), {}}};
            // The camera models carry the camera's image before the module's and the voice chip's.
            if (device::ProductHas(productId, device::kKuzmarlCamera)) images.push_back(cameraBlock(2, 0));
            const int next = static_cast<int>(images.size());
            images.push_back({next, 0, moduleImage(kQuovModuleVersion, 59, 3), {}});
            images.push_back({next + 1, 0, sim::MakeSimFirmwareImage({7, 7, 7}, 130, 5), {}});
            return images;
        }
        case UpdatePath::CameraGroup: {
            // The voice prompts go to the headset as a block of their own, which checks as every image it takes.
            std::vector<ContainerImage> images{{0, 0x11, blockImage(firmware, 1500, 1), named(firmware)},
                                               {2, 0x12, sim::MakeSimFirmwareImage({0xA5}, 300, 0xA5), {}}};
            if (hasCamera(productId)) images.push_back(cameraBlock(3, 0x13));
            return images;
        }
        case UpdatePath::Qebrask: {
            // The modules report their type as 2; the CAN controller's image is Intel HEX text.
            const std::string hex = ":020000040800F2\n:0400000001020304F2\n:00000001FF\n";
            return {{0, 0x21, blockImage(firmware, 2500, 1), named(firmware, 2)},
                    {1, 0, std::vector<std::uint8_t>(hex.begin(), hex.end()), {}}};
        }
        case UpdatePath::DfuModeThenDfu:
        case UpdatePath::Dfu: break;
    }
    return {};
}

// The BCD device release of a DFU file's suffix: major in the upper byte's two digits, minor in the third.
std::uint16_t releaseOf(sim::SimFirmware firmware) {
    const int major = firmware.major % 100;
    return static_cast<std::uint16_t>((major / 10) << 12 | (major % 10) << 8 | (firmware.minor % 10) << 4);
}

}  // namespace

std::optional<std::array<std::uint8_t, 4>> FirmwareKeyOfDownload(std::uint16_t productId,
                                                                 const std::vector<std::uint8_t>& downloaded) {
    const auto version = firmware::DfuFileFirmwareVersion(downloaded);
    if (!version) return std::nullopt;
    // The camera keeps major, minor, type and build from the top byte down; the others major x 10 + minor in
    // byte 0, the build in byte 2 and the type in byte 3.
    if (productId == 0x3020)
        return std::array<std::uint8_t, 4>{byteOf(version->build), byteOf(version->type), byteOf(version->minor),
                                           byteOf(version->major)};
    return std::array<std::uint8_t, 4>{byteOf(version->major * 10 + version->minor), 0, byteOf(version->build),
                                       byteOf(version->type)};
}

std::unique_ptr<SimulatedHidProduct> AddHidProductWithTargets(sim::SimPlatform& sim, std::uint16_t vendorId,
                                                              std::uint16_t productId, sim::SimFirmware firmware,
                                                              const std::string& name,
                                                              const UpdateTargetOptions& options) {
    auto hid = std::make_unique<SimulatedHidProduct>();
    const UpdatePath path = device::GetUpdatePath(productId);
    const bool work = !options.workFolder.empty();
    if (path == UpdatePath::Qebrask && work) {
        hid->canUnit = sim::plugCanUnit(sim, vendorId, options.workFolder);
        hid->product = hid->canUnit->modules;
    } else {
        hid->product = sim::addSimulatedProduct(sim.bus(), productId, vendorId);
    }
    sim::SimProduct& p = hid->product;
    sim::setSimulatedFirmware(p, firmware);
    sim::setSimulatedName(p, name);
    const sim::SimRestart restart{options.restartDelay};
    const sim::SimProductKind kind = sim::GetSimProductKind(productId);

    if (path == UpdatePath::Airoha) {
        hid->airoha = std::make_unique<sim::SimAirohaTarget>(p.airoha);
        hid->airoha->setRestart(restart);
        return hid;
    }
    if (path == UpdatePath::Dfu || path == UpdatePath::DfuModeThenDfu || !p.main) return hid;

    std::vector<std::shared_ptr<sim::SimCommandDevice>> interfaces{p.main};
    // Both halves of a pair, both interfaces of one device and both modules take blocks of their own.
    if (p.second && (kind == sim::SimProductKind::Pair || kind == sim::SimProductKind::TwoInterfaces ||
                     kind == sim::SimProductKind::TwoModule))
        interfaces.push_back(p.second);
    hid->blocks = std::make_unique<sim::SimBlockTarget>(interfaces);
    hid->blocks->setRestart(restart);
    // The headset status answers as the idle product does, however often it is asked (recognition asks too): set
    // on the press-and-hold models, whose update takes the button as pressed at once; clear on every other.
    hid->blocks->setHeadsetReadyAfterPolls(sim::SimHeadsetStatusNonZero(productId) ? 0 : 1 << 30);

    switch (path) {
        case UpdatePath::AirohaQcc:
        case UpdatePath::AirohaQuov:
        case UpdatePath::QccQuov:
            if (p.airohaModule) {
                hid->airoha = std::make_unique<sim::SimAirohaTarget>(p.airohaModule);
                hid->airoha->setRestart(restart);
            }
            if (kind == sim::SimProductKind::QuovModule65) {
                hid->module65 = std::make_unique<sim::SimQuovModule65Target>(p);
                hid->module65->setRestart(restart);
            }
            break;
        case UpdatePath::Quov:
            if (p.second) hid->quovModule = std::make_unique<sim::SimQuovModuleTarget>(p);
            break;
        case UpdatePath::KuzmarlFamily:
            if (p.second) {
                hid->quovModule = std::make_unique<sim::SimQuovModuleTarget>(p);
                hid->voiceChip = std::make_unique<sim::SimVoiceChipTarget>(p, *hid->quovModule);
            }
            break;
        default: break;
    }

    if (const app::CameraImageFiles* files = app::FindCameraImageFiles(productId); files && work) {
        const std::filesystem::path card = options.workFolder / "card";
        std::error_code ignored;
        std::filesystem::create_directories(card, ignored);
        hid->camera = sim::plugCamera(sim, *p.main,
                                      {card, files->versionFile, kCameraVersion, files->imageFile,
                                       kCameraVersionOfImage});
    }
    return hid;
}

void AddDfuModeBehaviour(sim::SimPlatform& sim, std::uint16_t vendorId, SimulatedHidProduct& hid,
                         const std::string& name, sim::SimFirmware firmware) {
    const std::uint16_t id = hid.product.productId;
    const auto dfuModeId = static_cast<std::uint16_t>(id + 1);
    const int device = hid.product.device;
    sim::SimPlatform* world = &sim;
    // What the hooks share: the unit of the last time the device was told, and the firmware it runs now. The
    // device holds its own hooks, so they hold it weakly.
    struct Shared {
        std::mutex mutex;
        std::shared_ptr<sim::SimDfuUnit> unit;
        sim::SimFirmware firmware;
    };
    auto shared = std::make_shared<Shared>();
    shared->firmware = firmware;
    std::weak_ptr<Shared> weak = shared;
    std::weak_ptr<sim::SimCommandDevice> main = hid.product.main;
    // Back in its application once the unit has restarted: on the HID bus with the firmware the unit took; the
    // unit stays on the channel, which reads the version it runs.
    auto backInApplication = [world, id, device, weak, main] {
        auto s = weak.lock();
        auto m = main.lock();
        if (!s || !m) return;
        std::shared_ptr<sim::SimDfuUnit> unit;
        {
            std::lock_guard lock(s->mutex);
            unit = s->unit;
        }
        const std::vector<std::uint8_t> key = unit ? unit->key(0x02A4) : std::vector<std::uint8_t>();
        if (key.empty()) return;
        const sim::SimFirmware now{key[0] / 10, key[0] % 10};
        {
            std::lock_guard lock(s->mutex);
            s->firmware = now;
        }
        sim::SimProduct product;
        product.productId = id;
        product.device = device;
        product.main = m;
        sim::setSimulatedFirmware(product, now);
        world->bus().replug(device);
    };
    hid.product.main->setAfterCommand(
        link::COMMAND_ENTER_DNLD_MODE, [world, vendorId, id, dfuModeId, device, name, weak, backInApplication] {
            auto s = weak.lock();
            if (!s) return;
            world->bus().unplug(device);
            std::shared_ptr<sim::SimDfuUnit> previous;
            sim::SimFirmware now;
            {
                std::lock_guard lock(s->mutex);
                previous = s->unit;
                now = s->firmware;
            }
            // The unit of an earlier update is the same device: it is gone from the channel and the bus.
            if (previous) {
                world->dfu().unplug(previous);
                previous->setProductId(0);
            }
            // The unit hands out copies of this hook: what it remembers lives beside it.
            auto inDfuMode = std::make_shared<std::atomic<bool>>(false);
            auto unit = sim::plugDfuUnit(*world, vendorId, dfuModeId,
                                         [dfuModeId, backInApplication, inDfuMode](std::uint16_t movedTo) {
                                             if (movedTo == (dfuModeId | 0x8000)) inDfuMode->store(true);
                                             if (movedTo != dfuModeId || !inDfuMode->exchange(false)) return;
                                             backInApplication();
                                         });
            sim::loadIdentity(*unit, sim::makeIdentity(id, name, now.major, now.minor));
            sim::SimDfuUpdatePlan plan = unit->updatePlan();
            plan.firmwareOfDownload = [id](const std::vector<std::uint8_t>& downloaded) {
                return FirmwareKeyOfDownload(id, downloaded);
            };
            unit->setUpdatePlan(std::move(plan));
            std::lock_guard lock(s->mutex);
            s->unit = unit;
        });
    // The hooks' shared state lives as long as the product's targets.
    hid.dfuModeState = shared;
}

std::vector<std::uint8_t> BuildUpdateFile(std::uint16_t productId, sim::SimFirmware firmware) {
    const UpdatePath path = device::GetUpdatePath(productId);
    if (path == UpdatePath::Dfu || path == UpdatePath::DfuModeThenDfu) {
        auto dfu = taggedDfuFile(productId, productId, 4096, 7, releaseOf(firmware));
        if (productId != 0x3020) return dfu;
        // The camera's container: its DFU file, then the camera's image that goes onto its drive.
        return buildContainer({"ZT SIMULATED FIRMWARE", productId, {{0, 0, std::move(dfu), {}},
                                                                    {0, 1, testImage(500, 0xCA), {}}}});
    }
    const std::vector<ContainerImage> images = containerImages(productId, firmware);
    if (images.empty()) return {};
    auto bytes = buildContainer({"ZT SIMULATED FIRMWARE", productId, images});
    // The QCC-based Quov headsets find their module's image where the header points.
    if (path == UpdatePath::QccQuov) PointHeaderAtItem(bytes, 1);
    return bytes;
}

std::string UpdateFileName(std::uint16_t productId, sim::SimFirmware firmware) {
    const UpdatePath path = device::GetUpdatePath(productId);
    const bool dfu = (path == UpdatePath::Dfu || path == UpdatePath::DfuModeThenDfu) && productId != 0x3020;
    char version[32];
    std::snprintf(version, sizeof version, "_v%d.%d%s", firmware.major, firmware.minor, dfu ? ".dfu" : ".img");
    return device::GetProductName(productId, true) + version;
}

sim::SimFirmware NextFirmware(sim::SimFirmware firmware) {
    if (firmware.minor < 9) return {firmware.major, firmware.minor + 1};
    return {firmware.major < 99 ? firmware.major + 1 : firmware.major, 0};
}

sim::SimFirmware PreviousFirmware(sim::SimFirmware firmware) {
    if (firmware.minor > 9) return {firmware.major, 9};
    if (firmware.minor > 0) return {firmware.major, firmware.minor - 1};
    return {firmware.major > 1 ? firmware.major - 1 : 1, firmware.major > 1 ? 9 : 0};
}

std::optional<std::filesystem::path> FindFakeFlashLoader(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "zt_fake_flash_loader", folder.parent_path() / "libexec" / "zarn-tessivar" / "zt_fake_flash_loader"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace zt::simulation
