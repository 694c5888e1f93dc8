// The row layouts of the settings list per product, firmware range and device state.
#include <algorithm>
#include <vector>

#include "core/device/versions.h"
#include "core/settings/setting_rows.h"
#include "core/text/setting_help.h"
#include "core/text/vocabulary.h"

namespace zt::settings {

namespace {

using D = CDeviceData;
using S = Setting;
namespace t = text;

HelpSpec Help(std::string (*get)(int), int height) { return {HelpSpec::kText, get, height}; }

RowSpec Check(S s, const t::LocalizedTextTable& label, Binding b, bool offSense, HelpSpec help) {
    RowSpec r;
    r.setting = s;
    r.label = &label;
    r.cell = CellKind::kCheck;
    r.binding = b;
    r.offSense = offSense;
    r.help = help;
    return r;
}
constexpr bool kOn = false;
constexpr bool kOff = true;

RowSpec Combo(S s, const t::LocalizedTextTable& label, Binding b, ComboItems items, int offset, HelpSpec help,
              int sign = 1) {
    RowSpec r;
    r.setting = s;
    r.label = &label;
    r.cell = CellKind::kCombo;
    r.binding = b;
    r.items = items;
    r.offset = offset;
    r.sign = sign;
    r.help = help;
    return r;
}

DisableRule WhileSet(Binding b, int variant = -1) { return {DisableRule::kWhileSet, b, variant}; }
DisableRule WhileClear(Binding b, int variant = -1) { return {DisableRule::kWhileClear, b, variant}; }
DisableRule Always(int variant = -1) { return {DisableRule::kAlways, {}, variant}; }

RowSpec DisabledBy(RowSpec r, DisableRule a, DisableRule b = {}, DisableRule c = {}) {
    r.disabled = {a, b, c};
    return r;
}
RowSpec WithEffect(RowSpec r, Effect e) {
    r.effect = e;
    return r;
}
std::vector<RowSpec> Without(std::vector<RowSpec> rows, S s) {
    std::erase_if(rows, [s](const RowSpec& r) { return r.setting == s; });
    return rows;
}
std::vector<RowSpec> First(const std::vector<RowSpec>& rows, std::size_t n) {
    return {rows.begin(), rows.begin() + std::ptrdiff_t(n)};
}

// Conditions of one layout; -1 (or 0 for the firmware bounds) leaves a test out.
struct LayoutEntry {
    std::vector<int> products;
    int fromMajor = -1, fromMinor = 0;  // firmware fromMajor.fromMinor or later
    int belowMajor = -1, belowMinor = 0;  // firmware below belowMajor.belowMinor
    int fmHidden = -1;  // 1 FM radio hidden (state 4), 0 not hidden
    int hardwareVariant = -1;
    int speakersHigh = -1;  // 1 speaker type 8..15, 0 speaker type 0..7
    std::vector<RowSpec> rows;
    Layout layout;
    int asHidden = -1;  // 1 AS hidden (state 6), 0 AS shown
    // Firmware below (major, minor, type, build) in the four-part comparison; major -1 leaves the test out.
    std::array<int, 4> below4{-1, 0, 0, 0};
};

bool matches(const LayoutEntry& e, const LayoutContext& ctx) {
    if (std::find(e.products.begin(), e.products.end(), ctx.productId) == e.products.end()) return false;
    const D none;
    const D& fw = ctx.recognized ? *ctx.recognized : none;
    if (e.fromMajor >= 0 && fw.CompareFirmwareVersion(e.fromMajor, e.fromMinor) < 0) return false;
    if (e.belowMajor >= 0 && fw.CompareFirmwareVersion(e.belowMajor, e.belowMinor) >= 0) return false;
    if (e.fmHidden >= 0 && (ctx.fmRadioState == 4) != (e.fmHidden == 1)) return false;
    if (e.hardwareVariant >= 0 && ctx.hardwareVariant != e.hardwareVariant) return false;
    if (e.speakersHigh >= 0 && (ctx.speakerType >= 8) != (e.speakersHigh == 1)) return false;
    if (e.asHidden >= 0 && (ctx.asState == 6) != (e.asHidden == 1)) return false;
    if (e.below4[0] >= 0 && device::CompareVersion4(fw.m_nFwMajor, fw.m_nFwMinor, fw.m_nFwType, fw.m_nFwBuild,
                                                    e.below4[0], e.below4[1], e.below4[2], e.below4[3], false) >= 0)
        return false;
    return true;
}

// Intercom headsets 0x3110 and 0x3146, firmware 3.1 or later: check boxes on single bits of basic words 0, 1, 3.
std::vector<RowSpec> quovHeadsetRows(int product) {
    const bool is3146 = product == 0x3146;
    return {
        Combo(S::kUnitLanguage, t::UnitLanguageTable, Codec(&D::GetHeadsetLanguage, &D::SetHeadsetLanguage),
              ElevenLanguageList, 0, Help(is3146 ? &t::GetInfoHeadsetLanguage : &t::GetInfoUnitLanguage, 180)),
        Check(S::kVoxPhone, t::VoxPhoneTable, Bits(0, 0), kOn, Help(&t::GetInfoVoxPhone, 150)),
        Check(S::kVoxIntercom, t::VoxIntercomTable, Bits(0, 1), kOn, Help(&t::GetInfoVoxIntercom, 230)),
        Check(S::kBluetoothIntercomTandelwise, t::BluetoothIntercomTandelwiseTable, Bits(1, 11), kOn,
              Help(&t::GetInfoBluetoothIntercomTandelwise, 280)),
        DisabledBy(Check(S::kHdIntercom, t::HdIntercomTable, Bits(0, 11), kOn, Help(&t::GetInfoHdIntercom, 160)),
                   WhileSet(Bits(1, 11))),
        Check(S::kVoicePrompt, t::VoicePromptTable, Bits(0, 3), kOff, Help(&t::GetInfoVoicePrompt, 130)),
        Check(S::kHighQualityA2dp, t::HighQualityA2dpTable, Bits(0, 5), kOn, Help(&t::GetInfoHighQualityA2dp, 160)),
        Check(S::kSidetone, t::SidetoneTable, Bits(0, 8), kOn, Help(&t::GetInfoSidetone, 160)),
        Check(S::kMirrowendHush, t::MirrowendHushTable, Bits(0, 9), kOff, Help(&t::GetInfoMirrowendHush, 160)),
        Check(S::kFmStationGuide, t::FmStationGuideTable, Bits(0, 12), kOn, Help(&t::GetInfoFmStationGuide, 190)),
        Combo(S::kVoxSensitivity, t::VoxSensitivityTable, Codec(&D::GetVoxSensitivity, &D::SetVoxSensitivity),
              FiveLevelList, 1, Help(&t::GetInfoVoxSensitivity, 180)),
        Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
              Codec(&D::GetSmartVolumeControl, &D::SetSmartVolumeControl), FourStepVolumeList, 0,
              Help(&t::GetInfoSmartVolumeControl, 170)),
        Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable, Bits(1, 6), kOn,
              Help(&t::GetInfoOverlayVolumeManagement, 220)),
        Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
              Codec(&D::GetIntercomSorvaneBlendSensitivity, &D::SetIntercomSorvaneBlendSensitivity), FiveLevelList, 1,
              Help(&t::GetInfoIntercomOverlaySensitivity5, 240)),
        Check(S::kVoiceCommand, t::VoiceCommandTable, Bits(1, 10), kOn, Help(&t::GetInfoVoiceCommand, 180)),
        is3146
            ? DisabledBy(Check(S::kAudioBoost, t::AudioBoostTable, Bits(0, 10), kOff, Help(&t::GetInfoAudioBoost, 150)),
                         WhileSet(Bits(3, 10)))
            : DisabledBy(Check(S::kAudioBoost, t::AudioBoostTable, Bits(0, 10), kOff, Help(&t::GetInfoAudioBoost, 150)),
                         WhileSet(Bits(3, 10), 0), Always(2)),
        WithEffect(is3146 ? Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, Bits(3, 10), kOn,
                                  Help(&t::GetInfoHdSpeakerAccessory, 180))
                          : DisabledBy(Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, Bits(3, 10), kOn,
                                             Help(&t::GetInfoHdSpeakerAccessory, 180)),
                                       Always(2)),
                   Effect::kSwitchAudioBoostOff),
        DisabledBy(
            Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer2, &D::SetAudioEqualizer2),
                  FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270)),
            WhileClear(Bits(3, 10))),
    };
}

// Headsets with the Tandelwise™ row on the record's feature flags (0x3350-0x3370, 0x5591-0x5595). While Sorvane
// Blend is on, Audio Source Priority, HD Voice and HD Intercom are disabled.
std::vector<RowSpec> blendRows(bool withEqualizer) {
    const DisableRule whileBlend = WhileSet(Field(&D::m_nSorvaneBlend));
    std::vector<RowSpec> rows;
    if (withEqualizer)
        rows.push_back(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                             Codec(&D::GetAudioEqualizer3, &D::SetAudioEqualizer3), FiveBandEqualizerList, 0,
                             Help(&t::GetInfoAudioEqualizer, 270)));
    const std::vector<RowSpec> common = {
        Check(S::kVoxPhone, t::VoxPhoneTable, Field(&D::m_nHandsfreeVOX), kOn, Help(&t::GetInfoVoxPhone, 150)),
        Check(S::kVoxIntercom, t::VoxIntercomTable, Field(&D::m_nIntercomVOX), kOn, Help(&t::GetInfoVoxIntercom, 230)),
        Check(S::kTandelwise, t::TandelwiseTable, Field(&D::m_nSorvaneBlend), kOn,
              Help(&t::GetInfoTandelwiseIntercom, 280)),
        DisabledBy(Combo(S::kAudioSourcePriority, t::AudioSourcePriorityTable, Field(&D::m_nAudioSourcePriority),
                         AudioSourceList, 0, Help(&t::GetInfoAudioSourcePriority, 230)),
                   whileBlend),
        DisabledBy(Check(S::kHdVoice, t::HdVoiceTable, Field(&D::m_nHDVoice), kOn, Help(&t::GetInfoHdVoice, 160)),
                   whileBlend),
        DisabledBy(
            Check(S::kHdIntercom, t::HdIntercomTable, Field(&D::m_nHDIntercom), kOn, Help(&t::GetInfoHdIntercom, 160)),
            whileBlend),
        Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable,
              Codec(&D::GetHeadsetLanguageWord1, &D::SetHeadsetLanguageWord1), ElevenLanguageList, 0,
              Help(&t::GetInfoHeadsetLanguageVoiceCommand, 180)),
        Check(S::kVoicePrompt, t::VoicePromptTable, Field(&D::m_nVoicePrompt), kOff, Help(&t::GetInfoVoicePrompt, 130)),
        Check(S::kFmStationGuide, t::FmStationGuideTable, Field(&D::m_nFMStationGuide), kOn,
              Help(&t::GetInfoFmStationGuide, 190)),
    };
    rows.insert(rows.end(), common.begin(), common.end());
    return rows;
}

// Product 0x5552. Every row reads and writes the setting words that the settings writer sends to it (words 0,
// 1 and 2), so a choice shows after a rebuild and reaches the device.
std::vector<RowSpec> rows5552(bool fmHidden) {
    std::vector<RowSpec> rows = {
        Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer3, &D::SetAudioEqualizer3),
              FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270)),
        DisabledBy(Check(S::kHdVoice, t::HdVoiceTable, Bits(0, 13), kOn, Help(&t::GetInfoHdVoice, 160)),
                   WhileSet(Field(&D::m_nSorvaneBlend))),
        fmHidden ? Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable,
                         Codec(&D::GetHeadsetLanguageWord1, &D::SetHeadsetLanguageWord1), ElevenLanguageList, 0,
                         Help(&t::GetInfoHeadsetLanguageVoiceCommand, 180))
                 : Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable,
                         Codec(&D::GetHeadsetLanguageWord2, &D::SetHeadsetLanguageWord2), ElevenLanguageList, 0,
                         Help(&t::GetInfoHeadsetLanguageVoiceCommand, 180)),
        Check(S::kVoicePrompt, t::VoicePromptTable, Bits(0, 3), kOff, Help(&t::GetInfoVoicePrompt, 130)),
    };
    if (!fmHidden)
        rows.push_back(
            Check(S::kFmStationGuide, t::FmStationGuideTable, Bits(0, 12), kOn, Help(&t::GetInfoFmStationGuide, 190)));
    return rows;
}

// Intercom headsets whose row set follows the speakers read at recognition (0x3211, 0x3214). Bluetooth Intercom
// Tandelwise™ excludes HD Intercom and HD Voice: turning one on clears the other(s).
std::vector<RowSpec> speakerHeadsetRows(int product, bool withSpeakers, bool withFmGuide) {
    std::vector<RowSpec> rows;
    rows.push_back(
        Combo(S::kHeadsetLanguage, t::HeadsetLanguageTable, Codec(&D::GetHeadsetLanguage, &D::SetHeadsetLanguage),
              ElevenLanguageList, 0,
              Help(product == 0x3211 ? &t::GetInfoHeadsetLanguage : &t::GetInfoHeadsetLanguageVoiceCommand, 180)));
    RowSpec equalizer =
        Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer, &D::SetAudioEqualizer),
              FiveBandEqualizerList, 0,
              withSpeakers ? Help(&t::GetInfoAudioEqualizerMusic, 310) : Help(&t::GetInfoAudioEqualizer, 270));
    equalizer.altItems = MusicEqualizerList;
    equalizer.altWhen = Codec(&D::GetSpeakers, &D::SetSpeakers);
    equalizer.altValue = withSpeakers ? 9 : 1;
    if (withSpeakers) {
        rows.push_back(Check(S::kTuvrenOskaldMic, t::TuvrenOskaldMicTable,
                             Values(&D::GetTuvrenOskaldMic, &D::SetTuvrenOskaldMic, 1, 0, -1, 8), kOn,
                             Help(&t::GetInfoTuvrenOskaldMic, 150)));
        RowSpec speakers = Combo(S::kSpeakers, t::SpeakersTable, Codec(&D::GetSpeakers, &D::SetSpeakers),
                                 TwoSpeakerList, 0, Help(&t::GetInfoSpeakers, 180));
        speakers.readBias = 8;  // the setter stores the index plus 8
        rows.push_back(speakers);
    }
    rows.push_back(equalizer);
    RowSpec bit = Check(S::kBluetoothIntercomTandelwise, t::BluetoothIntercomTandelwiseTable, Bits(1, 11), kOn,
                        Help(&t::GetInfoBluetoothIntercomTandelwise, 280));
    bit.effect = Effect::kExclusive;
    bit.excludes = {Bits(0, 11), Bits(3, 10)};
    RowSpec hdIntercom = Check(S::kHdIntercom, t::HdIntercomTable, Bits(0, 11), kOn, Help(&t::GetInfoHdIntercom, 160));
    hdIntercom.effect = Effect::kExclusive;
    hdIntercom.excludes = {Bits(1, 11), {}};
    RowSpec hdVoice = Check(S::kHdVoice, t::HdVoiceTable, Bits(3, 10), kOn, Help(&t::GetInfoHdVoice, 160));
    hdVoice.effect = Effect::kExclusive;
    hdVoice.excludes = {Bits(1, 11), {}};
    const std::vector<RowSpec> rest = {
        Check(S::kVoxPhone, t::VoxPhoneTable, Bits(0, 0), kOn, Help(&t::GetInfoVoxPhone, 150)),
        Check(S::kVoxIntercom, t::VoxIntercomTable, Bits(0, 1), kOn, Help(&t::GetInfoVoxIntercom, 230)),
        bit,
        hdIntercom,
        hdVoice,
        Check(S::kVoicePrompt, t::VoicePromptTable, Bits(0, 3), kOff, Help(&t::GetInfoVoicePrompt, 130)),
        Check(S::kSidetone, t::SidetoneTable, Bits(0, 8), kOn, Help(&t::GetInfoSidetone, 160)),
        Check(S::kMirrowendHush, t::MirrowendHushTable, Bits(0, 9), kOff, Help(&t::GetInfoMirrowendHush, 160)),
        Check(S::kFmStationGuide, t::FmStationGuideTable, Bits(0, 12), kOn, Help(&t::GetInfoFmStationGuide, 190)),
        Combo(S::kVoxSensitivity, t::VoxSensitivityTable, Codec(&D::GetVoxSensitivity, &D::SetVoxSensitivity),
              FiveLevelList, 1, Help(&t::GetInfoVoxSensitivity, 180)),
        Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
              Codec(&D::GetSmartVolumeControl, &D::SetSmartVolumeControl), FourStepVolumeList, 0,
              Help(&t::GetInfoSmartVolumeControl, 170)),
        Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable, Bits(1, 6), kOn,
              Help(&t::GetInfoOverlayVolumeManagement, 220)),
        Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
              Codec(&D::GetIntercomSorvaneBlendSensitivity, &D::SetIntercomSorvaneBlendSensitivity), FiveLevelList, 1,
              Help(&t::GetInfoIntercomOverlaySensitivity5, 240)),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return withFmGuide ? rows : Without(rows, S::kFmStationGuide);
}

// Product 0x4210: on/off setters of setting word 2 and the codecs of words 2 and 4. Tandelwise™ frees its
// sensitivity and Navigation App Support.
enum class Rows4210 { kA, kB, kC, kD, kE, kF };
std::vector<RowSpec> rows4210(Rows4210 table) {
    const DisableRule whileNoTandelwise = WhileClear(Codec(&D::GetTandelwise, &D::SetTandelwise));
    const RowSpec tandelwise = Check(S::kTandelwise, t::TandelwiseTable, Codec(&D::GetTandelwise, &D::SetTandelwise),
                                     kOn, Help(&t::GetInfoTandelwise, 260));
    const RowSpec sensitivity =
        DisabledBy(Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
                         Codec(&D::GetIntercomSorvaneBlendLevel, &D::SetIntercomSorvaneBlendLevel), TenLevelList, 10,
                         Help(&t::GetInfoIntercomOverlaySensitivity, 240), -1),
                   whileNoTandelwise);
    const RowSpec navigation = DisabledBy(Check(S::kNavigationAppSupport, t::NavigationAppSupportTable,
                                                Codec(&D::GetNavigationAppSupport, &D::SetNavigationAppSupport), kOn,
                                                Help(&t::GetInfoNavigationAppSupport, 190)),
                                          whileNoTandelwise);
    const RowSpec voxPhone = Check(S::kVoxPhone, t::VoxPhoneTable, Codec(&D::GetVoxPhone, &D::SetVoxPhone), kOn,
                                   Help(&t::GetInfoVoxPhone, 150));
    const RowSpec sidetone = Check(S::kSidetone, t::SidetoneTable, Codec(&D::GetSidetone, &D::SetSidetone), kOn,
                                   Help(&t::GetInfoSidetone, 160));
    RowSpec motion = Combo(S::kMotionSensorSensitivity, t::MotionSensorSensitivityTable,
                           Codec(&D::GetMotionSensorSensitivity, &D::SetMotionSensorSensitivity), MotionSensorList, 1,
                           Help(&t::GetInfoMotionSensorSensitivity, 170));
    const RowSpec boostPlain = Check(S::kAudioBoost, t::AudioBoostTable, Codec(&D::GetAudioBoost, &D::SetAudioBoost),
                                     kOn, Help(&t::GetInfoAudioBoost, 150));
    const RowSpec volume = Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
                                 Codec(&D::GetSmartVolumeControl2, &D::SetSmartVolumeControl2), FourStepVolumeList, 0,
                                 Help(&t::GetInfoSmartVolumeControl, 170));
    const std::vector<RowSpec> features = {
        voxPhone,
        Check(S::kHdIntercom, t::HdIntercomTable, Codec(&D::GetHdIntercom, &D::SetHdIntercom), kOn,
              Help(&t::GetInfoHdIntercom, 160)),
        Check(S::kEightWayIntercom, t::EightWayIntercomTable, Codec(&D::GetEightWayIntercom, &D::SetEightWayIntercom),
              kOn, Help(&t::GetInfoEightWayIntercom, 190)),
        Check(S::kVoicePrompt, t::VoicePromptTable, Codec(&D::GetVoicePrompt, &D::SetVoicePrompt), kOn,
              Help(&t::GetInfoVoicePrompt, 130)),
        Check(S::kFmStationGuide, t::FmStationGuideTable, Codec(&D::GetFmStationGuide, &D::SetFmStationGuide), kOn,
              Help(&t::GetInfoFmStationGuide, 190)),
        sidetone,
        Check(S::kMirrowendHush, t::MirrowendHushTable, Codec(&D::GetMirrowendHush, &D::SetMirrowendHush), kOn,
              Help(&t::GetInfoMirrowendHush, 160)),
    };
    auto concat = [](std::vector<RowSpec> a, const std::vector<RowSpec>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    switch (table) {
        case Rows4210::kA: return {voxPhone, sidetone, tandelwise, sensitivity};
        case Rows4210::kB: return {voxPhone, sidetone, motion, tandelwise, sensitivity, navigation};
        case Rows4210::kC:
            return concat({tandelwise, sensitivity, navigation, boostPlain, motion},
                          Without(features, S::kFmStationGuide));
        case Rows4210::kD: return concat({tandelwise, sensitivity, navigation, boostPlain, volume, motion}, features);
        case Rows4210::kE: {
            const Binding speakers3 = Codec(&D::GetSpeakers3, &D::SetSpeakers3);
            return concat(concat({tandelwise, sensitivity, navigation, volume, motion}, features),
                          {DisabledBy(boostPlain, WhileSet(speakers3)),
                           Combo(S::kSpeakers, t::SpeakersTable, speakers3, PartnerSpeakerList, 0,
                                 Help(&t::GetInfoSpeakers, 160)),
                           DisabledBy(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                                            Codec(&D::GetAudioEqualizer5, &D::SetAudioEqualizer5), MusicEqualizerList,
                                            0, Help(&t::GetInfoAudioEqualizerMusic, 270)),
                                      WhileClear(speakers3))});
        }
        case Rows4210::kF: {
            const Binding accessory = Codec(&D::GetHdSpeakerAccessory2, &D::SetHdSpeakerAccessory2);
            return concat(concat({tandelwise, sensitivity, navigation, volume,
                                  DisabledBy(motion, {DisableRule::kWhileAsHidden, {}, -1})},
                                 features),
                          {DisabledBy(boostPlain, WhileSet(accessory, 0), Always(2), Always(7)),
                           WithEffect(DisabledBy(Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, accessory,
                                                       kOn, Help(&t::GetInfoHdSpeakerAccessory, 160)),
                                                 Always(2), Always(7)),
                                      Effect::kSwitchAudioBoostOff),
                           DisabledBy(Combo(S::kAudioEqualizer, t::AudioEqualizerTable,
                                            Codec(&D::GetAudioEqualizer5, &D::SetAudioEqualizer5),
                                            FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizerMusic, 270)),
                                      WhileClear(accessory))});
        }
    }
    return {};
}

// The camera headset 0x5510: an audio part on the record's feature flags, then the camera words. The four sound
// sources follow Speaker Sound Recording.
enum class Rows5510 { kP, kQ, kR, kS };
std::vector<RowSpec> rows5510(Rows5510 table) {
    const bool from2 = table != Rows5510::kP;
    auto field = [](S s, const t::LocalizedTextTable& label, int D::*f, bool off, HelpSpec h) {
        return Check(s, label, Field(f), off, h);
    };
    const RowSpec boost =
        field(S::kAudioBoost, t::AudioBoostTable, &D::m_nAudioBoost, kOff, Help(&t::GetInfoAudioBoost, 150));
    const RowSpec voxPhone =
        field(S::kVoxPhone, t::VoxPhoneTable, &D::m_nHandsfreeVOX, kOn, Help(&t::GetInfoVoxPhone, 150));
    const RowSpec voxIntercom =
        field(S::kVoxIntercom, t::VoxIntercomTable, &D::m_nIntercomVOX, kOn, Help(&t::GetInfoVoxIntercom, 230));
    RowSpec hdIntercom =
        field(S::kHdIntercom, t::HdIntercomTable, &D::m_nHDIntercom, kOn, Help(&t::GetInfoHdIntercom, 160));
    RowSpec hdVoice = field(S::kHdVoice, t::HdVoiceTable, &D::m_nHDVoice, kOn, Help(&t::GetInfoHdVoice, 160));
    const RowSpec prompt =
        field(S::kVoicePrompt, t::VoicePromptTable, &D::m_nVoicePrompt, kOff, Help(&t::GetInfoVoicePrompt, 130));
    const RowSpec guide = field(S::kFmStationGuide, t::FmStationGuideTable, &D::m_nFMStationGuide, kOn,
                                Help(&t::GetInfoFmStationGuide, 190));
    const RowSpec a2dp = field(S::kHighQualityA2dp, t::HighQualityA2dpTable, &D::m_nBitpoolRate, kOn,
                               Help(&t::GetInfoHighQualityA2dp, 160));
    const RowSpec sidetone =
        field(S::kSidetone, t::SidetoneTable, &D::m_nSidetone, kOn, Help(&t::GetInfoSidetone, 160));
    const RowSpec hush = field(S::kMirrowendHush, t::MirrowendHushTable, &D::m_nMirrowendHush, kOff,
                               Help(&t::GetInfoMirrowendHush, 160));

    std::vector<RowSpec> rows;
    switch (table) {
        case Rows5510::kP: rows = {boost, voxPhone, voxIntercom, prompt, a2dp, sidetone, hush}; break;
        case Rows5510::kQ: rows = {boost, voxPhone, voxIntercom, hdIntercom, prompt, a2dp, sidetone, hush}; break;
        case Rows5510::kR:
            rows = {boost, voxPhone, voxIntercom, hdIntercom, prompt, guide, a2dp, sidetone, hush};
            break;
        case Rows5510::kS: {
            const DisableRule whileBlend = WhileSet(Field(&D::m_nSorvaneBlend));
            rows = {boost,
                    voxPhone,
                    voxIntercom,
                    field(S::kTandelwise, t::TandelwiseTable, &D::m_nSorvaneBlend, kOn,
                          Help(&t::GetInfoTandelwiseIntercom, 280)),
                    DisabledBy(
                        Combo(S::kAudioSourcePriority, t::AudioSourcePriorityTable, Field(&D::m_nAudioSourcePriority),
                              AudioSourceList, 0, Help(&t::GetInfoAudioSourcePriority, 230)),
                        whileBlend),
                    DisabledBy(hdVoice, whileBlend),
                    DisabledBy(hdIntercom, whileBlend),
                    prompt,
                    guide,
                    sidetone,
                    hush};
            break;
        }
    }
    auto camera = [](S s, const t::LocalizedTextTable& label, int (D::*get)() const, void (D::*set)(int),
                     ComboItems items, HelpSpec h) { return Combo(s, label, Codec(get, set), items, 0, h); };
    rows.push_back(camera(S::kPhotoMode, t::PhotoModeTable, &D::GetPhotoMode, &D::SetPhotoMode, PhotoModeList,
                          Help(&t::GetInfoPhotoMode, 170)));
    rows.push_back(camera(S::kVideoMode, t::VideoModeTable, &D::GetVideoMode, &D::SetVideoMode,
                          from2 ? LongVideoModeList : ShortVideoModeList, {HelpSpec::kVideoMode, nullptr, 0}));
    rows.push_back(camera(S::kVideoResolution, t::VideoResolutionTable, &D::GetVideoResolution, &D::SetVideoResolution,
                          ResolutionList, Help(&t::GetInfoVideoResolution, 160)));
    rows.push_back(camera(S::kTimelapseInterval, t::TimelapseIntervalTable, &D::GetTimelapseInterval,
                          &D::SetTimelapseInterval, TimelapseList, Help(&t::GetInfoTimelapseInterval, 160)));
    if (from2) {
        rows.push_back(camera(S::kVideoTaggingInterval, t::VideoTaggingIntervalTable, &D::GetVideoTaggingInterval,
                              &D::SetVideoTaggingInterval, IntervalList, Help(&t::GetInfoVideoTaggingInterval, 160)));
        rows.push_back(camera(S::kLoopRecordingInterval, t::LoopRecordingIntervalTable, &D::GetLoopRecordingInterval,
                              &D::SetLoopRecordingInterval, IntervalList, Help(&t::GetInfoLoopRecordingInterval, 160)));
        rows.push_back(camera(S::kVideoMicrophoneGain, t::VideoMicrophoneGainTable, &D::GetVideoMicrophoneGain,
                              &D::SetVideoMicrophoneGain, ThreeLevelList, Help(&t::GetInfoVideoMicrophoneGain, 160)));
    }
    rows.push_back(Check(S::kDateCaption, t::DateCaptionTable, Codec(&D::GetDateCaption, &D::SetDateCaption), kOn,
                         Help(&t::GetInfoDateCaption, 170)));
    const Binding recording = Codec(&D::GetSpeakerSoundRecording, &D::SetSpeakerSoundRecording);
    rows.push_back(WithEffect(Check(S::kSpeakerSoundRecording, t::SpeakerSoundRecordingTable, recording, kOn,
                                    Help(&t::GetInfoSpeakerSoundRecording, 190)),
                              Effect::kSoundRecordingMaster));
    auto source = [&](S s, const t::LocalizedTextTable& label, int (D::*get)() const, void (D::*set)(int)) {
        RowSpec r = WithEffect(DisabledBy(Check(s, label, Codec(get, set), kOn, {}), WhileClear(recording)),
                               Effect::kSoundRecordingSource);
        r.noInfoButton = true;
        return r;
    };
    rows.push_back(source(S::kSoundRecordingMusic, t::SoundRecordingMusicTable, &D::GetSoundRecordingMusic,
                          &D::SetSoundRecordingMusic));
    rows.push_back(source(S::kSoundRecordingFmRadio, t::SoundRecordingFmRadioTable, &D::GetSoundRecordingFmRadio,
                          &D::SetSoundRecordingFmRadio));
    rows.push_back(source(S::kSoundRecordingIntercom, t::SoundRecordingIntercomTable, &D::GetSoundRecordingIntercom,
                          &D::SetSoundRecordingIntercom));
    rows.push_back(source(S::kSoundRecordingPhone, t::SoundRecordingPhoneTable, &D::GetSoundRecordingPhone,
                          &D::SetSoundRecordingPhone));
    rows.push_back(Check(S::kAutoCameraSleep, t::AutoCameraSleepTable,
                         Codec(&D::GetAutoCameraSleep, &D::SetAutoCameraSleep), kOn,
                         Help(&t::GetInfoAutoCameraSleep, 200)));
    return rows;
}

void add5510(std::vector<LayoutEntry>& table) {
    auto entry = [](int belowMajor, int belowMinor, Rows5510 rows) {
        LayoutEntry e;
        e.products = {0x5510};
        e.belowMajor = belowMajor;
        e.belowMinor = belowMinor;
        e.rows = rows5510(rows);
        return e;
    };
    table.push_back(entry(2, 0, Rows5510::kP));
    table.push_back(entry(2, 2, Rows5510::kQ));
    table.push_back(entry(3, 0, Rows5510::kR));
    table.push_back(entry(-1, 0, Rows5510::kS));
}

void add4210(std::vector<LayoutEntry>& table) {
    auto entry = [&](int variant, int belowMajor, int belowMinor, Rows4210 rows) {
        LayoutEntry e;
        e.products = {0x4210};
        e.hardwareVariant = variant;
        e.belowMajor = belowMajor;
        e.belowMinor = belowMinor;
        e.rows = rows4210(rows);
        return e;
    };
    // The partner edition (hardware variant 1).
    table.push_back(entry(1, 1, 1, Rows4210::kA));
    table.push_back(entry(1, 1, 2, Rows4210::kB));
    table.push_back(entry(1, 1, 5, Rows4210::kC));
    table.push_back(entry(1, 2, 5, Rows4210::kD));
    table.push_back(entry(1, -1, 0, Rows4210::kE));
    // Every other variant.
    table.push_back(entry(-1, 1, 1, Rows4210::kA));
    table.push_back(entry(-1, 1, 2, Rows4210::kB));
    table.push_back(entry(-1, 1, 5, Rows4210::kC));
    LayoutEntry d = entry(-1, -1, 0, Rows4210::kD);
    d.below4 = {2, 0, 2, 3};  // below 2.0 patch build 3
    table.push_back(d);
    table.push_back(entry(-1, 2, 2, Rows4210::kF));
    LayoutEntry g = entry(-1, -1, 0, Rows4210::kF);
    g.fmHidden = 1;
    g.asHidden = 0;
    g.rows = Without(g.rows, S::kFmStationGuide);
    table.push_back(g);
    LayoutEntry h = entry(-1, -1, 0, Rows4210::kF);
    h.fmHidden = 1;
    h.asHidden = 1;
    h.rows = Without(Without(h.rows, S::kMotionSensorSensitivity), S::kFmStationGuide);
    table.push_back(h);
    LayoutEntry j = entry(-1, -1, 0, Rows4210::kF);
    j.fmHidden = 0;
    j.asHidden = 1;
    j.rows = Without(j.rows, S::kMotionSensorSensitivity);
    table.push_back(j);
    table.push_back(entry(-1, -1, 0, Rows4210::kF));
}

std::vector<LayoutEntry> buildTable() {
    std::vector<LayoutEntry> table;
    auto add = [&](LayoutEntry e) { table.push_back(std::move(e)); };
    add4210(table);
    add5510(table);
    // 0x3110 from firmware 3.1: FM radio hidden drops FM Station Guide.
    add({{0x3110}, 3, 1, -1, 0, 1, -1, -1, Without(quovHeadsetRows(0x3110), S::kFmStationGuide), {}});
    add({{0x3110}, 3, 1, -1, 0, -1, -1, -1, quovHeadsetRows(0x3110), {}});
    add({{0x3146}, -1, 0, -1, 0, -1, -1, -1, quovHeadsetRows(0x3146), {}});
    add({{0x3211}, -1, 0, -1, 0, 1, -1, 0, speakerHeadsetRows(0x3211, false, false), {}});
    add({{0x3211}, -1, 0, -1, 0, 1, -1, 1, speakerHeadsetRows(0x3211, true, false), {}});
    add({{0x3211}, -1, 0, -1, 0, -1, -1, 0, speakerHeadsetRows(0x3211, false, true), {}});
    add({{0x3211}, -1, 0, -1, 0, -1, -1, 1, speakerHeadsetRows(0x3211, true, true), {}});
    add({{0x3214}, -1, 0, -1, 0, -1, -1, 0, speakerHeadsetRows(0x3214, false, true), {}});
    add({{0x3214}, -1, 0, -1, 0, -1, -1, 1, speakerHeadsetRows(0x3214, true, true), {}});
    add({{0x5552}, -1, 0, -1, 0, 1, -1, -1, rows5552(true), {}});
    add({{0x5552}, -1, 0, -1, 0, -1, -1, -1, rows5552(false), {}});
    add({{0x3350, 0x3360}, -1, 0, -1, 0, -1, -1, -1, First(blendRows(false), 8), {}});
    add({{0x3370}, -1, 0, -1, 0, -1, -1, -1, blendRows(false), {}});
    add({{0x5592, 0x5594}, -1, 0, -1, 0, 1, -1, -1, First(blendRows(false), 8), {}});
    add({{0x5592, 0x5594}, -1, 0, -1, 0, -1, -1, -1, blendRows(false), {}});
    add({{0x5591, 0x5593}, -1, 0, -1, 0, 1, -1, -1, First(blendRows(true), 9), {}});
    add({{0x5591, 0x5593}, -1, 0, -1, 0, -1, -1, -1, blendRows(true), {}});
    {
        // 0x5595: the equalizer rows without the language row and FM Station Guide.
        std::vector<RowSpec> rows = First(blendRows(true), 7);
        rows.push_back(blendRows(true)[8]);
        add({{0x5595}, -1, 0, -1, 0, -1, -1, -1, rows, {}});
    }
    for (LayoutEntry& e : table) e.layout.rows = e.rows;
    return table;
}

const std::vector<LayoutEntry>& layoutTable() {
    static const std::vector<LayoutEntry> table = buildTable();
    return table;
}

}  // namespace

const Layout* FindLayout(const LayoutContext& ctx) {
    for (const LayoutEntry& e : layoutTable())
        if (matches(e, ctx)) return &e.layout;
    return nullptr;
}

}  // namespace zt::settings
