#pragma once
// The behaviour of the settings list's cells without any drawing: the cell map in key order, Tab navigation over
// it, the check box's "0"/"1" text and its two halves, the combo box's items and selection, and the pop-up list's
// rows and scrolling. The Qt list paints these models and feeds them its input.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/support/dword_set.h"

namespace zt::settings {

using support::CDwordSet;
using support::kNoKey;

constexpr std::uint32_t MakeKey(int nItem, int nSubItem) {
    return std::uint32_t(std::uint16_t(nItem)) << 16 | std::uint16_t(nSubItem);
}
constexpr int KeyRow(std::uint32_t key) { return int(key >> 16); }
constexpr int KeyColumn(std::uint32_t key) { return int(key & 0xFFFF); }

// A rectangle in list client coordinates; right and bottom lie outside it.
struct CellRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CellRect&) const = default;
};

// Cells by place. The map and the ordered key set always hold the same keys; the key set gives the Tab order.
template <class Cell>
class CellMap {
  public:
    Cell* Find(std::uint32_t key) const {
        auto it = m_cells.find(key);
        return it == m_cells.end() ? nullptr : it->second.get();
    }
    // Puts a cell at key and hands back the one that was there (the caller deletes it after deactivating it).
    std::unique_ptr<Cell> Put(std::uint32_t key, std::unique_ptr<Cell> cell) {
        std::unique_ptr<Cell> old = Take(key);
        m_cells[key] = std::move(cell);
        m_keys.insert(key);
        return old;
    }
    std::unique_ptr<Cell> Take(std::uint32_t key) {
        auto it = m_cells.find(key);
        if (it == m_cells.end()) return nullptr;
        std::unique_ptr<Cell> cell = std::move(it->second);
        m_cells.erase(it);
        m_keys.erase(key);
        return cell;
    }
    // The key of a cell, or kNoKey.
    std::uint32_t KeyOf(const Cell* cell) const {
        for (const auto& [key, c] : m_cells)
            if (c.get() == cell) return key;
        return kNoKey;
    }
    // Renumbers the places for a row (or column) inserted at n, or deleted at n after its cells were taken.
    void ShiftRows(int n, bool insert) { shift(n, insert, 16); }
    void ShiftColumns(int n, bool insert) { shift(n, insert, 0); }
    const CDwordSet& Keys() const { return m_keys; }
    bool Empty() const { return m_cells.empty(); }
    std::size_t Size() const { return m_cells.size(); }
    template <class Fn>
    void ForEach(Fn fn) const {
        for (const auto& [key, c] : m_cells) fn(key, *c);
    }

  private:
    void shift(int n, bool insert, int bits) {
        std::map<std::uint32_t, std::unique_ptr<Cell>> moved;
        const std::uint32_t mask = 0xFFFFu << bits;
        for (auto& [key, c] : m_cells) {
            const int field = int((key >> bits) & 0xFFFF);
            std::uint32_t to = key;
            if (field >= n) to = (key & ~mask) | std::uint32_t(std::uint16_t(insert ? field + 1 : field - 1)) << bits;
            moved[to] = std::move(c);
        }
        m_cells.swap(moved);
        if (bits == 16) m_keys.ShiftRows(std::uint32_t(n), insert);
        else m_keys.ShiftColumns(std::uint32_t(n), insert);
    }

    std::map<std::uint32_t, std::unique_ptr<Cell>> m_cells;
    CDwordSet m_keys;
};

// The first key at or after k (before k for the previous) whose cell is enabled, walking the key order; k itself
// when it is enabled, and the last key walked when every later one is disabled.
using IsKeyDisabled = std::function<bool(std::uint32_t key)>;
std::uint32_t GetNextEnabledKey(const CDwordSet& keys, std::uint32_t k, const IsKeyDisabled& disabled);
std::uint32_t GetPrevEnabledKey(const CDwordSet& keys, std::uint32_t k, const IsKeyDisabled& disabled);

// Tab and Shift+Tab inside the list: the first Tab enters at the first enabled cell, each further one moves to the
// next enabled cell, and Tab past the last (Shift+Tab before the first) leaves the list. There is no wrap-around.
class TabNavigator {
  public:
    struct Step {
        bool handled = false;  // false: the dialog moves the focus on
        std::uint32_t activate = kNoKey;  // the cell to activate (the active one is deactivated first)
    };
    void OnKeyUp() { m_bKeyReleased = true; }
    // One Tab key-down; activeKey is the active cell's key or kNoKey.
    Step OnTab(const CDwordSet& keys, bool bShift, std::uint32_t activeKey, const IsKeyDisabled& disabled);
    // The first Tab from a row the list holds current without an active cell: enters at the first enabled cell at
    // or after fromKey (Shift+Tab: the last one at or before it), and the Tabs that follow move on from there.
    Step EnterAt(const CDwordSet& keys, bool bShift, std::uint32_t fromKey, const IsKeyDisabled& disabled);
    // Navigation is over (the focus left the list).
    void Reset() { m_bNavigating = false; }
    bool Navigating() const { return m_bNavigating; }

  private:
    bool m_bNavigating = false;
    bool m_bKeyReleased = false;
};

// Check box: the first character is the state ('1' ticked), the rest the label of the single form.
std::string NormalizeCheckText(const std::string& text);
bool GetCheck(const std::string& text);
void SetCheck(std::string& text, bool bChecked);
std::string CheckLabel(const std::string& text);

constexpr int kCheckBoxImageSize = 20;

// Where a check box draws: one box per half in the two-label form, one box in the single form.
struct CheckBoxGeometry {
    struct Box {
        int x = 0, y = 0;
        int image = 0;  // 0 empty, 1 ticked, +2 disabled
        CellRect text;  // where its label goes
        bool drawn = false;
    };
    Box left, right;  // the single form uses left only
    CellRect button;  // the clickable rectangle; empty when nothing can be clicked
};
// On the settings list the left half ("Enable") is ticked while the state is '0', and the clickable half is the
// one that is not ticked.
CheckBoxGeometry TwoLabelGeometry(const CellRect& cell, bool bChecked, bool bDisabled);
// labelWidth and labelHeight measure the label in the cell's font; alignment 0x20 centred, 0x10 right, else left.
CheckBoxGeometry SingleFormGeometry(const CellRect& cell, bool bChecked, bool bDisabled, int labelWidth,
                                    int labelHeight, std::uint32_t alignStyle);

// Combo box: items and selection; the text is the selected item, or empty without a selection.
class ComboModel {
  public:
    // The first line is the current value, the following lines the items ("\n" between lines). When an item
    // equals the first line (ignoring case) that line is dropped and the item selected; otherwise the first line
    // stays as item 0 and nothing is selected.
    void Initialize(const std::string& text);
    bool SetCurSel(int n);
    int GetCurSel() const { return m_nCurSel; }
    bool InsertString(int n, const std::string& s);
    bool DeleteString(int n);
    // The pop-up's choice: an index outside the items changes nothing.
    void SelectFromPopup(int n);
    const std::vector<std::string>& Items() const { return m_arrItems; }
    int Count() const { return int(m_arrItems.size()); }
    const std::string& Text() const { return m_strText; }

  private:
    void syncText();
    std::vector<std::string> m_arrItems;
    int m_nCurSel = 0;
    std::string m_strText;
};

// The pop-up list of a combo box: which item is in the top row (pos), which row is highlighted, and how keys,
// the scroll bar and the wheel move them. pos stays within 0..count - maxVisible.
class PopupListModel {
  public:
    enum Key { kPageUp, kPageDown, kEnd, kHome, kUp, kDown };
    enum ScrollCode {
        kLineUp,
        kLineDown,
        kPageUpCode,
        kPageDownCode,
        kThumbTrack,
        kThumbPosition,
        kEndScroll,
        kTop,
        kBottom
    };

    explicit PopupListModel(int nMaxVisible = 6) : m_nMaxVisible(nMaxVisible) {}
    void SetCount(int n);  // the scroll range follows the item count; pos goes back to 0
    int Count() const { return m_nCount; }
    int MaxVisible() const { return m_nMaxVisible; }
    int VisibleRows() const { return m_nCount < m_nMaxVisible ? m_nCount : m_nMaxVisible; }
    bool NeedsScrollBar() const { return m_nMaxVisible < m_nCount; }
    int Pos() const { return m_nPos; }
    int Highlight() const { return m_nHighlight; }
    // The highlighted row counts from the top row and may leave the visible rows while scrolling.
    bool IsHighlighted(int row) const { return row == m_nHighlight; }
    int MaxPos() const { return m_nCount > m_nMaxVisible ? m_nCount - m_nMaxVisible : 0; }
    // Returns the position actually taken.
    int SetPos(int p);
    // Opens on the selection: the highlight at the selection, the list scrolled so that it shows.
    void SyncToSelection(int nCurSel);
    // The item a click or Enter chooses (may lie outside the items: then nothing is chosen).
    int Chosen() const { return m_nPos + m_nHighlight; }
    void KeyDown(Key key);
    void VScroll(ScrollCode code, int trackPos);
    void Wheel(int zDelta);
    // Mouse over row r: true when the highlight moved.
    bool HoverRow(int row);

  private:
    int m_nMaxVisible;
    int m_nCount = 0;
    int m_nPos = 0;
    int m_nHighlight = 0;
};

// Pop-up placement: the rectangle below (or above) the cell, rows items high plus the border; a pop-up without
// items is one thumb high.
CellRect PopupRect(const CellRect& cell, int nCount, int nMaxVisible, int rowHeight, int borderHeight, int thumbHeight,
                   bool bBelow);

}  // namespace zt::settings
