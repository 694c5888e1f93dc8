#pragma once
// What the FM-radio page knows without its widgets: which products have it and how many presets they keep, the
// band each region allows, the typed-frequency check, the spin's grid correction and wrap-around, and the preset a
// newly ticked box starts at. Frequencies are in units of 10 kHz (9850 = 98.5 MHz); 0 is an empty preset.
#include <array>
#include <string>
#include <string_view>

#include "core/device/device_data.h"

namespace zt::app {

inline constexpr int kFmPresetCount = 10;

// The products whose FM-radio page lays itself out; every other product is handed to the settings page.
bool HasFmRadioPage(int nProductId);
// 6 for the products that keep six presets (presets 7 to 10 hidden), else 10.
int FmPresetCount(int nProductId);
// False for the product whose region is fixed (0x3128): its page shows no region choice.
bool ShowsFmRegionChoice(int nProductId);

// A region the region table holds (0..5). A device may report another value; the page then selects no region,
// keeps the value as it is (it is written back unchanged unless the user picks a region) and judges the presets
// by the Worldwide band, which holds every other region's band, so that no preset is lost to the unknown value.
bool IsKnownFmRegion(int nRegion);
// The band of a known region, the Worldwide band for any other value.
const device::FmBand& FmLookupBand(int nRegion);
// CheckFmFrequency in the band FmLookupBand gives.
int CheckFmPreset(int nRegion, int nFrequency);

// Text typed into a frequency edit as a frequency: leading blanks skipped, an optional sign, digits, and a
// decimal separator ('.' or ',', as a user of a decimal-comma language types it) with more digits; read as
// decimal text into hundredths of a MHz (digits past the second decimal dropped), then rounded to 0.1 MHz, a
// remainder of 5 and more upwards. No exponent is read ("1e2" is 1). Text without a leading number gives 0.
int ParseTypedFmFrequency(std::string_view text);
// A frequency in MHz with one decimal, rounded half up ("98.5" for 9850, "107.9" for 10790).
std::string FormatFmFrequency(int nFrequency);

// The outcome of leaving a frequency edit: the value taken, or the message the user is shown.
struct TypedFmFrequency {
    bool accepted = false;
    int value = 0;  // when accepted
    std::string message;  // when not: the range message with the band in MHz, or the off-grid message
};
TypedFmFrequency CheckTypedFmFrequency(std::string_view text, int nRegion, int nLanguage);

// The spin's range for a region: one unit beyond each end of the band, so that a step past an end can wrap.
struct FmSpinRange {
    int lowest;
    int highest;
};
FmSpinRange GetFmSpinRange(int nRegion);
// How far one arrow click moves the spin (0.1 MHz).
inline constexpr int kFmSpinStep = 10;
// The value a ticked preset takes when its spin moves from nStored to nPosition: off a 0.2 MHz grid it moves on
// by another 0.1 MHz in the same direction, past the band's end it wraps to the other end.
int FmSpinValue(int nRegion, int nStored, int nPosition);
// The value a preset starts at when its box is ticked: that of the nearest ticked preset with a value, searched
// first downwards from i - 1, then upwards from i + 1; the band's lowest frequency when there is none.
int FmTickedPresetStart(const std::array<int, kFmPresetCount>& presets,
                        const std::array<bool, kFmPresetCount>& ticked, int i, int nRegion);
// Empties every preset of the record that the region does not accept; returns how many were emptied.
int ClearFmPresetsInvalidFor(device::CDeviceData& record, int nRegion);

}  // namespace zt::app
