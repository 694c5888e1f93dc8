// The backup list of the intercoms on single bits of their basic words (0x3112 .. 0x3152, 0x3170 and the
// 0x31xx, 0x32xx intercoms with speaker rows, the Z-VEK intercoms, 0x3116) and of the products with short lists
// (0x3340 .. 0x3400 and their group, 0x30x2, 0x6038, 0x4Dx6, 0x3150, 0x68xx, 0x6510, 0x6500, 0x5553): which
// rows each shows for the firmware and the FM radio state, and the text of each value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/vocabulary.h"
#include "tests/core/settings/backup_fixture.h"

using namespace zt;
using namespace zt::test::backup;
using device::CDeviceData;

namespace {

// The labels joined with "|".
std::string rowsOf(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() || p.empty() ? "" : "|") + p;
    return out;
}

// Pieces of the older intercoms' lists.
const std::string kVox = "VOX Phone|VOX Intercom";
const std::string kBt = "Bluetooth Intercom Tandelwise™";
const std::string kBasic = "HD Intercom|Voice Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|FM Station Guide";
const std::string kLevels =
    "VOX Sensitivity|Smart Volume Control|Sorvane Blend Volume Management|Intercom-Sorvane "
    "Blend Sensitivity";
const std::string kA15 = rowsOf({"Audio Boost", kVox, kBasic, "Guest Mode", kLevels, "Voice Command"});
const std::string kB16 = rowsOf({"Audio Boost", kVox, kBt, kBasic, "Guest Mode", kLevels, "Voice Command"});
const std::string kC15 = rowsOf({"Audio Boost", kVox, kBt, kBasic, kLevels, "Voice Command"});
const std::string kD17 =
    rowsOf({kVox, kBt, kBasic, kLevels, "Voice Command", "Audio Boost|HD Speaker Accessory|Audio Equalizer"});
const std::string kU16 = rowsOf({"Unit Language", kC15});
const std::string kE18 = rowsOf({"Unit Language", kD17});
const std::string kL17 = rowsOf({"Unit Language", kB16});
const std::string kH5 = "Channel Setting|Voice Prompt|Sidetone|Mirrowend Hush™|FM Station Guide";
const std::string kL5 = "Unit Language|Voice Prompt|Sidetone|FM Station Guide|Voice Command";
const std::string kL4 = "Unit Language|Voice Prompt|Sidetone|Voice Command";

// The feature-value headsets.
const std::string kFlags =
    "VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Headset Language|Voice Prompt";
const std::string kP11 = rowsOf({"HD Speaker Accessory|Audio Equalizer", kFlags, "Advanced features"});
const std::string kQ9 = rowsOf({kFlags, "Advanced features"});
const std::string kG10 = rowsOf({"Audio Equalizer", kFlags, "FM Station Guide"});
const std::string kG9 = rowsOf({"Audio Equalizer", kFlags});

// The intercoms with speaker rows and the Z-VEK intercoms.
const std::string kSpeakerHead = rowsOf({"Audio Equalizer", kVox, kBt,
                                         "HD Intercom|HD Voice|Voice Prompt|Sidetone|"
                                         "Mirrowend Hush™"});
const std::string kSpeaker15 = rowsOf({"Headset Language", kSpeakerHead, "FM Station Guide", kLevels});
const std::string kSpeaker14 = rowsOf({"Headset Language", kSpeakerHead, kLevels});
const std::string kZvek16 = rowsOf({"Unit Language", kSpeakerHead, "FM Station Guide", kLevels, "Advanced features"});
const std::string kZvek17 =
    rowsOf({"Unit Language|HD Speaker Accessory", kSpeakerHead, "FM Station Guide", kLevels, "Advanced features"});

const std::string kAiroha =
    "Headset Language|Audio Equalizer|VOX Phone|Voice Prompt|VOX Sensitivity|Sorvane Blend "
    "Volume Management|Intercom-Sorvane Blend Sensitivity";
const std::string kWordBits =
    "Audio Equalizer|VOX Phone|HD Voice|Voice Prompt|VOX Sensitivity|Sorvane Blend Volume "
    "Management|Intercom-Sorvane Blend Sensitivity";

const RowsCase kRows[] = {
    // The older intercoms, by the backed-up firmware: just inside and outside each bound.
    {{0x3146, {1, 0}}, kE18},
    {{0x3146, {3, 1}, {1, 0}, 4}, kE18},
    {{0x3140, {0, 9}}, kU16},
    {{0x3112, {1, 0}}, kA15},
    {{0x3112, {1, 1}}, kB16},
    {{0x3112, {2, 9}}, kB16},
    {{0x3112, {3, 0}}, kC15},
    {{0x3112, {3, 1}}, kD17},
    {{0x3112, {4, 0}, {1, 0}, 4}, kD17},
    {{0x3114, {1, 0}}, kA15},
    {{0x3114, {1, 1}}, kB16},
    {{0x3114, {3, 0}}, kC15},
    {{0x3114, {3, 1}}, kC15},
    {{0x3127, {0, 1}}, kB16},
    {{0x3127, {3, 1}}, kB16},
    // The short intercoms, by the FM radio state.
    {{0x3128, {1, 0}}, kH5},
    {{0x3128, {1, 0}, {1, 0}, 4}, "Channel Setting|Voice Prompt|Sidetone|Mirrowend Hush™"},
    {{0x3124, {1, 0}}, kL5},
    {{0x3126, {1, 0}, {1, 0}, 4}, kL4},
    {{0x3144, {1, 0}}, kL5},
    {{0x3144, {1, 0}, {1, 0}, 4}, kL4},
    {{0x3152, {1, 0}}, kL4},
    {{0x3152, {1, 0}, {1, 0}, 4}, kL4},
    // 0x3340, 0x3341, 0x3400 and their group.
    {{0x6600, {1, 0}}, ""},
    {{0x6491, {1, 0}}, ""},
    {{0x3340, {1, 0}}, kP11},
    {{0x3341, {1, 0}, {1, 0}, 4}, kP11},
    {{0x3400, {1, 0}}, kQ9},
    {{0x5440, {1, 0}}, kG10},
    {{0x5440, {1, 0}, {1, 0}, 4}, kG9},
    {{0x5590, {1, 0}}, kG10},
    {{0x6322, {1, 0}, {1, 0}, 4}, kG9},
    {{0x3085, {1, 0}}, kG10},
    {{0x5552, {1, 0}}, kG10},
    {{0x5552, {1, 0}, {1, 0}, 4}, kG9},
    {{0x55533, {1, 0}}, kG10},
    // The short lists.
    {{0x3052, {1, 0}}, kG10},
    {{0x3052, {1, 0}, {1, 0}, 4}, kG9},
    {{0x3072, {1, 0}}, kG10},
    {{0x6039, {1, 0}}, "Audio Boost|Kestlyn Dorrow|Auto Off|Headset Language|Voice Prompt"},
    {{0x4D16, {1, 0}}, "VOX Phone|EDR (Enhanced Data Rate)|High Quality A2DP|Sidetone"},
    {{0x4D76, {1, 0}, {1, 0}, 4}, "VOX Phone|EDR (Enhanced Data Rate)|High Quality A2DP|Sidetone"},
    {{0x3150, {1, 0}, {1, 0}, 4}, "Unit Language|Voice Prompt|FM Station Guide"},
    {{0x6800, {1, 0}}, kAiroha},
    {{0x6804, {1, 0}}, kAiroha},
    {{0x6811, {1, 0}}, "Headset Language|Voice Prompt"},
    {{0x6803, {1, 0}}, "Headset Language|Voice Prompt"},
    {{0x6510, {1, 0}}, kWordBits},
    {{0x5553, {1, 0}, {1, 0}, 4}, kWordBits},
    // The intercoms with speaker rows.
    {{0x3170, {1, 0}}, kSpeaker15},
    {{0x3211, {1, 0}}, kSpeaker14},
    {{0x3215, {1, 0}, {1, 0}, 4}, kSpeaker14},
    {{0x3264, {1, 0}}, kSpeaker15},
    {{0x32640, {1, 0}}, kSpeaker15},
    {{0x3217, {1, 0}}, kSpeaker15},
    {{0x3213, {1, 0}, {1, 0}, 4}, kSpeaker15},
    {{0x3148, {1, 0}}, rowsOf({"Unit Language", kSpeakerHead, "FM Station Guide", kLevels})},
    // The Z-VEK intercoms and 0x3116, which follows the connected device's firmware.
    {{0x3320, {1, 0}}, kZvek16},
    {{0x3310, {1, 0}}, kZvek17},
    {{0x3330, {1, 0}, {1, 0}, 4}, kZvek17},
    {{0x3116, {3, 0}, {1, 9}}, kL17},
    {{0x3116, {1, 0}, {2, 0}}, kU16},
    {{0x3116, {1, 0}, {2, 1}}, kU16},
    // Ids next to those of the tables have no rows.
    {{0x5596, {1, 0}}, ""},
    {{0x3265, {1, 0}}, ""},
};

}  // namespace

TEST(BackupIntercoms, EachProductFirmwareAndStateShowsItsRows) {
    for (const RowsCase& c : kRows) expectRows(c);
}

TEST(BackupIntercoms, OnlyTheBasicSettingsSubPageHasRows) {
    for (int product : {0x3112, 0x3128, 0x3340, 0x3400, 0x5440, 0x3052, 0x6800, 0x3170, 0x3320, 0x3116})
        for (SettingPageKind kind : {SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio, SettingPageKind::kNone})
            EXPECT_TRUE(linesFor({product, {3, 1}}, CDeviceData{}, kind).empty()) << static_cast<int>(kind);
}

namespace {

void product(CDeviceData& d, int id) { d.m_nProductId = id; }

const ValueCase kValues[] = {
    // Bits of word 0: 3 Voice Prompt, 9 Mirrowend Hush™ and 10 Audio Boost are off while set, 15 Guest Mode on.
    {{0x3112, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8608); }, "Voice Prompt", "Disabled"},
    {{0x3112, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8608); }, "Mirrowend Hush™", "Disabled"},
    {{0x3112, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8608); }, "Audio Boost", "Disabled"},
    {{0x3112, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8608); }, "Guest Mode", "Enabled"},
    {{0x3112, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8608); }, "VOX Phone", "Disabled"},
    {{0x3127, {1, 0}}, [](CDeviceData&) {}, "Guest Mode", "Disabled"},
    {{0x3112, {3, 1}}, [](CDeviceData& d) { word(d, 3, 1 << 10); }, "HD Speaker Accessory", "Enabled"},
    {{0x3146, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer2(4); }, "Audio Equalizer", "Treble Boost"},
    // Languages 0 .. 10 by name; 11 .. 15 "English".
    {{0x3140, {1, 0}}, [](CDeviceData& d) { word(d, 3, 10); }, "Unit Language", "Finnish"},
    {{0x3140, {1, 0}}, [](CDeviceData& d) { word(d, 3, 13); }, "Unit Language", "English"},
    {{0x3124, {1, 0}}, [](CDeviceData& d) { word(d, 3, 6); }, "Unit Language", "Russian"},
    {{0x3114, {1, 1}}, [](CDeviceData& d) { d.SetSmartVolumeControl(3); }, "Smart Volume Control", "High"},
    {{0x3114, {1, 1}}, [](CDeviceData& d) { d.SetSmartVolumeControl(0); }, "Smart Volume Control", "Disabled"},
    {{0x3114, {1, 1}}, [](CDeviceData& d) { d.SetSmartVolumeControl(1); }, "Smart Volume Control", "Low"},
    // The blend sensitivity is a bare number.
    {{0x3114, {1, 1}},
     [](CDeviceData& d) { d.SetIntercomSorvaneBlendSensitivity(5); },
     "Intercom-Sorvane Blend Sensitivity",
     "5"},
    {{0x3170, {1, 0}}, [](CDeviceData&) {}, "Intercom-Sorvane Blend Sensitivity", "0"},
    // A level or channel outside its list shows the list's first row, never an empty cell.
    {{0x3112, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(5); }, "VOX Sensitivity", "Level 5"},
    {{0x3112, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(0); }, "VOX Sensitivity", "Level 1"},
    {{0x3320, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(0); }, "VOX Sensitivity", "Level 1"},
    {{0x3128, {1, 0}}, [](CDeviceData& d) { d.SetChannelSetting(9); }, "Channel Setting", "CH 9"},
    {{0x3128, {1, 0}}, [](CDeviceData& d) { d.SetChannelSetting(2); }, "Channel Setting", "CH 2"},
    {{0x3128, {1, 0}}, [](CDeviceData&) {}, "Channel Setting", "CH 1 (Common)"},
    {{0x3128, {1, 0}}, [](CDeviceData& d) { word(d, 3, 12 << 6); }, "Channel Setting", "CH 1 (Common)"},
    // The feature values: Voice Prompt and Audio Boost are off only for exactly 1, the others on when nonzero.
    {{0x3340, {1, 0}}, [](CDeviceData& d) { d.m_nVoicePrompt = 1; }, "Voice Prompt", "Disabled"},
    {{0x3340, {1, 0}}, [](CDeviceData& d) { d.m_nVoicePrompt = 2; }, "Voice Prompt", "Enabled"},
    {{0x3400, {1, 0}}, [](CDeviceData&) {}, "Voice Prompt", "Enabled"},
    {{0x3341, {1, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 0; }, "Audio Source Priority", "Intercom"},
    {{0x5440, {1, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 1; }, "Audio Source Priority", "Music"},
    {{0x5440, {1, 0}}, [](CDeviceData& d) { d.m_nHandsfreeVOX = 2; }, "VOX Phone", "Enabled"},
    {{0x3052, {1, 0}}, [](CDeviceData& d) { d.m_nFMStationGuide = 1; }, "FM Station Guide", "Enabled"},
    {{0x3052, {1, 0}}, [](CDeviceData& d) { d.m_nHDVoice = 1; }, "HD Voice", "Enabled"},
    {{0x3340, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 13); }, "HD Speaker Accessory", "Enabled"},
    {{0x3340, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 13); }, "Advanced features", "Disabled"},
    {{0x3400, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 12); }, "Advanced features", "Enabled"},
    {{0x3340, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(11); }, "Headset Language", "English"},
    {{0x55533, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(9); }, "Headset Language", "Japanese"},
    // 0x5552 shows HD Voice, Voice Prompt, FM Station Guide and its language from the words its settings list uses.
    {{0x5552, {1, 0}}, [](CDeviceData& d) { d.m_nHDVoice = 1; }, "HD Voice", "Disabled"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 13); }, "HD Voice", "Enabled"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 3); }, "Voice Prompt", "Disabled"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { d.m_nVoicePrompt = 1; }, "Voice Prompt", "Enabled"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 12); }, "FM Station Guide", "Enabled"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord2(4); }, "Headset Language", "German"},
    // Its equalizer is word 1 bits 4-6 (as its settings list reads and writes it), not bits 5-8.
    {{0x5552, {1, 0}}, [](CDeviceData& d) { word(d, 1, 4 << 4); }, "Audio Equalizer", "Treble Boost"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 5); }, "Audio Equalizer", "Bass Boost"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(4); }, "Headset Language", "English"},
    {{0x5552, {1, 0}}, [](CDeviceData& d) { d.m_nHandsfreeVOX = 1; }, "VOX Phone", "Enabled"},
    {{0x3082, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer3(2); }, "Audio Equalizer", "Bass Boost"},
    {{0x6038, {1, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 1; }, "Audio Boost", "Disabled"},
    {{0x6038, {1, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 2; }, "Audio Boost", "Enabled"},
    {{0x6039, {1, 0}}, [](CDeviceData& d) { d.m_nKestlynDorrow = 3; }, "Kestlyn Dorrow", "Enabled"},
    {{0x6039, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 11); }, "Auto Off", "Enabled"},
    // 0x6038 keeps its language in bits 4-7 of word 1, in the order of its eight-language list; bits 0-3 are
    // not the language.
    {{0x6038, {1, 0}}, [](CDeviceData& d) { word(d, 1, 0x0013); }, "Headset Language", "Italian"},
    {{0x6038, {1, 0}}, [](CDeviceData& d) { word(d, 1, 0x0003); }, "Headset Language", "English"},
    {{0x6039, {1, 0}}, [](CDeviceData& d) { word(d, 1, 0x0070); }, "Headset Language", "Slovene"},
    {{0x6039, {1, 0}}, [](CDeviceData& d) { word(d, 1, 0x0090); }, "Headset Language", "English"},
    // Word 0 of 0x4Dx6: EDR is off while bit 2 is set.
    {{0x4D16, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0004); }, "EDR (Enhanced Data Rate)", "Disabled"},
    {{0x4D06, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0121); }, "EDR (Enhanced Data Rate)", "Enabled"},
    {{0x4D86, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0121); }, "Sidetone", "Enabled"},
    {{0x3150, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0008); }, "Voice Prompt", "Disabled"},
    {{0x3150, {1, 0}}, [](CDeviceData& d) { d.SetUnitLanguage(8); }, "Unit Language", "Korean"},
    // The Airoha-chip headsets: the level is stored from 0.
    {{0x6800, {1, 0}}, [](CDeviceData&) {}, "VOX Sensitivity", "Level 1"},
    {{0x6800, {1, 0}}, [](CDeviceData& d) { d.SetBasicSettingAirohaVoxSensitivity(9); }, "VOX Sensitivity", "Level 10"},
    {{0x6804, {1, 0}}, [](CDeviceData& d) { d.SetBasicSettingAirohaVoxSensitivity(12); }, "VOX Sensitivity", "Level 1"},
    {{0x6800, {1, 0}},
     [](CDeviceData& d) { d.SetBasicSettingAirohaIntercomSorvaneBlendSensitivity(3); },
     "Intercom-Sorvane Blend Sensitivity",
     "3"},
    {{0x6800, {1, 0}}, [](CDeviceData& d) { d.SetBasicSettingAirohaAudioEqualizer(7); }, "Audio Equalizer", "Off"},
    {{0x6800, {1, 0}}, [](CDeviceData& d) { d.SetVoicePrompt2(1); }, "Voice Prompt", "Enabled"},
    {{0x6812, {1, 0}}, [](CDeviceData& d) { d.SetBasicSettingAirohaUnitLanguage(4); }, "Headset Language", "German"},
    {{0x6812, {1, 0}}, [](CDeviceData& d) { d.SetBasicSettingAirohaUnitLanguage(11); }, "Headset Language", "English"},
    // 0x6510, 0x6500, 0x5553: the blend sensitivity is shown one above its stored value.
    {{0x6510, {1, 0}}, [](CDeviceData&) {}, "Intercom-Sorvane Blend Sensitivity", "1"},
    {{0x6500, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity2(3); }, "VOX Sensitivity", "Level 3"},
    {{0x5553, {1, 0}}, [](CDeviceData&) {}, "VOX Sensitivity", "Level 1"},
    {{0x6510, {1, 0}}, [](CDeviceData& d) { word(d, 1, 5 << 4); }, "Audio Equalizer", "Off"},
    {{0x6510, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer4(3); }, "Audio Equalizer", "Mid Boost"},
    {{0x6510, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 13); }, "HD Voice", "Enabled"},
    {{0x6510, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 10); }, "Sorvane Blend Volume Management", "Enabled"},
    // 0x3170 and 0x3217 read the codes 11 and 12 as Czech and Brazilian Portuguese, as their settings lists do.
    {{0x3170, {1, 0}}, [](CDeviceData& d) { product(d, 0x3170), word(d, 3, 9); }, "Headset Language", "Czech"},
    {{0x3170, {1, 0}}, [](CDeviceData& d) { product(d, 0x3170), word(d, 3, 11); }, "Headset Language", "Czech"},
    {{0x3170, {1, 0}},
     [](CDeviceData& d) { product(d, 0x3170), word(d, 3, 10); },
     "Headset Language",
     "Brazilian Portuguese"},
    {{0x3170, {1, 0}}, [](CDeviceData& d) { product(d, 0x3170), word(d, 3, 13); }, "Headset Language", "English"},
    {{0x3217, {1, 0}},
     [](CDeviceData& d) { product(d, 0x3217), word(d, 3, 12); },
     "Headset Language",
     "Brazilian Portuguese"},
    {{0x3134, {1, 0}}, [](CDeviceData& d) { word(d, 3, 9); }, "Headset Language", "Japanese"},
    // The equalizer names follow each product's settings list: the music names on 0x3211, 0x3264 and 0x3232 ..
    {{0x3211, {1, 0}}, [](CDeviceData&) {}, "Audio Equalizer", "Music Balance"},
    {{0x3264, {1, 0}}, [](CDeviceData&) {}, "Audio Equalizer", "Music Balance"},
    {{0x3232, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer(2); }, "Audio Equalizer", "Voice"},
    {{0x3156, {1, 0}}, [](CDeviceData& d) { word(d, 3, 0x7800); }, "Audio Equalizer", "Music Balance"},
    // .. the five-band names on the others.
    {{0x3215, {1, 0}}, [](CDeviceData&) {}, "Audio Equalizer", "Off"},
    {{0x3170, {1, 0}}, [](CDeviceData&) {}, "Audio Equalizer", "Off"},
    {{0x3148, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer(1); }, "Audio Equalizer", "Balance"},
    {{0x3170, {1, 0}}, [](CDeviceData& d) { word(d, 3, 1 << 10); }, "HD Voice", "Enabled"},
    {{0x3148, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0200); }, "Mirrowend Hush™", "Disabled"},
    {{0x3211, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 11); }, "Bluetooth Intercom Tandelwise™", "Enabled"},
    // The Z-VEK intercoms: the language list without Russian.
    {{0x3320, {1, 0}}, [](CDeviceData& d) { word(d, 3, 6); }, "Unit Language", "Chinese"},
    {{0x3310, {1, 0}}, [](CDeviceData& d) { word(d, 3, 10); }, "Unit Language", "Czech"},
    {{0x3330, {1, 0}}, [](CDeviceData& d) { word(d, 3, 11); }, "Unit Language", "English"},
    {{0x3310, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 13); }, "HD Speaker Accessory", "Enabled"},
    {{0x3320, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 12); }, "Advanced features", "Enabled"},
    {{0x3116, {1, 0}, {1, 9}}, [](CDeviceData& d) { word(d, 0, 0x8400); }, "Guest Mode", "Enabled"},
    {{0x3116, {1, 0}, {2, 0}}, [](CDeviceData& d) { word(d, 0, 0x8400); }, "Audio Boost", "Disabled"},
    {{0x3116, {1, 0}, {2, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(5); }, "VOX Sensitivity", "Level 5"},
    // Texts in the UI language.
    {{0x3170, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1); }, "VOX Phone", "有効", text::kJapanese},
    {{0x3340, {1, 0}}, [](CDeviceData&) {}, "Audio Source Priority", "Interfono", text::kItalian},
};

}  // namespace

TEST(BackupIntercoms, EachRowShowsTheValueItsLabelNames) {
    for (const ValueCase& c : kValues) expectValue(c);
}

TEST(BackupIntercoms, LabelsFollowTheUiLanguage) {
    const std::vector<settings::BackupLine> ja =
        linesFor({0x3320, {1, 0}}, CDeviceData{}, SettingPageKind::kBasic, text::kJapanese);
    ASSERT_EQ(ja.size(), 16u);
    EXPECT_EQ(ja[0].label, text::PickText(text::UnitLanguageTable, text::kJapanese));
    EXPECT_EQ(ja[0].value, text::VoicePromptLanguageTable[text::kJapanese][0]);
    EXPECT_EQ(ja[15].label, text::PickText(text::AdvancedFeaturesTable, text::kJapanese));
}
