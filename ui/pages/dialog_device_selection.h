#pragma once
#include <QBasicTimer>
#include <QPushButton>
#include <string>

#include "ui/pages/page_base.h"

namespace zt::ui {

// Page 1, the welcome page: one large start button, and the home of the program's own update check.
class CDialogDeviceSelection : public CPageDialog {
    Q_OBJECT
public:
    explicit CDialogDeviceSelection(CTovixDlg& mainDlg);

    // Timer of the update check: its first tick runs the check.
    static constexpr int IDT_MANAGER_UPDATE_CHECK = 101;
    static constexpr int kUpdateCheckDelayMs = 100;

    // A download of the update index has returned data in this run; no further check is made.
    int m_bUpdateChecked = 0;
    std::string m_strUpdateFile;
    std::string m_strUpdatePath;

    void ActivatePage();
    // Shows the start button unless the installer download runs (busy with a progress value).
    void UpdateButtons();
    void OnStartClicked();
    QPushButton& StartButton() { return m_btnStart; }
    bool UpdateCheckPending() const { return m_timerUpdateCheck.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The update check of the update timer's first tick; it clears the busy flag at its end unless it has
    // started the installer download.
    void RunUpdateCheck();

    QPushButton m_btnStart;
    QBasicTimer m_timerUpdateCheck;
};

}  // namespace zt::ui
