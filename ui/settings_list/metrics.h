#pragma once
// The system metrics the settings list is laid out with (pixels), the values of the classic desktop theme the
// list's geometry was designed for.
namespace zt::ui::metrics {

constexpr int kCxVScroll = 17;  // width of a vertical scroll bar and of a drop button
constexpr int kCyVThumb = 17;  // height of a scroll thumb
constexpr int kCxEdge = 2;
constexpr int kCyEdge = 2;
constexpr int kCxDlgFrame = 3;
constexpr int kCyDlgFrame = 3;
constexpr int kCxBorder = 1;
constexpr int kCyBorder = 1;
// Every row of the list: a thumb and five edges, 27 pixels.
constexpr int kItemHeight = kCyVThumb + 5 * kCyEdge;

}  // namespace zt::ui::metrics
