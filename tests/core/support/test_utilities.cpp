/*
 * Tests small helpers for rectangles, hex text and packed version numbers, and the accumulator
 * that turns mouse wheel movement into lines to scroll. The first three are plain checks of input
 * against output. The wheel tests send a series of messages through one accumulator, since what
 * matters there is the remainder carried from one message to the next and what makes it lapse.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/support/utilities.h"
#include "sim/virtual_clock.h"

using namespace zt::support;
using namespace std::chrono_literals;

TEST(Utilities, IsRectInRect) {
    // The right and bottom edges do not belong to the outer rectangle, so an inner corner at 99,
    // 49 is inside and one at 100, 50 is not.
    const Rect outer{0, 0, 100, 50};
    struct {
        Rect inner;
        bool inside;
    } cases[] = {
        {{0, 0, 100, 50}, false},  // itself: the bottom-right corner is on the excluded edges
        {{0, 0, 99, 49}, true},  // left and top edges count as inside
        {{10, 10, 20, 20}, true}, {{-1, 0, 10, 10}, false}, {{10, 10, 100, 20}, false}, {{10, 10, 20, 50}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRectInRect(c.inner, outer), c.inside)
            << c.inner.left << ',' << c.inner.top << ',' << c.inner.right << ',' << c.inner.bottom;
}

TEST(Utilities, HexToInt) {
    // With '#' the first pair of digits ends up in the lowest byte, so #FF8000 gives 0x000080FF.
    // Other forms are read as an ordinary number. Lower-case digits, a prefix with nothing after
    // it and more than eight digits give no value.
    struct {
        const char* text;
        std::optional<std::uint32_t> value;
    } cases[] = {
        {"#FF8000", 0x000080FF},
        {"0x1F", 31},
        {"0X1F", 31},
        {"1F", 31},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"0", 0},
        {"1f", std::nullopt},
        {"12G", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"#", std::nullopt},
        {"123456789", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HexToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Utilities, VersionWords) {
    // The first part fills the low 8 bits, the second the next 4, and the third starts at bit 12:
    // 3 << 12 | 2 << 8 | 5 is 0x3205.
    EXPECT_EQ(MakeVersionWord(5, 2, 3), 0x3205u);
    std::uint32_t a, b, c;
    SplitVersionWord(0x3205, a, b, c);
    EXPECT_EQ(a, 5u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);
    // These parts use all 32 bits, 8 + 4 + 20, so a part cut short or running into its neighbour
    // would show.
    SplitVersionWord(MakeVersionWord(0xAB, 0xC, 0x12345), a, b, c);
    EXPECT_EQ(a, 0xABu);
    EXPECT_EQ(b, 0xCu);
    EXPECT_EQ(c, 0x12345u);
}

namespace {

struct WheelStep {
    int delta;
    int expectedLines;
    std::chrono::milliseconds after = 0ms;  // time passed before this message
    // Null stands for the default window that runWheel() supplies.
    const void* window = nullptr;
};

void runWheel(const std::vector<WheelStep>& steps, const WheelSystemSettings& sys, std::uint32_t page = 10,
              bool vertical = true) {
    // In manual mode time moves only through advance(), so a pause of 1000 ms can be told from one
    // of 1001 ms.
    zt::sim::VirtualClock clock(zt::sim::VirtualClock::Mode::Manual);
    // One accumulator serves the whole series, so remainders pass between steps but not between
    // calls of runWheel().
    WheelAccumulator acc(clock);
    static const int windowA = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        clock.advance(steps[i].after);
        const void* w = steps[i].window ? steps[i].window : &windowA;
        EXPECT_EQ(acc.Accumulate(w, steps[i].delta, page, vertical, sys), steps[i].expectedLines) << "message " << i;
    }
}

}  // namespace

TEST(WheelAccumulator, LinesAndRemainders) {
    WheelSystemSettings three{3, 3, 500};
    static const int windowB = 0;
    runWheel({{120, -3}}, three);
    // At three lines a notch, one line takes 120 / 3 = 40. The first 60 gives one line and leaves
    // 20; 20 + 60 = 80 gives two. A positive vertical delta counts as negative lines.
    runWheel({{60, -1}, {60, -2}}, three);
    runWheel({{30, 0}, {-90, 2}, {-10, 0}, {-20, 1}}, three);  // -90 clears 30, leaves -10; -10-20 gives one line
    runWheel({{60, -1}, {60, -1, 1001ms}}, three);  // a pause longer than twice 500 ms forgets 20
    // Exactly twice 500 ms is not yet too long, so the 20 still counts.
    runWheel({{60, -1}, {60, -2, 1000ms}}, three);
    runWheel({{60, -1}, {60, -1, 0ms, &windowB}}, three);  // another window starts afresh
    runWheel({{120, 3}}, three, 10, false);  // horizontal: positive delta scrolls right
    runWheel({{120, -2}}, three, 2);  // at most a page per notch
    runWheel({{120, -1}}, three, 0);  // a page of 0 counts as 1
    runWheel({{120, -3}}, WheelSystemSettings{std::nullopt, std::nullopt, 500});  // unknown setting: 3
    // This value asks for a page per notch, here 10 lines.
    runWheel({{120, -10}}, WheelSystemSettings{0xFFFFFFFF, 3, 500});  // page scrolling
}

TEST(WheelAccumulator, ZeroLinesPerNotchScrollsNothingAndKeepsNothing) {
    WheelSystemSettings off{0, 0, 500};
    runWheel({{120, 0}, {-120, 0}, {60, 0}}, off);

    zt::sim::VirtualClock clock(zt::sim::VirtualClock::Mode::Manual);
    // Driven by hand because runWheel() uses the same settings for all its steps, and here they
    // change in between.
    WheelAccumulator acc(clock);
    int w = 0;
    // If this 60 were remembered, the next one would complete a notch of 120 and give -3 instead
    // of -1.
    EXPECT_EQ(acc.Accumulate(&w, 60, 10, true, off), 0);
    // Switched back on: the 60 seen while off is not carried over.
    EXPECT_EQ(acc.Accumulate(&w, 60, 10, true, WheelSystemSettings{3, 3, 500}), -1);
}
