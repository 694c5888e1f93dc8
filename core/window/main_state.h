#pragma once
// The state the main window shares with its pages and with the routines in core that do their device and file
// work. CTovixDlg owns one; a page and a core routine both read and write the same record. Members that worker
// threads read or poll are atomic. It sits below the routines (link, firmware, app) that work on it, in the
// namespace of the window's core side.
#include <array>
#include <atomic>
#include <string>

#include "core/device/device_data.h"
#include "core/device/feature_states.h"
#include "core/device/setting_pages.h"
#include "core/text/text.h"
#include "platform/hid.h"

namespace zt::app {

struct TovixState {
    std::atomic<int> m_nPage{0};  // the current Page (core/window/pages.h); kNoPage before the first is shown
    int m_bRecognized = 0;  // a device was recognised since the wizard last left it
    platform::HidHandle m_hDevice;  // first HID interface of the device; empty when closed
    platform::HidHandle m_hDevice2;  // second HID interface (paired product ids, the two-module unit)
    int m_nSettingPageCount = 0;  // valid entries of m_anSettingPageKind (0..3)
    device::SettingPageKinds m_anSettingPageKind{};  // basic settings (page 5), speed dial (7), FM radio (6)
    int m_nSettingPageSel = 0;
    int m_bListOpen = 0;  // the sub-page drop-down list is open
    std::atomic<int> m_nProductId{0};  // target or recognised product, 0 = none
    device::FmRadioState m_eFmRadioState = device::FmRadioState::kUnread;
    device::AsState m_eAsState = device::AsState::kUnread;
    int m_nRecognizedSpeakers = 0;
    int m_nHardwareVariant = 0;
    std::atomic<int> m_bHoldOnOk{0};
    std::atomic<int> m_bBackupFailurePending{0};
    std::string m_strManagerVersion = "v0.0";
    int m_nLanguage = 0;  // UI language 0..12
    int m_bApplyToFirmwareLanguage = 1;
    std::string m_strFirmwareLanguage = "English";
    std::array<std::string, text::kLanguageCount> m_strStatus;  // status line in every UI language
    std::string m_strCurrentPath;
    std::atomic<int> m_nUsbProductId{0};
    std::atomic<int> m_bBusy{0};
    int m_bStatusNormal = 1;
    std::atomic<int> m_nProgress{-1};
    device::CDeviceData m_data;

    // Closes the device handles that are open.
    void CloseDeviceHandles();
    void ResetDeviceHandles();
    void ResetSettingPages();
    // The reset that LoadConfiguration performs before it reads the file.
    void ResetSharedState();
};

}  // namespace zt::app
