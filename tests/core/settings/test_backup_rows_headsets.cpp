// The backup list of the intercoms on word bits (0x3118, 0x3130, 0x3136, 0x3142) and of the headsets on feature
// values (0x5622 .. 0x5624, 0x6400, 0x5710, 0x5910, 0x5920, 0x5524, 0x5536, 0x5522, 0x6210, the bicycle helmets
// 0x3030 .. 0x3060, 0x5410 .. 0x5420, 0x5560 .. 0x5564, 0x4050 and 0x6010 .. 0x6026): the rows at every firmware
// split and FM radio state, and the texts of chosen values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/vocabulary.h"
#include "tests/core/settings/backup_fixture.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_backup_rows_headsets {

using namespace zt;
using namespace zt::test::backup;
using device::CDeviceData;

namespace {

// The list without the rows of the given labels.
std::string drop(std::string list, std::initializer_list<std::string> gone) {
    // Labels go one by one from a by-value copy, so the constant passed in keeps its rows and can
    // serve several derived lists. The order of the labels does not matter, but each must still be
    // in the list when its turn comes; naming one twice ends in the "no row" text.
    for (const std::string& label : gone) {
        // The bars around both strings make a label match a whole row, never a part of a longer
        // one, and let the first and last rows match like the others. The added leading bar shifts
        // everything by one, so the position found is also where the label starts in the unpadded
        // list: for "A|B|C" and "B" the search hits index 2 of "|A|B|C|", and "B" is at index 2 of
        // the list.
        const std::size_t at = ("|" + list + "|").find("|" + label + "|");
        // A label that is not there turns the whole result into this text, so a misspelt name
        // yields an expected list that names the culprit instead of silently leaving the row in.
        // Labels after it are not looked at.
        if (at == std::string::npos) return "no row " + label;
        // One bar has to go with the label. A row further on takes the bar before it: in "A|B|C"
        // dropping "B" erases 2 characters from index 1 and leaves "A|C". The first row has none
        // before it and takes the one after. For a list of one row the count runs past the end,
        // which erase cuts to the length, leaving an empty list.
        list.erase(at == 0 ? 0 : at - 1, label.size() + 1);
        if (!list.empty() && list.front() == '|') list.erase(0, 1);
    }
    return list;
}

// Expected lists hold the row labels in order, joined by "|" with none at the ends, which is the
// form drop() relies on. Adjacent literals are joined as they stand, so where a label is split
// over two lines its space has to stay inside one of the literals.
const std::string k3118 =
    "Unit Language|Audio Boost|VOX Phone|HD Intercom|Voice Prompt|Mirrowend Hush™|FM Station "
    "Guide|VOX Sensitivity|Sorvane Blend Volume Management|Intercom-Sorvane Blend Sensitivity";
// Unlike 0x3118 this has Sidetone but no Audio Boost, HD Intercom, Mirrowend Hush™ or VOX rows, so
// value cases for 0x3136 can only ask for the six labels here.
const std::string k3136 =
    "Unit Language|Voice Prompt|Sidetone|FM Station Guide|Sorvane Blend Volume "
    "Management|Intercom-Sorvane Blend Sensitivity";
// The last row has its own name here, yet the value cases read it from bits 7-9 of word 1, as they
// do Intercom-Sorvane Blend Sensitivity on the other two. There is no Voice Prompt row.
const std::string k3142 =
    "Unit Language|Sidetone|FM Station Guide|Sorvane Blend Volume Management|Microphone sensitivity";

// The Jovrak and Varnquel rows.
const std::string kF =
    "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High Quality A2DP|Sidetone|"
    "Mirrowend Hush™";
// kF with VOX Sensitivity added before Voice Prompt: 0x5623 gains the row at 1.1 and has this list
// up to the 2.0 split.
const std::string kH =
    "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice Prompt|High Quality "
    "A2DP|Sidetone|Mirrowend Hush™";
// The 2.0 list of 0x5623: against kH, three rows come in before HD Intercom and High Quality A2DP
// goes.
const std::string kI =
    "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD "
    "Intercom|VOX Sensitivity|Voice Prompt|Sidetone|Mirrowend Hush™";
// kF with Smart Volume Control as the second row and without Sidetone.
const std::string kJ =
    "Audio Boost|Smart Volume Control|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High "
    "Quality A2DP|Mirrowend Hush™";
// kJ with VOX Sensitivity before Voice Prompt, the same step at 1.1 that leads from kF to kH.
const std::string kK =
    "Audio Boost|Smart Volume Control|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice "
    "Prompt|High Quality A2DP|Mirrowend Hush™";
// Against kK, the three rows from Tandelwise™ to HD Voice come in and FM Station Guide takes the
// place of High Quality A2DP. The lists of 0x5624 at 2.0 and of 0x6400 are cut from this one, so a
// change here moves their expectations too.
const std::string kL =
    "Audio Boost|Smart Volume Control|VOX Phone|VOX Intercom|Tandelwise™|Audio Source "
    "Priority|HD Voice|HD Intercom|VOX Sensitivity|Voice Prompt|FM Station Guide|Mirrowend Hush™";
// kF with FM Station Guide after Voice Prompt. The split is at 1.2 for 0x5710 but at 1.1 for
// 0x5910 and 0x5920.
const std::string kG =
    "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|FM Station Guide|High Quality "
    "A2DP|Sidetone|Mirrowend Hush™";
// No VOX and no intercom rows. 0x5524 gets FM Station Guide only from 1.1 on, so its 1.0 case
// drops that label.
const std::string kO = "Audio Boost|Voice Prompt|FM Station Guide|High Quality A2DP|Mirrowend Hush™";
// FM radio state 4 takes FM Station Guide away from 0x3032 and 0x3050, while 0x3030 and 0x3040
// keep it. 0x3050 also loses Mirrowend Hush™ at 1.4.
const std::string kHelmet = "Voice Prompt|FM Station Guide|Mirrowend Hush™";

// The Vojkem rows.
const std::string kA =
    "Audio Boost|Smart Volume Control|VOX Phone|VOX Intercom|Sorvane Blend™|Audio Source "
    "Priority|HD Voice|HD Intercom|VOX Sensitivity|Voice Prompt|FM Station Guide|Sidetone|"
    "Mirrowend Hush™";
// Has to stay below kA: constants of one source file that are built at run time are initialized in
// the order they are written, and drop() would otherwise read a string not yet constructed. This
// is the list for FM radio state 4 on 0x5412 from 1.2 and on 0x5418, and for 0x5410 at 2.0 in the
// default state as well.
const std::string kB = drop(kA, {"FM Station Guide"});
// The list before HD Voice arrives: 0x5412 and 0x5414 at 1.0, and 0x5416 with a connected device
// at 1.1.
const std::string kC = drop(kA, {"HD Voice"});
// Only 0x5416 with a connected device at 1.0 has this; Sorvane Blend™ comes at 1.1 and HD Voice at
// 1.2.
const std::string kD = drop(kA, {"Sorvane Blend™", "HD Voice"});
// Only for 0x5410 below 2.0, with HD Voice from 1.1 on. It has neither intercom rows nor Audio
// Source Priority, which come with kB at 2.0.
const std::string kE =
    "Audio Boost|Smart Volume Control|VOX Phone|Sorvane Blend™|HD Voice|VOX Sensitivity|Voice Prompt|Sidetone";

// The Julovek rows.
const std::string kJulovek =
    "Kestlyn Dorrow|Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice "
    "Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|ESS Configuration|ESS Sensitivity";
// For 0x6014, 0x6016 and 0x6026, which have no ESS rows. Kestlyn Dorrow is dropped separately, as
// it depends on the connected device's firmware: absent at 1.1, present at 1.2.
const std::string kJulovekL = drop(kJulovek, {"ESS Configuration", "ESS Sensitivity"});

// Each case gives the product, the backup's firmware, the connected device's firmware and the FM
// radio state, then the expected list; members left out take the defaults of the fixture. State 4
// is the one that hides the FM radio. Cases stand on both sides of a split, and a high minor such
// as 1.9 shows that a list holds until the next major. For 0x5412 with state 4, 1.1 still gives kA
// with FM Station Guide and 1.2 gives kB without it.
const RowsCase kRows[] = {
    // No firmware and no FM radio state changes these.
    {{0x3118, {1, 0}}, k3118},
    {{0x3118, {9, 9}, {1, 0}, 4}, k3118},
    {{0x3136, {1, 0}, {1, 0}, 4}, k3136},
    {{0x3142, {2, 0}}, k3142},
    {{0x3130, {1, 0}}, ""},
    {{0x3130, {3, 0}, {3, 0}, 4}, ""},

    {{0x5623, {1, 0}}, kF},
    {{0x5623, {1, 1}}, kH},
    {{0x5623, {1, 9}, {1, 0}, 4}, kH},
    {{0x5623, {2, 0}}, kI},
    {{0x5622, {1, 0}}, kJ},
    {{0x5624, {1, 0}}, kJ},
    {{0x5622, {1, 1}}, kK},
    {{0x5624, {1, 9}}, kK},
    {{0x5622, {2, 0}}, kL},
    {{0x5622, {3, 0}, {1, 0}, 4}, kL},
    {{0x5624, {2, 0}}, drop(kL, {"Tandelwise™", "FM Station Guide"})},
    {{0x6400, {0, 9}}, drop(kL, {"Smart Volume Control"})},
    {{0x6400, {2, 0}, {1, 0}, 4}, drop(kL, {"Smart Volume Control"})},

    {{0x5710, {1, 1}}, kF},
    {{0x5710, {1, 2}}, kG},
    {{0x5910, {1, 0}}, kF},
    {{0x5910, {1, 1}}, kG},
    {{0x5920, {1, 0}, {1, 0}, 4}, kF},
    {{0x5920, {1, 1}, {1, 0}, 4}, kG},
    {{0x5524, {1, 0}}, drop(kO, {"FM Station Guide"})},
    {{0x5524, {1, 1}}, kO},
    {{0x5524, {1, 9}}, kO},
    {{0x5524, {2, 0}},
     "Audio Boost|Tandelwise™|Audio Source Priority|HD Voice|Voice Prompt|FM Station Guide|Mirrowend Hush™"},
    {{0x5536, {0, 1}}, kO},
    {{0x5522, {3, 0}, {1, 0}, 4}, kO},
    {{0x6210, {1, 9}}, drop(kG, {"Sidetone"})},
    {{0x6210, {2, 0}},
     "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Voice Prompt|FM "
     "Station Guide|Mirrowend Hush™"},

    {{0x3030, {1, 0}, {1, 0}, 4}, kHelmet},
    {{0x3040, {2, 0}, {1, 0}, 4}, kHelmet},
    {{0x3060, {1, 0}}, kHelmet},
    {{0x3032, {1, 0}}, kHelmet},
    {{0x3032, {1, 0}, {1, 0}, 4}, "Voice Prompt|Mirrowend Hush™"},
    {{0x3050, {1, 3}}, kHelmet},
    {{0x3050, {1, 3}, {1, 0}, 4}, "Voice Prompt|Mirrowend Hush™"},
    {{0x3050, {1, 4}}, "Voice Prompt|FM Station Guide"},
    {{0x3050, {1, 4}, {1, 0}, 4}, "Voice Prompt"},

    {{0x5560, {1, 0}}, "FM Station Guide"},
    {{0x5562, {2, 0}, {1, 0}, 4}, "FM Station Guide"},
    {{0x5564, {1, 0}}, "Unit Language"},
    {{0x4050, {1, 0}}, "Unit Language"},
    {{0x5410, {1, 0}}, drop(kE, {"HD Voice"})},
    {{0x5410, {1, 1}}, kE},
    {{0x5410, {1, 9}}, kE},
    {{0x5410, {2, 0}}, kB},
    {{0x5412, {1, 0}}, kC},
    {{0x5412, {1, 1}}, kA},
    {{0x5412, {1, 1}, {1, 0}, 4}, kA},
    {{0x5412, {1, 2}}, kA},
    {{0x5412, {1, 2}, {1, 0}, 4}, kB},
    {{0x5414, {1, 0}, {1, 0}, 4}, kC},
    {{0x5414, {1, 1}, {1, 0}, 4}, kA},
    {{0x5420, {1, 0}, {1, 0}, 4}, kA},
    {{0x5418, {1, 0}}, kA},
    {{0x5418, {1, 0}, {1, 0}, 4}, kB},
    // 0x5416 follows the connected device's firmware, whatever the backup's.
    {{0x5416, {1, 2}, {1, 0}}, kD},
    {{0x5416, {1, 0}, {1, 1}}, kC},
    {{0x5416, {1, 0}, {1, 2}}, kA},
    {{0x5416, {1, 0}, {1, 2}, 4}, kA},

    // 0x6010 .. 0x6016 follow the connected device's firmware; 0x6026 always shows Kestlyn Dorrow.
    {{0x6010, {1, 2}, {1, 1}}, drop(kJulovek, {"Kestlyn Dorrow"})},
    {{0x6012, {1, 0}, {1, 2}}, kJulovek},
    {{0x6014, {1, 2}, {1, 1}}, drop(kJulovekL, {"Kestlyn Dorrow"})},
    {{0x6016, {1, 0}, {1, 2}}, kJulovekL},
    {{0x6026, {1, 0}, {1, 0}}, kJulovekL},
    {{0x6026, {2, 0}, {1, 2}, 4}, kJulovekL},
};

}  // namespace

// One test walks the whole table, so a new product or firmware split needs only another line in
// kRows.
TEST(BackupRowsHeadsets, EachProductFirmwareAndStateShowsItsRows) {
    for (const RowsCase& c : kRows) expectRows(c);
}

namespace {

// Each case gives a product and firmware, a change to the record, a row label, the text expected
// there and, if not the default, the UI language. The firmware must be one at which the row
// exists: 0x5623 has VOX Sensitivity only from 1.1, so its cases start there. The sensitivity
// codes sit at bit 7: (1 << 7) | (1 << 9) is 640, and 640 >> 7 is 5, while 7 << 7 holds the code 7
// and reads 3. The same VOX setter serves two scales, so 3 is "High" on 0x6400 and 10 is "Level
// 10" on 0x6026.
const ValueCase kValues[] = {
    // Word bits: 0x3118 and 0x3136 with both words 0 show their off-bits "Enabled", the other bits "Disabled".
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "Voice Prompt", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "Audio Boost", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "Mirrowend Hush™", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "VOX Phone", "Disabled"},
    {{0x3136, {1, 0}}, [](CDeviceData&) {}, "Sorvane Blend Volume Management", "Disabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 10); }, "Audio Boost", "Disabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 10); }, "Voice Prompt", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 9); }, "Mirrowend Hush™", "Disabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 11); }, "HD Intercom", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 0); }, "VOX Phone", "Enabled"},
    {{0x3136, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 3); }, "Voice Prompt", "Disabled"},
    {{0x3136, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 8); }, "Sidetone", "Enabled"},
    {{0x3136, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 8); }, "FM Station Guide", "Disabled"},
    {{0x3142, {1, 0}}, [](CDeviceData& d) { word(d, 0, 1 << 12); }, "FM Station Guide", "Enabled"},
    // 0x3142 keeps Sorvane Blend Volume Management as an off-bit; 0x3136 and 0x3118 as an on-bit.
    {{0x3142, {1, 0}}, [](CDeviceData&) {}, "Sorvane Blend Volume Management", "Enabled"},
    {{0x3142, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 6); }, "Sorvane Blend Volume Management", "Disabled"},
    {{0x3136, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 6); }, "Sorvane Blend Volume Management", "Enabled"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1 << 6); }, "Sorvane Blend Volume Management", "Enabled"},
    // Bits 7-9 of word 1: codes 0 .. 5 as they are, 6 and 7 read 3.
    {{0x3136, {1, 0}},
     [](CDeviceData& d) { word(d, 1, (1 << 7) | (1 << 9)); },
     "Intercom-Sorvane Blend Sensitivity",
     "5"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 1, 7 << 7); }, "Intercom-Sorvane Blend Sensitivity", "3"},
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "Intercom-Sorvane Blend Sensitivity", "0"},
    {{0x3142, {1, 0}}, [](CDeviceData& d) { word(d, 1, 2 << 7); }, "Microphone sensitivity", "2"},
    // Bits 0-2 of word 1: the VOX level 1 .. 5; the code 0 has no level and shows the first.
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 1, 5); }, "VOX Sensitivity", "Level 5"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 1, 1); }, "VOX Sensitivity", "Level 1"},
    {{0x3118, {1, 0}}, [](CDeviceData&) {}, "VOX Sensitivity", "Level 1"},
    {{0x3136, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguage(10); }, "Unit Language", "Finnish"},
    {{0x3142, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguage(1); }, "Unit Language", "French"},
    {{0x3118, {1, 0}}, [](CDeviceData& d) { word(d, 3, 11); }, "Unit Language", "English"},
    {{0x3142, {1, 0}}, [](CDeviceData& d) { word(d, 3, 15); }, "Unit Language", "English"},

    // Feature values: the off-flags are off only at exactly 1, the others on for any nonzero value.
    {{0x5622, {2, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 2; }, "Audio Boost", "Enabled"},
    {{0x5623, {1, 0}}, [](CDeviceData& d) { d.m_nVoicePrompt = 1; }, "Voice Prompt", "Disabled"},
    {{0x6400, {1, 0}}, [](CDeviceData& d) { d.m_nMirrowendHush = 0; }, "Mirrowend Hush™", "Enabled"},
    {{0x5910, {1, 1}}, [](CDeviceData& d) { d.m_nMirrowendHush = 1; }, "Mirrowend Hush™", "Disabled"},
    {{0x5623, {1, 0}}, [](CDeviceData& d) { d.m_nHandsfreeVOX = 2; }, "VOX Phone", "Enabled"},
    {{0x5710, {1, 2}}, [](CDeviceData& d) { d.m_nBitpoolRate = 1; }, "High Quality A2DP", "Enabled"},
    {{0x5710, {1, 2}}, [](CDeviceData& d) { d.m_nFMStationGuide = 1; }, "FM Station Guide", "Enabled"},
    {{0x6210, {1, 0}}, [](CDeviceData& d) { d.m_nHDIntercom = 1; }, "HD Intercom", "Enabled"},
    {{0x5524, {1, 0}}, [](CDeviceData& d) { d.m_nBitpoolRate = 0; }, "High Quality A2DP", "Disabled"},
    // Tandelwise™ and Sorvane Blend™ show the Sorvane Blend value, nothing else.
    {{0x6400, {1, 0}}, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, "Tandelwise™", "Enabled"},
    {{0x5524, {2, 0}}, [](CDeviceData& d) { d.m_nHDVoice = 1; }, "Tandelwise™", "Disabled"},
    {{0x5418, {1, 0}}, [](CDeviceData& d) { d.m_nSorvaneBlend = 3; }, "Sorvane Blend™", "Enabled"},
    {{0x5410, {1, 0}}, [](CDeviceData& d) { d.m_nKestlynDorrow = 1; }, "Sorvane Blend™", "Disabled"},
    {{0x5623, {2, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 0; }, "Audio Source Priority", "Intercom"},
    {{0x6210, {2, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 1; }, "Audio Source Priority", "Music"},
    {{0x5412, {1, 2}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 5; }, "Audio Source Priority", "Music"},
    // Smart volume: 0 "Disabled", 1 "Low", 2 "Medium", anything else "High".
    {{0x5622, {1, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(0); }, "Smart Volume Control", "Disabled"},
    {{0x5624, {1, 1}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(1); }, "Smart Volume Control", "Low"},
    {{0x5622, {2, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(2); }, "Smart Volume Control", "Medium"},
    {{0x5624, {2, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(-1); }, "Smart Volume Control", "High"},
    {{0x5410, {2, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(7); }, "Smart Volume Control", "High"},
    // The three-level VOX sensitivity 1 .. 3; a value without a row shows the first, "Low".
    {{0x5623, {1, 1}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(1); }, "VOX Sensitivity", "Low"},
    {{0x5622, {1, 1}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(2); }, "VOX Sensitivity", "Medium"},
    {{0x6400, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(3); }, "VOX Sensitivity", "High"},
    {{0x5624, {2, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(0); }, "VOX Sensitivity", "Low"},
    {{0x5623, {2, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(4); }, "VOX Sensitivity", "Low"},
    // The ten-level VOX sensitivity 1 .. 10; a value without a row shows the first, "Level 1".
    {{0x5420, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(1); }, "VOX Sensitivity", "Level 1"},
    {{0x6026, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(10); }, "VOX Sensitivity", "Level 10"},
    {{0x6012, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(0); }, "VOX Sensitivity", "Level 1"},
    {{0x5416, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(11); }, "VOX Sensitivity", "Level 1"},
    {{0x5564, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(10); }, "Unit Language", "Finnish"},
    {{0x5564, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(11); }, "Unit Language", "English"},
    {{0x4050, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(12); }, "Unit Language", "English"},
    {{0x5562, {1, 0}}, [](CDeviceData& d) { d.m_nFMStationGuide = 1; }, "FM Station Guide", "Enabled"},
    {{0x3050, {1, 4}}, [](CDeviceData& d) { d.m_nFMStationGuide = 0; }, "FM Station Guide", "Disabled"},
    {{0x3030, {1, 0}}, [](CDeviceData& d) { d.m_nMirrowendHush = 2; }, "Mirrowend Hush™", "Enabled"},
    {{0x3032, {1, 0}}, [](CDeviceData& d) { d.m_nVoicePrompt = 1; }, "Voice Prompt", "Disabled"},
    // The brake light.
    {{0x6010, {1, 0}}, [](CDeviceData& d) { d.SetEssConfiguration(3); }, "ESS Configuration", "Disabled function."},
    {{0x6012, {1, 0}}, [](CDeviceData& d) { d.SetEssConfiguration(0); }, "ESS Configuration", "ESS LIGHT"},
    {{0x6010, {1, 0}}, [](CDeviceData& d) { d.SetEssSensitivity(2); }, "ESS Sensitivity", "Medium"},
    {{0x6010, {1, 0}}, [](CDeviceData& d) { d.SetEssSensitivity(1); }, "ESS Sensitivity", "Low"},
    {{0x6012, {1, 0}}, [](CDeviceData& d) { word(d, 2, 0); }, "ESS Sensitivity", "Medium"},
    {{0x6026, {1, 0}}, [](CDeviceData& d) { d.m_nKestlynDorrow = 1; }, "Kestlyn Dorrow", "Enabled"},
    // Texts in the UI language.
    {{0x3142, {1, 0}},
     [](CDeviceData& d) { word(d, 1, 1 << 6); },
     "Sorvane Blend Volume Management",
     "無効",
     text::kJapanese},
    {{0x5622, {2, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(3); }, "VOX Sensitivity", "Hoch", text::kGerman},
    {{0x5564, {1, 0}},
     [](CDeviceData& d) { d.SetHeadsetLanguageWord1(9); },
     "Unit Language",
     "日本語",
     text::kJapanese},
};

}  // namespace

// kRows proves which labels appear, this that a label is tied to the right field and sense. Some
// cases therefore change one setting and look at another: on 0x3118 bit 10 of word 0 disables
// Audio Boost and must leave Voice Prompt "Enabled".
TEST(BackupRowsHeadsets, EachRowShowsTheValueItsLabelNames) {
    for (const ValueCase& c : kValues) expectValue(c);
}

// The empty sub-pages mean something only because the same product, firmware and record give rows
// on the basic page; without that second check a product with no rows at all would pass.
TEST(BackupRowsHeadsets, OnlyTheBasicSettingsSubPageHasRows) {
    // A sample across the groups, from word bits to feature values. 0x3130 cannot join it, since
    // its basic list is empty too.
    for (int product : {0x3118, 0x3142, 0x5622, 0x6400, 0x5524, 0x3050, 0x5412, 0x5564, 0x6010, 0x6026}) {
        for (SettingPageKind kind : {SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio}) {
            // A default record is enough, as the check is on whether rows exist and not on their
            // values. EXPECT lets the loop go on after a failure, and the product is printed in
            // hex to match the constants above.
            EXPECT_TRUE(linesFor({product, {2, 0}, {1, 2}}, CDeviceData{}, kind).empty())
                << std::hex << product << " kind " << static_cast<int>(kind);
        }
        EXPECT_FALSE(linesFor({product, {2, 0}, {1, 2}}, CDeviceData{}, SettingPageKind::kBasic).empty())
            << std::hex << product;
    }
}

}  // namespace test_backup_rows_headsets
