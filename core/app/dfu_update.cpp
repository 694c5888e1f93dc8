/*
 * Takes a recognised unit through a firmware update in DFU mode. A run checks that the unit is
 * present and the same, reads and checks the file away from the window, lets the unit settle,
 * applies the key writes the checks collected, and binds one or two engines. From then on the
 * engines' notifications, queued under a lock and handled one at a time through the window, drive
 * reconfiguration, download and manifest until the finish timer takes over. Delayed steps carry
 * the run number and a shared alive flag, so a step left from an earlier run does nothing.
 */
#include "core/app/dfu_update.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/device/dfu_editions.h"
#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_messages.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/variant_queries.h"
#include "core/support/dfu_file.h"
#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "core/text/update_texts.h"
#include "core/window/pages.h"

namespace zt::app {

using link::DFUEngine;
using link::DFURequestsUSB;
using link::DFUTransportCOM;
using link::DFUTransportUSB;
using support::Trace;
using support::TraceArea;

namespace {

constexpr int kTwoChipProduct = device::kTwoChipProductId;
// A module in DFU mode shows the product id with this bit set, so PresenceCheck accepts either id
// for each of the two modules.
constexpr int kTwoChipDfuMode = device::kTwoChipProductId | device::kDfuTwinBit;
constexpr int kCameraProduct = device::kJorvaProductId;
using device::kUnprovisionedProductId;
// The identity tag of a DFU file starts at this byte; only the file's first bytes are read.
constexpr std::size_t kTagOffset = 16;
// A file shorter than this fails the identity check, whatever tag it carries.
constexpr std::size_t kIdentityBytes = 1648;
// Retries of a reconfiguration end on these result codes of state 3.
constexpr int kRetryState = platform::kDfuSessionReconfiguring;
constexpr int kStartWaitMs = 3000;
constexpr int kDevicePollIntervalMs = 1000;
// Counts the calls of ListUnits, not the pauses: 600 calls have 599 pauses of one second between
// them, so the wait is about ten minutes plus the time the listings take.
constexpr int kDevicePolls = 600;
// More code-16 notifications than this without a reset bring the prompt up again.
constexpr int kPromptRepeatCount = 20;

// Products on this path are waited for in ListUnits. Their failures also carry codes of their own:
// [8][0] and [8][1] where other products get [8][2] and [8][3].
bool pollsForDevice(int nProductId) { return device::GetUpdatePath(nProductId) == device::UpdatePath::DfuModeThenDfu; }

bool isNoPromptProduct(int nProductId) { return device::ProductHas(nProductId, device::kNoHoldPromptDuringDfu); }

// The name comes from the first id and the number from the second, as four upper-case hex digits:
// a tag id of 0x4A0F ends the tag in "#4A0F". The mask keeps the number at four digits, so it fits
// the buffer.
std::string tagOf(int nFileProductId, int nTagId) {
    char number[8];
    std::snprintf(number, sizeof number, "%04X", static_cast<unsigned>(nTagId & 0xFFFF));
    return device::GetProductName(nFileProductId, true) + "#" + number;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The file's bytes from the tag offset on, as long as tag, trimmed at both ends, equal tag.
bool fileHasTag(const std::vector<std::uint8_t>& head, const std::string& tag) {
    // A tag that would run past the bytes read is no match, and the view below stays inside head.
    // Bytes that follow the tag in the file are not looked at.
    if (kTagOffset + tag.size() > head.size()) return false;
    std::string_view text(reinterpret_cast<const char*>(head.data()) + kTagOffset, tag.size());
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text == tag;
}

// Low byte first: 0x1234 becomes 34 12.
std::vector<std::uint8_t> le16(int value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)};
}

// Each character becomes a 16-bit unit, low byte first, with no terminator: "Ab" gives 41 00 62
// 00. This holds for ASCII only, because the high byte is set to 0.
std::vector<std::uint8_t> utf16(std::string_view ascii) {
    std::vector<std::uint8_t> bytes;
    for (char c : ascii) {
        bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    return bytes;
}

// Lists the vendor's devices and calls visit(usb, transport, path, name) for each in list order until it returns
// false. One transport serves the walk; its connection ends before the channel is de-initialised. false when the
// channel did not open (nothing was visited).
template <class Visit>
bool walkNamedDevices(platform::IDfuChannel& channel, Visit&& visit) {
    DFUTransportUSB usb(channel);
    if (const DFUEngine::Result opened = usb.init(); !opened) {
        Trace(TraceArea::Update, "the DFU channel did not open: %s\n", opened.GetText().c_str());
        return false;
    }
    {
        std::vector<std::string> names;
        DFURequestsUSB::EnumerateDevices(usb, names);
        DFUTransportCOM transport;
        for (const std::string& name : names)
            if (!visit(usb, transport, usb.PathInternal(name), name)) break;
    }
    usb.deinit();
    return true;
}

// The same walk for visitors that need only the path: visit(usb, transport, path).
template <class Visit>
bool walkDevices(platform::IDfuChannel& channel, Visit&& visit) {
    return walkNamedDevices(channel, [&visit](DFUTransportUSB& usb, DFUTransportCOM& transport,
                                              const std::string& path, const std::string&) {
        return visit(usb, transport, path);
    });
}

// Whether the device at path is one the checks of the path read: one the filter takes, but for a unit still carrying
// the chip vendor's default ids.
bool isCheckedUnit(const link::DfuDeviceFilter& filter, const std::string& path) {
    // Both ids must match for a unit to be left out. The default product id under another vendor
    // id still counts when the filter takes it.
    const link::DfuPathIds ids = link::DfuDeviceFilter::IdsOf(path);
    return filter.Accepts(ids) && !(ids.vendorId == filter.makerVendorId() && ids.productId == kUnprovisionedProductId);
}

// Who the device at path tells it is, as the same-device check reads it; nothing when it takes no connection or
// does not answer.
std::optional<link::DfuUnitIdentity> identityAt(DFUTransportUSB& usb, DFUTransportCOM& transport,
                                                const std::string& path) {
    if (!DFURequestsUSB::ConnectDevice(usb, path, transport)) return std::nullopt;
    link::PsKeyStore keys(transport);
    return link::ReadDfuUnitIdentity(keys);
}

// A key write of the partner conversion changes what the unit is: it counts only when the key reads back as
// written.
bool readsBack(DFUTransportCOM& transport, std::uint16_t key, const std::vector<std::uint8_t>& value) {
    // A key is read at its own length.
    std::vector<std::uint8_t> buffer(value.size(), 0);
    std::uint16_t words = 0;
    if (!transport.BCCMDGetPS(key, buffer, words)) return false;
    // Lengths are told in 16-bit words, rounded up: a two-byte product id must come back as 1 word
    // and a string of 20 bytes as 10. Another word count fails the check even when the bytes in
    // the buffer agree.
    return static_cast<std::size_t>(words) == (value.size() + 1) / 2 && buffer == value;
}

}  // namespace

// Both engines sit on the same channel as the device walks. They are tied to a device only later,
// by CreateUSB in BindAndStart or StartReconfigureOnSecondEngine.
DfuUpdate::DfuUpdate(const DfuUpdateLinks& links, IDfuUpdateHost& host)
    : m_dfuEngine(links.channel),
      m_dfuEngine2(links.channel),
      state_(links.state),
      window_(links.window),
      channel_(links.channel),
      usb_(links.usb),
      clock_(links.clock),
      filter_(links.makerVendorId),
      host_(host),
      run_(links.run) {}

// The flag is cleared before the engines go. Window calls, timers and off-window completions hold
// a copy of it and test it before they touch a member, so those that run after this point do
// nothing.
DfuUpdate::~DfuUpdate() {
    *alive_ = false;
    DestroyEngines();
}

// ---- the run's fields ----

void DfuUpdate::ResetRun() {
    // The new number cuts off the steps still scheduled by the last run, which compare it with the
    // number they captured. The pending writes are dropped here and not in ReleaseLastRun, because
    // StartDfu calls that one again after the checks have collected them.
    ++m_nRun;
    ReleaseLastRun();
    run_.m_nDfuPromptCount = 0;
    run_.m_bDfuTransferRunning = 0;
    m_pendingWrites.clear();
    m_nConvertedProductId = 0;
}

// Runs at the start of a run and again in StartDfu, after the checks. It must therefore leave the
// file's bytes and the pending key writes alone. A percent of -1 means that no download report has
// come, since reports are clamped to 0 to 100.
void DfuUpdate::ReleaseLastRun() {
    DestroyEngines();
    run_.m_bDfuManifestSeen = 0;
    run_.m_nFinishWaitTicks = 0;
    run_.m_nDownloadPercent = -1;
    m_bFinishHandedOver = false;
    m_bDownloadStarted = false;
    m_strFirstDeviceName.clear();
    m_strSecondDeviceName.clear();
    m_firstModule.reset();
    m_secondModule.reset();
    m_lastReport = clock_.now();
}

void DfuUpdate::OnEnterPage() {
    // With no active engine, OnCallbackData drops the records it takes from the queue and
    // CheckDfuSilence does nothing.
    run_.m_eActiveEngine = DfuActiveEngine::kNone;
    run_.m_bDfuEngineCreated = 0;
    run_.m_bDfuEngine2Created = 0;
}

void DfuUpdate::DestroyEngines() {
    // Destroy returns once the engine's last notification has been queued; then nothing adds to the queue.
    if (run_.m_bDfuEngineCreated) m_dfuEngine.Destroy();
    if (run_.m_bDfuEngine2Created) m_dfuEngine2.Destroy();
    m_dfuEngine.SetCallback(nullptr);
    m_dfuEngine2.SetCallback(nullptr);
    run_.m_bDfuEngineCreated = 0;
    run_.m_bDfuEngine2Created = 0;
    run_.m_eActiveEngine = DfuActiveEngine::kNone;
    // The records are swapped out under the lock and freed when this local goes out of scope,
    // after the lock is released. Window calls already posted for them find an empty queue and
    // return.
    std::deque<SmartPtr> released;
    {
        std::lock_guard lock(m_csCallbackQueue);
        released.swap(m_callbackQueue);
    }
}

std::size_t DfuUpdate::QueuedRecords() const {
    std::lock_guard lock(m_csCallbackQueue);
    return m_callbackQueue.size();
}

// ---- failures ----

firmware::StatusTexts DfuUpdate::FailureTexts(std::string (*detail)(int), std::string_view code) const {
    return firmware::ComposeFailureTexts(state_.m_nPage, state_.m_nUsbProductId, detail, code);
}

// For failures found by the checks. Unlike FailRun it also takes back the acceptance of the new
// firmware, and it leaves the message box as it is.
void DfuUpdate::FailCheck(const firmware::StatusTexts& texts, int nFailureKind, std::string_view why) {
    host_.StatusInUse().Fail(texts, nFailureKind, why);
    host_.ClearNewFirmwareAccepted();
}

// For failures of a running transfer. The message box is closed first, so that a press-and-hold
// prompt does not stay open over a run that has ended.
void DfuUpdate::FailRun(std::string (*detail)(int), std::string_view code, std::string_view why) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    status.CloseMessageBox();
    status.Fail(FailureTexts(detail, code), firmware::kFailed, why);
}

// ---- the path ----

void DfuUpdate::DispatchUpdateDfu() {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int page = state_.m_nPage;
    const int usb = state_.m_nUsbProductId;
    const firmware::StatusTexts texts = firmware::ComposeProgressTexts(
        page, usb, page == kFirmwareUpdatePage ? text::GetTextCheckingFirmware : text::GetTextCheckingBackupFirmware);
    status.CloseMessageBox();
    // m_bDone must be 0 before the path starts, because Later drops its steps once the status is
    // done. The failure kind begins as kFailed and turns to kNoFailure only in StartTransfer,
    // after the checks have passed.
    status.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_strText = texts;
        f.m_nPercent = 0;
        f.m_bDone = 0;
        f.m_bHoldPrompt = 0;
        f.m_nFailureKind = firmware::kFailed;
    });
    // Entered as a restart, the path puts no [9] codes into its failure texts and does not try to
    // write the settings archive again.
    RunDfuLibraryPath(DfuEntry::kRestart);
}

void DfuUpdate::RunDfuLibraryPath(DfuEntry entry) {
    ResetRun();
    m_entry = entry;
    // Both checks report their own failure, so a plain return is enough. They come before the file
    // is touched, since neither needs it.
    if (!PresenceCheck(entry) || !PassesSameDeviceCheck(entry)) return;
    // The camera product's DFU file must first be taken out of its container. When that is done,
    // the completion goes on to ReadDfuFileOffWindow by itself.
    if (state_.m_nProductId == kCameraProduct) return ExtractCameraDfuFileOffWindow(entry);
    ReadDfuFileOffWindow(entry);
}

// Runs up to three times in a run: before the file is read, after the file checks and in ListUnits
// just before the key writes. Repeating it does not double the writes, because CheckDfuSameDevice
// drops its own earlier ones first.
bool DfuUpdate::PassesSameDeviceCheck(DfuEntry entry) {
    const DfuUnitCheck unit = CheckDfuSameDevice();
    if (unit == DfuUnitCheck::kSame) return true;
    const std::string_view code = entry != DfuEntry::kDispatch            ? ""
                                  : unit == DfuUnitCheck::kVersionDiffers ? "[9][4]"
                                                                          : "[9][3]";
    const char* why =
        unit == DfuUnitCheck::kProductDiffers   ? "the unit on the DFU channel is another product than recognised"
        : unit == DfuUnitCheck::kVersionDiffers ? "the unit runs another version than recognised"
                                                : "the unit on the DFU channel is not the one recognised";
    FailCheck(FailureTexts(text::GetTextNotRecognizedDevice, code), firmware::kDeviceMissing, why);
    return false;
}

void DfuUpdate::StartAfterFileChecks(DfuEntry entry) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int page = state_.m_nPage;
    const int usb = state_.m_nUsbProductId;
    // The file took a while to read: the unit must still be the one recognised before its backup is written.
    if (!PassesSameDeviceCheck(entry)) return;
    status.SetState(firmware::kStateFileRead);
    if (page == kFirmwareUpdatePage) {
        // A unit in firmware-management mode gets no backup: it is told so and goes straight on to
        // the transfer.
        const bool canBackUp = !device::InFirmwareManagementMode(usb);
        status.SetTexts(firmware::ComposeProgressTexts(
            page, usb, canBackUp ? text::GetTextAboutToMakeBackupFirmware : text::GetTextWithoutBackupFirmware));
        if (entry == DfuEntry::kDispatch && canBackUp && !host_.WriteSettingsArchive()) {
            // The prompt that the progress tick opens in this state tells the user before anything reaches the
            // unit. Its OK clears the flag, and for most products starts the update again without a backup.
            status.SetState(firmware::kStateArchiveFailed);
            state_.m_bBackupFailurePending = 1;
            Later(firmware::kBackupPromptWaitMs, [this] { StartOnceBackupFailureTold(); });
            return;
        }
    }
    StartTransfer();
}

void DfuUpdate::StartOnceBackupFailureTold() {
    // Waits for the prompt's OK by scheduling itself again, so the window is not blocked. When the
    // OK starts the update anew, the run number changes and this chain ends at its next step.
    if (state_.m_bBackupFailurePending != 0) {
        Later(firmware::kBackupPromptPollMs, [this] { StartOnceBackupFailureTold(); });
        return;
    }
    StartTransfer();
}

void DfuUpdate::StartTransfer() {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int page = state_.m_nPage;
    const int usb = state_.m_nUsbProductId;
    // From here on the plain in-progress text.
    const firmware::StatusTexts inProgress = firmware::ComposeProgressTexts(page, usb, nullptr);
    status.Update([&](firmware::FirmwareStatusFields& f) {
        f.m_nState = firmware::kStateFileChecked;
        f.m_strText = inProgress;
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_nPromptTicks = 0;
        f.m_nTicks = 0;
        f.m_nSpareTicks = 0;
    });
    run_.m_nDfuPromptCount = 0;
    run_.m_bDfuTransferRunning = 1;
    StartDfu();
    // StartDfu only schedules the listing of units for 3 s later, so this state is set before a
    // step of the transfer can change it.
    status.SetState(firmware::kStateDfuLibrary);
}

bool DfuUpdate::PresenceCheck(DfuEntry entry) {
    std::array<int, 2> ids{};
    const int n = link::EnumerateDfuUpdateUsbProductIds(usb_, filter_.makerVendorId(), ids);
    const bool twoChips = state_.m_nProductId == kTwoChipProduct;
    const auto twoChipId = [](int id) { return id == kTwoChipProduct || id == kTwoChipDfuMode; };
    // The two-chip product needs both modules listed, in either mode: one under its product id and
    // one under the DFU-mode id is enough. For other products the first id found must be exactly
    // the recognised USB id, so a unit that has changed its mode since then is not present.
    const bool present = twoChips ? n >= 2 && twoChipId(ids[0]) && twoChipId(ids[1])
                                  : n >= 1 && ids[0] == state_.m_nUsbProductId;
    if (present) return true;
    const std::string_view code = entry != DfuEntry::kDispatch ? "" : twoChips ? "[9][1]" : "[9][2]o";
    FailCheck(FailureTexts(text::GetTextNotRecognizedDevice, code), firmware::kDeviceMissing,
              "the recognised unit is not on USB");
    return false;
}

DfuUnitCheck DfuUpdate::CheckDfuSameDevice() {
    // Only this check's own writes are dropped. The partner conversion's must survive, because
    // this check runs again after CheckDfuDeviceIdentity has collected them.
    std::erase_if(m_pendingWrites, [](const PendingWrite& w) { return !w.partner; });
    const int usbId = state_.m_nUsbProductId;
    const device::CDeviceData& record = state_.m_data;
    // What recognition read of the unit is compared, also of a unit recognised with one module in DFU mode.
    if (!link::RecognitionReadTheUnit(record, usbId)) return DfuUnitCheck::kSame;

    DfuUnitCheck outcome = DfuUnitCheck::kSame;
    std::vector<link::DfuUnitIdentity> units;
    walkDevices(channel_, [&](DFUTransportUSB& usb, DFUTransportCOM& transport, const std::string& path) {
        if (!isCheckedUnit(filter_, path)) return true;
        // A unit that takes no connection is passed over. One that connects but does not tell its
        // identity fails the check as another unit.
        if (!DFURequestsUSB::ConnectDevice(usb, path, transport)) return true;
        link::PsKeyStore keys(transport);

        const std::optional<link::DfuUnitIdentity> identity = link::ReadDfuUnitIdentity(keys);
        if (!identity) {
            outcome = DfuUnitCheck::kOtherUnit;
            return false;
        }
        units.push_back(*identity);
        const int unitProduct = identity->productId;
        if (unitProduct != record.m_nProductId) {
            outcome = DfuUnitCheck::kProductDiffers;
            return false;
        }

        // The version is read by the product the unit itself reports, which at this point is known
        // to equal the recorded one.
        const link::PsFirmwareVersion v = keys.ReadFirmwareVersionAsReported(unitProduct);
        if (!link::RunsRecordedVersion(*identity, v, state_.m_nProductId == kTwoChipProduct, record)) {
            outcome = DfuUnitCheck::kVersionDiffers;
            return false;
        }

        // The old VOX settings of this unit are cleared once every check has passed.
        if (device::ProductHas(state_.m_nProductId, device::kDfuUpdateClearsVox)) {
            // Values are given in bytes, two to a key word. The firmware version key is cleared as
            // two words, and only when the recorded version compares equal to 3.2; each VOX key is
            // cleared as one word.
            if (record.CompareFirmwareVersion(3, 2) == 0)
                m_pendingWrites.push_back({path, link::PsKeyFirmwareVersion.number, {0, 0, 0, 0}, false});
            m_pendingWrites.push_back({path, link::PsKeyIntercomVox.number, {0, 0}, false});
            m_pendingWrites.push_back({path, link::PsKeyHandsfreeVox.number, {0, 0}, false});
        }
        return true;
    });
    // A check that finds no unit passes; units found must be those recognised.
    if (outcome == DfuUnitCheck::kSame && !units.empty() &&
        link::MatchDfuUnits(units, state_.m_nProductId == kTwoChipProduct, record, usbId) != link::UnitMatch::kSame)
        outcome = DfuUnitCheck::kOtherUnit;
    // A failed check leaves nothing to write, the partner conversion's writes included, so a later
    // step cannot apply a part of them.
    if (outcome != DfuUnitCheck::kSame) m_pendingWrites.clear();
    return outcome;
}

std::vector<link::PsFirmwareVersion> DfuUpdate::ReadUnitFirmwareVersions(const std::atomic<bool>* stop) {
    return ReadUnitFirmwareVersions(channel_, filter_.makerVendorId(), stop);
}

// Gives one version for each unit read, in list order, or an empty list. Units that take no
// connection are skipped, but one that connects and tells nothing empties the whole result, as
// does a stop. The caller can thus tell a complete reading from a broken one.
std::vector<link::PsFirmwareVersion> DfuUpdate::ReadUnitFirmwareVersions(platform::IDfuChannel& channel,
                                                                        int makerVendorId,
                                                                        const std::atomic<bool>* stop,
                                                                        std::vector<link::DfuUnitIdentity>* units) {
    const link::DfuDeviceFilter filter(makerVendorId);
    std::vector<link::PsFirmwareVersion> versions;
    bool silent = false;
    walkDevices(channel, [&](DFUTransportUSB& usb, DFUTransportCOM& transport, const std::string& path) {
        if (!isCheckedUnit(filter, path)) return true;
        if (stop && *stop) return false;
        if (!DFURequestsUSB::ConnectDevice(usb, path, transport)) return true;
        link::PsKeyStore keys(transport, stop);
        int unitProduct = 0;
        // The version is read by product. A caller that asks for identities gets the product from
        // there, where a missing identity ends the walk; otherwise a missing product key is
        // replaced by the default product id.
        if (units) {
            const std::optional<link::DfuUnitIdentity> identity = link::ReadDfuUnitIdentity(keys);
            if (!identity) {
                Trace(TraceArea::Update, "%s did not tell who it is\n", path.c_str());
                silent = true;
                return false;
            }
            units->push_back(*identity);
            unitProduct = identity->productId;
        } else {
            unitProduct = keys.ReadProductId().value_or(link::kPsDefaultProductId);
        }
        const auto version = keys.ReadFirmwareVersionAsTold(unitProduct);
        // A read asked to stop ends without a word of the unit.
        if (stop && *stop) return false;
        if (!version) {
            // A unit that tells nothing is not taken to run its product's default.
            Trace(TraceArea::Update, "%s tells no firmware version\n", path.c_str());
            silent = true;
            return false;
        }
        Trace(TraceArea::Update, "%s runs firmware %d.%d.%d.%d\n", path.c_str(), version->major, version->minor,
              version->type, version->build);
        versions.push_back(*version);
        return true;
    });
    // An identity is stored before its version is read, so a unit that fails in between would
    // leave the two lists at different lengths. Both are cleared together.
    if (silent || (stop && *stop)) {
        versions.clear();
        if (units) units->clear();
    }
    return versions;
}

void DfuUpdate::ExtractCameraDfuFileOffWindow(DfuEntry entry) {
    // Reading, digesting and writing a container of many megabytes takes a while: the window goes on meanwhile.
    auto extract = host_.CameraDfuFileExtraction(host_.StatusInUse().Snapshot().m_strPath);
    auto extracted = std::make_shared<CameraDfuFile>();
    // The worker fills only the shared record. The run's own state is touched in the completion,
    // and there only after the alive flag and the run number have been tested.
    host_.OffWindow([extract = std::move(extract), extracted] { *extracted = extract(); },
                    [this, alive = alive_, run = m_nRun, entry, extracted] {
                        if (!*alive || run != m_nRun) return;
                        // A folder that cannot take the files is told as that, not as a corrupted container.
                        if (!extracted->notWritten.empty()) {
                            host_.CameraRunEndedUntouched();
                            FailCheck(FailureTexts(text::GetTextCannotOpenFile, ""), firmware::kFailed,
                                      "the camera container's files not written: " + extracted->notWritten);
                            return;
                        }
                        if (extracted->path.empty()) {
                            FailCheck(FailureTexts(text::GetTextFirmwareCorrupted, ""), firmware::kFailed,
                                      "the camera container was refused");
                            return;
                        }
                        // The status now names the extracted DFU file in place of the container.
                        // ReadDfuFileOffWindow takes its path from there, so this must come first.
                        host_.StatusInUse().Update(
                            [&](firmware::FirmwareStatusFields& f) { f.m_strPath = extracted->path; });
                        ReadDfuFileOffWindow(entry);
                    });
}

void DfuUpdate::ReadDfuFileOffWindow(DfuEntry entry) {
    // A file up to the size bound takes a while to read and check: the window goes on meanwhile. The worker has
    // only its own record; the checks that follow, and the download, use the bytes it read.
    struct FileRead {
        platform::DfuFileBytes bytes;
        bool valid = false;
        std::string why;
    };
    auto read = std::make_shared<FileRead>();
    const std::string path = host_.StatusInUse().Snapshot().m_strPath;
    // The bytes of an earlier run are let go before the new read starts, so they cannot be taken
    // for this run's file if the read fails.
    m_dfuFile.reset();
    host_.OffWindow(
        [read, path] {
            if (auto bytes = support::ReadFirmwareFile(path, &read->why)) {
                // The bytes are shared and constant from here on: the checks and the download use
                // the same buffer, and a change of the file on disk after this read does not reach
                // the unit.
                read->bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
                read->valid = DFUEngine::IsDFUFileValid(*read->bytes);
            }
        },
        [this, alive = alive_, run = m_nRun, entry, read, path] {
            if (!*alive || run != m_nRun) return;
            m_dfuFile = read->bytes;
            if (!m_dfuFile) Trace(TraceArea::Update, "%s cannot be read: %s\n", path.c_str(), read->why.c_str());
            if (FileChecks(entry, read->valid)) StartAfterFileChecks(entry);
        });
}

bool DfuUpdate::FileChecks(DfuEntry entry, bool valid) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int product = state_.m_nProductId;
    // The camera product shows no code in these texts even when the update was dispatched.
    const bool dispatch = entry == DfuEntry::kDispatch && product != kCameraProduct;
    if (!m_dfuFile || !valid) {
        FailCheck(FailureTexts(text::GetTextCannotGetStatus, dispatch ? "[9][5]" : ""), firmware::kFailed,
                  m_dfuFile ? "the file is not a valid DFU file" : "the DFU file cannot be read");
        return false;
    }
    // Comes after the validity check, because the identity check may queue key writes for the unit
    // and should do so only for a valid file.
    if (!CheckDfuDeviceIdentity()) {
        FailCheck(
            firmware::ComposeFailureTexts(
                state_.m_nPage, state_.m_nUsbProductId,
                [product](int l) { return firmware::FormatTextFirmwareNotFor(product, l); }, dispatch ? "[9][6]" : ""),
            firmware::kFailed, "the DFU file is not made for this unit");
        return false;
    }
    // The version expected after the update is taken from the checked bytes themselves, not from a
    // file name or a catalogue entry.
    host_.ExpectFirmware(firmware::DfuFileFirmwareVersion(*DfuFile()));
    Trace(TraceArea::Update, "%s read and checked, %zu bytes\n", status.Snapshot().m_strPath.c_str(),
          DfuFile()->size());
    return true;
}

// Returns the bytes the worker read. Only when none are held does it read the file itself, on the
// calling thread. The result is null when that read fails, so it must be tested before use.
const platform::DfuFileBytes& DfuUpdate::DfuFile() {
    if (!m_dfuFile) {
        std::string why;
        const std::string path = host_.StatusInUse().Snapshot().m_strPath;
        if (auto bytes = support::ReadFirmwareFile(path, &why))
            m_dfuFile = std::make_shared<const std::vector<std::uint8_t>>(std::move(*bytes));
        else
            Trace(TraceArea::Update, "%s cannot be read: %s\n", path.c_str(), why.c_str());
    }
    return m_dfuFile;
}

bool DfuUpdate::CheckDfuDeviceIdentity() {
    // The counterpart of the same-device check's clean-up: only the conversion's writes go, and
    // those that clear the old settings stay.
    std::erase_if(m_pendingWrites, [](const PendingWrite& w) { return w.partner; });
    const int recordProduct = state_.m_data.m_nProductId;
    const int windowProduct = state_.m_nProductId;
    // The name in the tag is the recorded product's. The number is the recorded product's too,
    // except for products whose files carry the number of the product the window works with.
    const int tagId = device::ProductHas(recordProduct, device::kDfuTagOfWindowProduct) ? windowProduct : recordProduct;
    const std::string expected = tagOf(recordProduct, tagId);

    const platform::DfuFileBytes& file = DfuFile();
    if (!file || file->size() < kIdentityBytes) return false;
    const std::vector<std::uint8_t> head(file->begin(), file->begin() + kIdentityBytes);
    if (fileHasTag(head, expected)) return true;
    // A file whose tag starts with a blank is accepted for products whose expected tag begins with
    // this name. No other byte of the file's tag is compared here.
    if (head[kTagOffset] == ' ' && expected.starts_with("QELVO")) return true;

    const device::PartnerEdition& partner = device::kPartnerEdition;
    // A unit of this product may also take the partner edition's file. The file must carry the
    // edition's tag and the unit's Bluetooth address must lie in the product's range. The four
    // writes that change its ids and its product string are only queued here;
    // ApplyCheckedKeyWrites sends them later.
    if (windowProduct == partner.product) {
        bool converted = false;
        walkDevices(channel_, [&](DFUTransportUSB& usb, DFUTransportCOM& transport, const std::string& devicePath) {
            if (!filter_.Accepts(devicePath)) return true;
            // Only the first device that passes the filter.
            if (!DFURequestsUSB::ConnectDevice(usb, devicePath, transport)) return false;
            link::PsKeyStore keys(transport);
            const auto address = keys.ReadBdAddress();
            if (address && link::IsBdAddressInRange(windowProduct, address->lower) &&
                fileHasTag(head, tagOf(partner.edition, partner.edition))) {
                converted = true;
                m_pendingWrites.push_back({devicePath, link::PsKeyProductId.number, le16(partner.edition), true});
                m_pendingWrites.push_back({devicePath, link::PsKeyUsbProductId.number, le16(partner.edition), true});
                m_pendingWrites.push_back(
                    {devicePath, link::PsKeyUsbDfuProductId.number, le16(partner.editionDfuMode), true});
                m_pendingWrites.push_back({devicePath, link::PsKeyProductString, utf16(partner.productString), true});
            }
            return false;
        });
        // The file is accepted on the strength of the queued writes. The transfer may therefore
        // start only after they have been applied, which ListUnits sees to.
        if (converted) return true;
    }

    // Tried last. The product name stays the same and only the number after the '#' changes from
    // one alternate to the next.
    for (const int alternate : device::AlternateDfuTagIds(recordProduct))
        if (fileHasTag(head, tagOf(recordProduct, alternate))) return true;
    return false;
}

bool DfuUpdate::ApplyCheckedKeyWrites() {
    // Nothing to write counts as success, so an ordinary update does not open the channel here.
    if (m_pendingWrites.empty()) return true;
    // The same-device check's writes go before the partner conversion's, whichever check ran last.
    std::stable_partition(m_pendingWrites.begin(), m_pendingWrites.end(),
                          [](const PendingWrite& w) { return !w.partner; });
    std::size_t applied = 0;
    bool failed = false;
    const bool walked = walkDevices(channel_, [&](DFUTransportUSB& usb, DFUTransportCOM& transport,
                                                  const std::string& path) {
        // The connection is made at the first write for this path, so a listed device without
        // writes is not connected to at all.
        bool connected = false;
        for (const PendingWrite& write : m_pendingWrites) {
            if (write.path != path) continue;
            if (!connected) {
                if (const DFUEngine::Result c = DFURequestsUSB::ConnectDevice(usb, path, transport); !c) {
                    Trace(TraceArea::Update, "%s takes no connection for its key writes: %s\n", path.c_str(),
                          c.GetText().c_str());
                    failed = true;
                    return false;
                }
                connected = true;
            }
            if (const DFUEngine::Result r = transport.BCCMDSetPS(write.key, write.value); !r) {
                Trace(TraceArea::Update, "key 0x%04X not written to %s: %s\n", write.key, path.c_str(),
                      r.GetText().c_str());
                failed = true;
                return false;
            }
            // The conversion's writes must read back as written. The writes that clear old
            // settings count as soon as the unit accepts them.
            if (write.partner && !readsBack(transport, write.key, write.value)) {
                Trace(TraceArea::Update, "key 0x%04X of %s does not read back as written\n", write.key, path.c_str());
                failed = true;
                return false;
            }
            ++applied;
        }
        return true;
    });
    // A write whose unit is no longer listed fails without an error of its own, so the count
    // decides: with three writes for a path that has gone, applied stays 0 against 3 and the
    // update does not start.
    const bool complete = walked && !failed && applied == m_pendingWrites.size();
    if (walked && !failed && !complete)
        Trace(TraceArea::Update, "%zu of %zu key writes found their unit\n", applied, m_pendingWrites.size());
    // A unit converted to the partner's edition tells that product from here on.
    if (complete)
        for (const PendingWrite& write : m_pendingWrites)
            if (write.partner && write.key == link::PsKeyProductId.number)
                m_nConvertedProductId = write.value.at(0) | (write.value.at(1) << 8);
    // Dropped on failure too, since they were collected for the unit and file of this run. A new
    // run collects its own.
    m_pendingWrites.clear();
    return complete;
}

void DfuUpdate::StartDfu() {
    ReleaseLastRun();
    // The unit settles before its devices are listed; the window goes on meanwhile.
    Later(kStartWaitMs, [this] { ListUnits(1); });
}

void DfuUpdate::Later(int nMilliseconds, std::function<void()> step) {
    // The alive flag is tested first because the other two tests read members, which are gone once
    // the object is. A step is also dropped when the run was marked done while it waited.
    host_.After(nMilliseconds, [this, alive = alive_, run = m_nRun, step = std::move(step)] {
        if (!*alive || run != m_nRun || host_.StatusInUse().Snapshot().m_bDone) return;
        step();
    });
}

void DfuUpdate::ListUnits(int nCall) {
    const bool polls = pollsForDevice(state_.m_nProductId);
    std::vector<std::string> names;
    const int found = DFUEngine::GetUSBDeviceNames(channel_, names);
    // A polled product waits for exactly one unit. On call 600 the result is taken as it stands:
    // none fails just below, and several are left to the count in BindAndStart.
    if (polls && found != 1 && nCall < kDevicePolls) {
        Later(kDevicePollIntervalMs, [this, nCall] { ListUnits(nCall + 1); });
        return;
    }
    if (found == 0) {
        host_.StatusInUse().Fail(FailureTexts(text::GetTextCannotGetDevice, polls ? "[8][0]" : "[8][2]"),
                                 firmware::kFailed, "no unit on the DFU channel");
        return;
    }
    // The unit may have been changed since it was checked (while the file was read, the backup's prompt waited or
    // the unit settled): it is checked once more. Only then is anything written to it, and it is told to start
    // only when every write took.
    if (!PassesSameDeviceCheck(m_entry)) return;
    // The writes come before the engines are bound, so the walk that applies them has ended its
    // own connection by the time CreateUSB opens a session on the same unit.
    if (!ApplyCheckedKeyWrites()) {
        host_.StatusInUse().Fail(FailureTexts(text::GetTextCannotUpdateFirmware, ""), firmware::kFailed,
                                 "the checked key writes did not all take");
        return;
    }
    BindAndStart(names);
}

void DfuUpdate::BindAndStart(const std::vector<std::string>& names) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int product = state_.m_nProductId;
    const bool polls = pollsForDevice(product);
    // The names found, in their order; the channel is opened again for their paths.
    int count = 0;
    DFUTransportUSB usb(channel_);
    if (const DFUEngine::Result opened = usb.init(); !opened) {
        status.Fail(FailureTexts(text::GetTextCannotGetDevice, polls ? "[8][0]" : "[8][2]"), firmware::kFailed,
                    "the DFU channel did not open: " + opened.GetText());
        return;
    }
    bool bound = true;
    for (const std::string& name : names) {
        const std::string path = usb.PathInternal(name);
        if (!filter_.Accepts(path)) continue;
        // Engines are given out in the order of the accepted names. A third unit would land on the
        // second engine again, but the count below then ends the run before an engine is started.
        DFUEngine& engine = ++count == 1 ? m_dfuEngine : m_dfuEngine2;
        (count == 1 ? m_strFirstDeviceName : m_strSecondDeviceName) = name;
        // Each module is awaited by who it is once its engine has run, wherever it is listed then; the second one
        // restarts with the first one's update before its own begins, and is found again by it.
        if (product == kTwoChipProduct && count <= 2) {
            // Lives only in this block, so its connection has ended before CreateUSB binds the
            // engine to the same device.
            DFUTransportCOM transport;
            (count == 1 ? m_firstModule : m_secondModule) = identityAt(usb, transport, path);
        }
        // A refused session does not leave the loop. The engine is still marked as created, so
        // DestroyEngines will destroy it, and the failure is told after the channel has been
        // closed.
        if (!engine.CreateUSB(name)) {
            Trace(TraceArea::Update, "no session for %s\n", name.c_str());
            bound = false;
        }
        (count == 1 ? run_.m_bDfuEngineCreated : run_.m_bDfuEngine2Created) = 1;
        engine.SetCallback(this);
    }
    usb.deinit();
    if (!bound) {
        status.Fail(FailureTexts(text::GetTextCannotGetDevice, polls ? "[8][1]" : "[8][3]"), firmware::kFailed,
                    "a unit took no session");
        return;
    }
    const int expected = product == kTwoChipProduct ? 2 : 1;
    // Only units the filter took are counted, so this can fail even when ListUnits found the
    // number it waited for.
    if (count != expected) {
        status.Fail(firmware::ComposeFailureTexts(
                        state_.m_nPage, state_.m_nUsbProductId,
                        [count](int l) { return text::GetTextUsbNotMatch(l) + "(" + std::to_string(count) + ")"; }),
                    firmware::kFailed,
                    std::to_string(count) + " units on the DFU channel, " + std::to_string(expected) + " expected");
        return;
    }
    // CheckDfuSilence counts from the last report. Without this the settling and polling time
    // would already count as silence.
    m_lastReport = clock_.now();
    // Only the first engine starts here. A second module waits, bound, until StartOnSecondEngine.
    if (!m_dfuEngine.StartReconfigure(false, true, status.Snapshot().m_strPath)) {
        status.Fail(FailureTexts(text::GetTextCannotGetDevice, polls ? "[8][1]" : "[8][3]"), firmware::kFailed,
                    "the unit could not be told to enter DFU mode");
        return;
    }
    // Set only once the engine has started. Until then CheckDfuSilence does nothing, so a failed
    // start is not reported a second time as silence.
    run_.m_eActiveEngine = DfuActiveEngine::kFirst;
    Trace(TraceArea::Update, "%s told to enter DFU mode\n", m_strFirstDeviceName.c_str());
}

std::optional<std::string> DfuUpdate::FindUnit(const link::DfuUnitIdentity& identity) {
    std::optional<std::string> found;
    walkNamedDevices(channel_, [&](DFUTransportUSB& usb, DFUTransportCOM& transport, const std::string& path,
                                   const std::string& name) {
        if (!isCheckedUnit(filter_, path)) return true;
        // A unit that takes no connection or does not answer gives an empty optional, which is
        // unequal to the identity looked for, so the walk goes on to the next one.
        if (identityAt(usb, transport, path) != identity) return true;
        // The list name is returned rather than the path, because CreateUSB binds an engine by
        // name.
        found = name;
        return false;
    });
    return found;
}

bool DfuUpdate::StartReconfigureOnSecondEngine(const std::string& path) {
    // The second transfer gets a full silence limit of its own, with the search for the module
    // included in it.
    m_lastReport = clock_.now();
    // A module that told no address cannot be told from the other one: its engine stays where it was bound.
    if (run_.m_bDfuEngine2Created && m_secondModule && !m_secondModule->address.empty()) {
        const std::optional<std::string> name = FindUnit(*m_secondModule);
        if (!name) {
            Trace(TraceArea::Update, "the second module (%s) is not on the DFU channel\n",
                  m_secondModule->address.c_str());
            return false;
        }
        // A module listed under its old name keeps the session made in BindAndStart. Under a new
        // name the engine is bound again; its callback is still the one set there.
        if (*name != m_strSecondDeviceName) {
            Trace(TraceArea::Update, "the second module is back as %s\n", name->c_str());
            m_strSecondDeviceName = *name;
            if (!m_dfuEngine2.CreateUSB(*name)) {
                Trace(TraceArea::Update, "no session for %s\n", name->c_str());
                return false;
            }
        }
    }
    // A one-chip unit is retried on a second engine bound to the same device.
    if (!run_.m_bDfuEngine2Created && !m_strFirstDeviceName.empty()) {
        const bool bound = m_dfuEngine2.CreateUSB(m_strFirstDeviceName);
        // Marked before the outcome is looked at, so DestroyEngines also clears up after a session
        // that was refused.
        run_.m_bDfuEngine2Created = 1;
        m_dfuEngine2.SetCallback(this);
        if (!bound) {
            Trace(TraceArea::Update, "no second session for %s\n", m_strFirstDeviceName.c_str());
            return false;
        }
    }
    if (!m_dfuEngine2.StartReconfigure(false, true, path)) return false;
    run_.m_eActiveEngine = DfuActiveEngine::kSecond;
    // The second transfer must begin like a first one. A manifest flag left from the first module
    // would turn an early silence into a hand-over instead of a failure, and a leftover hand-over
    // flag would switch the silence check off.
    run_.m_nDfuPromptCount = 0;
    run_.m_bDfuTransferRunning = 1;
    run_.m_bDfuManifestSeen = 0;
    run_.m_nFinishWaitTicks = 0;
    run_.m_nDownloadPercent = -1;
    m_bFinishHandedOver = false;
    m_bDownloadStarted = false;
    return true;
}

// Empty also when the module did not tell its identity while it was bound, and for products other
// than the two-chip one. Callers must test the result.
std::optional<link::DfuUnitIdentity> DfuUpdate::BoundModule(DfuActiveEngine engine) const {
    switch (engine) {
        case DfuActiveEngine::kFirst: return m_firstModule;
        case DfuActiveEngine::kSecond: return m_secondModule;
        case DfuActiveEngine::kNone: break;
    }
    return std::nullopt;
}

int DfuUpdate::ModulesInApplicationOnceBack() const {
    if (run_.m_eActiveEngine != DfuActiveEngine::kFirst) return 2;
    return m_secondModule ? 2 : 1;
}

bool DfuUpdate::StartOnSecondEngine() {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    if (!StartReconfigureOnSecondEngine(status.Snapshot().m_strPath)) {
        status.Fail(FailureTexts(text::GetTextCannotGetDevice, ""), firmware::kFailed,
                    "the second engine did not start");
        return false;
    }
    // Takes back the failure kind that a failed reconfiguration may have set just before the
    // retry. The progress goes on from 50, both for a second module and for a second attempt on
    // the same unit.
    status.Update([](firmware::FirmwareStatusFields& f) {
        f.m_nFailureKind = firmware::kNoFailure;
        f.m_nPromptTicks = 0;
        f.m_nTicks = 0;
        f.m_nSpareTicks = 0;
        f.m_nPercent = 50;
        f.m_nState = firmware::kStateDfuLibrary;
    });
    return true;
}

void DfuUpdate::HandOverToFinishTimer() {
    // Ends the silence check for this engine: the unit is restarting and sends no more reports,
    // which must not count as a failure while the finish timer waits.
    m_bFinishHandedOver = true;
    // The transfer is over even when the manifest's own notification was lost: the unit is expected back.
    host_.StatusInUse().SetState(firmware::kStateDeviceExpected);
    host_.StartFinishTimer();
}

bool DfuUpdate::CheckDfuSilence() {
    // Returns true only when this call ended the transfer or handed it over. Before an engine has
    // started and after the hand-over there is nothing to watch.
    if (run_.m_eActiveEngine == DfuActiveEngine::kNone || m_bFinishHandedOver) return false;
    if (host_.StatusInUse().Snapshot().m_bDone) return false;
    if (clock_.now() - m_lastReport < kSilenceLimit) return false;
    if (run_.m_bDfuManifestSeen) {
        // The unit has taken its firmware; whether it comes back decides.
        HandOverToFinishTimer();
        return true;
    }
    const auto silent = std::chrono::duration_cast<std::chrono::seconds>(kSilenceLimit).count();
    FailRun(text::GetTextCannotUpdateFirmware, "",
            "the DFU library was silent for " + std::to_string(silent) + " s before the unit took its firmware");
    return true;
}

// ---- the callback queue ----

void DfuUpdate::OnDfuNotify1(int value, const DFUEngine::Status& status) {
    QueueCallbackData(RecordKind::kProgress, value, status);
}

void DfuUpdate::OnDfuNotify2(int value, const DFUEngine::Status& status) {
    // Repeated reports collapse while others wait; the unit's step changes never do.
    const int code = status.notification;
    const bool kept = code == platform::kDfuEventUnitInDfuMode || code == platform::kDfuEventManifesting ||
                      code == platform::kDfuEventFinished;
    // A report is dropped while another record waits, and handling that record renews the time of
    // the last report just as well. The lock ends with this block, before QueueCallbackData takes
    // it again.
    if (!kept) {
        std::lock_guard lock(m_csCallbackQueue);
        if (!m_callbackQueue.empty()) return;
    }
    QueueCallbackData(RecordKind::kEvent, value, status);
}

void DfuUpdate::OnDfuNotify3(int value, const DFUEngine::Status& status) {
    QueueCallbackData(RecordKind::kStepResult, value, status);
}

void DfuUpdate::QueueCallbackData(RecordKind type, int value, const DFUEngine::Status& status) {
    {
        std::lock_guard lock(m_csCallbackQueue);
        m_callbackQueue.push_back(std::make_unique<CCallbackData>(CCallbackData{type, value, status}));
    }
    // One call is posted for each record and each call takes one off the front, so records are
    // handled in the order they came. The record is queued first, so the call finds it.
    window_.PostCall([this, alive = alive_] {
        if (*alive) OnCallbackData();
    });
}

long DfuUpdate::OnCallbackData() {
    SmartPtr record;
    {
        std::lock_guard lock(m_csCallbackQueue);
        if (!m_callbackQueue.empty()) {
            // Taken out under the lock but handled after it is released, because a handler may
            // queue a record itself, as OnProgressRecord does through OnDfuNotify2.
            record = std::move(m_callbackQueue.front());
            m_callbackQueue.pop_front();
        }
    }
    if (!record) return 0;
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    // A record of a run that has ended changes nothing.
    if (run_.m_eActiveEngine == DfuActiveEngine::kNone || status.Snapshot().m_bDone) return 0;
    // Only a record of a live run renews the silence limit; a leftover one has already been
    // dropped above.
    m_lastReport = clock_.now();
    switch (record->type) {
        case RecordKind::kProgress: OnProgressRecord(*record); break;
        case RecordKind::kEvent: OnEventRecord(*record); break;
        case RecordKind::kStepResult: OnStepResultRecord(*record); break;
    }
    return 0;
}

void DfuUpdate::OnProgressRecord(const CCallbackData& record) {
    // Once the download runs, its reports carry the percent of the blocks sent.
    if (m_bDownloadStarted) run_.m_nDownloadPercent = std::clamp(record.value, 0, 100);
    // The report goes through the queue a second time, now as an event, so that its notification
    // code reaches OnEventRecord. Before the download starts its value is no percent, and
    // m_nDownloadPercent stays at -1.
    OnDfuNotify2(record.value, record.status);
}

void DfuUpdate::OnEventRecord(const CCallbackData& record) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const int product = state_.m_nProductId;
    const int usbId = state_.m_nUsbProductId;
    const int language = state_.m_nLanguage;
    switch (record.status.notification) {
        case platform::kDfuEventWaitingForUnit:
            status.SetState(firmware::kStateTransferring);
            // A unit recognised in application mode gets the prompt at the first report, unless a
            // box is open. Otherwise reports are counted and the 21st since the last reset shows
            // the prompt again, if no box is open by then. A step that succeeds sets the count
            // back to 0.
            if (device::InApplicationMode(usbId) && !status.HasMessageBox()) {
                if (!isNoPromptProduct(product)) host_.ShowPrompt(text::GetTextPressAndHold(language, product));
            } else {
                run_.m_bDfuTransferRunning = 0;
                if (!isNoPromptProduct(product) && ++run_.m_nDfuPromptCount > kPromptRepeatCount) {
                    run_.m_nDfuPromptCount = 0;
                    if (!status.HasMessageBox()) host_.ShowPrompt(text::GetTextPressAndHold(language, product));
                }
            }
            status.Update([](firmware::FirmwareStatusFields& f) {
                f.m_nPromptTicks = 0;
                f.m_nTicks = 0;
            });
            break;
        case platform::kDfuEventUnitInDfuMode:
            // The two-chip product keeps its box open here. It is closed when the finished
            // reconfiguration reaches OnDfuStateChanged.
            if (product != kTwoChipProduct) status.CloseMessageBox();
            break;
        case platform::kDfuEventManifesting:
            Trace(TraceArea::Update, "%s", "the unit takes its firmware\n");
            // From here on silence no longer means failure: CheckDfuSilence hands the run to the
            // finish timer instead of ending it.
            run_.m_bDfuManifestSeen = 1;
            status.SetState(firmware::kStateDeviceExpected);
            run_.m_nFinishWaitTicks = 0;
            if (!isNoPromptProduct(product) && !status.HasMessageBox())
                host_.ShowPrompt(text::GetTextPressAndHoldTwo(language, product));
            status.Update([](firmware::FirmwareStatusFields& f) {
                f.m_nPromptTicks = 0;
                f.m_nTicks = 0;
            });
            break;
        case platform::kDfuEventFinished:
            Trace(TraceArea::Update, "%s", "the unit restarts\n");
            HandOverToFinishTimer();
            break;
        default: break;
    }
}

void DfuUpdate::OnStepResultRecord(const CCallbackData& record) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    const DFUEngine::Status& s = record.status;
    const bool ok = static_cast<bool>(s.result);
    const int code = s.result.GetCode();
    // Only a reconfiguration that found no DFU device, or could not open it, may be tried again.
    // The same codes in another state end the run like other errors.
    if (!ok && s.state == kRetryState &&
        (code == platform::kDfuResultNoDfuDevice || code == platform::kDfuResultOpenFailed)) {
        status.Update([&](firmware::FirmwareStatusFields& f) {
            f.m_strText = FailureTexts(text::GetTextCannotUpdateFirmware, "");
            f.m_nFailureKind = firmware::kFailed;
        });
        const std::string why = "the reconfiguration found no unit in DFU mode: " + s.result.GetText();
        // The retry is for one-chip units still on their first engine, so there is at most one. On
        // the second engine, or for the two-chip product, the run ends here. StartOnSecondEngine
        // tells its own failure, which is why its result is not used below.
        if (state_.m_nProductId == kTwoChipProduct || run_.m_eActiveEngine == DfuActiveEngine::kSecond) {
            status.CloseMessageBox();
            status.Update([](firmware::FirmwareStatusFields& f) { f.m_bDone = 1; });
            firmware::TraceFailure(status.Snapshot().m_strText, why);
        } else {
            Trace(TraceArea::Update, "%s; once more on a second engine\n", why.c_str());
            (void)StartOnSecondEngine();
        }
    } else if (!ok) {
        // Any other failed step ends the update; the library goes no further on its own.
        FailRun(text::GetTextCannotUpdateFirmware, "",
                "the DFU step failed in state " + std::to_string(s.state) + ": " + s.result.GetText());
    } else {
        OnDfuStateChanged(s);
    }
}

void DfuUpdate::OnDfuStateChanged(const DFUEngine::Status& s) {
    firmware::CFirmwareStatus& status = host_.StatusInUse();
    run_.m_nDfuPromptCount = 0;
    run_.m_bDfuTransferRunning = 1;
    // The next step must go to the engine whose transfer is running. After the second one has
    // started, the first is no longer told anything.
    DFUEngine& engine = run_.m_eActiveEngine == DfuActiveEngine::kSecond ? m_dfuEngine2 : m_dfuEngine;
    bool started = true;
    const char* step = nullptr;
    switch (s.state) {
        case platform::kDfuSessionReconfigured:
            // A finished reconfiguration closes the prompt and then starts the download. A success
            // reported while still reconfiguring starts the download as well but leaves the box
            // open.
            status.CloseMessageBox();
            [[fallthrough]];
        case platform::kDfuSessionReconfiguring:
            // The flag takes the result of the start, so OnProgressRecord reads values as percents
            // only when the download runs. The bytes handed over are those FileChecks accepted;
            // the file is not read again.
            started = m_bDownloadStarted = engine.StartDownload(m_dfuFile);
            step = "download";
            break;
        case platform::kDfuSessionDownloaded:
            started = engine.StartManifest();
            step = "manifest";
            // The unit told to take the file (a module, of the two-module unit) runs whichever firmware took from
            // now on, whether or not it is back before the update ends.
            if (started && state_.m_nProductId != kTwoChipProduct)
                state_.m_data.m_bToldToTakeFirmware = true;
            else if (started)
                if (const auto module = BoundModule(run_.m_eActiveEngine))
                    link::ForgetRecordedModuleVersion(state_.m_data, module->address);
            break;
        default:
            // Another state after the manifest means that the unit is done. Before the manifest it
            // is ignored, and as no step is named nothing is traced.
            if (run_.m_bDfuManifestSeen) HandOverToFinishTimer();
            break;
    }
    // A step that did not start sends no result that could move the run on, so the run is ended
    // here rather than left to the silence limit.
    if (!started)
        FailRun(text::GetTextCannotUpdateFirmware, "", std::string(step ? step : "a step") + " did not start");
    else if (step) Trace(TraceArea::Update, "%s started\n", step);
}

}  // namespace zt::app
