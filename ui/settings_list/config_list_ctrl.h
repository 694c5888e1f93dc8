#pragma once
#include <QWidget>

namespace zt::ui {

// The settings list: rows of setting names with live cells.
class CConfigListCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CConfigListCtrl(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

    // Drops the active cell (its pop-up closes, nothing is chosen).
    void CancelActiveCell() {
        m_nActiveItem = -1;
        m_nActiveSubItem = -1;
    }

    int m_nActiveItem = -1;
    int m_nActiveSubItem = -1;
};

}  // namespace zt::ui
