/*
 * Draws a scrolling table of rows and runs the controls set into it. Each row stores its texts by
 * column, and a cell may also have a control, owned by the list and found by a key made of row and
 * column, whose text is mirrored in the row. Input goes mainly to the one active cell, whose
 * pointer, row and column have to change together. On the settings page a changed value is written
 * to the host's working copy, and the rows are then refreshed from that record. The columns must
 * exist before the fill functions run.
 */
#include "ui/settings_list/config_list_ctrl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include "core/text/general_texts.h"
#include "ui/settings_list/cellctrls/popup_scroll_list.h"
#include "ui/settings_list/metrics.h"
#include "ui/support/text_fit.h"

namespace zt::ui {

using namespace metrics;
using settings::MakeKey;

namespace {
constexpr int kSettingsPage = 5;
constexpr int kRestorePage = 4;
// Column 1, between the info and value columns, takes the row's label on the settings page and a
// ":" in the backup list.
constexpr int kValueColumn = 2;
constexpr int kInfoColumn = 0;

QString fromUtf8(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

int CConfigListCtrl::ItemHeight() { return kItemHeight; }

CConfigListCtrl::CConfigListCtrl(QWidget* parent) : QWidget(parent), m_header(*this), m_scroll(Qt::Vertical, this) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt no longer erases the background before painting, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scroll.hide();
    // A click on the scroll bar must not take the focus from the list, because focusOutEvent would
    // end the active cell.
    m_scroll.setFocusPolicy(Qt::NoFocus);
    // SetTopIndex also moves the bar and so comes back here. It has stored the new index by then,
    // and the nested call returns at once.
    connect(&m_scroll, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_pActiveCell) m_pActiveCell->OnVScroll();
        SetTopIndex(v);
    });
    // The cells get the address of this flag when they are initialized, so it has to follow the
    // widget's enabled state; changeEvent keeps it current.
    m_bEnabled = isEnabled();
}

// With the active pointer cleared first, DeleteCellCtrl finds no match and no cell is deactivated
// against a list that is being destroyed.
CConfigListCtrl::~CConfigListCtrl() {
    m_pActiveCell = nullptr;
    m_nActiveItem = m_nActiveSubItem = -1;
    DeleteAllCellCtrls();
}

void CConfigListCtrl::SetCellPopupOpen(bool bOpen) {
    if (bOpen == m_bCellPopupOpen) return;
    m_bCellPopupOpen = bOpen;
    if (m_onDropDown) m_onDropDown(bOpen);
}

// The position is clamped and the one really used is returned. A row holds at least as many texts
// as there are columns, which keeps the insert position in each row valid.
int CConfigListCtrl::InsertColumn(int nCol, const QString& heading, int nFormat, int nWidth) {
    nCol = std::clamp(nCol, 0, GetColumnCount());
    m_cells.ShiftColumns(nCol, true);
    m_columns.insert(m_columns.begin() + nCol, Column{heading, nFormat, nWidth});
    // The texts of the columns from nCol on move one column to the right.
    for (auto& row : m_items) row.insert(row.begin() + nCol, QString());
    m_header.OnLayout();
    return nCol;
}

// An unknown column is ignored. The header's layout call leads back to RelayoutCells, which gives
// the cells their new rectangles.
void CConfigListCtrl::SetColumnWidth(int nCol, int nWidth) {
    if (nCol < 0 || nCol >= GetColumnCount()) return;
    m_columns[std::size_t(nCol)].width = nWidth;
    m_header.OnLayout();
}

int CConfigListCtrl::GetColumnWidth(int nCol) const {
    return nCol >= 0 && nCol < GetColumnCount() ? m_columns[std::size_t(nCol)].width : 0;
}

int CConfigListCtrl::InsertItem(int nItem, const QString& text) {
    nItem = std::clamp(nItem, 0, GetItemCount());
    m_cells.ShiftRows(nItem, true);
    std::vector<QString> row(std::max<std::size_t>(m_columns.size(), 1));
    row[0] = text;
    m_items.insert(m_items.begin() + nItem, std::move(row));
    // Selection and active cell stay with their rows: with row 2 selected, an insert at 1 makes it
    // 3. The value -1 is below any clamped nItem and stays as it is.
    if (m_nSelectedItem >= nItem) ++m_nSelectedItem;
    if (m_nActiveItem >= nItem) ++m_nActiveItem;
    updateScrollBar();
    RelayoutCells();
    return nItem;
}

int CConfigListCtrl::InsertItem(int nItem, CCellCtrl* pCell, const QString& text) {
    Q_ASSERT(pCell);
    nItem = std::clamp(nItem, 0, GetItemCount());
    m_cells.ShiftRows(nItem, true);
    if (m_nActiveItem >= nItem) ++m_nActiveItem;
    SetCellCtrl(nItem, 0, pCell);
    pCell->Initialize(this, &m_bEnabled, text);
    std::vector<QString> row(std::max<std::size_t>(m_columns.size(), 1));
    m_items.insert(m_items.begin() + nItem, std::move(row));
    if (m_nSelectedItem >= nItem) ++m_nSelectedItem;
    updateScrollBar();
    RelayoutCells();
    return nItem;
}

bool CConfigListCtrl::DeleteItem(int nItem) {
    if (nItem < 0 || nItem >= GetItemCount()) return false;
    // The row's cells have to go before the keys of the later rows move up into their place. If
    // one of them is active, this also cancels it, so below only an active row further down needs
    // adjusting.
    for (int c = 0; c < GetColumnCount(); ++c) RemoveCellCtrl(nItem, c);
    m_cells.ShiftRows(nItem, false);
    m_items.erase(m_items.begin() + nItem);
    // Deleting the selected row leaves no selection; deleting row 2 while row 5 is selected makes
    // that 4.
    if (m_nSelectedItem == nItem) m_nSelectedItem = -1;
    else if (m_nSelectedItem > nItem) --m_nSelectedItem;
    if (m_nActiveItem > nItem) --m_nActiveItem;
    updateScrollBar();
    update();
    return true;
}

bool CConfigListCtrl::DeleteAllItems() {
    DeleteAllCellCtrls();
    m_items.clear();
    m_nSelectedItem = -1;
    // Set directly, so that a value change raised by the new scroll range finds the list already
    // at the top.
    m_nTopIndex = 0;
    updateScrollBar();
    update();
    return true;
}

// Ownership of pCell passes to the list. The row stores what the cell reports after Initialize and
// not the text passed in, since the two can differ, as when a combo box is given its whole item
// list.
bool CConfigListCtrl::SetItemCellCtrl(int nItem, int nSubItem, CCellCtrl* pCell, const QString& text) {
    Q_ASSERT(pCell);
    SetCellCtrl(nItem, nSubItem, pCell);
    pCell->Initialize(this, &m_bEnabled, text);
    pCell->SetRect(GetSubItemRect(nItem, nSubItem));
    return SetItemText(nItem, nSubItem, pCell->GetText());
}

// pCell must come from new and must not be in the list yet. A cell already at this place is
// deleted, so pointers to it are dead after the call.
void CConfigListCtrl::SetCellCtrl(int nItem, int nSubItem, CCellCtrl* pCell) {
    Q_ASSERT(pCell);
    RemoveCellCtrl(nItem, nSubItem);
    m_cells.Put(MakeKey(nItem, nSubItem), std::unique_ptr<CCellCtrl>(pCell));
}

CCellCtrl* CConfigListCtrl::GetCellCtrl(int nItem, int nSubItem) const {
    return m_cells.Find(MakeKey(nItem, nSubItem));
}

// Leaves out untouched when there is no cell, so the caller has to initialize it.
bool CConfigListCtrl::LookupCellCtrl(int nItem, int nSubItem, CCellCtrl*& out) const {
    CCellCtrl* c = GetCellCtrl(nItem, nSubItem);
    if (c) out = c;
    return c != nullptr;
}

// Plain text replaces a control: a cell at this place is deleted first. To have both a text and a
// cell in one place, use SetItemCellCtrl.
bool CConfigListCtrl::SetItem(int nItem, int nSubItem, const QString& text) {
    RemoveCellCtrl(nItem, nSubItem);
    return SetItemText(nItem, nSubItem, text);
}

bool CConfigListCtrl::SetItemText(int nItem, int nSubItem, const QString& text) {
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0) return false;
    auto& row = m_items[std::size_t(nItem)];
    if (std::size_t(nSubItem) >= row.size()) {
        // With three columns, nSubItem 3 is refused. A list without columns still accepts index 0,
        // as its rows are created with one text.
        if (nSubItem >= std::max(GetColumnCount(), 1)) return false;
        row.resize(std::size_t(nSubItem) + 1);
    }
    row[std::size_t(nSubItem)] = text;
    update(GetSubItemRect(nItem, nSubItem));
    return true;
}

QString CConfigListCtrl::GetItemText(int nItem, int nSubItem) const {
    if (nItem < 0 || nItem >= GetItemCount() || nSubItem < 0) return {};
    const auto& row = m_items[std::size_t(nItem)];
    return std::size_t(nSubItem) < row.size() ? row[std::size_t(nSubItem)] : QString();
}

// The stored text is cleared even where no cell exists, so a caller that wants a text there must
// write it afterwards.
void CConfigListCtrl::RemoveCellCtrl(int nItem, int nSubItem) {
    SetItemText(nItem, nSubItem, QString());
    if (GetCellCtrl(nItem, nSubItem)) DeleteCellCtrl(MakeKey(nItem, nSubItem));
}

void CConfigListCtrl::DeleteCellCtrl(std::uint32_t key) {
    // Taken out of the store first, so a lookup made during the deactivation no longer finds the
    // cell. The local pointer keeps it alive until the function returns.
    std::unique_ptr<CCellCtrl> cell = m_cells.Take(key);
    // Deactivated while it still exists.
    if (cell && cell.get() == m_pActiveCell) CancelActiveCell();
}

void CConfigListCtrl::DeleteAllCellCtrls() {
    // A copy of the keys, because each deletion changes the container they come from.
    std::vector<std::uint32_t> keys(m_cells.Keys().begin(), m_cells.Keys().end());
    for (std::uint32_t k : keys) DeleteCellCtrl(k);
}

void CConfigListCtrl::DisableCell(int nItem, int nSubItem, bool bDisable) {
    CCellCtrl* c = GetCellCtrl(nItem, nSubItem);
    if (!c) return;
    if (bDisable) c->AddStyle(kStyleDisabled);
    else c->RemoveStyle(kStyleDisabled);
    update(GetSubItemRect(nItem, nSubItem));
}

// A place without a cell follows the list's own enabled state. A cell answers by its own style
// alone, even while the whole list is disabled.
bool CConfigListCtrl::IsCellDisabled(int nItem, int nSubItem) const {
    const CCellCtrl* c = GetCellCtrl(nItem, nSubItem);
    if (!c) return !isEnabled();
    return (c->GetStyle() & kStyleDisabled) != 0;
}

// The cell is looked up by address and its key gives the row and column. Just the stored text
// changes here; the control is not told.
bool CConfigListCtrl::SetCellCtrlText(CCellCtrl* pCell, const QString& text) {
    m_cells.ForEach([&](std::uint32_t key, const CCellCtrl& c) {
        if (&c == pCell) SetItemText(settings::KeyRow(key), settings::KeyColumn(key), text);
    });
    return false;
}

// The code 1 sets the right style and 2 the centre style, while other values clear both. The two
// styles are never left set together, and GetCellAlignment reports the same codes.
bool CConfigListCtrl::SetCellAlignment(int nItem, int nSubItem, int nAlign) {
    CCellCtrl* c = GetCellCtrl(nItem, nSubItem);
    if (!c) return false;
    if (nAlign == 1) {
        c->RemoveStyle(kStyleCenter);
        c->AddStyle(kStyleRight);
    } else if (nAlign == 2) {
        c->AddStyle(kStyleCenter);
        c->RemoveStyle(kStyleRight);
    } else {
        c->RemoveStyle(kStyleCenter | kStyleRight);
    }
    update(c->GetRepaintRect());
    return true;
}

// out may be null. Without a cell it receives 0 and the result is false, so a caller can tell that
// from a cell with neither style.
bool CConfigListCtrl::GetCellAlignment(int nItem, int nSubItem, int* out) const {
    const CCellCtrl* c = GetCellCtrl(nItem, nSubItem);
    if (out) *out = 0;
    if (!c) return false;
    const unsigned s = c->GetStyle();
    if (out) *out = (s & kStyleCenter) ? 2 : (s & kStyleRight) ? 1 : 0;
    return true;
}

// The active state is cleared before Deactivate runs, so a call back into the list, such as
// OnCellNotify, finds no active cell and does nothing.
void CConfigListCtrl::CancelActiveCell() {
    m_nActiveItem = -1;
    m_nActiveSubItem = -1;
    CCellCtrl* cell = m_pActiveCell;
    m_pActiveCell = nullptr;
    if (cell) cell->Deactivate();
    update();
}

// Does not deactivate an earlier active cell; the caller must have done that. A key without a cell
// changes nothing.
void CConfigListCtrl::ActivateCell(std::uint32_t key) {
    CCellCtrl* cell = m_cells.Find(key);
    if (!cell) return;
    // The cell the keyboard reaches is always in view before it takes any key.
    EnsureVisible(settings::KeyRow(key));
    m_nActiveItem = settings::KeyRow(key);
    m_nActiveSubItem = settings::KeyColumn(key);
    m_pActiveCell = cell;
    cell->Activate();
    m_nSelectedItem = m_nActiveItem;
    // Computed after EnsureVisible, because scrolling changes the top index and with it the
    // rectangle.
    cell->SetActiveRect(GetSubItemRect(m_nActiveItem, m_nActiveSubItem));
    // The keyboard has no click position, so the cell gets a null point.
    cell->OnClickActivate(QPoint());
    update();
}

// Copies the active cell's current text into its row, so that the stored text stays right once the
// control is gone. Needs the active pointer, row and column to be still set.
void CConfigListCtrl::RefreshActiveCell() {
    CCellCtrl* cell = GetCellCtrl(m_nActiveItem, m_nActiveSubItem);
    if (!cell || !m_pActiveCell) return;
    update(cell->GetRect());
    SetItemText(m_nActiveItem, m_nActiveSubItem, m_pActiveCell->GetText());
}

// With widths 20, 100 and 80 and top index 3, item 5 and column 2 give x = 120, y two rows down
// and width 80. Rows above the top get a negative y, and a column that does not exist gets width
// 0.
QRect CConfigListCtrl::GetSubItemRect(int nItem, int nSubItem) const {
    int x = 0;
    for (int c = 0; c < nSubItem && c < GetColumnCount(); ++c) x += m_columns[std::size_t(c)].width;
    return QRect(x, (nItem - m_nTopIndex) * kItemHeight, GetColumnWidth(nSubItem), kItemHeight);
}

// Both results are -1 unless a row and a column are hit, so a valid row always comes with a valid
// column. Each column includes its left edge and excludes its right: with widths 20 and 100, x =
// 20 is column 1.
void CConfigListCtrl::SubItemHitTest(QPoint point, int& nItem, int& nSubItem) const {
    nItem = nSubItem = -1;
    // Integer division rounds towards zero, so a point just above the list would otherwise count
    // as the top row.
    if (point.y() < 0) return;
    const int row = m_nTopIndex + point.y() / kItemHeight;
    if (row >= GetItemCount()) return;
    int x = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int w = m_columns[std::size_t(c)].width;
        if (point.x() >= x && point.x() < x + w) {
            nItem = row;
            nSubItem = c;
            return;
        }
        x += w;
    }
}

// Counts whole rows, and at least one, so that a list lower than a single row can still scroll.
int CConfigListCtrl::RowsInView() const { return std::max(1, height() / kItemHeight); }

// Without a valid selection the first row stands in; -1 means the list is empty.
int CConfigListCtrl::CurrentRow() const {
    if (m_nSelectedItem >= 0 && m_nSelectedItem < GetItemCount()) return m_nSelectedItem;
    return GetItemCount() ? 0 : -1;
}

// Scrolls no further than needed. With 5 rows in view and top index 0, item 7 gives top index 3,
// which shows rows 3 to 7.
void CConfigListCtrl::EnsureVisible(int nItem) {
    if (nItem < 0 || nItem >= GetItemCount()) return;
    if (nItem < m_nTopIndex) SetTopIndex(nItem);
    else if (nItem >= m_nTopIndex + RowsInView()) SetTopIndex(nItem - RowsInView() + 1);
}

// Starts from the active cell's row if there is one, otherwise from the current row. At either end
// the row stays where it is, but an active cell is given up all the same.
void CConfigListCtrl::MoveCurrentRow(int nDelta) {
    const int from = m_pActiveCell ? m_nActiveItem : CurrentRow();
    if (from < 0) return;
    if (m_pActiveCell) {
        CCellCtrl* old = m_pActiveCell;
        m_pActiveCell = nullptr;
        m_nActiveItem = m_nActiveSubItem = -1;
        old->Deactivate();
    }
    // The next Tab goes into the cells of the row reached.
    m_tab.Reset();
    m_nSelectedItem = std::clamp(from + nDelta, 0, GetItemCount() - 1);
    EnsureVisible(m_nSelectedItem);
    update();
}

void CConfigListCtrl::SetTopIndex(int n) {
    const int visible = RowsInView();
    // The last page stays full: with 20 rows and 6 in view the top index goes no higher than 14.
    n = std::clamp(n, 0, std::max(0, GetItemCount() - visible));
    if (n == m_nTopIndex) return;
    // Stored before the scroll bar is moved, because setValue calls back into this function and
    // the comparison above has to end that call.
    m_nTopIndex = n;
    if (m_scroll.value() != n) m_scroll.setValue(n);
    RelayoutCells();
}

void CConfigListCtrl::updateScrollBar() {
    const int visible = std::max(1, height() / kItemHeight);
    const bool need = GetItemCount() > visible;
    // A smaller range can pull the bar's value down and scroll the list through the value handler:
    // with 20 rows, growing from 6 to 10 in view turns top index 14 into 10.
    m_scroll.setRange(0, std::max(0, GetItemCount() - visible));
    m_scroll.setPageStep(visible);
    m_scroll.setGeometry(width() - kCxVScroll, 0, kCxVScroll, height());
    m_scroll.setVisible(need);
    if (!need && m_nTopIndex) SetTopIndex(0);
}

void CConfigListCtrl::AutoFitColumn(int nCol) {
    int width = 0;
    const QFontMetrics fm(font());
    for (int r = 0; r < GetItemCount(); ++r) {
        const CCellCtrl* c = GetCellCtrl(r, nCol);
        // The extra letter leaves a little room after the text. A cell control states its own
        // width instead.
        const int w = c ? c->GetPreferredWidth() : fm.horizontalAdvance(GetItemText(r, nCol) + QStringLiteral("i"));
        width = std::max(width, w);
    }
    // In a list without rows the first column shrinks to this edge and the others to 0.
    if (nCol == 0) width += kCxEdge;
    SetColumnWidth(nCol, width);
}

void CConfigListCtrl::RelayoutCells() {
    update();
    m_cells.ForEach([&](std::uint32_t key, CCellCtrl& c) {
        c.SetRect(GetSubItemRect(settings::KeyRow(key), settings::KeyColumn(key)));
    });
    // Comes after the loop, so the active cell works from its new rectangle.
    if (m_pActiveCell) m_pActiveCell->RecalcLayout();
}

void CConfigListCtrl::DrawCellText(QPainter& p, int nItem, int nSubItem, const QRect& rc) const {
    p.fillRect(rc, isEnabled() ? QColor(Qt::white) : QColor(240, 240, 240));
    p.setPen(Qt::black);
    const QRect tr = rc.adjusted(kCxBorder, kCyDlgFrame, -kCxDlgFrame, 0);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    // On the restore page the names stand right-aligned against the ":" column.
    if (nSubItem == 0 && m_host.currentPage && m_host.currentPage() == kRestorePage)
        align = Qt::AlignRight | Qt::AlignTop;
    DrawFittedText(p, tr, align, GetItemText(nItem, nSubItem), p.font());
}

void CConfigListCtrl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? QColor(Qt::white) : QColor(240, 240, 240));
    p.setFont(font());
    // One more than the whole rows, so a row cut off at the bottom edge is drawn too; what lies
    // beyond the widget is clipped.
    const int visible = height() / kItemHeight + 1;
    for (int r = m_nTopIndex; r < GetItemCount() && r <= m_nTopIndex + visible; ++r) {
        for (int c = 0; c < GetColumnCount(); ++c) {
            const QRect rc = GetSubItemRect(r, c);
            if (CCellCtrl* cell = GetCellCtrl(r, c)) {
                // Pen, brush and font set by one cell must not reach the next one or the plain
                // texts.
                p.save();
                cell->Draw(p, rc, r == m_nSelectedItem);
                p.restore();
            } else {
                DrawCellText(p, r, c, rc);
            }
        }
    }
    // While the list has the focus, the cell the keyboard works on carries the focus mark, or, with no cell
    // active, the current row does.
    if (hasFocus()) {
        QRect mark;
        if (m_pActiveCell) {
            mark = GetSubItemRect(m_nActiveItem, m_nActiveSubItem);
        } else if (const int row = CurrentRow(); row >= 0) {
            mark = GetSubItemRect(row, 0);
            int right = 0;
            for (const Column& c : m_columns) right += c.width;
            // The mark ends with the columns or at the scroll bar, whichever comes first. The 1 is
            // taken off because QRect's right edge is inclusive: columns 300 wide in a list 250
            // wide give 249.
            mark.setRight(std::min(right, m_scroll.isVisible() ? m_scroll.x() : width()) - 1);
        }
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        if (!mark.isEmpty()) p.drawRect(mark.adjusted(1, 1, -2, -2));
    }
}

// The scroll bar goes first, since a new height can change the top index, from which the cells'
// rectangles are computed.
void CConfigListCtrl::resizeEvent(QResizeEvent*) {
    updateScrollBar();
    m_header.OnLayout();
}

void CConfigListCtrl::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange) {
        m_bEnabled = isEnabled();
        update();
    }
    QWidget::changeEvent(e);
}

// Deleting the controls leaves the stored texts alone, so the rows go on showing them as plain
// text. Turning read-only off does not bring the controls back; the list has to be filled again.
void CConfigListCtrl::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    if (bReadOnly) {
        CancelActiveCell();
        DeleteAllCellCtrls();
    }
    update();
}

// False means that no cell takes the key, and Qt then moves the focus out of the list. Disabled
// cells are reported to the navigator through the predicate.
bool CConfigListCtrl::TabKey(bool bShift) {
    if (m_bReadOnly) return false;
    const std::uint32_t active = m_pActiveCell ? MakeKey(m_nActiveItem, m_nActiveSubItem) : settings::kNoKey;
    auto disabled = [this](std::uint32_t k) {
        const CCellCtrl* c = m_cells.Find(k);
        return c && (c->GetStyle() & kStyleDisabled);
    };
    // From a current row without an active cell the key goes into that row's cells.
    const int row = CurrentRow();
    // EnterAt is used when no cell is active and no Tab navigation is under way. Going backwards
    // it starts from column 0xFFFF, past any real column, so that the search begins at the end of
    // the row.
    const auto step = !m_pActiveCell && !m_tab.Navigating() && row >= 0
                          ? m_tab.EnterAt(m_cells.Keys(), bShift, MakeKey(row, bShift ? 0xFFFF : 0), disabled)
                          : m_tab.OnTab(m_cells.Keys(), bShift, active, disabled);
    if (!step.handled) return false;
    // The cell that was active, by a click or the last Tab, gives up its activation first.
    if (m_pActiveCell) {
        CCellCtrl* old = m_pActiveCell;
        m_pActiveCell = nullptr;
        old->Deactivate();
    }
    ActivateCell(step.activate);
    return true;
}

// Tab has to be caught here, because QWidget::event uses it to move the focus before keyPressEvent
// would see it. Qt reports Shift+Tab as Backtab, and combinations with Ctrl or Alt are left to Qt.
bool CConfigListCtrl::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
            !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool shift = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
            if (TabKey(shift)) {
                e->accept();
                return true;
            }
        }
    } else if (e->type() == QEvent::KeyRelease) {
        m_tab.OnKeyUp();
    }
    return QWidget::event(e);
}

void CConfigListCtrl::keyPressEvent(QKeyEvent* e) {
    const bool upOrDown = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    // The arrows move between rows as in any list, from a button or a check box too; a drop-down, an edit and a
    // spin cell keep them for their own values.
    if (upOrDown && (!m_pActiveCell || (dynamic_cast<CCellButton*>(m_pActiveCell) &&
                                        !dynamic_cast<CCellDropDown*>(m_pActiveCell)))) {
        MoveCurrentRow(e->key() == Qt::Key_Down ? 1 : -1);
        e->accept();
        return;
    }
    // There is no return after the activation: the same key press goes on to the new cell below,
    // so one Space both reaches a check box and works it.
    if (!m_pActiveCell && e->key() == Qt::Key_Space && !m_bReadOnly) {
        // Space on the row the arrows chose works its value, or its only cell, as on the cell Tab reaches.
        const int current = CurrentRow();
        for (const int column : {kValueColumn, 0}) {
            const std::uint32_t key = MakeKey(current, column);
            if (current >= 0 && m_cells.Find(key) && !IsCellDisabled(current, column)) {
                ActivateCell(key);
                break;
            }
        }
    }
    if (!m_pActiveCell) {
        // Without an active cell characters do nothing.
        e->ignore();
        return;
    }
    CCellCtrl* cell = m_pActiveCell;
    const int row = m_nActiveItem;
    if (auto* combo = dynamic_cast<CCellComboBox*>(cell); combo && !combo->IsDroppedDown() &&
                                                          (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        // The arrows step through a closed drop-down's choices, each stored as a choice from its list is.
        const int next = combo->GetCurSel() + (e->key() == Qt::Key_Down ? 1 : -1);
        // The choice stops at both ends. With nothing chosen, index -1, Down goes to 0 and Up does
        // nothing. The key is used up even then, so the row does not change.
        if (next >= 0 && next < combo->GetCount() && !combo->IsDisabled()) {
            combo->SetCurSel(next);
            StoreComboChoice(row, m_nActiveSubItem, combo);
        }
        e->accept();
        return;
    }
    cell->OnKeyDown(e->key());
    if (auto* button = dynamic_cast<CCellButton*>(cell)) {
        const bool spaceOnCheckBox = e->key() == Qt::Key_Space && dynamic_cast<CCellCheckBox*>(cell);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || spaceOnCheckBox) {
            button->OnEnterKey();
            // The text is stored first, while the cell surely exists. OnCheckBoxClicked can have
            // the list rebuilt, which deletes the cell, so nothing after it may use cell or button
            // and the function returns.
            if (m_nActiveSubItem == kValueColumn && dynamic_cast<CCellCheckBox*>(cell)) {
                RefreshActiveCell();
                OnCheckBoxClicked(row, cell);
                return;
            }
        } else if (e->key() == Qt::Key_Escape) {
            button->OnEscapeKey();
        }
    }
    // Keys such as Return and Escape also carry a text, but a control character, which the cell
    // must not take as typed input.
    if (!e->text().isEmpty() && e->text().at(0).isPrint()) cell->OnChar(e->text());
    RefreshActiveCell();
    e->accept();
}

// A cell's handler that returns false has used the event; true passes it on to QWidget. The mouse
// and wheel handlers below follow the same rule.
void CConfigListCtrl::keyReleaseEvent(QKeyEvent* e) {
    if (m_pActiveCell && !m_pActiveCell->OnKeyUp(e->key())) return;
    QWidget::keyReleaseEvent(e);
}

void CConfigListCtrl::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        OnLButtonDown(pt);
        return;
    }
    if (e->button() == Qt::RightButton && m_pActiveCell && !m_pActiveCell->OnRButtonDown(pt)) return;
    QWidget::mousePressEvent(e);
}

void CConfigListCtrl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && m_pActiveCell && !m_pActiveCell->OnLButtonUp(e->position().toPoint())) return;
    QWidget::mouseReleaseEvent(e);
}

void CConfigListCtrl::mouseMoveEvent(QMouseEvent* e) {
    if (m_pActiveCell && !m_pActiveCell->OnMouseMove(e->position().toPoint())) return;
    QWidget::mouseMoveEvent(e);
}

void CConfigListCtrl::wheelEvent(QWheelEvent* e) {
    if (m_pActiveCell && !m_pActiveCell->OnMouseWheel(e->angleDelta().y())) {
        update();
        return;
    }
    // A fine wheel or a touchpad turns in parts of a notch: they add up to whole notches.
    m_nWheelRemainder += e->angleDelta().y();
    // Three steps of 50 make 150: one notch, with 30 kept for the next turn. The division rounds
    // towards zero, so turning the other way works alike, with a negative remainder.
    const int notches = m_nWheelRemainder / 120;
    m_nWheelRemainder -= notches * 120;
    if (notches) {
        if (m_pActiveCell) m_pActiveCell->OnVScroll();
        // Three rows to a notch. A positive delta is a turn away from the user and moves towards
        // the first row, hence the minus.
        SetTopIndex(m_nTopIndex - 3 * notches);
    }
    update();
    e->accept();
}

void CConfigListCtrl::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Reached by Tab the list starts at its first row, by Shift+Tab at its last.
    if (!m_pActiveCell && GetItemCount() &&
        (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)) {
        m_nSelectedItem = e->reason() == Qt::TabFocusReason ? 0 : GetItemCount() - 1;
        EnsureVisible(m_nSelectedItem);
    }
    if (m_pActiveCell) m_pActiveCell->OnSetFocus();
    update();  // the focus mark
}

void CConfigListCtrl::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // The focus going to a cell's own pop-up keeps the cell active.
    if (e->reason() == Qt::PopupFocusReason || qobject_cast<CListCtrlCellWnd*>(QApplication::activePopupWidget()))
        return;
    if (!m_pActiveCell) return;
    CCellCtrl* cell = m_pActiveCell;
    cell->Deactivate();
    cell->OnKillFocus(QApplication::focusWidget());
    // The cell must still be registered as active here, or its last text would not reach the row.
    // That is why the pointer and indices are cleared after this call and not before Deactivate,
    // as elsewhere.
    RefreshActiveCell();
    m_pActiveCell = nullptr;
    m_nActiveItem = m_nActiveSubItem = -1;
    m_tab.Reset();
    update();
}

// The host's callbacks are optional and are tested before use; without this one the language is 0.
int CConfigListCtrl::language() const { return m_host.language ? m_host.language() : 0; }

bool CConfigListCtrl::OnSettingsPage() const { return m_host.currentPage && m_host.currentPage() == kSettingsPage; }

// Returns null when the host gives no context, and ctx is then unchanged. Otherwise ctx holds the
// context the layout was chosen by, which callers need for the later row rules.
const settings::Layout* CConfigListCtrl::CurrentLayout(settings::LayoutContext& ctx) const {
    if (!m_host.layoutContext) return nullptr;
    ctx = m_host.layoutContext();
    return settings::FindLayout(ctx);
}

// A click on a usable cell makes it the active one; a click elsewhere ends the activation.
// Read-only lists just move the selection.
void CConfigListCtrl::OnLButtonDown(QPoint point) {
    int nItem, nSubItem;
    SubItemHitTest(point, nItem, nSubItem);
    if (m_bReadOnly) {
        if (nItem >= 0) m_nSelectedItem = nItem;
        update();
        return;
    }
    CCellCtrl* pCell = nullptr;
    const bool found = nItem >= 0 && LookupCellCtrl(nItem, nSubItem, pCell);
    const bool usable = found && !(pCell->GetStyle() & kStyleDisabled);
    // A click ends Tab navigation; the next Tab starts again at the first cell.
    m_tab.Reset();
    if (!usable) {
        CancelActiveCell();
    } else {
        if (m_pActiveCell && m_pActiveCell != pCell) {
            CCellCtrl* old = m_pActiveCell;
            m_pActiveCell = nullptr;
            old->Deactivate();
        }
        m_nActiveItem = nItem;
        m_nActiveSubItem = nSubItem;
        m_pActiveCell = pCell;
        pCell->SetActiveRect(GetSubItemRect(nItem, nSubItem));
        // The new cell is already registered, so if the list gains the focus now, focusInEvent
        // passes it on to this cell before the click arrives.
        setFocus(Qt::MouseFocusReason);
        pCell->OnLButtonDown(point);
        SetItemText(nItem, nSubItem, pCell->GetText());
        pCell->OnClickActivate(point);
    }
    // The list's own click handling: the row becomes the selected one.
    if (nItem >= 0) m_nSelectedItem = nItem;
    if (!usable) setFocus(Qt::MouseFocusReason);
    update();

    // The page's own actions come last: the help box waits for an answer, and storing a check box
    // can rebuild the list and delete pCell.
    if (!OnSettingsPage()) return;
    if (nSubItem == kInfoColumn && nItem >= 0) {
        ShowRowHelp(nItem);
    } else if (nSubItem == kValueColumn && usable) {
        // A disabled check box never got the click and keeps what it shows: nothing is stored.
        OnCheckBoxClicked(nItem, pCell);
    }
}

// The list's row number is used directly as an index into the layout, so the two must be in the
// same order. The caller makes sure that nItem is not negative.
void CConfigListCtrl::ShowRowHelp(int nItem) {
    settings::LayoutContext ctx;
    const settings::Layout* layout = CurrentLayout(ctx);
    if (!layout || nItem >= int(layout->rows.size()) || !m_host.mainWindow) return;
    const int lang = m_host.language ? m_host.language() : 0;
    if (m_host.supportAddress) ctx.supportAddress = m_host.supportAddress();
    const settings::HelpRequest help = settings::HelpFor(layout->rows[std::size_t(nItem)], ctx, lang);
    if (help.Empty()) return;
    app::MessageBoxRequest req;
    req.text = help.text;
    req.picture = 0;
    req.okCaption = text::GetTextOk(lang);
    // The cancel button serves as the button for writing a mail, which is why IDCANCEL opens the
    // mail below.
    if (help.withMail) req.cancelCaption = text::GetTextSendEmail(lang);
    req.width = help.width;
    req.height = help.height;
    const int answer = m_host.mainWindow->ShowMessageBox(req);
    if (help.withMail && answer == app::IDCANCEL && m_host.supportAddress)
        m_host.mainWindow->OpenMailTo(m_host.supportAddress());
}

// Any cell may be passed, null included: one that is not a check box ends the call here.
void CConfigListCtrl::OnCheckBoxClicked(int nItem, CCellCtrl* pCell) {
    auto* box = dynamic_cast<CCellCheckBox*>(pCell);
    if (!box || !m_host.workingCopy) return;
    device::CDeviceData* data = m_host.workingCopy();
    settings::LayoutContext ctx;
    const settings::Layout* layout = CurrentLayout(ctx);
    if (!data || !layout) return;
    const settings::ClickOutcome outcome = settings::ApplyCheckBox(*layout, nItem, !box->GetCheck(), *data);
    if (!outcome.stored) return;
    // The cells fetched so far are stale after a rebuild.
    if (outcome.rebuild && m_host.buildSettingList) m_host.buildSettingList();
    else RefreshRowsFromRecord(*layout, *data, ctx);
    if (m_host.updateControlTexts) m_host.updateControlTexts();
    if (m_host.mainWindow) m_host.mainWindow->RefreshControls();
}

int CConfigListCtrl::OnCellNotify(int wParam, int lParam) {
    if (m_nActiveItem == -1 || m_nActiveSubItem == -1 || !m_pActiveCell) return 1;
    // Copied before the cell handles the notice, so the lines below still mean this cell if the
    // handler changes the activation.
    const int nItem = m_nActiveItem;
    const int nSubItem = m_nActiveSubItem;
    CCellCtrl* cell = m_pActiveCell;
    cell->OnPopupNotify(wParam, lParam);
    SetItemText(nItem, nSubItem, cell->GetText());
    StoreComboChoice(nItem, nSubItem, dynamic_cast<CCellComboBox*>(GetCellCtrl(nItem, nSubItem)));
    return 1;
}

// combo may be null, as for a notice from another kind of cell: nothing is stored then, but on the
// settings page the host's controls are still refreshed.
void CConfigListCtrl::StoreComboChoice(int nItem, int nSubItem, CCellComboBox* combo) {
    if (combo) SetItemText(nItem, nSubItem, combo->GetText());
    if (nSubItem == kValueColumn && combo && OnSettingsPage() && m_host.workingCopy) {
        settings::LayoutContext ctx;
        const settings::Layout* layout = CurrentLayout(ctx);
        device::CDeviceData* data = m_host.workingCopy();
        if (layout && data && nItem < int(layout->rows.size())) {
            // The choice must be in the record before the refresh, which sets this combo box, too,
            // from what the record now holds.
            settings::ApplyComboChoice(*layout, nItem, combo->GetCurSel(), *data);
            // Rows that follow this choice (the equalizer after the speakers) show it at once.
            RefreshRowsFromRecord(*layout, *data, ctx);
        }
    }
    if (OnSettingsPage()) {
        if (m_host.updateControlTexts) m_host.updateControlTexts();
        if (m_host.mainWindow) m_host.mainWindow->RefreshControls();
    }
}

void CConfigListCtrl::RefreshRowsFromRecord(const settings::Layout& layout, const device::CDeviceData& data,
                                            const settings::LayoutContext& ctx) {
    // The list and the layout may differ in length; rows without a counterpart are left alone.
    const int rows = std::min(int(layout.rows.size()), GetItemCount());
    for (int r = 0; r < rows; ++r) {
        const settings::RowDef& rowEntry = layout.rows[std::size_t(r)];
        CCellCtrl* cell = GetCellCtrl(r, kValueColumn);
        if (auto* box = dynamic_cast<CCellCheckBox*>(cell); box && rowEntry.cell == settings::CellKind::kCheck) {
            box->SetCheck(settings::CheckTextFor(rowEntry, data) == "1");
            SetItemText(r, kValueColumn, box->GetText());
        } else if (auto* combo = dynamic_cast<CCellComboBox*>(cell);
                   combo && rowEntry.cell == settings::CellKind::kCombo) {
            const QString items = fromUtf8(settings::ComboItemsText(rowEntry, language(), data));
            // The active combo box is never replaced, because it may be the very one whose choice
            // is being stored, and replacing it would delete it in the middle of that.
            if (items != combo->ItemsText() && combo != m_pActiveCell) {
                // Other options now: the row gets a new combo box (the old one is deleted).
                SetItem(r, 1, rowEntry.label ? fromUtf8(text::PickText(*rowEntry.label, language())) : QString());
                combo = new CCellComboBox();
                SetItemCellCtrl(r, kValueColumn, combo, items);
                // The old pointer died with the replaced control, and the disabling step below
                // needs the live one.
                cell = combo;
            }
            combo->SetCurSel(settings::ComboIndexFor(rowEntry, data));
        }
        if (cell) DisableCell(r, kValueColumn, settings::IsRowDisabled(rowEntry, data, ctx));
    }
    update();
}

// The list needs three columns beforehand: SetItemText refuses a column that does not exist, and
// its text would be lost.
void FillBackupList(CConfigListCtrl& list, const std::vector<settings::BackupLine>& lines) {
    if (list.GetItemCount()) list.DeleteAllItems();
    const int n = int(lines.size());
    for (int r = 0; r < n; ++r) {
        list.InsertItem(r, QString());
        list.SetItem(r, 1, QStringLiteral(":"));
    }
    for (int r = 0; r < n; ++r) {
        list.SetItem(r, 0, fromUtf8(lines[std::size_t(r)].label));
        list.SetItem(r, 2, fromUtf8(lines[std::size_t(r)].value));
    }
}

// Works in three passes: rows with their info buttons, then labels and value cells, then the check
// box captions. Any earlier content, controls included, is deleted first.
void FillSettingsList(CConfigListCtrl& list, const settings::Layout& layout, const device::CDeviceData& data,
                      const settings::LayoutContext& ctx, int nLanguage) {
    if (list.GetItemCount()) list.DeleteAllItems();
    const int n = int(layout.rows.size());
    for (int i = 0; i < n; ++i) {
        list.InsertItem(i, QString());
        // Without a button the row has no cell in the info column, so Tab has nothing to stop at
        // there.
        if (layout.rows[std::size_t(i)].noInfoButton) continue;
        list.SetItemCellCtrl(i, kInfoColumn, new CCellPushButton(), QString());
        dynamic_cast<CCellPushButton*>(list.GetCellCtrl(i, kInfoColumn))->SetBitmapId(CCellPushButton::kInfoBitmap);
    }
    for (int r = 0; r < n; ++r) {
        const settings::RowDef& rowEntry = layout.rows[std::size_t(r)];
        list.SetItem(r, 1, rowEntry.label ? fromUtf8(text::PickText(*rowEntry.label, nLanguage)) : QString());
        if (rowEntry.cell == settings::CellKind::kCheck) {
            list.SetItemCellCtrl(r, kValueColumn, new CCellCheckBox(),
                                 fromUtf8(settings::CheckTextFor(rowEntry, data)));
        } else if (rowEntry.cell == settings::CellKind::kCombo) {
            list.SetItemCellCtrl(r, kValueColumn, new CCellComboBox(),
                                 fromUtf8(settings::ComboItemsText(rowEntry, nLanguage, data)));
            // The items arrive with the cell's initial text, so the current choice can be set only
            // after the cell is in the list.
            if (auto* combo = dynamic_cast<CCellComboBox*>(list.GetCellCtrl(r, kValueColumn)))
                combo->SetCurSel(settings::ComboIndexFor(rowEntry, data));
        } else {
            // A row of another kind has no value cell, so there is nothing to disable.
            continue;
        }
        if (settings::IsRowDisabled(rowEntry, data, ctx)) list.DisableCell(r, kValueColumn, true);
    }
    // The labels go on after every cell exists: putting a check box into the list clears them.
    const QString enable = fromUtf8(text::GetTextEnable(nLanguage));
    const QString disable = fromUtf8(text::GetTextDisable(nLanguage));
    for (int r = 0; r < n; ++r) {
        if (layout.rows[std::size_t(r)].cell != settings::CellKind::kCheck) continue;
        if (auto* box = dynamic_cast<CCellCheckBox*>(list.GetCellCtrl(r, kValueColumn))) {
            box->SetLeftText(enable);
            box->SetRightText(disable);
        }
    }
}

}  // namespace zt::ui
