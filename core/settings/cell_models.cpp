/*
 * Holds the state and arithmetic behind grid cells: Tab movement between keyed cells, check boxes,
 * combo box items and the popup list under a combo cell. Tab movement works on an ordered key set
 * and skips disabled keys, and its flags carry over from one key press to the next. A check cell
 * keeps its state and label in one string, whose first character is the state. The popup keeps a
 * scroll position and a highlight counted from the first visible row, so the highlighted item is
 * the sum of the two and scrolling has to adjust both.
 */
#include "core/settings/cell_models.h"
#include "core/support/text_codecs.h"

#include <algorithm>
#include <cctype>

namespace zt::settings {

// Returns k itself if it is enabled or not in the set. The walk stops at the last key even when
// that one is disabled, so the caller must test the result again: with keys 1, 2, 3 all disabled,
// a start at 1 returns 3.
std::uint32_t GetNextEnabledKey(const CDwordSet& keys, std::uint32_t k, const IsKeyDisabled& disabled) {
    if (keys.empty()) return kNoKey;
    const std::uint32_t last = *keys.rbegin();
    while (keys.count(k) && disabled(k)) {
        if (k == last) break;
        k = keys.GetNext(k);
    }
    return k;
}

// Mirror of GetNextEnabledKey: the walk stops at the first key, which may be disabled too.
std::uint32_t GetPrevEnabledKey(const CDwordSet& keys, std::uint32_t k, const IsKeyDisabled& disabled) {
    if (keys.empty()) return kNoKey;
    const std::uint32_t first = *keys.begin();
    while (keys.count(k) && disabled(k)) {
        if (k == first) break;
        k = keys.GetPrev(k);
    }
    return k;
}

TabNavigator::Step TabNavigator::OnTab(const CDwordSet& keys, bool bShift, std::uint32_t activeKey,
                                       const IsKeyDisabled& disabled) {
    // Without a key-up since the last Tab (auto-repeat) the key moves on from the active cell.
    if (!m_bKeyReleased) m_bNavigating = true;
    m_bKeyReleased = false;
    Step step;
    if (keys.empty()) {
        m_bNavigating = false;
        return step;
    }
    // The last cell in the direction of travel; a Tab from there finds no key and is left
    // unhandled.
    const std::uint32_t edge = bShift ? *keys.begin() : *keys.rbegin();
    auto search = [&](std::uint32_t from) {
        return bShift ? GetPrevEnabledKey(keys, from, disabled) : GetNextEnabledKey(keys, from, disabled);
    };
    std::uint32_t k = kNoKey;
    if (!m_bNavigating) {
        // A fresh start enters at the first cell, or at the last one with Shift, whatever cell is
        // active.
        k = search(bShift ? *keys.rbegin() : *keys.begin());
    } else if (activeKey != kNoKey && keys.count(activeKey) && activeKey != edge) {
        k = search(bShift ? keys.GetPrev(activeKey) : keys.GetNext(activeKey));
    }
    // The search can end on a disabled edge key. With keys 10, 20, 30, the active cell 20 and 30
    // disabled, it returns 30, and navigation ends here instead of activating it.
    if (k == kNoKey || disabled(k)) {
        m_bNavigating = false;
        return step;
    }
    m_bNavigating = true;
    step.handled = true;
    step.activate = k;
    return step;
}

// Starts navigation at the nearest enabled key, fromKey included. With keys 10, 20, 30 and fromKey
// 25, forward gives 30 and backward gives 20. If no key qualifies, the step stays unhandled.
TabNavigator::Step TabNavigator::EnterAt(const CDwordSet& keys, bool bShift, std::uint32_t fromKey,
                                         const IsKeyDisabled& disabled) {
    // Counts as a Tab still held down, so an OnTab before the next key-up moves on from the active
    // cell.
    m_bKeyReleased = false;
    m_bNavigating = false;
    Step step;
    std::uint32_t k = kNoKey;
    if (bShift) {
        // upper_bound is one past the greatest key not above fromKey, so the decrement comes
        // before the test.
        for (auto it = keys.upper_bound(fromKey); it != keys.begin();)
            if (!disabled(*--it)) {
                k = *it;
                break;
            }
    } else {
        for (auto it = keys.lower_bound(fromKey); it != keys.end(); ++it)
            if (!disabled(*it)) {
                k = *it;
                break;
            }
    }
    if (k == kNoKey) return step;
    m_bNavigating = true;
    step.handled = true;
    step.activate = k;
    return step;
}

// Puts the unchecked state before a text that has none: "Label" becomes "0Label" and an empty text
// becomes "0".
std::string NormalizeCheckText(const std::string& text) {
    if (!text.empty() && (text[0] == '0' || text[0] == '1')) return text;
    std::string out(1, '0');
    out.append(text);
    return out;
}

bool GetCheck(const std::string& text) { return !text.empty() && text[0] == '1'; }

// Overwrites the first character, so a text that isn't empty must already carry its state, as
// NormalizeCheckText ensures; otherwise the label loses a letter.
void SetCheck(std::string& text, bool bChecked) {
    if (text.empty()) text.push_back('0');
    text[0] = bChecked ? '1' : '0';
}

std::string CheckLabel(const std::string& text) { return text.size() > 1 ? text.substr(1) : std::string(); }

// Splits the cell into two choices: the left box is ticked when the state is off, the right one
// when it is on. An odd width gives the extra pixel to the right half.
CheckBoxGeometry TwoLabelGeometry(const CellRect& cell, bool bChecked, bool bDisabled) {
    CheckBoxGeometry g;
    const int half = cell.Width() / 2;
    const int grey = bDisabled ? 2 : 0;
    CellRect left = cell;
    left.right = left.left + half;
    CellRect right = cell;
    right.left += half;
    // The button area is the half whose box is not ticked.
    g.button = bChecked ? left : right;
    auto place = [&](CheckBoxGeometry::Box& box, CellRect rc, bool ticked) {
        box.x = rc.left;
        box.y = cell.top + 1;
        // Images 0 and 1 are unticked and ticked; adding 2 selects their disabled forms.
        box.image = (ticked ? 1 : 0) + grey;
        rc.left += kCheckBoxImageSize;
        rc.top += 3;
        box.text = rc;
        box.drawn = true;
    };
    place(g.left, left, !bChecked);
    place(g.right, right, bChecked);
    return g;
}

CheckBoxGeometry SingleFormGeometry(const CellRect& cell, bool bChecked, bool bDisabled, int labelWidth,
                                    int labelHeight, std::uint32_t alignStyle) {
    CheckBoxGeometry g;
    const int cx = labelWidth + kCheckBoxImageSize;
    const int w = cell.Width();
    CellRect rc = cell;
    int x = cell.left;
    if (cx > w) {
        // Box and label don't fit together, so alignment is ignored: the box stays at the left
        // edge and the label is cut at the cell's right edge.
        rc.left += kCheckBoxImageSize;
    } else if (alignStyle & 0x20) {
        // A content width of 60 in a cell 100 wide starts 20 from the left. This bit is tested
        // first and wins if both are set.
        x = cell.left + (w - cx) / 2;
        rc.left = x + kCheckBoxImageSize;
        rc.right = x + cx + 1;
    } else if (alignStyle & 0x10) {
        if (labelHeight != 0) {
            rc.right = cell.right;
            rc.left = cell.right - (cx + 1);
            x = rc.left - kCheckBoxImageSize;
        } else {
            // Without a label height the text area has no width and the box sits flush with the
            // right edge.
            rc.left = rc.right = 0;
            x = cell.right - kCheckBoxImageSize;
        }
    } else {
        rc.left = x + kCheckBoxImageSize;
        rc.right = x + cx + 1;
    }
    CheckBoxGeometry::Box& box = g.left;
    if (w >= kCheckBoxImageSize) {
        box.x = x;
        box.y = cell.top;
        box.image = (bChecked ? 1 : 0) + (bDisabled ? 2 : 0);
        box.drawn = true;
        box.text = rc;
        g.button = {x, cell.top, x + kCheckBoxImageSize, cell.top + kCheckBoxImageSize};
    } else {
        // A cell narrower than the box went through the first branch above, so this gives the
        // box's space back to the label and no box is drawn.
        rc.left -= kCheckBoxImageSize;
        box.text = rc;
    }
    return g;
}

// The first line names the current value and the later lines are the items. "B\nA\nB" gives the
// items A, B with B selected. Without a match, ignoring ASCII case, the first line stays as an
// item and nothing is selected.
void ComboModel::Initialize(const std::string& text) {
    m_arrItems.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        m_arrItems.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    const std::string first = m_arrItems.front();
    m_nCurSel = -1;
    for (std::size_t i = 1; i < m_arrItems.size(); ++i) {
        if (support::EqualsIgnoringAsciiCase(m_arrItems[i], first)) {
            m_arrItems.erase(m_arrItems.begin());
            // Removing the first line moved the match down by one.
            m_nCurSel = int(i) - 1;
            break;
        }
    }
    syncText();
}

void ComboModel::syncText() { m_strText = m_nCurSel >= 0 ? m_arrItems[std::size_t(m_nCurSel)] : std::string(); }

bool ComboModel::SetCurSel(int n) {
    if (n < 0 || n >= Count()) return false;
    m_nCurSel = n;
    syncText();
    return true;
}

bool ComboModel::InsertString(int n, const std::string& s) {
    if (n < 0 || n > Count()) return false;
    m_arrItems.insert(m_arrItems.begin() + n, s);
    // Keeps the same item selected: with 2 selected, an insert at 2 makes it 3. No selection, -1,
    // is never shifted.
    if (n <= m_nCurSel) ++m_nCurSel;
    return true;
}

bool ComboModel::DeleteString(int n) {
    if (n < 0 || n >= Count()) return false;
    if (n == m_nCurSel) {
        // Deleting the selected item leaves no selection rather than moving to a neighbour.
        m_nCurSel = -1;
        m_strText.clear();
    } else if (n < m_nCurSel) {
        --m_nCurSel;
    }
    m_arrItems.erase(m_arrItems.begin() + n);
    return true;
}

void ComboModel::SelectFromPopup(int n) { SetCurSel(n); }

void PopupListModel::SetCount(int n) {
    m_nCount = n < 0 ? 0 : n;
    m_nPos = 0;
}

int PopupListModel::SetPos(int p) {
    // std::clamp requires that MaxPos() is not below 0.
    m_nPos = std::clamp(p, 0, MaxPos());
    return m_nPos;
}

// Call it after SetCount, which resets the position. With 5 visible rows, item 7 gets highlight 4
// and position 3, the last visible row.
void PopupListModel::SyncToSelection(int s) {
    if (s >= m_nMaxVisible) {
        m_nHighlight = m_nMaxVisible - 1;
        SetPos(s - m_nMaxVisible + 1);
    } else {
        m_nHighlight = s;
        SetPos(0);
    }
}

// Arrow and page keys first move the highlight within the visible rows and scroll only once it is
// at the edge. Home and End only scroll.
void PopupListModel::KeyDown(Key key) {
    int pos = m_nPos;
    const int last = VisibleRows() - 1;
    switch (key) {
        case kPageUp:
            if (m_nHighlight != 0) m_nHighlight = 0;
            else pos -= m_nMaxVisible;
            break;
        case kPageDown:
            if (m_nHighlight < last) m_nHighlight = last;
            else pos += m_nMaxVisible;
            break;
        // Negative for a list shorter than the window; SetPos turns that into 0.
        case kEnd: pos = m_nCount - m_nMaxVisible; break;
        case kHome: pos = 0; break;
        case kUp:
            if (m_nHighlight != 0) --m_nHighlight;
            else pos -= 1;
            break;
        case kDown:
            if (m_nHighlight < last) ++m_nHighlight;
            else pos += 1;
            break;
    }
    SetPos(pos);
}

void PopupListModel::VScroll(ScrollCode code, int trackPos) {
    const int old = m_nPos;
    int p = old;
    switch (code) {
        case kLineUp: p -= 1; break;
        case kLineDown: p += 1; break;
        case kPageUpCode: p -= m_nMaxVisible; break;
        case kPageDownCode: p += m_nMaxVisible; break;
        case kThumbTrack: p = trackPos; break;
        default: break;
    }
    SetPos(p);
    // The highlight stays on the same item.
    m_nHighlight += old - m_nPos;
}

void PopupListModel::Wheel(int zDelta) {
    const int p = m_nPos + (zDelta > 0 ? -1 : zDelta < 0 ? 1 : 0);
    const int old = m_nPos;
    // At either end SetPos returns a clamped position that differs from p, and the highlight
    // stays. One notch up, 120, from position 3 gives position 2 and a highlight one row lower, on
    // the same item.
    if (SetPos(p) == p && p != old) m_nHighlight += zDelta / 120;
}

// Returns true only if the highlight changed.
bool PopupListModel::HoverRow(int row) {
    if (row < 0 || row >= VisibleRows() || row == m_nHighlight) return false;
    m_nHighlight = row;
    return true;
}

CellRect PopupRect(const CellRect& cell, int nCount, int nMaxVisible, int rowHeight, int borderHeight, int thumbHeight,
                   bool bBelow) {
    const int rows = std::min(nMaxVisible, nCount);
    // Twelve items with at most 8 visible, rows of 20 and a border of 1 give 8 * 20 + 2 = 162; an
    // empty list gets the thumb height.
    const int h = nCount == 0 ? thumbHeight : rows * rowHeight + 2 * borderHeight;
    CellRect rc = cell;
    if (bBelow) {
        rc.top = cell.bottom;
        rc.bottom = rc.top + h;
    } else {
        rc.bottom = cell.top;
        rc.top = rc.bottom - h;
    }
    return rc;
}

}  // namespace zt::settings
