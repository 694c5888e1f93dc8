/*
 * Checks the setters and getters that pack device settings into bit groups of CDeviceData's
 * integer words. The expected behaviour sits mostly in the table kCodecs, where a row ties a
 * getter and a setter to a word, a bit mask, a range of accepted values and a rule for values
 * beyond it. The table-driven tests build a record with recordFor, derive the expected record from
 * the row, call the setter through its member pointer and compare the two. The other tests spell
 * out their cases by hand: patterns read straight from a word, the firmware switch, language codes
 * that depend on product and pack, and trace text. Records are local to a test and the table is
 * const, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/support/trace.h"
#include "tests/core/device/record_fields.h"

using namespace zt::device;
using namespace zt::device::test;

namespace {

using Getter = int (CDeviceData::*)() const;
using Setter = void (CDeviceData::*)(int);
using HolderOf = int& (*)(CDeviceData&);

// These return a reference into the record passed in, so a table row can name its word by function
// pointer and a test can both read and write it. The reference is valid only as long as that
// record.
int& w0(CDeviceData& d) { return d.m_naBasicSettingWujarn[0]; }
int& w1(CDeviceData& d) { return d.m_naBasicSettingWujarn[1]; }
int& w2(CDeviceData& d) { return d.m_naBasicSettingWujarn[2]; }
int& w3(CDeviceData& d) { return d.m_naBasicSettingWujarn[3]; }
int& w4(CDeviceData& d) { return d.m_naBasicSettingWujarn[4]; }
// The camera settings sit in elements 0 and 2 of their own array, apart from the basic words
// above.
int& c0(CDeviceData& d) { return d.m_naBasicSettingJexavoCamera[0]; }
int& c2(CDeviceData& d) { return d.m_naBasicSettingJexavoCamera[2]; }
int& z0(CDeviceData& d) { return d.m_naBasicSettingZandrelVOXSensitivity[0]; }
int& j0(CDeviceData& d) { return d.m_naBasicSettingJovrakSmartVolumeControl[0]; }

// What a setter does with a value outside its range.
enum class Outside {
    Unchanged,  // the record stays as it was
    // Differs from Unchanged in that the old code is lost: SetEssSensitivity(9) leaves 2 in the
    // group whatever was there before.
    Code,  // writes outsideCode into the group
    // 0x13 written to a four-bit group is stored as 3.
    LowBits,  // keeps the low bits of the value
    // So 2 sets the bit, although its own lowest bit is 0.
    NotZero,  // a flag: any nonzero value sets the bit
    None,  // whole word: every value is in range
};

// One expected setter and getter pair. Rows may claim overlapping bits of the same word, as
// UnitLanguage (bits 4 to 7) and SmartVolumeControl (bits 3 to 5) do in word 1, so rows have to be
// tested on separate records.
struct Codec {
    // Goes into the failure messages. The tests loop over rows, so without it a failure would not
    // say which row it came from.
    const char* name;
    Getter get;  // nullptr for the setter without a getter
    Setter set;
    HolderOf holder;
    // Must be one contiguous run of bits, because withCode places a code by shifting it to the
    // lowest set bit. The value ~0u marks a row that owns the whole word.
    unsigned mask;  // the bits the setter writes
    // For whole-word rows these are just samples to try, since such a setter has no limits.
    int first, last;  // the values the setter takes, stored as value + offset
    // Moves a signed range up to codes from 0: with offset 8, the range -8 to 4 is stored as 0 to
    // 12. The getter returns the stored code and does not subtract the offset again.
    int offset;
    Outside outside;
    // Read only for rows marked Outside::Code.
    int outsideCode = 0;
    // Selects the layout where a setting moved between firmware versions: VideoMode has one row
    // for major version 1 and another for 2, with different words and masks. As rows are
    // initialised by position, giving this field means writing outsideCode too, even where it is
    // unused.
    int fwMajor = 1;
    // first and last still matter when this is set, because ValuesOutsideTheRange derives its
    // probes from them: for 1, 3, 5 with limits 1 and 5 it tries 0, 6 and 12.
    std::vector<int> only = {};  // when not empty, the values the setter takes instead of first..last

    // The values to try for this row, both limits included. The 16-bit row yields 65536 of them,
    // which makes it by far the longest row in the read-back test.
    std::vector<int> values() const {
        if (!only.empty()) return only;
        std::vector<int> v;
        for (int x = first; x <= last; ++x) v.push_back(x);
        return v;
    }
};

// Mask covering bits low to high, both included: bits(7, 9) is (8 - 1) << 7, or 0x380. A 32-bit
// run would shift by the full width of the type, which is undefined, so whole-word rows use ~0u
// instead.
constexpr unsigned bits(int low, int high) { return ((1u << (high - low + 1)) - 1u) << low; }

// A new setter or getter needs a row here and a new count in CoversEveryCodec. A setter that
// shares a getter gets its own row, as VoxSensitivityAlt does with GetVoxSensitivity.
const Codec kCodecs[] = {
    // Word 0.
    {"IntercomSorvaneBlendLevel", &CDeviceData::GetIntercomSorvaneBlendLevel,
     &CDeviceData::SetIntercomSorvaneBlendLevel, w0, ~0u, -3, 10, 0, Outside::None},
    {"Channel", &CDeviceData::GetChannel, &CDeviceData::SetChannel, w0, ~0u, -3, 10, 0, Outside::None},
    {"VoxPhone2", &CDeviceData::GetVoxPhone2, &CDeviceData::SetVoxPhone2, w0, bits(0, 0), 0, 1, 0, Outside::NotZero},
    {"VoicePrompt2", &CDeviceData::GetVoicePrompt2, &CDeviceData::SetVoicePrompt2, w0, bits(1, 1), 0, 1, 0,
     Outside::NotZero},
    {"Word0Bit2", &CDeviceData::GetWord0Bit2, &CDeviceData::SetWord0Bit2, w0, bits(2, 2), 0, 1, 0, Outside::NotZero},
    {"SorvaneBlendVolumeManagement", &CDeviceData::GetSorvaneBlendVolumeManagement,
     &CDeviceData::SetSorvaneBlendVolumeManagement, w0, bits(4, 4), 0, 1, 0, Outside::NotZero},
    {"Word0Bits13To14", &CDeviceData::GetWord0Bits13To14, &CDeviceData::SetWord0Bits13To14, w0, bits(13, 14), 0, 2, 0,
     Outside::Unchanged},
    // Word 1.
    {"VoxSensitivity", &CDeviceData::GetVoxSensitivity, &CDeviceData::SetVoxSensitivity, w1, bits(0, 2), 0, 5, 0,
     Outside::Unchanged},
    {"VoxSensitivityAlt", &CDeviceData::GetVoxSensitivity, &CDeviceData::SetVoxSensitivityAlt, w1, bits(0, 2), 0, 5, 0,
     Outside::Unchanged},
    {"SmartVolumeControl", &CDeviceData::GetSmartVolumeControl, &CDeviceData::SetSmartVolumeControl, w1, bits(3, 5), 0,
     3, 0, Outside::Unchanged},
    {"IntercomSorvaneBlendSensitivity", &CDeviceData::GetIntercomSorvaneBlendSensitivity,
     &CDeviceData::SetIntercomSorvaneBlendSensitivity, w1, bits(7, 9), 0, 5, 0, Outside::Unchanged},
    {"Word1Bit10", &CDeviceData::GetWord1Bit10, &CDeviceData::SetWord1Bit10, w1, bits(10, 10), 0, 1, 0,
     Outside::NotZero},
    {"Word1Bit11", &CDeviceData::GetWord1Bit11, &CDeviceData::SetWord1Bit11, w1, bits(11, 11), 0, 1, 0,
     Outside::NotZero},
    {"Word1Bit12", &CDeviceData::GetWord1Bit12, &CDeviceData::SetWord1Bit12, w1, bits(12, 12), 0, 1, 0,
     Outside::NotZero},
    {"Word1Bit13", &CDeviceData::GetWord1Bit13, &CDeviceData::SetWord1Bit13, w1, bits(13, 13), 0, 1, 0,
     Outside::NotZero},
    {"UnitLanguage", &CDeviceData::GetUnitLanguage, &CDeviceData::SetUnitLanguage, w1, bits(4, 7), 0, 10, 0,
     Outside::Unchanged},
    {"HeadsetLanguageWord1", &CDeviceData::GetHeadsetLanguageWord1, &CDeviceData::SetHeadsetLanguageWord1, w1,
     bits(0, 3), 0, 12, 0, Outside::Unchanged},
    {"AudioEqualizer3", &CDeviceData::GetAudioEqualizer3, &CDeviceData::SetAudioEqualizer3, w1, bits(5, 8), 0, 4, 0,
     Outside::Unchanged},
    {"AudioEqualizer4", &CDeviceData::GetAudioEqualizer4, &CDeviceData::SetAudioEqualizer4, w1, bits(4, 6), 0, 5, 0,
     Outside::Unchanged},
    {"VoxSensitivity2", &CDeviceData::GetVoxSensitivity2, &CDeviceData::SetVoxSensitivity2, w1, bits(7, 9), 0, 5, 0,
     Outside::Unchanged},
    {"IntercomSorvaneBlendSensitivity2", &CDeviceData::GetIntercomSorvaneBlendSensitivity2,
     &CDeviceData::SetIntercomSorvaneBlendSensitivity2, w1, bits(11, 13), 0, 5, 0, Outside::Unchanged},
    {"HdSpeakerAccessory", &CDeviceData::GetHdSpeakerAccessory, &CDeviceData::SetHdSpeakerAccessory, w1, bits(9, 9), 0,
     1, 0, Outside::NotZero},
    {"Volume", &CDeviceData::GetVolume, &CDeviceData::SetVolume, w1, ~0u, -8, 8, 0, Outside::None},
    {"AirohaWord1Bits0To3", &CDeviceData::GetAirohaWord1Bits0To3, &CDeviceData::SetAirohaWord1Bits0To3, w1, bits(0, 3),
     0, 15, 0, Outside::LowBits},
    {"BasicSettingAirohaAudioEqualizer", &CDeviceData::GetBasicSettingAirohaAudioEqualizer,
     &CDeviceData::SetBasicSettingAirohaAudioEqualizer, w1, bits(4, 7), 0, 15, 0, Outside::LowBits},
    {"BasicSettingAirohaVoxSensitivity", &CDeviceData::GetBasicSettingAirohaVoxSensitivity,
     &CDeviceData::SetBasicSettingAirohaVoxSensitivity, w1, bits(8, 11), 0, 15, 0, Outside::LowBits},
    {"BasicSettingAirohaIntercomSorvaneBlendSensitivity",
     &CDeviceData::GetBasicSettingAirohaIntercomSorvaneBlendSensitivity,
     &CDeviceData::SetBasicSettingAirohaIntercomSorvaneBlendSensitivity, w1, bits(12, 15), 0, 15, 0, Outside::LowBits},
    // Word 2.
    {"VoiceCommand", &CDeviceData::GetVoiceCommand, &CDeviceData::SetVoiceCommand, w2, bits(0, 0), 0, 1, 0,
     Outside::NotZero},
    {"SmartVolumeControl2", &CDeviceData::GetSmartVolumeControl2, &CDeviceData::SetSmartVolumeControl2, w2, bits(1, 4),
     0, 3, 0, Outside::Unchanged},
    {"FmStationGuide", &CDeviceData::GetFmStationGuide, &CDeviceData::SetFmStationGuide, w2, bits(5, 5), 0, 1, 0,
     Outside::NotZero},
    {"EightWayIntercom", &CDeviceData::GetEightWayIntercom, &CDeviceData::SetEightWayIntercom, w2, bits(6, 6), 0, 1, 0,
     Outside::NotZero},
    {"AudioBoost", &CDeviceData::GetAudioBoost, &CDeviceData::SetAudioBoost, w2, bits(7, 7), 0, 1, 0, Outside::NotZero},
    {"MirrowendHush", &CDeviceData::GetMirrowendHush, &CDeviceData::SetMirrowendHush, w2, bits(8, 8), 0, 1, 0,
     Outside::NotZero},
    {"NavigationAppSupport", &CDeviceData::GetNavigationAppSupport, &CDeviceData::SetNavigationAppSupport, w2,
     bits(9, 9), 0, 1, 0, Outside::NotZero},
    {"VoicePrompt", &CDeviceData::GetVoicePrompt, &CDeviceData::SetVoicePrompt, w2, bits(10, 10), 0, 1, 0,
     Outside::NotZero},
    {"Tandelwise", &CDeviceData::GetTandelwise, &CDeviceData::SetTandelwise, w2, bits(11, 11), 0, 1, 0,
     Outside::NotZero},
    {"Sidetone", &CDeviceData::GetSidetone, &CDeviceData::SetSidetone, w2, bits(12, 12), 0, 1, 0, Outside::NotZero},
    {"HdIntercom", &CDeviceData::GetHdIntercom, &CDeviceData::SetHdIntercom, w2, bits(13, 13), 0, 1, 0,
     Outside::NotZero},
    {"VoxPhone", &CDeviceData::GetVoxPhone, &CDeviceData::SetVoxPhone, w2, bits(15, 15), 0, 1, 0, Outside::NotZero},
    {"HeadsetLanguageWord2", &CDeviceData::GetHeadsetLanguageWord2, &CDeviceData::SetHeadsetLanguageWord2, w2,
     bits(0, 3), 0, 12, 0, Outside::Unchanged},
    {"EssConfiguration", &CDeviceData::GetEssConfiguration, &CDeviceData::SetEssConfiguration, w2, bits(0, 1), 0, 3, 0,
     Outside::Code, 0},
    {"EssSensitivity", &CDeviceData::GetEssSensitivity, &CDeviceData::SetEssSensitivity, w2, bits(2, 3), 1, 3, 0,
     Outside::Code, 2},
    {"Word2Bits5To7",
     &CDeviceData::GetWord2Bits5To7,
     &CDeviceData::SetWord2Bits5To7,
     w2,
     bits(5, 7),
     1,
     5,
     0,
     Outside::Code,
     3,
     1,
     {1, 3, 5}},
    {"BasicSettingAirohaUnitLanguage", &CDeviceData::GetBasicSettingAirohaUnitLanguage,
     &CDeviceData::SetBasicSettingAirohaUnitLanguage, w2, bits(0, 15), 0, 0xFFFF, 0, Outside::LowBits},
    // Word 3.
    {"MotionSensorSensitivity", &CDeviceData::GetMotionSensorSensitivity, &CDeviceData::SetMotionSensorSensitivity, w3,
     ~0u, -3, 10, 0, Outside::None},
    {"HeadsetLanguage", &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, bits(0, 3), 0, 12, 0,
     Outside::Unchanged},
    {"AudioEqualizer", &CDeviceData::GetAudioEqualizer, &CDeviceData::SetAudioEqualizer, w3, bits(11, 14), 0, 4, 0,
     Outside::Unchanged},
    {"AudioEqualizer2", &CDeviceData::GetAudioEqualizer2, &CDeviceData::SetAudioEqualizer2, w3, bits(11, 13), 0, 4, 0,
     Outside::Unchanged},
    {"Speakers2", &CDeviceData::GetSpeakers2, &CDeviceData::SetSpeakers2, w3, bits(14, 15), 0, 3, 0,
     Outside::Unchanged},
    {"ChannelSetting", &CDeviceData::GetChannelSetting, &CDeviceData::SetChannelSetting, w3, bits(6, 9), 1, 9, 0,
     Outside::Unchanged},
    {"ChannelSetting2", &CDeviceData::GetChannelSetting2, &CDeviceData::SetChannelSetting2, w3, bits(6, 9), 0, 8, 0,
     Outside::Unchanged},
    // Word 4.
    {"Speakers", &CDeviceData::GetSpeakers, &CDeviceData::SetSpeakers, w4, bits(0, 3), -8, 4, 8, Outside::Unchanged},
    {"TuvrenOskaldMic", &CDeviceData::GetTuvrenOskaldMic, &CDeviceData::SetTuvrenOskaldMic, w4, bits(4, 7), -8, 4, 8,
     Outside::Unchanged},
    {"Speakers3", &CDeviceData::GetSpeakers3, &CDeviceData::SetSpeakers3, w4, bits(10, 11), 0, 3, 0,
     Outside::Unchanged},
    {"AudioEqualizer5", &CDeviceData::GetAudioEqualizer5, &CDeviceData::SetAudioEqualizer5, w4, bits(12, 14), 0, 4, 0,
     Outside::Unchanged},
    {"HdSpeakerAccessory2", &CDeviceData::GetHdSpeakerAccessory2, &CDeviceData::SetHdSpeakerAccessory2, w4,
     bits(15, 15), 0, 1, 0, Outside::NotZero},
    {"WhiteLedAlwaysOn", &CDeviceData::GetWhiteLedAlwaysOn, &CDeviceData::SetWhiteLedAlwaysOn, w4, bits(15, 15), 0, 1,
     0, Outside::NotZero},
    // Camera words.
    {"PhotoMode", &CDeviceData::GetPhotoMode, &CDeviceData::SetPhotoMode, c0, bits(0, 0), 0, 1, 0, Outside::NotZero},
    {"VideoMode below 2.0", &CDeviceData::GetVideoMode, &CDeviceData::SetVideoMode, c0, bits(1, 1), 0, 1, 0,
     Outside::NotZero, 0, 1},
    {"VideoMode from 2.0", &CDeviceData::GetVideoMode, &CDeviceData::SetVideoMode, c2, bits(6, 7), 0, 2, 0,
     Outside::Unchanged, 0, 2},
    {"VideoResolution", &CDeviceData::GetVideoResolution, &CDeviceData::SetVideoResolution, c0, bits(2, 3), 0, 2, 0,
     Outside::Unchanged},
    {"TimelapseInterval", &CDeviceData::GetTimelapseInterval, &CDeviceData::SetTimelapseInterval, c0, bits(4, 4), 0, 1,
     0, Outside::NotZero},
    {"DateCaption", &CDeviceData::GetDateCaption, &CDeviceData::SetDateCaption, c0, bits(5, 5), 0, 1, 0,
     Outside::NotZero},
    {"SpeakerSoundRecording", &CDeviceData::GetSpeakerSoundRecording, &CDeviceData::SetSpeakerSoundRecording, c0,
     bits(6, 6), 0, 1, 0, Outside::NotZero},
    {"AutoCameraSleep", &CDeviceData::GetAutoCameraSleep, &CDeviceData::SetAutoCameraSleep, c0, bits(7, 7), 0, 1, 0,
     Outside::NotZero},
    {"SoundRecordingMusic", &CDeviceData::GetSoundRecordingMusic, &CDeviceData::SetSoundRecordingMusic, c0, bits(8, 8),
     0, 1, 0, Outside::NotZero},
    {"SoundRecordingFmRadio", &CDeviceData::GetSoundRecordingFmRadio, &CDeviceData::SetSoundRecordingFmRadio, c0,
     bits(9, 9), 0, 1, 0, Outside::NotZero},
    {"SoundRecordingIntercom", &CDeviceData::GetSoundRecordingIntercom, &CDeviceData::SetSoundRecordingIntercom, c0,
     bits(10, 10), 0, 1, 0, Outside::NotZero},
    {"SoundRecordingPhone", &CDeviceData::GetSoundRecordingPhone, &CDeviceData::SetSoundRecordingPhone, c0,
     bits(11, 11), 0, 1, 0, Outside::NotZero},
    {"VideoTaggingInterval", &CDeviceData::GetVideoTaggingInterval, &CDeviceData::SetVideoTaggingInterval, c2,
     bits(0, 1), 0, 2, 0, Outside::Unchanged},
    {"LoopRecordingInterval", &CDeviceData::GetLoopRecordingInterval, &CDeviceData::SetLoopRecordingInterval, c2,
     bits(2, 3), 0, 2, 0, Outside::Unchanged},
    {"VideoMicrophoneGain", &CDeviceData::GetVideoMicrophoneGain, &CDeviceData::SetVideoMicrophoneGain, c2, bits(4, 5),
     0, 2, 0, Outside::Unchanged},
    // Word pairs.
    {"ZandrelVoxSensitivity", &CDeviceData::GetZandrelVoxSensitivity, &CDeviceData::SetZandrelVoxSensitivity, z0, ~0u,
     -3, 10, 0, Outside::None},
    {"JovrakSmartVolumeControl", &CDeviceData::GetJovrakSmartVolumeControl, &CDeviceData::SetJovrakSmartVolumeControl,
     j0, ~0u, -3, 10, 0, Outside::None},
};

// __builtin_ctz has an undefined result for 0, hence the check. For the mask 0x380 the result is
// 7.
unsigned lowestBit(unsigned mask) { return mask == 0 ? 0 : static_cast<unsigned>(__builtin_ctz(mask)); }

// A record whose words are all filled with `fill`, at a firmware that selects the codec's layout.
CDeviceData recordFor(const Codec& c, int fill) {
    CDeviceData d = sentinelRecord();
    // The headset language rows expect code and position to be equal from 0 to 12. Some product
    // ids shift those codes, so an id without a shift is used here; the shifted ones are covered
    // in HeadsetLanguageCorrections.
    d.m_nProductId = 0;
    // Has to be in place before the setter or getter runs, because both pick the VideoMode word
    // from it.
    d.m_nFwMajor = c.fwMajor;
    d.m_nFwMinor = 0;
    // The basic and camera words and both word pairs get the same fill, so a write to the wrong
    // word stands out against its neighbours.
    d.m_naBasicSettingWujarn.fill(fill);
    d.m_naBasicSettingJexavoCamera.fill(fill);
    d.m_naBasicSettingZandrelVOXSensitivity.fill(fill);
    d.m_naBasicSettingJovrakSmartVolumeControl.fill(fill);
    return d;
}

// The record after writing code into the codec's group and nowhere else.
CDeviceData withCode(const Codec& c, CDeviceData d, unsigned code) {
    // d was passed by value, so this changes the copy that is returned and the caller's record
    // stays as the starting point.
    int& word = c.holder(d);
    // Clears the group, then puts the code in. With mask 0x380 and code 5, a word of -1 becomes
    // 0xFFFFFC7F and then 0xFFFFFEFF. The last & mask cuts a code that is too wide: -100 in bits 0
    // to 3 leaves 12, which is what the LowBits rows expect. The work is done in unsigned to keep
    // shifts of large or negative codes well defined.
    word = static_cast<int>((static_cast<unsigned>(word) & ~c.mask) | ((code << lowestBit(c.mask)) & c.mask));
    return d;
}

}  // namespace

// Guards the table against gaps. It has 74 rows but fewer distinct members: the two VideoMode rows
// share both functions, and VoxSensitivityAlt reuses the getter of VoxSensitivity, which gives 72
// getters and 73 setters.
TEST(SettingCodecs, CoversEveryCodec) {
    std::vector<Getter> getters;
    std::vector<Setter> setters;
    for (const auto& c : kCodecs) {
        // Member function pointers have equality but no ordering, so a linear search replaces a
        // set.
        if (std::find(getters.begin(), getters.end(), c.get) == getters.end()) getters.push_back(c.get);
        if (std::find(setters.begin(), setters.end(), c.set) == setters.end()) setters.push_back(c.set);
    }
    EXPECT_EQ(getters.size(), 72u);
    // With SetFirmwareVersion4FromString (tested with the version parsers) the record has 74 setters.
    EXPECT_EQ(setters.size() + 1, 74u);
}

// Accepted values must land in the row's group, leave the rest of the record alone and come back
// through the getter.
TEST(SettingCodecs, EachSetterWritesOnlyItsGroupAndTheGetterReadsItBack) {
    for (const auto& c : kCodecs) {
        // The fills catch different mistakes. On 0, a stray bit set outside the group shows up; on
        // -1, a setter that ORs without clearing the old code fails, as does one that clears a
        // neighbour. The mixed pattern has set and clear bits side by side.
        for (int fill : {0, -1, 0x5A5A5A5A}) {
            for (int value : c.values()) {
                CDeviceData d = recordFor(c, fill);
                // Built before the setter runs, while d still holds the plain fill. A whole word
                // takes the value as it is; a group takes value + offset, so SetSpeakers(-8) is
                // expected to store 0.
                const CDeviceData expected = c.mask == ~0u ? [&] {
                    CDeviceData e = d;
                    c.holder(e) = value;
                    return e;
                }()
                                                           : withCode(c, d, static_cast<unsigned>(value + c.offset));
                (d.*c.set)(value);
                // The first failure ends the test, which keeps one broken row from printing
                // thousands of lines.
                ASSERT_EQ(differences(d, expected), "") << c.name << " set " << value << " on " << std::hex << fill;
                // The getter is expected to give the stored code, so a Speakers value of 4 reads
                // back as 12.
                ASSERT_EQ((d.*c.get)(), value + c.offset) << c.name << " set " << value << " on " << std::hex << fill;
            }
        }
    }
}

// Values beyond the limits must follow the row's Outside rule and still leave the other bits
// alone.
TEST(SettingCodecs, ValuesOutsideTheRange) {
    for (const auto& c : kCodecs) {
        // A whole word has no outside: first - 1 would be just another value to store.
        if (c.outside == Outside::None) continue;
        // Both fills are needed for Unchanged: a setter that wrongly stored 0 would pass on a zero
        // word, and one that stored all ones would pass on -1.
        for (int fill : {0, -1}) {
            // Just past both limits, a little further, and the extremes. For the flag rows all of
            // these are nonzero, and the even ones, such as 2 and 8, would expose a setter that
            // kept the lowest bit instead of testing for zero.
            for (int value : {c.first - 1, c.last + 1, c.last + 7, -100, INT_MIN, INT_MAX}) {
                CDeviceData d = recordFor(c, fill);
                // Starts equal to the input, which is already the right answer for Unchanged.
                CDeviceData expected = d;
                switch (c.outside) {
                    case Outside::Unchanged: break;
                    case Outside::Code: expected = withCode(c, d, static_cast<unsigned>(c.outsideCode)); break;
                    // withCode does the cutting: for a four-bit group 16 becomes 0, 22 becomes 6
                    // and -1 becomes 15.
                    case Outside::LowBits: expected = withCode(c, d, static_cast<unsigned>(value)); break;
                    case Outside::NotZero: expected = withCode(c, d, value != 0 ? 1u : 0u); break;
                    // Skipped at the top of the loop; listed so that the switch names each
                    // enumerator.
                    case Outside::None: break;
                }
                (d.*c.set)(value);
                EXPECT_EQ(differences(d, expected), "") << c.name << " set " << value << " on " << fill;
            }
        }
    }
}

// Whole words have to keep the sign and the high bits, which the small samples in the table do not
// exercise at the extremes of int.
TEST(SettingCodecs, WholeWordsStoreAnyValue) {
    for (const auto& c : kCodecs) {
        if (c.outside != Outside::None) continue;
        for (int value : {INT_MIN, -1, 0x12345678, INT_MAX}) {
            CDeviceData d = recordFor(c, 0);
            (d.*c.set)(value);
            EXPECT_EQ(c.holder(d), value) << c.name;
            EXPECT_EQ((d.*c.get)(), value) << c.name;
        }
    }
}

// Patterns the setters never write, and what the getters make of them.
TEST(SettingCodecs, GettersFoldPatternsTheSettersNeverWrite) {
    // The fallback differs from getter to getter, so it is listed case by case. Code 4 reads as 3
    // through GetSmartVolumeControl but as 0 through GetSmartVolumeControl2, and
    // GetHeadsetLanguage hands 13 back unchanged where GetHeadsetLanguageWord1 gives 0.
    struct Case {
        Getter get;
        HolderOf holder;
        // The entire word, not the code: 6 << 7 is code 6 in bits 7 to 9.
        int word;
        int expected;
        int fwMajor = 1;
    } cases[] = {
        {&CDeviceData::GetVoxSensitivity, w1, 6, 3},
        {&CDeviceData::GetVoxSensitivity, w1, 7, 3},
        {&CDeviceData::GetIntercomSorvaneBlendSensitivity, w1, 6 << 7, 3},
        {&CDeviceData::GetAudioEqualizer4, w1, 7 << 4, 3},
        {&CDeviceData::GetVoxSensitivity2, w1, 6 << 7, 3},
        {&CDeviceData::GetIntercomSorvaneBlendSensitivity2, w1, 7 << 11, 3},
        {&CDeviceData::GetSmartVolumeControl, w1, 1 << 5, 3},
        {&CDeviceData::GetSmartVolumeControl, w1, (1 << 5) | (1 << 3), 3},
        {&CDeviceData::GetSmartVolumeControl2, w2, 1 << 3, 0},
        {&CDeviceData::GetSmartVolumeControl2, w2, (1 << 4) | (1 << 1), 0},
        {&CDeviceData::GetUnitLanguage, w1, 11 << 4, 0},
        {&CDeviceData::GetUnitLanguage, w1, 15 << 4, 0},
        {&CDeviceData::GetHeadsetLanguageWord1, w1, 13, 0},
        {&CDeviceData::GetHeadsetLanguageWord2, w2, 15, 0},
        {&CDeviceData::GetHeadsetLanguage, w3, 13, 13},
        {&CDeviceData::GetHeadsetLanguage, w3, 15, 15},
        {&CDeviceData::GetAudioEqualizer, w3, (1 << 11) | (1 << 13), 0},
        {&CDeviceData::GetAudioEqualizer, w3, 1 << 14, 0},
        {&CDeviceData::GetAudioEqualizer, w3, (1 << 14) | (1 << 11), 0},
        {&CDeviceData::GetAudioEqualizer2, w3, (1 << 14) | (1 << 11), 1},  // bit 14 is not part of it
        {&CDeviceData::GetAudioEqualizer2, w3, (1 << 12) | (1 << 13), 0},
        {&CDeviceData::GetAudioEqualizer3, w1, 1 << 8, 0},
        {&CDeviceData::GetAudioEqualizer3, w1, (1 << 5) | (1 << 7), 0},
        {&CDeviceData::GetAudioEqualizer5, w4, (1 << 13) | (1 << 14), 0},
        {&CDeviceData::GetChannelSetting, w3, 10 << 6, 0},
        {&CDeviceData::GetChannelSetting, w3, 0, 0},
        {&CDeviceData::GetChannelSetting2, w3, 9 << 6, 0},
        {&CDeviceData::GetEssSensitivity, w2, 0, 2},
        {&CDeviceData::GetWord2Bits5To7, w2, 0, 3},
        {&CDeviceData::GetWord2Bits5To7, w2, 1 << 5, 1},
        {&CDeviceData::GetWord2Bits5To7, w2, (1 << 5) | (1 << 7), 5},
        {&CDeviceData::GetWord2Bits5To7, w2, 7 << 5, 3},
        {&CDeviceData::GetWord2Bits5To7, w2, 1 << 7, 3},
        {&CDeviceData::GetWord0Bits13To14, w0, 3 << 13, 0},
        {&CDeviceData::GetVideoResolution, c0, 3 << 2, 0},
        {&CDeviceData::GetVideoTaggingInterval, c2, 3, 0},
        {&CDeviceData::GetVideoMode, c2, 3 << 6, 0, 2},
        {&CDeviceData::GetVideoMode, c2, 1 << 6, 0, 1},  // below 2.0 the mode is in camera word 0
        {&CDeviceData::GetVideoMode, c0, 1 << 1, 0, 2},
        {&CDeviceData::GetTuvrenOskaldMic, w4, 15 << 4, 15},
        {&CDeviceData::GetSpeakers, w4, 9, 9},
        // Only the low 16 bits hold the device word.
        {&CDeviceData::GetBasicSettingAirohaUnitLanguage, w2, 0x7FFF1234, 0x1234},
        {&CDeviceData::GetVoxSensitivity, w1, 0x7FFF0000, 0},
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps the other words at their defaults. The VideoMode
        // cases depend on this: with the bits in the word that the firmware does not use, the
        // getter must find 0 in the other one.
        CDeviceData d;
        d.m_nFwMajor = c.fwMajor;
        c.holder(d) = c.word;
        EXPECT_EQ((d.*c.get)(), c.expected) << std::hex << c.word;
    }
}

// Literal words worked out by hand, independent of the table and withCode. One record is reused,
// so a block first resets its word or builds on the result of the step before it.
TEST(SettingCodecs, SpecialCases) {
    CDeviceData d;
    // Code 5 in bits 3 to 5. Storing 2 has to clear bits 3 and 5 as well as set bit 4.
    d.m_naBasicSettingWujarn[1] = (1 << 5) | (1 << 3);
    d.SetSmartVolumeControl(2);
    EXPECT_EQ(d.m_naBasicSettingWujarn[1], 1 << 4);

    // The two equalizer setters share word 3 but differ in width. Code 4 is bit 13 for both;
    // SetAudioEqualizer2 owns bits 11 to 13 and keeps bit 14, while SetAudioEqualizer owns bit 14
    // too and clears it.
    d.m_naBasicSettingWujarn[3] = 1 << 14;
    d.SetAudioEqualizer2(4);
    EXPECT_EQ(d.m_naBasicSettingWujarn[3], (1 << 14) | (1 << 13));
    d.SetAudioEqualizer(4);
    EXPECT_EQ(d.m_naBasicSettingWujarn[3], 1 << 13);

    // Two four-bit groups side by side, both stored with offset 8. -8 becomes code 0 and empties
    // the low group while the high one keeps 0xF.
    d.m_naBasicSettingWujarn[4] = 0xFF;
    d.SetSpeakers(-8);
    EXPECT_EQ(d.m_naBasicSettingWujarn[4], 0xF0);
    EXPECT_EQ(d.GetSpeakers(), 0);
    // One above the upper limit of 4, so the word must not change.
    d.SetSpeakers(5);
    EXPECT_EQ(d.m_naBasicSettingWujarn[4], 0xF0);
    d.SetSpeakers(4);
    EXPECT_EQ(d.m_naBasicSettingWujarn[4] & 0xF, 12);
    // 0 is stored as 8, not as an empty group. The shift and mask leave out the neighbouring
    // group, which still holds 12.
    d.SetTuvrenOskaldMic(0);
    EXPECT_EQ((d.m_naBasicSettingWujarn[4] >> 4) & 0xF, 8);
    d.SetTuvrenOskaldMic(1);
    EXPECT_EQ((d.m_naBasicSettingWujarn[4] >> 4) & 0xF, 9);

    // Code 1 in bits 2 and 3. 0 lies below the range 1 to 3, so the fallback code 2 replaces it,
    // giving 2 << 2, or bit 3.
    d.m_naBasicSettingWujarn[2] = 1 << 2;
    d.SetEssSensitivity(0);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 1 << 3);
    d.SetEssSensitivity(9);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 1 << 3);
    // Starting from 3 separates the fallback from plain masking: the low two bits of 7 are 3 and
    // would leave the word as it was, while the fallback gives 0.
    d.m_naBasicSettingWujarn[2] = 3;
    d.SetEssConfiguration(7);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 0);
    // Takes 1, 3 and 5; 9 is none of them and ends up as 3.
    d.SetWord2Bits5To7(3);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 3 << 5);
    d.SetWord2Bits5To7(9);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 3 << 5);
    d.SetWord2Bits5To7(5);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 5 << 5);
    d.SetWord2Bits5To7(1);
    EXPECT_EQ(d.m_naBasicSettingWujarn[2], 1 << 5);

    // This setter's range starts at 1, so 0 is refused and code 3 stays. SetChannelSetting2 uses
    // the same bits but does accept 0.
    d.m_naBasicSettingWujarn[3] = 3 << 6;
    d.SetChannelSetting(0);
    EXPECT_EQ(d.m_naBasicSettingWujarn[3], 3 << 6);

    // 0x13 keeps its low four bits, 3, which land in bits 8 to 11.
    d.m_naBasicSettingWujarn[1] = 0;
    d.SetBasicSettingAirohaVoxSensitivity(0x13);
    EXPECT_EQ(d.m_naBasicSettingWujarn[1], 3 << 8);
    // The upper half of the word must survive a 16-bit write, and the value's bit 16 must not leak
    // into it: 0x12345 is stored as 0x2345.
    d.m_naBasicSettingWujarn[2] = static_cast<int>(0xABCD0000u);
    d.SetBasicSettingAirohaUnitLanguage(0x12345);
    EXPECT_EQ(static_cast<unsigned>(d.m_naBasicSettingWujarn[2]), 0xABCD2345u);
}

// The same call lands in a different word depending on the major version, and the word of the
// other layout must stay 0.
TEST(SettingCodecs, VideoModeFollowsTheFirmware) {
    CDeviceData d;
    d.m_nFwMajor = 1;
    d.m_nFwMinor = 9;
    // Below 2.0 the mode is a flag, so 2 counts as nonzero and sets bit 1 of camera word 0.
    d.SetVideoMode(2);
    EXPECT_EQ(d.m_naBasicSettingJexavoCamera[0], 1 << 1);
    EXPECT_EQ(d.m_naBasicSettingJexavoCamera[2], 0);

    CDeviceData e;
    e.m_nFwMajor = 2;
    // Code 1 in bits 6 and 7. Storing 2 must clear bit 6 as well as set bit 7; merely adding bits
    // would give 3.
    e.m_naBasicSettingJexavoCamera[2] = 1 << 6;
    e.SetVideoMode(2);
    EXPECT_EQ(e.m_naBasicSettingJexavoCamera[2], 1 << 7);
    EXPECT_EQ(e.m_naBasicSettingJexavoCamera[0], 0);
    // 3 would fit into the two bits but lies outside the range 0 to 2, so the stored mode stays.
    e.SetVideoMode(3);
    EXPECT_EQ(e.m_naBasicSettingJexavoCamera[2], 1 << 7);
}

TEST(SettingCodecs, NoSoundRecordingSource) {
    CDeviceData d;
    // Every bit set except 8 to 11, the four sound recording sources. The result must be 1, which
    // shows that the other bits of the word play no part.
    d.m_naBasicSettingJexavoCamera[0] = static_cast<int>(0xFFFFF0FFu);
    EXPECT_EQ(d.IsNoSoundRecordingSource(), 1);
    // One source alone is enough to turn the answer to 0.
    for (int bit = 8; bit <= 11; ++bit) {
        d.m_naBasicSettingJexavoCamera[0] = 1 << bit;
        EXPECT_EQ(d.IsNoSoundRecordingSource(), 0) << bit;
    }
}

// Language positions against the codes in the word: (product, pack type, codec, position, stored code).
TEST(SettingCodecs, HeadsetLanguageCorrections) {
    // The stored code depends on product, pack type and word together. On 0x3310 with pack 0,
    // SetHeadsetLanguage stores position 6 as 7 and 11 as 12 and refuses 12, while with pack 1
    // position and code agree; the word 1 setter stores 6 as 6 on the same product.
    struct Case {
        int id, pack;
        Getter get;
        Setter set;
        HolderOf holder;
        // Kept apart from readBack because the two can differ: on 0x3217 with pack 3, position 11
        // is stored as 11 but reads back as 9.
        int position;
        int code;  // stored by the setter; -1: the setter changes nothing
        int readBack;  // what the getter makes of that code
    } cases[] = {
        {0x3310, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 6, 7, 6},
        {0x3310, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 5, 5, 5},
        {0x3310, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 11, 12, 11},
        {0x3310, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 12, -1, 0},
        {0x3310, 1, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 6, 6, 6},
        {0x3310, 1, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 12, 12, 12},
        {0x3341, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 6, 7, 6},
        {0x3330, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 0, 0, 0},
        {0x3170, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 9, 11, 9},
        {0x3170, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 10, 12, 10},
        {0x3217, 3, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 11, 11, 9},
        {0x3217, 3, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 12, 12, 10},
        {0x3217, 3, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 13, -1, 0},
        {0x3110, 0, &CDeviceData::GetHeadsetLanguage, &CDeviceData::SetHeadsetLanguage, w3, 6, 6, 6},
        {0x3340, 0, &CDeviceData::GetHeadsetLanguageWord1, &CDeviceData::SetHeadsetLanguageWord1, w1, 11, 12, 11},
        {0x3340, 0, &CDeviceData::GetHeadsetLanguageWord1, &CDeviceData::SetHeadsetLanguageWord1, w1, 12, -1, 0},
        {0x3340, 1, &CDeviceData::GetHeadsetLanguageWord1, &CDeviceData::SetHeadsetLanguageWord1, w1, 11, 11, 11},
        {0x3310, 0, &CDeviceData::GetHeadsetLanguageWord1, &CDeviceData::SetHeadsetLanguageWord1, w1, 6, 6, 6},
        {0x3341, 0, &CDeviceData::GetHeadsetLanguageWord2, &CDeviceData::SetHeadsetLanguageWord2, w2, 6, 7, 6},
        {0x5552, 0, &CDeviceData::GetHeadsetLanguageWord2, &CDeviceData::SetHeadsetLanguageWord2, w2, 6, 6, 6},
    };
    for (const auto& c : cases) {
        CDeviceData d;
        // Product and pack have to be set before the calls, since setter and getter both take
        // their correction from them.
        d.m_nProductId = c.id;
        d.langPackType = c.pack;
        // The upper half is filled to show that the setter keeps it; the lower half is 0, so a
        // refused position leaves code 0 behind.
        c.holder(d) = static_cast<int>(0xFFFF0000u);
        (d.*c.set)(c.position);
        const int stored = c.holder(d);
        EXPECT_EQ(stored & static_cast<int>(0xFFFF0000u), static_cast<int>(0xFFFF0000u));
        // -1 means that nothing was written, which leaves the initial 0 in the lower half.
        EXPECT_EQ(stored & 0xFFFF, c.code < 0 ? 0 : c.code)
            << std::hex << c.id << std::dec << " pack " << c.pack << " position " << c.position;
        EXPECT_EQ((d.*c.get)(), c.readBack) << std::hex << c.id << std::dec << " position " << c.position;
    }
    // Code 6 of a pack without it reads like code 5; codes 13 to 15 of word 1 read 0.
    CDeviceData d;
    // The code goes straight into the word to test the getter without the setter's own correction.
    d.m_nProductId = 0x3320;
    d.m_naBasicSettingWujarn[3] = 6;
    EXPECT_EQ(d.GetHeadsetLanguage(), 5);
    d.m_nProductId = 0x3340;
    d.m_naBasicSettingWujarn[1] = 13;
    EXPECT_EQ(d.GetHeadsetLanguageWord1(), 0);
}

// Pins the exact trace text of the getters, including lower-case hex, the mixed line endings and
// the order of the calls. The results are ignored; adding, dropping or moving a call changes the
// text.
TEST(SettingCodecs, Traces) {
    // Created ahead of the getters so that their output is collected from the first one on.
    zt::support::TraceCapture capture;
    CDeviceData d;
    d.m_nProductId = 0x3340;
    // Makes the word 0xA80, so bits 4 to 7 hold the 8 seen in the first bracket of the text, and
    // the full word appears as a80.
    d.m_naBasicSettingWujarn[1] = 0xA8 << 4;
    d.GetBasicSettingAirohaAudioEqualizer();
    d.GetHeadsetLanguageWord1();
    d.GetHeadsetLanguage();
    EXPECT_EQ(capture.Text(),
              "GetBasicSettingAirohaAudioEqualizer[8]\nSetlangPackType[a80]\r\nGetlangPackType[0]GetlangPackType[0]"
              "GetlangPackType[0]");
}
