#pragma once
// The ordered set of 32-bit cell keys of the settings list: row in the high 16 bits, column in the low 16 bits,
// so ascending order walks the cells row by row.
#include <cstdint>
#include <set>

namespace zt::support {

constexpr std::uint32_t kNoKey = 0xFFFFFFFF;

constexpr std::uint32_t MakeCellKey(std::uint16_t row, std::uint16_t column) {
    return std::uint32_t(row) << 16 | column;
}

class CDwordSet : public std::set<std::uint32_t> {
  public:
    using std::set<std::uint32_t>::set;

    // The key after the given one; kNoKey when it is the last, not in the set, or the set is empty.
    std::uint32_t GetNext(std::uint32_t key) const;
    // The key before the given one (kNoKey for the first). A key not in the set gives the largest key, so a
    // backward search from outside the set starts at the end.
    std::uint32_t GetPrev(std::uint32_t key) const;
    // Renumbers the keys for a row inserted (insert true) or deleted at the given row; rows count in 16 bits.
    void ShiftRows(std::uint32_t row, bool insert);
    void ShiftColumns(std::uint32_t column, bool insert);
};

}  // namespace zt::support
