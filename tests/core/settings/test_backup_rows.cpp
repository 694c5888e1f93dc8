// The read-only list of a settings backup: which rows a product shows for the backed-up firmware and the device's
// state, and the text each row gives for the values the backup holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/setting_rows.h"
#include "core/text/vocabulary.h"
#include "tests/core/settings/backup_fixture.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_backup_rows {

using namespace zt;
using namespace zt::settings;
using namespace zt::test::backup;
using device::CDeviceData;

namespace {

// Each expected list holds the row labels in list order, parted by "|". This one is 0x4210 at
// firmware 1.0: four rows, with Tandelwise™ third. From 1.2 on that row leads the list, so the
// firmware steps change the order as well as the content.
const char* const k4210A = "VOX Phone|Sidetone|Tandelwise™|Intercom-Sorvane Blend Sensitivity";
// 0x4210 at 1.1: Motion Sensor Sensitivity comes in after Sidetone and Navigation App Support at
// the end. The 1.10 entry of kRows must not land here: minor numbers compare as whole numbers, so
// 10 lies above 5 and gives k4210D.
const char* const k4210B = "VOX Phone|Sidetone|Motion Sensor Sensitivity|Tandelwise™|Intercom-Sorvane Blend "
                           "Sensitivity|Navigation App Support";
// 0x4210 from 1.5: the eleven rows of k4210C plus Smart Volume Control and FM Station Guide. The
// entries at 1.4 and 1.5 pin the split, so moving the bound by one minor version fails one of
// them.
const char* const k4210D =
    "Tandelwise™|Intercom-Sorvane Blend Sensitivity|Navigation App Support|Audio Boost|Smart Volume "
    "Control|Motion Sensor Sensitivity|VOX Phone|HD Intercom|Eight-way Intercom|Voice Prompt|FM Station "
    "Guide|Sidetone|Mirrowend Hush™";
// 0x4210 at 1.2 and 1.4. Compared with k4210B, the Tandelwise™ and blend rows move to the front,
// and Audio Boost, HD Intercom, Eight-way Intercom, Voice Prompt and Mirrowend Hush™ are new.
const char* const k4210C = "Tandelwise™|Intercom-Sorvane Blend Sensitivity|Navigation App Support|Audio "
                           "Boost|Motion Sensor Sensitivity|VOX Phone|HD Intercom|Eight-way Intercom|Voice "
                           "Prompt|Sidetone|Mirrowend Hush™";
// Shared by 0x4310, 0x4330, 0x4350, 0x4510, 0x4530 and 0x2030, and by 0x4610 with one row
// appended, so an edit here changes what is expected of all seven. Against k4210D, Sorvane Blend
// Volume Management stands where Navigation App Support was, Motion Sensor Sensitivity is gone and
// Voice Command closes the list. Both of the swapped labels show the value set through
// SetNavigationAppSupport.
const char* const kGroup = "Tandelwise™|Intercom-Sorvane Blend Sensitivity|Sorvane Blend Volume Management|Audio "
                           "Boost|Smart Volume Control|VOX Phone|HD Intercom|Eight-way Intercom|Voice Prompt|FM "
                           "Station Guide|Sidetone|Mirrowend Hush™|Voice Command";
// 0x4410 and 0x4430: kGroup without VOX Phone, the other twelve rows in the same order.
const char* const k4410 = "Tandelwise™|Intercom-Sorvane Blend Sensitivity|Sorvane Blend Volume Management|Audio "
                          "Boost|Smart Volume Control|HD Intercom|Eight-way Intercom|Voice Prompt|FM Station "
                          "Guide|Sidetone|Mirrowend Hush™|Voice Command";
// The first label is "Tandelwise" without the trade mark sign the other lists carry; labels are
// plain text, so the two spellings are different rows. Its value comes from m_nSorvaneBlend:
// kValues sets that to 1 for "Enabled", and shows that m_nKestlynDorrow = 1 leaves the row
// "Disabled". 0x6034 appends its two ESS rows to this list.
const char* const k6028 = "Tandelwise|Kestlyn Dorrow|Auto On-Off|Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX "
                          "Sensitivity|Voice Prompt|Sidetone|Mirrowend Hush™";
// Has to stay a char pointer that starts with "Kestlyn Dorrow|": kRows passes k6018 + 15 to step
// over the 14 characters of that label and its separator when the connected device has firmware
// 1.0. If the first label changes length, the offset must change with it, or the expected text
// starts in mid-word.
const char* const k6018 = "Kestlyn Dorrow|Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice "
                          "Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™";
// 0x5426 shows the same list without its first row, written in kRows as k5424 + 14: 13 characters
// of "Unit Language" and one separator. Putting another row in front, or making this a
// std::string, breaks that offset.
const char* const k5424 = "Unit Language|Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD "
                          "Voice|HD Intercom|VOX Sensitivity|Smart Volume Control|Voice Prompt|FM Station "
                          "Guide|Sidetone|Mirrowend Hush™";
// k5424 without FM Station Guide, expected for 0x5434 when the fourth field of the case is 4. An
// offset can only drop leading rows, so a list that loses one in the middle needs its own text.
const char* const k5424Fm = "Unit Language|Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD "
                            "Voice|HD Intercom|VOX Sensitivity|Smart Volume Control|Voice Prompt|Sidetone|Mirrowend "
                            "Hush™";
// 0x5426 with the fourth field 4 loses both Unit Language and FM Station Guide; the text equals
// k5424Fm from its second row on.
const char* const k5426Fm = "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD "
                            "Intercom|VOX Sensitivity|Smart Volume Control|Voice Prompt|Sidetone|Mirrowend Hush™";
// Audio Equalizer stands where k5424 has Audio Boost, and neither VOX Sensitivity nor Smart Volume
// Control is listed. kValues reads two of these rows on 0x3300: equalizer value 4 gives "Treble
// Boost", and language 11, one past the named range, falls back to "English".
const char* const k3300 = "Unit Language|Audio Equalizer|VOX Phone|VOX Intercom|Tandelwise™|Audio Source "
                          "Priority|HD Voice|HD Intercom|Voice Prompt|Sidetone|Mirrowend Hush™";
// 0x5520 at 1.0, the shortest of its four lists. The later ones grow from it: HD Intercom at 1.1,
// FM Station Guide at 1.3, and a larger change at 2.0.
const char* const k5520G1 = "Audio Boost|VOX Phone|VOX Intercom|VOX Sensitivity|Voice Prompt|High Quality "
                            "A2DP|Sidetone|Mirrowend Hush™";
// 0x5520 at 1.1 and 1.2. The 1.2 entry has 4 in its fourth field, which changes nothing here
// because the list has no FM Station Guide to lose.
const char* const k5520G2 = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice Prompt|High "
                            "Quality A2DP|Sidetone|Mirrowend Hush™";
// 0x5520 at 1.3 and 1.10. The second entry guards the comparison of minor numbers: read as a
// decimal, 1.10 would equal 1.1 and give k5520G2.
const char* const k5520G3 = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice Prompt|FM Station "
                            "Guide|High Quality A2DP|Sidetone|Mirrowend Hush™";
// 0x5520 at 2.0, and 0x6112. High Quality A2DP goes, while Tandelwise™, Audio Source Priority and
// HD Voice follow VOX Intercom. The Japanese label test below relies on this list by position:
// twelve rows, VOX Phone at index 1 and Audio Source Priority at index 4, so a row inserted before
// either shifts what that test reads.
const char* const k5520G4 = "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD "
                            "Intercom|VOX Sensitivity|Voice Prompt|FM Station Guide|Sidetone|Mirrowend Hush™";
// 0x5534 labels its language row Headset Language, not Unit Language, and keeps it just before
// Voice Prompt rather than first. Its value is still set through SetHeadsetLanguageWord1, as for
// Unit Language on 0x5424; 10, the last named language, gives "Finnish".
const char* const k5534 = "Audio Equalizer|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD "
                          "Intercom|Headset Language|Voice Prompt|FM Station Guide|Sidetone|Mirrowend Hush™";
// Full list of 0x3080, and also what 0x3070 shows when the fourth field is 4; otherwise 0x3070 has
// FM Station Guide before Sidetone.
const char* const k3070B = "Unit Language|Voice Prompt|Sidetone";
// 0x5610 at 1.0, without HD Intercom.
const char* const k5610G = "Audio Boost|VOX Phone|VOX Intercom|Voice Prompt|High Quality A2DP|Sidetone|Mirrowend "
                           "Hush™";
// k5610G plus HD Intercom, expected for 0x5621 at 1.1 and 0x5612 at 1.9. 0x5620 at 2.0 moves on to
// kI11.
const char* const k5610H = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High Quality "
                           "A2DP|Sidetone|Mirrowend Hush™";
// k5520G4 without VOX Sensitivity, eleven rows. It serves 0x5620, 0x5580 at 2.0 and 2.5, 0x5570 at
// 1.3 and 0x5530 at 2.0 and 2.1, and is also a building block of kCameraO and of the 0x5576 list,
// so an edit reaches all of them.
const char* const kI11 = "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD "
                         "Intercom|Voice Prompt|FM Station Guide|Sidetone|Mirrowend Hush™";
// The same text as k5520G3, kept apart for 0x5526 at 1.9 and 0x5720: a new row on 0x5520 alone
// must not change what these two are expected to show.
const char* const k5526E = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|VOX Sensitivity|Voice Prompt|FM Station "
                           "Guide|High Quality A2DP|Sidetone|Mirrowend Hush™";
// 0x5580 from 2.6: the rows of kI11 with Audio Boost moved from the front to behind Mirrowend
// Hush™, followed by HD Speaker Accessory and Audio Equalizer. The entries at 2.5 and 2.6 hold the
// split. 0x5570 makes the same move at 1.4.
const char* const k5580K = "VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Voice "
                           "Prompt|FM Station Guide|Sidetone|Mirrowend Hush™|Audio Boost|HD Speaker Accessory|Audio "
                           "Equalizer";
// 0x5580 at 1.9, the last entry before major version 2, where High Quality A2DP gives way to the
// rows of kI11.
const char* const k5580J = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|FM Station Guide|High "
                           "Quality A2DP|Sidetone|Mirrowend Hush™";
// 0x5510 at 1.9. Its camera rows are fewer than those of kCameraTail: Video Tagging Interval, Loop
// Recording Interval and Video Microphone Gain are missing, so this list is written out in full
// and not joined from the tail.
const char* const kCameraL =
    "Audio Boost|VOX Phone|VOX Intercom|Voice Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|Photo Mode|Video "
    "Mode|Video Resolution|Timelapse Interval|Date Caption|Speaker Sound Recording|▶ Music|▶ FM Radio|▶ "
    "Intercom|▶ Phone|Auto Camera Sleep";
// Starts with the separator so that it can be joined directly to a list that ends in a label. The
// "▶ " is part of the label text, and a lookup needs it: kValues finds "▶ FM Radio" enabled while
// "▶ Phone", from the same backup, stays disabled.
const char* const kCameraTail = "|Photo Mode|Video Mode|Video Resolution|Timelapse Interval|Video Tagging "
                                "Interval|Loop Recording Interval|Video Microphone Gain|Date Caption|Speaker Sound "
                                "Recording|▶ Music|▶ FM Radio|▶ Intercom|▶ Phone|Auto Camera Sleep";
// k5580J plus HD Voice. 0x5530 reaches it at 1.4; its entry at 1.3 has neither HD Voice nor FM
// Station Guide. 0x5532 still shows FM Station Guide with the fourth field 4, whereas 0x5530 at
// 2.1 loses the row in that state.
const char* const k5530D = "Audio Boost|VOX Phone|VOX Intercom|HD Voice|HD Intercom|Voice Prompt|FM Station "
                           "Guide|High Quality A2DP|Sidetone|Mirrowend Hush™";
const char* const k5550E = "Audio Boost|HD Intercom|Voice Prompt|FM Station Guide|High Quality A2DP|Mirrowend Hush™";
// 0x3110 at 1.0. The digits in this name and in the next four 0x3110 names equal the number of
// rows, so a row added or removed calls for a new name too. Many values of this product are bits
// of data words: 0x8401 in word 0 sets bits 15, 10 and 0, and from it VOX Phone, Guest Mode, Voice
// Prompt and Mirrowend Hush™ read "Enabled" while Audio Boost reads "Disabled".
const char* const kA15 = "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High Quality "
                         "A2DP|Sidetone|Mirrowend Hush™|FM Station Guide|Guest Mode|VOX Sensitivity|Smart Volume "
                         "Control|Sorvane Blend Volume Management|Intercom-Sorvane Blend Sensitivity|Voice Command";
// 0x3110 at 1.1 and 2.0: kA15 plus Bluetooth Intercom Tandelwise™ after VOX Intercom. kL17 is
// built from this text, so a change here also moves the expectation for 2.1 and 2.9.
const char* const kB16 = "Audio Boost|VOX Phone|VOX Intercom|Bluetooth Intercom Tandelwise™|HD Intercom|Voice "
                         "Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|FM Station Guide|Guest Mode|VOX "
                         "Sensitivity|Smart Volume Control|Sorvane Blend Volume Management|Intercom-Sorvane Blend "
                         "Sensitivity|Voice Command";
// 0x3110 at 3.0: kL17 without Guest Mode. The entry has the fourth field 4 and still expects FM
// Station Guide; that state removes the row only in the 3.1 entries.
const char* const kU16 = "Unit Language|Audio Boost|VOX Phone|VOX Intercom|Bluetooth Intercom Tandelwise™|HD "
                         "Intercom|Voice Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|FM Station Guide|VOX "
                         "Sensitivity|Smart Volume Control|Sorvane Blend Volume Management|Intercom-Sorvane Blend "
                         "Sensitivity|Voice Command";
// 0x3110 at 3.1: Audio Boost moves to the end, ahead of the two new rows HD Speaker Accessory and
// Audio Equalizer. kValues checks the bits behind some of these rows here: in word 1, bit 11 is
// Bluetooth Intercom Tandelwise™, bit 10 Voice Command and bit 6 Sorvane Blend Volume Management,
// while HD Speaker Accessory is bit 10 of word 3.
const char* const kE18 = "Unit Language|VOX Phone|VOX Intercom|Bluetooth Intercom Tandelwise™|HD Intercom|Voice "
                         "Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|FM Station Guide|VOX Sensitivity|Smart "
                         "Volume Control|Sorvane Blend Volume Management|Intercom-Sorvane Blend Sensitivity|Voice "
                         "Command|Audio Boost|HD Speaker Accessory|Audio Equalizer";
// kE18 without FM Station Guide, for 0x3110 at 3.1 with the fourth field 4.
const char* const kE17 = "Unit Language|VOX Phone|VOX Intercom|Bluetooth Intercom Tandelwise™|HD Intercom|Voice "
                         "Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™|VOX Sensitivity|Smart Volume "
                         "Control|Sorvane Blend Volume Management|Intercom-Sorvane Blend Sensitivity|Voice "
                         "Command|Audio Boost|HD Speaker Accessory|Audio Equalizer";

// The pieces bring their own "|", here at the end of the first one. This string and the three
// below are built at start-up in the order they are written, so they must stay above kRows, whose
// entries use them.
const std::string kL17 = join({"Unit Language|", kB16});
// 0x5510 at 2.0 and 2.1: the rows of k5610H followed by the longer camera part.
const std::string kCameraM = join({"Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High Quality "
                                   "A2DP|Sidetone|Mirrowend Hush™",
                                   kCameraTail});
// 0x5510 at 2.2 and 2.9, where FM Station Guide comes in after Voice Prompt; the camera part is
// unchanged.
const std::string kCameraN = join({"Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|FM Station "
                                   "Guide|High Quality A2DP|Sidetone|Mirrowend Hush™",
                                   kCameraTail});
// 0x5510 at 3.0: only the part before the camera rows changes, to the same rows that 0x5580 shows
// at 2.0.
const std::string kCameraO = join({kI11, kCameraTail});

// The firmware splits just inside and just outside each bound.
const RowsCase kRows[] = {
    {{0x4210, {1, 0}}, k4210A},
    {{0x4210, {1, 1}}, k4210B},
    {{0x4210, {1, 2}}, k4210C},
    {{0x4210, {1, 4}}, k4210C},
    {{0x4210, {1, 5}}, k4210D},
    {{0x4210, {1, 10}}, k4210D},
    {{0x4310, {1, 0}}, kGroup},
    {{0x4330, {3, 0}}, kGroup},
    {{0x4350, {1, 0}, {1, 0}, 4}, kGroup},
    {{0x4510, {1, 0}}, kGroup},
    {{0x4530, {1, 0}}, kGroup},
    {{0x2030, {1, 0}}, kGroup},
    {{0x4610, {1, 0}}, join({kGroup, "|White LED Always On"})},
    {{0x4410, {1, 0}}, k4410},
    {{0x4430, {1, 0}}, k4410},
    {{0x6028, {1, 0}}, k6028},
    {{0x6036, {1, 0}}, k6028},
    {{0x6034, {1, 0}}, join({k6028, "|ESS Configuration|ESS Sensitivity"})},
    // 0x6018 follows the connected device's firmware, not the backup's.
    {{0x6018, {1, 0}, {1, 1}}, k6018},
    {{0x6018, {1, 1}, {1, 0}}, k6018 + 15},
    {{0x6020, {1, 0}}, "Kestlyn Dorrow|VOX Phone|VOX Sensitivity|Voice Prompt|Sidetone|Mirrowend Hush™"},
    {{0x6024, {1, 0}, {1, 0}, 4}, "Kestlyn Dorrow|VOX Phone|VOX Sensitivity|Voice Prompt|Sidetone|Mirrowend Hush™"},
    {{0x5424, {1, 0}}, k5424},
    {{0x5434, {1, 0}, {1, 0}, 4}, k5424Fm},
    {{0x5426, {1, 0}}, k5424 + 14},
    {{0x5426, {1, 0}, {1, 0}, 4}, k5426Fm},
    {{0x3300, {1, 0}, {1, 0}, 4}, k3300},
    {{0x5520, {1, 0}}, k5520G1},
    {{0x5520, {1, 1}}, k5520G2},
    {{0x5520, {1, 2}, {1, 0}, 4}, k5520G2},
    {{0x5520, {1, 3}}, k5520G3},
    {{0x5520, {1, 10}}, k5520G3},
    {{0x5520, {2, 0}}, k5520G4},
    {{0x6112, {1, 0}, {1, 0}, 4}, k5520G4},
    {{0x6114, {1, 0}},
     "Audio Boost|VOX Phone|VOX Intercom|VOX Sensitivity|Voice Prompt|FM Station Guide|Sidetone|Mirrowend Hush™"},
    {{0x5534, {1, 0}}, k5534},
    {{0x5534, {1, 0}, {1, 0}, 4},
     "Audio Equalizer|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Headset "
     "Language|Voice Prompt|Sidetone|Mirrowend Hush™"},
    {{0x6310, {1, 0}}, "Unit Language|Voice Prompt"},
    {{0x3080, {1, 0}}, k3070B},
    {{0x3070, {1, 0}}, "Unit Language|Voice Prompt|FM Station Guide|Sidetone"},
    {{0x3070, {1, 0}, {1, 0}, 4}, k3070B},
    {{0x6335, {1, 0}}, "Unit Language|VOX Phone|HD Voice|HD Intercom|Voice Prompt|Mirrowend Hush™"},
    {{0x5526, {1, 9}}, k5526E},
    {{0x5526, {2, 0}},
     "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|VOX "
     "Sensitivity|Voice Prompt|FM Station Guide|Sidetone|Mirrowend Hush™"},
    {{0x5720, {3, 0}}, k5526E},
    {{0x5610, {1, 0}}, k5610G},
    {{0x5621, {1, 1}}, k5610H},
    {{0x5612, {1, 9}}, k5610H},
    {{0x5620, {2, 0}}, kI11},
    {{0x5580, {1, 9}}, k5580J},
    {{0x5580, {2, 0}}, kI11},
    {{0x5580, {2, 5}}, kI11},
    {{0x5580, {2, 6}}, k5580K},
    {{0x5510, {1, 9}}, kCameraL},
    {{0x5510, {2, 0}}, kCameraM},
    {{0x5510, {2, 1}}, kCameraM},
    {{0x5510, {2, 2}}, kCameraN},
    {{0x5510, {2, 9}}, kCameraN},
    {{0x5510, {3, 0}}, kCameraO},
    {{0x5570, {1, 3}, {1, 0}, 4}, kI11},
    {{0x5570, {1, 4}},
     "VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Voice Prompt|FM Station "
     "Guide|Sidetone|Mirrowend Hush™|Audio Boost|HD Speaker Accessory|Audio Equalizer"},
    {{0x5570, {1, 4}, {1, 0}, 4},
     "VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Voice "
     "Prompt|Sidetone|Mirrowend Hush™|Audio Boost|HD Speaker Accessory|Audio Equalizer"},
    {{0x5576, {1, 0}, {1, 0}, 4}, join({"Auto-start Recording|", kI11})},
    {{0x5530, {1, 3}},
     "Audio Boost|VOX Phone|VOX Intercom|HD Intercom|Voice Prompt|High Quality A2DP|Sidetone|Mirrowend Hush™"},
    {{0x5530, {1, 4}}, k5530D},
    {{0x5530, {2, 0}, {1, 0}, 4}, kI11},
    {{0x5530, {2, 1}}, kI11},
    {{0x5530, {2, 1}, {1, 0}, 4},
     "Audio Boost|VOX Phone|VOX Intercom|Tandelwise™|Audio Source Priority|HD Voice|HD Intercom|Voice "
     "Prompt|Sidetone|Mirrowend Hush™"},
    {{0x5532, {3, 0}, {1, 0}, 4}, k5530D},
    {{0x5550, {1, 1}}, k5550E},
    {{0x5550, {1, 2}}, "Audio Boost|Voice Prompt|FM Station Guide|High Quality A2DP|Mirrowend Hush™"},
    {{0x5550, {2, 0}},
     "Audio Boost|Tandelwise™|Audio Source Priority|HD Voice|Voice Prompt|FM Station Guide|Mirrowend Hush™"},
    {{0x3110, {1, 0}}, kA15},
    {{0x3110, {1, 1}}, kB16},
    {{0x3110, {2, 0}}, kB16},
    {{0x3110, {2, 1}}, kL17},
    {{0x3110, {2, 9}, {1, 0}, 4}, kL17},
    {{0x3110, {3, 0}, {1, 0}, 4}, kU16},
    {{0x3110, {3, 1}}, kE18},
    {{0x3110, {3, 1}, {1, 0}, 4}, kE17},
    {{0x3560, {1, 1}}, "Channel|Volume"},
    {{0x3560, {1, 0}}, ""},
    {{0x3570, {1, 1}}, "Channel"},
    {{0x3570, {1, 0}}, ""},
    {{0x3500, {2, 2}}, "Channel"},
    {{0x3500, {2, 1}}, ""},
    {{0x3540, {0, 1}}, "Channel"},
    // Products without list rows, and ids the catalogue does not know.
    {{0x4D10, {1, 0}}, ""},
    {{0x4040, {1, 0}}, ""},
    {{0x1234, {1, 0}}, ""},
};

}  // namespace

// A case names the product and the backed-up firmware, then optionally the connected device's
// firmware and a fourth field. For 0x6018 with backup 1.0 and device 1.1 the list begins with
// Kestlyn Dorrow; with the two versions swapped it does not. When a product gains a firmware
// split, add one entry on each side of the new bound, since a single entry does not show where the
// split lies.
TEST(BackupRows, EachProductFirmwareAndStateShowsItsRows) {
    for (const RowsCase& c : kRows) expectRows(c);
}

namespace {

// One row's text for the values a backup holds: in range, at the ends and outside a row's table.
const ValueCase kValues[] = {
    // The blend level 1 .. 10 reads as the sensitivity 10 .. 1; no range check, so 0 reads 11.
    {{0x4210, {1, 5}}, [](CDeviceData& d) { word(d, 0, 1); }, "Intercom-Sorvane Blend Sensitivity", "10"},
    {{0x4210, {1, 0}}, [](CDeviceData& d) { word(d, 0, 10); }, "Intercom-Sorvane Blend Sensitivity", "1"},
    {{0x4510, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0); }, "Intercom-Sorvane Blend Sensitivity", "11"},
    // Motion sensor: 1 "Disable", 2 "Low", everything else "High".
    {{0x4210, {1, 1}}, [](CDeviceData& d) { d.SetMotionSensorSensitivity(1); }, "Motion Sensor Sensitivity",
     "Disable"},
    {{0x4210, {1, 5}}, [](CDeviceData& d) { d.SetMotionSensorSensitivity(2); }, "Motion Sensor Sensitivity", "Low"},
    {{0x4210, {1, 5}}, [](CDeviceData& d) { d.SetMotionSensorSensitivity(0); }, "Motion Sensor Sensitivity", "High"},
    {{0x4210, {1, 2}}, [](CDeviceData& d) { d.SetMotionSensorSensitivity(3); }, "Motion Sensor Sensitivity", "High"},
    {{0x4310, {1, 0}}, [](CDeviceData& d) { d.SetSmartVolumeControl2(0); }, "Smart Volume Control", "Disabled"},
    {{0x4310, {1, 0}}, [](CDeviceData& d) { d.SetSmartVolumeControl2(2); }, "Smart Volume Control", "Medium"},
    {{0x4430, {1, 0}}, [](CDeviceData& d) { d.SetSmartVolumeControl2(3); }, "Smart Volume Control", "High"},
    // The group keeps Sorvane Blend Volume Management where 0x4210 keeps Navigation App Support.
    {{0x4310, {1, 0}}, [](CDeviceData& d) { d.SetNavigationAppSupport(1); }, "Sorvane Blend Volume Management",
     "Enabled"},
    {{0x4310, {1, 0}}, [](CDeviceData& d) { d.SetVoiceCommand(1); }, "Sorvane Blend Volume Management", "Disabled"},
    {{0x4210, {1, 1}}, [](CDeviceData& d) { d.SetNavigationAppSupport(1); }, "Navigation App Support", "Enabled"},
    {{0x4610, {1, 0}}, [](CDeviceData& d) { d.SetWhiteLedAlwaysOn(1); }, "White LED Always On", "Enabled"},
    {{0x4610, {1, 0}}, [](CDeviceData& d) { d.SetVoiceCommand(1); }, "White LED Always On", "Disabled"},
    {{0x4210, {1, 5}}, [](CDeviceData& d) { d.SetVoicePrompt(1); }, "Voice Prompt", "Enabled"},
    {{0x4210, {1, 5}}, [](CDeviceData& d) { d.SetSidetone(1); }, "Mirrowend Hush™", "Disabled"},
    // Off-flags: only exactly 1 is off; the other flags are on for any nonzero value.
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 0; }, "Audio Boost", "Enabled"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 1; }, "Audio Boost", "Disabled"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nAudioBoost = 2; }, "Audio Boost", "Enabled"},
    {{0x5576, {1, 0}}, [](CDeviceData& d) { d.m_nAutoStartRecording = -1; }, "Auto-start Recording", "Enabled"},
    {{0x5576, {1, 0}}, [](CDeviceData& d) { d.m_nAutoStartRecording = 1; }, "Auto-start Recording", "Disabled"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nSidetone = 0; }, "Sidetone", "Disabled"},
    {{0x5550, {1, 0}}, [](CDeviceData& d) { d.m_nHDIntercom = -1; }, "HD Intercom", "Enabled"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nSorvaneBlend = 1; }, "Tandelwise", "Enabled"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nKestlynDorrow = 1; }, "Tandelwise", "Disabled"},
    {{0x6018, {1, 0}}, [](CDeviceData& d) { d.m_nBitpoolRate = 1; }, "High Quality A2DP", "Enabled"},
    // The VOX level has a row for 1 .. 10 only; any other stored value shows the first row, never nothing.
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(3); }, "VOX Sensitivity", "Level 3"},
    {{0x5520, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(10); }, "VOX Sensitivity", "Level 10"},
    {{0x5424, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(0); }, "VOX Sensitivity", "Level 1"},
    {{0x6020, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(11); }, "VOX Sensitivity", "Level 1"},
    {{0x6034, {1, 0}}, [](CDeviceData& d) { d.SetEssConfiguration(3); }, "ESS Configuration", "Disabled function."},
    {{0x6034, {1, 0}}, [](CDeviceData& d) { d.SetEssConfiguration(1); }, "ESS Configuration", "Headlight + ESS"},
    {{0x6034, {1, 0}}, [](CDeviceData&) {}, "ESS Sensitivity", "Medium"},
    {{0x6034, {1, 0}}, [](CDeviceData& d) { d.SetEssSensitivity(3); }, "ESS Sensitivity", "High"},
    // Languages 0 .. 10 by name, every other value "English".
    {{0x5424, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(9); }, "Unit Language", "Japanese"},
    {{0x3300, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(11); }, "Unit Language", "English"},
    {{0x5534, {1, 0}}, [](CDeviceData& d) { d.SetHeadsetLanguageWord1(10); }, "Headset Language", "Finnish"},
    {{0x5426, {1, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 0; }, "Audio Source Priority", "Intercom"},
    {{0x5426, {1, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 7; }, "Audio Source Priority", "Music"},
    {{0x5428, {1, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(3); }, "Smart Volume Control", "High"},
    {{0x5428, {1, 0}}, [](CDeviceData& d) { d.SetJovrakSmartVolumeControl(0); }, "Smart Volume Control",
     "Disabled"},
    {{0x3300, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer3(4); }, "Audio Equalizer", "Treble Boost"},
    {{0x5534, {1, 0}}, [](CDeviceData& d) { d.SetAudioEqualizer3(2); }, "Audio Equalizer", "Bass Boost"},
    {{0x5580, {2, 6}}, [](CDeviceData&) {}, "Audio Equalizer", "Off"},
    {{0x5570, {1, 4}}, [](CDeviceData& d) { d.SetHdSpeakerAccessory(1); }, "HD Speaker Accessory", "Enabled"},
    // The camera values.
    {{0x5510, {2, 0}}, [](CDeviceData& d) { d.SetVideoMode(2); }, "Video Mode", "Loop Recording Mode"},
    {{0x5510, {1, 9}}, [](CDeviceData& d) { d.SetVideoMode(1); }, "Video Mode", "Timelapse Mode"},
    {{0x5510, {3, 0}}, [](CDeviceData& d) { d.SetVideoMode(1); }, "Video Mode", "Timelapse Mode"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetPhotoMode(1); }, "Photo Mode", "Burst Shot"},
    {{0x5510, {2, 2}}, [](CDeviceData&) {}, "Photo Mode", "Single Shot"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetVideoResolution(2); }, "Video Resolution", "720p/30fps"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetVideoResolution(1); }, "Video Resolution", "720p/60fps"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetTimelapseInterval(1); }, "Timelapse Interval", "10 secs"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetVideoTaggingInterval(2); }, "Video Tagging Interval", "5 mins"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetLoopRecordingInterval(1); }, "Loop Recording Interval", "3 mins"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetVideoMicrophoneGain(2); }, "Video Microphone Gain", "High"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetSoundRecordingFmRadio(1); }, "▶ FM Radio", "Enabled"},
    {{0x5510, {2, 2}}, [](CDeviceData& d) { d.SetSoundRecordingFmRadio(1); }, "▶ Phone", "Disabled"},
    // 0x3110 on bits of word 0: bits 0, 10 and 15 set.
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "VOX Phone", "Enabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "Audio Boost", "Disabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "Guest Mode", "Enabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "VOX Intercom", "Disabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "Voice Prompt", "Enabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x8401); }, "Mirrowend Hush™", "Enabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { word(d, 0, 0x0200); }, "Mirrowend Hush™", "Disabled"},
    {{0x3110, {3, 1}}, [](CDeviceData& d) { word(d, 1, 1 << 11); }, "Bluetooth Intercom Tandelwise™", "Enabled"},
    {{0x3110, {3, 1}}, [](CDeviceData& d) { word(d, 1, 1 << 6); }, "Sorvane Blend Volume Management", "Enabled"},
    {{0x3110, {3, 1}}, [](CDeviceData& d) { word(d, 3, 1 << 10); }, "HD Speaker Accessory", "Enabled"},
    {{0x3110, {3, 1}}, [](CDeviceData& d) { word(d, 1, 1 << 10); }, "Voice Command", "Enabled"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(5); }, "VOX Sensitivity", "Level 5"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { d.SetVoxSensitivity(0); }, "VOX Sensitivity", "Level 1"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { d.SetSmartVolumeControl(3); }, "Smart Volume Control", "High"},
    {{0x3110, {1, 0}}, [](CDeviceData& d) { d.SetIntercomSorvaneBlendSensitivity(4); },
     "Intercom-Sorvane Blend Sensitivity", "4"},
    {{0x3110, {2, 1}}, [](CDeviceData& d) { d.SetHeadsetLanguage(3); }, "Unit Language", "Italian"},
    {{0x3110, {2, 1}}, [](CDeviceData& d) { word(d, 3, 14); }, "Unit Language", "English"},
    {{0x3110, {3, 1}}, [](CDeviceData& d) { d.SetAudioEqualizer2(3); }, "Audio Equalizer", "Mid Boost"},
    {{0x3560, {1, 1}}, [](CDeviceData& d) { word(d, 0, 1); }, "Channel", "0"},
    {{0x3540, {1, 1}}, [](CDeviceData& d) { word(d, 0, 9); }, "Channel", "8"},
    {{0x3560, {1, 1}}, [](CDeviceData& d) { word(d, 1, 8); }, "Volume", "1"},
    {{0x3560, {1, 1}}, [](CDeviceData& d) { word(d, 1, 12); }, "Volume", "5"},
    {{0x3560, {1, 1}}, [](CDeviceData& d) { word(d, 1, 7); }, "Volume", "3"},
    {{0x3560, {1, 1}}, [](CDeviceData& d) { word(d, 1, 13); }, "Volume", "3"},
    // Texts in the UI language.
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.SetZandrelVoxSensitivity(2); }, "VOX Sensitivity", "Level 2"},
    {{0x6028, {1, 0}}, [](CDeviceData& d) { d.m_nSidetone = 1; }, "Sidetone", "有効", text::kJapanese},
    {{0x5424, {1, 0}}, [](CDeviceData& d) { d.m_nAudioSourcePriority = 1; }, "Audio Source Priority", "Musique",
     text::kFrench},
};

}  // namespace

// Each case fills a backup, then names one label and the text expected beside it. Some cases set a
// neighbouring field to show that the row does not follow it. Others test the arithmetic: on
// 0x3560 Channel is word 0 less one, so 1 reads "0", and Volume is word 1 less seven for 8 .. 12,
// so 12 reads "5", while 7 and 13 both fall back to "3". An empty setter checks the text of an
// untouched backup, such as "Medium" for ESS Sensitivity.
TEST(BackupRows, EachRowShowsTheValueItsLabelNames) {
    for (const ValueCase& c : kValues) expectValue(c);
}

// The page kind decides before the product does: products with rows on the basic page must still
// give an empty list for the other three kinds.
TEST(BackupRows, OnlyTheBasicSettingsSubPageHasRows) {
    // 0x4040 has no rows on the basic page either; the other four do, so for them an empty result
    // has to come from the page kind.
    for (int product : {0x4210, 0x6020, 0x4040, 0x3110, 0x5510}) {
        // The kind is cast to a number so that a failure message can print which of the three gave
        // rows.
        for (SettingPageKind kind : {SettingPageKind::kSpeedDial, SettingPageKind::kFmRadio, SettingPageKind::kNone})
            EXPECT_TRUE(linesFor({product, {3, 1}}, CDeviceData{}, kind).empty()) << static_cast<int>(kind);
    }
    // Counter-check: without it, a linesFor that returned nothing for every kind would pass. The
    // six rows are Kestlyn Dorrow, VOX Phone, VOX Sensitivity, Voice Prompt, Sidetone and
    // Mirrowend Hush™.
    EXPECT_EQ(linesFor({0x6020, {1, 0}}, CDeviceData{}, SettingPageKind::kBasic).size(), 6u);
}

// Uses 0x5520 at 2.0 because k5520G4 offers both an on/off row and a row whose value is itself a
// translated word.
TEST(BackupRows, LabelsAndValuesFollowTheUiLanguage) {
    const std::vector<BackupLine> ja =
        linesFor({0x5520, {2, 0}}, CDeviceData{}, SettingPageKind::kBasic, text::kJapanese);
    // ASSERT and not EXPECT: the checks below index into the list, and a shorter one would be read
    // past its end.
    ASSERT_EQ(ja.size(), 12u);
    EXPECT_EQ(ja[1].label, text::PickText(text::VoxPhoneTable, text::kJapanese));
    // The Japanese text for "Disabled", since the untouched backup has VOX Phone off.
    EXPECT_EQ(ja[1].value, "無効");
    // Index 4 is Audio Source Priority. kValues maps a stored 0 to "Intercom", and here the same
    // choice must come out in Japanese.
    EXPECT_EQ(ja[4].value, text::PickText(text::IntercomTable, text::kJapanese));
}

// German keeps the five-band equalizer's "Treble Boost" as it stands, in the settings list and the backup list
// alike; the music equalizer's own item reads "Höhenboost".
TEST(BackupRows, TheFiveBandTrebleBoostStaysEnglishInGerman) {
    // Index 4 is the same item in both lists, so the two checks differ only in the equalizer they
    // ask.
    EXPECT_EQ(FiveBandEqualizerList(text::kGerman)[4], "Treble Boost");
    EXPECT_EQ(MusicEqualizerList(text::kGerman)[4], "Höhenboost");
    CDeviceData d;
    // The stored value is the index into the five-band list, so 4 selects the item checked above.
    d.SetAudioEqualizer3(4);
    const std::vector<BackupLine> de = linesFor({0x5534, {1, 0}}, d, SettingPageKind::kBasic, text::kGerman);
    // Labels follow the UI language, so the row has to be looked up by its German label; the
    // English one need not match.
    const std::string label = text::PickText(text::AudioEqualizerTable, text::kGerman);
    // Records that the equalizer row was met. Without it the loop would pass even if no line
    // carried the label and no value was compared.
    bool shown = false;
    for (const BackupLine& line : de)
        if (line.label == label) {
            EXPECT_EQ(line.value, "Treble Boost");
            shown = true;
        }
    EXPECT_TRUE(shown);
}

}  // namespace test_backup_rows
