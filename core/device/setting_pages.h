#pragma once
// The settings sub-pages a product offers on the DEVICE SETTING tab, as a list of kinds in the order offered.
#include <array>

#include "core/device/feature_states.h"

namespace zt::device {

// The kinds of settings sub-page. The numbers are the ones the window's state has always held.
enum class SettingPageKind : int { kNone = 0, kBasic = 1, kSpeedDial = 2, kFmRadio = 3 };
using SettingPageKinds = std::array<SettingPageKind, 3>;

// Count, kinds and selected index all 0.
void ClearSettingPages(int& nCount, SettingPageKinds& anKinds, int& nSel);
// Fills the list for a product and its firmware major.minor. Only the kinds the product offers are written; a
// product that offers none gets ClearSettingPages. The selected index is always 0.
void GetSettingPages(int nProductId, int nMajor, int nMinor, int& nCount, SettingPageKinds& anKinds, int& nSel,
                     FmRadioState fmRadioState);

}  // namespace zt::device
