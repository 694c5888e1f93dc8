/*
 * Puts the window's shared state back to its start values, with the full reset running the
 * narrower ones for device handles and setting pages.
 */
#include "core/window/main_state.h"

namespace zt::app {

void TovixState::CloseDeviceHandles() {
    m_hDevice.reset();
    m_hDevice2.reset();
}

void TovixState::ResetDeviceHandles() { CloseDeviceHandles(); }

void TovixState::ResetSettingPages() {
    m_nSettingPageCount = 0;
    m_anSettingPageKind = {};
    m_nSettingPageSel = 0;
    m_bListOpen = 0;
}

// Also closes both device handles; members not assigned here, such as m_data, m_strStatus and
// m_eAsState, keep their old values.
void TovixState::ResetSharedState() {
    m_nPage = 0;
    m_bRecognized = 0;
    ResetDeviceHandles();
    ResetSettingPages();
    m_strManagerVersion = "v0.0";
    m_nLanguage = 0;
    m_bApplyToFirmwareLanguage = 1;
    m_nProductId = 0;
    m_bHoldOnOk = 0;
    m_bBackupFailurePending = 0;
    m_strFirmwareLanguage = text::GetLanguageNameEnglish(0);
    m_strCurrentPath.clear();
    m_nUsbProductId = 0;
    m_bBusy = 0;
    m_bStatusNormal = 1;
    m_nProgress = -1;
}

}  // namespace zt::app
