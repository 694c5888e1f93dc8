#pragma once
#include <QLabel>

namespace zt::ui {

// A label whose picture is its own size, drawn rectangle by rectangle of the area to paint. The window's
// background shows through an uneven area between the controls over it; a picture clipped to such an area is
// blended span by span, work Qt hands to its thread pool and waits for, where each rectangle of it is a plain copy.
class CPictureLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zt::ui
