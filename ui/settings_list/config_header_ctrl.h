#pragma once
// The header of the settings list. The program's lists keep it hidden, so only its layout path runs: when the
// columns change, the list re-places its cells. A shown header fits a column to its content on a double-click on
// the divider and gives the list the focus on a click.
#include <QWidget>

namespace zt::ui {

class CConfigListCtrl;

class CConfigHeaderCtrl : public QWidget {
    Q_OBJECT
  public:
    explicit CConfigHeaderCtrl(CConfigListCtrl& list);
    // The columns changed: re-place the cells.
    void OnLayout();
    // The column whose right divider lies within a few pixels of x, or -1.
    int DividerAt(int x) const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    CConfigListCtrl& m_list;
};

}  // namespace zt::ui
