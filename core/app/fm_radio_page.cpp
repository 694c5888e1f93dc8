/*
 * Turns typed text, spin positions and stored presets into frequencies that a region's band
 * accepts. Band lookups and checks go through FmLookupBand and CheckFmPreset, which replace an
 * unknown region by entry 0, so callers may pass a device's value unchecked. Typed text is parsed
 * first and then judged, while a spin position is moved onto a channel. Nothing is kept between
 * calls; ClearFmPresetsInvalidFor alone changes its argument, the record it is given.
 */
#include "core/app/fm_radio_page.h"

#include <algorithm>
#include <cstdint>

#include "core/device/page_write_forms.h"
#include "core/text/localized.h"
#include "core/text/settings_page_texts.h"

namespace zt::app {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HasFmRadioPage(int nProductId) { return device::GetFmWriteForm(nProductId) != device::FmWriteForm::kNone; }
int FmPresetCount(int nProductId) {
    return device::GetFmWriteForm(nProductId) == device::FmWriteForm::kSixPresets ? 6 : kFmPresetCount;
}
bool ShowsFmRegionChoice(int nProductId) { return nProductId != 0x3128; }

bool IsKnownFmRegion(int nRegion) { return nRegion >= 0 && nRegion < device::kFmRegionCount; }

const device::FmBand& FmLookupBand(int nRegion) {
    // The region indexes the table, so the range check must come first: a negative value cast to
    // size_t would read far outside it.
    return device::kFmBands[static_cast<std::size_t>(IsKnownFmRegion(nRegion) ? nRegion : 0)];
}

int CheckFmPreset(int nRegion, int nFrequency) {
    return device::CheckFmFrequency(IsKnownFmRegion(nRegion) ? nRegion : 0, nFrequency);
}

int ParseTypedFmFrequency(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    // Whole MHz, saturated far above every band so that a long run of digits cannot overflow.
    constexpr long kCeiling = 1000000;
    long whole = 0;
    bool digits = false;
    for (; pos < text.size() && isDigit(text[pos]); ++pos) {
        digits = true;
        // The cap is applied after each digit, so the sum never exceeds 10000009 and the final
        // value in hundredths still fits an int.
        whole = std::min(kCeiling, whole * 10 + (text[pos] - '0'));
    }
    long hundredths = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        for (int place = 0; pos < text.size() && isDigit(text[pos]); ++pos, ++place) {
            digits = true;
            // In "98.57" the 5 adds 50 and the 7 adds 7; later digits are consumed but add
            // nothing.
            if (place < 2) hundredths += (text[pos] - '0') * (place == 0 ? 10 : 1);
        }
    }
    if (!digits) return 0;
    long v = whole * 100 + hundredths;
    // 9857 leaves 7 and becomes 9860; 9854 becomes 9850. The sign is applied afterwards, so
    // negative input rounds by magnitude.
    const long r = v % 10;
    v = v - r + (r >= 5 ? 10 : 0);
    return static_cast<int>(negative ? -v : v);
}

std::string FormatFmFrequency(int nFrequency) {
    const bool negative = nFrequency < 0;
    const long magnitude = negative ? -static_cast<long>(nFrequency) : nFrequency;
    // Works in tenths of a MHz: 9850 gives 985, split into 98 and 5.
    const long tenths = (magnitude + 5) / 10;
    std::string text = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return negative ? "-" + text : text;
}

TypedFmFrequency CheckTypedFmFrequency(std::string_view text, int nRegion, int nLanguage) {
    TypedFmFrequency result;
    const int v = ParseTypedFmFrequency(text);
    switch (CheckFmPreset(nRegion, v)) {
        case device::kFmFrequencyValid:
            result.accepted = true;
            result.value = v;
            break;
        case device::kFmFrequencyOffRaster: result.message = text::GetTextFmInvalid(nLanguage); break;
        default: {
            const device::FmBand& band = FmLookupBand(nRegion);
            result.message = text::FillPlaceholders(text::GetTextFmRangeError(nLanguage),
                                                    {FormatFmFrequency(band.lowest), FormatFmFrequency(band.highest)});
            break;
        }
    }
    return result;
}

FmSpinRange GetFmSpinRange(int nRegion) {
    const device::FmBand& band = FmLookupBand(nRegion);
    return {band.lowest - 1, band.highest + 1};
}

int FmSpinValue(int nRegion, int nStored, int nPosition) {
    const device::FmBand& band = FmLookupBand(nRegion);
    int v = nPosition;
    // On a 20-unit grid one click of 10 lands between channels: if 8790 is a channel and stored,
    // the position 8800 goes on to 8810. An unmoved position is left as it is and settled below.
    if (CheckFmPreset(nRegion, v) == device::kFmFrequencyOffRaster && band.step == 20) {
        if (v > nStored) v += 10;
        else if (v < nStored) v -= 10;
    }
    // Checked again because the extra step may have passed the band's end.
    if (CheckFmPreset(nRegion, v) != device::kFmFrequencyValid) {
        if (v < band.lowest) v = band.highest;
        else if (v > band.highest) v = band.lowest;
        else v -= (v - band.lowest) % band.step;  // still off the grid: the channel below
    }
    return v;
}

int FmTickedPresetStart(const std::array<int, kFmPresetCount>& presets,
                        const std::array<bool, kFmPresetCount>& ticked, int i, int nRegion) {
    // A ticked but empty preset gives no starting value, so the search passes over it.
    const auto usable = [&](int k) { return ticked[static_cast<std::size_t>(k)] && presets[static_cast<std::size_t>(k)] > 0; };
    for (int k = i - 1; k >= 0; --k)
        if (usable(k)) return presets[static_cast<std::size_t>(k)];
    for (int k = i + 1; k < kFmPresetCount; ++k)
        if (usable(k)) return presets[static_cast<std::size_t>(k)];
    return FmLookupBand(nRegion).lowest;
}

int ClearFmPresetsInvalidFor(device::CDeviceData& record, int nRegion) {
    int cleared = 0;
    // An empty preset is skipped, so it does not add to the count.
    for (int& preset : record.m_naFMRadioPreset)
        if (preset != 0 && CheckFmPreset(nRegion, preset) != device::kFmFrequencyValid) {
            preset = 0;
            ++cleared;
        }
    return cleared;
}

}  // namespace zt::app
