/*
 * Decides what the restore page shows for a device backup. RestoreViewOf tells which rows are
 * visible, or that a settings list stands in their place, and FillRestoreLabels writes the title,
 * version, date and row texts. Both pick by product number, sub-page kind and, for some products,
 * the backup's firmware version, but from separate tables: basicRows holds counts and labelLayout
 * holds the rows themselves. The two have to agree for the basic sub-page, or a visible row would
 * stay blank or a written one hidden. Nothing is kept between calls.
 */
#include "core/settings/restore_layout.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <iterator>
#include <span>

#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/restore_texts.h"
#include "core/text/vocabulary.h"

namespace zt::settings {

namespace {

using device::CDeviceData;
namespace t = text;

bool has(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool has(std::span<const int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
// Strictly older: a backup of exactly 4.1 is not older than 4.1, so a chain of these tests splits
// versions into ranges that include their lower bound.
bool older(const CDeviceData& d, int major, int minor) { return d.CompareFirmwareVersion(major, minor) < 0; }

// ---- which rows are visible ----

// The products whose basic settings are in the list and whose FM radio sub-page hides rows 3 and 4.
constexpr int kListWithFmSplit[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
                                    0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
// The other products whose basic settings are in the list.
constexpr int kList[] = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082,  0x3085,  0x3110, 0x3112,
    0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136,  0x3140,  0x3142, 0x3144,
    0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,  0x3213,  0x3214, 0x3215,
    0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320,  0x3330,  0x3340, 0x3341,
    0x3350, 0x3360, 0x3370, 0x3400, 0x3500, 0x3540, 0x3560, 0x3570, 0x3900, 0x4023, 0x4050,  0x4210,  0x4310, 0x4330,
    0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5410,  0x5412,  0x5414, 0x5416,
    0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442,  0x5443,  0x5444, 0x5445,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5552,  0x5553,  0x5560, 0x5562,
    0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5610,  0x5611,  0x5612, 0x5620,
    0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6038, 0x6039, 0x6112,  0x6114,  0x6210, 0x6310,
    0x6320, 0x6322, 0x6330, 0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510,  0x6600,  0x6610, 0x6700,
    0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6815, 0x6900, 0x32640, 0x55533,
};

// Marker outside the real row counts. RestoreViewOf has to test for it before calling firstRows,
// which would take -1 as no visible rows.
constexpr int kListRows = -1;

// Rows of the basic sub-page; nothing when the product is not in the table.
std::optional<int> basicRows(int id, const CDeviceData& b) {
    // Counts follow the rows that labelLayout builds for the same versions. Firmware 4.1 has five
    // rows plus Microphone Boosting, so 6; at 4.2 PLC goes, so 5; at 5.0 Sidetone comes, so 6.
    if (has({0x4D10, 0x4D30, 0x4D40}, id)) {
        if (older(b, 4, 0)) return 3;
        if (older(b, 4, 1)) return 4;
        if (older(b, 4, 2)) return 6;
        if (older(b, 5, 0)) return 5;
        return 6;
    }
    if (has({0x5020, 0x5070}, id)) {
        if (older(b, 4, 0)) return 3;
        if (older(b, 4, 1)) return 4;
        if (older(b, 4, 2)) return 5;
        return 4;
    }
    // The same steps without the Microphone Boosting row, hence one less from 4.1 on.
    if (has({0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}, id)) {
        if (older(b, 4, 0)) return 3;
        if (older(b, 4, 1)) return 4;
        if (older(b, 4, 2)) return 5;
        if (older(b, 5, 0)) return 4;
        return 5;
    }
    // labelLayout also splits at 1.2, but there High Quality A2DP replaces PLC, so the count stays
    // 3 until Sidetone joins at 2.0.
    if (has({0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}, id)) return older(b, 2, 0) ? 3 : 4;
    if (id == 0x2020) return older(b, 1, 1) ? 5 : 6;
    if (has({0x4D21, 0x6430, 0x4040, 0x2120, 0x4021}, id)) return 1;
    if (has({0x4110, 0x4111, 0x4112, 0x4113, 0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490, 0x5210}, id))
        return 2;
    if (has({0x4D85, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121}, id)) return 4;
    if (has({0x4120, 0x4D75, 0x5011}, id)) return 5;
    if (has({0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, id)) return 3;
    if (has(kListWithFmSplit, id) || has(kList, id)) return kListRows;
    // Differs from a count of 0: RestoreViewOf returns a default view for such a product, whatever
    // the sub-page.
    return std::nullopt;
}

// The products whose rows are the same on every sub-page.
bool sameOnEveryKind(int id) {
    // Has to name the same products as the everyKind entries of labelLayout: this list decides the
    // visible rows, that flag the texts.
    return has({0x2120, 0x4021, 0x5210, 0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, id);
}

RestoreView firstRows(int n) {
    RestoreView v;
    for (int i = 0; i < kRestoreRowCount; ++i) v.rows[static_cast<std::size_t>(i)] = i < n;
    return v;
}

// ---- the rows' texts ----

enum class Row {
    kVoxPhone,
    kVoxIntercom,
    kEdr,
    // Picked for the 0x4D10 and 0x5020 groups below firmware 4.0. It shares label and field with
    // kEdr, so swapping the two prints the opposite state.
    kEdrEarly,
    kPlc,
    kHqA2dp,
    kMicBoost,
    kSidetone,
    kNoiseControl,
    kAgc,
    kAudioBoost,
    kTxGain,
    kChannelTimeout,
};
using Rows = std::vector<Row>;

// What the layout of a product writes: basic rows (nothing: none), and whether it has speed-dial and FM rows.
struct LabelLayout {
    Rows basic;
    bool speedDial = false;
    bool fmRadio = false;
    bool everyKind = false;  // the basic rows are written on every sub-page
    bool fmRadioOnItsPageOnly = false;  // an empty sub-page list gets no FM rows
};

constexpr int kLayout11[] = {0x2030, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530,
                             0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5560, 0x5562, 0x5564};
constexpr int kLayout12[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070,  0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
    0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134,  0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152,
    0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211,  0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218,
    0x3221, 0x3232, 0x3240, 0x3260, 0x3264, 0x32640, 0x3300, 0x3310, 0x3320, 0x3330, 0x3900, 0x5424, 0x5426,
    0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520,  0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536,
    0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611,  0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710,
    0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014,  0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034,
    0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,  0x6330, 0x6335, 0x6340, 0x6400,
};

// The first matching test wins. The closing kList test has to stay last, because kList also holds
// the products of kLayout11 and many of kLayout12, which would otherwise get fmRadioOnItsPageOnly
// and lose their FM rows outside the FM sub-page.
LabelLayout labelLayout(int id, const CDeviceData& b) {
    using enum Row;
    if (has({0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}, id)) {
        Rows rows;
        if (older(b, 4, 0)) rows = {kVoxPhone, kVoxIntercom, kEdrEarly};
        else if (older(b, 4, 1)) rows = {kVoxPhone, kVoxIntercom, kEdr, kPlc};
        else if (older(b, 4, 2)) rows = {kVoxPhone, kVoxIntercom, kEdr, kPlc, kHqA2dp};
        else if (older(b, 5, 0)) rows = {kVoxPhone, kVoxIntercom, kEdr, kHqA2dp};
        else rows = {kVoxPhone, kVoxIntercom, kEdr, kHqA2dp, kSidetone};
        if (!older(b, 4, 1) && has({0x4D10, 0x4D30, 0x4D40}, id)) rows.push_back(kMicBoost);
        return {rows, true, true};
    }
    if (id == 0x6000) return {{kVoxPhone, kEdr, kHqA2dp, kSidetone}, true, false};
    if (id == 0x4D21) return {{kSidetone}, true, true};
    if (has({0x4D75, 0x5011}, id)) return {{kVoxPhone, kVoxIntercom, kEdr, kHqA2dp, kSidetone}, true, false};
    if (has({0x5020, 0x5070}, id)) {
        if (older(b, 4, 0)) return {{kVoxPhone, kVoxIntercom, kEdrEarly}, true, false};
        if (older(b, 4, 1)) return {{kVoxPhone, kVoxIntercom, kEdr, kPlc}, true, false};
        if (older(b, 4, 2)) return {{kVoxPhone, kVoxIntercom, kEdr, kPlc, kHqA2dp}, true, false};
        return {{kVoxPhone, kVoxIntercom, kEdr, kHqA2dp}, true, false};
    }
    if (id == 0x4040) return {{kSidetone}, false, false};
    if (id == 0x2020) {
        Rows rows = {kVoxPhone, kVoxIntercom, kEdr, kHqA2dp, kSidetone};
        if (!older(b, 1, 1)) rows.push_back(kNoiseControl);
        return {rows, true, false};
    }
    if (has({0x6110, 0x6111, 0x6120, 0x6121}, id)) return {{kEdr, kHqA2dp, kSidetone, kNoiseControl}, true, false};
    if (has({0x4110, 0x4111, 0x4112, 0x4113}, id)) return {{kEdr, kHqA2dp}, true, false};
    if (id == 0x4120) return {{kEdr, kHqA2dp, kSidetone, kNoiseControl, kAgc}, true, false};
    if (has(kLayout11, id)) return {{}, true, true};
    if (has(kLayout12, id))
        return {{kAudioBoost, kVoxPhone, kVoxIntercom, kHqA2dp, kSidetone, kNoiseControl}, true, true};
    if (has({0x6020, 0x6022, 0x6024}, id)) return {{}, true, false};
    if (has({0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}, id)) return {{kVoxPhone, kEdr}, true, false};
    if (id == 0x6430) return {{kVoxPhone}, true, false};
    if (has({0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}, id)) {
        if (older(b, 1, 2)) return {{kVoxPhone, kEdr, kPlc}, true, true};
        if (older(b, 2, 0)) return {{kVoxPhone, kEdr, kHqA2dp}, true, true};
        return {{kVoxPhone, kEdr, kHqA2dp, kSidetone}, true, true};
    }
    if (id == 0x4D85) return {{kVoxPhone, kEdr, kHqA2dp, kSidetone}, true, true};
    // The last value is everyKind, so FillRestoreLabels takes the basic branch for each sub-page
    // and the two false flags are not consulted.
    if (has({0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}, id))
        return {{kVoxPhone, kEdr, kHqA2dp}, false, false, true};
    if (has({0x2120, 0x4021}, id)) return {{kVoxPhone}, false, false, true};
    if (id == 0x5210) return {{kTxGain, kChannelTimeout}, false, false, true};
    // The other products whose basic settings are in the list: the page shows their speed-dial and FM radio
    // sub-pages in the rows, so the rows carry the backed-up numbers and presets.
    if (has(kList, id)) return {{}, true, true, false, true};
    // A product found nowhere above, such as 0x3020, still gets its title, version and date, but
    // no row texts.
    return {};
}

std::string onState(int v, int l) { return v != 0 ? t::GetTextEnabled(l) : t::GetTextDisabled(l); }
// Only 1 reads as disabled; 0 and values such as 2 read as enabled. onState turns this round for 0
// and 1, so a field sent through the wrong one shows the opposite state.
std::string oneIsOff(int v, int l) { return v == 1 ? t::GetTextDisabled(l) : t::GetTextEnabled(l); }

template <std::size_t N>
std::string option(const t::LocalizedOptionTable<N>& table, int l, int row) {
    // Language and row are both clamped, since the row can come straight from the backup: -1 gives
    // the first entry and a number past the end the last. N must be at least 1, as std::clamp
    // needs its low bound not above the high one.
    const auto lang = static_cast<std::size_t>(std::clamp(l, 0, t::kLanguageCount - 1));
    return table[lang][static_cast<std::size_t>(std::clamp(row, 0, int(N) - 1))];
}

// Maps the stored gain to a row of LowMediumHighTable: 12 to 0, 17 to 2 and any other value to the
// middle row 1.
int transmitGainRow(int v) { return v == 12 ? 0 : v == 17 ? 2 : 1; }

RestoreRowText settingRow(Row row, const CDeviceData& b, int l) {
    const auto named = [&](const t::LocalizedTextTable& label, std::string value) {
        return RestoreRowText{t::PickText(label, l) + ":", std::move(value)};
    };
    switch (row) {
        case Row::kVoxPhone: return named(t::VoxPhoneTable, onState(b.m_nHandsfreeVOX, l));
        case Row::kVoxIntercom: return named(t::VoxIntercomTable, onState(b.m_nIntercomVOX, l));
        // The record keeps EDR as an off-flag; early firmware kept it the other way round.
        case Row::kEdr: return named(t::EdrEnhancedDataRateTable, onState(b.m_nEDR == 0, l));
        case Row::kEdrEarly: return named(t::EdrEnhancedDataRateTable, onState(b.m_nEDR, l));
        case Row::kPlc: return named(t::PlcTable, onState(b.m_nPLC, l));
        case Row::kHqA2dp: return named(t::HighQualityA2dpTable, onState(b.m_nBitpoolRate, l));
        case Row::kMicBoost: return named(t::MicrophoneBoostingTable, onState(b.m_nMicrophoneBoost, l));
        case Row::kSidetone: return named(t::SidetoneTable, onState(b.m_nSidetone, l));
        case Row::kNoiseControl: return named(t::MirrowendHushTable, oneIsOff(b.m_nMirrowendHush, l));
        case Row::kAgc: return named(t::AutoGainControlTable, oneIsOff(b.m_nAutoGainControl, l));
        case Row::kAudioBoost: return named(t::AudioBoostTable, oneIsOff(b.m_nAudioBoost, l));
        case Row::kTxGain:
            return named(t::RadioTransmitGainTable,
                         option(t::LowMediumHighTable, l, transmitGainRow(b.m_nRadioTransmitGain)));
        case Row::kChannelTimeout:
            return {t::PickText(t::AudioChannelTimeoutTable, l) + " :",
                    std::to_string(b.m_nAudioChannelTimeout) + " " + t::GetTextSeconds(l)};
    }
    return {};
}

std::string trimmed(std::string s) {
    // Compares with four fixed characters instead of calling isspace, which is undefined for
    // negative char values such as UTF-8 bytes can have.
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.back())) s.pop_back();
    std::size_t start = 0;
    while (start < s.size() && space(s[start])) ++start;
    return s.substr(start);
}

std::string archiveDate(std::time_t when, int l) {
    std::tm local{};
    if (!localtime_r(&when, &local)) return {};
    char out[128];
    // strftime returns 0 and leaves the buffer unspecified when the text does not fit, so the
    // string is built from n and not from a terminator.
    const std::size_t n = std::strftime(out, sizeof out, t::GetTextDateTimeFormat(l).c_str(), &local);
    return trimmed(std::string(out, n));
}

std::string versionText(int id, const CDeviceData& b) {
    const auto join = [](std::initializer_list<int> parts) {
        std::string s = "v";
        // The size test leaves out the dot before the first part, as s then holds only the v: 2, 0
        // and 3 give v2.0.3.
        for (int p : parts) s += (s.size() > 1 ? "." : "") + std::to_string(p);
        return s;
    };
    if (id == 0x3020) return join({b.m_nFwType, b.m_nFwBuild, b.m_nFwMajor, b.m_nFwMinor});
    if (id == 0x5345 || id == 0x5346) return join({b.m_nFwMajor, b.m_nFwMinor, b.m_nFwBuild});
    return join({b.m_nFwMajor, b.m_nFwMinor});
}

// Rows 0 to 2 of the speed-dial sub-page: "Speed Dial n:" and the backed-up number, or "Empty".
std::array<RestoreRowText, 3> SpeedDialRowTexts(const CDeviceData& b, int l) {
    std::array<RestoreRowText, 3> rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].label = t::PickText(t::SpeedDialTable, l) + " " + std::to_string(i + 1) + ":";
        rows[i].value = b.m_strSpeedDial[i].empty() ? t::PickText(t::EmptyTable, l) : b.m_strSpeedDial[i];
    }
    return rows;
}

void writeFmRows(RestoreLabels& out, const CDeviceData& b, int l) {
    out.presetLabels = true;
    // Reuses the date fields for the radio region, so this must run after FillRestoreLabels has
    // written the date, or the date would replace it.
    out.dateLabel = t::PickText(t::RadioRegionTable, l) + ":";
    out.dateValue = option(t::FmRegionTable, l, b.m_nFMRadioRegion);
    // Ten presets share five rows, odd numbers in the label and even ones in the value: 7 and 8
    // both give (n - 1) / 2 = 3. Odd lines get 25 leading spaces, and numbers up to 9 one more so
    // that they line up with 10.
    for (int n = 1; n <= 10; ++n) {
        const std::string line =
            std::string(n % 2 ? 25 : 0, ' ') + (n <= 9 ? " " : "") + std::to_string(n) + ": " + FmPresetText(b, n, l);
        auto& row = out.rows[static_cast<std::size_t>((n - 1) / 2)];
        (n % 2 ? row.label : row.value) = line;
    }
    // Row 5 follows the preset rows. Products in kListWithFmSplit show rows 0 to 2 and this one,
    // thus presets 1 to 6.
    out.rows[5] = {t::PickText(t::RdsAfTable, l) + ":", onState(b.m_nFMRadioRDS, l)};
}

}  // namespace

// Counts visible rows wherever they stand: the split FM view gives 4 although its last row is row
// 5, so the count does not tell where the last row is.
int RestoreView::RowCount() const { return static_cast<int>(std::count(rows.begin(), rows.end(), true)); }

RestoreView RestoreViewOf(int id, device::SettingPageKind kind, const CDeviceData& backup) {
    const std::optional<int> basic = basicRows(id, backup);
    if (!basic) return {};
    if (kind == device::SettingPageKind::kBasic || sameOnEveryKind(id)) {
        if (*basic != kListRows) return firstRows(*basic);
        RestoreView list;
        list.list = true;
        return list;
    }
    // 0x4040 has no speed-dial rows of its own: its other sub-pages keep all six.
    if (id == 0x4040) return firstRows(kRestoreRowCount);
    if (kind == device::SettingPageKind::kSpeedDial) return firstRows(3);
    if (has(kListWithFmSplit, id)) {
        RestoreView v = firstRows(3);
        v.rows[5] = true;
        return v;
    }
    return firstRows(kRestoreRowCount);
}

std::vector<int> RestoreListProducts() {
    // Copies the same two arrays that basicRows tests, so the result holds exactly the products
    // that get a list view. The split group comes first and nothing is sorted.
    std::vector<int> out(std::begin(kListWithFmSplit), std::end(kListWithFmSplit));
    out.insert(out.end(), std::begin(kList), std::end(kList));
    return out;
}

std::string FmPresetText(const CDeviceData& b, int n, int l) {
    // n counts from 1. A number outside 1 to 10 becomes 0 and reads as Empty, so the array is not
    // indexed out of range.
    const int v = n >= 1 && n <= 10 ? b.m_naFMRadioPreset[static_cast<std::size_t>(n - 1)] : 0;
    // A value that is no frequency of the band (an archive edited by hand, a record from another region) would
    // read as a station the radio never tunes to.
    if (v == 0 || device::CheckFmFrequency(b.m_nFMRadioRegion, v) != device::kFmFrequencyValid)
        return t::PickText(t::EmptyTable, l);
    char mhz[32];
    // Presets are stored in hundredths of a megahertz. Values below 10000 get two spaces to line
    // up with three-digit ones: 8750 gives 87.5 MHz after the spaces, 10120 gives 101.2 MHz.
    std::snprintf(mhz, sizeof mhz, "%s%0.1f MHz", v < 10000 ? "  " : "", v / 100.0);
    return mhz;
}

RestoreLabels FillRestoreLabels(int id, device::SettingPageKind kind, const CDeviceData& b, int nLanguageCount, int l) {
    RestoreLabels out;
    out.title = t::GetTextBackupFirmwareInformation(l);
    const std::string version = t::GetTextVersion(l);
    out.versionValue = versionText(id, b);
    // With a language count the label carries the version itself and is centred; for 0x5345 on
    // 2.0.3 it ends in v2.0 while versionValue is v2.0.3. Otherwise the label is only the word and
    // a colon.
    if (nLanguageCount > 0) {
        out.versionLabelCentred = true;
        // The label keeps to two parts where the value shows three.
        const bool twoParts = id == 0x5345 || id == 0x5346;
        out.versionLabel =
            version + ": " +
            (twoParts ? "v" + std::to_string(b.m_nFwMajor) + "." + std::to_string(b.m_nFwMinor) : out.versionValue);
    } else {
        out.versionLabel = version + ":";
    }
    out.dateLabel = t::PickText(t::DateTable, l) + ":";
    out.dateValue = archiveDate(b.m_timeArchived, l);

    const LabelLayout layout = labelLayout(id, b);
    if (layout.everyKind || kind == device::SettingPageKind::kBasic) {
        // Bounded by both sizes; rows that the layout does not fill are left as they were
        // constructed.
        for (std::size_t i = 0; i < layout.basic.size() && i < out.rows.size(); ++i)
            out.rows[i] = settingRow(layout.basic[i], b, l);
    } else if (kind == device::SettingPageKind::kSpeedDial) {
        if (layout.speedDial) {
            const auto speedDial = SpeedDialRowTexts(b, l);
            std::copy(speedDial.begin(), speedDial.end(), out.rows.begin());
        }
    } else if (layout.fmRadio && (kind == device::SettingPageKind::kFmRadio || !layout.fmRadioOnItsPageOnly)) {
        // Kinds other than basic and speed dial land here, so the FM rows are also written for a
        // kind that is not kFmRadio, unless fmRadioOnItsPageOnly is set.
        writeFmRows(out, b, l);
    }
    return out;
}

}  // namespace zt::settings
