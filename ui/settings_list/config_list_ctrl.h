#pragma once
// The settings list: a report list whose cells can each hold one window-less cell control (information button,
// check box, combo box). The list owns the cells, draws every row itself, routes input to the one active cell and,
// on the device-settings page, writes each choice and click into the page's working copy through the row table.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QScrollBar>
#include <QWidget>

#include "core/device/device_data.h"
#include "core/settings/backup_rows.h"
#include "core/settings/cell_models.h"
#include "core/settings/setting_rows.h"
#include "core/window/main_window.h"
#include "ui/settings_list/cellctrls/cell_ctrl.h"
#include "ui/settings_list/config_header_ctrl.h"

namespace zt::ui {

// Messages between a cell's pop-up and the list.
enum CellNotify : int {
    kNotifyChosen = 0xA000,  // a row of the pop-up was chosen; the second value is its index
    kNotifyUpdate = 0xB000,
    kNotifyClosed = 0xC000,  // the pop-up closed without a choice (F4)
};

class CConfigListCtrl : public QWidget {
    Q_OBJECT
  public:
    // What the list needs of the page and the main window that host it. Every member may stay empty; the list
    // then does only its generic work (a list of plain text, the restore page).
    struct Host {
        app::IMainWindow* mainWindow = nullptr;  // help boxes and RefreshControls
        std::function<int()> currentPage;  // the main window's page, 1..7
        std::function<settings::LayoutContext()> layoutContext;
        std::function<device::CDeviceData*()> workingCopy;
        std::function<int()> language;
        std::function<void()> updateControlTexts;
        // Fills the list again from the working copy; when empty the list brings its rows up to date in place.
        std::function<void()> buildSettingList;
        std::function<std::string()> supportAddress;  // for the e-mail button, opened through mainWindow
    };

    explicit CConfigListCtrl(QWidget* parent = nullptr);
    ~CConfigListCtrl() override;

    void SetHost(Host host) { m_host = std::move(host); }
    const Host& GetHost() const { return m_host; }
    // Told true when a drop-down cell opens its pop-up and false when it closes.
    void SetDropDownListener(std::function<void(bool)> listener) { m_onDropDown = std::move(listener); }
    bool IsCellPopupOpen() const { return m_bCellPopupOpen; }
    // A read-only list shows text only: it drops its cell controls, and clicks and Tab activate nothing.
    void SetReadOnly(bool bReadOnly);
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetCellPopupOpen(bool bOpen);

    // Columns: nFormat 0 left, 1 right, 2 centred (the text alignment of plain cells in the column).
    int InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth);
    void SetColumnWidth(int nCol, int nWidth);
    int GetColumnWidth(int nCol) const;
    int GetColumnCount() const { return int(m_columns.size()); }

    int GetItemCount() const { return int(m_items.size()); }
    int InsertItem(int nItem, const QString& text);
    int InsertItem(int nItem, CCellCtrl* pCell, const QString& text);
    bool DeleteItem(int nItem);
    bool DeleteAllItems();

    // The list takes ownership of pCell; an older cell at the place is deactivated and deleted first.
    bool SetItemCellCtrl(int nItem, int nSubItem, CCellCtrl* pCell, const QString& text);
    void SetCellCtrl(int nItem, int nSubItem, CCellCtrl* pCell);
    CCellCtrl* GetCellCtrl(int nItem, int nSubItem) const;
    bool LookupCellCtrl(int nItem, int nSubItem, CCellCtrl*& out) const;
    // Plain text at a place (a cell control there is deleted).
    bool SetItem(int nItem, int nSubItem, const QString& text);
    bool SetItemText(int nItem, int nSubItem, const QString& text);
    QString GetItemText(int nItem, int nSubItem) const;
    void RemoveCellCtrl(int nItem, int nSubItem);
    void DeleteAllCellCtrls();
    void DisableCell(int nItem, int nSubItem, bool bDisable);
    bool IsCellDisabled(int nItem, int nSubItem) const;
    bool SetCellCtrlText(CCellCtrl* pCell, const QString& text);
    bool SetCellAlignment(int nItem, int nSubItem, int nAlign);
    bool GetCellAlignment(int nItem, int nSubItem, int* out) const;

    // Drops the active cell (an open pop-up closes, nothing is chosen).
    void CancelActiveCell();
    void ActivateCell(std::uint32_t key);
    void RefreshActiveCell();
    int m_nActiveItem = -1;
    int m_nActiveSubItem = -1;
    CCellCtrl* GetActiveCell() const { return m_pActiveCell; }

    // A message of a cell's pop-up (kNotifyChosen, kNotifyClosed): the active cell takes it and the choice is
    // written into the working copy. Returns 1.
    int OnCellNotify(int wParam, int lParam);

    void AutoFitColumn(int nCol);
    void RelayoutCells();
    QRect GetSubItemRect(int nItem, int nSubItem) const;
    // Row and column under a point; -1 when outside.
    void SubItemHitTest(QPoint point, int& nItem, int& nSubItem) const;
    int GetSelectedItem() const { return m_nSelectedItem; }
    // The row the keyboard is on while no cell is active: the selected row, else the first. -1 in an empty list.
    int CurrentRow() const;
    // Scrolls as little as needed to show the whole row.
    void EnsureVisible(int nItem);
    int GetTopIndex() const { return m_nTopIndex; }
    void SetTopIndex(int n);
    static int ItemHeight();
    CConfigHeaderCtrl& Header() { return m_header; }

    // Sets every row's check box and combo box from the record and disables the dependent cells, as a fresh
    // build of the layout would show them.
    void RefreshRowsFromRecord(const settings::Layout& layout, const device::CDeviceData& data,
                               const settings::LayoutContext& ctx);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    struct Column {
        QString heading;
        int format = 0;
        int width = 0;
    };
    void OnLButtonDown(QPoint point);
    void ShowRowHelp(int nItem);
    void OnCheckBoxClicked(int nItem, CCellCtrl* pCell);
    // The combo box's selection goes into the working copy through its row, and the rows that follow it show it.
    void StoreComboChoice(int nItem, int nSubItem, CCellComboBox* combo);
    void DeleteCellCtrl(std::uint32_t key);
    void DrawCellText(QPainter& p, int nItem, int nSubItem, const QRect& rc) const;
    bool TabKey(bool bShift);
    // Up or Down: the row above or below becomes the current one (an active cell gives up its activation).
    void MoveCurrentRow(int nDelta);
    int RowsInView() const;
    void updateScrollBar();
    const settings::Layout* CurrentLayout(settings::LayoutContext& ctx) const;
    bool OnSettingsPage() const;
    int language() const;

    Host m_host;
    std::function<void(bool)> m_onDropDown;
    bool m_bCellPopupOpen = false;
    bool m_bReadOnly = false;
    CConfigHeaderCtrl m_header;
    QScrollBar m_scroll;
    std::vector<Column> m_columns;
    std::vector<std::vector<QString>> m_items;
    settings::CellMap<CCellCtrl> m_cells;
    settings::TabNavigator m_tab;
    bool m_bEnabled = true;
    CCellCtrl* m_pActiveCell = nullptr;
    int m_nSelectedItem = -1;
    int m_nTopIndex = 0;
    // The wheel's turn not yet taken as a whole notch (120 a notch).
    int m_nWheelRemainder = 0;
};

// Fills the list with the rows of a layout: an information button, the setting's name and its value cell per row,
// each value read from the record through the row's binding. Used by the settings page's list builder.
void FillSettingsList(CConfigListCtrl& list, const settings::Layout& layout, const device::CDeviceData& data,
                      const settings::LayoutContext& ctx, int nLanguage);

// Fills a read-only list of three columns with the lines of a settings backup: the setting's name, ":" and the
// value in words.
void FillBackupList(CConfigListCtrl& list, const std::vector<settings::BackupLine>& lines);

}  // namespace zt::ui
