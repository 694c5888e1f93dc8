/*
 * Connects the rows of a layout with the values in a device record. For display, a row's binding
 * is read and turned into a check state, a combo index, a list of texts and a disabled flag. For a
 * click the path runs the other way: ApplyCheckBox or ApplyComboChoice writes through the same
 * binding, then applies the row's side effect on other settings, and the check-box path also
 * reports whether the list must be rebuilt. The item lists belong to this path too, since the
 * position of a text in its list is the index that offset and sign turn into the stored value.
 */
#include "core/settings/setting_rows.h"

#include <initializer_list>

#include "core/device/product_catalogue.h"
#include "core/support/trace.h"
#include "core/text/general_texts.h"
#include "core/text/setting_help.h"
#include "core/text/vocabulary.h"

namespace zt::settings {

using D = CDeviceData;
namespace t = text;

// Bits are shifted down and masked: with the word at 0x0C00, shift 10 and width 1, the shift gives
// 3 and the mask leaves 1. A row without a binding reads as 0.
int Binding::Read(const CDeviceData& d) const {
    switch (kind) {
        case kField: return d.*field;
        case kBits: return (d.m_naBasicSettingWujarn[std::size_t(word)] >> shift) & ((1 << width) - 1);
        case kCodec:
        case kValues: return (d.*get)();
        case kNone: break;
    }
    return 0;
}

void Binding::Write(CDeviceData& d, int value) const {
    switch (kind) {
        case kField: d.*field = value; break;
        case kBits: {
            // Only the bits of this field change; the rest of the word belongs to other settings.
            // A value too large for the field loses its upper bits: with shift 4 and width 2 the
            // mask is 0x30, so writing 5 gives 0x50 & 0x30 = 0x10, and the field reads 1.
            const int mask = ((1 << width) - 1) << shift;
            int& w = d.m_naBasicSettingWujarn[std::size_t(word)];
            w = (w & ~mask) | ((value << shift) & mask);
            break;
        }
        case kCodec:
        // Both kinds write alike here. They differ in which numbers stand for on and off, which
        // CheckTextFor and storeCheck handle.
        case kValues: (d.*set)(value); break;
        case kNone: break;
    }
}

// Gives the first row of the setting, or -1 when the layout has none; callers must test for that
// before indexing.
int Layout::Find(Setting s) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].setting == s) return int(i);
    return -1;
}

namespace {

std::string pick(const t::LocalizedTextTable& table, int nLanguage) { return t::PickText(table, nLanguage); }
template <std::size_t N>
std::string pickRow(const t::LocalizedOptionTable<N>& table, int nLanguage, std::size_t row) {
    // An unknown language falls back to language 0. The row is not checked, so callers must stay
    // within the table.
    const int l = nLanguage >= 0 && nLanguage < t::kLanguageCount ? nLanguage : 0;
    return table[std::size_t(l)][row];
}

}  // namespace

std::vector<std::string> FiveLevelList(int l) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < 5; ++i) v.push_back(pickRow(t::LevelTable, l, i));
    return v;
}
std::vector<std::string> ThreeLevelList(int l) {
    return {pickRow(t::LowMediumHighTable, l, 0), pickRow(t::LowMediumHighTable, l, 1),
            pickRow(t::LowMediumHighTable, l, 2)};
}
std::vector<std::string> FourStepVolumeList(int l) {
    // "Disable" comes first, so the levels move to positions 1 to 3 and the index equals the
    // stored word at offset 0.
    std::vector<std::string> v{t::GetTextDisable(l)};
    for (auto& s : ThreeLevelList(l)) v.push_back(s);
    return v;
}
std::vector<std::string> AudioSourceList(int l) { return {pick(t::IntercomTable, l), pick(t::MusicTable, l)}; }
std::vector<std::string> FiveBandEqualizerList(int l) {
    return {pick(t::OffTable, l), pick(t::BalanceTable, l), pick(t::BassBoostTable, l), pick(t::MidBoostTable, l),
            pick(t::TrebleBoostTable, l)};
}
std::vector<std::string> MusicEqualizerList(int l) {
    return {pick(t::MusicBalanceTable, l), pick(t::MusicEnhancedTable, l), pick(t::VoiceTable, l),
            pick(t::BassBoost2Table, l), pick(t::TrebleBoost2Table, l)};
}
namespace {

// The entries are rows of the language table, listed in display order. What a combo stores is the
// position in this list and not the table row, so reordering the numbers changes what a stored
// value means.
std::vector<std::string> languages(int l, std::initializer_list<std::size_t> entries) {
    std::vector<std::string> v;
    for (std::size_t i : entries) v.push_back(pickRow(t::VoicePromptLanguageTable, l, i));
    return v;
}

}  // namespace

std::vector<std::string> ElevenLanguageList(int l) { return languages(l, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }
// Differs from the list above only at the last two positions: index 9 shows table row 11 and index
// 10 shows row 12.
std::vector<std::string> CzechElevenLanguageList(int l) { return languages(l, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12}); }
// Row 6 is skipped, so from there on the index is one less than the table row: index 6 shows row 7
// and index 10 shows row 11.
std::vector<std::string> LanguagePack0List(int l) { return languages(l, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}); }
std::vector<std::string> LanguagePack1List(int l) { return languages(l, {0, 13, 14, 15, 16, 17, 18, 19, 20, 21}); }
// Same as LanguagePack1List except for the first entry, so only index 0 means a different
// language.
std::vector<std::string> OtherPackList(int l) { return languages(l, {6, 13, 14, 15, 16, 17, 18, 19, 20, 21}); }
// The order is not that of the table: index 1 shows row 3 and index 2 shows row 1.
std::vector<std::string> EightLanguageList(int l) { return languages(l, {0, 3, 1, 4, 2, 5, 16, 22}); }

std::vector<std::string> NumberedChannelList(int l) {
    // The label text, a blank and the number: built by joining, never through a format string.
    const std::string word = pick(t::ChannelTable, l);
    std::vector<std::string> v;
    for (int n = 1; n <= 9; ++n) v.push_back(word + " " + std::to_string(n));
    return v;
}
std::vector<std::string> VolumeList(int) { return {"1", "2", "3", "4", "5"}; }
std::vector<std::string> ChannelList(int l) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < 9; ++i) v.push_back(pickRow(t::ChannelCommon1Table, l, i));
    return v;
}
std::vector<std::string> ThreeSpeakerList(int l) {
    return {pick(t::BasicSpeakersTable, l), pick(t::JesKalAudioS1SpkrsTable, l), pick(t::ZarnHdSpeakersTable, l)};
}

std::vector<std::string> TenLevelList(int l) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < 10; ++i) v.push_back(pickRow(t::LevelTable, l, i));
    return v;
}
// Leaves out the medium level, so index 2 is "High" here, whereas in FourStepVolumeList it is the
// medium step.
std::vector<std::string> MotionSensorList(int l) {
    return {t::GetTextDisable(l), pickRow(t::LowMediumHighTable, l, 0), pickRow(t::LowMediumHighTable, l, 2)};
}
// The first two entries of ThreeSpeakerList, so an index means the same speaker in both.
std::vector<std::string> PartnerSpeakerList(int l) {
    return {pick(t::BasicSpeakersTable, l), pick(t::JesKalAudioS1SpkrsTable, l)};
}
std::vector<std::string> PhotoModeList(int l) { return {pick(t::SingleShotTable, l), pick(t::BurstShotTable, l)}; }
// The first two entries of LongVideoModeList, so a stored mode keeps its meaning when the longer
// list is offered.
std::vector<std::string> ShortVideoModeList(int l) {
    return {pick(t::VideoModeTable, l), pick(t::TimelapseModeTable, l)};
}
std::vector<std::string> LongVideoModeList(int l) {
    return {pick(t::VideoModeTable, l), pick(t::TimelapseModeTable, l), pick(t::LoopRecordingModeTable, l)};
}
std::vector<std::string> ResolutionList(int l) {
    return {pick(t::Video1080p30fpsTable, l), pick(t::Video720p60fpsTable, l), pick(t::Video720p30fpsTable, l)};
}
std::vector<std::string> TimelapseList(int l) {
    return {pick(t::Interval1SecTable, l), pick(t::Interval10SecsTable, l)};
}
std::vector<std::string> IntervalList(int l) {
    return {pick(t::Interval1MinTable, l), pick(t::Interval3MinsTable, l), pick(t::Interval5MinsTable, l)};
}
// Not interchangeable with ThreeSpeakerList: the speaker at index 0 here stands at index 2 there.
std::vector<std::string> TwoSpeakerList(int l) {
    return {pick(t::ZarnHdSpeakersTable, l), pick(t::TuvrenOskaldSpeakersTable, l)};
}

// The disabled choice is last, at index 3, unlike the lists that begin with "Disable".
std::vector<std::string> EssConfigurationList(int l) {
    return {pick(t::EssLightTable, l), pick(t::HeadlightEssTable, l), pick(t::FlashingLightEssTable, l),
            pick(t::DisabledFunctionTable, l)};
}

// "0" ticks "Enable" and "1" ticks "Disable". For a kOff row a stored 1 gives true != true, so the
// setting is not in effect and the result is "1".
std::string CheckTextFor(const RowDef& row, const CDeviceData& d) {
    bool inEffect;
    if (row.binding.kind == Binding::kValues) {
        const int v = row.binding.Read(d);
        // If readEnable is given, only that value counts as enabled: with readEnable 2, a stored 3
        // shows "Disable". If it is -1, everything except readDisable counts as enabled.
        inEffect = row.binding.readEnable != -1 ? v == row.binding.readEnable : v != row.binding.readDisable;
    } else inEffect = (row.binding.Read(d) != 0) != row.offSense;
    return inEffect ? "0" : "1";
}

// The inverse of the mapping in StoreComboChoice, apart from readBias, which shifts only the
// reading side. The result is not limited to the list: a stored 0 with offset 1 gives -1.
int ComboIndexFor(const RowDef& row, const CDeviceData& d) {
    return row.sign * (row.binding.Read(d) - row.offset - row.readBias);
}

// The first rule that fits the hardware variant decides, even when its answer is that the row
// stays enabled; later rules are not combined with it. A row without a fitting rule is enabled.
bool IsRowDisabled(const RowDef& row, const CDeviceData& d, const LayoutContext& ctx) {
    for (const DisableRule& r : row.disabled) {
        if (r.hardwareVariant != -1 && r.hardwareVariant != ctx.hardwareVariant) continue;
        switch (r.kind) {
            case DisableRule::kNever: return false;
            case DisableRule::kAlways: return true;
            case DisableRule::kWhileSet: return r.source.Read(d) != 0;
            case DisableRule::kWhileClear: return r.source.Read(d) == 0;
            case DisableRule::kWhileEquals: return r.source.Read(d) == r.value;
            case DisableRule::kWhileDiffers: return r.source.Read(d) != r.value;
            case DisableRule::kWhileAsHidden: return ctx.asState == AsState::kHidden;
        }
    }
    return false;
}

std::string ComboItemsText(const RowDef& row, int nLanguage, const CDeviceData& d) {
    std::string out;
    ComboItems list = row.items;
    // The test for kNone is needed because an empty binding reads as 0 and would otherwise match
    // an altValue of 0.
    if (row.altItems && row.altWhen.kind != Binding::kNone && row.altWhen.Read(d) == row.altValue) list = row.altItems;
    if (!list) return out;
    const auto items = list(nLanguage);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Entries are separated by a newline with none at the end, so an item text must not
        // contain one itself.
        if (i) out += '\n';
        out += items[i];
    }
    return out;
}

void StoreComboChoice(const RowDef& row, int index, CDeviceData& d) {
    // A negative index means that nothing is selected, and the stored value is kept. There is no
    // upper check, so the index must come from the list shown.
    if (row.cell != CellKind::kCombo || index < 0) return;
    row.binding.Write(d, row.sign * index + row.offset);
}

void ApplyComboChoice(const Layout& layout, int row, int index, CDeviceData& d) {
    if (row < 0 || row >= int(layout.rows.size())) return;
    const RowDef& rowEntry = layout.rows[std::size_t(row)];
    StoreComboChoice(rowEntry, index, d);
    if (rowEntry.cell != CellKind::kCombo || index < 0) return;
    // Decided by the value read back after the store, not by the index, so offset and setter are
    // already taken into account.
    if (rowEntry.effect == Effect::kChoiceSetsAudioBoost && rowEntry.binding.Read(d) != 0) {
        const int boost = layout.Find(Setting::kAudioBoost);
        // Writes a raw 1, past the row's own sense. For an inverted audio boost row this ticks
        // "Disable".
        if (boost >= 0) layout.rows[std::size_t(boost)].binding.Write(d, 1);
    }
}

namespace {

// Writes the check state of a row through its binding.
void storeCheck(const RowDef& row, bool bEnable, CDeviceData& d) {
    // Rows with their own pair of values write one of the two. The others write 1 or 0 according
    // to their sense: enabling a kOff row gives true != true and so writes 0.
    if (row.binding.kind == Binding::kValues)
        row.binding.Write(d, bEnable ? row.binding.enableValue : row.binding.disableValue);
    else row.binding.Write(d, bEnable != row.offSense ? 1 : 0);
}

bool sameStore(const Binding& a, const Binding& b) {
    if (a.kind == Binding::kNone || b.kind == Binding::kNone) return false;
    const bool aCodec = a.kind == Binding::kCodec || a.kind == Binding::kValues;
    const bool bCodec = b.kind == Binding::kCodec || b.kind == Binding::kValues;
    // Getter/setter bindings are the same store when their getters are the same, and they never
    // match a field or bits. A rule must therefore name its source with the same kind of binding
    // as the row it watches.
    if (aCodec || bCodec) return aCodec && bCodec && a.get == b.get;
    if (a.kind != b.kind) return false;
    if (a.kind == Binding::kField) return a.field == b.field;
    // Bit ranges match when they overlap: shift 4 width 2 covers bits 4 and 5, so it meets bit 5
    // but not bit 6.
    return a.word == b.word && a.shift < b.shift + b.width && b.shift < a.shift + a.width;
}

// True when another row of the layout is disabled by, or takes its items from, the store of this binding.
bool othersDependOn(const Layout& layout, const Binding& b) {
    // An alternative item list counts as well as a disabling rule, since a change of either store
    // alters how a row looks.
    for (const RowDef& r : layout.rows) {
        if (sameStore(r.altWhen, b)) return true;
        for (const DisableRule& rule : r.disabled)
            if (sameStore(rule.source, b)) return true;
    }
    return false;
}

}  // namespace

// The click is stored first and the side effect runs afterwards, because the sound recording
// checks below must see the new value. An index out of range or a row that is no check box changes
// nothing.
ClickOutcome ApplyCheckBox(const Layout& layout, int row, bool bEnable, CDeviceData& d) {
    ClickOutcome out;
    if (row < 0 || row >= int(layout.rows.size())) return out;
    const RowDef& rowEntry = layout.rows[std::size_t(row)];
    if (rowEntry.cell != CellKind::kCheck) return out;
    storeCheck(rowEntry, bEnable, d);
    out.stored = true;
    // Products that do not rebuild after a click skip the search; for the others a rebuild is
    // asked for only if some row depends on the changed store.
    out.rebuild = layout.rebuildAfterClick && othersDependOn(layout, rowEntry.binding);
    switch (rowEntry.effect) {
        case Effect::kSwitchAudioBoostOff:
            if (bEnable) {
                const int boost = layout.Find(Setting::kAudioBoost);
                // Goes through storeCheck so that the sense of the audio boost row is respected:
                // for an inverted row, off is stored as 1.
                if (boost >= 0) storeCheck(layout.rows[std::size_t(boost)], false, d);
            }
            break;
        case Effect::kExclusive:
            if (bEnable) {
                for (const Binding& b : rowEntry.excludes)
                    if (b.kind != Binding::kNone) b.Write(d, 0);
                // Set whatever the layout says, because the rows just cleared still show their old
                // state. Switching the row off clears nothing and leaves the earlier decision in
                // place.
                out.rebuild = true;
            }
            break;
        case Effect::kSoundRecordingMaster:
            // Turning recording on with no source selected selects all three. Sources already
            // chosen are kept, and turning it off does not touch them.
            if (bEnable && d.IsNoSoundRecordingSource()) {
                d.SetSoundRecordingMusic(1);
                d.SetSoundRecordingFmRadio(1);
                d.SetSoundRecordingIntercom(1);
            }
            break;
        case Effect::kSoundRecordingSource:
            // The counterpart of the master case: once the last source is switched off, recording
            // itself goes off too.
            if (d.IsNoSoundRecordingSource()) d.SetSpeakerSoundRecording(0);
            break;
        // This effect belongs to combos and is carried out in ApplyComboChoice.
        case Effect::kChoiceSetsAudioBoost:
        case Effect::kNone: break;
    }
    return out;
}

// Writes diagnostics only and changes neither argument. Without a recognized device the language
// pack is logged as 0.
void TraceListBuild(const LayoutContext& ctx, const CDeviceData& working) {
    const int langPack = ctx.recognized ? ctx.recognized->langPackType : 0;
    const auto& w = working.m_naBasicSettingWujarn;
    switch (ctx.productId) {
        case 0x3340:
        case 0x3341: support::Trace(support::TraceArea::Device, "zvek3 langPackType =[%d]", langPack); break;
        case 0x3320: support::Trace(support::TraceArea::Device, "langPackType =[%d]", langPack); break;
        case 0x3310: support::Trace(support::TraceArea::Device, "zvek4 langPackType =[%d]", langPack); break;
        case 0x3330: support::Trace(support::TraceArea::Device, "zvek2 langPackType =[%d]", langPack); break;
        case 0x5552: support::Trace(support::TraceArea::Device, "%s", "TEST VALUE 3\r\n"); break;
        case 0x3112:
            if (ctx.recognized && ctx.recognized->CompareFirmwareVersion(3, 3) >= 0)
                support::Trace(support::TraceArea::Device, "JeskalJoqtar EQ[%d], speaker[%d]",
                               working.GetAudioEqualizer2(), working.GetSpeakers2());
            break;
        case 0x3132:
        case 0x3134:
        case 0x3210:
        case 0x3218:
            // The second trace is reached from firmware 1.1 on, and also when no device is
            // recognized, but then only for speaker types below 8. It adds basic word 4.
            if (ctx.recognized && ctx.recognized->CompareFirmwareVersion(1, 1) < 0)
                support::Trace(support::TraceArea::Device, "PPO %X %X %X", unsigned(w[0]), unsigned(w[1]),
                               unsigned(w[3]));
            else if (ctx.speakerType < 8)
                support::Trace(support::TraceArea::Device, "PPO2 %X %X %X %X", unsigned(w[0]), unsigned(w[1]),
                               unsigned(w[3]), unsigned(w[4]));
            break;
        default: break;
    }
}

// A row without help gives back a request with its defaults. The width is set only for the
// data-rate help; the other kinds keep the default width.
HelpRequest HelpFor(const RowDef& row, const LayoutContext& ctx, int nLanguage) {
    HelpRequest req;
    switch (row.help.kind) {
        case HelpDef::kNone: break;
        case HelpDef::kText:
            // The product name is filled into the text here, so rows of several products can share
            // one help function.
            req.text = t::GetFilledHelpText(row.help.get, nLanguage, device::GetProductName(ctx.productId, false));
            req.height = row.help.height;
            break;
        // Size and mail option are fixed here, so the height in the row's help definition has no
        // influence.
        case HelpDef::kEnhancedDataRate:
            req.text = t::GetInfoEnhancedDataRate(nLanguage, ctx.supportAddress);
            req.width = 510;
            req.height = 200;
            req.withMail = true;
            break;
        case HelpDef::kVideoMode: {
            // An unrecognized device gets the text for firmware before 2.0, with height 190
            // instead of 250.
            const bool from2 = ctx.recognized && ctx.recognized->CompareFirmwareVersion(2, 0) >= 0;
            req.text = t::GetInfoVideoMode(nLanguage, from2);
            req.height = from2 ? 250 : 190;
            break;
        }
    }
    return req;
}

}  // namespace zt::settings
