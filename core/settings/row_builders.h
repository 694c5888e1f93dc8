/*
 * Builds the rows that the layout tables are made of. The constructors fill a RowDef with a label,
 * a cell kind, a binding to a store in the device record and a help text; the edit helpers take a
 * row or a row list by value and return the changed copy, so calls can be nested freely. The two
 * inner namespaces hold ready rows for two ways of storing a setting: flags binds check boxes to
 * record fields, bits binds them to bits of the basic words, and both use getter/setter pairs for
 * combos. No device value is read here; a binding is followed only when a row is shown or clicked.
 */
#pragma once
// Building blocks of the layout files: row constructors, row-list edits, and the rows that whole families share
// (the feature-flag rows, the bit rows of the intercoms' basic words).
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/settings/layout_table.h"
#include "core/text/setting_help.h"
#include "core/text/vocabulary.h"

namespace zt::settings::rows {

using D = CDeviceData;
using S = Setting;
namespace t = text;
using Rows = std::vector<RowDef>;

// Keeps the function and not its text, so the language is chosen when the help is opened. HelpFor
// passes the height on with the text.
inline HelpDef Help(std::string (*get)(int), int height) { return {HelpDef::kText, get, height}; }

// These name the offSense argument of Check. With kOn, ticking "Enable" stores 1; with kOff it
// stores 0, and a stored 1 shows as "Disable".
constexpr bool kOn = false;  // a nonzero value ticks "Enable"
constexpr bool kOff = true;  // a nonzero value ticks "Disable"

// The row keeps the address of the label table, so the table must outlive every copy of the row.
inline RowDef Check(S s, const t::LocalizedTextTable& label, Binding b, bool offSense, HelpDef help) {
    RowDef r;
    r.setting = s;
    r.label = &label;
    r.cell = CellKind::kCheck;
    r.binding = b;
    r.offSense = offSense;
    r.help = help;
    return r;
}

// A combo whose setter is given sign * index + offset.
inline RowDef Combo(S s, const t::LocalizedTextTable& label, Binding b, ComboItems items, int offset, HelpDef help,
                    int sign = 1) {
    // ComboIndexFor undoes the mapping when the value is read: with offset 1, choosing index 2
    // stores 3, and 3 reads back as index 2. With sign -1 and offset 4, index 1 stores 3, and 3
    // gives index 1 again. The sign must be 1 or -1 for this to hold.
    RowDef r;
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

// A variant other than -1 limits the rule to devices of that hardware variant; on other devices
// IsRowDisabled skips it.
inline DisableRule WhileSet(Binding b, int variant = -1) { return {DisableRule::kWhileSet, b, variant}; }
inline DisableRule WhileClear(Binding b, int variant = -1) { return {DisableRule::kWhileClear, b, variant}; }
// The -1 fills the variant slot, so the two comparing rules apply to every hardware variant.
inline DisableRule WhileEquals(Binding b, int value) { return {DisableRule::kWhileEquals, b, -1, value}; }
inline DisableRule WhileDiffers(Binding b, int value) { return {DisableRule::kWhileDiffers, b, -1, value}; }
// Has no source to read: for a matching variant the row is greyed whatever the record holds.
inline DisableRule Always(int variant = -1) { return {DisableRule::kAlways, {}, variant}; }
// Looks at the AS state of the layout context and not at the record, so no click on another row
// can change its result.
inline DisableRule WhileAsHidden() { return {DisableRule::kWhileAsHidden, {}, -1}; }

// Replaces the rules the row had instead of adding to them. The order matters: IsRowDisabled lets
// the first rule that fits the hardware variant decide and does not look at those after it, so a
// rule limited to one variant must come before a general one.
inline RowDef DisabledBy(RowDef r, std::initializer_list<DisableRule> rules) {
    r.disabled.assign(rules);
    return r;
}
// The braces select the list overload above; passing the bare rule would make this function call
// itself.
inline RowDef DisabledBy(RowDef r, DisableRule rule) { return DisabledBy(std::move(r), {rule}); }
// A row has a single effect, so this also displaces the one set by Excluding; the list of cleared
// bindings then stays in the row without being used.
inline RowDef WithEffect(RowDef r, Effect e) {
    r.effect = e;
    return r;
}
// Turning the row on clears the settings named (and rebuilds the list).
inline RowDef Excluding(RowDef r, std::initializer_list<Binding> cleared) {
    // ApplyCheckBox writes a raw 0 to each binding named here, without regard to the sense of the
    // row that shows it. Name only stores where 0 means off: for a kOff row a 0 would tick
    // "Enable".
    r.effect = Effect::kExclusive;
    r.excludes.assign(cleared);
    return r;
}
// Offset and sign stay as they were, so the new list must put its entries at the positions that
// match the stored values.
inline RowDef WithItems(RowDef r, ComboItems items) {
    r.items = items;
    return r;
}
// Only the address is kept, as in Check. The setting does not change with the label, so lookups by
// setting still find the row.
inline RowDef WithLabel(RowDef r, const t::LocalizedTextTable& label) {
    r.label = &label;
    return r;
}
inline RowDef WithHelp(RowDef r, HelpDef help) {
    r.help = help;
    return r;
}
inline RowDef NoInfoButton(RowDef r) {
    r.noInfoButton = true;
    return r;
}
// While altWhen reads altValue the combo offers altItems.
inline RowDef ItemsWhile(RowDef r, Binding altWhen, int altValue, ComboItems altItems) {
    // Both lists share the row's offset and sign, so one index stores the same value whichever
    // list is showing. The altWhen store also counts as a dependency in othersDependOn, which lets
    // a click on the watched row rebuild the list.
    r.altWhen = altWhen;
    r.altValue = altValue;
    r.altItems = altItems;
    return r;
}

// Removes every row of the setting; if there is none, the list comes back unchanged.
inline Rows Without(Rows rows, S s) {
    std::erase_if(rows, [s](const RowDef& r) { return r.setting == s; });
    return rows;
}
inline Rows Without(Rows rows, std::initializer_list<S> settings) {
    for (S s : settings) rows = Without(std::move(rows), s);
    return rows;
}
// n must not exceed the number of rows, since the end iterator is formed without a check.
inline Rows First(const Rows& rows, std::size_t n) { return {rows.begin(), rows.begin() + std::ptrdiff_t(n)}; }
// Keeps the order of both lists and does not drop duplicates. If a setting occurs twice,
// Layout::Find reports the row from a.
inline Rows Concat(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// rows with r inserted before row index at.
inline Rows InsertAt(Rows rows, std::size_t at, RowDef r) {
    // An index equal to the row count appends; a larger one is not allowed.
    rows.insert(rows.begin() + std::ptrdiff_t(at), std::move(r));
    return rows;
}
// rows with the row of setting s replaced by r.
inline Rows Replace(Rows rows, S s, RowDef r) {
    // The new row keeps the place of the old one and may carry a different setting. Without a
    // match nothing is inserted, so a setting missing from the list goes unnoticed.
    for (RowDef& row : rows)
        if (row.setting == s) row = r;
    return rows;
}

// The rows of the products whose on/off settings are fields of the record (sent in the feature word).
namespace flags {

// Inverted sense: a field value of 1 ticks "Disable" and 0 ticks "Enable".
inline RowDef AudioBoost() {
    return Check(S::kAudioBoost, t::AudioBoostTable, Field(&D::m_nAudioBoost), kOff, Help(&t::GetInfoAudioBoost, 150));
}
inline RowDef VoxPhone() {
    return Check(S::kVoxPhone, t::VoxPhoneTable, Field(&D::m_nHandsfreeVOX), kOn, Help(&t::GetInfoVoxPhone, 150));
}
inline RowDef VoxIntercom() {
    return Check(S::kVoxIntercom, t::VoxIntercomTable, Field(&D::m_nIntercomVOX), kOn,
                 Help(&t::GetInfoVoxIntercom, 230));
}
// Serves both as the store of the Tandelwise row and as the source of the rules that disable other
// rows. Both must name the same field, because sameStore compares them to decide whether a click
// needs a rebuild.
inline Binding Blend() { return Field(&D::m_nSorvaneBlend); }
inline RowDef Tandelwise() {
    return Check(S::kTandelwise, t::TandelwiseTable, Blend(), kOn, Help(&t::GetInfoTandelwiseIntercom, 280));
}
// The rows that Sorvane Blend disables carry that rule where the block shows it.
inline RowDef AudioSourcePriority() {
    return DisabledBy(Combo(S::kAudioSourcePriority, t::AudioSourcePriorityTable, Field(&D::m_nAudioSourcePriority),
                            AudioSourceList, 0, Help(&t::GetInfoAudioSourcePriority, 230)),
                      WhileSet(Blend()));
}
// The rule is on by default here but off by default in HdIntercom, so a layout without the blend
// row has to pass false to leave the rule out.
inline RowDef HdVoice(bool whileBlend = true) {
    RowDef r = Check(S::kHdVoice, t::HdVoiceTable, Field(&D::m_nHDVoice), kOn, Help(&t::GetInfoHdVoice, 160));
    return whileBlend ? DisabledBy(r, WhileSet(Blend())) : r;
}
inline RowDef HdIntercom(bool whileBlend = false) {
    RowDef r =
        Check(S::kHdIntercom, t::HdIntercomTable, Field(&D::m_nHDIntercom), kOn, Help(&t::GetInfoHdIntercom, 160));
    return whileBlend ? DisabledBy(r, WhileSet(Blend())) : r;
}
inline RowDef VoicePrompt() {
    return Check(S::kVoicePrompt, t::VoicePromptTable, Field(&D::m_nVoicePrompt), kOff,
                 Help(&t::GetInfoVoicePrompt, 130));
}
inline RowDef FmStationGuide() {
    return Check(S::kFmStationGuide, t::FmStationGuideTable, Field(&D::m_nFMStationGuide), kOn,
                 Help(&t::GetInfoFmStationGuide, 190));
}
// Any nonzero field value ticks "Enable", but a click stores only 1 or 0, so another number held
// in the field is lost.
inline RowDef HighQualityA2dp() {
    return Check(S::kHighQualityA2dp, t::HighQualityA2dpTable, Field(&D::m_nBitpoolRate), kOn,
                 Help(&t::GetInfoHighQualityA2dp, 160));
}
inline RowDef Sidetone() {
    return Check(S::kSidetone, t::SidetoneTable, Field(&D::m_nSidetone), kOn, Help(&t::GetInfoSidetone, 160));
}
inline RowDef MirrowendHush() {
    return Check(S::kMirrowendHush, t::MirrowendHushTable, Field(&D::m_nMirrowendHush), kOff,
                 Help(&t::GetInfoMirrowendHush, 160));
}
// Tandelwise™ with the three rows it disables.
inline Rows BlendGroup() { return {Tandelwise(), AudioSourcePriority(), HdVoice(), HdIntercom(true)}; }
// The five entries store 1 to 5: index 0 gives 1 and index 4 gives 5. Only the help text varies
// between callers.
inline RowDef ZandrelVoxSensitivity(std::string (*help)(int) = &t::GetInfoVoxSensitivity) {
    return Combo(S::kVoxSensitivity, t::VoxSensitivityTable,
                 Codec(&D::GetZandrelVoxSensitivity, &D::SetZandrelVoxSensitivity), FiveLevelList, 1, Help(help, 180));
}
inline RowDef Language(const t::LocalizedTextTable& label, std::string (*help)(int),
                       ComboItems items = ElevenLanguageList) {
    // The setting is chosen by the address of the label table, not its content, so only
    // UnitLanguageTable itself gives kUnitLanguage. The setter receives the plain list position,
    // which means that the order of items decides which language a number selects.
    return Combo(&label == &t::UnitLanguageTable ? S::kUnitLanguage : S::kHeadsetLanguage, label,
                 Codec(&D::GetHeadsetLanguageWord1, &D::SetHeadsetLanguageWord1), items, 0, Help(help, 180));
}
inline RowDef Equalizer3() {
    return Combo(S::kAudioEqualizer, t::AudioEqualizerTable, Codec(&D::GetAudioEqualizer3, &D::SetAudioEqualizer3),
                 FiveBandEqualizerList, 0, Help(&t::GetInfoAudioEqualizer, 270));
}
// The VOX sensitivity of the Zandrel pair on the three-level list (1..3 select "Low" .. "High").
inline RowDef ZandrelVoxThreeLevels() {
    return Combo(S::kVoxSensitivity, t::VoxSensitivityTable,
                 Codec(&D::GetZandrelVoxSensitivity, &D::SetZandrelVoxSensitivity), ThreeLevelList, 1,
                 Help(&t::GetInfoVoxSensitivityLevels, 180));
}
// The smart volume of the Jovrak pair, the first word whole (0 "Disable" .. 3 "High").
inline RowDef JovrakVolume() {
    return Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
                 Codec(&D::GetJovrakSmartVolumeControl, &D::SetJovrakSmartVolumeControl), FourStepVolumeList, 0,
                 Help(&t::GetInfoSmartVolumeControl, 170));
}
inline RowDef KestlynDorrow() {
    return Check(S::kKestlynDorrow, t::KestlynDorrowTable, Field(&D::m_nKestlynDorrow), kOn,
                 Help(&t::GetInfoKestlynDorrow, 180));
}
inline RowDef AutoOnOff() {
    return Check(S::kAutoOnOff, t::AutoOnOffTable, Field(&D::m_nAutoOnOff), kOn, Help(&t::GetInfoAutoOnOff, 180));
}

}  // namespace flags

// The intercoms whose check boxes are single bits of basic words 0, 1, 3 and 4.
namespace bits {

// The arguments of Bits are the word and the bit: this is bit 0 of basic word 0.
inline RowDef VoxPhone() {
    return Check(S::kVoxPhone, t::VoxPhoneTable, Bits(0, 0), kOn, Help(&t::GetInfoVoxPhone, 150));
}
inline RowDef VoxIntercom() {
    return Check(S::kVoxIntercom, t::VoxIntercomTable, Bits(0, 1), kOn, Help(&t::GetInfoVoxIntercom, 230));
}
// Inverted sense: ticking "Enable" clears bit 3. With word 0 at 0x0009 the result is 0x0001;
// ticking "Disable" brings back 0x0009.
inline RowDef VoicePrompt() {
    return Check(S::kVoicePrompt, t::VoicePromptTable, Bits(0, 3), kOff, Help(&t::GetInfoVoicePrompt, 130));
}
inline RowDef HighQualityA2dp() {
    return Check(S::kHighQualityA2dp, t::HighQualityA2dpTable, Bits(0, 5), kOn, Help(&t::GetInfoHighQualityA2dp, 160));
}
inline RowDef Sidetone() {
    return Check(S::kSidetone, t::SidetoneTable, Bits(0, 8), kOn, Help(&t::GetInfoSidetone, 160));
}
inline RowDef MirrowendHush() {
    return Check(S::kMirrowendHush, t::MirrowendHushTable, Bits(0, 9), kOff, Help(&t::GetInfoMirrowendHush, 160));
}
inline RowDef AudioBoost() {
    return Check(S::kAudioBoost, t::AudioBoostTable, Bits(0, 10), kOff, Help(&t::GetInfoAudioBoost, 150));
}
inline RowDef HdIntercom() {
    return Check(S::kHdIntercom, t::HdIntercomTable, Bits(0, 11), kOn, Help(&t::GetInfoHdIntercom, 160));
}
inline RowDef FmStationGuide() {
    return Check(S::kFmStationGuide, t::FmStationGuideTable, Bits(0, 12), kOn, Help(&t::GetInfoFmStationGuide, 190));
}
inline RowDef GuestMode() {
    return Check(S::kGuestMode, t::GuestModeTable, Bits(0, 15), kOn, Help(&t::GetInfoGuestMode, 260));
}
inline RowDef BlendVolumeManagement() {
    return Check(S::kSorvaneBlendVolumeManagement, t::SorvaneBlendVolumeManagementTable, Bits(1, 6), kOn,
                 Help(&t::GetInfoOverlayVolumeManagement, 220));
}
inline RowDef VoiceCommand() {
    return Check(S::kVoiceCommand, t::VoiceCommandTable, Bits(1, 10), kOn, Help(&t::GetInfoVoiceCommand, 180));
}
inline RowDef BluetoothIntercomTandelwise() {
    return Check(S::kBluetoothIntercomTandelwise, t::BluetoothIntercomTandelwiseTable, Bits(1, 11), kOn,
                 Help(&t::GetInfoBluetoothIntercomTandelwise, 280));
}
// Uses the same bit as HdSpeakerAccessory below. A layout that held both would show one store
// under two labels, each row changing the other.
inline RowDef HdVoice() { return Check(S::kHdVoice, t::HdVoiceTable, Bits(3, 10), kOn, Help(&t::GetInfoHdVoice, 160)); }
inline RowDef HdSpeakerAccessory() {
    return Check(S::kHdSpeakerAccessory, t::HdSpeakerAccessoryTable, Bits(3, 10), kOn,
                 Help(&t::GetInfoHdSpeakerAccessory, 180));
}
inline RowDef VoiceAssistant() {
    return Check(S::kVoiceAssistant, t::VoiceAssistantTable, Bits(4, 8), kOn, Help(&t::GetInfoVoiceAssistant, 240));
}
// Indexes 0 to 4 store 1 to 5 through the setter.
inline RowDef VoxSensitivity() {
    return Combo(S::kVoxSensitivity, t::VoxSensitivityTable, Codec(&D::GetVoxSensitivity, &D::SetVoxSensitivity),
                 FiveLevelList, 1, Help(&t::GetInfoVoxSensitivity, 180));
}
// "Disable" is the first entry and the offset is 0, so the index is the stored value: 0 for
// "Disable" up to 3 for "High".
inline RowDef SmartVolumeControl() {
    return Combo(S::kSmartVolumeControl, t::SmartVolumeControlTable,
                 Codec(&D::GetSmartVolumeControl, &D::SetSmartVolumeControl), FourStepVolumeList, 0,
                 Help(&t::GetInfoSmartVolumeControl, 170));
}
// Bluetooth Intercom Tandelwise™, HD Intercom and HD Voice of the newer intercoms exclude each other: turning one
// on clears the other(s). withHdVoice: the layout has the HD Voice row.
inline RowDef ExclusiveBluetoothTandelwise(bool withHdVoice = true) {
    // Without the HD Voice row, bit 10 of word 3 is left alone; HdSpeakerAccessory shows that same
    // bit.
    return withHdVoice ? Excluding(BluetoothIntercomTandelwise(), {Bits(0, 11), Bits(3, 10)})
                       : Excluding(BluetoothIntercomTandelwise(), {Bits(0, 11)});
}
// This row and the next clear only the Tandelwise bit. Neither clears the other, so HD Intercom
// and HD Voice can be on together.
inline RowDef ExclusiveHdIntercom() { return Excluding(HdIntercom(), {Bits(1, 11)}); }
inline RowDef ExclusiveHdVoice() { return Excluding(HdVoice(), {Bits(1, 11)}); }
inline RowDef BlendSensitivity() {
    return Combo(S::kIntercomSorvaneBlendSensitivity, t::IntercomSorvaneBlendSensitivityTable,
                 Codec(&D::GetIntercomSorvaneBlendSensitivity, &D::SetIntercomSorvaneBlendSensitivity), FiveLevelList,
                 1, Help(&t::GetInfoIntercomOverlaySensitivity5, 240));
}
// The language of basic word 3 (with the product's own corrections of the index).
inline RowDef HeadsetLanguage(const t::LocalizedTextTable& label, std::string (*help)(int),
                              ComboItems items = ElevenLanguageList) {
    // Chosen by table address as in flags::Language, but stored through a different getter and
    // setter pair.
    return Combo(&label == &t::UnitLanguageTable ? S::kUnitLanguage : S::kHeadsetLanguage, label,
                 Codec(&D::GetHeadsetLanguage, &D::SetHeadsetLanguage), items, 0, Help(help, 180));
}

}  // namespace bits

}  // namespace zt::settings::rows
