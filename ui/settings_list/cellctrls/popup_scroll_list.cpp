/*
 * Shows a combo cell's items in a pop-up and reports how it ends. Mouse, wheel and key input
 * changes the highlight and scroll position in m_model; painting reads rows from the model and
 * item texts from the combo box. After a model change the code calls syncScrollBar, so that the
 * scroll bar follows, and update. A choice or an F4 close goes to the list through OnCellNotify
 * before the window hides, while a hide started elsewhere reaches the owning cell through
 * hideEvent.
 */
#include "ui/settings_list/cellctrls/popup_scroll_list.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/settings_list/config_list_ctrl.h"
#include "ui/settings_list/metrics.h"

namespace zt::ui {

using namespace metrics;

// The list is the Qt parent and so deletes the pop-up with itself; the Popup flag still makes it a
// top-level window.
CListCtrlCellWnd::CListCtrlCellWnd(CConfigListCtrl* pList, CCellDropDown* pOwner)
    : QWidget(pList, Qt::Popup | Qt::FramelessWindowHint), m_pList(pList), m_pOwner(pOwner) {
    // A click outside closes the pop-up and does nothing else.
    setAttribute(Qt::WA_NoMouseReplay);
    setObjectName(QStringLiteral("cellPopup"));
    setFocusPolicy(Qt::StrongFocus);
}

void CListCtrlCellWnd::ClosePopup() {
    m_pList->OnCellNotify(kNotifyClosed, 0);
    HideQuietly();
}

// hide() runs hideEvent before it returns, so m_bHiding marks this hide as the program's own and
// the owner isn't told of it. A window already hidden is left alone.
void CListCtrlCellWnd::HideQuietly() {
    if (!isVisible()) return;
    m_bHiding = true;
    hide();
    m_bHiding = false;
}

void CListCtrlCellWnd::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        ClosePopup();
        return;
    }
    // For a pop-up, QWidget closes the window on Escape; that hide arrives in hideEvent with
    // m_bHiding clear.
    QWidget::keyPressEvent(e);
}

void CListCtrlCellWnd::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (!m_bHiding && m_pOwner) m_pOwner->PopupClosedOutside();
}

CPopUpScrollList::CPopUpScrollList(CConfigListCtrl* pList, CCellComboBox* pCombo)
    : CListCtrlCellWnd(pList, pCombo),
      m_pCombo(pCombo),
      m_model(pCombo->MaxVisible()),
      m_wndScroll(Qt::Vertical, this) {
    setMouseTracking(true);
    setAutoFillBackground(false);
    // Keeps the keyboard with the pop-up when the bar is clicked.
    m_wndScroll.setFocusPolicy(Qt::NoFocus);
    connect(&m_wndScroll, &QScrollBar::valueChanged, this, [this](int v) {
        // Changes made by syncScrollBar come from the model and must not be fed back as thumb
        // tracking.
        if (m_bSyncing) return;
        m_model.VScroll(settings::PopupListModel::kThumbTrack, v);
        update();
    });
    UpdateScrollInfo();
}

void CPopUpScrollList::UpdateScrollInfo() {
    m_model.SetCount(m_pCombo->GetCount());
    syncScrollBar();
}

// setRange may clamp the old value and emit valueChanged before setValue runs; without the flag
// that interim value would scroll the model.
void CPopUpScrollList::syncScrollBar() {
    m_bSyncing = true;
    m_wndScroll.setRange(0, m_model.MaxPos());
    m_wndScroll.setPageStep(m_model.MaxVisible());
    m_wndScroll.setValue(m_model.Pos());
    m_bSyncing = false;
    m_wndScroll.setVisible(m_model.NeedsScrollBar());
}

void CPopUpScrollList::SyncToSelection() {
    // The count is refreshed first, so the selection is placed among the current items.
    m_model.SetCount(m_pCombo->GetCount());
    m_model.SyncToSelection(m_pCombo->GetCurSel());
    syncScrollBar();
    update();
}

void CPopUpScrollList::ChooseHighlighted() {
    const int chosen = m_model.Chosen();
    m_pList->OnCellNotify(kNotifyChosen, chosen);
    HideQuietly();
}

int CPopUpScrollList::rowHeight() const {
    const int rows = m_model.VisibleRows();
    const QRect rc = rect().adjusted(kCxBorder, kCyBorder, -kCxBorder, -kCyBorder);
    // The division drops a remainder: 100 pixels for 6 rows give 16 each and leave 4 below the
    // last row. Without rows a fixed height avoids dividing by zero.
    return rows ? rc.height() / rows : kCyVThumb - 2 * kCyBorder;
}

QRect CPopUpScrollList::RowRect(int r) const {
    QRect rc = rect().adjusted(kCxBorder, kCyBorder, -kCxBorder, -kCyBorder);
    const int rh = rowHeight();
    QRect row(rc.left(), rc.top() + r * rh, rc.width(), rh);
    if (m_model.NeedsScrollBar()) row.setRight(row.right() - kCxVScroll);
    return row;
}

void CPopUpScrollList::resizeEvent(QResizeEvent*) {
    const QRect rc = rect().adjusted(kCxBorder, kCyBorder, -kCxBorder, -kCyBorder);
    // QRect::right() is the last pixel inside, hence the + 1. With rc from 1 to 98 and a bar 16
    // wide, the bar covers 83 to 98 and RowRect ends its rows at 82.
    m_wndScroll.setGeometry(rc.right() + 1 - kCxVScroll, rc.top(), kCxVScroll, rc.height());
}

void CPopUpScrollList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(m_pCombo->SelectFont());
    if (m_model.Count() == 0) {
        p.fillRect(RowRect(0), Qt::white);
        return;
    }
    for (int r = 0; r < m_model.VisibleRows(); ++r) {
        const QRect row = RowRect(r);
        const bool hi = m_model.IsHighlighted(r);
        p.fillRect(row, hi ? palette().color(QPalette::Highlight) : QColor(Qt::white));
        const QRect textRect = row.adjusted(kCxDlgFrame, 0, -kCxDlgFrame, 0);
        // r counts from the first visible row: at position 3, row 2 shows item 5.
        m_pCombo->DrawItemText(p, textRect, m_pCombo->GetItem(m_model.Pos() + r), hi, false);
    }
}

void CPopUpScrollList::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::LeftButton && rect().contains(pt)) {
        // The row under the pointer, also when no move came before the press.
        for (int r = 0; r < m_model.VisibleRows(); ++r)
            if (RowRect(r).contains(pt)) m_model.HoverRow(r);
        // A press on the border hits no row and chooses the row already highlighted.
        ChooseHighlighted();
        return;
    }
    // For a left press outside the window, QWidget closes the pop-up, and hideEvent then tells the
    // owner.
    QWidget::mousePressEvent(e);
}

void CPopUpScrollList::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    // The drop button lies in the list: its pressed look is tested in the list's coordinates.
    m_pCombo->TrackPressed(m_pList->mapFromGlobal(mapToGlobal(pt)));
    for (int r = 0; r < m_model.VisibleRows(); ++r) {
        if (RowRect(r).contains(pt)) {
            if (m_model.HoverRow(r)) update();
            break;
        }
    }
}

void CPopUpScrollList::keyPressEvent(QKeyEvent* e) {
    using M = settings::PopupListModel;
    bool handled = true;
    switch (e->key()) {
        case Qt::Key_PageUp: m_model.KeyDown(M::kPageUp); break;
        case Qt::Key_PageDown: m_model.KeyDown(M::kPageDown); break;
        case Qt::Key_End: m_model.KeyDown(M::kEnd); break;
        case Qt::Key_Home: m_model.KeyDown(M::kHome); break;
        case Qt::Key_Up: m_model.KeyDown(M::kUp); break;
        case Qt::Key_Down: m_model.KeyDown(M::kDown); break;
        // Enter and Escape reach the cell, which chooses or cancels.
        case Qt::Key_Return:
        case Qt::Key_Enter: m_pCombo->OnEnterKey(); return;
        case Qt::Key_Escape: m_pCombo->OnEscapeKey(); return;
        default: handled = false; break;
    }
    if (handled) {
        syncScrollBar();
        update();
    }
    // Handled keys go on to the base class too, which acts on F4.
    CListCtrlCellWnd::keyPressEvent(e);
}

void CPopUpScrollList::wheelEvent(QWheelEvent* e) {
    m_model.Wheel(e->angleDelta().y());
    syncScrollBar();
    update();
    e->accept();
}

}  // namespace zt::ui
