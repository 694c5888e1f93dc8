/*
 * Corrects a copy of a product's default settings for one product. The product id selects a table
 * row, the row's Adjust value selects one branch of a switch, and that branch copies whole setting
 * words back from the device record before it resets equalizers or changes single bits. The order
 * matters, because copying a word overwrites any bit set in it earlier. Only the defaults record
 * is written; the device record supplies the kept words and the firmware version.
 */
#include "core/settings/default_adjustments.h"

#include <algorithm>
#include <vector>

#include "core/support/trace.h"

namespace zt::settings {

namespace {

using device::CDeviceData;

// Each value selects one branch of the switch in AdjustDefaultsForProduct. Some branches also test
// the product id, so products sharing a value can still end up with different results. A new value
// needs its own case there: the switch has no default, so a value without one would change
// nothing.
enum class Adjust {
    kQuovWord3,  // word 3 kept, the second equalizer reset on 0x3110 from 3.1 and on 0x3146
    kQuovWord3From30,  // from firmware 3.0: word 3 kept, second equalizer reset, word 3 bit 10 cleared
    kWord3Equalizer,  // word 3 kept, equalizer reset, word 3 bit 10 set
    kWords34Equalizer,  // words 3 and 4 kept, equalizer reset, word 3 bit 10 set; most also word 0 bit 10, word 4 bit 8
    kWords34Speakers,  // as above with the speakers reset, no word 0 or 4 bits
    kWord3EqualizerBit10,  // word 3 kept, equalizer reset, word 3 bit 10 set; 0x3148 and 0x3154 word 0 bit 10 cleared
    kWord1Equalizer3Bit13,  // word 1 kept, third equalizer reset, word 0 bit 13 set
    kWord1Traced,  // word 1 kept (traced)
    kWord1Equalizer3Bits,  // word 1 kept, third equalizer reset, word 1 bit 11 set and bit 10 cleared
    kWord1Equalizer3Bit12,  // word 1 kept, third equalizer reset, word 1 bit 12 cleared
    kWord1Equalizer3,  // word 1 kept, third equalizer reset
    kWord1,  // word 1 kept
    kWord0Flags,  // words 0 and 1 kept; VOX Phone on, EDR on, High Quality A2DP on, sidetone off
    kWord0FlagsIntercom,  // as above and VOX Intercom off
    kWord4,  // word 4 kept
    kWord2,  // word 2 kept
};

// Products that share one adjustment. A value may head more than one row, as kWord3Equalizer and
// kWord1Traced do.
struct AdjustRow {
    std::vector<int> products;
    Adjust adjust;
};

// Built on the first call and kept from then on, so a pointer to a row stays valid. List a product
// in one row only, since the search stops at the first row that names it.
const std::vector<AdjustRow>& adjustTable() {
    static const std::vector<AdjustRow> table = {
        {{0x3110, 0x3146, 0x3140, 0x3116, 0x3118, 0x3136, 0x3130, 0x3142, 0x3124, 0x3126, 0x3144, 0x3152, 0x3128},
         Adjust::kQuovWord3},
        {{0x3112, 0x3114}, Adjust::kQuovWord3From30},
        {{0x3170}, Adjust::kWord3Equalizer},
        {{0x3132, 0x3264, 0x3210, 0x3218, 0x3214, 0x3217, 0x3221, 0x3212, 0x3216, 0x3211, 0x3134, 0x3260, 0x3232},
         Adjust::kWords34Equalizer},
        {{0x3215}, Adjust::kWords34Speakers},
        {{0x3240, 0x3156, 0x3213, 0x3162, 0x3900, 0x3148, 0x3154}, Adjust::kWord3EqualizerBit10},
        {{0x3320, 0x3310, 0x3330}, Adjust::kWord3Equalizer},
        {{0x5552, 0x5553}, Adjust::kWord1Equalizer3Bit13},
        {{0x3350, 0x3360, 0x3370}, Adjust::kWord1Traced},
        {{0x5534, 0x5590, 0x3085, 0x6900, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5595, 0x5591, 0x5592,
          0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x3300},
         Adjust::kWord1Equalizer3Bits},
        {{0x3340, 0x3341, 0x3400}, Adjust::kWord1Equalizer3Bit12},
        {{0x5580, 0x5570}, Adjust::kWord1Equalizer3},
        {{0x3070, 0x3080, 0x6310, 0x6340, 0x5564, 0x4050, 0x6320, 0x6335, 0x6330}, Adjust::kWord1},
        {{0x4D16, 0x4D06, 0x4D86}, Adjust::kWord0Flags},
        {{0x4D76}, Adjust::kWord0FlagsIntercom},
        {{0x3150}, Adjust::kWord1Traced},
        {{0x4210}, Adjust::kWord4},
        {{0x6800, 0x6804, 0x6805, 0x6810, 0x6815, 0x6811, 0x6812, 0x6801, 0x6802, 0x6803}, Adjust::kWord2},
    };
    return table;
}

// Changes one bit and leaves the others alone: clearing bit 8 of 0x0105 gives 0x0005, setting bit
// 10 of 0 gives 0x0400.
void setBit(int& word, int bit, bool on) {
    if (on) word |= 1 << bit;
    else word &= ~(1 << bit);
}

}  // namespace

void AdjustDefaultsForProduct(CDeviceData& d, const CDeviceData& device, int productId) {
    auto& w = d.m_naBasicSettingWujarn;
    // Replaces the whole default word with the device's, so any setBit on the same word has to
    // come after it.
    const auto keep = [&](int word) { w[std::size_t(word)] = device.m_naBasicSettingWujarn[std::size_t(word)]; };
    const AdjustRow* row = nullptr;
    for (const AdjustRow& r : adjustTable())
        if (std::find(r.products.begin(), r.products.end(), productId) != r.products.end()) {
            row = &r;
            break;
        }
    // Without a row the switch is skipped, and only the 0x3128 step at the end could still apply.
    if (row) switch (row->adjust) {
            case Adjust::kQuovWord3:
                keep(3);
                // Here bit 10 of word 3 stays as the device has it; only 0x3146 clears it below.
                if (productId == 0x3110 && device.CompareFirmwareVersion(3, 1) >= 0) d.SetAudioEqualizer2(0);
                if (productId == 0x3146) {
                    d.SetAudioEqualizer2(0);
                    setBit(w[3], 10, false);
                }
                break;
            case Adjust::kQuovWord3From30:
                // Below 3.0 even word 3 is not kept, so the defaults go through untouched.
                if (device.CompareFirmwareVersion(3, 0) >= 0) {
                    keep(3);
                    d.SetAudioEqualizer2(0);
                    setBit(w[3], 10, false);
                }
                break;
            case Adjust::kWord3Equalizer:
                keep(3);
                d.SetAudioEqualizer(0);
                setBit(w[3], 10, true);
                break;
            case Adjust::kWords34Equalizer:
                keep(3);
                keep(4);
                d.SetAudioEqualizer(0);
                setBit(w[3], 10, true);
                // These four products keep the default word 0 and the device's word 4 as they are.
                // For the rest, a device word 4 of 0x0000 ends as 0x0100.
                if (productId != 0x3214 && productId != 0x3217 && productId != 0x3211 && productId != 0x3260) {
                    setBit(w[0], 10, false);
                    setBit(w[4], 8, true);
                }
                break;
            case Adjust::kWords34Speakers:
                keep(3);
                keep(4);
                d.SetAudioEqualizer(0);
                d.SetSpeakers(0);
                setBit(w[3], 10, true);
                break;
            case Adjust::kWord3EqualizerBit10:
                keep(3);
                d.SetAudioEqualizer(0);
                setBit(w[3], 10, true);
                // Word 0 is not kept in this branch, so the bit is cleared in the product's
                // default word.
                if (productId == 0x3148 || productId == 0x3154) setBit(w[0], 10, false);
                break;
            case Adjust::kWord1Equalizer3Bit13:
                keep(1);
                d.SetAudioEqualizer3(0);
                setBit(w[0], 13, true);
                break;
            case Adjust::kWord1Traced:
                keep(1);
                // Traced after the copy: word 0 is still the default one, word 1 is already the
                // device's.
                support::Trace(support::TraceArea::Writer, "DEFAULT 0x%04X: words 0x%04X 0x%04X", unsigned(productId),
                               unsigned(w[0]), unsigned(w[1]));
                break;
            case Adjust::kWord1Equalizer3Bits:
                keep(1);
                d.SetAudioEqualizer3(0);
                d.SetWord1Bit11(1);
                d.SetWord1Bit10(0);
                if (productId == 0x6038 || productId == 0x6039) {
                    // Word 0 is taken from the device for these two products only, and bit 8 is
                    // cleared afterwards so that the device's value of it does not survive.
                    keep(0);
                    setBit(w[0], 8, false);
                    d.m_nSidetone = 0;
                    d.m_naBasicSettingZandrelVOXSensitivity[0] = 2;
                }
                break;
            case Adjust::kWord1Equalizer3Bit12:
                keep(1);
                d.SetAudioEqualizer3(0);
                setBit(w[1], 12, false);
                break;
            case Adjust::kWord1Equalizer3:
                keep(1);
                d.SetAudioEqualizer3(0);
                break;
            case Adjust::kWord1: keep(1); break;
            case Adjust::kWord0Flags:
            case Adjust::kWord0FlagsIntercom:
                keep(0);
                keep(1);
                // These bits overrule what was just copied from the device. Bit 2 is cleared to
                // switch EDR on, because a set bit means off there.
                setBit(w[0], 0, true);
                setBit(w[0], 2, false);
                setBit(w[0], 5, true);
                setBit(w[0], 8, false);
                // Both values share this branch, so the row is asked again which of them applies.
                if (row->adjust == Adjust::kWord0FlagsIntercom) setBit(w[0], 1, false);
                support::Trace(support::TraceArea::Writer, "DEFAULT 0x%04X: words 0x%04X 0x%04X", unsigned(productId),
                               unsigned(w[0]), unsigned(w[1]));
                break;
            case Adjust::kWord4: keep(4); break;
            case Adjust::kWord2: keep(2); break;
        }
    // Runs after the switch, in addition to the kQuovWord3 row that also lists 0x3128, so the copy
    // of word 3 cannot undo it.
    if (productId == 0x3128) d.SetChannelSetting(1);
}

}  // namespace zt::settings
