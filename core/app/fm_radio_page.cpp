#include "core/app/fm_radio_page.h"

#include <algorithm>
#include <cstdint>

#include "core/text/localized.h"
#include "core/text/settings_page_texts.h"

namespace zt::app {

namespace {

constexpr std::uint16_t kFmPageProducts[] = {
    0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050, 0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610,
    0x2030, 0x4410, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5580, 0x5570, 0x5576, 0x5520, 0x5424, 0x5434,
    0x5428, 0x5430, 0x5432, 0x5426, 0x6112, 0x6114, 0x5534, 0x6310, 0x6340, 0x3070, 0x3080, 0x5526, 0x5720, 0x5530,
    0x5532, 0x5550, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152, 0x3127, 0x3170,
    0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132, 0x3210, 0x3218, 0x3221, 0x3214, 0x3217, 0x3212, 0x3216, 0x3211,
    0x3215, 0x3232, 0x3240, 0x3156, 0x3213, 0x5552, 0x5553, 0x6510, 0x6500, 0x3150, 0x5590, 0x6900, 0x3350, 0x3360,
    0x3370, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x3085, 0x5595, 0x5591, 0x5592, 0x5593, 0x5594, 0x4023,
    0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x4D16, 0x4D86, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330, 0x3110,
    0x3146, 0x3140, 0x3112, 0x3114, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050,
    0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416, 0x5560, 0x5562, 0x6010,
    0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
};
constexpr std::uint16_t kSixPresetProducts[] = {0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026,
                                                0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

template <std::size_t N>
bool contains(const std::uint16_t (&list)[N], int nProductId) {
    return std::find(std::begin(list), std::end(list), nProductId) != std::end(list);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool HasFmRadioPage(int nProductId) { return contains(kFmPageProducts, nProductId); }
int FmPresetCount(int nProductId) { return contains(kSixPresetProducts, nProductId) ? 6 : kFmPresetCount; }
bool ShowsFmRegionChoice(int nProductId) { return nProductId != 0x3128; }

bool IsKnownFmRegion(int nRegion) { return nRegion >= 0 && nRegion < device::kFmRegionCount; }

const device::FmBand& FmLookupBand(int nRegion) {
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
        whole = std::min(kCeiling, whole * 10 + (text[pos] - '0'));
    }
    long hundredths = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        for (int place = 0; pos < text.size() && isDigit(text[pos]); ++pos, ++place) {
            digits = true;
            if (place < 2) hundredths += (text[pos] - '0') * (place == 0 ? 10 : 1);
        }
    }
    if (!digits) return 0;
    long v = whole * 100 + hundredths;
    const long r = v % 10;
    v = v - r + (r >= 5 ? 10 : 0);
    return static_cast<int>(negative ? -v : v);
}

std::string FormatFmFrequency(int nFrequency) {
    const bool negative = nFrequency < 0;
    const long magnitude = negative ? -static_cast<long>(nFrequency) : nFrequency;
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
    if (CheckFmPreset(nRegion, v) == device::kFmFrequencyOffRaster && band.step == 20) {
        if (v > nStored) v += 10;
        else if (v < nStored) v -= 10;
    }
    if (CheckFmPreset(nRegion, v) != device::kFmFrequencyValid) {
        if (v < band.lowest) v = band.highest;
        else if (v > band.highest) v = band.lowest;
        else v -= (v - band.lowest) % band.step;  // still off the grid: the channel below
    }
    return v;
}

int FmTickedPresetStart(const std::array<int, kFmPresetCount>& presets,
                        const std::array<bool, kFmPresetCount>& ticked, int i, int nRegion) {
    const auto usable = [&](int k) { return ticked[static_cast<std::size_t>(k)] && presets[static_cast<std::size_t>(k)] > 0; };
    for (int k = i - 1; k >= 0; --k)
        if (usable(k)) return presets[static_cast<std::size_t>(k)];
    for (int k = i + 1; k < kFmPresetCount; ++k)
        if (usable(k)) return presets[static_cast<std::size_t>(k)];
    return FmLookupBand(nRegion).lowest;
}

int ClearFmPresetsInvalidFor(device::CDeviceData& record, int nRegion) {
    int cleared = 0;
    for (int& preset : record.m_naFMRadioPreset)
        if (preset != 0 && CheckFmPreset(nRegion, preset) != device::kFmFrequencyValid) {
            preset = 0;
            ++cleared;
        }
    return cleared;
}

}  // namespace zt::app
