#pragma once
// A self-contained view of a fixed list of 40 text lines with its own vertical scroll bar, keyboard and
// mouse-wheel scrolling. Nothing in the program shows one.
#include <QAbstractScrollArea>
#include <QString>

namespace zt::support {
class WheelAccumulator;
}

namespace zt::ui {

class CTextView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr int kLineCount = 40;

    enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

    // The wheel's remainders are kept in wheel, which the window shares among its views and keeps beyond them.
    explicit CTextView(support::WheelAccumulator& wheel, QWidget* parent = nullptr);

    // "Line 1" to "Line 40".
    static QString LineText(int index);
    // How far a page step moves for a page of the given number of lines.
    static int PageStep(int page);

    int Position() const;
    // Whole lines that fit the view.
    int Page() const { return m_page; }
    int LineHeight() const { return m_lineHeight; }
    // The 0-based lines a paint draws, from the scroll position to the last line.
    std::pair<int, int> LinesToPaint() const { return {Position(), kLineCount - 1}; }

    void ScrollTextView(ScrollCode code);
    void ScrollTextViewTo(int position);
    void OnTextViewWheel(int delta);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void UpdateMetrics();
    void UpdatePage();

    support::WheelAccumulator& m_wheel;
    int m_lineHeight = 1;
    int m_page = 0;
};

}  // namespace zt::ui
