#include "ui/drawn_button.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/support/text_fit.h"

namespace zt::ui {

namespace {
const QColor kWhite(255, 255, 255);
const QColor kTabFace(255, 255, 246);
const QColor kGreyFace(224, 224, 214);
const QColor kPressedFace(236, 236, 216);
const QColor kDisabledFace(244, 244, 234);
const QColor kDarkGrey(141, 141, 127);
const QColor kMidGrey(161, 161, 147);

void drawEdge(QPainter& p, QRect r, bool sunken) {
    // Two-pixel 3-D edge: light and dark sides swap between raised and sunken.
    const QColor light(255, 255, 255), shadow(160, 160, 160), dark(105, 105, 105), face(227, 227, 227);
    const QColor outerTl = sunken ? shadow : face, outerBr = sunken ? light : dark;
    const QColor innerTl = sunken ? dark : light, innerBr = sunken ? face : shadow;
    // Each side is a row or column of pixels, filled as one: the same pixels as a line of the 1 px pen, at a
    // fraction of what the painter spends on a line.
    auto frame = [&](QRect q, QColor tl, QColor br) {
        p.fillRect(QRect(q.left(), q.top(), q.width(), 1), tl);
        p.fillRect(QRect(q.left(), q.top(), 1, q.height()), tl);
        p.fillRect(QRect(q.left(), q.bottom(), q.width(), 1), br);
        p.fillRect(QRect(q.right(), q.top(), 1, q.height()), br);
    };
    frame(r.adjusted(0, 0, -1, -1), outerTl, outerBr);
    frame(r.adjusted(1, 1, -2, -2), innerTl, innerBr);
}

void drawFocusRect(QPainter& p, QRect r) {
    QPen pen(Qt::black, 1, Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(3, 3, -4, -4));
}
}  // namespace

CDrawnButton::CDrawnButton(Kind kind, Qt::Alignment alignment, QWidget* parent)
    : QPushButton(parent), m_kind(kind), m_alignment(alignment) {
    setFlat(true);
    setAutoDefault(false);
    // Every kind of button fills its whole rectangle in opaque colours: what lies under it is not painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CDrawnButton::setPressedLook(bool pressed) {
    if (m_bPressedLook == pressed) return;
    m_bPressedLook = pressed;
    update();
}

namespace {
// A capsule's outline, inside the button's rectangle.
QRect capsuleRect(const QRect& r) { return r.adjusted(5, 3, -5, -3); }
}  // namespace

QRect CDrawnButton::TextRect() const {
    const QRect r = rect();
    switch (m_kind) {
        case Kind::Tab:
        case Kind::Info: return r.adjusted(5, 4, -5, -4);
        case Kind::Capsule:
        case Kind::Action: {
            const QRect capsule = capsuleRect(r);
            // Clear of the rounded ends; a button narrower than a circle ("?", "X") has none to keep clear of.
            const int end = std::clamp((capsule.width() - capsule.height()) / 2, 0, capsule.height() / 4);
            return capsule.adjusted(end, 0, -end, 0);
        }
        case Kind::SubPage: return r.adjusted(4, 2, -4, -2);
    }
    return r;
}

void CDrawnButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool pressed = isDown() || m_bPressedLook;
    const bool disabled = !isEnabled();
    const bool focused = hasFocus();
    const QRect r = rect();
    QColor face, textColor = Qt::black;
    Qt::Alignment align = m_alignment;

    switch (m_kind) {
        case Kind::Tab:
        case Kind::Info: {
            const QColor normalFace = m_kind == Kind::Info ? kWhite : kTabFace;
            if (pressed && disabled) face = kGreyFace, textColor = kDarkGrey;
            else if (pressed) face = kPressedFace;
            else if (disabled) face = kDisabledFace, textColor = kMidGrey;
            else face = normalFace;
            p.fillRect(r, face);
            if (!disabled) {
                drawEdge(p, r, pressed);
                if (focused) drawFocusRect(p, r);
            }
            align = Qt::AlignHCenter;
            break;
        }
        case Kind::Capsule:
        case Kind::Action: {
            const bool action = m_kind == Kind::Action;
            QColor outline;
            if (pressed && disabled) face = kWhite, outline = kWhite, textColor = kDarkGrey;
            else if (pressed) face = action ? kMidGrey : kPressedFace, outline = action ? kDarkGrey : kPressedFace;
            else if (disabled) face = kWhite, outline = kWhite, textColor = kMidGrey;
            else face = action ? kGreyFace : kWhite, outline = action ? kMidGrey : kWhite;
            p.fillRect(r, kWhite);
            p.setRenderHint(QPainter::Antialiasing);
            const QRect capsule = capsuleRect(r);
            const qreal radius = std::max(0, capsule.height() - 3) / 2.0;
            // A white capsule on the white ground shows nothing: it is not traced (a rounded outline costs more
            // than the rest of the button).
            if (face != kWhite || outline != kWhite) {
                p.setPen(QPen(outline, 3));
                p.setBrush(face);
                p.drawRoundedRect(capsule, radius, radius);
            }
            if (focused && !disabled) {
                p.setPen(QPen(Qt::black, 1, Qt::DotLine));
                p.drawRoundedRect(capsule, radius, radius);
            }
            p.setRenderHint(QPainter::Antialiasing, false);
            break;
        }
        case Kind::SubPage: {
            // The page on show is the open (disabled) tab; the others are grey tabs that work, in black text.
            face = disabled ? kWhite : kGreyFace;
            textColor = Qt::black;
            p.fillRect(r, face);
            p.fillRect(QRect(r.left(), r.top(), 2, r.height()), kDarkGrey);
            p.fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), kDarkGrey);
            p.fillRect(QRect(r.left(), r.top(), r.width(), 2), kDarkGrey);
            if (!disabled) p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), kDarkGrey);
            if (focused && !disabled) drawFocusRect(p, r.adjusted(0, -1, 0, 1));
            align = Qt::AlignHCenter;
            break;
        }
    }
    if (m_kind == Kind::Info) {
        // Its caption, an ellipsis, as three dots: no face holds one legibly in the little room the button has.
        const QRect box = TextRect();
        const int dot = std::max(2, box.height() / 4), gap = dot;
        const int left = box.center().x() - (3 * dot + 2 * gap) / 2 + 1;
        const int top = box.bottom() - dot + 1;
        for (int i = 0; i < 3; ++i) p.fillRect(QRect(left + i * (dot + gap), top, dot, dot), textColor);
        return;
    }
    p.setPen(textColor);
    DrawFittedText(p, TextRect(), align, text(), font());
}

void CDrawnButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !event->isAutoRepeat() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (m_bEnterPresses && isEnabled()) click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace zt::ui
