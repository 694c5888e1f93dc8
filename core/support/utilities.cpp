/*
 * The rectangle, hexadecimal and version-word helpers are pure functions; the wheel accumulator
 * alone keeps state between calls. It turns each wheel delta into whole lines or characters and
 * carries the rest to the next call, with one remainder per direction, under its mutex.
 */
#include "core/support/utilities.h"

namespace zt::support {

bool PtInRect(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool IsRectInRect(const Rect& inner, const Rect& outer) {
    return PtInRect(outer, inner.left, inner.top) && PtInRect(outer, inner.right, inner.bottom);
}

std::optional<std::uint32_t> HexToInt(std::string_view text) {
    bool colour = false;
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
    } else if (!text.empty() && text[0] == '#') {
        text.remove_prefix(1);
        colour = true;
    }
    // Eight digits fill the 32 bits exactly, so the shifts below lose nothing.
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : text) {
        std::uint32_t digit;
        if (ch >= '0' && ch <= '9') digit = std::uint32_t(ch - '0');
        else if (ch >= 'A' && ch <= 'F') digit = std::uint32_t(ch - 'A' + 10);
        else return std::nullopt;
        value = value << 4 | digit;
    }
    // Swaps red and blue: "#112233" is read as 0x112233 and returned as 0x332211.
    if (colour) value = (value & 0xFF00FF00u) | (value & 0xFF) << 16 | (value >> 16 & 0xFF);
    return value;
}

// a = 5, b = 2, c = 1 gives 0x1205; a b of 16 or more would spill into the bits of c.
std::uint32_t MakeVersionWord(std::uint32_t a, std::uint32_t b, std::uint32_t c) { return ((c << 4 | b) << 8) | a; }

void SplitVersionWord(std::uint32_t word, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    a = word & 0xFF;
    b = word >> 8 & 0xF;
    c = word >> 12;
}

int WheelAccumulator::Accumulate(const void* window, int delta, std::uint32_t pageSize, bool vertical,
                                 const WheelSystemSettings& system) {
    const long long tick =
        std::chrono::duration_cast<std::chrono::milliseconds>(clock_.now().time_since_epoch()).count();
    // A page of 0 would cap perNotch to 0 below and pass for scrolling switched off.
    if (pageSize == 0) pageSize = 1;
    std::uint32_t perNotch = (vertical ? system.linesPerNotch : system.charsPerNotch).value_or(3);
    // "One page per notch" is reported as 0xFFFFFFFF and so lands here as well.
    if (perNotch > pageSize) perNotch = pageSize;
    const int dir = vertical ? 0 : 1;

    std::lock_guard guard(mutex_);
    if (haveWindow_ && window_ == window) {
        const bool paused = tick - lastTickMs_[dir] > 2LL * system.doubleClickTimeMs;
        // A remainder of 0 may also count as reversed, which changes nothing.
        const bool reversed = (remainder_[dir] > 0 && delta < 0) || (remainder_[dir] <= 0 && delta >= 0);
        if (paused || reversed) remainder_[dir] = 0;
    } else {
        haveWindow_ = true;
        window_ = window;
        remainder_[0] = remainder_[1] = 0;
    }
    lastTickMs_[dir] = tick;
    if (perNotch == 0) {  // wheel scrolling switched off: nothing to carry over either
        remainder_[dir] = 0;
        return 0;
    }
    remainder_[dir] += delta;
    // At 3 lines per notch a delta of 50 gives 150 / 120 = 1 line, which uses up 40 and leaves 10;
    // a further 30 makes 40 and gives the next line.
    const long long lines = remainder_[dir] * perNotch / kWheelDelta;
    remainder_[dir] -= lines * kWheelDelta / perNotch;
    return static_cast<int>(vertical ? -lines : lines);
}

}  // namespace zt::support
