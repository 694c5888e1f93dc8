#include "core/link/dfu/dfu_recognition.h"

#include <array>
#include <string>

#include "core/device/product_table.h"
#include "core/device/setting_pages.h"
#include "core/device/target_variants.h"
#include "core/device/update_products.h"
#include "core/device/usb_product_ids.h"
#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/ps_keys.h"
#include "core/link/dfu/removable_drive_files.h"
#include "core/link/unit_identity.h"
#include "core/support/trace.h"

namespace zt::link {

namespace {

constexpr int kTwoModuleProduct = device::kTwoChipProductId;
constexpr int kTwoModuleDfuMode = device::kTwoChipProductId | device::kDfuTwinBit;
using device::kChipVendorDefaultProductId;
using device::kUnprovisionedProductId;

int hexValue(std::string_view text) {
    int value = 0;
    for (char c : text) {
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) break;
        value = value * 16 + d;
    }
    return value;
}

// The values of one run that carry from device to device, as the routine keeps them.
struct RunValues {
    bool identityKnown = true;
    int deviceRecognized = 0;
    std::string deviceName;
    std::string bdAddress;
    PsFirmwareVersion version;
    PsFeatureValues features;
    PsFmRecord fm;
    std::array<std::string, 3> speedDials;
    // Of the two-module unit: the version of each module read, in the order of its address in the record's
    // joined text (zeros for a module in DFU mode).
    std::array<std::array<int, 5>, 2> moduleVersions{};
};

// What the road changes of the window's device: put back when a unit is lost while it is read, so that nothing of
// a partial read (nor of a module stored before it) stands as the device.
struct WindowDevice {
    int productId = 0;
    int usbProductId = 0;
    int recognized = 0;
    device::CDeviceData data;
    int settingPageCount = 0;
    device::SettingPageKinds settingPageKinds{};
    int settingPageSel = 0;
    device::FmRadioState fmRadioState = device::FmRadioState::kUnread;

    static WindowDevice Of(const app::TovixState& s) {
        return {s.m_nProductId,        s.m_nUsbProductId,     s.m_bRecognized,     s.m_data,
                s.m_nSettingPageCount, s.m_anSettingPageKind, s.m_nSettingPageSel, s.m_eFmRadioState};
    }
    void PutBack(app::TovixState& s) const {
        s.m_nProductId = productId;
        s.m_nUsbProductId = usbProductId;
        s.m_bRecognized = recognized;
        s.m_data = data;
        s.m_nSettingPageCount = settingPageCount;
        s.m_anSettingPageKind = settingPageKinds;
        s.m_nSettingPageSel = settingPageSel;
        s.m_eFmRadioState = fmRadioState;
    }
};

// The record starts afresh: nothing of a device recognised before stays in it.
void storeDevice(app::TovixState& s, const RunValues& v, int usbProductId) {
    s.m_data = device::CDeviceData{};
    device::CDeviceData& d = s.m_data;
    d.m_nManagerVersionMajor = 4;
    d.m_nManagerVersionMinor = 4;
    d.m_nProductId = v.deviceRecognized;
    d.m_strDeviceName = v.deviceName;
    d.m_strAddressDisplay = v.bdAddress;
    d.m_nFwMajor = v.version.major;
    d.m_nFwMinor = v.version.minor;
    d.m_nFwType = v.version.type;
    d.m_nFwBuild = v.version.build;
    d.m_nHandsfreeVOX = v.features.handsfreeVox;
    d.m_nIntercomVOX = v.features.intercomVox;
    d.m_nEDR = v.features.edr;
    d.m_nVoicePrompt = v.features.voicePrompt;
    d.m_nPLC = v.features.plc;
    d.m_nBitpoolRate = v.features.bitpoolRate;
    d.m_nMicrophoneBoost = v.features.microphoneBoost;
    d.m_nSidetone = v.features.sidetone;
    d.m_nMirrowendHush = v.features.noiseControl;
    d.m_nAutoGainControl = v.features.autoGainControl;
    d.m_nRadioTransmitGain = v.features.radioTransmitGain;
    d.m_nAudioChannelTimeout = v.features.audioChannelTimeout;
    d.m_bFeatureWordAnswered = v.features.featureWordAnswered;
    d.m_nFMRadioMagicCode = v.fm.magic;
    d.m_nFMRadioCurrentFrequency = v.fm.frequency;
    d.m_nFMRadioCurrentPreset = v.fm.preset;
    d.m_naFMRadioPreset = v.fm.presets;
    d.m_nFMRadioRDS = v.fm.rds;
    d.m_nFMRadioRegion = v.fm.region;
    d.m_strSpeedDial = v.speedDials;
    if (s.m_nProductId == kTwoModuleProduct) {
        d.m_naMainModuleVersion = v.moduleVersions[0];
        d.m_naSecondModuleVersion = v.moduleVersions[1];
    }
    s.m_bRecognized = 1;
    s.m_nUsbProductId = usbProductId;
    device::GetSettingPages(v.deviceRecognized, v.version.major, v.version.minor, s.m_nSettingPageCount,
                            s.m_anSettingPageKind, s.m_nSettingPageSel, s.m_eFmRadioState);
}

}  // namespace

DfuPathIds ParseDfuPathIds(std::string_view upperPath) {
    DfuPathIds ids;
    std::size_t pidFrom = 0;
    const std::size_t vid = upperPath.find("VID_");
    if (vid != std::string_view::npos && vid > 0) {
        ids.vendorId = hexValue(upperPath.substr(vid + 4, 4));
        pidFrom = vid + 8;
    }
    const std::size_t pid = pidFrom <= upperPath.size() ? upperPath.find("PID_", pidFrom) : std::string_view::npos;
    if (pid != std::string_view::npos && pid > 0) ids.productId = hexValue(upperPath.substr(pid + 4, 4));
    return ids;
}

bool IsProvisionableProductId(int nProductId) { return device::ProductHas(nProductId, device::kUsbDfuFamily); }

DfuRoadOutcome DfuChannelRoad::Recognize(RecognitionContext& context, const device::CDeviceData* pDataToWrite) {
    return RecognizeOverDfuChannel(context.state, channel_, usb_, removableDrives_, context.vendorId, pDataToWrite,
                                   context.recognisedBefore);
}

DfuRoadOutcome RecognizeOverDfuChannel(app::TovixState& s, platform::IDfuChannel& channel,
                                       platform::IUsbDeviceList& usbDevices,
                                       platform::IRemovableDrives& removableDrives, int makerVendorId,
                                       const device::CDeviceData* pDataToWrite,
                                       const device::CDeviceData* recognisedBefore) {
    DfuRoadOutcome run;
    s.CloseDeviceHandles();

    DFUTransportUSB usb(channel);
    // A channel that does not open lists nothing; the road then finds nothing.
    if (const DFUEngine::Result opened = usb.init(); !opened)
        support::Trace(support::TraceArea::Recognition, "DFU channel not opened: %s\n", opened.GetText().c_str());
    std::vector<std::string> found;
    DFURequestsUSB::EnumerateDevices(usb, found);

    run.usbCount = device::EnumerateUsbProductIds(usbDevices, makerVendorId, run.usbIds);
    if (run.usbCount == 0) {
        usb.deinit();
        return run;
    }
    const WindowDevice before = WindowDevice::Of(s);
    s.m_nProductId = 0;

    // A unit lost while it is read, or after, has told nothing that can stand: the run found no device, and the
    // window keeps the device it showed.
    const auto endAsNoDevice = [&](const std::string& path, const char* what) {
        support::Trace(support::TraceArea::Recognition, "DFU recognition: %s %s\n", path.c_str(), what);
        before.PutBack(s);
        run.result = kNoDevice;
    };

    // The USB scan's entry paired with the k-th accepted device; 0 past the entries kept.
    const auto scanEntry = [&](int k) { return k >= 1 && k <= 2 ? run.usbIds[static_cast<std::size_t>(k - 1)] : 0; };

    // The connections end before the channel is de-initialised. Each unit read keeps its own (at most two get
    // that far), so that the end of the run can ask every one of them again.
    {
        std::array<DFUTransportCOM, 2> transports;
        std::array<std::string, 2> connectedPaths;
        RunValues v;
        for (const std::string& name : found) {
            const std::string path = usb.PathInternal(name);
            const DfuPathIds ids = ParseDfuPathIds(Device::Canonicalise(path, true));
            if (ids.vendorId != device::kChipVendorUsbId && ids.vendorId != makerVendorId) continue;
            if (!device::IsAcceptedUsbProductId(ids.productId)) continue;

            const int k = ++run.dfuMatched;
            if (s.m_nProductId == 0) {
                if (ids.vendorId == device::kChipVendorUsbId) s.m_nProductId = ids.productId;
                else
                    s.m_nProductId =
                        ids.productId >= device::kDfuTwinBit ? ids.productId - device::kDfuTwinBit : ids.productId;
            }
            const int limit = s.m_nProductId == kTwoModuleProduct ? 2 : 1;
            if (run.dfuMatched > limit) {
                run.result = kMoreDfuDevices;
                break;
            }

            v.version.type = 0;
            v.version.build = 0;
            v.features = {};
            v.fm = {};
            const bool unprovisioned = ids.vendorId == makerVendorId && ids.productId == kUnprovisionedProductId;
            DFUTransportCOM& transport = transports[static_cast<std::size_t>(k - 1)];
            const bool connected =
                !unprovisioned && static_cast<bool>(DFURequestsUSB::ConnectDevice(usb, path, transport));

            if (connected) {
                connectedPaths[static_cast<std::size_t>(k - 1)] = path;
                ++run.dfuApplicationUnits;
                PsKeyStore keys(transport);
                const auto lost = [&] {
                    if (!keys.UnitLost()) return false;
                    endAsNoDevice(path, "was lost while it was read");
                    return true;
                };
                bool idRead = true;
                if (const auto id = keys.ReadProductId()) {
                    v.deviceRecognized = *id;
                } else {
                    v.deviceRecognized = kPsDefaultProductId;
                    v.identityKnown = false;
                    idRead = false;
                }
                if (lost()) break;
                if (s.m_nProductId == kChipVendorDefaultProductId || s.m_nProductId == kUnprovisionedProductId)
                    s.m_nProductId = v.deviceRecognized;

                if (v.deviceRecognized == 0x3020 && !FindFileOnRemovableDrive(removableDrives, kCameraDriveFileName)) {
                    run.result = kCameraFileMissing;
                    break;
                }

                const auto address = keys.ReadBdAddress();
                v.bdAddress = address ? address->display : std::string();
                if (lost()) break;
                if (!keys.WriteHardwareGeneration(s.m_nProductId, address)) {
                    if (lost()) break;
                    // A unit left half-marked as the newer hardware is not taken as recognised.
                    support::Trace(support::TraceArea::Recognition, "%s",
                                   "DFU recognition: the hardware generation keys were not written\n");
                    run.result = kNoDevice;
                    break;
                }

                if (const auto deviceName = keys.ReadDeviceName()) {
                    v.deviceName = *deviceName;
                    if (!idRead) {
                        if (v.deviceName.find("QELVO") != std::string::npos) {
                            v.deviceRecognized = 0x4D10;
                            v.identityKnown = true;
                        } else if (v.deviceName.find("DREVLO") != std::string::npos) {
                            v.deviceRecognized = 0x5010;
                            v.identityKnown = true;
                        }
                    }
                } else {
                    v.deviceName = kPsDefaultDeviceName;
                    v.identityKnown = false;
                }

                v.version = keys.ReadFirmwareVersion(v.deviceRecognized);
                // Another unit in the place of the one recognised keeps its settings; the read-back tells it.
                const bool recognisedUnit =
                    !recognisedBefore ||
                    IsRecordedDfuUnit({v.deviceRecognized, v.bdAddress}, s.m_nProductId == kTwoModuleProduct,
                                      *recognisedBefore, before.usbProductId);
                if (pDataToWrite && recognisedUnit && !keys.WriteSettings(s.m_nProductId, *pDataToWrite)) {
                    support::Trace(support::TraceArea::Recognition, "%s",
                                   "DFU recognition: the record's settings were not all written\n");
                    ++run.failedWrites;
                }
                keys.ReadSettings(v.deviceRecognized, v.version, s.m_nProductId, v.features, v.fm, v.speedDials,
                                  v.bdAddress);
                if (lost()) break;

                if (!device::IsTargetProduct(s.m_nProductId, v.deviceRecognized)) {
                    run.result = kUnsupportedProduct;
                    break;
                }
                run.result = kRecognized;
                if (scanEntry(k) == kChipVendorDefaultProductId && v.identityKnown) {
                    // Only a unit that says it is one of the maker's products is given the maker's ids.
                    if (!IsProvisionableProductId(v.deviceRecognized)) {
                        run.result = kUnsupportedProduct;
                        break;
                    }
                    bool idsWritten = true;
                    for (const PsKeyValue& value :
                         PsKeyUsbIds(static_cast<std::uint16_t>(makerVendorId), v.deviceRecognized))
                        idsWritten = keys.Write(value) && idsWritten;
                    if (lost()) break;
                    // Only a unit that took its ids is told to be recognised again as activated.
                    if (!idsWritten)
                        support::Trace(support::TraceArea::Recognition, "%s",
                                       "DFU recognition: the USB ids were not written\n");
                    run.result = idsWritten ? kUsbIdsWritten : kNoDevice;
                    break;
                }

                if (s.m_nProductId == kTwoModuleProduct)
                    v.moduleVersions[static_cast<std::size_t>(k - 1)] = {v.version.major, v.version.minor,
                                                                         v.version.type, v.version.build, 0};
                if (s.m_nProductId == kTwoModuleProduct && k == 2) {
                    v.bdAddress = JoinModuleAddresses(s.m_data.m_strAddressDisplay, v.bdAddress);
                    const device::CDeviceData& first = s.m_data;
                    if (first.m_strDeviceName != v.deviceName ||
                        first.CompareFirmwareVersion(v.version.major, v.version.minor) != 0 ||
                        first.m_nFwType != v.version.type || first.m_nFwBuild != v.version.build ||
                        s.m_nUsbProductId != run.usbIds[1]) {
                        run.modulesDisagree = true;
                        s.m_bRecognized = 1;
                        v.deviceRecognized = s.m_nProductId;
                        // The DFU-mode form of the id: a second entry listed in DFU mode has it already.
                        run.usbIds[1] |= device::kDfuTwinBit;
                        s.m_nUsbProductId = run.usbIds[1];
                        run.result = kRecognizedDfu;
                    }
                }
            } else {
                ++run.dfuDfuModeUnits;
                const int u = scanEntry(k);
                if (u == kUnprovisionedProductId || device::IsTargetProduct(s.m_nProductId, u - device::kDfuTwinBit)) {
                    s.m_bRecognized = 1;
                    v.deviceRecognized = device::ProductHas(u - device::kDfuTwinBit, device::kKeepsOwnIdInDfuMode)
                                             ? u - device::kDfuTwinBit
                                             : s.m_nProductId.load();
                    s.m_nUsbProductId = u;
                    run.result = kRecognizedDfu;
                } else if ((run.usbIds[0] == kTwoModuleDfuMode) != (run.usbIds[1] == kTwoModuleDfuMode)) {
                    s.m_bRecognized = 1;
                    v.deviceRecognized = s.m_nProductId;
                    s.m_nUsbProductId = s.m_nProductId.load();
                    run.result = kRecognizedDfu;
                } else {
                    run.result = kUnsupportedProduct;
                    break;
                }
            }

            if (connected)
                support::Trace(support::TraceArea::Recognition,
                               "DFU channel: %s is product 0x%04X, firmware %d.%d.%d.%d\n", path.c_str(),
                               v.deviceRecognized, v.version.major, v.version.minor, v.version.type, v.version.build);
            else
                support::Trace(support::TraceArea::Recognition, "DFU channel: %s in DFU mode, product 0x%04X\n",
                               path.c_str(), v.deviceRecognized);
            // A second module in DFU mode adds nothing to the first one's store while the USB bus lists a module in
            // DFU mode first; a second module that was read is stored whichever the bus lists first, so that the
            // record holds what was read of the module in its application.
            if (s.m_nProductId == kTwoModuleProduct && k == 2 && run.usbIds[0] == kTwoModuleDfuMode && !connected)
                continue;
            storeDevice(s, v, scanEntry(k));
        }
        // A unit recognised is one that still answers once it has been read: one that went away or fell silent
        // after its last read is not there to be recognised.
        if (run.result == kRecognized || run.result == kRecognizedDfu) {
            for (std::size_t i = 0; i < transports.size(); ++i) {
                if (connectedPaths[i].empty()) continue;
                PsKeyStore keys(transports[i]);
                static_cast<void>(keys.ReadProductId());
                if (!keys.UnitLost()) continue;
                endAsNoDevice(connectedPaths[i], "no longer answers");
                break;
            }
        }
    }
    usb.deinit();
    return run;
}

}  // namespace zt::link
