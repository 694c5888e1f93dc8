#pragma once
// The pop-up windows of drop-down cells. A cell has no window, so the list of choices that hangs below it is a
// top-level pop-up of its own: it takes the keyboard while open, and a click outside it closes it.
#include <QScrollBar>
#include <QWidget>

#include "core/settings/cell_models.h"

namespace zt::ui {

class CConfigListCtrl;
class CCellDropDown;
class CCellComboBox;

class CListCtrlCellWnd : public QWidget {
    Q_OBJECT
  public:
    CListCtrlCellWnd(CConfigListCtrl* pList, CCellDropDown* pOwner);
    // Ends the pop-up the way its kind ends it (the list pop-up chooses its highlighted row).
    virtual void EndPopup() { ClosePopup(); }
    // Tells the list that the pop-up closed without a choice, then hides.
    void ClosePopup();
    // Hides without telling anyone (the cell closes it).
    void HideQuietly();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    CConfigListCtrl* m_pList;
    CCellDropDown* m_pOwner;
    bool m_bHiding = false;
};

class CPopUpScrollList : public CListCtrlCellWnd {
    Q_OBJECT
  public:
    CPopUpScrollList(CConfigListCtrl* pList, CCellComboBox* pCombo);
    void EndPopup() override { ChooseHighlighted(); }
    // Reports the highlighted row to the list as the choice, then hides.
    void ChooseHighlighted();
    // The scroll range follows the combo box's items.
    void UpdateScrollInfo();
    // Opens on the combo box's selection.
    void SyncToSelection();
    const settings::PopupListModel& Model() const { return m_model; }
    // The rectangle of row r (client coordinates).
    QRect RowRect(int r) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    int rowHeight() const;
    void syncScrollBar();
    CCellComboBox* m_pCombo;
    settings::PopupListModel m_model;
    QScrollBar m_wndScroll;
    bool m_bSyncing = false;
};

}  // namespace zt::ui
