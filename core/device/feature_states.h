#pragma once
// Whether a recognised device shows two groups of its settings. Recognition reads them from the device; the
// layouts, the settings sub-pages and the restore page choose their rows by them. The numbers are the ones the
// window's state has always held, so that logs and saved test cases keep reading the same.

namespace zt::device {

// The FM radio settings. kUnread: recognition has not asked yet; it counts as shown.
enum class FmRadioState : int { kUnread = 0, kShown = 3, kHidden = 4 };

// The "AS" settings. kUnread: recognition has not asked yet; it counts as shown.
enum class AsState : int { kUnread = 0, kShown = 5, kHidden = 6 };

}  // namespace zt::device
