/*
 * Paints the column dividers and turns clicks into actions on the list. It keeps no widths of its
 * own: painting and hit testing both add up the list's current column widths, so they agree.
 */
#include "ui/settings_list/config_header_ctrl.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/settings_list/config_list_ctrl.h"

namespace zt::ui {

CConfigHeaderCtrl::CConfigHeaderCtrl(CConfigListCtrl& list) : QWidget(&list), m_list(list) {
    setObjectName(QStringLiteral("settingsListHeader"));
    hide();
}

void CConfigHeaderCtrl::OnLayout() { m_list.RelayoutCells(); }

// With widths 100 and 50, x from 97 to 103 gives column 0 and 147 to 153 gives column 1. Where two
// such zones overlap, the column further left wins.
int CConfigHeaderCtrl::DividerAt(int x) const {
    int right = 0;
    for (int c = 0; c < m_list.GetColumnCount(); ++c) {
        right += m_list.GetColumnWidth(c);
        if (x >= right - 3 && x <= right + 3) return c;
    }
    return -1;
}

void CConfigHeaderCtrl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(240, 240, 240));
    int x = 0;
    for (int c = 0; c < m_list.GetColumnCount(); ++c) {
        const int w = m_list.GetColumnWidth(c);
        p.setPen(QColor(160, 160, 160));
        p.drawLine(x + w - 1, 0, x + w - 1, height());
        x += w;
    }
}

void CConfigHeaderCtrl::mousePressEvent(QMouseEvent* e) {
    m_list.setFocus();
    QWidget::mousePressEvent(e);
}

void CConfigHeaderCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
    const int c = DividerAt(e->position().toPoint().x());
    if (c >= 0) {
        m_list.AutoFitColumn(c);
        return;
    }
    QWidget::mouseDoubleClickEvent(e);
}

}  // namespace zt::ui
