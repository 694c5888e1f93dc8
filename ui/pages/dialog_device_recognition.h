#pragma once
#include "core/device/device_data.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// Results of RecognizeDevice.
enum RecognitionResult : int {
    kRecognized = 0,
    kRecognizedDfu = 1,
    kNoDevice = 2,
    kUnsupportedProduct = 3,
    kUsbIdsWritten = 4,
    kFewerDevices = 5,
    kMoreDevices = 6,
    kFewerDfuDevices = 7,
    kMoreDfuDevices = 8,
    kDeviceMixDiffers = 9,
    kCameraFileMissing = 10,
};

// Page 2, device recognition.
class CDialogDeviceRecognition : public CPageDialog {
    Q_OBJECT
public:
    explicit CDialogDeviceRecognition(CTovixDlg& mainDlg) : CPageDialog(2, mainDlg) {}

    // What a successful recognition does next: 0 wait for NEXT, 3..7 enter that page, above 100 GoToPage(n - 100),
    // anything else the firmware update page.
    int m_nTargetPage = 0;

    // Shows the connection instructions; no progress.
    void ResetPage(int nVariant);
    // Looks for the device and reads it into the main window's record.
    int RecognizeDevice(device::CDeviceData* pDataToWrite, int bUserRequest);
    // Shows the local instruction page of the UI language.
    void ShowInstructionPage();
};

}  // namespace zt::ui
