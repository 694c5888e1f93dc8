#pragma once
#include <QLabel>

namespace zt::ui {

// A label in a frame one pixel wide, for labels that show a picture or nothing: a box in the label's text colour,
// or a sunken panel (the palette's dark above and on the left, its light below and on the right). It looks as a
// QFrame box or panel of line width 1 looks in the program's style, drawn as four lines where the style's frame
// drawing costs as much as the rest of the window's frame together.
class CEdgedLabel : public QLabel {
  public:
    enum class Edge { Box, SunkenPanel };
    CEdgedLabel(Edge edge, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Edge m_edge;
};

}  // namespace zt::ui
