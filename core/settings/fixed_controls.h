#pragma once
// Page 5 of the older products: fixed Enable/Disable pairs, the radio-transmit gain and the audio-channel time-out
// instead of the settings list. Which products show which form, where each group of controls sits, what a click
// stores and how wide the settings list's columns are, as data the page reads.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/device/device_data.h"

namespace zt::settings {

using device::CDeviceData;

// The groups of fixed controls: a label, its value controls and its information button, placed as one.
enum class FixedGroup : std::uint8_t {
    kVoxPhone,
    kVoxIntercom,
    kEdr,
    kOnboardAudioNote,  // text only
    kPlc,
    kHighQualityA2dp,
    kMicrophoneBoosting,
    kSidetone,
    kMirrowendHush,
    kAutoGainControl,
    kRadioTransmitGain,  // Low, Medium, High
    kAudioChannelTimeout,  // edit with spin and unit
    kRestartNote,  // text and its "..." button
};
inline constexpr int kFixedGroupCount = 13;

// A set of groups, one bit per FixedGroup.
struct GroupSet {
    std::uint32_t bits = 0;
    bool Has(FixedGroup g) const { return (bits >> static_cast<int>(g)) & 1u; }
    GroupSet& Add(FixedGroup g) {
        bits |= 1u << static_cast<int>(g);
        return *this;
    }
    bool operator==(const GroupSet&) const = default;
};

// The Enable/Disable pairs, in the order of the page.
inline constexpr FixedGroup kEnableDisableGroups[] = {
    FixedGroup::kVoxPhone,        FixedGroup::kVoxIntercom,        FixedGroup::kEdr,
    FixedGroup::kPlc,             FixedGroup::kHighQualityA2dp,    FixedGroup::kMicrophoneBoosting,
    FixedGroup::kSidetone,        FixedGroup::kMirrowendHush,      FixedGroup::kAutoGainControl,
};

// A vertical grid over the page: rows of (page height - 2 x margin) / max(rowCount, 8) pixels.
struct RowGrid {
    double rowCount = 8;
    int margin = 0;
    bool operator==(const RowGrid&) const = default;
};

// The top edge, from the top of the page, of a control controlHeight pixels high centred in row (half rows
// allowed) of grid over a page pageHeight pixels high; a control taller than its row starts at the row's top.
int RowTop(const RowGrid& grid, int pageHeight, double row, int controlHeight);

struct GroupPlacement {
    FixedGroup group;
    double row;
};

// The fixed form of one product and firmware range.
struct FixedControlsLayout {
    RowGrid grid;  // DEFAULT and CANCEL go in row 0 of it
    std::vector<GroupPlacement> placements;  // in the order they are placed
    GroupSet checkStates;  // the pairs whose check states are set from the record
    GroupSet visible;  // what the page shows: the groups placed, the restart note, and for 0x5210 gain and time-out
};

// Which form page 5 takes for a product.
enum class PageForm { kFixedControls, kSettingsList, kNone };
PageForm FindPageForm(int productId);

// The products of each form, in ascending order.
std::span<const int> FixedControlProducts();
std::span<const int> SettingsListProducts();

// The fixed form for a product and the firmware the device reported; nullopt for a product without one.
std::optional<FixedControlsLayout> FindFixedControlsLayout(int productId, const CDeviceData& recognized);

// The grid DEFAULT and CANCEL are placed in (row 0) for every product: the fixed form's own grid, a grid of the
// list products that move them, nullopt where they keep their first position.
std::optional<RowGrid> FindButtonGrid(int productId, const CDeviceData& recognized);

// ---- values of the fixed controls ----

// The four products whose VOX, EDR, A2DP and sidetone settings live in basic word 0.
bool KeepsFlagsInWord0(int productId);

// Whether a pair shows "Enable" selected for the record: an on flag while nonzero, an off flag (EDR, Mirrowend
// Hush, Auto Gain Control) while zero; from word 0 for the products above.
bool IsGroupEnabled(const CDeviceData& record, int productId, FixedGroup group);

// What Enable (enable true) or Disable of a pair stores in the record, by product.
void StoreGroupChoice(CDeviceData& record, int productId, FixedGroup group, bool enable);

// The radio-transmit-gain codes of Low, Medium and High, and back: any other code counts as Medium.
int RadioTransmitGainCode(int index);
int MapDeviceType(int code);

inline constexpr int kAudioChannelTimeoutMin = 3;
inline constexpr int kAudioChannelTimeoutMax = 60;
// The seconds of a typed audio-channel time-out: digits only, 3 to 60; nullopt for anything else (empty, letters,
// signs, out of range), which then never reaches the record.
std::optional<int> ParseAudioChannelTimeout(std::string_view text);

// The widths in pixels of the settings list's columns (information button, setting name, value).
struct ListColumnWidths {
    int info, name, value;
    bool operator==(const ListColumnWidths&) const = default;
};
ListColumnWidths FindListColumnWidths(int productId, int language);

}  // namespace zt::settings
