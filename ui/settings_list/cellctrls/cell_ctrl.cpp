/*
 * Draws the cells of a settings list and handles their mouse and keyboard input: check boxes,
 * drop-downs with a pop-up list, push buttons, text edits and spinners. Cells paint with the
 * painter they are given, in the list's coordinates, and ask the list to repaint the parts that
 * change. Painting also records the button and text rectangles that later mouse presses are tested
 * against, so a cell has to be drawn or given its rectangle before a press can hit it. A drop-down
 * is driven from two sides: the list passes it clicks, keys, scrolling and focus changes, and its
 * pop-up reports choices and closing through OnPopupNotify. The pressed look of the drop-down
 * arrow is one static flag that all drop-downs share.
 */
#include "ui/settings_list/cellctrls/cell_ctrl.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include "ui/pictures/window_pictures.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/settings_list/config_list_ctrl.h"
#include "ui/settings_list/metrics.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

using namespace metrics;

namespace {

// The settings helpers work on UTF-8 std::string and the cells on QString, so text crosses here
// and through toStdString.
QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }

// Where a check box's square lies in its 20 x 20 image: inset from the image's corner, and its side.
constexpr int kCheckSquareInset = 3;
constexpr int kCheckSquareSide = 14;

// The 20 x 20 box of a check-box cell: 0 empty, 1 ticked, 2 and 3 the same greyed.
void drawCheckImage(QPainter& p, int x, int y, int image) {
    // The image number holds two answers: the upper half (2, 3) is grey and the odd numbers (1, 3)
    // are ticked, so 3 is a greyed tick.
    const bool grey = image >= 2;
    const bool ticked = image % 2 == 1;
    const QRect box(x + kCheckSquareInset, y + kCheckSquareInset, kCheckSquareSide, kCheckSquareSide);
    p.save();
    // Without antialiasing the square's one-pixel outline stays sharp; the slanted tick below
    // turns it on again.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(grey ? QColor(160, 160, 160) : QColor(28, 81, 128));
    p.setBrush(grey ? QColor(236, 236, 236) : QColor(Qt::white));
    p.drawRect(box);
    if (ticked) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPen pen(grey ? QColor(150, 150, 150) : QColor(33, 161, 33), 2.2);
        p.setPen(pen);
        QPainterPath tick;
        tick.moveTo(box.left() + 3, box.top() + 7);
        tick.lineTo(box.left() + 6, box.top() + 10.5);
        tick.lineTo(box.left() + 11.5, box.top() + 3);
        p.drawPath(tick);
    }
    p.restore();
}

// A scroll-bar style button with a down arrow.
void drawComboButton(QPainter& p, const QRect& rc, bool inactive, bool flat) {
    // The pen, brush and hints set here are put back at the end, since the callers go on drawing
    // with the same painter.
    p.save();
    p.fillRect(rc, QColor(225, 225, 225));
    if (!flat) {
        p.setPen(Qt::white);
        p.drawLine(rc.topLeft(), rc.topRight());
        p.drawLine(rc.topLeft(), rc.bottomLeft());
        p.setPen(QColor(130, 130, 130));
        p.drawLine(rc.bottomLeft(), rc.bottomRight());
        p.drawLine(rc.topRight(), rc.bottomRight());
    } else {
        p.setPen(QColor(130, 130, 130));
        // A drawn rectangle's outline reaches one pixel past its width and height, so it is shrunk
        // by one to stay inside rc.
        p.drawRect(rc.adjusted(0, 0, -1, -1));
    }
    // The pressed arrow moves one pixel right and down, so that the button seems to give way.
    const QPoint c = rc.center() + (flat ? QPoint(1, 1) : QPoint());
    QPolygon arrow;
    arrow << QPoint(c.x() - 4, c.y() - 2) << QPoint(c.x() + 4, c.y() - 2) << QPoint(c.x(), c.y() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(inactive ? QColor(160, 160, 160) : QColor(Qt::black));
    p.drawPolygon(arrow);
    p.restore();
}

// The edge's lines are filled one-pixel rows and columns rather than drawn lines: a line is centred on its
// coordinate, and where the screen scales the window by a fraction two neighbouring lines can land on the same
// screen pixel, so that the outer one is lost (the top of a drop-down in the list's first row showed none).
void drawSunkenEdge(QPainter& p, const QRect& rc) {
    const auto frame = [&p](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    // Two nested frames make the depth: dark at the top left and light at the bottom right,
    // outside first, then one pixel further in.
    frame(rc, QColor(160, 160, 160), Qt::white);
    frame(rc.adjusted(1, 1, -1, -1), QColor(105, 105, 105), QColor(227, 227, 227));
}

// The place a label beside a check box image at imageTop is drawn in: room, moved up or down so that the label
// stands centred on the box's square, one line with the middle of its capitals on the square's middle, more lines
// as a block. The size stays the room's, so the label is fitted as in room.
QRect besideCheckSquare(const QRect& room, int imageTop, const QString& text, const QFont& font) {
    // The text is fitted to the room's size first, because the number of lines and the font that
    // come out decide the centring below.
    const FittedText fitted = FitText(text, font, room.size());
    const QFontMetrics fm(fitted.font);
    const int lines = int(fitted.lines.size());
    // One line counts its full height and each further line the line spacing: height 14 and
    // spacing 15 give 29 for two lines.
    const int block = fm.height() + (lines - 1) * fm.lineSpacing();
    // The square's pen covers the rows from inset to inset + side.
    const double middle = imageTop + kCheckSquareInset + (kCheckSquareSide + 1) / 2.0;
    // For an image at 0 the middle is 0 + 3 + 7.5 = 10.5. A single line puts its baseline half a
    // capital's height below that and goes up by the ascent to find the line's top; a block starts
    // half its height above it.
    const double top =
        lines == 1 ? middle + QFontMetricsF(fitted.font).capHeight() / 2 - fm.ascent() : middle - block / 2.0;
    // DrawFittedText puts the block at the middle of the place it is given.
    return QRect(room.left(), qRound(top) - (room.height() - block) / 2, room.width(), room.height());
}

// CellRect's right and bottom lie one past the last pixel, while QRect's right() and bottom() are
// the last pixel itself. A QRect at 0, 0 of 10 x 20 has right() 9 and bottom() 19 and becomes {0,
// 0, 10, 20}; toQt turns it back. Leaving out either step shifts an edge by a pixel.
settings::CellRect toCell(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QRect toQt(const settings::CellRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

const QColor kWindow(Qt::white);
const QColor kBtnFace(240, 240, 240);
const QColor kGrayText(109, 109, 109);
const QColor kWindowText(Qt::black);

}  // namespace

// One flag for all drop-downs, not one per cell: the cell that handles the mouse sets it, and
// DrawButton also asks for m_bActive so that other cells don't look pressed.
bool CCellDropDown::s_bPressed = false;

// The enabled flag is kept as a pointer, so a later change in the list is seen without telling the
// cell; the bool must outlive the cell's use of it. The active font starts as a copy of the normal
// one, so kStyleActiveFont changes nothing until another font is set.
void CCellCtrl::Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) {
    m_pList = pList;
    m_pbListEnabled = pbListEnabled;
    m_strText = text;
    m_font = QFont(pList ? pList->font() : QFont());
    m_font.setPixelSize(12);
    m_font.setBold(true);
    m_fontActive = m_font;
}

// Centring wins when both the centre and the right style are set; with neither, the text stands
// left.
Qt::Alignment CCellCtrl::GetTextAlign() const {
    if (m_dwStyle & kStyleCenter) return Qt::AlignHCenter;
    if (m_dwStyle & kStyleRight) return Qt::AlignRight;
    return Qt::AlignLeft;
}

QFont CCellCtrl::SelectFont() const { return m_bActive && (GetStyle() & kStyleActiveFont) ? m_fontActive : m_font; }

// The active and the inactive state have their own style bits, and a sunken edge goes before a
// plain rectangle. The plain rectangle takes whatever pen the caller has left in the painter.
void CCellCtrl::DrawFrame(QPainter& p, const QRect& rc) const {
    const unsigned s = GetStyle();
    if ((m_bActive && (s & kStyleActiveSunken)) || (!m_bActive && (s & kStyleInactiveSunken))) {
        drawSunkenEdge(p, rc);
    } else if ((m_bActive && (s & kStyleActiveRect)) || (!m_bActive && (s & kStyleInactiveRect))) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.drawRect(rc.adjusted(0, 0, -1, -1));
        p.restore();
    }
}

// Asks for a later repaint and paints nothing itself, so several changes in one event can end in a
// single painting. Without a list it does nothing.
void CCellCtrl::InvalidateInList(const QRect& rc) const {
    if (m_pList) m_pList->update(rc);
}

void CCellButton::ResetHover() {
    m_bHover = false;
    m_bHot = false;
}

// The base class handles the press first. OnClick then runs for a point inside m_rcButton, so an
// empty button rectangle makes the cell deaf to the mouse.
bool CCellButton::OnLButtonDown(QPoint point) {
    CCellCtrl::OnLButtonDown(point);
    if (m_rcButton.contains(point) && GetListWnd()) OnClick(point);
    return true;
}

void CCellButton::TrackHover(QPoint point) {
    const bool hot = m_rcButton.contains(point);
    // Repaints when the mouse crosses the button's border, not on each move within it.
    if (hot != m_bHot) {
        m_bHot = hot;
        InvalidateInList(m_rcButton);
    }
}

// Check box.

void CCellCheckBox::Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) {
    CCellCtrl::Initialize(pList, pbListEnabled, text);
    m_strText = fromUtf8(settings::NormalizeCheckText(m_strText.toStdString()));
    m_strLeft.clear();
    m_strRight.clear();
}

// The cell has no separate checked flag: the state is part of m_strText, next to the label, and is
// read out of it each time.
bool CCellCheckBox::GetCheck() const { return settings::GetCheck(m_strText.toStdString()); }

// The helper changes the string in place, so the text is copied out, edited and stored back; the
// label in it goes along.
void CCellCheckBox::SetCheck(bool b) {
    std::string t = m_strText.toStdString();
    settings::SetCheck(t, b);
    m_strText = fromUtf8(t);
}

QString CCellCheckBox::GetLabel() const { return fromUtf8(settings::CheckLabel(m_strText.toStdString())); }

bool CCellCheckBox::OnClick(QPoint) {
    SetCheck(!GetCheck());
    return true;
}

// Unlike OnClick, the key path asks for its own repaint, and an inactive cell ignores it.
void CCellCheckBox::OnEnterKey() {
    if (!m_bActive) return;
    SetCheck(!GetCheck());
    InvalidateInList(m_rcButton);
}

int CCellCheckBox::GetPreferredWidth() const {
    const QFontMetrics fm(SelectFont());
    // The extra "i" leaves a narrow letter's room after the label, so that it doesn't touch the
    // edge.
    const int w = m_strText.isEmpty() ? 0 : fm.horizontalAdvance(GetLabel() + QStringLiteral("i"));
    return w + settings::kCheckBoxImageSize;
}

void CCellCheckBox::Draw(QPainter& p, const QRect& rcCell, bool) {
    p.save();
    m_rcCell = rcCell;
    p.fillRect(rcCell, kWindow);
    p.setPen(IsDisabled() ? kGrayText : kWindowText);
    p.setFont(SelectFont());
    const QFontMetrics fm(p.font());
    // A left label selects the form with two boxes in one cell; without it the single form below
    // is drawn.
    if (!m_strLeft.isEmpty()) {
        const auto g = settings::TwoLabelGeometry(toCell(rcCell), GetCheck(), IsDisabled());
        // Taken from the geometry used for drawing, so the clickable area matches what is on the
        // screen.
        m_rcButton = toQt(g.button);
        // The label keeps clear of the other half's box; both labels of the pair take the face the longer needs.
        const auto textRect = [](const settings::CheckBoxGeometry::Box& box) {
            return toQt(box.text).adjusted(1, 0, -2, 0);
        };
        // Each label is fitted on its own and the smaller size is kept: if the left fits at 12
        // pixels and the right at 10, both are drawn at 10.
        QFont pairFont = p.font();
        for (const auto* box : {&g.left, &g.right}) {
            const QFont f = FitText(box == &g.left ? m_strLeft : m_strRight, p.font(), textRect(*box).size()).font;
            if (PixelSizeOf(f) < PixelSizeOf(pairFont)) pairFont = f;
        }
        for (const auto* box : {&g.left, &g.right}) {
            drawCheckImage(p, box->x, box->y, box->image);
            const QString& label = box == &g.left ? m_strLeft : m_strRight;
            DrawFittedText(p, besideCheckSquare(textRect(*box), box->y, label, pairFont),
                           Qt::AlignLeft | Qt::AlignVCenter, label, pairFont);
        }
    } else {
        const QString label = GetLabel();
        const int cx = label.isEmpty() ? 0 : fm.horizontalAdvance(label);
        const int cy = label.isEmpty() ? 0 : fm.height();
        const auto g = settings::SingleFormGeometry(toCell(rcCell), GetCheck(), IsDisabled(), cx, cy, m_dwStyle);
        // A form without a button gets a null rectangle, which contains no point, so clicks on the
        // cell don't toggle it.
        m_rcButton = g.button.IsEmpty() ? QRect() : toQt(g.button);
        if (g.left.drawn) drawCheckImage(p, g.left.x, g.left.y, g.left.image);
        const QRect tr = toQt(g.left.text);
        if (!label.isEmpty()) DrawFittedText(p, tr, Qt::AlignHCenter | Qt::AlignTop, label, p.font());
    }
    p.restore();
}

// Drop-down.

CCellDropDown::CCellDropDown() : m_nButtonWidth(kCxVScroll + kCxEdge) {}

// Depends on m_rcCell, so that has to be set first. The right side gives up the whole button
// width, which already includes the edge beside the arrow.
void CCellDropDown::RecalcTextRect() { m_rcText = m_rcCell.adjusted(kCxEdge, kCyEdge, -m_nButtonWidth, -kCyEdge); }

void CCellDropDown::SetRect(const QRect& rc) {
    m_rcCell = rc;
    // The same test as in DrawButton: a cell no wider than the button shows none, and
    // OnButtonClick then does nothing.
    m_bButtonHidden = m_nButtonWidth >= rc.width();
    RecalcTextRect();
}

// The + 1 makes the drop area exactly m_nButtonWidth wide: in a cell of columns 0 to 99 with a
// button width of 19 it starts at 81 and ends at 99. m_bClickAnywhere widens the clickable part to
// the whole cell, while m_rcDrop stays the part that shows the pressed look.
void CCellDropDown::SetActiveRect(const QRect& rc) {
    m_rcCell = rc;
    RecalcTextRect();
    m_rcDrop = rc;
    m_rcDrop.setLeft(rc.right() + 1 - m_nButtonWidth);
    m_rcButton = m_bClickAnywhere ? rc : m_rcDrop;
}

// Change the flag through this method: the list has to know of an open pop-up too, and setting the
// member alone would leave the two apart.
void CCellDropDown::SetDroppedDown(bool b) {
    m_bDroppedDown = b;
    if (m_pList) m_pList->SetCellPopupOpen(b);
}

void CCellDropDown::Deactivate() {
    m_bActive = false;
    ClosePopup();
}

// Works as a switch: a closed pop-up is opened and an open one is hidden.
bool CCellDropDown::OnButtonClick(QPoint point) {
    if (!m_bButtonHidden && !m_bDroppedDown && m_pPopup && m_pList) {
        // Placed and tested with the list's own mapping to the screen.
        QRect rc = GetPopupRect(true);
        // Without a screen a very large rectangle stands in, so the place below the cell is
        // normally accepted.
        QRect screen = m_pList->screen() ? m_pList->screen()->geometry() : QRect(0, 0, 1 << 15, 1 << 15);
        QRect global(m_pList->mapToGlobal(rc.topLeft()), rc.size());
        // A pop-up that doesn't fit wholly on the screen below the cell goes to the other side.
        // That second place is used without another test.
        if (!screen.contains(global)) {
            rc = GetPopupRect(false);
            global = QRect(m_pList->mapToGlobal(rc.topLeft()), rc.size());
        }
        m_pPopup->setGeometry(global);
        m_pPopup->show();
        SyncPopup();
        // The list loses the focus here; OnKillFocus lets this pass because the new focus window
        // is the pop-up itself.
        m_pPopup->setFocus();
        SetDroppedDown(true);
        s_bPressed = true;
        InvalidateInList(m_rcDrop);
        if (m_bSharedPressed) {
            // A moment later the pressed look follows the mouse button again.
            QPointer<CConfigListCtrl> list = m_pList;
            const QRect drop = m_rcDrop;
            // The list is the timer's context and the rectangle and point are copies, so nothing
            // in the call refers to the cell, which may be gone after 200 ms. point is where the
            // click was, so the result depends on whether the button is still held.
            QTimer::singleShot(200, m_pList, [list, drop, point] {
                if (!list) return;
                const bool pressed = (QApplication::mouseButtons() & Qt::LeftButton) && drop.contains(point);
                if (pressed != s_bPressed) {
                    s_bPressed = pressed;
                    list->update(drop);
                }
            });
        }
    } else if (!m_bButtonHidden && m_pPopup) {
        static_cast<CListCtrlCellWnd*>(m_pPopup)->HideQuietly();
        SetDroppedDown(false);
    }
    return true;
}

// The full ending: besides hiding the pop-up it repaints the text and the arrow and gives the
// keyboard back to the list. ClosePopup is the short form for when the cell loses its place or the
// focus has gone elsewhere, and leaves the focus alone.
void CCellDropDown::EndPopup() {
    SetDroppedDown(false);
    if (m_pPopup) m_pPopup->HideQuietly();
    InvalidateInList(m_rcText);
    InvalidateInList(m_rcDrop);
    if (m_pList) m_pList->setFocus();
}

void CCellDropDown::ClosePopup() {
    if (m_pPopup) m_pPopup->HideQuietly();
    if (m_bDroppedDown) SetDroppedDown(false);
}

void CCellDropDown::PopupClosedOutside() {
    // A pop-up the cell has already closed itself must not cancel the active cell, so the flag
    // decides whether this is news.
    if (!m_bDroppedDown) return;
    SetDroppedDown(false);
    // As a click elsewhere while a pop-up is open: the active cell is cancelled and the click has no effect.
    if (m_pList && m_pList->GetActiveCell() == this) m_pList->CancelActiveCell();
}

// Enter goes through the pop-up's own EndPopup, while Escape uses the cell's, in which nothing is
// selected.
void CCellDropDown::OnEnterKey() {
    if (!m_bDroppedDown) return;
    SetDroppedDown(false);
    if (m_pPopup) m_pPopup->EndPopup();
    InvalidateInList(m_rcText);
    InvalidateInList(m_rcDrop);
}

void CCellDropDown::OnEscapeKey() {
    if (!m_bDroppedDown) return;
    EndPopup();
}

bool CCellDropDown::OnKeyDown(int key) {
    // F4 calls OnClick directly and so skips the test against m_rcButton; the point carries no
    // position.
    if (key == Qt::Key_F4) OnClick(QPoint());
    return true;
}

bool CCellDropDown::OnLButtonDown(QPoint point) {
    // Set before the base call, which may open the pop-up: DrawButton shows the pressed look for
    // an active cell.
    m_bActive = true;
    CCellButton::OnLButtonDown(point);
    return false;
}

bool CCellDropDown::OnLButtonUp(QPoint) {
    m_bActive = false;
    InvalidateInList(m_rcButton);
    return false;
}

// Scrolling moves the cell away from its pop-up: the pop-up closes fully.
bool CCellDropDown::OnVScroll() {
    ClosePopup();
    return true;
}
bool CCellDropDown::OnHScroll() {
    ClosePopup();
    return true;
}

void CCellDropDown::OnKillFocus(QWidget* pNewWnd) {
    // Focus going to the cell's own pop-up is part of opening it. Closing here as well would shut
    // the pop-up as soon as OnButtonClick gives it the focus.
    if (pNewWnd != m_pPopup && m_pPopup) {
        ClosePopup();
        InvalidateInList(m_rcDrop);
    }
}

void CCellDropDown::OnPopupNotify(int wParam, int lParam) {
    switch (wParam) {
        case kNotifyChosen:
            // The choice is stored before the pop-up ends, so the repaint that EndPopup asks for
            // shows the new text.
            SelectFromPopup(lParam);
            EndPopup();
            break;
        case kNotifyUpdate:
            // An update leaves the pop-up open and the focus in it; just the cell's text is
            // painted again.
            OnPopupUpdate(lParam);
            InvalidateInList(m_rcText);
            break;
        case kNotifyClosed: EndPopup(); break;
        default: break;
    }
}

void CCellDropDown::TrackPressed(QPoint point) {
    const bool old = s_bPressed;
    // Both are needed, the left button held and the mouse over the arrow, so dragging off the
    // arrow lifts it and dragging back presses it.
    s_bPressed = (QApplication::mouseButtons() & Qt::LeftButton) && m_rcDrop.contains(point);
    if (s_bPressed != old) InvalidateInList(m_rcDrop);
}

void CCellDropDown::DrawButton(QPainter& p, const QRect& rcCell) const {
    DrawFrame(p, rcCell);
    if (rcCell.width() > m_nButtonWidth) {
        // One past the arrow's last column. With cell columns 0 to 99, an edge of 2 and a scroll
        // bar of 17 it is 98, and the arrow covers 81 to 97.
        const int right = rcCell.right() + 1 - kCxEdge;
        const QRect button(QPoint(right - kCxVScroll, rcCell.top() + kCyEdge),
                           QPoint(right - 1, rcCell.bottom() - kCyEdge));
        // Until the cell has been drawn once with m_bSharedPressed set, the arrow looks pressed
        // for as long as the pop-up is open; after that it follows the mouse through the shared
        // flag.
        const bool pressed = m_bSharedPressed ? s_bPressed : m_bDroppedDown;
        drawComboButton(p, button, IsDisabled(), !IsDisabled() && pressed && m_bActive);
        m_bButtonHidden = false;
    } else {
        m_bButtonHidden = true;
    }
}

// Combo box.

CCellComboBox::CCellComboBox() { m_bClickAnywhere = true; }

// The cell owns its pop-up and deletes it here and in Initialize.
CCellComboBox::~CCellComboBox() { delete m_pPopup; }

CPopUpScrollList* CCellComboBox::PopupList() const { return static_cast<CPopUpScrollList*>(m_pPopup); }

// The model holds the items and the selection, and m_strText is a copy for drawing and measuring.
// Call this after a change to the selection, or the cell keeps showing the old text.
void CCellComboBox::syncText() { m_strText = fromUtf8(m_model.Text()); }

void CCellComboBox::Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) {
    CCellCtrl::Initialize(pList, pbListEnabled, text);
    m_model.Initialize(text.toStdString());
    syncText();
    // Deleting the old pop-up first lets a cell be initialised again without leaving a second one
    // behind.
    delete m_pPopup;
    m_pPopup = new CPopUpScrollList(pList, this);
}

// An index outside the items gives an empty string, so -1 for no selection can be passed in.
QString CCellComboBox::GetItem(int n) const {
    return n >= 0 && n < m_model.Count() ? fromUtf8(m_model.Items()[std::size_t(n)]) : QString();
}

QString CCellComboBox::ItemsText() const {
    QStringList items;
    for (const auto& s : m_model.Items()) items << fromUtf8(s);
    return items.join(QLatin1Char('\n'));
}

// A refused index changes nothing. On success the list is told the new text as well, so its own
// record of the cell follows; SelectFromPopup stops at the cell's text.
bool CCellComboBox::SetCurSel(int n) {
    if (!m_model.SetCurSel(n)) return false;
    syncText();
    RecalcTextRect();
    if (m_pList) {
        m_pList->update();
        m_pList->SetCellCtrlText(this, m_strText);
    }
    return true;
}

bool CCellComboBox::InsertString(int n, const QString& s) {
    if (!m_model.InsertString(n, s.toStdString())) return false;
    if (PopupList()) PopupList()->UpdateScrollInfo();
    return true;
}

bool CCellComboBox::DeleteString(int n) {
    // Asked before the deletion, because afterwards the model's selection may no longer be n.
    const bool wasSelected = n == m_model.GetCurSel();
    if (!m_model.DeleteString(n)) return false;
    if (wasSelected) {
        syncText();
        RecalcTextRect();
        if (m_pList) {
            m_pList->update();
            m_pList->SetCellCtrlText(this, m_strText);
        }
    }
    if (PopupList()) PopupList()->UpdateScrollInfo();
    return true;
}

void CCellComboBox::SelectFromPopup(int nIndex) {
    m_model.SelectFromPopup(nIndex);
    syncText();
}

void CCellComboBox::SyncPopup() {
    if (PopupList()) PopupList()->SyncToSelection();
}

// Returns list coordinates; OnButtonClick maps them to the screen. The conversions on the way in
// and out keep the edges exact, as the geometry helper counts right and bottom as one past the
// end.
QRect CCellComboBox::GetPopupRect(bool bBelow) const {
    const auto rc = settings::PopupRect(toCell(m_rcCell), m_model.Count(), m_nMaxVisible, PopupRowHeight(),
                                        kCyBorder, kCyVThumb, bBelow);
    return toQt(rc);
}

int CCellComboBox::GetPreferredWidth() const {
    const QFontMetrics fm(SelectFont());
    return fm.horizontalAdvance(m_strText + QStringLiteral("i")) + m_nButtonWidth;
}

bool CCellComboBox::OnMouseMove(QPoint point) {
    TrackPressed(point);
    return true;
}

// Measured with m_font, the font DrawItemText uses, not with SelectFont, so rows keep their height
// when the cell becomes active. A font height of 15 gives rows of 19.
int CCellComboBox::PopupRowHeight() const { return QFontMetrics(m_font).height() + 4; }

void CCellComboBox::DrawItemText(QPainter& p, const QRect& rc, const QString& text, bool bHighlight,
                                 bool bDisabled) const {
    p.save();
    // Grey for a disabled item goes before the white of a highlighted one.
    p.setPen(bDisabled ? kGrayText : bHighlight ? QColor(Qt::white) : kWindowText);
    DrawFittedText(p, rc, GetTextAlign() | Qt::AlignVCenter, text, m_font);
    p.restore();
}

void CCellComboBox::Draw(QPainter& p, const QRect& rcCell, bool) {
    p.save();
    p.fillRect(rcCell, IsDisabled() ? kBtnFace : kWindow);
    // Fills in the rectangle for a cell that has none yet; one that was set earlier is left as it
    // is.
    if (m_rcCell.isNull()) SetRect(rcCell);
    const QRect textRect = rcCell.adjusted(kCxDlgFrame, kCyDlgFrame, -kCxDlgFrame - kCxVScroll, -kCyDlgFrame);
    DrawItemText(p, textRect, m_strText, false, IsDisabled());
    DrawButton(p, rcCell);
    // Set after DrawButton, so it takes effect from the next painting on.
    m_bSharedPressed = true;
    p.restore();
}

// Push button.

bool CCellPushButton::OnClick(QPoint) {
    // A button without a handler accepts the click and does nothing.
    if (m_onClick) m_onClick();
    return true;
}

bool CCellPushButton::OnLButtonDown(QPoint point) {
    // For a push button, active means held down: Draw shows the pressed look until OnLButtonUp
    // clears it. It is set before the base call, which may run the handler.
    m_bActive = true;
    CCellButton::OnLButtonDown(point);
    return false;
}

bool CCellPushButton::OnLButtonUp(QPoint) {
    m_bActive = false;
    InvalidateInList(m_rcButton);
    return false;
}

void CCellPushButton::OnEnterKey() {
    if (m_bActive) InvalidateInList(m_rcButton);
}

int CCellPushButton::GetPreferredWidth() const {
    const QFontMetrics fm(SelectFont());
    return (m_strText.isEmpty() ? 0 : fm.horizontalAdvance(m_strText + QStringLiteral("i"))) + 20;
}

void CCellPushButton::Draw(QPainter& p, const QRect& rcCell, bool) {
    p.save();
    // Cleared first, so that a cell too small for a button keeps no clickable area from an earlier
    // painting.
    m_rcButton = QRect();
    // The inset takes 30 pixels from each direction: a cell 100 x 50 has a face of 70 x 20, and
    // one 30 pixels high or less has no valid face, so its button stays null.
    const QRect r = rcCell.adjusted(15, 15, -15, -15);
    m_rcCell = r;
    const bool disabled = IsDisabled();
    if (r.isValid()) p.fillRect(r, disabled ? kBtnFace : kWindow);
    p.setFont(SelectFont());
    if (r.isValid()) {
        m_rcButton = r.adjusted(0, 0, -kCxEdge, 0);
        p.fillRect(m_rcButton, kBtnFace);
    }
    if (!m_strText.isEmpty()) {
        QRect tr = r;
        const bool pressed = m_bActive && !disabled;
        if (m_rcButton.isValid()) {
            if (pressed) {
                p.setPen(QColor(160, 160, 160));
                p.drawRect(m_rcButton.adjusted(0, 0, -1, -1));
                // The label moves with the pressed face.
                tr.translate(kCxBorder, kCyBorder);
            } else {
                // The outer lines of this edge are painted over at once, light at the top left and
                // dark at the bottom right, which turns it from sunken to raised; its inner frame
                // remains.
                drawSunkenEdge(p, m_rcButton.adjusted(0, 0, 0, 0));  // drawn raised below
                p.setPen(Qt::white);
                p.drawLine(m_rcButton.topLeft(), m_rcButton.topRight());
                p.drawLine(m_rcButton.topLeft(), m_rcButton.bottomLeft());
                p.setPen(QColor(105, 105, 105));
                p.drawLine(m_rcButton.bottomLeft(), m_rcButton.bottomRight());
                p.drawLine(m_rcButton.topRight(), m_rcButton.bottomRight());
            }
        }
        p.setPen(disabled ? kGrayText : kWindowText);
        DrawFittedText(p, tr.adjusted(2, 0, -2, 0), Qt::AlignCenter, m_strText, p.font());
    } else if (m_nBitmapId == kInfoBitmap) {
        // The picture is used when there is no text, and is placed from the cell's own corner, not
        // from the inset face.
        DrawInfoPicture(p, rcCell.left() + 3, rcCell.top() + 2);
    }
    p.restore();
}

// Edit cell.

void CCellEdit::Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) {
    CCellCtrl::Initialize(pList, pbListEnabled, text);
    // The text to go back to; Undo swaps it with the current one.
    m_strUndo = m_strText;
}

int CCellEdit::GetPreferredWidth() const {
    return QFontMetrics(SelectFont()).horizontalAdvance(m_strText) + 2 * kCxDlgFrame + kCxBorder;
}

// The selection runs from nStart up to, but not including, nEnd, whichever way it was made: anchor
// 5 and caret 2 give 2 and 5. A negative anchor means no selection, and both ends are then the
// caret.
void CCellEdit::GetSel(int& nStart, int& nEnd) const {
    if (m_nAnchor < 0) {
        nStart = nEnd = m_nCaret;
        return;
    }
    nStart = std::min(m_nCaret, m_nAnchor);
    nEnd = std::max(m_nCaret, m_nAnchor);
}

void CCellEdit::deleteSelection() {
    int s, e;
    GetSel(s, e);
    if (s == e) return;
    m_strText.remove(s, e - s);
    // The caret may have stood at the far end, past the shortened text. With 2 to 5 selected in
    // "abcdef", "abf" is left and the caret goes to 2.
    m_nCaret = s;
    m_nAnchor = -1;
}

void CCellEdit::Deactivate() {
    CCellCtrl::Deactivate();
    m_nAnchor = -1;
}

void CCellEdit::OnKillFocus(QWidget*) { m_nAnchor = -1; }

bool CCellEdit::OnChar(const QString& text) {
    // Backspace can arrive as a character too; OnKeyDown does the deleting, and here it would be
    // inserted as text.
    if (text.isEmpty() || text == QStringLiteral("\b")) return false;
    // Typing replaces the selection, and the removal also moves the caret to where the new text
    // belongs.
    deleteSelection();
    m_strText.insert(m_nCaret, text);
    m_nCaret += int(text.size());
    InvalidateInList(m_rcText);
    return false;
}

bool CCellEdit::OnKeyDown(int key) {
    int s, e;
    GetSel(s, e);
    switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            // A selection is deleted as a whole by either key; without one, Delete takes the
            // character after the caret and Backspace the one before it.
            if (s != e) {
                deleteSelection();
            } else if (key == Qt::Key_Delete && m_nCaret < m_strText.size()) {
                m_strText.remove(m_nCaret, 1);
            } else if (key == Qt::Key_Backspace && m_nCaret > 0) {
                // The caret steps back first, so it gives the index of the character to remove and
                // ends in the right place.
                m_strText.remove(--m_nCaret, 1);
            }
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Arrow keys drop the selection and move one step from the caret, not to the
            // selection's edge. In a single line, Up and Down do the same as Left and Right.
            m_nAnchor = -1;
            if (m_nCaret > 0) --m_nCaret;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            m_nAnchor = -1;
            if (m_nCaret < m_strText.size()) ++m_nCaret;
            break;
        case Qt::Key_Home:
            m_nCaret = 0;
            m_nAnchor = -1;
            break;
        case Qt::Key_End:
            m_nCaret = int(m_strText.size());
            m_nAnchor = -1;
            break;
        default: break;
    }
    InvalidateInList(m_rcText);
    return true;
}

bool CCellEdit::OnLButtonDown(QPoint point) {
    CCellCtrl::OnLButtonDown(point);
    m_nAnchor = -1;
    const QFontMetrics fm(SelectFont());
    // Measured from the text rectangle of the last painting. The loop below goes on while the next
    // character ends at or before x: with characters 8 pixels wide, x = 20 gives caret 2. A click
    // left of the text gives 0 and one past it gives the end.
    int x = point.x() - m_rcText.left();
    m_nCaret = 0;
    while (m_nCaret < m_strText.size() && fm.horizontalAdvance(m_strText.left(m_nCaret + 1)) <= x) ++m_nCaret;
    return true;
}

void CCellEdit::SelectAll() {
    m_nAnchor = 0;
    m_nCaret = int(m_strText.size());
}

void CCellEdit::Undo() {
    // Swapping keeps the newer text, so a second Undo brings it back.
    std::swap(m_strText, m_strUndo);
    // The other text may be shorter: a caret at 8 moves to 5 in a text of 5 characters. The anchor
    // is limited likewise, and -1 for no selection passes unchanged.
    m_nCaret = std::min<int>(m_nCaret, int(m_strText.size()));
    if (m_nAnchor > m_strText.size()) m_nAnchor = int(m_strText.size());
}

void CCellEdit::Copy() const {
    int s, e;
    GetSel(s, e);
    // With nothing selected the clipboard keeps its content, for Cut as well.
    if (s != e) QGuiApplication::clipboard()->setText(m_strText.mid(s, e - s));
}

void CCellEdit::Cut() {
    Copy();
    deleteSelection();
}

void CCellEdit::Paste() {
    const QString t = QGuiApplication::clipboard()->text();
    // Checked before the selection is deleted, so pasting from a clipboard without text loses
    // nothing.
    if (t.isEmpty()) return;
    deleteSelection();
    m_strText.insert(m_nCaret, t);
    m_nCaret += int(t.size());
}

void CCellEdit::Clear() { deleteSelection(); }

void CCellEdit::Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) {
    p.save();
    const bool disabled = IsDisabled();
    p.fillRect(rcCell, disabled ? kBtnFace : kWindow);
    // Kept for OnLButtonDown, which turns a click into a caret position with it.
    m_rcText = rcCell.adjusted(kCxDlgFrame, kCyDlgFrame, -kCxDlgFrame, -kCyDlgFrame);
    p.setFont(SelectFont());
    // The row's highlight is left out while the cell is being edited, so that it can't be mistaken
    // for selected text.
    if (bRowSelected && !m_bActive && !disabled) {
        p.fillRect(m_rcText, QColor(0, 120, 215));
        p.setPen(Qt::white);
    } else {
        p.setPen(disabled ? kGrayText : kWindowText);
    }
    const QFontMetrics fm(p.font());
    int s, e;
    GetSel(s, e);
    if (m_bActive && s != e) {
        // The width of the text before the selection gives its left edge. The fill comes before
        // the text, which would otherwise be covered.
        const int x0 = m_rcText.left() + fm.horizontalAdvance(m_strText.left(s));
        const QRect sel(x0, m_rcText.top(), fm.horizontalAdvance(m_strText.mid(s, e - s)),
                        m_rcText.height() - kCyDlgFrame);
        p.fillRect(sel, QColor(0, 120, 215));
    }
    // During editing the text is drawn whole and from the left, because the caret, the selection
    // and clicks are all measured as widths from the left edge. Otherwise it follows the cell's
    // alignment and is shortened with dots on the right.
    p.drawText(m_rcText, int(m_bActive ? Qt::AlignLeft : GetTextAlign()) | Qt::AlignBottom,
               m_bActive ? m_strText : fm.elidedText(m_strText, Qt::ElideRight, m_rcText.width()));
    if (m_bActive) {
        const int cx = m_rcText.left() + fm.horizontalAdvance(m_strText.left(m_nCaret));
        p.drawLine(cx, m_rcText.top(), cx, m_rcText.bottom());
    }
    DrawFrame(p, rcCell);
    p.restore();
}

// Spin cell.

void CCellSpinCtrl::Increment() {
    // At the upper limit nothing changes and nothing is repainted; Decrement does the same at the
    // lower one.
    if (m_nPos < m_nMax) {
        ++m_nPos;
        InvalidateInList(m_rcText);
    }
}

void CCellSpinCtrl::Decrement() {
    if (m_nMin < m_nPos) {
        --m_nPos;
        InvalidateInList(m_rcText);
    }
}

// Stores n as given: the limits are applied in Increment and Decrement, where a position above
// m_nMax can still be counted down.
void CCellSpinCtrl::SetPos(int n) {
    m_nPos = n;
    InvalidateInList(m_rcText);
}

int CCellSpinCtrl::GetPreferredWidth() const {
    return QFontMetrics(SelectFont()).horizontalAdvance(QStringLiteral("i")) + kCxVScroll + kCxEdge;
}

bool CCellSpinCtrl::OnKeyDown(int key) {
    if (key == Qt::Key_Up) {
        Increment();
        return false;
    }
    if (key == Qt::Key_Down) {
        Decrement();
        return false;
    }
    return true;
}

bool CCellSpinCtrl::OnLButtonDown(QPoint point) {
    CCellCtrl::OnLButtonDown(point);
    // A press makes one step at once and leaves its flag set, and OnTimer repeats the step until
    // OnLButtonUp clears it. The flags exclude each other, with Up tested first.
    m_bUpPressed = m_rcUp.contains(point);
    m_bDownPressed = !m_bUpPressed && m_rcDown.contains(point);
    if (m_bUpPressed) Increment();
    if (m_bDownPressed) Decrement();
    return !(m_bUpPressed || m_bDownPressed);
}

bool CCellSpinCtrl::OnLButtonUp(QPoint) {
    m_bUpPressed = m_bDownPressed = false;
    InvalidateInList(m_rcUp.united(m_rcDown));
    return true;
}

bool CCellSpinCtrl::OnTimer(int) {
    if (m_bUpPressed) Increment();
    else if (m_bDownPressed) Decrement();
    return false;
}

void CCellSpinCtrl::Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) {
    p.save();
    const bool disabled = IsDisabled();
    p.fillRect(rcCell, disabled ? kBtnFace : kWindow);
    const int h = rcCell.height();
    const int left = rcCell.right() + 1 - kCxVScroll - kCxEdge;
    // The two halves meet without a gap. In a cell 21 high from row 0, h / 2 is 10: the upper
    // button covers rows 2 to 9 and the lower one 10 to 18, so the odd row goes to the lower. Both
    // rectangles are kept for OnLButtonDown.
    m_rcUp = QRect(QPoint(left, rcCell.top() + 2), QPoint(rcCell.right() - 2, rcCell.top() + h / 2 - 1));
    m_rcDown = QRect(QPoint(left, rcCell.top() + h / 2), QPoint(rcCell.right() - 2, rcCell.bottom() - 2));
    // The right side gives up the buttons' width as well, so the right-aligned number ends before
    // them.
    m_rcText = rcCell.adjusted(kCxDlgFrame, kCyDlgFrame, -kCxDlgFrame - kCxVScroll - kCxEdge, -kCyDlgFrame);
    const bool highlight = bRowSelected && !m_bActive && !disabled;
    if (highlight) p.fillRect(m_rcText, QColor(0, 120, 215));
    p.setFont(SelectFont());
    p.setPen(disabled ? kGrayText : highlight ? QColor(Qt::white) : kWindowText);
    p.drawText(m_rcText, Qt::AlignRight | Qt::AlignBottom, QString::number(m_nPos));
    DrawFrame(p, rcCell);
    drawComboButton(p, m_rcUp, disabled, m_bUpPressed && m_bActive);
    drawComboButton(p, m_rcDown, disabled, m_bDownPressed && m_bActive);
    p.restore();
}

}  // namespace zt::ui
