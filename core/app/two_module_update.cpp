#include "core/app/two_module_update.h"

#include "core/app/transfer/hid_writers.h"
#include "core/device/update_products.h"
#include "core/link/can_bridge.h"
#include "core/link/hid_transport.h"
#include "core/support/files.h"
#include "core/support/leftovers.h"
#include "core/support/program_settings.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/update_texts.h"

namespace zt::app {

namespace {

namespace fs = std::filesystem;

constexpr int kModuleIds[] = {device::kTwoModuleProductId, device::kTwoModuleSecondModuleId};
constexpr std::uint16_t kVendorUsagePage = 0xFF00;
constexpr std::uint16_t kVendorUsage = 0x0001;
constexpr int kSearchTries = 20;
constexpr int kSearchPauseMs = 1000;
// After each module's hold; after the CAN controller was told to enter its boot loader, after the loader and
// after the controller's reset; while the modules restart with their new firmware.
constexpr int kHoldPauseMs = 1000;
constexpr int kLoaderSettlesMs = 2000;
constexpr int kRestartMs = 10000;
constexpr const char* kBluetoothImageName = "__qebrask_bluetooth_fw__.dfu";
constexpr const char* kCanImageName = "__qebrask_can_fw__.hex";
// Percent steps of the transfer: the loader has ended, a module has its Bluetooth image, the unit restarted.
constexpr int kPercentAfterLoader = 28;
constexpr int kPercentAfterModule = 75;
constexpr int kPercentAtTheEnd = 88;

// The run's private folder below the data folder (mode 0700, made anew, held by the run), removed with its files
// at every end; a killed run's folder is removed at the next start (RemoveDataFolderLeftovers).
class RunFolder {
  public:
    explicit RunFolder(const fs::path& parent) {
        std::string why;
        if (!support::ensureFolder(parent, &why) || !folder_.Make(parent, kRunFolderPrefix, &why)) error_ = why;
    }
    void Remove() { folder_.Remove(); }
    const fs::path& path() const { return folder_.path(); }
    const std::string& error() const { return error_; }

  private:
    support::HeldFolder folder_;
    std::string error_;
};

bool Command(platform::IHidDevice* device, std::uint8_t command, link::StatusResponse* answer = nullptr) {
    const link::CommandReport report = link::MakeCommandReport(command);
    link::StatusResponse response{};
    const bool ok = link::ExecuteHidCommand(device, report, response);
    if (answer) *answer = response;
    return ok;
}

struct Failure {
    std::string code;
    std::string (*detail)(int) = text::GetTextCannotGetStatus;
    int kind = firmware::kFailed;
};

TransferOutcome Failed(const Failure& f) {
    TransferOutcome out;
    out.detail = f.detail;
    out.code = f.code;
    out.failureKind = f.kind;
    return out;
}

class TwoModuleRun {
  public:
    TwoModuleRun(TwoModuleLinks& links, TransferJob& job) : l_(links), job_(job), status_(*job.status) {}

    TransferOutcome Run();

  private:
    // The steps of a run: nothing while the run goes on, else how it ends.
    using Step = std::optional<TransferOutcome>;
    Step WriteImageFiles(const RunFolder& folder, const firmware::ContainerEntry& bluetooth,
                         const firmware::ContainerEntry& can);
    Step FlashCanController(const fs::path& canImage);
    Step HoldAfterTheLoader(RunFolder& folder);
    Step WriteBluetoothImage(const firmware::ContainerEntry& bluetooth);
    Step Restart();
    // A stopped run ends with no texts: the one who stopped it wrote them.
    static TransferOutcome StoppedRun() { return {}; }
    TransferOutcome StoppedOr(const Failure& f) const { return Stopped() ? StoppedRun() : Failed(f); }

    bool Wait(int ms) { return WaitUnlessStopped(l_.clock, *job_.stop, ms); }
    bool Stopped() const { return job_.stop->load(); }
    platform::IHidDevice* Module(int i) { return modules_.handles[static_cast<std::size_t>(i)].get(); }
    platform::IHidDevice* Rider() { return Module(l_.riderIndex->load() == 1 ? 1 : 0); }

    bool Search() {
        for (int attempt = 0; attempt < kSearchTries; ++attempt) {
            if (OpenQebraskModuleHandles(l_.hid, l_.makerVendorId, modules_)) return true;
            if (!Wait(kSearchPauseMs)) return false;
        }
        return false;
    }
    bool HoldBoth(const char* failFirst, const char* failSecond, Failure& failure) {
        for (int i = 0; i < 2; ++i) {
            const bool ok = Command(Module(i), link::COMMAND_USB_HOLD);
            support::Trace(support::TraceArea::Update, "COMMAND_USB_HOLD module %d %s", i, ok ? "OK" : "FAIL");
            if (!ok && failFirst) {
                failure.code = i == 0 ? failFirst : failSecond;
                return false;
            }
            if (!Wait(kHoldPauseMs)) return false;
        }
        return true;
    }
    // Which module is the rider: a module that answers with a nonzero role byte; one whose exchange fails says
    // nothing and leaves the index as it was.
    void LearnRoles() {
        for (int i = 0; i < 2; ++i) {
            link::StatusResponse answer{};
            if (!Command(Module(i), link::COMMAND_USB_MODULE_ID, &answer)) {
                support::Trace(support::TraceArea::Update, "COMMAND_USB_MODULE_ID module %d FAIL", i);
                continue;
            }
            if (answer[3] != 0) l_.riderIndex->store(i);
        }
        support::Trace(support::TraceArea::Update, "rider module %d", l_.riderIndex->load());
    }
    bool WriteImage(int module, const firmware::ContainerEntry& image, Failure& failure);
    void Percent(int value, bool onlyWhenAbove = false) {
        status_.Update([&](firmware::FirmwareStatusFields& f) {
            if (f.m_bDone) return;
            if (!onlyWhenAbove || f.m_nPercent > value - 1) f.m_nPercent = value;
        });
    }

    TwoModuleLinks& l_;
    TransferJob& job_;
    firmware::CFirmwareStatus& status_;
    QebraskModules modules_;
};

bool TwoModuleRun::WriteImage(int module, const firmware::ContainerEntry& image, Failure& failure) {
    // A start that fails means the module is lost; the other steps leave the failure kind at 0.
    static constexpr transfer::EntryCodes kCodes{"[29]", "[30]", "[31]", "[32]", firmware::kFailed, true};
    link::CommandReport report{};
    const auto failed = transfer::WriteHidEntry(job_, Module(module), image, kCodes, report, module);
    if (!failed) return true;
    failure = {failed->code, text::GetTextCannotGetStatus, failed->failureKind};
    return false;
}

TransferOutcome TwoModuleRun::Run() {
    const firmware::FirmwareContainer& container = *job_.container;
    const firmware::ContainerEntry& bluetooth = container.Blocks()[0];
    RunFolder folder(l_.dataFolder);
    if (auto end = WriteImageFiles(folder, bluetooth, container.Blocks()[1])) return *end;
    if (auto end = FlashCanController(folder.path() / kCanImageName)) return *end;
    if (auto end = HoldAfterTheLoader(folder)) return *end;
    if (auto end = WriteBluetoothImage(bluetooth)) return *end;
    if (auto end = Restart()) return *end;
    TransferOutcome ok;
    ok.ok = true;
    ok.keepState = true;
    return ok;
}

// The two images as files of the run; the loader reads the CAN image from its file. A data folder that cannot take
// them is told as that; only a file that does not read back as written is told as corrupted.
TwoModuleRun::Step TwoModuleRun::WriteImageFiles(const RunFolder& folder, const firmware::ContainerEntry& bluetooth,
                                                 const firmware::ContainerEntry& can) {
    if (folder.path().empty()) {
        support::Trace(support::TraceArea::Update, "CAN unit: no run folder: %s", folder.error().c_str());
        return Failed({"[10]", text::GetTextCannotOpenFile});
    }
    const std::pair<fs::path, const firmware::ContainerEntry*> images[] = {
        {folder.path() / kBluetoothImageName, &bluetooth}, {folder.path() / kCanImageName, &can}};
    for (const auto& [file, block] : images) {
        const auto data = job_.container->Data(*block);
        std::string why;
        if (!support::writeNewFileVerified(
                file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), &why)) {
            support::Trace(support::TraceArea::Update, "CAN unit: image not written: %s", why.c_str());
            if (why.starts_with("read back")) return Failed({"[13]", text::GetTextFirmwareCorrupted});
            return Failed({"[11]", text::GetTextCannotOpenFile});
        }
    }
    return std::nullopt;
}

// Both modules, held, and which one is the rider; the CAN controller into its boot loader and flashed.
TwoModuleRun::Step TwoModuleRun::FlashCanController(const fs::path& canImage) {
    Failure failure;
    if (!Search()) return StoppedOr({"[16]"});
    if (!HoldBoth(nullptr, nullptr, failure)) return StoppedRun();
    LearnRoles();
    if (!Command(Rider(), link::COMMAND_ENTER_CAN_LOADER)) return Failed({"[21]"});
    if (!Wait(kLoaderSettlesMs)) return StoppedRun();
    const CanFlash flashed = FlashCanModule(l_, modules_, canImage, status_, job_.stop);
    Percent(kPercentAfterLoader);
    if (flashed.stopped) return StoppedRun();
    if (!flashed.code.empty()) return Failed({flashed.code, flashed.detail});
    return std::nullopt;
}

// The modules again; one that did not come back fails its hold. The controller is reset and the files go.
TwoModuleRun::Step TwoModuleRun::HoldAfterTheLoader(RunFolder& folder) {
    if (!Wait(kLoaderSettlesMs)) return StoppedRun();
    modules_.Close();
    for (int attempt = 0; attempt < kSearchTries && !OpenQebraskModuleHandles(l_.hid, l_.makerVendorId, modules_);
         ++attempt)
        if (!Wait(kSearchPauseMs)) return StoppedRun();
    Failure failure;
    if (!HoldBoth("[27]", "[28]", failure)) return StoppedOr(failure);
    LearnRoles();
    if (!Command(Rider(), link::COMMAND_CAN_MODULE_RESET))
        support::Trace(support::TraceArea::Update, "%s", "COMMAND_CAN_RESET FAIL");
    folder.Remove();
    if (!Wait(kLoaderSettlesMs)) return StoppedRun();
    return std::nullopt;
}

// The Bluetooth image into module 0, then module 1, and each module's finish.
TwoModuleRun::Step TwoModuleRun::WriteBluetoothImage(const firmware::ContainerEntry& bluetooth) {
    Failure failure;
    for (int module = 0; module < 2; ++module) {
        if (!WriteImage(module, bluetooth, failure)) return StoppedOr(failure);
        Percent(kPercentAfterModule, true);
    }
    for (int module = 0; module < 2; ++module) {
        const link::CommandReport finish = link::MakeCommandReport(link::COMMAND_FINISH, 0);
        link::StatusResponse answer{};
        if (!link::ExecuteHidCommand(Module(module), finish, answer))
            return Failed({module == 0 ? "[33]" : "[34]", text::GetTextCannotGetStatus, firmware::kNoFailure});
    }
    return std::nullopt;
}

// The modules restart with the new firmware and are held once more.
TwoModuleRun::Step TwoModuleRun::Restart() {
    if (!Wait(kRestartMs)) return StoppedRun();
    modules_.Close();
    if (!Search()) return StoppedOr({"[35]"});
    Failure ignored;
    if (!HoldBoth(nullptr, nullptr, ignored)) return StoppedRun();
    modules_.Close();
    Percent(kPercentAtTheEnd);
    return std::nullopt;
}

}  // namespace

void LoaderOutputText::Set(std::string text) {
    std::lock_guard guard(mutex_);
    text_ = std::move(text);
}

std::string LoaderOutputText::Get() const {
    std::lock_guard guard(mutex_);
    return text_;
}

void QebraskModules::Close() {
    for (auto& h : handles) h.reset();
    for (auto& p : paths) p.clear();
}

bool OpenQebraskModuleHandles(platform::IHid& hid, std::uint16_t vendorId, QebraskModules& modules, int wanted) {
    modules.Close();
    int open = 0;
    for (const platform::HidDeviceInfo& info : hid.enumerate(vendorId, 0)) {
        if (open >= wanted) break;
        if (info.vendorId != vendorId ||
            std::find(std::begin(kModuleIds), std::end(kModuleIds), info.productId) == std::end(kModuleIds))
            continue;
        // Every interface of a module that opens is traced, also those of its other collections, which are then
        // passed over; one that does not open is passed over with its reason.
        platform::HidOpenResult opened = hid.openDevice(info.path);
        if (!opened) {
            support::Trace(support::TraceArea::Update, "module %04X not opened: %s\n", info.productId,
                           opened.error.c_str());
            continue;
        }
        support::Trace(support::TraceArea::Update, "module %d: %04X\n", open, info.productId);
        if (info.usagePage != kVendorUsagePage || info.usage != kVendorUsage) continue;
        modules.handles[static_cast<std::size_t>(open)] = std::move(opened.handle);
        modules.paths[static_cast<std::size_t>(open)] = info.path;
        ++open;
    }
    if (open >= wanted) return true;
    modules.Close();
    return false;
}

std::vector<std::string> CanLoaderArguments(const std::string& image, const std::string& port) {
    // The loader erases the flash pages the image covers before it writes them, which is all the write needs; it
    // has no "erase everything first". An Intel HEX image carries its own addresses (from the start of flash,
    // 0x08000000), and -g 0x0 starts the new firmware there.
    return {"-b", "115200", "-w", image, "-v", "-g", "0x0", port};
}

bool LoaderReportsSuccess(const std::string& output) {
    return output.find("Wrote and verified address") != std::string::npos && output.find("Done.") != std::string::npos;
}

LoaderRun RunLoaderProcess(platform::IFlashLoader& loader, const fs::path& program,
                           const std::vector<std::string>& arguments, int timeLimitSeconds,
                           const std::atomic<bool>* stop) {
    using End = platform::LoaderResult::End;
    const platform::LoaderResult r = loader.run({program, arguments, std::chrono::seconds(timeLimitSeconds), stop});
    LoaderRun run;
    run.stopped = r.end == End::Stopped;
    run.flashed = r.end == End::Exited && r.exitStatus == 0 && LoaderReportsSuccess(r.output);
    run.text = std::string("[") + (run.flashed ? "SUCCESS" : "FAIL") + "]\r\n" + r.output;
    const char* how = r.end == End::Exited        ? "exited"
                      : r.end == End::Signalled   ? "ended by a signal"
                      : r.end == End::TimedOut    ? "killed at its time limit"
                      : r.end == End::Stopped     ? "stopped"
                      : r.end == End::WatchFailed ? "lost from sight"
                                                  : "not started";
    support::Trace(support::TraceArea::Update, "loader %s %s, status %d%s%s", program.c_str(), how, r.exitStatus,
                   r.error.empty() ? "" : ": ", r.error.c_str());
    return run;
}

CanFlash FlashCanModule(TwoModuleLinks& links, const QebraskModules& modules, const fs::path& canImage,
                        firmware::CFirmwareStatus& status, const std::atomic<bool>* stop) {
    CanFlash out;
    std::vector<platform::UsbLocation> unit;
    for (const std::string& path : modules.paths)
        if (auto where = links.serialPorts.locationOfHid(path)) unit.push_back(*where);
    const link::CanBridgeSearch bridge =
        link::FindCanBridgePort(links.serialPorts, links.settings.bridgeVendorId, links.settings.bridgeProductId, unit);
    support::Trace(support::TraceArea::Update, "CAN bridge %04X:%04X: %s", links.settings.bridgeVendorId,
                   links.settings.bridgeProductId, bridge.why.c_str());
    using Result = link::CanBridgeSearch::Result;
    switch (bridge.result) {
        case Result::NoBridge: out.code = "[24]"; break;
        case Result::Several:
            out.code = "[24]";
            out.detail = text::GetTextSeveralSerialBridges;
            return out;
        case Result::NoPort: out.code = "[23]"; break;
        case Result::Found: break;
    }
    if (!out.code.empty()) {
        out.detail = text::GetTextCannotGetStatus;
        return out;
    }
    out.detail = text::GetTextCannotGetStatus;
    const fs::path program = links.settings.loaderPath;
    if (program.empty() || !program.is_absolute()) {
        support::Trace(support::TraceArea::Update, "CAN loader %s: %s",
                       program.empty() ? support::kDefaultCanLoaderName : program.c_str(),
                       program.empty() ? "not found on PATH" : "not an absolute path");
        links.loaderOutput->Set("[FAIL]\r\n");
        out.code = "[25]";
        return out;
    }

    auto setCanFlag = [&](int value) {
        for (firmware::CFirmwareStatus* record : {links.updateStatus, links.restoreStatus})
            if (record) record->Update([&](firmware::FirmwareStatusFields& f) { f.m_bCanStepDone = value; });
    };
    setCanFlag(0);
    status.Update([](firmware::FirmwareStatusFields& f) { f.m_bCanStepRunning = 1; });
    const LoaderRun run = RunLoaderProcess(links.loader, program, CanLoaderArguments(canImage.string(), bridge.port),
                                           links.settings.timeLimitSeconds, stop);
    status.Update([](firmware::FirmwareStatusFields& f) { f.m_bCanStepRunning = 0; });
    links.loaderOutput->Set(run.text);
    support::Trace(support::TraceArea::Update, "loader output:\n%s", run.text.c_str());
    if (run.stopped) {
        out.stopped = true;
        return out;
    }
    if (!run.flashed) {
        out.code = "[25]";
        return out;
    }
    setCanFlag(1);
    return out;
}

TransferBody MakeTwoModuleBody(TwoModuleLinks links) {
    return [links](TransferJob& job) mutable {
        TwoModuleRun run(links, job);
        return run.Run();
    };
}

bool IsRunFolderName(std::string_view name) { return support::IsHeldFolderName(name, kRunFolderPrefix); }

int RemoveDataFolderLeftovers(const std::filesystem::path& dataFolder) {
    const support::LeftoverKind kinds[] = {{false, support::IsTemporaryFileName}, {true, IsRunFolderName}};
    return support::RemoveLeftoversOfEndedRuns(dataFolder, kinds);
}

}  // namespace zt::app
