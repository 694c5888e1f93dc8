#pragma once
#include <QBasicTimer>
#include <QPushButton>
#include <QTextBrowser>
#include <filesystem>
#include <memory>

#include "core/device/device_data.h"
#include "core/link/recognition.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// Results of RecognizeDevice.
enum RecognitionResult : int {
    kRecognized = link::kRecognized,
    kRecognizedDfu = link::kRecognizedDfu,
    kNoDevice = link::kNoDevice,
    kUnsupportedProduct = link::kUnsupportedProduct,
    kUsbIdsWritten = link::kUsbIdsWritten,
    kFewerDevices = link::kFewerDevices,
    kMoreDevices = link::kMoreDevices,
    kFewerDfuDevices = link::kFewerDfuDevices,
    kMoreDfuDevices = link::kMoreDfuDevices,
    kDeviceMixDiffers = link::kDeviceMixDiffers,
    kCameraFileMissing = link::kCameraFileMissing,
};

// Page 2, device recognition: the connection instructions of the UI language, and the recognition routine that
// NEXT and the hand-overs of other pages run.
class CDialogDeviceRecognition : public CPageDialog, public link::IRecognitionPage {
    Q_OBJECT
  public:
    explicit CDialogDeviceRecognition(CTovixDlg& mainDlg);

    // What a successful recognition does next: 0 wait for NEXT, 3..7 enter that page, above 100 GoToPage(n - 100),
    // anything else the firmware update page.
    app::RecognitionTarget m_target;
    // 1: the instructions begin with unplugging the USB cable.
    int m_nInstructionVariant = 0;
    // IDT_DUAL_DEVICE_SEARCH while the search for the two-module unit is armed, else 0.
    int m_nTimerId = 0;
    static constexpr int IDT_DUAL_DEVICE_SEARCH = 2000;

    // Shows the connection instructions; no progress.
    void ResetPage(int nVariant) override;
    // Looks for the device and reads it into the main window's record.
    int RecognizeDevice(device::CDeviceData* pDataToWrite, int bUserRequest);
    // Shows the local instruction page of the UI language.
    void ShowInstructionPage() override;
    void KillDualDeviceTimer() override;
    // Loads the instruction page into the browser; returns the text of the OEM-free instructions box.
    std::string NavigateInstructionPage();
    void UpdateControlTexts() override;

    // Another road over the chip vendor's DFU channel than the platform's (tests); nullptr: the platform's.
    void SetDfuRoad(link::IDfuRoad* road) { m_pDfuRoad = road; }
    // The folders the instruction pages are looked for in (tests).
    void SetInstructionFolders(std::vector<std::filesystem::path> folders) {
        m_instructionFolders = std::move(folders);
    }
    // The page shown now, empty when none was found.
    const std::filesystem::path& InstructionPagePath() const { return m_instructionPage; }
    // The instruction view, made on first use.
    QTextBrowser& Browser();
    QPushButton& StandardProductsButton() { return m_btnStandardProducts; }
    QPushButton& OemProductsButton() { return m_btnOemProducts; }

    // A link on the instruction page: http, https and mailto addresses open through the platform shell,
    // everything else is ignored. Returns whether it was opened.
    bool OnInstructionLink(const QUrl& url);
    void OnStandardProductsButton();
    void OnOemProductsButton();

  protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::unique_ptr<QTextBrowser> m_browser;
    QPushButton m_btnStandardProducts;
    QPushButton m_btnOemProducts;
    QBasicTimer m_timerDualSearch;
    link::IDfuRoad* m_pDfuRoad = nullptr;
    std::vector<std::filesystem::path> m_instructionFolders;
    std::filesystem::path m_instructionPage;
};

}  // namespace zt::ui
