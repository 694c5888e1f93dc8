/*
 * Decides whether two copies of a device's settings differ in the parts that count for its
 * product, and packs single settings into words for that test. IsChanged looks up the product's
 * change rule, widens it by firmware version, and then runs just the comparisons the rule names.
 * The feature word is built from separate members, while the setting arrays are compared element
 * by element. Neither object is modified.
 */
#include <algorithm>
#include <climits>

#include "core/device/device_data.h"
#include "core/device/product_table.h"
#include "core/support/trace.h"

namespace zt::device {

namespace {

// An unknown product yields 0, so PackFeatureWord adds no product-dependent bits for it and bit 13
// carries m_nHDVoice.
std::uint16_t listsOf(int nProductId) {
    const ProductInfo* product = FindProduct(nProductId);
    return product != nullptr ? product->featureLists : 0;
}

// a minus b at the first element that differs (kept within int, never 0 for a difference).
template <std::size_t N>
int compareWords(const std::array<int, N>& a, const std::array<int, N>& b, std::size_t count = N) {
    // The subtraction is done in long long because INT_MAX minus -1 would overflow int; the clamp
    // then gives INT_MAX. count must not exceed N.
    for (std::size_t i = 0; i < count; ++i)
        if (a[i] != b[i])
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(a[i]) - b[i], INT_MIN, INT_MAX));
    return 0;
}

bool fmDiffers(const CDeviceData& a, const CDeviceData& b, std::size_t presets) {
    return a.m_nFMRadioRegion != b.m_nFMRadioRegion || a.m_nFMRadioMagicCode != b.m_nFMRadioMagicCode ||
           a.m_nFMRadioCurrentFrequency != b.m_nFMRadioCurrentFrequency ||
           a.m_nFMRadioCurrentPreset != b.m_nFMRadioCurrentPreset || a.m_nFMRadioRDS != b.m_nFMRadioRDS ||
           compareWords(a.m_naFMRadioPreset, b.m_naFMRadioPreset, presets) != 0;
}

}  // namespace

std::uint16_t CDeviceData::PackFeatureWord() const {
    const std::uint16_t lists = listsOf(m_nProductId);
    // A nonzero value, negative included, becomes a single 1 bit, so two different nonzero values
    // pack the same.
    const auto bit = [](int value, int n) { return static_cast<unsigned>(value != 0) << n; };
    unsigned word = bit(m_nHandsfreeVOX, 0) | bit(m_nIntercomVOX, 1) | bit(m_nEDR, 2) | bit(m_nVoicePrompt, 3) |
                    bit(m_nPLC, 4) | bit(m_nBitpoolRate, 5) | bit(m_nMicrophoneBoost, 6) | bit(m_nSidetone, 8) |
                    bit(m_nMirrowendHush, 9) | bit(m_nAutoGainControl, 10);
    // ORed with the m_nAutoGainControl bit set above, so either setting turns bit 10 on.
    if (lists & kFeatureAudioBoost10) word |= bit(m_nAudioBoost, 10);
    if ((lists & kFeatureHdIntercom11) || ((lists & kFeatureHdIntercom11From1_1) && CompareFirmwareVersion(1, 1) >= 0))
        word |= bit(m_nHDIntercom, 11);
    if (lists & kFeatureFmStationGuide12) word |= bit(m_nFMStationGuide, 12);
    word |= bit((lists & kFeatureKestlynDorrow13) ? m_nKestlynDorrow : m_nHDVoice, 13);
    if (lists & kFeatureSourcePriority14Blend15) word |= bit(m_nAudioSourcePriority, 14) | bit(m_nSorvaneBlend, 15);
    if (lists & kFeatureAutoOnOff14Blend15) word |= bit(m_nAutoOnOff, 14) | bit(m_nSorvaneBlend, 15);
    // Must come after the two blocks above: it clears bit 14 first, so m_nKestlynDorrow replaces
    // whatever they put there, while bit 15 stays.
    if (lists & kFeatureKestlynDorrow14) word = (word & ~(1u << 14)) | bit(m_nKestlynDorrow, 14);
    support::Trace(support::TraceArea::Device, "APPPAPP [%04X] %d\n", word, m_nKestlynDorrow);
    return static_cast<std::uint16_t>(word);
}

std::uint16_t CDeviceData::PackAutoStartRecordingWord() const {
    return m_nProductId == 0x5576 && m_nAutoStartRecording != 0 ? 1 : 0;
}

int CDeviceData::CompareBasicWords(const CDeviceData& other) const {
    return compareWords(m_naBasicSettingWujarn, other.m_naBasicSettingWujarn);
}

int CDeviceData::CompareZandrelVoxWords(const CDeviceData& other) const {
    return compareWords(m_naBasicSettingZandrelVOXSensitivity, other.m_naBasicSettingZandrelVOXSensitivity);
}

int CDeviceData::CompareJovrakVolumeWords(const CDeviceData& other) const {
    return compareWords(m_naBasicSettingJovrakSmartVolumeControl, other.m_naBasicSettingJovrakSmartVolumeControl);
}

int CDeviceData::CompareCameraWords(const CDeviceData& other) const {
    return compareWords(m_naBasicSettingJexavoCamera, other.m_naBasicSettingJexavoCamera);
}

// Returns 1 at the first difference, and 0 if there is none or the product is unknown. The rule
// follows this object's product and firmware, but other packs its feature word by its own, so both
// should describe the same device.
int CDeviceData::IsChanged(const CDeviceData& other, bool bWithFmRadio) const {
    const ProductInfo* product = FindProduct(m_nProductId);
    if (product == nullptr) return 0;
    const ChangeRule& rule = product->change;
    unsigned parts = rule.parts;
    // A partsFrom of 0 means the rule does not depend on the firmware version.
    if (rule.partsFrom != 0 && CompareFirmwareVersion(rule.fromMajor, rule.fromMinor) >= 0) parts |= rule.partsFrom;
    // Cleared after the firmware parts are added, so FM parts that came from partsFrom are dropped
    // too.
    if (!bWithFmRadio) parts &= ~static_cast<unsigned>(kPartFmAll | kPartFmSixPresets);

    if ((parts & kPartFeatureWord) && PackFeatureWord() != other.PackFeatureWord()) return 1;
    if ((parts & kPartBasicWords) && CompareBasicWords(other) != 0) return 1;
    if ((parts & kPartZandrel) && CompareZandrelVoxWords(other) != 0) return 1;
    if ((parts & kPartJovrak) && CompareJovrakVolumeWords(other) != 0) return 1;
    if ((parts & kPartCamera) && CompareCameraWords(other) != 0) return 1;
    if ((parts & kPartTransmit) &&
        (m_nRadioTransmitGain != other.m_nRadioTransmitGain || m_nAudioChannelTimeout != other.m_nAudioChannelTimeout))
        return 1;
    if ((parts & kPartSecondFlags) && PackAutoStartRecordingWord() != other.PackAutoStartRecordingWord()) return 1;
    if ((parts & kPartFmAll) && fmDiffers(*this, other, m_naFMRadioPreset.size())) return 1;
    if ((parts & kPartFmSixPresets) && fmDiffers(*this, other, 6)) return 1;
    return 0;
}

}  // namespace zt::device
