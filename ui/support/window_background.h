#pragma once
#include <QWidget>

namespace zt::ui {

// The main window's background, drawn rectangle by rectangle of the area to paint. The background shows through
// an uneven area between the controls over it; pictures clipped to such an area are blended span by span, work
// Qt hands to its thread pool and waits for, where each rectangle of it is a plain copy.
class CWindowBackground : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zt::ui
