#pragma once
// Small helpers: the rectangle test of the drop-down cells, hexadecimal text, version words, and the mouse-wheel
// accumulator of the text view.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/clock.h"

namespace zt::support {

// Left and top edges belong to the rectangle, right and bottom do not.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

bool PtInRect(const Rect& r, int x, int y);
// Both corners of inner (top-left and bottom-right) inside outer, so a rectangle is not inside itself.
bool IsRectInRect(const Rect& inner, const Rect& outer);

// Upper-case hexadecimal digits after an optional "0x"/"0X"; after "#" six digits RRGGBB give the colour
// reference 0x00BBGGRR. Nothing when there are no digits, more than eight, or any other character.
std::optional<std::uint32_t> HexToInt(std::string_view text);

// a in bits 0-7, b in bits 8-11, c from bit 12 up; the arguments are not masked.
std::uint32_t MakeVersionWord(std::uint32_t a, std::uint32_t b, std::uint32_t c);
void SplitVersionWord(std::uint32_t word, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c);

constexpr int kWheelDelta = 120;  // one notch of a mouse wheel

// What the desktop says about wheel scrolling. An unknown value counts as 3 lines or characters per notch.
struct WheelSystemSettings {
    std::optional<std::uint32_t> linesPerNotch;
    std::optional<std::uint32_t> charsPerNotch;
    std::uint32_t doubleClickTimeMs = 500;
};

// Turns wheel deltas into whole lines, keeping the remainder of fine-grained wheels between messages. The window
// that lays out scrolling views owns one and hands it to each of them: turning the wheel over another of those
// views, reversing it, or pausing longer than twice the double-click time (on the clock handed in) starts afresh.
class WheelAccumulator {
  public:
    explicit WheelAccumulator(platform::IClock& clock) : clock_(clock) {}

    // Lines (vertical, negative when the wheel turns away from the user) or characters (horizontal) to scroll.
    // A page of 0 counts as 1; no more than a page scrolls per message.
    int Accumulate(const void* window, int delta, std::uint32_t pageSize, bool vertical,
                   const WheelSystemSettings& system);

  private:
    platform::IClock& clock_;
    std::mutex mutex_;
    bool haveWindow_ = false;
    const void* window_ = nullptr;
    long long remainder_[2] = {0, 0};
    long long lastTickMs_[2] = {0, 0};
};

}  // namespace zt::support
