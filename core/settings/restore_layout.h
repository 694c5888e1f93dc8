#pragma once
// What the restore page shows of a settings backup besides its list: the title, the backed-up version and date,
// and six label/value rows that hold, per product and sub-page, a few settings, the FM radio presets or the
// speed-dial numbers; and which of those rows, or the backup list instead, are visible. Both are tables keyed by
// the connected product, with firmware bands of the backed-up version.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/device/device_data.h"
#include "core/device/setting_pages.h"

namespace zt::settings {

inline constexpr int kRestoreRowCount = 6;

// What the page lays out for the current sub-page.
struct RestoreView {
    bool list = false;  // the backup list replaces the rows (shown while a restore is available)
    std::array<bool, kRestoreRowCount> rows{};
    int RowCount() const;
};
RestoreView RestoreViewOf(int nProductId, device::SettingPageKind subPage, const device::CDeviceData& backup);

// Every product whose basic settings the page shows in its list.
std::vector<int> RestoreListProducts();

// The texts of the page's fixed rows. A row text that is not set is left as the page had it.
struct RestoreRowText {
    std::optional<std::string> label;
    std::optional<std::string> value;
};
struct RestoreLabels {
    std::string title;
    std::string versionLabel;
    bool versionLabelCentred = false;  // the label carries the version too (languages are offered)
    std::string versionValue;
    std::string dateLabel;
    std::string dateValue;
    std::array<RestoreRowText, kRestoreRowCount> rows;
    // Rows 0 to 4 show FM radio presets: their labels are left-aligned (else right-aligned).
    bool presetLabels = false;
};

// nLanguageCount: the voice-prompt languages offered for the backed-up firmware. The date is the archive time in
// local time.
RestoreLabels FillRestoreLabels(int nProductId, device::SettingPageKind subPage, const device::CDeviceData& backup,
                                int nLanguageCount, int nLanguage);

// One FM preset as the rows show it: "Empty" for 0 and for a value that is no frequency of the region's band.
std::string FmPresetText(const device::CDeviceData& backup, int nPreset, int nLanguage);

}  // namespace zt::settings
