#pragma once
// Fitting a text into the place it is drawn in. Every caption of the window (tabs, buttons, the device caption,
// the settings list's cells, page titles) is drawn through here, so a long translation never runs out of its box:
// the font it was given, then the same face one pixel smaller at a time down to kFitSingleLineFloor, then two or
// three lines where the box is tall enough (the largest face that holds them), and one line down to
// kFitFloorPixels where that is larger. Only a text that fits none of these is elided, and FittedText::fits says so.
#include <QFont>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QRect>
#include <QStringList>
#include <functional>

class QPainter;
class QWidget;

namespace zt::ui {

// The smallest face a caption is shrunk to on one line before it is broken in two.
constexpr int kFitSingleLineFloor = 11;  // px: one step below the window's 12 px face
// The smallest face any caption is drawn in.
constexpr int kFitFloorPixels = 9;  // px
// The most lines a caption is broken into (a tab holds three: Polish names the firmware pages in three words).
constexpr int kFitMaxLines = 3;

struct FittedText {
    QFont font;  // the face the lines are drawn in
    QStringList lines;  // one to kFitMaxLines; one elided line when the text fits nowhere
    bool fits = false;
};

// The pixel size of a font, also for one given in points.
int PixelSizeOf(const QFont& font);

// The face and lines text is drawn with in a box of that size.
FittedText FitText(const QString& text, const QFont& font, QSize box);

// Whether lines drawn in font stay inside a box of that size (the measure FitText uses).
bool LinesFit(const QStringList& lines, const QFont& font, QSize box);

// Draws text fitted into rect: horizontally as align says, the lines as a block at the top, the bottom or (by
// default) the middle of rect. Returns what was drawn.
FittedText DrawFittedText(QPainter& p, const QRect& rect, Qt::Alignment align, const QString& text,
                          const QFont& font);

// What each drawing through DrawFittedText reports to the observer, when one is set: the text asked for, the
// lines and face it was drawn in, and the box, in the coordinates of the widget painted.
struct DrawnText {
    const QWidget* widget = nullptr;  // the painter's device when it is a widget, else nullptr
    QString text;
    FittedText fitted;
    QRect rect;
    Qt::Alignment align;  // as DrawFittedText was given it
};
using DrawnTextObserver = std::function<void(const DrawnText&)>;
// Sets (or, with an empty function, removes) the one observer; used to check a whole window's texts.
void SetDrawnTextObserver(DrawnTextObserver observer);

// A one-line label whose text is fitted into it as above.
class CFittedLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Gives every shown push button, check box and radio button of box (a dialog or page) the largest face, from the
// one it was first given down to kFitFloorPixels, that holds its caption on one line. Buttons whose property
// kCaptionGroup holds the same name form a group: all of them take the smallest face any of them needs. Run again
// after the captions change.
inline constexpr const char* kCaptionGroup = "ztCaptionGroup";
void FitButtonCaptions(QWidget& box);

// Draws the items of a list view with their texts fitted into their rows.
class CFittedItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace zt::ui
