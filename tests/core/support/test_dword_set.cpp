/*
 * Checks an ordered set of 32-bit cell keys, with the row in the high 16 bits and the column in
 * the low 16. Neighbours are looked up by key, and inserting or deleting a row or column renumbers
 * the keys behind it.
 */
#include <gtest/gtest.h>

#include "core/support/dword_set.h"

using namespace zt::support;

namespace {
// Cells (1, 0), (1, 2) and (2, 1), as row and column.
CDwordSet sample() { return {0x00010000, 0x00010002, 0x00020001}; }
}  // namespace

TEST(DwordSet, NextAndPrev) {
    const CDwordSet s = sample();
    struct {
        std::uint32_t key, next, prev;
    } cases[] = {
        {0x00010000, 0x00010002, kNoKey}, {0x00010002, 0x00020001, 0x00010000},
        {0x00020001, kNoKey, 0x00010002}, {0x00030000, kNoKey, 0x00020001},  // not in the set: backwards from the end
        {0x00000000, kNoKey, 0x00020001},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.GetNext(c.key), c.next) << std::hex << c.key;
        EXPECT_EQ(s.GetPrev(c.key), c.prev) << std::hex << c.key;
    }
    const CDwordSet empty;
    EXPECT_EQ(empty.GetNext(0), kNoKey);
    EXPECT_EQ(empty.GetPrev(0), kNoKey);
}

// Deleting drops the cells at the position and moves later ones back by one. Deleting row 1
// removes two cells and turns (2, 1) into (1, 1); deleting column 1 removes (2, 1) and turns (1,
// 2) into (1, 1).
TEST(DwordSet, Shifting) {
    struct {
        bool rows;
        std::uint32_t at;
        bool insert;
        CDwordSet expected;
    } cases[] = {
        {true, 1, true, {0x00020000, 0x00020002, 0x00030001}},
        {true, 1, false, {0x00010001}},
        {true, 2, true, {0x00010000, 0x00010002, 0x00030001}},
        {true, 0x10001, true, {0x00020000, 0x00020002, 0x00030001}},  // only the low 16 bits count
        {false, 1, false, {0x00010000, 0x00010001}},
        {false, 1, true, {0x00010000, 0x00010003, 0x00020002}},
    };
    for (const auto& c : cases) {
        CDwordSet s = sample();
        if (c.rows) s.ShiftRows(c.at, c.insert);
        else s.ShiftColumns(c.at, c.insert);
        EXPECT_EQ(s, c.expected) << (c.rows ? "rows " : "columns ") << c.at << (c.insert ? " insert" : " delete");
    }
}

// The row number has 16 bits, so 0xFFFF + 1 becomes 0 without disturbing the column. Row 5 lies
// before the insertion and stays.
TEST(DwordSet, RowInsertedBeforeLastRowWrapsToZero) {
    CDwordSet s{MakeCellKey(0xFFFF, 3), MakeCellKey(5, 1)};
    s.ShiftRows(0xFFFF, true);
    EXPECT_EQ(s, (CDwordSet{MakeCellKey(0, 3), MakeCellKey(5, 1)}));
}
