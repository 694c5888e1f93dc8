#pragma once
#include <QPushButton>

namespace zt::ui {

// The main window's owner-drawn buttons: flat faces, capsules and tab-like selectors, each drawn by its state.
class CDrawnButton : public QPushButton {
    Q_OBJECT
  public:
    enum class Kind {
        Tab,  // the five tabs: raised face, sunken when pressed
        Info,  // the "..." button: as a tab with a white face
        Capsule,  // BACK, NEXT, the shortcuts, "?" and "X"
        Action,  // ACTION: a grey capsule
        SubPage,  // the sub-page selectors: an open tab when disabled
    };

    CDrawnButton(Kind kind, Qt::Alignment alignment, QWidget* parent);

    Kind kind() const { return m_kind; }
    // A tab shown pressed because its page is on show.
    void setPressedLook(bool pressed);
    bool pressedLook() const { return m_bPressedLook; }
    // The box the caption is fitted into: inside the edge and the focus mark of a tab, inside the rounded ends of
    // a capsule.
    QRect TextRect() const;
    // Enter and Return press the button that has the focus, as Space does; a button that must not be pressed by
    // them (the window's X) is told so.
    void setEnterPresses(bool presses) { m_bEnterPresses = presses; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Kind m_kind;
    Qt::Alignment m_alignment;
    bool m_bPressedLook = false;
    bool m_bEnterPresses = true;
};

}  // namespace zt::ui
