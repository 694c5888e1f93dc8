/*
 * Implements copying of the device record, its firmware version comparison and parsing, and free
 * helpers for FM frequencies, speed-dial numbers and radio gain. Copy is the base that
 * CopySnapshot and the CopyWith methods build on. Speed-dial numbers are UTF-8 inside the program:
 * decoding turns the device's units into such text, and encoding walks it code point by code point
 * to produce UTF-16 units.
 */
#include "core/device/device_data.h"

#include "build_config.h"
#include "core/device/versions.h"
#include "core/support/text_codecs.h"

namespace zt::device {

// Fields are assigned one by one because some are left out on purpose. A field added to the class
// is not carried over until it gets a line here.
void CDeviceData::Copy(const CDeviceData& source, bool bWithVersions) {
    m_nManagerVersionMajor = source.m_nManagerVersionMajor;
    m_nManagerVersionMinor = source.m_nManagerVersionMinor;
    m_nProductId = source.m_nProductId;
    m_strDeviceName = source.m_strDeviceName;
    m_strAddressDisplay = source.m_strAddressDisplay;
    langPackType = source.langPackType;
    m_nLangPackMajor = source.m_nLangPackMajor;
    m_nLangPackMinor = source.m_nLangPackMinor;
    m_timeArchived = source.m_timeArchived;

    m_nHandsfreeVOX = source.m_nHandsfreeVOX;
    m_nIntercomVOX = source.m_nIntercomVOX;
    m_nEDR = source.m_nEDR;
    m_nVoicePrompt = source.m_nVoicePrompt;
    m_nPLC = source.m_nPLC;
    m_nBitpoolRate = source.m_nBitpoolRate;
    m_nMicrophoneBoost = source.m_nMicrophoneBoost;
    m_nSidetone = source.m_nSidetone;
    m_nMirrowendHush = source.m_nMirrowendHush;
    m_nAutoGainControl = source.m_nAutoGainControl;
    m_nRadioTransmitGain = source.m_nRadioTransmitGain;
    m_nAudioChannelTimeout = source.m_nAudioChannelTimeout;
    m_nAudioBoost = source.m_nAudioBoost;
    m_nAutoStartRecording = source.m_nAutoStartRecording;
    m_nHDIntercom = source.m_nHDIntercom;
    m_nFMStationGuide = source.m_nFMStationGuide;
    m_nHDVoice = source.m_nHDVoice;
    m_nAudioSourcePriority = source.m_nAudioSourcePriority;
    m_nSorvaneBlend = source.m_nSorvaneBlend;
    m_nKestlynDorrow = source.m_nKestlynDorrow;
    m_nAutoOnOff = source.m_nAutoOnOff;
    m_naReserved = source.m_naReserved;

    m_naBasicSettingWujarn = source.m_naBasicSettingWujarn;
    m_naBasicSettingJexavoCamera = source.m_naBasicSettingJexavoCamera;
    m_naBasicSettingZandrelVOXSensitivity = source.m_naBasicSettingZandrelVOXSensitivity;
    m_naBasicSettingJovrakSmartVolumeControl = source.m_naBasicSettingJovrakSmartVolumeControl;

    m_nFMRadioRegion = source.m_nFMRadioRegion;
    m_nFMRadioMagicCode = source.m_nFMRadioMagicCode;
    m_nFMRadioCurrentFrequency = source.m_nFMRadioCurrentFrequency;
    m_nFMRadioCurrentPreset = source.m_nFMRadioCurrentPreset;
    m_naFMRadioPreset = source.m_naFMRadioPreset;
    m_nFMRadioRDS = source.m_nFMRadioRDS;

    m_strSpeedDial = source.m_strSpeedDial;

    if (bWithVersions) {
        m_nFwMajor = source.m_nFwMajor;
        m_nFwMinor = source.m_nFwMinor;
        m_nFwType = source.m_nFwType;
        m_nFwBuild = source.m_nFwBuild;
        // Stops before index 4, so the fifth number of both module versions stays the target's
        // own.
        for (std::size_t i = 0; i < 4; ++i) {
            m_naMainModuleVersion[i] = source.m_naMainModuleVersion[i];
            m_naSecondModuleVersion[i] = source.m_naSecondModuleVersion[i];
        }
    }
}

void CDeviceData::CopySnapshot(const CDeviceData& source) {
    // Saved beforehand because Copy with versions overwrites the first four numbers of each; they
    // are put back afterwards.
    const auto mainModule = m_naMainModuleVersion;
    const auto secondModule = m_naSecondModuleVersion;
    Copy(source, true);
    m_naMainModuleVersion = mainModule;
    m_naSecondModuleVersion = secondModule;
    m_nManagerVersionMajor = ZT_VERSION_MAJOR;
    m_nManagerVersionMinor = ZT_VERSION_MINOR;
    m_timeArchived = std::time(nullptr);
}

int CDeviceData::CompareFirmwareVersion(int major, int minor) const {
    return CompareVersion2(m_nFwMajor, m_nFwMinor, major, minor);
}

int CDeviceData::CompareFirmwareVersion4(int major, int minor, int type, int build) const {
    return CompareVersion4(m_nFwMajor, m_nFwMinor, m_nFwType, m_nFwBuild, major, minor, type, build,
                           m_nProductId == 0x3020);
}

bool CDeviceData::SetFirmwareVersionFromString(std::string_view text) {
    return ParseVersion2(text, m_nFwMajor, m_nFwMinor);
}

bool CDeviceData::SetFirmwareVersion4FromString(std::string_view text) {
    return ParseVersion4(text, m_nFwType, m_nFwBuild, m_nFwMajor, m_nFwMinor);
}

int CheckFmFrequency(int region, int frequency) {
    // A region read from a device or an archive is not always within the table.
    if (region < 0 || region >= kFmRegionCount) return kFmFrequencyOutsideBand;
    const FmBand& band = kFmBands[static_cast<std::size_t>(region)];
    if (frequency < band.lowest || frequency > band.highest) return kFmFrequencyOutsideBand;
    // The raster counts from the band's lowest frequency, not from zero. In region 1, 8770 is 20
    // above 8750 and valid, while 8760 leaves a remainder of 10 and is off the raster.
    return (frequency - band.lowest) % band.step == 0 ? kFmFrequencyValid : kFmFrequencyOffRaster;
}

int DecodeSpeedDialNumber(std::string& number, std::span<const unsigned char, 2 * kSpeedDialUnits> data) {
    std::string bytes;
    for (std::size_t i = 0; i < kSpeedDialUnits && data[2 * i] != 0; ++i) bytes += static_cast<char>(data[2 * i]);
    number = support::Latin1ToUtf8(bytes);
    // Counted before the conversion, since a Latin-1 character above 0x7F takes two bytes in UTF-8
    // and number.size() would be too high.
    return static_cast<int>(bytes.size());
}

namespace {

// The next code point of UTF-8 text; a byte that does not start a well-formed sequence stands for itself.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(pos);
    std::size_t extra = 0;
    // The ranges leave out 0xC0, 0xC1 and everything from 0xF5 on, which cannot start a
    // well-formed sequence.
    if (lead >= 0xC2 && lead < 0xE0) extra = 1;
    else if (lead >= 0xE0 && lead < 0xF0) extra = 2;
    else if (lead >= 0xF0 && lead < 0xF5) extra = 3;
    // The last continuation byte must lie inside the text; a sequence cut off by the end falls
    // through to the single-byte case.
    if (extra > 0 && pos + extra < text.size()) {
        // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        char32_t cp = lead & (0x3Fu >> extra);
        std::size_t k = 1;
        // Stops early at a byte that is no continuation, leaving k at or below extra. E2 82 AC
        // runs through 0x2 and 0x82 to 0x20AC.
        for (; k <= extra && (at(pos + k) & 0xC0) == 0x80; ++k) cp = (cp << 6) | (at(pos + k) & 0x3F);
        // Only the shortest form of a scalar value counts: an overlong form (E0 80 AF for '/'), a surrogate or a
        // value past U+10FFFF is malformed, and its lead byte stands for itself as any other.
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        const bool scalar = cp >= kSmallest[extra] && (cp < 0xD800 || cp > 0xDFFF) && cp <= 0x10FFFF;
        if (k > extra && scalar) {
            pos += extra + 1;
            return cp;
        }
    }
    // Advances by one byte only, so the bytes after a malformed lead are looked at again: E0 80 AF
    // yields 0xE0, 0x80 and 0xAF.
    ++pos;
    return lead;
}

}  // namespace

int EncodeSpeedDialNumber(std::span<std::uint16_t, kSpeedDialUnits> units, std::string_view number) {
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < number.size() && n < kSpeedDialUnits) {
        const char32_t cp = nextCodePoint(number, pos);
        if (cp >= 0x10000) {
            // A surrogate pair is never split: with one unit left the number ends here and that
            // unit becomes zero.
            if (n + 2 > kSpeedDialUnits) break;
            // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten bits 0xDE00.
            const char32_t v = cp - 0x10000;
            units[n++] = static_cast<std::uint16_t>(0xD800 + (v >> 10));
            units[n++] = static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF));
        } else {
            units[n++] = static_cast<std::uint16_t>(cp);
        }
    }
    // Overwrites whatever the caller's buffer held; a number that fills all 20 units has no zero
    // after it.
    for (std::size_t i = n; i < kSpeedDialUnits; ++i) units[i] = 0;
    // Two bytes per unit, so "123" returns 6 and an empty number 0.
    return static_cast<int>(2 * n);
}

int GetRadioTransmitGainIndex(int value) {
    if (value == 12) return 0;
    if (value == 17) return 2;
    return 1;
}

}  // namespace zt::device
