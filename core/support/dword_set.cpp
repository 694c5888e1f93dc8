/*
 * Steps through the ordered cell keys and renumbers them when a row or column comes or goes; both
 * axes share one routine and differ only in the shift, 16 or 0.
 */
#include "core/support/dword_set.h"

namespace zt::support {

std::uint32_t CDwordSet::GetNext(std::uint32_t key) const {
    auto it = find(key);
    if (it == end() || ++it == end()) return kNoKey;
    return *it;
}

std::uint32_t CDwordSet::GetPrev(std::uint32_t key) const {
    if (empty()) return kNoKey;
    auto it = find(key);
    if (it == end()) return *rbegin();
    if (it == begin()) return kNoKey;
    return *--it;
}

namespace {

// Shifts the 16-bit field at bit offset shift of every key.
void shiftField(CDwordSet& set, std::uint32_t at, bool insert, int shift) {
    const std::uint16_t pos = static_cast<std::uint16_t>(at);
    const std::uint32_t mask = 0xFFFFu << shift;
    // Keys in a std::set cannot be changed in place, so the renumbered ones go into a second set
    // that is then swapped in.
    CDwordSet shifted;
    for (std::uint32_t key : set) {
        const std::uint16_t field = static_cast<std::uint16_t>(key >> shift);
        if (field < pos) {
            shifted.insert(key);
        } else if (insert) {
            shifted.insert((key & ~mask) | std::uint32_t(std::uint16_t(field + 1)) << shift);
        } else if (field > pos) {
            // Deleting row 2 turns 0x00030001 into 0x00020001; a key in row 2 itself matches no
            // branch and is dropped.
            shifted.insert((key & ~mask) | std::uint32_t(std::uint16_t(field - 1)) << shift);
        }
    }
    set.swap(shifted);
}

}  // namespace

void CDwordSet::ShiftRows(std::uint32_t row, bool insert) { shiftField(*this, row, insert, 16); }
void CDwordSet::ShiftColumns(std::uint32_t column, bool insert) { shiftField(*this, column, insert, 0); }

}  // namespace zt::support
