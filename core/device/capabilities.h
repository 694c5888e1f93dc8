#pragma once
// The factory defaults of each product, as rows of a defaults group (see ProductInfo::defaults). Within a group
// the rows stand in ascending firmware order and the first row whose limit the firmware is below applies; the
// last row of a group has no limit.
#include <cstdint>
#include <span>

#include "core/device/device_data.h"

namespace zt::device {

// The firmware limit of a row: none, nMajor.nMinor below major.minor, or the record's own four-part version below
// the patch release major.minor patch `build`.
struct VersionLimit {
    enum Kind : std::uint8_t { Open, TwoPart, Patch } kind = Open;
    std::uint8_t major = 0, minor = 0, build = 0;
};

// Values a row writes besides the feature flags.
enum class DefaultField : std::uint8_t {
    None,
    W0,
    W1,
    W2,
    W3,
    W4,  // basic words 0 to 4
    C0,
    C2,  // camera words 0 and 2
    Z0,  // the first word of the Zandrel pair
    J,  // both words of the Jovrak pair
    TG,
    ACT,  // radio transmit gain, audio channel timeout
    ASR,
    KD,
    AOO,  // auto start recording, Kestlyn Dorrow, auto on/off
};

struct DefaultValue {
    DefaultField field = DefaultField::None;
    int value = 0;
};

enum class FmDefaults : std::uint8_t {
    Keep,
    Reset,  // region 0, marker 22249, current frequency and preset 0, ten presets 0, RDS 0
    ResetRds,  // as Reset with RDS 1
    ResetRegion1,  // as Reset with region 1 (Americas)
    ResetSixPresetsRds,  // as Reset, but only presets 1 to 6 cleared, and RDS 1
    ClearPresets,  // ten presets 0 and RDS 0; the rest kept
};

inline constexpr int kFmRadioMagicCode = 22249;  // 0x56E9, the marker of the FM record

// The feature flags a row can write, in this order: handsfree VOX, intercom VOX, EDR, voice prompt, PLC,
// bitpool rate, microphone boost, sidetone, Mirrowend Hush, auto gain control, audio boost, HD intercom, FM
// station guide, HD voice, audio source priority, Sorvane Blend. -1 leaves the flag as it is.
inline constexpr std::size_t kDefaultFlagCount = 16;

struct DefaultsRow {
    std::uint16_t group;
    VersionLimit below;
    std::int8_t flags[kDefaultFlagCount];
    DefaultValue values[4];
    FmDefaults fm;
};

std::span<const DefaultsRow> DefaultsRows();
// The row that applies to a product at nMajor.nMinor (patch limits read the record's own version); nullptr when
// the product has no defaults.
const DefaultsRow* FindDefaultsRow(const CDeviceData& record, int nProductId, int nMajor, int nMinor);

}  // namespace zt::device
