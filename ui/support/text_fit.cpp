#include "ui/support/text_fit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace zt::ui {

namespace {

DrawnTextObserver& observer() {
    static DrawnTextObserver o;
    return o;
}

QFont atPixels(const QFont& font, int px) {
    QFont f(font);
    f.setPixelSize(px);
    return f;
}

int blockHeight(const QFontMetrics& fm, int lines) { return fm.height() + (lines - 1) * fm.lineSpacing(); }

// Characters of scripts written without spaces: a line may break between any two of them.
bool breaksAnywhere(QChar c) { return c.unicode() >= 0x2E80; }

struct Break {
    int firstEnd;  // the line before the break ends here
    int nextStart;  // the line after it starts here
};

// Where text may break: on a run of spaces (which goes), after a hyphen or slash (which stays on the line before),
// or between two characters of a script without spaces.
std::vector<Break> breaksOf(const QString& text) {
    std::vector<Break> breaks;
    for (int i = 1; i < text.size(); ++i) {
        const QChar before = text.at(i - 1), at = text.at(i);
        if (at == QLatin1Char(' ') && before != QLatin1Char(' ')) {
            int j = i;
            while (j < text.size() && text.at(j) == QLatin1Char(' ')) ++j;
            if (j < text.size()) breaks.push_back({i, j});
        } else if ((before == QLatin1Char('-') || before == QLatin1Char('/')) && at != QLatin1Char(' ')) {
            breaks.push_back({i, i});
        } else if (breaksAnywhere(before) && breaksAnywhere(at)) {
            breaks.push_back({i, i});
        }
    }
    return breaks;
}

QString lineBetween(const QString& text, int start, int end) {
    QString line = text.mid(start, end - start);
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    return line;
}

// The split of text in count lines (2 or 3) whose longest line is shortest in fm.
std::optional<QStringList> splitLines(const QString& text, const std::vector<Break>& breaks, int count,
                                      const QFontMetrics& fm) {
    std::optional<QStringList> best;
    int bestWidth = 0;
    const auto consider = [&](QStringList lines) {
        int w = 0;
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty()) return;
            w = std::max(w, fm.horizontalAdvance(line));
        }
        if (!best || w < bestWidth) best = std::move(lines), bestWidth = w;
    };
    const int n = int(breaks.size());
    for (int a = 0; a < n; ++a) {
        const QString first = lineBetween(text, 0, breaks[size_t(a)].firstEnd);
        if (count == 2) {
            consider({first, text.mid(breaks[size_t(a)].nextStart)});
            continue;
        }
        for (int b = a + 1; b < n; ++b)
            consider({first, lineBetween(text, breaks[size_t(a)].nextStart, breaks[size_t(b)].firstEnd),
                      text.mid(breaks[size_t(b)].nextStart)});
    }
    return best;
}

FittedText fit(const QString& text, const QFont& font, QSize box) {
    const int base = PixelSizeOf(font);
    const int floor = std::min(base, kFitFloorPixels);
    const int singleFloor = std::clamp(kFitSingleLineFloor, floor, base);
    if (text.isEmpty()) return FittedText{font, {text}, true};
    // The largest face that holds the text on one line. Widths and heights grow about in proportion to the face,
    // so a face is not tried when, scaled from the base face, its line would overrun the box by more than a quarter
    // (rounding never makes up that much): each face tried is a font loaded, which costs more than the measuring.
    const QFontMetrics baseMetrics(font);
    const long long baseWidth = baseMetrics.horizontalAdvance(text), baseHeight = baseMetrics.height();
    const auto clearlyTooTall = [&](int px) { return baseHeight * px * 4 > box.height() * 5LL * base; };
    const auto clearlyTooWide = [&](int px) { return baseWidth * px * 4 > box.width() * 5LL * base; };
    int firstTried = base;
    while (firstTried > floor && (clearlyTooTall(firstTried) || clearlyTooWide(firstTried))) --firstTried;
    // Most captions fit in the face they were given, measured above already: not laid out a second time.
    if (firstTried == base && font.pixelSize() == base && baseHeight <= box.height() && baseWidth <= box.width())
        return FittedText{atPixels(font, base), {text}, true};
    std::optional<FittedText> single;
    for (int px = firstTried; px >= floor && !single; --px)
        if (const QFont f = atPixels(font, px); LinesFit({text}, f, box)) single = FittedText{f, {text}, true};
    if (single && PixelSizeOf(single->font) >= singleFloor) return *single;
    // Below that floor, a larger face on two or three lines reads better than a smaller one on one.
    const std::vector<Break> breaks = breaksOf(text);
    for (int px = base; px > (single ? PixelSizeOf(single->font) : floor - 1); --px) {
        if (clearlyTooTall(px)) continue;
        const QFont f = atPixels(font, px);
        const QFontMetrics fm(f);
        for (int count = 2; count <= kFitMaxLines; ++count) {
            if (blockHeight(fm, count) > box.height()) break;
            if (const auto lines = splitLines(text, breaks, count, fm); lines && LinesFit(*lines, f, box))
                return FittedText{f, *lines, true};
        }
    }
    if (single) return *single;
    const QFont f = atPixels(font, floor);
    return FittedText{f, {QFontMetrics(f).elidedText(text, Qt::ElideRight, box.width())}, false};
}

// What a fit depends on: the text, the face asked for (all its properties) and the box.
struct FitKey {
    QString text;
    QFont font;
    QSize box;
    bool operator==(const FitKey& other) const { return box == other.box && text == other.text && font == other.font; }
};
size_t qHash(const FitKey& key, size_t seed = 0) noexcept {
    return qHashMulti(seed, key.text, key.font, key.box.width(), key.box.height());
}

}  // namespace

int PixelSizeOf(const QFont& font) {
    if (font.pixelSize() > 0) return font.pixelSize();
    return QFontInfo(font).pixelSize();
}

bool LinesFit(const QStringList& lines, const QFont& font, QSize box) {
    const QFontMetrics fm(font);
    if (lines.isEmpty()) return true;
    if (blockHeight(fm, int(lines.size())) > box.height()) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const QString& line) { return fm.horizontalAdvance(line) <= box.width(); });
}

FittedText FitText(const QString& text, const QFont& font, QSize box) {
    // The same captions are drawn again on every paint: each fit is worked out once. The fits stay to the end of
    // the process: taking them apart on the way out would only cost time.
    static auto* const cache = new QHash<FitKey, FittedText>;
    FitKey key{text, font, box};
    if (const auto it = cache->constFind(key); it != cache->constEnd()) return *it;
    if (cache->size() > 4096) cache->clear();
    FittedText fitted = fit(text, font, box);
    return *cache->insert(std::move(key), std::move(fitted));
}

FittedText DrawFittedText(QPainter& p, const QRect& rect, Qt::Alignment align, const QString& text,
                          const QFont& font) {
    const FittedText fitted = FitText(text, font, rect.size());
    p.save();
    p.setFont(fitted.font);
    const QFontMetrics fm(fitted.font);
    const int lines = int(fitted.lines.size());
    const int height = blockHeight(fm, lines);
    int top = rect.top() + (rect.height() - height) / 2;
    if (align & Qt::AlignTop) top = rect.top();
    else if (align & Qt::AlignBottom) top = rect.bottom() + 1 - height;
    const Qt::Alignment horizontal = align & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < lines; ++i) {
        const QRect line(rect.left(), top + i * fm.lineSpacing(), rect.width(), fm.height());
        p.drawText(line, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), fitted.lines.at(i));
    }
    p.restore();
    if (observer()) observer()({dynamic_cast<const QWidget*>(p.device()), text, fitted, rect, align});
    return fitted;
}

void SetDrawnTextObserver(DrawnTextObserver o) { observer() = std::move(o); }

void CFittedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    DrawFittedText(p, contentsRect(), alignment(), text(), font());
}

void FitButtonCaptions(QWidget& box) {
    static const char* const kBaseFont = "ztBaseFont";
    // The largest face, from the one b was first given down to the floor, that holds its caption in room pixels.
    const auto fit = [](QAbstractButton& b, int room) {
        if (!b.property(kBaseFont).isValid()) b.setProperty(kBaseFont, b.font());
        const QFont base = b.property(kBaseFont).value<QFont>();
        const int given = PixelSizeOf(base);
        int px = given;
        while (px > kFitFloorPixels && QFontMetrics(atPixels(base, px)).horizontalAdvance(b.text()) > room) --px;
        b.setFont(px == given ? base : atPixels(base, px));
    };
    // The captions of one group show in one size, the smallest any of them needs.
    std::map<QString, std::vector<QAbstractButton*>> groups;
    const auto equalise = [&groups] {
        for (auto& [name, members] : groups) {
            if (members.size() < 2) continue;
            const auto smallest = std::min_element(members.begin(), members.end(), [](auto* a, auto* b) {
                return PixelSizeOf(a->font()) < PixelSizeOf(b->font());
            });
            const QFont font = (*smallest)->font();
            for (QAbstractButton* b : members)
                if (PixelSizeOf(b->font()) != PixelSizeOf(font)) b->setFont(font);
        }
    };
    for (QAbstractButton* b : box.findChildren<QAbstractButton*>()) {
        if (b->isHidden() || b->text().isEmpty()) continue;
        // Push buttons hold the caption inside their face; check boxes and radio buttons beside the indicator.
        const bool push = qobject_cast<QPushButton*>(b) != nullptr;
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        if (!push && !radio && !qobject_cast<QCheckBox*>(b)) continue;
        QStyleOptionButton option;
        option.initFrom(b);
        const QStyle::SubElement contents = push    ? QStyle::SE_PushButtonContents
                                            : radio ? QStyle::SE_RadioButtonContents
                                                    : QStyle::SE_CheckBoxContents;
        fit(*b, b->style()->subElementRect(contents, &option, b).width());
        if (const QVariant group = b->property(kCaptionGroup); group.isValid()) groups[group.toString()].push_back(b);
    }
    equalise();
}

void CFittedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* view = opt.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);
    painter->save();
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    DrawFittedText(*painter, opt.rect.adjusted(3, 0, -3, 0), opt.displayAlignment, text, opt.font);
    painter->restore();
}

}  // namespace zt::ui
