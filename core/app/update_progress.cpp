#include "core/app/update_progress.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/device/product_table.h"
#include "core/device/update_products.h"
#include "core/firmware/firmware_messages.h"
#include "core/link/hid_discovery.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/main_window_texts.h"
#include "core/text/status_texts.h"
#include "core/window/pages.h"

namespace zt::app {

namespace {

using firmware::CFirmwareStatus;
using firmware::FirmwareStatusFields;

using device::kTwoChipProductId;
using device::kJorvaProductId;
// While the record is not done, the bar stops short of the end.
constexpr int kMostBeforeDone = 99;

int Language(const TovixState& state) { return std::clamp(state.m_nLanguage, 0, text::kLanguageCount - 1); }

void OpenHoldPrompt(UpdateSession& s, CFirmwareStatus& status, bool bTwoButtons) {
    const int l = Language(s.state);
    const int productId = s.state.m_nProductId;
    MessageBoxRequest r;
    r.text = bTwoButtons ? text::GetTextPressAndHoldTwo(l, productId) : text::GetTextPressAndHold(l, productId);
    r.picture = 1;
    r.width = 400;
    r.height = 110;
    s.host.OpenPrompt(status, r);
}

void OpenBackupFailedPrompt(UpdateSession& s, CFirmwareStatus& status) {
    const int l = Language(s.state);
    MessageBoxRequest r;
    r.text = text::GetTextBackupFailed(l, s.webSiteUrl);
    r.picture = 1;
    r.okCaption = text::GetTextOk(l);
    r.width = 500;
    r.height = 180;
    s.host.OpenPrompt(status, r);
}

// The texts the update paths wrote go to the status line; moved (take) once each, or shown and left in the record
// for the next tick.
void MoveTexts(UpdateSession& s, CFirmwareStatus& status, bool take = true) {
    const FirmwareStatusFields taken = take ? status.TakeSnapshot() : status.Snapshot();
    for (std::size_t l = 0; l < taken.m_strText.size(); ++l)
        if (!taken.m_strText[l].empty()) s.state.m_strStatus[l] = taken.m_strText[l];
    // A failure draws as one whatever its kind: most transfer steps end with kind 0. A record not yet done is not
    // failed, whatever kind an update's start or a retry presets (the window draws it during the update's waits).
    const bool failed =
        taken.m_bDone && (taken.m_nFailureKind != firmware::kNoFailure || taken.m_nPercent != 100);
    s.window.ShowStatus(s.state.m_strStatus[static_cast<std::size_t>(Language(s.state))], failed);
    s.window.RefreshControls();
}

// The values the tick works out from one snapshot.
struct Step {
    int percent;
    int ticks;
    int promptTicks;
    bool finishTimeout = false;
};

void TransferStep(UpdateSession& s, CFirmwareStatus& status, const FirmwareStatusFields& f, bool promptOpen,
                  const device::PhaseBudget& b, Step& st) {
    const int id = s.state.m_nProductId;
    const int T = b.transfer, F = b.finish;
    if (device::IsPlainHidProduct(id) || device::IsLoaderProduct(id) || device::IsDownloadModeProduct(id) ||
        device::IsLongTransferProduct(id)) {
        st.ticks = std::min(st.ticks + 1, T);
        st.percent = std::min(2 + 100 * st.ticks / (T + F), device::IsLongTransferProduct(id) ? 97 : 77);
    } else if (device::IsHoldPromptProduct(id)) {
        if (!f.m_bHoldPrompt) {
            st.ticks = std::min(st.ticks + 1, T);
            st.percent = 2 + 100 * st.ticks / (T + F);
            if (promptOpen) status.CloseMessageBox();
        } else if (!promptOpen) {
            OpenHoldPrompt(s, status, device::IsTwoButtonProduct(id) && f.m_bHoldOneButton != 1);
        }
    } else if (device::IsTwoModuleProduct(id)) {
        // Only the unit's return makes 100: a record at 100 would end as a success whatever ended it.
        st.percent = std::min(st.percent + 1, kMostBeforeDone);
        // The CAN loader has not reported success in the time it may take, counted from its start.
        if (f.m_bCanStepRunning && !f.m_bCanStepDone &&
            ++s.run.m_nCanStepTicks > s.canLoader.timeLimitSeconds + kCanStepWatchdogMarginSeconds) {
            support::Trace(support::TraceArea::Update, "the CAN loader reported no success within %d s",
                           s.canLoader.timeLimitSeconds + kCanStepWatchdogMarginSeconds);
            s.host.SetCanUpdateFailedStatus();
        }
    } else if (!promptOpen && s.dfuRun.m_bDfuTransferRunning) {
        if (device::IsCameraSkipProduct(id) && s.run.m_nCameraSkipTicks < 1) ++s.run.m_nCameraSkipTicks;
        else st.ticks = std::min(st.ticks + 1, T);
        // Once the library reports the blocks it has sent, the bar follows them from 15 to 90.
        const int download = s.dfuRun.m_nDownloadPercent;
        st.percent = download >= 0 ? 15 + 75 * download / 100 : std::min(15 + 100 * st.ticks / (T + F), 90);
    } else {
        ++st.promptTicks;
        if (st.promptTicks > 3 * T / 2 && promptOpen) status.CloseMessageBox();
    }
}

void DeviceExpectedStep(UpdateSession& s, CFirmwareStatus& status, const FirmwareStatusFields& f, bool promptOpen,
                        const device::PhaseBudget& b, Step& st) {
    const int id = s.state.m_nProductId;
    const int T = b.transfer, F = b.finish;
    auto towardsTheEnd = [&] {
        st.ticks = std::clamp(st.ticks + 1, T, T + F);
        st.percent = std::min(2 + 100 * st.ticks / (T + F), 98);
    };
    if (device::IsPlainHidProduct(id)) {
        towardsTheEnd();
    } else if (device::IsLongTransferProduct(id) || device::IsHoldPromptProduct(id)) {
        if (!f.m_bHoldPrompt) towardsTheEnd();
        else if (!promptOpen) OpenHoldPrompt(s, status, false);
    } else if (!promptOpen) {
        if (device::IsCameraSkipProduct(id) && s.run.m_nCameraSkipTicks < 3) ++s.run.m_nCameraSkipTicks;
        else st.ticks = std::min(st.ticks + 1, F);
        st.percent = 90 + 100 * st.ticks / F;
        if (st.percent > 98) {
            st.percent = 98;
            // While the camera image goes onto its card, or the version of the device found back is read, the
            // device is back: the copy's own bound, or the finish timer's on the read, ends that wait.
            if (s.run.m_nCameraCopyTicks > 0 || s.versionRead.Running()) s.dfuRun.m_nFinishWaitTicks = 0;
            else if (++s.dfuRun.m_nFinishWaitTicks > 10) st.finishTimeout = true;
        }
    } else {
        ++st.promptTicks;
        if (st.promptTicks > 3 * F / 2) {
            status.CloseMessageBox();
            s.dfuRun.m_nFinishWaitTicks = 0;
        }
    }
}

// Step 4 of the tick: the percent of the state, written back while the record is still the one that was read.
void Advance(UpdateSession& s, CFirmwareStatus& status, const FirmwareStatusFields& f) {
    TovixState& state = s.state;
    const int id = state.m_nProductId;
    const device::PhaseBudget b = device::GetPhaseBudget(id);
    const bool promptOpen = status.HasMessageBox();
    Step st{f.m_nPercent, f.m_nTicks, f.m_nPromptTicks};
    switch (f.m_nState) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: st.percent = 1; break;
        case firmware::kStateFileChecked:
            st.percent = device::IsPlainHidProduct(id) ? 2 : 5;
            st.promptTicks = 0;
            break;
        case firmware::kStateDfuLibrary:
            s.run.m_nCameraSkipTicks = 0;
            if (!promptOpen) st.ticks = std::min(st.ticks + 1, b.preparation);
            st.percent = std::min(5 + 100 * st.ticks / (b.preparation + b.transfer + b.finish), 15);
            break;
        case firmware::kStateTransferring: TransferStep(s, status, f, promptOpen, b, st); break;
        case firmware::kStateDeviceExpected: DeviceExpectedStep(s, status, f, promptOpen, b, st); break;
        case firmware::kStateArchiveFailed:
            // Every path that could not write its backup waits for this prompt's OK before the transfer.
            if (!promptOpen) OpenBackupFailedPrompt(s, status);
            break;
        default: break;
    }

    bool written = false;
    status.Update([&](FirmwareStatusFields& now) {
        // A writer that ended the record (or moved it on) since the snapshot keeps what it wrote.
        if (now.m_bDone || now.m_nState != f.m_nState) return;
        now.m_nPercent = st.percent;
        now.m_nTicks = st.ticks;
        now.m_nPromptTicks = st.promptTicks;
        if (st.finishTimeout) {
            // The device did not come back with its new firmware in time: the update failed.
            now.m_strText = firmware::ComposeFailureTexts(state.m_nPage, state.m_nUsbProductId,
                                                          text::GetTextCannotGetDevice);
            now.m_nFailureKind = firmware::kFailed;
            now.m_bDone = 1;
        }
        written = true;
    });
    if (!written) return;
    if (st.finishTimeout) {
        firmware::TraceFailure(status.Snapshot().m_strText,
                               "the unit was not back with its new firmware within the finish phase and 10 s more");
        s.StopFinishTimer();
        s.dfuRun.m_bDfuManifestSeen = 0;
        status.CloseMessageBox();
        s.host.ClearNewFirmwareAccepted();
        s.window.RefreshControls();
        return;
    }
    int shown = st.percent;
    if (id == kTwoChipProductId)
        shown = s.dfuRun.m_eActiveEngine == DfuActiveEngine::kSecond ? st.percent / 2 + 50 : st.percent / 2;
    state.m_nProgress = std::min(shown, kMostBeforeDone);
}

MessageBoxRequest ResultBox(const TovixState& state, std::string text, int picture, int width, int height) {
    MessageBoxRequest r;
    r.text = std::move(text);
    r.picture = picture;
    r.okCaption = text::GetTextOk(Language(state));
    r.width = width;
    r.height = height;
    return r;
}

// The handles of the unit recognised opened again after an update that failed. The search takes the first unit of
// the product listed: where recognition read the unit's address, the window keeps the handles only once the unit
// found is judged the one recognised as the writers judge it (asked off the window's thread: it tells that address,
// or stays silent to the request while it is the only one of its product listed), so that another unit of the
// product, in the place of the one recognised or listed before it, takes nothing the user does next (a SAVE, another
// UPDATE).
void OpenRecognisedUnitAgain(UpdateSession& s) {
    TovixState& state = s.state;
    if (!link::FindRecognisedHidDevice(state, s.platform.hid, static_cast<std::uint16_t>(s.makerVendorId))) return;
    if (state.m_data.m_strAddress.empty()) return;
    auto handles = std::make_shared<std::array<platform::HidHandle, 2>>();
    (*handles)[0] = std::move(state.m_hDevice);
    (*handles)[1] = std::move(state.m_hDevice2);
    auto match = std::make_shared<link::UnitMatch>(link::UnitMatch::kNoAnswer);
    s.host.OffWindow(
        [handles, match, productId = state.m_nProductId.load(), record = state.m_data, &clock = s.platform.clock,
         &hid = s.platform.hid, vendor = static_cast<std::uint16_t>(s.makerVendorId)] {
            *match = link::MatchListedHidUnit(hid, vendor, productId, (*handles)[0].get(), productId, record, clock,
                                              nullptr);
        },
        [&s, handles, match, generation = s.generation] {
            // A new run, or handles the window opened meanwhile, come first.
            if (s.generation != generation || s.state.m_hDevice || s.state.m_hDevice2) return;
            if (*match != link::UnitMatch::kSame) {
                support::Trace(support::TraceArea::Update, "%s",
                               "the device found after the failed update is not known as the one recognised: closed");
                return;
            }
            s.state.m_hDevice = std::move((*handles)[0]);
            s.state.m_hDevice2 = std::move((*handles)[1]);
        });
}

}  // namespace

void CompleteUpdate(UpdateSession& s) {
    TovixState& state = s.state;
    CFirmwareStatus& status = s.Status();
    const int page = state.m_nPage;
    const int id = state.m_nProductId;
    const int l = Language(state);

    s.host.ClearNewFirmwareAccepted();
    s.host.StopTimer(IDT_UPDATE_PROGRESS);
    // Nothing of the update runs on once the window is free: the thread is joined before the hand-over.
    s.transfer.Stop();
    (void)s.ReclaimDeviceHandles();
    s.StopFinishTimer();
    status.CloseMessageBox();
    s.dfu.DestroyEngines();

    const FirmwareStatusFields f = status.Snapshot();
    status.SetState(firmware::kStateIdle);
    state.m_bBusy = 0;
    s.window.RefreshControls();
    s.host.RedrawPage(page);
    status.Update([](FirmwareStatusFields& now) { now.m_nPromptTicks = now.m_nTicks = 0; });

    if (f.m_nPercent == 100) {
        firmware::StatusTexts texts;
        for (int language = 0; language < text::kLanguageCount; ++language)
            texts[static_cast<std::size_t>(language)] = text::GetStatusSuccess(page, state.m_nUsbProductId, language);
        status.SetTexts(texts);
        state.m_nProgress = 100;
        if (device::ProductHas(id, device::kClearPairingAdviceAfterUpdate)) {
            s.window.ShowMessageBox(ResultBox(state, text::GetTextClearPairingAdvice(l), 1, 530, 160));
        } else if (id == kTwoChipProductId) {
            s.window.ShowMessageBox(ResultBox(
                state, text::FillPlaceholders(text::GetTextPowerCycleQivo(l), {texts[static_cast<std::size_t>(l)]}),
                0, 380, 145));
        } else if (id == kJorvaProductId) {
            state.m_bHoldOnOk = 1;
            s.window.ShowMessageBox(ResultBox(state, text::GetTextJorvaReconnectSteps(l), 1, 550, 180));
        }
        if (s.run.m_bVoicePromptLanguageNotSet)
            s.window.ShowMessageBox(ResultBox(
                state, texts[static_cast<std::size_t>(l)] + "\n" + text::GetTextVoicePromptLanguageNotSet(l), 1, 420,
                150));
        s.host.GoToRecognition(page);
        return;
    }
    if (id == kJorvaProductId) {
        // The camera's files extracted for an update that failed are not left in the data folder.
        std::error_code ignored;
        std::filesystem::remove(s.dataFolder / kJorvaDfuFileName, ignored);
        std::filesystem::remove(s.dataFolder / kJorvaImageFileName, ignored);
    }
    if (f.m_nFailureKind == firmware::kDeviceMissing) {
        s.window.ShowMessageBox(ResultBox(state, text::GetTextWrongDeviceConnected(l), 1, 400, 165));
        s.host.GoToWelcome();
    } else if (device::IsHidTransferProduct(id) && !state.m_hDevice && !state.m_hDevice2) {
        // A transfer that closed the device's handles leaves it to the window to open them again, so that the
        // user can try once more.
        OpenRecognisedUnitAgain(s);
    }
}

void ShowUpdateStatus(UpdateSession& s) {
    const FirmwareStatusFields f = s.Status().Snapshot();
    if (!f.m_bDone && f.m_nPercent >= 0) s.state.m_nProgress = std::clamp(f.m_nPercent, 1, kMostBeforeDone);
    // The tick still moves them: its completion may change pages, and the texts are to stand after that.
    MoveTexts(s, s.Status(), false);
}

void OnUpdateProgressTick(UpdateSession& s) {
    CFirmwareStatus& status = s.Status();
    // A DFU library that has gone silent ends its run (or hands it to the finish timer) before the tick looks.
    (void)s.dfu.CheckDfuSilence();
    const FirmwareStatusFields f = status.Snapshot();
    if (f.m_bDone) CompleteUpdate(s);
    else if (f.m_nPercent >= 0) Advance(s, status, f);
    MoveTexts(s, status);
}

}  // namespace zt::app
