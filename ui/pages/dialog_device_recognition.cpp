#include "ui/pages/dialog_device_recognition.h"

#include "ui/tovix_dlg.h"

namespace zt::ui {

void CDialogDeviceRecognition::ResetPage(int) {
    GetMainDlg()->state().m_nProgress = -1;
    ShowInstructionPage();
}

int CDialogDeviceRecognition::RecognizeDevice(device::CDeviceData*, int) {
    // The device link is not in place yet: nothing can be found.
    return kNoDevice;
}

void CDialogDeviceRecognition::ShowInstructionPage() { UpdateControlTexts(); }

}  // namespace zt::ui
