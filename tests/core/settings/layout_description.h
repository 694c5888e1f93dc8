/*
 * Describes a row by trying it out: candidate values are written through the row's binding into
 * copies of a base record, and the words that would be sent are compared before and after.
 * Describe builds the text and uses Footprint for the row's own binding, its alternative list, its
 * disabling rules and the rows it excludes. Footprint relies on SentWords giving the same words in
 * the same order for both records. The base record is never changed, so descriptions do not depend
 * on the order in which rows are tried.
 */
#pragma once
// A one-line description of a settings-list row as the device sees it: the label, the cell kind, which words
// and bits of what the settings writer sends the row changes, the index transform, the option list, the
// disabling rules and the click effect. Two rows that differ in any of these describe differently, so a golden
// table of descriptions catches a row bound to one bit too far.
#include <cstdio>
#include <string>
#include <vector>

#include "core/settings/layout_table.h"
#include "core/text/localized.h"

namespace zt::settings::rowcheck {

// The record a layout is tried with: the product, the recognised firmware and language pack.
inline CDeviceData RecordFor(int product, const CDeviceData& recognized) {
    // Everything not copied below keeps its default, so the settings stored on the recognised
    // device do not influence a footprint.
    CDeviceData d;
    d.m_nProductId = product;
    d.m_nFwMajor = recognized.m_nFwMajor;
    d.m_nFwMinor = recognized.m_nFwMinor;
    d.m_nFwType = recognized.m_nFwType;
    d.m_nFwBuild = recognized.m_nFwBuild;
    d.langPackType = recognized.langPackType;
    return d;
}

// The words that reach the device: basic words B0..B9, the feature word F, the second flag word R, the word
// pairs PA and PB and the camera words C0..C3.
inline std::vector<std::pair<std::string, int>> SentWords(const CDeviceData& d) {
    // Footprint pairs two of these lists by index and takes the names from the first, so the order
    // must not depend on the record's values.
    std::vector<std::pair<std::string, int>> w;
    for (std::size_t i = 0; i < d.m_naBasicSettingWujarn.size(); ++i)
        w.emplace_back("B" + std::to_string(i), d.m_naBasicSettingWujarn[i] & 0xFFFF);
    w.emplace_back("F", d.PackFeatureWord());
    w.emplace_back("R", d.PackAutoStartRecordingWord());
    // The mask keeps the low 16 bits, so a negative value prints as four hex digits: -1 becomes
    // FFFF.
    w.emplace_back("PA", d.m_naBasicSettingZandrelVOXSensitivity[0] & 0xFFFF);
    w.emplace_back("PB", d.m_naBasicSettingJovrakSmartVolumeControl[0] & 0xFFFF);
    for (std::size_t i = 0; i < d.m_naBasicSettingJexavoCamera.size(); ++i)
        w.emplace_back("C" + std::to_string(i), d.m_naBasicSettingJexavoCamera[i] & 0xFFFF);
    return w;
}

// The sent bits that writing values through b changes, as "B0:0400 F:0010"; "-" when it changes none.
inline std::string Footprint(const Binding& b, const CDeviceData& base, const std::vector<int>& values) {
    const auto before = SentWords(base);
    std::vector<int> masks(before.size(), 0);
    for (int v : values) {
        // A new copy for each value; otherwise a write would be compared with the leftovers of the
        // previous one.
        CDeviceData d = base;
        b.Write(d, v);
        const auto after = SentWords(d);
        // XOR finds the bits this value changes and OR collects them over all values. From a word
        // of 0, writing 1 and then 2 gives the mask 0003. A value equal to the base adds nothing.
        for (std::size_t i = 0; i < after.size(); ++i) masks[i] |= after[i].second ^ before[i].second;
    }
    std::string out;
    for (std::size_t i = 0; i < masks.size(); ++i) {
        if (!masks[i]) continue;
        char buf[24];
        std::snprintf(buf, sizeof buf, "%s%s:%04X", out.empty() ? "" : " ", before[i].first.c_str(), masks[i]);
        out += buf;
    }
    return out.empty() ? "-" : out;
}

// For bindings whose valid values are not known here: -1 to 16 covers a four-bit field and one
// step beyond it on both sides.
inline std::vector<int> AnyValue() {
    std::vector<int> v;
    for (int i = -1; i <= 16; ++i) v.push_back(i);
    return v;
}

// Finds a list's short name by its content: the items must be the language 0 texts joined by line
// breaks. The first match wins, so two lists with equal texts would both get the earlier name. "?"
// means that no known list matches.
inline std::string ListName(const std::string& items) {
    static const std::vector<std::pair<ComboItems, const char*>> lists = {
        {FiveLevelList, "level5"},
        {TenLevelList, "level10"},
        {FourStepVolumeList, "volume4"},
        {ThreeLevelList, "level3"},
        {AudioSourceList, "source"},
        {FiveBandEqualizerList, "eq5"},
        {MusicEqualizerList, "eqMusic"},
        {ElevenLanguageList, "lang11"},
        {CzechElevenLanguageList, "langCz"},
        {LanguagePack0List, "pack0"},
        {LanguagePack1List, "pack1"},
        {OtherPackList, "packOther"},
        {EightLanguageList, "lang8"},
        {NumberedChannelList, "channel9"},
        {VolumeList, "volume5"},
        {ChannelList, "chCommon"},
        {TwoSpeakerList, "speakers2"},
        {ThreeSpeakerList, "speakers3"},
        {PartnerSpeakerList, "speakersPartner"},
        {MotionSensorList, "motion"},
        {PhotoModeList, "photo"},
        {ShortVideoModeList, "video2"},
        {LongVideoModeList, "video3"},
        {ResolutionList, "resolution"},
        {TimelapseList, "timelapse"},
        {IntervalList, "interval"},
        {EssConfigurationList, "ess"},
    };
    for (const auto& [list, name] : lists) {
        std::string joined;
        for (const auto& s : list(0)) joined += (joined.empty() ? "" : "\n") + s;
        if (joined == items) return name;
    }
    return "?";
}

// The rule in words, with the bits of its source where it has one, such as "==2(B1:0070)". Two
// rules of the same kind that watch different bits therefore describe differently.
inline std::string DescribeRule(const DisableRule& r, const CDeviceData& base) {
    std::string s;
    switch (r.kind) {
        case DisableRule::kNever: s = "never"; break;
        case DisableRule::kAlways: s = "always"; break;
        case DisableRule::kWhileSet: s = "set(" + Footprint(r.source, base, AnyValue()) + ")"; break;
        case DisableRule::kWhileClear: s = "clear(" + Footprint(r.source, base, AnyValue()) + ")"; break;
        case DisableRule::kWhileEquals:
            s = "==" + std::to_string(r.value) + "(" + Footprint(r.source, base, AnyValue()) + ")";
            break;
        case DisableRule::kWhileDiffers:
            s = "!=" + std::to_string(r.value) + "(" + Footprint(r.source, base, AnyValue()) + ")";
            break;
        case DisableRule::kWhileAsHidden: s = "asHidden"; break;
    }
    // A negative variant adds no suffix; variant 0 does count and gives "@0".
    if (r.hardwareVariant >= 0) s += "@" + std::to_string(r.hardwareVariant);
    return s;
}

// Builds the parts in a fixed order, separated by "|": label, cell, footprint, alternative list,
// disabling rules, effect, info button. Golden texts depend on this order and on the exact
// wording.
inline std::string Describe(const RowDef& row, const CDeviceData& base) {
    std::string s = row.label ? text::PickText(*row.label, 0) : "";
    if (row.cell == CellKind::kCheck) {
        // Such a check box writes its own pair of values, so those are tried and printed, as in
        // "check 2/1". Other bindings are tried with 0 and 1.
        if (row.binding.kind == Binding::kValues) {
            s += "|check " + std::to_string(row.binding.enableValue) + "/" + std::to_string(row.binding.disableValue);
            s += "|" + Footprint(row.binding, base, {row.binding.enableValue, row.binding.disableValue});
        } else {
            s += row.offSense ? "|check off" : "|check";
            s += "|" + Footprint(row.binding, base, {0, 1});
        }
    } else if (row.cell == CellKind::kCombo) {
        s += "|combo " + ListName(ComboItemsText(row, 0, base));
        std::vector<int> values;
        // The stored value for list index i. With sign -1 and offset 4, indexes 0, 1 and 2 give 4,
        // 3 and 2. Sixteen indexes are tried whatever the length of the list, so a binding that is
        // too wide shows up in the footprint.
        for (int i = 0; i < 16; ++i) values.push_back(row.sign * i + row.offset);
        s += "|" + Footprint(row.binding, base, values);
        // The plain transform, value equal to index with no bias, is left out of the text.
        if (row.sign != 1 || row.offset || row.readBias)
            s += "|" + std::to_string(row.sign) + "*i+" + std::to_string(row.offset) +
                 (row.readBias ? " bias " + std::to_string(row.readBias) : "");
        if (row.altItems) {
            RowDef alt = row;
            alt.items = row.altItems;
            // The copy carries the alternative as its one list, so the call below describes that
            // list and not the usual one.
            alt.altItems = nullptr;
            s += "|" + ListName(ComboItemsText(alt, 0, base)) + " while " + Footprint(row.altWhen, base, AnyValue()) +
                 "==" + std::to_string(row.altValue);
        }
    }
    if (!row.disabled.empty()) {
        // Rules keep their order in the table, so reordering them changes the description.
        s += "|off while ";
        for (std::size_t i = 0; i < row.disabled.size(); ++i)
            s += (i ? "; " : "") + DescribeRule(row.disabled[i], base);
    }
    switch (row.effect) {
        case Effect::kNone: break;
        case Effect::kSwitchAudioBoostOff: s += "|boost off"; break;
        case Effect::kChoiceSetsAudioBoost: s += "|choice sets boost"; break;
        case Effect::kExclusive: {
            s += "|clears";
            // Shows the bits of each excluded binding, not just their number, so an exclusion tied
            // to the wrong bit is visible.
            for (const Binding& b : row.excludes) s += " " + Footprint(b, base, {0, 1});
            break;
        }
        case Effect::kSoundRecordingMaster: s += "|sources on"; break;
        case Effect::kSoundRecordingSource: s += "|last source"; break;
    }
    if (row.noInfoButton) s += "|no info";
    return s;
}

}  // namespace zt::settings::rowcheck
