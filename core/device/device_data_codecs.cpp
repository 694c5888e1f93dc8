// The setting codecs: which bits of which setting word hold which setting, and how a list position or check state
// is written into them.
#include "core/device/device_data.h"
#include "core/support/trace.h"

namespace zt::device {

namespace {

// The setting words that hold bit fields. Camera word 1 has no entry because no field below lives
// in it; a field in a further word needs an enumerator here and a case in holderOf.
enum class Holder { Word0, Word1, Word2, Word3, Word4, Camera0, Camera2 };

// Returns a reference into d, so storeCode can change the word in place.
int& holderOf(CDeviceData& d, Holder h) {
    switch (h) {
        case Holder::Word0: return d.m_naBasicSettingWujarn[0];
        case Holder::Word1: return d.m_naBasicSettingWujarn[1];
        case Holder::Word2: return d.m_naBasicSettingWujarn[2];
        case Holder::Word3: return d.m_naBasicSettingWujarn[3];
        case Holder::Word4: return d.m_naBasicSettingWujarn[4];
        case Holder::Camera0: return d.m_naBasicSettingJexavoCamera[0];
        case Holder::Camera2: return d.m_naBasicSettingJexavoCamera[2];
    }
    // Not reached for the enumerators above, which all return from the switch; it gives the
    // function a result for any other value.
    return d.m_naBasicSettingWujarn[0];
}

// The const_cast only reuses the switch above: the word is returned by value, so the const object
// is not modified.
int holderOf(const CDeviceData& d, Holder h) { return holderOf(const_cast<CDeviceData&>(d), h); }

// A group of adjacent bits read as a number. Codes outside getMin..getMax read as fold. Values setMin..setMax are
// stored as value + offset; any other value changes nothing, writes the fixed code otherCode, or is stored by its
// low bits, as `other` says.
struct BitField {
    enum Other { Unchanged, WriteCode, LowBits };
    Holder holder;
    int low;
    int width;
    int getMin, getMax, fold;
    // offset applies to writes only; read returns the code as stored. With offset 8, writing -3
    // stores 5 and a later read gives 5.
    int setMin, setMax, offset;
    // Builders that leave out the last two members, such as number, get this default and so ignore
    // out-of-range values.
    Other other = Unchanged;
    int otherCode = 0;

    // Low 3 and width 3 give 0x38. With a 32-bit unsigned, width must stay below 32, as the shift
    // of 1u would otherwise be undefined.
    constexpr unsigned mask() const { return ((1u << width) - 1u) << low; }
};

// 0 clears the bit and every other value sets it: 1 through the set range, and 2 or -1 through
// WriteCode with code 1.
constexpr BitField flag(Holder h, int bit) { return {h, bit, 1, 0, 1, 0, 0, 1, 0, BitField::WriteCode, 1}; }
// 0..max, codes above max read as fold.
constexpr BitField number(Holder h, int low, int width, int max, int fold) {
    // The set range equals the valid codes and other stays Unchanged, so a write above max or
    // below 0 is ignored. fold affects reads only.
    return {h, low, width, 0, max, fold, 0, max, 0};
}
// Bit a alone 1, bit b alone 2, both 3, bit c alone 4, any other pattern of the group 0: the numbers 0 to 4.
constexpr BitField ladder(Holder h, int low, int width) { return number(h, low, width, 4, 0); }
// Bit a alone 1, bit b alone 2, both or neither 0.
constexpr BitField pair(Holder h, int low) { return number(h, low, 2, 2, 0); }
// A 4-bit field stored as value + 8 for values -8..4.
constexpr BitField offset8(Holder h, int low) { return {h, low, 4, 0, 15, 0, -8, 4, 8}; }
// A raw field that keeps the low bits of any value (Airoha family).
constexpr BitField raw(Holder h, int low, int width) {
    // For width 4, max is 15: values 0 to 15 are stored directly, while 17 goes through LowBits
    // and is stored as 1, and -1 as 15.
    const int max = (1 << width) - 1;
    return {h, low, width, 0, max, 0, 0, max, 0, BitField::LowBits};
}

int code(const CDeviceData& d, const BitField& f) {
    // The work is done on unsigned so that a negative word is shifted without copying its sign
    // into the result.
    return static_cast<int>((static_cast<unsigned>(holderOf(d, f.holder)) & f.mask()) >> f.low);
}

int read(const CDeviceData& d, const BitField& f) {
    const int c = code(d, f);
    // With kVoxSensitivity, code 5 reads as 5, while 6 and 7 read as the fold value 3. The word
    // itself is left alone, so a folded code stays stored until the next write.
    return c >= f.getMin && c <= f.getMax ? c : f.fold;
}

void storeCode(CDeviceData& d, const BitField& f, unsigned c) {
    int& word = holderOf(d, f.holder);
    // Clears the group, then masks the shifted code, so the other bits of the word survive and an
    // oversized code cannot spill into them. Storing code 2 for kSmartVolumeControl in 0x0007
    // gives 0x0017.
    word = static_cast<int>((static_cast<unsigned>(word) & ~f.mask()) | ((c << f.low) & f.mask()));
}

void write(CDeviceData& d, const BitField& f, int value) {
    // The range is tested on the value before the offset: an offset8 field takes -8 as code 0 and
    // 4 as code 12, while 5 is left to the switch, where Unchanged drops it.
    if (value >= f.setMin && value <= f.setMax) return storeCode(d, f, static_cast<unsigned>(value + f.offset));
    switch (f.other) {
        case BitField::Unchanged: return;
        case BitField::WriteCode: return storeCode(d, f, static_cast<unsigned>(f.otherCode));
        case BitField::LowBits: return storeCode(d, f, static_cast<unsigned>(value));
    }
}

using H = Holder;

// Word 0.
constexpr BitField kVoxPhone2 = flag(H::Word0, 0);
constexpr BitField kVoicePrompt2 = flag(H::Word0, 1);
constexpr BitField kWord0Bit2 = flag(H::Word0, 2);
constexpr BitField kSorvaneBlendVolumeManagement = flag(H::Word0, 4);
// Both bits set reads as 0, and writing 3 is ignored.
constexpr BitField kWord0Bits13To14 = pair(H::Word0, 13);

// Word 1.
constexpr BitField kVoxSensitivity = number(H::Word1, 0, 3, 5, 3);
// Takes bits 3 to 5, though only 0 to 3 are valid: codes 4 to 7 read as 3.
constexpr BitField kSmartVolumeControl = number(H::Word1, 3, 3, 3, 3);
constexpr BitField kIntercomSorvaneBlendSensitivity = number(H::Word1, 7, 3, 5, 3);
constexpr BitField kWord1Bit10 = flag(H::Word1, 10);
constexpr BitField kWord1Bit11 = flag(H::Word1, 11);
constexpr BitField kWord1Bit12 = flag(H::Word1, 12);
constexpr BitField kWord1Bit13 = flag(H::Word1, 13);
// From here on fields overlap those above: this one takes bits 4 to 7, which kSmartVolumeControl
// and kIntercomSorvaneBlendSensitivity also use in part. The accessors do not check which layout a
// device has, so the caller must pick the ones that fit it; a wrong one alters other settings.
constexpr BitField kUnitLanguage = number(H::Word1, 4, 4, 10, 0);
constexpr BitField kHeadsetLanguageWord1 = number(H::Word1, 0, 4, 12, 0);
// Takes bits 5 to 8, with 4 as the highest valid code; 5 to 15 read as 0.
constexpr BitField kAudioEqualizer3 = ladder(H::Word1, 5, 4);
constexpr BitField kAudioEqualizer4 = number(H::Word1, 4, 3, 5, 3);
constexpr BitField kVoxSensitivity2 = number(H::Word1, 7, 3, 5, 3);
constexpr BitField kIntercomSorvaneBlendSensitivity2 = number(H::Word1, 11, 3, 5, 3);
constexpr BitField kHdSpeakerAccessory = flag(H::Word1, 9);
// The four raw fields split the low 16 bits into groups of 4, so a word of 0x4321 reads as 1, 2, 3
// and 4 from the lowest group up.
constexpr BitField kAirohaWord1Bits0To3 = raw(H::Word1, 0, 4);
constexpr BitField kAirohaAudioEqualizer = raw(H::Word1, 4, 4);
constexpr BitField kAirohaVoxSensitivity = raw(H::Word1, 8, 4);
constexpr BitField kAirohaIntercomSorvaneBlendSensitivity = raw(H::Word1, 12, 4);

// Word 2.
constexpr BitField kVoiceCommand = flag(H::Word2, 0);
// Takes bits 1 to 4. Writing 0 to 3 also clears the upper two of them, and codes 4 to 15 read as
// 0.
constexpr BitField kSmartVolumeControl2 = number(H::Word2, 1, 4, 3, 0);
constexpr BitField kFmStationGuide = flag(H::Word2, 5);
constexpr BitField kEightWayIntercom = flag(H::Word2, 6);
constexpr BitField kAudioBoost = flag(H::Word2, 7);
constexpr BitField kMirrowendHush = flag(H::Word2, 8);
constexpr BitField kNavigationAppSupport = flag(H::Word2, 9);
constexpr BitField kVoicePrompt = flag(H::Word2, 10);
constexpr BitField kTandelwise = flag(H::Word2, 11);
constexpr BitField kSidetone = flag(H::Word2, 12);
constexpr BitField kHdIntercom = flag(H::Word2, 13);
constexpr BitField kVoxPhone = flag(H::Word2, 15);
// Shares its bits with kVoiceCommand, kSmartVolumeControl2 and the two ESS fields below, so
// writing it can change what they read.
constexpr BitField kHeadsetLanguageWord2 = number(H::Word2, 0, 4, 12, 0);
// A value outside 0 to 3 writes 0 instead of being ignored as in number.
constexpr BitField kEssConfiguration = {H::Word2, 0, 2, 0, 3, 0, 0, 3, 0, BitField::WriteCode, 0};
// Bit 2 alone 1, bit 3 alone 2, both 3; neither reads 2, and any value but 1 and 3 writes bit 3.
constexpr BitField kEssSensitivity = {H::Word2, 2, 2, 1, 3, 2, 1, 3, 0, BitField::WriteCode, 2};
// The accessors use only the holder and bit position of this field, through code and storeCode,
// and apply their own set of valid codes: 1, 3 and 5.
constexpr BitField kWord2Bits5To7 = {H::Word2, 5, 3, 0, 7, 0, 0, 7, 0};
// Covers the bits of all the other word 2 fields, so a write here replaces them together.
constexpr BitField kAirohaUnitLanguage = raw(H::Word2, 0, 16);

// Word 3.
constexpr BitField kHeadsetLanguage = number(H::Word3, 0, 4, 15, 0);
constexpr BitField kAudioEqualizer = ladder(H::Word3, 11, 4);
// One bit narrower than kAudioEqualizer, which leaves bit 14 to kSpeakers2. Writing
// kAudioEqualizer clears bit 14 for codes 0 to 4 and so can alter kSpeakers2.
constexpr BitField kAudioEqualizer2 = ladder(H::Word3, 11, 3);
constexpr BitField kSpeakers2 = number(H::Word3, 14, 2, 3, 0);
// Codes 0 to 9 are read as they are, but only 1 to 9 can be written: 0 may be found in the word,
// not set through this field.
constexpr BitField kChannelSetting = {H::Word3, 6, 4, 0, 9, 0, 1, 9, 0};
// Same bits as kChannelSetting, but 0 may be written and code 9 reads as 0.
constexpr BitField kChannelSetting2 = number(H::Word3, 6, 4, 8, 0);

// Word 4.
constexpr BitField kSpeakers = offset8(H::Word4, 0);
constexpr BitField kTuvrenOskaldMic = offset8(H::Word4, 4);
constexpr BitField kSpeakers3 = number(H::Word4, 10, 2, 3, 0);
constexpr BitField kAudioEqualizer5 = ladder(H::Word4, 12, 3);
constexpr BitField kHdSpeakerAccessory2 = flag(H::Word4, 15);
// Same bit as kHdSpeakerAccessory2, so either setter changes what both getters return.
constexpr BitField kWhiteLedAlwaysOn = flag(H::Word4, 15);

// Camera words.
constexpr BitField kPhotoMode = flag(H::Camera0, 0);
constexpr BitField kVideoModeBefore2_0 = flag(H::Camera0, 1);
// Holds 0 to 2, in another camera word than the flag above. GetVideoMode and SetVideoMode choose
// between the two by firmware version.
constexpr BitField kVideoMode = pair(H::Camera2, 6);
constexpr BitField kVideoResolution = pair(H::Camera0, 2);
constexpr BitField kTimelapseInterval = flag(H::Camera0, 4);
constexpr BitField kDateCaption = flag(H::Camera0, 5);
constexpr BitField kSpeakerSoundRecording = flag(H::Camera0, 6);
constexpr BitField kAutoCameraSleep = flag(H::Camera0, 7);
constexpr BitField kSoundRecordingMusic = flag(H::Camera0, 8);
constexpr BitField kSoundRecordingFmRadio = flag(H::Camera0, 9);
constexpr BitField kSoundRecordingIntercom = flag(H::Camera0, 10);
constexpr BitField kSoundRecordingPhone = flag(H::Camera0, 11);
constexpr BitField kVideoTaggingInterval = pair(H::Camera2, 0);
constexpr BitField kLoopRecordingInterval = pair(H::Camera2, 2);
constexpr BitField kVideoMicrophoneGain = pair(H::Camera2, 4);

// Language-pack type 0 of these products has no language code 6: codes above 5 stand one position higher than
// the list shows them.
bool isZvekFamily(int nProductId) {
    // Used for word 3, where GetHeadsetLanguage and SetHeadsetLanguage shift the codes for all of
    // these products.
    return nProductId == 0x3310 || nProductId == 0x3320 || nProductId == 0x3330 || nProductId == 0x3340 ||
           nProductId == 0x3341;
}

// Of the family, only these shift the language codes of words 1 and 2.
bool isZvek3(int nProductId) { return nProductId == 0x3340 || nProductId == 0x3341; }

constexpr int kPackWithoutCode6 = 0;

// The Joxmir language packs hold codes 11 and 12 at list positions 9 and 10.
bool isJoxmir(int nProductId) { return nProductId == 0x3170 || nProductId == 0x3217; }

// Limits the code after shifting, not the list position. With kPackWithoutCode6 on 0x3340,
// position 11 becomes code 12 and is stored, while position 12 becomes 13 and is dropped.
constexpr int kLanguageCodeMax = 12;

// A position of the word 1 or word 2 language lists.
int readLanguageWord(const CDeviceData& d, const BitField& f) {
    // Logs the whole holder word in hex, not just the language bits; the pack type is logged
    // separately below.
    support::Trace(support::TraceArea::Device, "SetlangPackType[%x]\r\n", static_cast<unsigned>(holderOf(d, f.holder)));
    int value = read(d, f);
    if (isZvek3(d.m_nProductId)) {
        support::Trace(support::TraceArea::Device, "GetlangPackType[%d]", d.langPackType);
        // Code 7 becomes position 6 and code 12 position 11, while 0 to 5 stay. The fold comes
        // first, so codes 13 to 15 arrive here as 0 and are not shifted.
        if (d.langPackType == kPackWithoutCode6 && value > 5) --value;
    }
    return value;
}

// The inverse of readLanguageWord: position 6 is stored as code 7. Both must apply the same
// product and pack test, or a chosen language would read back one position off.
void writeLanguageWord(CDeviceData& d, const BitField& f, int position) {
    int c = position;
    if (isZvek3(d.m_nProductId)) {
        support::Trace(support::TraceArea::Device, "SetlangPackType[%d]", d.langPackType);
        if (d.langPackType == kPackWithoutCode6 && position > 5) c = position + 1;
    }
    if (c >= 0 && c <= kLanguageCodeMax) write(d, f, c);
}

}  // namespace

// Word 0.
int CDeviceData::GetIntercomSorvaneBlendLevel() const { return m_naBasicSettingWujarn[0]; }
// Replaces the whole of word 0, including the bits that the flag and pair accessors below use.
// SetChannel stores into the same word.
void CDeviceData::SetIntercomSorvaneBlendLevel(int value) { m_naBasicSettingWujarn[0] = value; }
int CDeviceData::GetChannel() const { return m_naBasicSettingWujarn[0]; }
void CDeviceData::SetChannel(int value) { m_naBasicSettingWujarn[0] = value; }
int CDeviceData::GetVoxPhone2() const { return read(*this, kVoxPhone2); }
void CDeviceData::SetVoxPhone2(int value) { write(*this, kVoxPhone2, value); }
int CDeviceData::GetVoicePrompt2() const { return read(*this, kVoicePrompt2); }
void CDeviceData::SetVoicePrompt2(int value) { write(*this, kVoicePrompt2, value); }
int CDeviceData::GetWord0Bit2() const { return read(*this, kWord0Bit2); }
void CDeviceData::SetWord0Bit2(int value) { write(*this, kWord0Bit2, value); }
int CDeviceData::GetSorvaneBlendVolumeManagement() const { return read(*this, kSorvaneBlendVolumeManagement); }
void CDeviceData::SetSorvaneBlendVolumeManagement(int value) { write(*this, kSorvaneBlendVolumeManagement, value); }
int CDeviceData::GetWord0Bits13To14() const { return read(*this, kWord0Bits13To14); }
void CDeviceData::SetWord0Bits13To14(int value) { write(*this, kWord0Bits13To14, value); }

// Word 1.
int CDeviceData::GetVoxSensitivity() const { return read(*this, kVoxSensitivity); }
void CDeviceData::SetVoxSensitivity(int value) { write(*this, kVoxSensitivity, value); }
// Writes the same field in the same way as SetVoxSensitivity; GetVoxSensitivity reads either one
// back.
void CDeviceData::SetVoxSensitivityAlt(int value) { write(*this, kVoxSensitivity, value); }
int CDeviceData::GetSmartVolumeControl() const { return read(*this, kSmartVolumeControl); }
void CDeviceData::SetSmartVolumeControl(int value) { write(*this, kSmartVolumeControl, value); }
int CDeviceData::GetIntercomSorvaneBlendSensitivity() const { return read(*this, kIntercomSorvaneBlendSensitivity); }
void CDeviceData::SetIntercomSorvaneBlendSensitivity(int value) {
    write(*this, kIntercomSorvaneBlendSensitivity, value);
}
int CDeviceData::GetWord1Bit10() const { return read(*this, kWord1Bit10); }
void CDeviceData::SetWord1Bit10(int value) { write(*this, kWord1Bit10, value); }
int CDeviceData::GetWord1Bit11() const { return read(*this, kWord1Bit11); }
void CDeviceData::SetWord1Bit11(int value) { write(*this, kWord1Bit11, value); }
int CDeviceData::GetWord1Bit12() const { return read(*this, kWord1Bit12); }
void CDeviceData::SetWord1Bit12(int value) { write(*this, kWord1Bit12, value); }
int CDeviceData::GetWord1Bit13() const { return read(*this, kWord1Bit13); }
void CDeviceData::SetWord1Bit13(int value) { write(*this, kWord1Bit13, value); }
int CDeviceData::GetUnitLanguage() const { return read(*this, kUnitLanguage); }
void CDeviceData::SetUnitLanguage(int value) { write(*this, kUnitLanguage, value); }
int CDeviceData::GetHeadsetLanguageWord1() const { return readLanguageWord(*this, kHeadsetLanguageWord1); }
void CDeviceData::SetHeadsetLanguageWord1(int value) { writeLanguageWord(*this, kHeadsetLanguageWord1, value); }
int CDeviceData::GetAudioEqualizer3() const { return read(*this, kAudioEqualizer3); }
void CDeviceData::SetAudioEqualizer3(int value) { write(*this, kAudioEqualizer3, value); }
int CDeviceData::GetAudioEqualizer4() const { return read(*this, kAudioEqualizer4); }
void CDeviceData::SetAudioEqualizer4(int value) { write(*this, kAudioEqualizer4, value); }
int CDeviceData::GetVoxSensitivity2() const { return read(*this, kVoxSensitivity2); }
void CDeviceData::SetVoxSensitivity2(int value) { write(*this, kVoxSensitivity2, value); }
int CDeviceData::GetIntercomSorvaneBlendSensitivity2() const { return read(*this, kIntercomSorvaneBlendSensitivity2); }
void CDeviceData::SetIntercomSorvaneBlendSensitivity2(int value) {
    write(*this, kIntercomSorvaneBlendSensitivity2, value);
}
int CDeviceData::GetHdSpeakerAccessory() const { return read(*this, kHdSpeakerAccessory); }
void CDeviceData::SetHdSpeakerAccessory(int value) { write(*this, kHdSpeakerAccessory, value); }
int CDeviceData::GetVolume() const { return m_naBasicSettingWujarn[1]; }
// Takes the whole of word 1, so this overwrites the equalizer, language and sensitivity fields
// there.
void CDeviceData::SetVolume(int value) { m_naBasicSettingWujarn[1] = value; }
int CDeviceData::GetAirohaWord1Bits0To3() const { return read(*this, kAirohaWord1Bits0To3); }
void CDeviceData::SetAirohaWord1Bits0To3(int value) { write(*this, kAirohaWord1Bits0To3, value); }
int CDeviceData::GetBasicSettingAirohaAudioEqualizer() const {
    const int value = read(*this, kAirohaAudioEqualizer);
    support::Trace(support::TraceArea::Device, "GetBasicSettingAirohaAudioEqualizer[%d]\n", value);
    return value;
}
void CDeviceData::SetBasicSettingAirohaAudioEqualizer(int value) { write(*this, kAirohaAudioEqualizer, value); }
int CDeviceData::GetBasicSettingAirohaVoxSensitivity() const {
    const int value = read(*this, kAirohaVoxSensitivity);
    support::Trace(support::TraceArea::Device, "GetBasicSettingAirohaVoxSensitivity[%d]\n", value);
    return value;
}
// Values wider than 4 bits are cut: 20 is stored as 4, and the other three groups keep their bits.
void CDeviceData::SetBasicSettingAirohaVoxSensitivity(int value) { write(*this, kAirohaVoxSensitivity, value); }
int CDeviceData::GetBasicSettingAirohaIntercomSorvaneBlendSensitivity() const {
    const int value = read(*this, kAirohaIntercomSorvaneBlendSensitivity);
    support::Trace(support::TraceArea::Device, "GetBasicSettingAirohaIntercomSorvaneBlendSensitivity[%d]\n", value);
    return value;
}
void CDeviceData::SetBasicSettingAirohaIntercomSorvaneBlendSensitivity(int value) {
    write(*this, kAirohaIntercomSorvaneBlendSensitivity, value);
}

// Word 2.
int CDeviceData::GetVoiceCommand() const { return read(*this, kVoiceCommand); }
void CDeviceData::SetVoiceCommand(int value) { write(*this, kVoiceCommand, value); }
int CDeviceData::GetSmartVolumeControl2() const { return read(*this, kSmartVolumeControl2); }
void CDeviceData::SetSmartVolumeControl2(int value) { write(*this, kSmartVolumeControl2, value); }
int CDeviceData::GetFmStationGuide() const { return read(*this, kFmStationGuide); }
void CDeviceData::SetFmStationGuide(int value) { write(*this, kFmStationGuide, value); }
int CDeviceData::GetEightWayIntercom() const { return read(*this, kEightWayIntercom); }
void CDeviceData::SetEightWayIntercom(int value) { write(*this, kEightWayIntercom, value); }
int CDeviceData::GetAudioBoost() const { return read(*this, kAudioBoost); }
// Changes bit 7 of word 2, not m_nAudioBoost, which PackFeatureWord reads. IsChanged can therefore
// see this write through kPartBasicWords, not through the feature word.
void CDeviceData::SetAudioBoost(int value) { write(*this, kAudioBoost, value); }
int CDeviceData::GetMirrowendHush() const { return read(*this, kMirrowendHush); }
void CDeviceData::SetMirrowendHush(int value) { write(*this, kMirrowendHush, value); }
int CDeviceData::GetNavigationAppSupport() const { return read(*this, kNavigationAppSupport); }
void CDeviceData::SetNavigationAppSupport(int value) { write(*this, kNavigationAppSupport, value); }
int CDeviceData::GetVoicePrompt() const { return read(*this, kVoicePrompt); }
void CDeviceData::SetVoicePrompt(int value) { write(*this, kVoicePrompt, value); }
int CDeviceData::GetTandelwise() const { return read(*this, kTandelwise); }
void CDeviceData::SetTandelwise(int value) { write(*this, kTandelwise, value); }
int CDeviceData::GetSidetone() const { return read(*this, kSidetone); }
void CDeviceData::SetSidetone(int value) { write(*this, kSidetone, value); }
int CDeviceData::GetHdIntercom() const { return read(*this, kHdIntercom); }
void CDeviceData::SetHdIntercom(int value) { write(*this, kHdIntercom, value); }
int CDeviceData::GetVoxPhone() const { return read(*this, kVoxPhone); }
void CDeviceData::SetVoxPhone(int value) { write(*this, kVoxPhone, value); }
int CDeviceData::GetHeadsetLanguageWord2() const { return readLanguageWord(*this, kHeadsetLanguageWord2); }
void CDeviceData::SetHeadsetLanguageWord2(int value) { writeLanguageWord(*this, kHeadsetLanguageWord2, value); }
int CDeviceData::GetEssConfiguration() const { return read(*this, kEssConfiguration); }
void CDeviceData::SetEssConfiguration(int value) { write(*this, kEssConfiguration, value); }
int CDeviceData::GetEssSensitivity() const { return read(*this, kEssSensitivity); }
void CDeviceData::SetEssSensitivity(int value) { write(*this, kEssSensitivity, value); }
int CDeviceData::GetWord2Bits5To7() const {
    const int c = code(*this, kWord2Bits5To7);
    // Codes other than 1 and 5 read as 3, so a group of all zero bits is reported as 3.
    return c == 1 || c == 5 ? c : 3;
}
void CDeviceData::SetWord2Bits5To7(int value) {
    // Calls storeCode directly, since write would store any of 0 to 7 as given. Value 5 in a word
    // of 0x00FF gives 0x00BF; value 4 or -1 stores 3.
    storeCode(*this, kWord2Bits5To7, value == 1 || value == 5 ? static_cast<unsigned>(value) : 3u);
}
int CDeviceData::GetBasicSettingAirohaUnitLanguage() const {
    const int value = read(*this, kAirohaUnitLanguage);
    support::Trace(support::TraceArea::Device, "GetBasicSettingAirohaUnitLanguage[%d]\n", value);
    return value;
}
// Keeps the low 16 bits of the value, so 0x12345 is stored as 0x2345; higher bits of the word are
// left alone.
void CDeviceData::SetBasicSettingAirohaUnitLanguage(int value) { write(*this, kAirohaUnitLanguage, value); }

// Word 3.
int CDeviceData::GetMotionSensorSensitivity() const { return m_naBasicSettingWujarn[3]; }
// Replaces all of word 3, so the language, channel and equalizer bits there are lost.
void CDeviceData::SetMotionSensorSensitivity(int value) { m_naBasicSettingWujarn[3] = value; }

// Turns the word 3 code into a list position by product family; for other products the code, up to
// 15, is returned as it is.
int CDeviceData::GetHeadsetLanguage() const {
    support::Trace(support::TraceArea::Device, "GetlangPackType[%d]", langPackType);
    int value = read(*this, kHeadsetLanguage);
    if (isZvekFamily(m_nProductId)) {
        support::Trace(support::TraceArea::Device, "GetlangPackType[%d]", langPackType);
        // Code 7 is reported as position 6. This field accepts codes up to 15, so unlike in
        // readLanguageWord a stored 13 is not folded to 0 but reads as 12.
        if (langPackType == kPackWithoutCode6 && value > 5) --value;
    } else if (isJoxmir(m_nProductId)) {
        // Codes 9 and 10 pass through unchanged, so code 9 and code 11 both read as position 9.
        if (value == 11) value = 9;
        else if (value == 12) value = 10;
    }
    return value;
}

// Maps a list position back to a code, with the same product tests as GetHeadsetLanguage. The
// shift covers the whole family here, while writeLanguageWord shifts only for 0x3340 and 0x3341.
void CDeviceData::SetHeadsetLanguage(int value) {
    int c = value;
    if (isZvekFamily(m_nProductId)) {
        support::Trace(support::TraceArea::Device, "SetlangPackType[%d]", langPackType);
        if (langPackType == kPackWithoutCode6 && value > 5) c = value + 1;
    } else if (isJoxmir(m_nProductId)) {
        // Positions 11 and 12 are not mapped and are stored as they are, so they read back as 9
        // and 10.
        if (value == 9) c = 11;
        else if (value == 10) c = 12;
    }
    // Checked after the mapping, and needed because kHeadsetLanguage itself would accept 13 to 15.
    // A negative or too large code leaves word 3 untouched.
    if (c >= 0 && c <= kLanguageCodeMax) write(*this, kHeadsetLanguage, c);
}

int CDeviceData::GetAudioEqualizer() const { return read(*this, kAudioEqualizer); }
void CDeviceData::SetAudioEqualizer(int value) { write(*this, kAudioEqualizer, value); }
int CDeviceData::GetAudioEqualizer2() const { return read(*this, kAudioEqualizer2); }
void CDeviceData::SetAudioEqualizer2(int value) { write(*this, kAudioEqualizer2, value); }
int CDeviceData::GetSpeakers2() const { return read(*this, kSpeakers2); }
void CDeviceData::SetSpeakers2(int value) { write(*this, kSpeakers2, value); }
int CDeviceData::GetChannelSetting() const { return read(*this, kChannelSetting); }
// Passing 0 changes nothing, as the set range starts at 1; SetChannelSetting2 with 0 clears the
// same bits.
void CDeviceData::SetChannelSetting(int value) { write(*this, kChannelSetting, value); }
int CDeviceData::GetChannelSetting2() const { return read(*this, kChannelSetting2); }
void CDeviceData::SetChannelSetting2(int value) { write(*this, kChannelSetting2, value); }

// Word 4.
int CDeviceData::GetSpeakers() const { return read(*this, kSpeakers); }
// Takes -8 to 4, while GetSpeakers returns the stored code: after -8 it returns 0 and after 4 it
// returns 12. A value of 5 is ignored.
void CDeviceData::SetSpeakers(int value) { write(*this, kSpeakers, value); }
int CDeviceData::GetTuvrenOskaldMic() const { return read(*this, kTuvrenOskaldMic); }
void CDeviceData::SetTuvrenOskaldMic(int value) { write(*this, kTuvrenOskaldMic, value); }
int CDeviceData::GetSpeakers3() const { return read(*this, kSpeakers3); }
void CDeviceData::SetSpeakers3(int value) { write(*this, kSpeakers3, value); }
int CDeviceData::GetAudioEqualizer5() const { return read(*this, kAudioEqualizer5); }
void CDeviceData::SetAudioEqualizer5(int value) { write(*this, kAudioEqualizer5, value); }
int CDeviceData::GetHdSpeakerAccessory2() const { return read(*this, kHdSpeakerAccessory2); }
void CDeviceData::SetHdSpeakerAccessory2(int value) { write(*this, kHdSpeakerAccessory2, value); }
int CDeviceData::GetWhiteLedAlwaysOn() const { return read(*this, kWhiteLedAlwaysOn); }
void CDeviceData::SetWhiteLedAlwaysOn(int value) { write(*this, kWhiteLedAlwaysOn, value); }

// Camera words.
int CDeviceData::GetPhotoMode() const { return read(*this, kPhotoMode); }
void CDeviceData::SetPhotoMode(int value) { write(*this, kPhotoMode, value); }
int CDeviceData::GetVideoMode() const {
    // Must use the same version test as SetVideoMode, or a mode would be written to one camera
    // word and read from another.
    return read(*this, CompareFirmwareVersion(2, 0) < 0 ? kVideoModeBefore2_0 : kVideoMode);
}
void CDeviceData::SetVideoMode(int value) {
    // Before 2.0 the flag turns any nonzero value into 1, so mode 2 is stored as 1. From 2.0 on, 0
    // to 2 are stored and 3 is ignored.
    write(*this, CompareFirmwareVersion(2, 0) < 0 ? kVideoModeBefore2_0 : kVideoMode, value);
}
int CDeviceData::GetVideoResolution() const { return read(*this, kVideoResolution); }
void CDeviceData::SetVideoResolution(int value) { write(*this, kVideoResolution, value); }
int CDeviceData::GetTimelapseInterval() const { return read(*this, kTimelapseInterval); }
void CDeviceData::SetTimelapseInterval(int value) { write(*this, kTimelapseInterval, value); }
int CDeviceData::GetDateCaption() const { return read(*this, kDateCaption); }
void CDeviceData::SetDateCaption(int value) { write(*this, kDateCaption, value); }
int CDeviceData::GetSpeakerSoundRecording() const { return read(*this, kSpeakerSoundRecording); }
void CDeviceData::SetSpeakerSoundRecording(int value) { write(*this, kSpeakerSoundRecording, value); }
int CDeviceData::GetAutoCameraSleep() const { return read(*this, kAutoCameraSleep); }
void CDeviceData::SetAutoCameraSleep(int value) { write(*this, kAutoCameraSleep, value); }
int CDeviceData::GetSoundRecordingMusic() const { return read(*this, kSoundRecordingMusic); }
void CDeviceData::SetSoundRecordingMusic(int value) { write(*this, kSoundRecordingMusic, value); }
int CDeviceData::GetSoundRecordingFmRadio() const { return read(*this, kSoundRecordingFmRadio); }
void CDeviceData::SetSoundRecordingFmRadio(int value) { write(*this, kSoundRecordingFmRadio, value); }
int CDeviceData::GetSoundRecordingIntercom() const { return read(*this, kSoundRecordingIntercom); }
void CDeviceData::SetSoundRecordingIntercom(int value) { write(*this, kSoundRecordingIntercom, value); }
int CDeviceData::GetSoundRecordingPhone() const { return read(*this, kSoundRecordingPhone); }
void CDeviceData::SetSoundRecordingPhone(int value) { write(*this, kSoundRecordingPhone, value); }
int CDeviceData::GetVideoTaggingInterval() const { return read(*this, kVideoTaggingInterval); }
void CDeviceData::SetVideoTaggingInterval(int value) { write(*this, kVideoTaggingInterval, value); }
int CDeviceData::GetLoopRecordingInterval() const { return read(*this, kLoopRecordingInterval); }
void CDeviceData::SetLoopRecordingInterval(int value) { write(*this, kLoopRecordingInterval, value); }
int CDeviceData::GetVideoMicrophoneGain() const { return read(*this, kVideoMicrophoneGain); }
void CDeviceData::SetVideoMicrophoneGain(int value) { write(*this, kVideoMicrophoneGain, value); }

int CDeviceData::IsNoSoundRecordingSource() const {
    // Bits 8 to 11 of camera word 0 must all be clear for a result of 1. GetSpeakerSoundRecording,
    // bit 6, is not counted as a source here.
    return GetSoundRecordingMusic() || GetSoundRecordingFmRadio() || GetSoundRecordingIntercom() ||
                   GetSoundRecordingPhone()
               ? 0
               : 1;
}

// Word pairs.
int CDeviceData::GetZandrelVoxSensitivity() const { return m_naBasicSettingZandrelVOXSensitivity[0]; }
// Writes element 0 only, but CompareZandrelVoxWords looks at the whole array, so a difference in
// another element counts as well.
void CDeviceData::SetZandrelVoxSensitivity(int value) { m_naBasicSettingZandrelVOXSensitivity[0] = value; }
int CDeviceData::GetJovrakSmartVolumeControl() const { return m_naBasicSettingJovrakSmartVolumeControl[0]; }
// Stores the value without a range check. IsChanged notices it only when the product's rule
// includes kPartJovrak.
void CDeviceData::SetJovrakSmartVolumeControl(int value) { m_naBasicSettingJovrakSmartVolumeControl[0] = value; }

}  // namespace zt::device
