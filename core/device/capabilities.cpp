/*
 * Sets a device record to the factory values of its product and firmware. SetupCapabilities clears
 * the setting words that defaults are written into, then FindDefaultsRow maps the product to its
 * defaults group and scans kDefaultsRows for the first row whose limit lies above the firmware.
 * The flags, values and FM mode of that one row are then written in turn. Two-part limits use the
 * version passed in, while patch limits read the record's own firmware fields, so those must be
 * filled before the call; the CopyWith methods ensure this by copying with versions first.
 */
#include "core/device/capabilities.h"

#include "core/device/product_table.h"
#include "core/device/versions.h"

namespace zt::device {

namespace {

// A cell holding _ is negative, which SetupCapabilities skips, while 0 and 1 are written. This
// keeps "not named by the row" apart from "the default is 0", so the cell type has to stay signed.
constexpr std::int8_t _ = -1;
// The default kind is Open, which isBelow accepts for any firmware. A kOpen row therefore ends the
// search in its group, and a row of the same group placed after it would never be reached.
constexpr VersionLimit kOpen{};
// The limit itself is excluded: below(4, 1) matches 4.0, while 4.1 falls through to the next row
// of the group.
constexpr VersionLimit below(std::uint8_t major, std::uint8_t minor) {
    return {VersionLimit::TwoPart, major, minor, 0};
}
// Needed where a default changes between two patches of the same major.minor, which a two-part
// limit cannot tell apart. In group 0x5510, belowPatch(1, 0, 3) takes 1.0 patch 2 and writes audio
// boost 0; 1.0 patch 3 goes on to below(2, 0), which writes 1.
constexpr VersionLimit belowPatch(std::uint8_t major, std::uint8_t minor, std::uint8_t build) {
    return {VersionLimit::Patch, major, minor, build};
}
using enum DefaultField;
using Fm = FmDefaults;

constexpr DefaultsRow kDefaultsRows[] = {
    // group  limit                HF IC ED VP PL BR MB ST MH AG AB HI FS HV AP SB  values, FM
    {0x2010, kOpen, {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x2020, below(1, 1), {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x2020, kOpen, {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x2030,
     kOpen,
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xED21}, {W3, 2}},
     Fm::Reset},
    {0x2120, kOpen, {1, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x3030, kOpen, {_, _, _, 0, _, _, _, _, 0, _, _, _, 1, _, _, _}, {}, Fm::Reset},
    {0x3052, kOpen, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, {}, Fm::Keep},
    {0x3070, kOpen, {_, _, _, 0, _, _, _, 0, _, _, _, _, 1, _, _, _}, {}, Fm::Reset},
    {0x3080, kOpen, {_, _, _, 0, _, _, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x3085, kOpen, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, {}, Fm::Reset},
    {0x3110, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1C21}, {W1, 0x0583}}, Fm::Reset},
    {0x3112,
     kOpen,
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 0x1C21}, {W1, 0x0583}, {W2, 0x0066}},
     Fm::Reset},
    {0x3116, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1C21}, {W1, 0x0583}}, Fm::Reset},
    {0x3132,
     kOpen,
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 0x1C21}, {W1, 0x0583}, {W4, 0x0111}},
     Fm::Reset},
    {0x3140, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1821}, {W1, 0x0583}}, Fm::Reset},
    {0x3142, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1D21}, {W1, 0x0183}}, Fm::Reset},
    {0x3150, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1C21}}, Fm::Reset},
    {0x3300, kOpen, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, _, 1, 0, 0}, {}, Fm::ClearPresets},
    {0x3400, kOpen, {1, _, _, 0, _, _, _, 0, _, _, 1, 1, 1, 1, _, _}, {}, Fm::Keep},
    {0x3500, below(2, 2), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x3500, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 1}}, Fm::Keep},
    {0x3540, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 1}}, Fm::Keep},
    {0x3560, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 1}, {W1, 0x000A}}, Fm::Keep},
    {0x4040, kOpen, {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4050, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x4110, kOpen, {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4120, kOpen, {1, 0, 0, _, _, 1, _, 0, 0, 0, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4210,
     below(1, 1),
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xEC00}},
     Fm::Reset},
    {0x4210,
     below(1, 2),
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xEC00}, {W3, 3}},
     Fm::ResetRegion1},
    {0x4210,
     below(1, 5),
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xED80}, {W3, 3}},
     Fm::ResetRegion1},
    {0x4210,
     below(1, 6),
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xEDA0}, {W3, 3}},
     Fm::ResetRegion1},
    {0x4210,
     kOpen,
     {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _},
     {{W0, 5}, {W1, 3}, {W2, 0xED20}, {W3, 2}},
     Fm::ResetRegion1},
    {0x4D05, below(1, 2), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D05, below(2, 0), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D05, kOpen, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D10, below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D10, below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D10, below(4, 2), {1, 0, 0, _, 1, 1, 1, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D10, below(5, 0), {1, 0, 0, _, _, 1, 1, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D10, kOpen, {1, 0, 0, _, _, 1, 1, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D15, below(1, 2), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x4D15, below(2, 0), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x4D15, kOpen, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x4D20, below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D20, below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D20, below(4, 2), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D20, below(5, 0), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D20, kOpen, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D21, kOpen, {_, _, _, _, _, _, _, 1, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D75, kOpen, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x4D85, kOpen, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5040, below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5040, below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5040, below(4, 2), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5040, below(5, 0), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5040, kOpen, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x5210, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{TG, 15}, {ACT, 5}}, Fm::Keep},
    {0x5410, below(1, 1), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, _, _, 0}, {{Z0, 3}, {J, 0}}, Fm::Keep},
    {0x5410, below(2, 0), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, 0, _, 0}, {{Z0, 3}, {J, 0}}, Fm::Keep},
    {0x5410, kOpen, {1, 0, _, 0, _, _, _, 0, 0, _, 1, 1, _, 0, 0, 0}, {{Z0, 3}, {J, 0}}, Fm::Keep},
    {0x5412, below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, 0, 0}, {{Z0, 3}, {J, 0}}, Fm::ResetRds},
    {0x5412, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 3}, {J, 0}}, Fm::ResetRds},
    {0x5416, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 3}, {J, 0}}, Fm::ResetRds},
    {0x5424, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 1, 0, 0}, {{Z0, 3}, {J, 0}}, Fm::Reset},
    {0x5510, belowPatch(1, 0, 3), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, {{C0, 0x07C0}}, Fm::Reset},
    {0x5510, below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, {{C0, 0x07C0}}, Fm::Reset},
    {0x5510, below(2, 2), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, {{C0, 0x07C0}, {C2, 0x0014}}, Fm::Reset},
    {0x5510, below(3, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {{C0, 0x07C0}, {C2, 0x0014}}, Fm::Reset},
    {0x5510, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{C0, 0x07C0}, {C2, 0x0014}}, Fm::Reset},
    {0x5520, belowPatch(1, 0, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5520, below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5520, below(1, 3), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5520, below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5520, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 3}}, Fm::Reset},
    {0x5522, kOpen, {_, _, 0, 0, _, 1, _, _, 0, _, 0, _, 1, _, _, _}, {}, Fm::Reset},
    {0x5524, kOpen, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, _, 0, 0}, {}, Fm::Reset},
    {0x5526, below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5526, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 3}}, Fm::Reset},
    {0x5530, below(1, 4), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, {}, Fm::Reset},
    {0x5530, below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, {}, Fm::Reset},
    {0x5530, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x5532, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, {}, Fm::Reset},
    {0x5536, kOpen, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, 0, _, _}, {}, Fm::Reset},
    {0x5550, below(2, 0), {_, _, _, 0, _, 1, _, _, 0, _, 1, _, 1, _, _, _}, {}, Fm::Reset},
    {0x5550, kOpen, {_, _, _, 0, _, _, _, _, 0, _, 1, _, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x5552, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 0x1C21}, {W1, 0x1980}}, Fm::Reset},
    {0x5560, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, 1, _, _, _}, {}, Fm::Reset},
    {0x5570, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x5576, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 0, 1, 1, 0, 0, 0}, {{ASR, 0}}, Fm::Reset},
    {0x5580, below(2, 0), {1, 0, _, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {}, Fm::Reset},
    {0x5580, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x5610, below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, {}, Fm::Reset},
    {0x5610, below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, {}, Fm::Reset},
    {0x5610, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x5622, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 2}, {J, 0}}, Fm::Reset},
    {0x5623, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, 0, 0, 0}, {{Z0, 2}}, Fm::Reset},
    {0x5710, below(1, 2), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, {}, Fm::Reset},
    {0x5710, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {}, Fm::Reset},
    {0x5720, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x5910, kOpen, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, {}, Fm::Reset},
    {0x6000, kOpen, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x6010,
     kOpen,
     {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _},
     {{W2, 0x0068}, {Z0, 2}, {KD, 0}},
     Fm::ResetSixPresetsRds},
    {0x6014,
     kOpen,
     {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _},
     {{W2, 0x006B}, {Z0, 2}, {KD, 0}},
     Fm::ResetSixPresetsRds},
    {0x6020, kOpen, {1, _, _, 0, _, _, _, 0, 0, _, _, _, _, _, _, _}, {{Z0, 2}, {KD, 0}}, Fm::ResetSixPresetsRds},
    {0x6028,
     kOpen,
     {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0},
     {{W2, 0x006B}, {Z0, 2}, {KD, 0}, {AOO, 1}},
     Fm::ResetSixPresetsRds},
    {0x6034,
     kOpen,
     {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0},
     {{W2, 0x0068}, {Z0, 2}, {KD, 0}, {AOO, 1}},
     Fm::ResetSixPresetsRds},
    {0x6038, kOpen, {_, _, _, 0, _, _, _, _, _, _, 1, _, _, _, _, _}, {{KD, 0}}, Fm::Keep},
    {0x6110, kOpen, {_, _, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x6112, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 3}}, Fm::Reset},
    {0x6114, kOpen, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, _, 1, _, _, _}, {{Z0, 3}}, Fm::Reset},
    {0x6210, kOpen, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, {}, Fm::Reset},
    {0x6310, kOpen, {_, _, _, 0, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Reset},
    {0x6320, kOpen, {1, _, _, 0, _, _, _, _, 0, _, _, 1, _, 1, _, _}, {}, Fm::Keep},
    {0x6400, kOpen, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, {{Z0, 2}}, Fm::Reset},
    {0x6420, kOpen, {1, _, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, {}, Fm::Keep},
    {0x6800, kOpen, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, {{W0, 3}, {W1, 0x2200}}, Fm::Keep},
};

// The release type that m_nFwType uses for patches. VersionLimit stores no type, so isBelow
// supplies this one for each Patch limit.
constexpr int kPatchReleaseType = 2;

// Tells whether the firmware lies strictly under the limit. nMajor and nMinor count only for
// TwoPart limits; a Patch limit ignores them and needs the type and build that only the record
// holds.
bool isBelow(const VersionLimit& limit, const CDeviceData& record, int nMajor, int nMinor) {
    switch (limit.kind) {
        case VersionLimit::Open: return true;
        case VersionLimit::TwoPart: return CompareVersion2(nMajor, nMinor, limit.major, limit.minor) < 0;
        case VersionLimit::Patch:
            // The closing false is the argument CompareFirmwareVersion4 sets to true for product
            // 0x3020 alone, so here major and minor weigh before type and build.
            return CompareVersion4(record.m_nFwMajor, record.m_nFwMinor, record.m_nFwType, record.m_nFwBuild,
                                   limit.major, limit.minor, kPatchReleaseType, limit.build, false) < 0;
    }
    // Reached only by a kind outside the enumeration; such a row never applies.
    return false;
}

// Maps a flag column to its field. The flags are not contiguous in CDeviceData (the radio gain,
// the channel timeout and the setting words lie between them), so the addresses are listed one by
// one. Entry i must belong to column i of kDefaultsRows: index 10, column AB, gives m_nAudioBoost.
// The index must stay below kDefaultFlagCount, and the returned pointer lives only as long as the
// record.
int* flagField(CDeviceData& d, std::size_t i) {
    int* const fields[kDefaultFlagCount] = {
        &d.m_nHandsfreeVOX,    &d.m_nIntercomVOX, &d.m_nEDR,
        &d.m_nVoicePrompt,     &d.m_nPLC,         &d.m_nBitpoolRate,
        &d.m_nMicrophoneBoost, &d.m_nSidetone,    &d.m_nMirrowendHush,
        &d.m_nAutoGainControl, &d.m_nAudioBoost,  &d.m_nHDIntercom,
        &d.m_nFMStationGuide,  &d.m_nHDVoice,     &d.m_nAudioSourcePriority,
        &d.m_nSorvaneBlend,
    };
    return fields[i];
}

// Writes one value slot of a row. The target is replaced whole and no bits are merged, so a word's
// entry in the table must carry every bit that its default needs.
void apply(CDeviceData& d, const DefaultValue& v) {
    switch (v.field) {
        // A row that names fewer than four values has its remaining slots initialised to None,
        // which lets the caller run over all four without a count.
        case None: break;
        case W0: d.m_naBasicSettingWujarn[0] = v.value; break;
        case W1: d.m_naBasicSettingWujarn[1] = v.value; break;
        case W2: d.m_naBasicSettingWujarn[2] = v.value; break;
        case W3: d.m_naBasicSettingWujarn[3] = v.value; break;
        case W4: d.m_naBasicSettingWujarn[4] = v.value; break;
        case C0: d.m_naBasicSettingJexavoCamera[0] = v.value; break;
        case C2: d.m_naBasicSettingJexavoCamera[2] = v.value; break;
        // Only the first word of the pair is written; the second keeps the 0 that
        // SetupCapabilities gave it.
        case Z0: d.m_naBasicSettingZandrelVOXSensitivity[0] = v.value; break;
        // Both words take the same value. Neither this pair nor the targets of the cases below are
        // cleared by SetupCapabilities, so a product whose row does not name them keeps what the
        // record held.
        case J: d.m_naBasicSettingJovrakSmartVolumeControl = {v.value, v.value}; break;
        case TG: d.m_nRadioTransmitGain = v.value; break;
        case ACT: d.m_nAudioChannelTimeout = v.value; break;
        case ASR: d.m_nAutoStartRecording = v.value; break;
        case KD: d.m_nKestlynDorrow = v.value; break;
        case AOO: d.m_nAutoOnOff = v.value; break;
    }
}

// Applies the FM mode of a row in two stages: first the region, marker and current station, then
// the presets and RDS, which every mode except Keep writes.
void apply(CDeviceData& d, FmDefaults fm) {
    if (fm == Fm::Keep) return;
    // ClearPresets skips this block, so the region, marker, current frequency and current preset
    // survive while the presets and RDS are still reset below.
    if (fm != Fm::ClearPresets) {
        d.m_nFMRadioRegion = fm == Fm::ResetRegion1 ? 1 : 0;
        d.m_nFMRadioMagicCode = kFmRadioMagicCode;
        d.m_nFMRadioCurrentFrequency = 0;
        d.m_nFMRadioCurrentPreset = 0;
    }
    // With six, the entries at indexes 6 to 9 keep their contents; the other modes clear the whole
    // array.
    const std::size_t presets = fm == Fm::ResetSixPresetsRds ? 6 : d.m_naFMRadioPreset.size();
    for (std::size_t i = 0; i < presets; ++i) d.m_naFMRadioPreset[i] = 0;
    // The conditional covers the whole || expression: the two modes with Rds in their name give 1,
    // and any other mode that gets here, ClearPresets included, gives 0.
    d.m_nFMRadioRDS = fm == Fm::ResetRds || fm == Fm::ResetSixPresetsRds ? 1 : 0;
}

}  // namespace

// The span views a static table, so it stays valid for the whole run of the program.
std::span<const DefaultsRow> DefaultsRows() { return kDefaultsRows; }

// Looks the product up first because rows are keyed by defaults group, not by product id. The
// result points into the static table, so the caller neither frees it nor has to keep the record
// alive for it.
const DefaultsRow* FindDefaultsRow(const CDeviceData& record, int nProductId, int nMajor, int nMinor) {
    const ProductInfo* product = FindProduct(nProductId);
    // An unknown product and one whose group is 0 end alike, without a look at the table.
    if (product == nullptr || product->defaults == 0) return nullptr;
    // The first hit wins, so table order decides. For group 0x4210 at 1.3, below(1, 1) and
    // below(1, 2) fail and below(1, 5) applies, giving word 2 the value 0xED80 and FM region 1.
    for (const auto& row : kDefaultsRows)
        if (row.group == product->defaults && isBelow(row.below, record, nMajor, nMinor)) return &row;
    // Reached when the product names a group for which the table has no matching row.
    return nullptr;
}

// Changes the record in place, in the order clear, flags, values, FM, speed dials. It reads the
// record's firmware fields for patch limits but does not set them from nMajor and nMinor.
void CDeviceData::SetupCapabilities(int nProductId, int nMajor, int nMinor) {
    // Clearing has to come before the row is applied, because a row writes just the words it
    // names. Group 0x4210 at 1.0 names words 0 to 2, so word 3 ends as 0 instead of keeping the
    // value of an earlier setup.
    m_naBasicSettingWujarn = {};
    m_naBasicSettingZandrelVOXSensitivity = {};
    m_naBasicSettingJexavoCamera = {};
    // Without a row the flags, the FM group and the other named fields stay as they were; only the
    // clearing above and the speed dials below take effect.
    if (const DefaultsRow* row = FindDefaultsRow(*this, nProductId, nMajor, nMinor)) {
        // The test is for negative rather than non-zero, since 0 is a real default that must
        // overwrite a 1.
        for (std::size_t i = 0; i < kDefaultFlagCount; ++i)
            if (row->flags[i] >= 0) *flagField(*this, i) = row->flags[i];
        for (const auto& value : row->values) apply(*this, value);
        apply(*this, row->fm);
    }
    // Stands outside the condition so that the numbers are emptied for products without defaults
    // too.
    ClearSpeedDials(nProductId, nMajor, nMinor);
}

// Works without the defaults table: the region follows from the product id and version, and RDS
// becomes 0 for each product, whereas a row with ResetRds writes 1. Returns the record itself so
// that calls can be chained.
CDeviceData& CDeviceData::SetupFmRadioDefaults(int nProductId, int nMajor, int nMinor) {
    // The comparison includes the limit: product 0x4210 gets region 1 at 1.1 and region 0 at 1.0.
    // This agrees with the table, where below(1, 1) uses Reset and the later rows of that group
    // use ResetRegion1.
    m_nFMRadioRegion = nProductId == 0x4210 && CompareVersion2(nMajor, nMinor, 1, 1) >= 0 ? 1 : 0;
    m_naFMRadioPreset = {};
    m_nFMRadioRDS = 0;
    return *this;
}

// All three numbers are emptied whatever the product or firmware; the parameters are unused and
// only match the signature of the other setup methods.
void CDeviceData::ClearSpeedDials(int, int, int) { m_strSpeedDial = {}; }

// The copy must come first: it brings in the firmware type and build that patch limits read from
// this record, and it would overwrite the defaults if it ran afterwards.
void CDeviceData::CopyWithCapabilities(const CDeviceData& source) {
    Copy(source, true);
    SetupCapabilities(source.m_nProductId, source.m_nFwMajor, source.m_nFwMinor);
}

// Only the region, presets and RDS differ from the source afterwards; flags, setting words and
// speed dials arrive as copied.
void CDeviceData::CopyWithFmRadioDefaults(const CDeviceData& source) {
    Copy(source, true);
    SetupFmRadioDefaults(source.m_nProductId, source.m_nFwMajor, source.m_nFwMinor);
}

// The numbers are copied and then emptied, so everything else that Copy transfers matches the
// source.
void CDeviceData::CopyWithoutSpeedDials(const CDeviceData& source) {
    Copy(source, true);
    ClearSpeedDials(source.m_nProductId, source.m_nFwMajor, source.m_nFwMinor);
}

}  // namespace zt::device
