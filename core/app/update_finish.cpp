#include "core/app/update_finish.h"

#include <algorithm>
#include <system_error>

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/firmware/firmware_messages.h"
#include "core/link/dfu/dfu_device_filter.h"
#include "core/link/dfu/removable_drive_files.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "core/link/unit_identity.h"
#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"

namespace zt::app {

namespace {

using firmware::CFirmwareStatus;
using firmware::FirmwareStatusFields;

using device::kJorvaProductId;
using device::kTwoChipProductId;
// Finish-timer ticks that a device of the transfer threads may stay away after its transfer: as long as the
// threads' own searches for a restarted device (100 tries a second apart), and a little more.
constexpr int kAwayTicks = 240;
// Why FailUnanswered ends a wait.
enum class Unanswered { kNoVersion, kAwayAgain, kNeverBack };
// The largest camera image taken from the data folder.
constexpr std::size_t kMaxCameraImageSize = std::size_t{256} << 20;

void Succeed(CFirmwareStatus& status) {
    status.Update([](FirmwareStatusFields& f) {
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_nPercent = 100;
        f.m_bDone = 1;
    });
}

// A transfer thread's device is back after its restart and CheckDeviceRunsNewFirmware has found it running the
// new firmware: the update of the HID, camera and CAN paths counts as a success.
void CompleteTransferredUpdate(UpdateSession&, CFirmwareStatus& status) { Succeed(status); }

// Stops the timer that found the device back and closes what the wait left open.
void EndWait(UpdateSession& s, int nTimerId) {
    s.host.StopTimer(nTimerId);
    s.run.m_nFinishTimerId = 0;
    s.run.m_nVersionWaitTicks = 0;
    s.run.m_nAwayTicks = 0;
    s.run.m_nCameraCopyTicks = 0;
    s.dfuRun.m_bDfuManifestSeen = 0;
    // A read or copy the wait gave up on is asked to stop; its answer is not looked at.
    s.versionRead.Drop();
    s.cameraCopy.Drop();
    s.Status().CloseMessageBox();
}

}  // namespace

int VersionWaitTicks(int productId) {
    return device::IsHidTransferProduct(productId) ? kHidVersionWaitTicks : kVersionWaitTicks;
}

bool IsDeviceBack(UpdateSession& s) {
    TovixState& state = s.state;
    const int productId = state.m_nProductId;
    const auto vendor = static_cast<std::uint16_t>(s.makerVendorId);
    if (device::IsHidTransferProduct(productId)) {
        // The thread that ended gives its handles back first; they are closed and opened anew all the same.
        (void)s.ReclaimDeviceHandles();
        state.CloseDeviceHandles();
        const bool found = productId == device::kTwoModuleProductId
                               ? link::FindDualHidDevice(state, s.platform.hid, vendor)
                               : link::FindRecognisedHidDevice(state, s.platform.hid, vendor);
        if (!found) state.CloseDeviceHandles();
        return found;
    }
    int ids[2] = {0, 0};
    const int n = link::EnumerateDfuUpdateUsbProductIds(s.platform.usb, s.makerVendorId, ids);
    if (productId == kTwoChipProductId) {
        // The bus lists the modules in an order of its own: as many must run their application as do once the
        // module updated is back. Which one is back, the version read tells by who it is.
        if (n < 2) return false;
        const int running = int{device::InApplicationMode(ids[0])} + int{device::InApplicationMode(ids[1])};
        return running >= s.dfu.ModulesInApplicationOnceBack();
    }
    return n >= 1 && device::InApplicationMode(ids[0]);
}

JorvaImageMove MoveJorvaImage(platform::IRemovableDrives& drives, const std::filesystem::path& dataFolder,
                              const std::atomic<bool>* stop) {
    const auto marker = link::FindFileOnRemovableDrive(drives, kJorvaDriveMarker);
    if (!marker) {
        support::Trace(support::TraceArea::Update, "camera image not copied: no removable drive holds %s",
                       kJorvaDriveMarker);
        return JorvaImageMove::NoDrive;
    }
    const auto image = dataFolder / kJorvaImageFileName;
    std::string why;
    const auto bytes = support::readWholeFile(image, &why, kMaxCameraImageSize);
    // On the drive the image is staged under its name in the data folder; one that a killed run left there goes.
    const auto staging = marker->parent_path() / kJorvaImageFileName;
    std::error_code ignored;
    if (bytes) std::filesystem::remove(staging, ignored);
    // An image of the same name still on the card is an older one that the camera has not taken: the new one,
    // once verified, takes its place.
    if (!bytes || support::writeStagedFile(staging, marker->parent_path() / kJorvaDriveImageName, *bytes, &why,
                                           {.replaceTarget = true, .stop = stop}) != support::StagedWrite::kWritten) {
        support::Trace(support::TraceArea::Update, "camera image not copied: %s", why.c_str());
        return JorvaImageMove::CopyFailed;
    }
    support::Trace(support::TraceArea::Update, "camera image copied to %s and read back, %zu bytes",
                   (marker->parent_path() / kJorvaDriveImageName).c_str(), bytes->size());
    std::filesystem::remove(image, ignored);
    std::filesystem::remove(dataFolder / kJorvaDfuFileName, ignored);
    return JorvaImageMove::Copied;
}

namespace {

// The version the device's main interface reports, read as recognition reads it for the product's group: the
// Airoha version request for block 0 on the Airoha interfaces, COMMAND_GET_VER on the others (the two-module unit
// leaves the type out of its answer). The five numbers line up with those of a container block's version.
std::optional<firmware::FirmwareVersion> ReadHidFirmwareVersion(platform::IHidDevice* device, int productId,
                                                                platform::IClock& clock,
                                                                const std::atomic<bool>& stop) {
    const link::ProductGroup group = link::GetProductGroup(productId);
    const auto answer = link::ExecuteDeviceQuery(device, group == link::ProductGroup::Airoha, link::AIROHA_GET_VERSION,
                                                 link::COMMAND_GET_VER, clock, &stop);
    if (!answer) return std::nullopt;
    // Major, minor, type, third number, build; the two-module unit leaves the type out of its answer.
    const auto& a = *answer;
    if (group == link::ProductGroup::TwoModule) return firmware::FirmwareVersion{a[0], a[1], 2, a[3], true};
    return firmware::FirmwareVersion{a[0], a[1], a[2], a[4], true};
}

// Ends a wait for a device that never came back, or came back but never told its version; why says which.
void FailUnanswered(UpdateSession& s, int nTimerId, Unanswered reason) {
    const auto seconds = [](int ticks) { return std::to_string(ticks * kUpdateFinishPeriodMs / 1000) + " s"; };
    const int waitTicks = VersionWaitTicks(s.state.m_nProductId);
    const std::string why =
        reason == Unanswered::kNeverBack
            ? "the device did not come back within " + seconds(kAwayTicks) + " of its transfer"
        : reason == Unanswered::kAwayAgain
            ? "the device was back, went away again and did not return within " + seconds(waitTicks)
            : "the device is back but told no version within " + seconds(waitTicks);
    EndWait(s, nTimerId);
    CFirmwareStatus& status = s.Status();
    status.Fail(firmware::ComposeFailureTexts(s.state.m_nPage, s.state.m_nUsbProductId, text::GetTextCannotGetDevice),
                firmware::kFailed, why);
    s.host.ClearNewFirmwareAccepted();
    s.state.m_nProgress = status.Snapshot().m_nPercent;
    s.window.RefreshControls();
}

// The bar and the page show the record as the tick left it.
void ShowFinish(UpdateSession& s) {
    const FirmwareStatusFields after = s.Status().Snapshot();
    s.state.m_nProgress = after.m_bDone ? after.m_nPercent : std::min(after.m_nPercent, 99);
    s.window.RefreshControls();
}

// The record takes the version the unit told once back, where RecordedFirmwareVersion reads it (on HID also the
// unit's other half or module, which carry the same firmware): after a restore, so that the header shows what the
// unit runs even when the recognition that writes the backup back cannot read it (the unit gone again); and before
// the camera has its image, so that the update a failed copy asks to try again (the card put in) finds the device
// it recognised.
void RecordRunningFirmware(TovixState& state, const firmware::FirmwareVersion& running) {
    device::CDeviceData& d = state.m_data;
    // The version recorded is the one the unit runs, whatever it was told to take before.
    d.m_bToldToTakeFirmware = false;
    d.m_nFwMajor = running.major;
    d.m_nFwMinor = running.minor;
    d.m_nFwType = running.type;
    if (!device::IsHidTransferProduct(state.m_nProductId)) {
        d.m_nFwBuild = running.build;
        return;
    }
    d.m_nFwExtra = running.build;
    const bool twoHalves = device::ProductHas(state.m_nProductId, device::kTwoModuleVersions) ||
                           device::IsTwoModuleProduct(state.m_nProductId);
    for (auto* v : {&d.m_naMainModuleVersion, twoHalves ? &d.m_naSecondModuleVersion : nullptr}) {
        if (!v) continue;
        (*v)[0] = running.major;
        (*v)[1] = running.minor;
        (*v)[2] = running.type;
        (*v)[4] = running.build;
    }
}

// The camera image goes onto the card on a worker; the ticks after this one wait for its result.
void StartCameraCopy(UpdateSession& s) {
    s.run.m_nCameraCopyTicks = 1;
    const bool started = s.cameraCopy.Start(
        [&drives = s.platform.removableDrives, folder = s.dataFolder](const std::atomic<bool>& stop) {
            // Traced by the copy itself, so that the line comes before those of the copy.
            support::Trace(support::TraceArea::Update, "camera image copy started");
            return MoveJorvaImage(drives, folder, &stop);
        });
    if (!started) support::Trace(support::TraceArea::Update, "camera image not copied: no thread for the copy");
}

// A tick while the camera image copy runs: once it has ended (or has not within its bound), the update ends with
// its result.
void TakeCameraCopy(UpdateSession& s) {
    // Whether it runs is asked first: a copy that ends after this look has left its result for the Take.
    const bool copying = s.cameraCopy.Running();
    std::optional<JorvaImageMove> moved = s.cameraCopy.Take();
    if (!moved) {
        if (copying && ++s.run.m_nCameraCopyTicks <= kCameraCopyTicks) return;
        if (copying)
            support::Trace(support::TraceArea::Update, "camera image not copied within %d ticks", kCameraCopyTicks);
        moved = JorvaImageMove::CopyFailed;
    }
    EndWait(s, IDT_UPDATE_FINISH);
    // The camera has its image: nothing is left to try again.
    if (*moved == JorvaImageMove::Copied) s.cameraRecord.End();
    CFirmwareStatus& status = s.Status();
    // A record that another step ended meanwhile keeps its result.
    if (status.Snapshot().m_bDone) return ShowFinish(s);
    if (*moved == JorvaImageMove::Copied) {
        Succeed(status);
    } else {
        status.Fail(firmware::ComposeFailureTexts(s.state.m_nPage, s.state.m_nUsbProductId, [moved](int l) {
            return text::GetTextCameraUpdateFailed(l) +
                   (*moved == JorvaImageMove::NoDrive ? ". " + text::GetTextCheckSdCard(l) : std::string());
        }));
    }
    ShowFinish(s);
}

}  // namespace

firmware::FirmwareVersion RecordedFirmwareVersion(const TovixState& state) {
    const device::CDeviceData& d = state.m_data;
    if (device::IsHidTransferProduct(state.m_nProductId)) {
        const auto& v = d.m_naMainModuleVersion;
        return {v[0], v[1], v[2], v[4], true};
    }
    return {d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild, true};
}

FirmwareVersionRead::Work MakeFirmwareVersionRead(UpdateSession& s) {
    // The device is first asked who it is: only the one recognised tells its version.
    const int productId = s.state.m_nProductId;
    if (device::IsHidTransferProduct(productId)) {
        // The handle is the read's until it answers (std::function wants a copyable call, hence the shared box).
        auto device = std::make_shared<platform::HidHandle>(std::move(s.state.m_hDevice));
        // The search takes the first unit of the product listed; of a product on one handle, another unit listed
        // before the one recognised (beside it, the one recognised listed anew after its restart) is passed over.
        const bool oneHandle = !s.state.m_hDevice2;
        return [device, productId, oneHandle, record = s.state.m_data, &clock = s.platform.clock, &hid = s.platform.hid,
                vendor = static_cast<std::uint16_t>(s.makerVendorId)](const std::atomic<bool>& stop) {
            FirmwareVersionRead::Answer answer;
            // (One silent to the address request is the unit updated while it is the only one listed.)
            answer.unit =
                link::MatchListedHidUnit(hid, vendor, productId, device->get(), productId, record, clock, &stop);
            if (answer.unit == link::UnitMatch::kOther && oneHandle && productId <= 0xFFFF) {
                link::UnitHandle unit =
                    link::OpenRecognisedHidUnit(hid, vendor, productId, productId, record, clock, &stop);
                if (unit.handle) {
                    *device = std::move(unit.handle);
                    answer.unit = link::UnitMatch::kSame;
                }
            }
            if (answer.unit == link::UnitMatch::kSame)
                if (const auto v = ReadHidFirmwareVersion(device->get(), productId, clock, stop))
                    answer.running.push_back(*v);
            answer.device = std::move(*device);
            return answer;
        };
    }
    // The unit the run converted to the partner's edition comes back as that product.
    device::CDeviceData record = s.state.m_data;
    record.m_nProductId = s.dfu.ConvertedProductId().value_or(record.m_nProductId);
    // Of the two-module unit, the module the active engine updated must be among those that answer, and once the
    // second engine has run (the whole unit updated), both modules.
    const bool twoChips = productId == kTwoChipProductId;
    const DfuActiveEngine engine = s.dfuRun.m_eActiveEngine;
    const bool first = engine == DfuActiveEngine::kFirst;
    const DfuActiveEngine otherEngine = first                                ? DfuActiveEngine::kSecond
                                        : engine == DfuActiveEngine::kSecond ? DfuActiveEngine::kFirst
                                                                             : DfuActiveEngine::kNone;
    // The read uses only the platform's channel: it may outlive the session.
    return [&channel = s.platform.dfu, vendor = s.makerVendorId, twoChips, record = std::move(record),
            usb = s.state.m_nUsbProductId.load(), updated = s.dfu.BoundModule(engine),
            other = s.dfu.BoundModule(otherEngine), whole = !first](const std::atomic<bool>& stop) {
        FirmwareVersionRead::Answer answer;
        std::vector<link::DfuUnitIdentity> units;
        const auto versions = DfuUpdate::ReadUnitFirmwareVersions(channel, vendor, &stop, &units);
        answer.unit = versions.empty() ? link::UnitMatch::kNoAnswer : link::MatchDfuUnits(units, twoChips, record, usb);
        if (twoChips && answer.unit == link::UnitMatch::kSame) {
            const bool back = link::ModuleAnswers(units, updated, other);
            if (!back || (whole && units.size() < 2)) {
                support::Trace(support::TraceArea::Update, "%s among the %zu modules that answer",
                               back ? "not both modules are back" : "the module updated is not back", units.size());
                answer.unit = link::UnitMatch::kNoAnswer;
            }
        }
        if (answer.unit == link::UnitMatch::kSame)
            for (const link::PsFirmwareVersion& v : versions)
                answer.running.push_back({v.major, v.minor, v.type, v.build, true});
        return answer;
    };
}

NewFirmwareCheck CheckDeviceRunsNewFirmware(const UpdateSession& s,
                                            const std::vector<firmware::FirmwareVersion>& running) {
    if (running.empty()) return NewFirmwareCheck::kNoAnswer;
    for (const firmware::FirmwareVersion& v : running) {
        if (!firmware::RunsExpectedFirmware(s.VersionToRun(), s.VersionBefore(v), v)) {
            support::Trace(support::TraceArea::Update, "back with firmware %d.%d.%d.%d", v.major, v.minor, v.type,
                           v.build);
            return NewFirmwareCheck::kOtherFirmware;
        }
        support::Trace(support::TraceArea::Update, "back with the new firmware %d.%d.%d.%d", v.major, v.minor, v.type,
                       v.build);
    }
    return NewFirmwareCheck::kRunsNew;
}

void OnUpdateFinishTimer(UpdateSession& s) {
    if (s.run.m_nCameraCopyTicks > 0) return TakeCameraCopy(s);
    // A version read under way (or one that has answered) has the device: the tick does not look for it again.
    const bool reading = s.versionRead.Running();
    std::optional<FirmwareVersionRead::Answer> answer = reading ? std::nullopt : s.versionRead.Take();
    // Another device in the place of the one recognised is not back: the window lets it go and keeps waiting.
    const bool another = answer && answer->unit == link::UnitMatch::kOther;
    if (another) {
        answer.reset();
        if (device::IsHidTransferProduct(s.state.m_nProductId)) s.state.CloseDeviceHandles();
    }
    // The handle the read used is the window's again (unless the window has opened the device anew).
    if (answer && answer->device && !s.state.m_hDevice) s.state.m_hDevice = std::move(answer->device);
    if (!reading && !answer && (another || !IsDeviceBack(s))) {
        // A device that was back once and is away again has the same bounded wait as one that stays silent.
        if (s.run.m_nVersionWaitTicks > 0 && ++s.run.m_nVersionWaitTicks > VersionWaitTicks(s.state.m_nProductId))
            FailUnanswered(s, IDT_UPDATE_FINISH, Unanswered::kAwayAgain);
        // A transferred device that never comes back: no other tick ends the wait (the bar stays short of the
        // end), so the timer does.
        else if (device::IsHidTransferProduct(s.state.m_nProductId) && ++s.run.m_nAwayTicks > kAwayTicks)
            FailUnanswered(s, IDT_UPDATE_FINISH, Unanswered::kNeverBack);
        return;
    }
    TovixState& state = s.state;
    CFirmwareStatus& status = s.Status();
    const int productId = state.m_nProductId;
    const FirmwareStatusFields f = status.Snapshot();
    // The first chip of 0x5310 is checked with the second, once both have their firmware: the read after the first
    // one only tells that the module it updated is back.
    const bool secondChipNext = productId == kTwoChipProductId && s.dfuRun.m_eActiveEngine != DfuActiveEngine::kSecond;
    NewFirmwareCheck check = NewFirmwareCheck::kRunsNew;
    if (!f.m_bDone) {
        if (answer && secondChipNext) {
            if (answer->unit != link::UnitMatch::kSame) check = NewFirmwareCheck::kNoAnswer;
        } else if (answer) {
            check = CheckDeviceRunsNewFirmware(s, answer->running);
            if (!answer->running.empty() && &status == &s.restoreStatus)
                RecordRunningFirmware(state, answer->running.front());
        } else {
            // Back on the bus: its version is read on a worker, and a later tick looks at the answer.
            if (!reading) (void)s.versionRead.Start(MakeFirmwareVersionRead(s));
            check = NewFirmwareCheck::kNoAnswer;
        }
        // No answer yet: the next ticks ask again, for a bounded time.
        if (check == NewFirmwareCheck::kNoAnswer) {
            if (++s.run.m_nVersionWaitTicks > VersionWaitTicks(productId))
                FailUnanswered(s, IDT_UPDATE_FINISH, Unanswered::kNoVersion);
            return;
        }
    }
    // The update counts only once the camera has its image; a later tick takes the copy's result.
    if (!f.m_bDone && check == NewFirmwareCheck::kRunsNew && !secondChipNext && productId == kJorvaProductId) {
        if (answer && !answer->running.empty()) {
            RecordRunningFirmware(state, answer->running.front());
            s.cameraRecord.Verified(s.CameraRun(), RecordedFirmwareVersion(state));
        }
        return StartCameraCopy(s);
    }
    EndWait(s, IDT_UPDATE_FINISH);
    // A record that another step ended meanwhile keeps its result.
    if (!f.m_bDone) {
        if (check == NewFirmwareCheck::kOtherFirmware) {
            if (answer && !answer->running.empty()) s.cameraRecord.NotUpdated(s.CameraRun(), answer->running.front());
            status.Fail(
                firmware::ComposeFailureTexts(state.m_nPage, state.m_nUsbProductId, text::GetTextCannotUpdateFirmware));
            s.host.ClearNewFirmwareAccepted();
        } else if (secondChipNext) {
            // The first chip has its firmware; the second one follows (or the update ends with "Cannot get device").
            (void)s.dfu.StartOnSecondEngine();
        } else if (device::IsHidTransferProduct(productId)) {
            CompleteTransferredUpdate(s, status);
        } else {
            Succeed(status);
        }
    }
    ShowFinish(s);
}

void OnDeviceReconnectTimer(UpdateSession& s) {
    // (Asked first: the look for the device joins a thread that has ended.)
    const bool threadStarted = s.transfer.Joinable();
    // Between two runs of a transfer thread the device is the thread's: the window only looks whether it is there.
    const bool back = s.transfer.Running() && device::IsHidTransferProduct(s.state.m_nProductId)
                          ? !s.platform.hid
                                 .enumerate(static_cast<std::uint16_t>(s.makerVendorId),
                                            static_cast<std::uint16_t>(s.state.m_nProductId))
                                 .empty()
                          : IsDeviceBack(s);
    if (!back) return;
    EndWait(s, IDT_DEVICE_RECONNECT);
    // The record is cleared for the thread's next run; a run that has failed meanwhile ends the update with its
    // text (the thread makes no further run after it).
    if (threadStarted && s.Status().Snapshot().m_bDone) return;
    s.Status().Update([](FirmwareStatusFields& f) {
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_bDone = 0;
        f.m_nPercent = 0;
    });
    s.state.m_nProgress = 0;
    s.window.RefreshControls();
}

}  // namespace zt::app
