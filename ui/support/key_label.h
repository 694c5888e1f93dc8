#pragma once
#include <QLabel>
#include <functional>

namespace zt::ui {

// A picture that acts as a button: Tab reaches it, it shows the focus with a dotted frame, and Space or Enter
// presses it as a click does.
class CKeyLabel : public QLabel {
  public:
    explicit CKeyLabel(QWidget* parent);
    // What a press from the keyboard runs.
    void SetOnPress(std::function<void()> onPress) { m_onPress = std::move(onPress); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<void()> m_onPress;
};

}  // namespace zt::ui
