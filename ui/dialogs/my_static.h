#pragma once
// The device picture control: paints its background picture, then its own picture over it with the colour of the
// picture's top-left pixel left out, so the product sits on the window's background without a box around it.
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace zt::ui {

class CMyStatic : public QLabel {
    Q_OBJECT
  public:
    explicit CMyStatic(QWidget* parent = nullptr);

    // What lies beneath the control's picture: the main window fills it with a copy of its background under the
    // control. Painted at 0,0 in its own size.
    QPixmap m_bmpBackground;

    // picture with every pixel of exactly the colour of its top-left pixel made fully transparent.
    static QImage WithoutKeyColour(const QImage& picture);

  protected:
    // The picture is the label's own (setPixmap); without one the label paints as usual.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zt::ui
