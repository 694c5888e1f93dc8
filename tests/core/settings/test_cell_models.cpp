/*
 * Pins down the data models under the settings list: packed cell keys, a map that stores values by
 * key, Tab movement over a key set, check and combo cell text, cell geometry and the scrolling
 * popup. A key holds the row above the column, so a sorted key set is already in reading order,
 * and both the map's key list and the navigator's steps rest on that. The navigator keeps state
 * between calls: a key-up separates presses, and leaving at an end stops navigation. The popup
 * keeps a scroll position and a highlight whose sum is the chosen item.
 */
#include <gtest/gtest.h>

#include "core/settings/cell_models.h"

using namespace zt::settings;

TEST(CellKey, RowHighColumnLow) {
    // The row goes into the upper 16 bits and the column into the lower, so (2, 1) packs to
    // 0x00020001 and compares above (1, 2), which is 0x00010002.
    EXPECT_EQ(MakeKey(2, 1), 0x00020001u);
    EXPECT_LT(MakeKey(1, 2), MakeKey(2, 1));
    EXPECT_EQ(KeyRow(MakeKey(7, 3)), 7);
    EXPECT_EQ(KeyColumn(MakeKey(7, 3)), 3);
}

TEST(CellMap, PutReplacesAndShiftsFollowTheKeys) {
    CellMap<int> map;
    EXPECT_EQ(map.Put(MakeKey(0, 2), std::make_unique<int>(1)), nullptr);
    map.Put(MakeKey(1, 2), std::make_unique<int>(2));
    // Put returns the value it displaced; the size stays at 2 because the key was already there.
    auto old = map.Put(MakeKey(0, 2), std::make_unique<int>(3));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(*old, 1);
    EXPECT_EQ(map.Size(), 2u);
    // A row inserted at 1 moves row 1 down; row 0 stays.
    map.ShiftRows(1, true);
    EXPECT_EQ(*map.Find(MakeKey(0, 2)), 3);
    EXPECT_EQ(map.Find(MakeKey(1, 2)), nullptr);
    EXPECT_EQ(*map.Find(MakeKey(2, 2)), 2);
    EXPECT_EQ(map.Keys(), (CDwordSet{MakeKey(0, 2), MakeKey(2, 2)}));
    // A column inserted at 0 moves every cell right.
    map.ShiftColumns(0, true);
    EXPECT_EQ(map.Keys(), (CDwordSet{MakeKey(0, 3), MakeKey(2, 3)}));
    // Deleting row 0 after taking its cells.
    map.Take(MakeKey(0, 3));
    // With (0, 3) taken out, closing row 0 moves (2, 3) up to (1, 3) together with its value.
    map.ShiftRows(0, false);
    EXPECT_EQ(map.Keys(), (CDwordSet{MakeKey(1, 3)}));
    EXPECT_EQ(*map.Find(MakeKey(1, 3)), 2);
}

namespace {
// Two rows of an information button (column 0) and a value cell (column 2).
CDwordSet fourCells() { return {MakeKey(0, 0), MakeKey(0, 2), MakeKey(1, 0), MakeKey(1, 2)}; }
}  // namespace

TEST(TabNavigator, WalksTheKeyOrderSkippingDisabledCellsAndLeavesAtTheEnds) {
    const CDwordSet keys = fourCells();
    const std::set<std::uint32_t> disabledKeys{MakeKey(0, 2)};
    auto disabled = [&](std::uint32_t k) { return disabledKeys.count(k) > 0; };
    TabNavigator nav;
    std::uint32_t active = kNoKey;
    // A key-up comes first, so each call counts as a new press. active moves on a handled step
    // only, so it still names (1, 2) after the key has left the list.
    auto tab = [&](bool shift) {
        nav.OnKeyUp();
        auto step = nav.OnTab(keys, shift, active, disabled);
        if (step.handled) active = step.activate;
        return step;
    };
    EXPECT_EQ(tab(false).activate, MakeKey(0, 0));
    EXPECT_EQ(tab(false).activate, MakeKey(1, 0));  // (0, 2) is disabled
    EXPECT_EQ(tab(false).activate, MakeKey(1, 2));
    EXPECT_FALSE(tab(false).handled);  // past the last cell: the dialog moves on
    // Leaving ends navigation. The Shift+Tab that follows therefore enters at (1, 2) afresh,
    // although active names that cell already; a step back from it would give (1, 0).
    EXPECT_FALSE(nav.Navigating());
    // Shift+Tab enters at the last cell and walks back.
    EXPECT_EQ(tab(true).activate, MakeKey(1, 2));
    EXPECT_EQ(tab(true).activate, MakeKey(1, 0));
    EXPECT_EQ(tab(true).activate, MakeKey(0, 0));
    EXPECT_FALSE(tab(true).handled);
}

TEST(TabNavigator, LeavesWhenEveryLaterCellIsDisabledAndIgnoresAnEmptyList) {
    const CDwordSet keys = fourCells();
    // Column 2 and row 1 are both disabled, which leaves (0, 0) as the one enabled cell of the
    // four.
    auto disabled = [](std::uint32_t k) { return KeyColumn(k) == 2 || KeyRow(k) == 1; };
    TabNavigator nav;
    nav.OnKeyUp();
    auto first = nav.OnTab(keys, false, kNoKey, disabled);
    ASSERT_TRUE(first.handled);
    nav.OnKeyUp();
    EXPECT_FALSE(nav.OnTab(keys, false, first.activate, disabled).handled);
    nav.OnKeyUp();
    EXPECT_FALSE(nav.OnTab({}, false, kNoKey, disabled).handled);
}

TEST(TabNavigator, AutoRepeatMovesOnFromTheActiveCell) {
    const CDwordSet keys = fourCells();
    auto none = [](std::uint32_t) { return false; };
    TabNavigator nav;
    nav.OnKeyUp();
    auto a = nav.OnTab(keys, false, kNoKey, none);
    auto b = nav.OnTab(keys, false, a.activate, none);  // no key-up between: repeat
    auto c = nav.OnTab(keys, false, b.activate, none);
    EXPECT_EQ(b.activate, MakeKey(0, 2));
    EXPECT_EQ(c.activate, MakeKey(1, 0));
}

TEST(CheckBox, TextStateAndLabel) {
    struct {
        const char* in;
        const char* normal;
        bool checked;
        const char* label;
    } cases[] = {
        {"", "0", false, ""}, {"Enable", "0Enable", false, "Enable"}, {"1", "1", true, ""}, {"0", "0", false, ""}};
    for (const auto& c : cases) {
        // A text without a leading state digit gets a 0 in front, and the label is what follows
        // the digit.
        const std::string t = NormalizeCheckText(c.in);
        EXPECT_EQ(t, c.normal);
        EXPECT_EQ(GetCheck(t), c.checked);
        EXPECT_EQ(CheckLabel(t), c.label);
    }
    std::string t = "0Enable";
    SetCheck(t, true);
    EXPECT_EQ(t, "1Enable");
}

TEST(CheckBox, TwoLabelFormTicksLeftWhileZeroAndClicksTheOtherHalf) {
    // The cell is 170 wide, so its halves meet at 340 + 85 = 425. While the state is zero the left
    // label is ticked and the button covers the right half, the one a click would switch to.
    const CellRect cell{340, 27, 510, 54};
    auto off = TwoLabelGeometry(cell, false, false);
    EXPECT_EQ(off.left.image, 1);
    EXPECT_EQ(off.right.image, 0);
    EXPECT_EQ(off.button, (CellRect{425, 27, 510, 54}));
    EXPECT_EQ(off.left.x, 340);
    EXPECT_EQ(off.left.y, 28);
    EXPECT_EQ(off.left.text, (CellRect{360, 30, 425, 54}));
    // The third argument raises both image numbers by 2: 0 for unticked and 1 for ticked become 2
    // and 3.
    auto on = TwoLabelGeometry(cell, true, true);
    EXPECT_EQ(on.button, (CellRect{340, 27, 425, 54}));
    EXPECT_EQ(on.left.image, 2);
    EXPECT_EQ(on.right.image, 3);
}

TEST(CheckBox, SingleForm) {
    // A 20 px box centred in 170 px starts at (170 - 20) / 2 = 75.
    auto g = SingleFormGeometry({0, 0, 170, 27}, false, false, 0, 0, 0x20);
    EXPECT_EQ(g.left.x, 75);
    EXPECT_EQ(g.button, (CellRect{75, 0, 95, 20}));
    // 19 px cannot hold the 20 px box, so nothing is drawn and the button is empty.
    auto narrow = SingleFormGeometry({0, 0, 19, 27}, true, false, 0, 0, 0x20);
    EXPECT_FALSE(narrow.left.drawn);
    EXPECT_TRUE(narrow.button.IsEmpty());
    // The right and bottom edges are outside.
    EXPECT_FALSE(g.button.Contains(95, 5));
    EXPECT_FALSE(g.button.Contains(80, 20));
    EXPECT_TRUE(g.button.Contains(75, 0));
}

TEST(ComboModel, InitializeSelectsTheFirstLineAmongTheItems) {
    // The first line names the selection when it matches a later line, ignoring case, and is then
    // left out of the items. Otherwise it is an item itself and nothing is selected. A trailing
    // newline adds an empty last item.
    struct {
        const char* text;
        std::vector<std::string> items;
        int sel;
        const char* shown;
    } cases[] = {
        {"Medium\nLow\nMedium\nHigh", {"Low", "Medium", "High"}, 1, "Medium"},
        {"medium\nLow\nMedium\nHigh", {"Low", "Medium", "High"}, 1, "Medium"},
        {"High\nLow\nMedium", {"High", "Low", "Medium"}, -1, ""},
        {"Low", {"Low"}, -1, ""},
        {"", {""}, -1, ""},
        {"a\nb\n", {"a", "b", ""}, -1, ""},
    };
    for (const auto& c : cases) {
        ComboModel m;
        m.Initialize(c.text);
        EXPECT_EQ(m.Items(), c.items) << c.text;
        EXPECT_EQ(m.GetCurSel(), c.sel) << c.text;
        EXPECT_EQ(m.Text(), c.shown) << c.text;
    }
}

TEST(ComboModel, SelectionFollowsInsertAndDelete) {
    ComboModel m;
    // x matches no later line, so it stays as item 0 and Medium has index 2 of 0 to 3.
    m.Initialize("x\nLow\nMedium\nHigh");
    EXPECT_FALSE(m.SetCurSel(4));
    EXPECT_TRUE(m.SetCurSel(2));
    EXPECT_EQ(m.Text(), "Medium");
    EXPECT_FALSE(m.SetCurSel(5));
    EXPECT_EQ(m.GetCurSel(), 2);
    EXPECT_TRUE(m.InsertString(0, "First"));
    EXPECT_EQ(m.GetCurSel(), 3);
    EXPECT_EQ(m.Text(), "Medium");
    EXPECT_TRUE(m.DeleteString(1));
    EXPECT_EQ(m.GetCurSel(), 2);
    EXPECT_EQ(m.Text(), "Medium");
    // Index 2 is now the selected item itself, so the selection goes with it.
    EXPECT_TRUE(m.DeleteString(2));
    EXPECT_EQ(m.GetCurSel(), -1);
    EXPECT_EQ(m.Text(), "");
    m.SelectFromPopup(9);  // outside: nothing changes
    EXPECT_EQ(m.GetCurSel(), -1);
}

TEST(PopupList, ThreeItemsNoScrollBar) {
    PopupListModel p(6);
    p.SetCount(3);
    EXPECT_FALSE(p.NeedsScrollBar());
    EXPECT_EQ(p.VisibleRows(), 3);
    p.SyncToSelection(0);
    // Five steps over three items: the highlight stops on the last one.
    for (int i = 0; i < 5; ++i) p.KeyDown(PopupListModel::kDown);
    EXPECT_EQ(p.Highlight(), 2);
    EXPECT_EQ(p.Pos(), 0);
    p.SyncToSelection(0);
    p.KeyDown(PopupListModel::kPageDown);
    EXPECT_EQ(p.Highlight(), 2);
}

TEST(PopupList, TenItemsScrollAndChoose) {
    PopupListModel p(6);
    p.SetCount(10);
    EXPECT_TRUE(p.NeedsScrollBar());
    // Six rows show ten items, so the position ends at 4. Item 8 appears in the last row: 3 + 5 =
    // 8.
    p.SyncToSelection(8);
    EXPECT_EQ(p.Pos(), 3);
    EXPECT_EQ(p.Highlight(), 5);
    EXPECT_EQ(p.Chosen(), 8);
    // Home and End move the scroll position; the highlight keeps its row, so another item is
    // chosen.
    p.KeyDown(PopupListModel::kHome);
    EXPECT_EQ(p.Pos(), 0);
    EXPECT_EQ(p.Highlight(), 5);
    p.KeyDown(PopupListModel::kEnd);
    EXPECT_EQ(p.Pos(), 4);
    EXPECT_EQ(p.Highlight(), 5);
    // A wheel turn toward the user at the last position changes nothing.
    p.Wheel(-120);
    EXPECT_EQ(p.Pos(), 4);
    EXPECT_EQ(p.Highlight(), 5);
    // The highlight stays on its item while the scroll bar moves.
    p.SetPos(0);
    p.SyncToSelection(2);
    // The highlight is a row within the view. It drops from 2 to 1 as the position rises to 1, and
    // the sum stays 2.
    p.VScroll(PopupListModel::kLineDown, 0);
    EXPECT_EQ(p.Pos(), 1);
    EXPECT_EQ(p.Highlight(), 1);
    EXPECT_EQ(p.Chosen(), 2);
    p.VScroll(PopupListModel::kPageDownCode, 0);
    EXPECT_EQ(p.Pos(), 4);
    EXPECT_EQ(p.Highlight(), -2);  // off the visible rows, still the same item
    EXPECT_EQ(p.Chosen(), 2);
    p.Wheel(120);
    EXPECT_EQ(p.Pos(), 3);
    EXPECT_EQ(p.Highlight(), -1);
}

TEST(PopupList, NoSelectionChoosesNothing) {
    PopupListModel p(6);
    p.SetCount(3);
    p.SyncToSelection(-1);
    EXPECT_EQ(p.Chosen(), -1);
    // HoverRow reports a change, so the same row again, or a row past the items, gives false.
    EXPECT_TRUE(p.HoverRow(1));
    EXPECT_FALSE(p.HoverRow(1));
    EXPECT_FALSE(p.HoverRow(3));
    EXPECT_EQ(p.Chosen(), 1);
}

TEST(PopupList, Placement) {
    const CellRect cell{340, 54, 510, 81};
    // The height is visible rows times 15 plus a 1 px border at both ends: 6 * 15 + 2 = 92 for ten
    // items, 2 * 15 + 2 = 32 for two. An empty list takes 17. The last argument puts the popup
    // below the cell or above it.
    EXPECT_EQ(PopupRect(cell, 10, 6, 15, 1, 17, true), (CellRect{340, 81, 510, 81 + 92}));
    EXPECT_EQ(PopupRect(cell, 0, 6, 15, 1, 17, true), (CellRect{340, 81, 510, 98}));
    EXPECT_EQ(PopupRect(cell, 2, 6, 15, 1, 17, false), (CellRect{340, 54 - 32, 510, 54}));
}

TEST(TabNavigator, EntersAtTheCurrentRowAndMovesOnFromThere) {
    const CDwordSet keys = {MakeKey(0, 0), MakeKey(0, 2), MakeKey(1, 0), MakeKey(1, 2), MakeKey(2, 2)};
    auto disabled = [](std::uint32_t k) { return k == MakeKey(1, 0); };
    TabNavigator nav;
    // Tab from row 1: its first enabled cell; the next Tab moves on from there, not from the list's first cell.
    auto entered = nav.EnterAt(keys, false, MakeKey(1, 0), disabled);
    ASSERT_TRUE(entered.handled);
    EXPECT_EQ(entered.activate, MakeKey(1, 2));
    nav.OnKeyUp();
    EXPECT_EQ(nav.OnTab(keys, false, entered.activate, disabled).activate, MakeKey(2, 2));
    // Shift+Tab from row 1: the last enabled cell at or before the row's last column.
    EXPECT_EQ(nav.EnterAt(keys, true, MakeKey(1, 0xFFFF), disabled).activate, MakeKey(1, 2));
    // Going back from (1, 1) meets (1, 0), which is disabled, and then (0, 2).
    EXPECT_EQ(nav.EnterAt(keys, true, MakeKey(1, 1), disabled).activate, MakeKey(0, 2));
    // Nothing enabled on the way: the key leaves the list.
    EXPECT_FALSE(nav.EnterAt(keys, false, MakeKey(3, 0), disabled).handled);
    EXPECT_FALSE(nav.Navigating());
}
