#pragma once
// An up-down control without a text of its own: two arrow buttons over a position in a range. A click moves the
// position by one step; a held button repeats, ten steps at a time after two seconds. Only
// the user's moves are reported; SetPos does not report.
#include <QElapsedTimer>
#include <QToolButton>
#include <QWidget>

namespace zt::ui {

class CSpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit CSpinButton(QWidget* parent = nullptr);

    void SetRange(int lowest, int highest);
    // The position, kept inside the range.
    void SetPos(int position);
    int GetPos() const { return m_nPos; }
    void SetStep(int step) { m_nStep = step; }
    // One click on an arrow, as the user makes it (direction +1 up, -1 down).
    void Step(int direction);

    QToolButton& UpButton() { return m_btnUp; }
    QToolButton& DownButton() { return m_btnDown; }

  signals:
    void positionChanged(int position);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void held(int direction);

    QToolButton m_btnUp;
    QToolButton m_btnDown;
    QElapsedTimer m_held;
    int m_nLowest = 0;
    int m_nHighest = 100;
    int m_nPos = 0;
    int m_nStep = 1;
};

}  // namespace zt::ui
