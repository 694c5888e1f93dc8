#include "core/link/recognition.h"
#include "core/link/hid_recognition.h"

#include <array>
#include <cstdio>
#include <functional>

#include "core/device/product_catalogue.h"
#include "core/device/setting_pages.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition_tables.h"
#include "core/link/silence_watch.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/recognition_texts.h"
#include "core/text/status_texts.h"

namespace zt::link {

using support::Trace;
using support::TraceArea;

int CheckUnitCounts(const DfuRoadOutcome& o, int nProductId, int nResult) {
    const int expected = nProductId == device::kTwoChipProductId ? 2 : 1;
    if (o.usbCount < expected) return kFewerDevices;
    if (o.usbCount > expected) return kMoreDevices;
    int application = 0;
    int dfuMode = 0;
    for (int i = 0; i < expected && i < static_cast<int>(o.usbIds.size()); ++i) {
        const int id = o.usbIds[static_cast<std::size_t>(i)];
        if (device::InApplicationMode(id)) ++application;
        else ++dfuMode;
    }
    if (o.usbCount < o.dfuMatched) return kMoreDfuDevices;
    if (o.usbCount > o.dfuMatched) return kFewerDfuDevices;
    if (!o.modulesDisagree && (application != o.dfuApplicationUnits || dfuMode != o.dfuDfuModeUnits))
        return kDeviceMixDiffers;
    return nResult;
}

namespace {

class Run {
  public:
    Run(RecognitionContext& c) : c_(c), s_(c.state) {}

    // Fills the status cache in every language and shows the entry of the UI language.
    void status(const std::function<std::string(int)>& text, bool bAlert) {
        for (int l = 0; l < text::kLanguageCount; ++l) s_.m_strStatus[static_cast<std::size_t>(l)] = text(l);
        const int lang = s_.m_nLanguage;
        c_.window.ShowStatus(
            s_.m_strStatus[static_cast<std::size_t>(lang >= 0 && lang < text::kLanguageCount ? lang : 0)], bAlert);
    }

    int box(const std::string& body, int picture, bool withMail, int width, int height) {
        const int lang = s_.m_nLanguage;
        app::MessageBoxRequest request;
        request.text = body;
        request.picture = picture;
        if (withMail) request.cancelCaption = text::GetTextSendEmail(lang);
        request.okCaption = text::GetTextOk(lang);
        request.width = width;
        request.height = height;
        const int answer = c_.window.ShowMessageBox(request);
        if (withMail && answer == app::IDCANCEL) c_.window.OpenMailTo(c_.supportEmailAddress);
        return answer;
    }

    void handOver(app::RecognitionTarget target, int result, int failedWrites);
    void fail(int result, int bUserRequest);
    void tellAnotherDevice(int nProductId);

  private:
    RecognitionContext& c_;
    app::TovixState& s_;
};

void Run::handOver(app::RecognitionTarget target, int result, int failedWrites) {
    c_.page.KillDualDeviceTimer();
    const int usb = s_.m_nUsbProductId;
    const bool dfuMode = device::InFirmwareManagementMode(usb);
    const int nMode = target.nPage;
    if (target.bGoToPage) {
        c_.window.GoToPage(nMode);
        if (dfuMode) {
            const int page = s_.m_nPage;
            status(
                [&](int l) {
                    return text::FillPlaceholders(text::GetStatusSuccess(page, usb, l),
                                                  {text::GetStatusReady(page + 1, usb, l)});
                },
                true);
        }
    } else if (app::IsDevicePage(nMode)) {
        c_.window.EnterPage(nMode, false);
        status([&](int l) { return text::GetStatusSuccess(nMode, usb, l); }, false);
    } else {
        std::array<std::string, text::kLanguageCount> texts;
        for (int l = 0; l < text::kLanguageCount; ++l) {
            const std::string first = result == kRecognized
                                          ? text::GetStatusSuccess(app::kRecognitionPage, usb, l)
                                          : text::FillPlaceholders("%s. %%s", {text::GetTextFirmwareManagementMode(l)});
            texts[static_cast<std::size_t>(l)] =
                text::FillPlaceholders(first, {text::GetStatusReady(app::kFirmwareUpdatePage, 0, l)});
        }
        c_.window.EnterPage(app::kFirmwareUpdatePage, false);
        status([&](int l) { return texts[static_cast<std::size_t>(l)]; }, dfuMode);
    }
    if (failedWrites > 0) {
        // The device was recognised, but the settings handed over did not all reach it.
        const int page = !target.bGoToPage && app::IsDevicePage(nMode) ? nMode : app::kRestorePage;
        Trace(TraceArea::Recognition, "%d settings writes failed\n", failedWrites);
        status([&](int l) { return text::GetStatusFailure(page, usb, l); }, true);
    }
}

void Run::fail(int result, int bUserRequest) {
    const int lang = s_.m_nLanguage;
    const int page = s_.m_nPage;
    const int usb = s_.m_nUsbProductId;
    auto failure = [&](int l) { return text::GetStatusFailure(page, usb, l); };
    switch (result) {
        case kNoDevice:
            status(
                [&](int l) {
                    return text::FillPlaceholders("%s. %s", {failure(l), text::GetTextCannotOpenUsb(l)});
                },
                true);
            break;
        case kCameraFileMissing:
            status(
                [&](int l) {
                    return text::FillPlaceholders("%s. %s", {failure(l), text::GetTextCheckSdCard(l)});
                },
                true);
            break;
        case kUsbIdsWritten:
            if (!bUserRequest) break;
            status(
                [&](int l) {
                    return text::FillPlaceholders(
                        "%s. %s", {text::GetTextDeviceActivated(l), text::GetStatusReady(app::kRecognitionPage, 1, l)});
                },
                false);
            c_.page.ResetPage(1);
            box(text::GetTextDeviceActivatedPrompt(1, lang), 0, false, 550, 290);
            break;
        case kFewerDevices:
        case kMoreDevices:
        case kFewerDfuDevices:
        case kMoreDfuDevices: {
            if (!bUserRequest) break;
            const bool obtained = result == kFewerDevices || result == kMoreDevices;
            box(text::GetTextUsbInterfaceMismatch(obtained, result, c_.supportEmailAddress, lang), 1, true, 520, 180);
            const char* format = obtained ? "%s. %s" : "%s. %s [2]";
            status(
                [&](int l) {
                    return text::FillPlaceholders(format, {failure(l), text::GetTextUsbInterfaceCount(result, l)});
                },
                true);
            c_.window.GoToPage(app::kWelcomePage);
            break;
        }
        case kDeviceMixDiffers:
            box(text::GetTextUsbInterfaceProblem(c_.supportEmailAddress, lang), 1, true, 520, 180);
            status(
                [&](int l) {
                    return text::FillPlaceholders("%s. %s", {failure(l), text::GetTextOddUsbInterfaces(l)});
                },
                true);
            c_.window.GoToPage(app::kWelcomePage);
            break;
        default:
            box(text::FillPlaceholders(text::GetTextOtherDevice(lang),
                                       {device::GetProductName(s_.m_nProductId, false)}),
                1, false, 440, 130);
            c_.window.GoToPage(app::kWelcomePage);
            break;
    }
}

// The recognition that follows a write found another device than the one written: it says so, and the wizard
// starts again.
void Run::tellAnotherDevice(int nProductId) {
    const int page = s_.m_nPage;
    const int usb = s_.m_nUsbProductId;
    status([&](int l) { return text::GetStatusFailure(page, usb, l); }, true);
    box(text::FillPlaceholders(text::GetTextOtherDevice(s_.m_nLanguage), {device::GetProductName(nProductId, false)}),
        1, false, 440, 130);
    c_.window.GoToPage(app::kWelcomePage);
}

// The step of a run that ended it without a recognised device, for the trace.
const char* failedStep(bool preCheckRefused, bool tookHid, int dfuResult, int result) {
    if (tookHid) return "the HID read (the device went away)";
    if (dfuResult != result) return "the unit count check";
    return preCheckRefused ? "the DFU channel, after the HID status pre-check refused the device" : "the DFU channel";
}

// What the HID road found, in one line.
void traceHidDevice(const app::TovixState& s) {
    const device::CDeviceData& d = s.m_data;
    char hardware[32] = "";
    if (!d.m_strHardwareVersion.empty())
        std::snprintf(hardware, sizeof hardware, ", H/W v%d.%d", d.m_nHwVersionMajor, d.m_nHwVersionMinor);
    const char* address = d.m_strAddressDisplay.empty() ? "not read" : d.m_strAddressDisplay.c_str();
    Trace(TraceArea::Recognition, "HID: product 0x%04X, firmware %d.%d.%d.%d.%d, hardware variant %d%s, address %s\n",
          s.m_nProductId.load(), d.m_nFwMajor, d.m_nFwMinor, d.m_nFwType, d.m_nFwBuild, d.m_nFwExtra,
          s.m_nHardwareVariant, hardware, address);
}

// Whether the status pre-check keeps the HID device found.
bool passesPreCheck(app::TovixState& s) {
    const PreCheck check = GetPreCheck(s.m_nProductId);
    if (check == PreCheck::None) return true;
    const bool nonZeroKeeps = check == PreCheck::KeepWhenNonZero;
    CommandReport report = MakeCommandReport(COMMAND_GET_HEADSET_STATUS);
    StatusResponse response{};
    if (!ExecuteHidCommand(s.m_hDevice.get(), report, response)) {
        Trace(TraceArea::Recognition,
              nonZeroKeeps ? "COMMAND_GET_HEADSET_STATUS FAIL" : "Xofrand COMMAND_GET_HEADSET_STATUS FAIL");
        return false;
    }
    Trace(TraceArea::Recognition,
          nonZeroKeeps ? "COMMAND_GET_HEADSET_STATUS OK ret[%d]" : "Xofrand COMMAND_GET_HEADSET_STATUS OK ret[%d]",
          response[3]);
    return nonZeroKeeps ? response[3] != 0 : response[3] == 0;
}

// False when an open handle reports an error: the device was unplugged (a read with no wait takes nothing from a
// device that is still there but silent).
bool handlesStillAnswer(const app::TovixState& s) {
    std::array<std::uint8_t, 64> probe{};
    for (const platform::HidHandle* h : {&s.m_hDevice, &s.m_hDevice2})
        if (*h && (*h)->read(probe, 0) < 0) return false;
    return true;
}

// The same context with the HID layer and the clock replaced.
RecognitionContext throughHid(const RecognitionContext& c, platform::IHid& hid, platform::IClock& clock) {
    return {
        c.state,           c.window, c.page, hid, clock, c.dfu, c.vendorId, c.supportEmailAddress, c.partnerDownloadUrl,
        c.recognisedBefore};
}

}  // namespace

int RecognizeDevice(RecognitionContext& context, app::RecognitionTarget target, const device::CDeviceData* pDataToWrite,
                    int bUserRequest) {
    // Every exchange of this run goes through the watch: a device that lets one read time out is not asked again.
    SilenceWatch watch(context.hid, context.clock, std::chrono::milliseconds(HidExchangeLimits{}.readTimeoutMs));
    RecognitionContext c = throughHid(context, watch, context.clock);
    app::TovixState& s = c.state;
    Run run(c);

    const int page = s.m_nPage;
    run.status([&](int l) { return text::GetStatusInProgress(page, s.m_nUsbProductId, l); }, false);
    s.m_bBusy = 1;
    c.window.RefreshControls();
    c.page.ShowInstructionPage();

    // The record is the device's own: it starts afresh, so that nothing of a device recognised before stays in it,
    // and a run that recognises no device leaves it as it was.
    const device::CDeviceData recordBefore = s.m_data;
    const int productBefore = s.m_nProductId;
    const int usbProductIdBefore = s.m_nUsbProductId;
    s.m_data = device::CDeviceData{};
    // The recognition that follows a write (it hands over to a page) is of the device written: a record it writes
    // goes into that device alone, and what it reads back is checked to be that device.
    const bool followsWrite = target != app::RecognitionTarget{} && recordBefore.m_nProductId != 0;
    c.recognisedBefore = followsWrite ? &recordBefore : nullptr;

    int result = kNoDevice;
    int failedWrites = 0;
    int dfuResult = kNoDevice;
    bool hid = FindRecognisableHidDevice(s, c.hid, c.vendorId);
    const bool preCheckRefused = hid && !passesPreCheck(s);
    if (preCheckRefused) {
        s.CloseDeviceHandles();
        s.m_nProductId = 0;
        hid = false;
    }
    const bool tookHid = hid;

    if (!hid) {
        const DfuRoadOutcome outcome = c.dfu.Recognize(c, pDataToWrite);
        result = dfuResult = outcome.result;
        failedWrites = outcome.failedWrites;
        s.m_bBusy = 0;
        c.window.RefreshControls();
        c.page.ShowInstructionPage();
        if (result == kRecognized || result == kRecognizedDfu)
            result = CheckUnitCounts(outcome, s.m_nProductId, result);
    } else {
        result = kRecognized;
        // The HID road's pauses are for a device that answers; one that has fallen silent is not waited for.
        RecognitionContext road = throughHid(c, watch, watch.clock());
        const HidRoadOutcome outcome = ReadDeviceOverHid(road, pDataToWrite);
        if (outcome.bRefused) {
            // The partner's edition was told so in its own box; the run ends without a device.
            Trace(TraceArea::Recognition, "recognition ended at the HID read: the partner's edition is refused\n");
            return kRecognized;
        }
        failedWrites = outcome.failedWrites;
        if (watch.fellSilent() || !handlesStillAnswer(s)) {
            // The device went away or fell silent while it was read: what the record holds now are the stand-in
            // values of reads that failed, not the device. Say it was not found rather than recognised.
            s.CloseDeviceHandles();
            result = dfuResult = kNoDevice;
        } else {
            s.m_bRecognized = 1;
            const int usb = GetHidUsbProductId(s.m_nProductId);
            if (usb >= 0) s.m_nUsbProductId = usb;
            device::GetSettingPages(s.m_data.m_nProductId, s.m_data.m_nFwMajor, s.m_data.m_nFwMinor,
                                    s.m_nSettingPageCount, s.m_anSettingPageKind, s.m_nSettingPageSel,
                                    s.m_eFmRadioState);
            traceHidDevice(s);
        }
        s.m_bBusy = 0;
        c.window.RefreshControls();
        c.page.ShowInstructionPage();
        c.page.KillDualDeviceTimer();
    }

    // Another device read back in the place of the one written is not told saved or updated.
    if (result == kRecognized && followsWrite &&
        !(tookHid ? IsRecognisedHidDevice(recordBefore, s.m_data)
                  : IsRecognisedDevice(recordBefore, usbProductIdBefore, s.m_data))) {
        Trace(TraceArea::Recognition, "recognition after a write found another device: product 0x%04X, address %s\n",
              s.m_data.m_nProductId, s.m_data.m_strAddressDisplay.c_str());
        s.m_data = recordBefore;
        s.m_nProductId = productBefore;
        s.m_bRecognized = 0;
        s.CloseDeviceHandles();
        run.tellAnotherDevice(productBefore);
        return kUnsupportedProduct;
    }
    if (result == kRecognized || result == kRecognizedDfu) {
        run.handOver(target, result, failedWrites);
    } else {
        s.m_data = recordBefore;
        Trace(TraceArea::Recognition, "recognition ended at %s: %s\n",
              failedStep(preCheckRefused, tookHid, dfuResult, result), RecognitionResultText(result).c_str());
        run.fail(result, bUserRequest);
    }
    return result;
}

std::string RecognitionResultText(int result) {
    switch (result) {
        case kRecognized: return "recognised";
        case kRecognizedDfu: return "recognised in DFU mode";
        case kNoDevice: return "no device";
        case kUnsupportedProduct: return "another product";
        case kUsbIdsWritten: return "USB ids written";
        case kFewerDevices: return "fewer devices";
        case kMoreDevices: return "more devices";
        case kFewerDfuDevices: return "fewer DFU devices";
        case kMoreDfuDevices: return "more DFU devices";
        case kDeviceMixDiffers: return "the two scans disagree";
        case kCameraFileMissing: return "camera file missing";
        default: return "result " + std::to_string(result);
    }
}

}  // namespace zt::link
