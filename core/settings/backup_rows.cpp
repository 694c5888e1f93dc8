/*
 * Turns a settings backup record into label and value texts for the product at hand. The family
 * builders fill one table, which is built on first use and then shared read-only. A lookup walks
 * that table in the order of the builders' calls and takes the first entry that fits the product,
 * firmware and FM radio state. The rows of that entry are then rendered from the backup record,
 * even where the entry was chosen by the connected device's firmware.
 */
#include "core/settings/backup_rows.h"

#include <algorithm>

#include "core/text/general_texts.h"
#include "core/text/vocabulary.h"

namespace zt::settings {

// The sources are tried in the order fixed, single, list; with none set, or a row outside the
// list, the text is empty.
std::string BackupText::In(int nLanguage) const {
    if (fixed) return fixed(nLanguage);
    if (single) return text::PickText(*single, nLanguage);
    if (list) {
        const std::vector<std::string> items = list(nLanguage);
        if (row >= 0 && std::size_t(row) < items.size()) return items[std::size_t(row)];
    }
    return {};
}

bool BackupEntry::Matches(const BackupContext& ctx) const {
    if (std::find(products.begin(), products.end(), ctx.productId) == products.end()) return false;
    const CDeviceData none;
    const CDeviceData* record = connectedFirmware ? ctx.connected : ctx.backup;
    // Without a record the bounds are tested against a default-constructed one, so a missing
    // device or backup doesn't dereference null.
    const CDeviceData& fw = record ? *record : none;
    // The lower bound is inclusive and the upper one exclusive: with From(1, 5) firmware 1.5 fits,
    // with Below(1, 5) it doesn't.
    if (from.Set() && from.Compare(fw) < 0) return false;
    if (below.Set() && below.Compare(fw) >= 0) return false;
    if (fmHidden >= 0 && (ctx.fmRadioState == FmRadioState::kHidden) != (fmHidden == 1)) return false;
    return true;
}

BackupEntry& BackupTable::Add(std::vector<int> products, std::vector<BackupRow> rows) {
    BackupEntry& e = m_entries.emplace_back();
    e.products = std::move(products);
    e.rows = std::move(rows);
    return e;
}

namespace {

const BackupTable& table() {
    static const BackupTable built = [] {
        BackupTable t;
        AddSetterFamilyBackups(t);
        AddFieldFamilyBackups(t);
        AddCameraBackups(t);
        AddChannelUnitBackups(t);
        AddWordIntercomBackups(t);
        AddValueHeadsetBackups(t);
        AddBlendHeadsetBackups(t);
        AddOlderIntercomBackups(t);
        AddQccHeadsetBackups(t);
        AddShortListBackups(t);
        AddSpeakerIntercomBackups(t);
        AddZvekIntercomBackups(t);
        return t;
    }();
    return built;
}

}  // namespace

std::span<const BackupEntry> AllBackupEntries() { return table().Entries(); }

// A builder has to add narrow entries before wide ones. Firmware 3.1 of 0x3112 fits the older
// intercoms' entries from 3.1, from 3.0 and without bounds, and gets the first.
const BackupEntry* FindBackupEntry(const BackupContext& ctx) {
    for (const BackupEntry& e : AllBackupEntries())
        if (e.Matches(ctx)) return &e;
    return nullptr;
}

std::string BackupValueText(const BackupRow& row, const CDeviceData& backup, int nLanguage) {
    const int v = row.value.Read(backup);
    switch (row.kind) {
        case BackupRow::kOnOff: return v == 0 ? text::GetTextDisabled(nLanguage) : text::GetTextEnabled(nLanguage);
        case BackupRow::kOffOn: return v == 1 ? text::GetTextDisabled(nLanguage) : text::GetTextEnabled(nLanguage);
        case BackupRow::kChoice:
            for (const BackupCase& c : row.cases)
                if (v >= c.low && v <= c.high) return c.text.In(nLanguage);
            return row.otherwise.In(nLanguage);
        case BackupRow::kIndexed: {
            // A stored value without a row of the list shows the row's default text, never a neighbour's text.
            const std::size_t count = row.list(nLanguage).size();
            // With offset 1 a stored 1 gives index 0, and a stored 0 gives -1 and so the default
            // text.
            const int index = v - row.offset;
            if (index >= 0 && std::size_t(index) < count)
                return BackupText{nullptr, nullptr, row.list, index}.In(nLanguage);
            return row.otherwise.In(nLanguage);
        }
        // With base 11 and sign -1 a stored 3 shows "8".
        case BackupRow::kNumber: return std::to_string(row.base + row.sign * v);
    }
    return {};
}

std::vector<BackupLine> BackupLines(const BackupContext& ctx, device::SettingPageKind subPage, int nLanguage) {
    std::vector<BackupLine> lines;
    if (subPage != device::SettingPageKind::kBasic || !ctx.backup) return lines;
    const BackupEntry* entry = FindBackupEntry(ctx);
    if (!entry) return lines;
    for (const BackupRow& row : entry->rows)
        lines.push_back({text::PickText(*row.label, nLanguage), BackupValueText(row, *ctx.backup, nLanguage)});
    return lines;
}

}  // namespace zt::settings
