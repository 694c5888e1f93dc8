#pragma once
#include <QBasicTimer>
#include <QPushButton>
#include <string>

#include "core/app/program_update.h"
#include "ui/pages/page_base.h"

namespace zt::ui {

// The welcome page's start button: its picture (the icon, as large as the button) drawn over all of it, without a
// frame in any state. It paints every pixel it covers, so nothing under it is drawn.
class CStartButton : public QPushButton {
  public:
    explicit CStartButton(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// Page 1, the welcome page: one large start button, and the home of the program's own update check.
class CDialogDeviceSelection : public CPageDialog, public app::IUpdateHost {
    Q_OBJECT
  public:
    explicit CDialogDeviceSelection(CTovixDlg& mainDlg);
    ~CDialogDeviceSelection() override;

    // Timer of the update check: its first tick runs the check.
    static constexpr int IDT_MANAGER_UPDATE_CHECK = 101;
    static constexpr int kUpdateCheckDelayMs = 100;

    static constexpr int IDT_MANAGER_UPDATE_PROGRESS = 102;
    static constexpr int kUpdateProgressMs = 1000;

    void ActivatePage();
    // UpdateButtons shows the start button unless the installer download runs (busy with a progress value).
    void OnStartClicked();
    QPushButton& StartButton() { return m_btnStart; }
    bool UpdateCheckPending() const { return m_timerUpdateCheck.isActive(); }
    // The program's own update; made on the first check.
    app::ProgramUpdate& Update();
    // Cancels a running update check or download and waits for its thread (the window closes).
    void StopUpdate();

    // app::IUpdateHost
    std::optional<std::string> AskSavePath(const app::SaveFileRequest& request) override;
    void StartProgressTimer() override;
    void StopProgressTimer() override;
    void UpdateButtons() override;
    bool StartInstaller(const std::filesystem::path& path) override;
    void CloseProgram() override;

  protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    CStartButton m_btnStart;
    QBasicTimer m_timerUpdateCheck;
    QBasicTimer m_timerUpdateProgress;
    std::unique_ptr<app::ProgramUpdate> m_update;
};

}  // namespace zt::ui
