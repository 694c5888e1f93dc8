#pragma once
// Building blocks of the backup layout files: row constructors and the value mappings that families share.
#include <initializer_list>
#include <vector>

#include "core/settings/backup_rows.h"
#include "core/text/general_texts.h"
#include "core/text/vocabulary.h"

namespace zt::settings::backup {

using D = CDeviceData;
namespace t = text;
using Rows = std::vector<BackupRow>;

inline BackupText Enabled() { return {&t::GetTextEnabled}; }
inline BackupText Disabled() { return {&t::GetTextDisabled}; }
inline BackupText Disable() { return {&t::GetTextDisable}; }
inline BackupText Single(const t::LocalizedTextTable& table) { return {nullptr, &table}; }
inline BackupText Row(ComboItems list, int row) { return {nullptr, nullptr, list, row}; }

inline Binding Get(int (D::*get)() const) { return Codec(get, nullptr); }

inline BackupRow OnOff(const t::LocalizedTextTable& label, Binding b) {
    BackupRow r;
    r.label = &label;
    r.kind = BackupRow::kOnOff;
    r.value = b;
    return r;
}
inline BackupRow OffOn(const t::LocalizedTextTable& label, Binding b) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kOffOn;
    return r;
}
// Each value maps to a text; every value no case names shows otherwise.
inline BackupRow Choice(const t::LocalizedTextTable& label, Binding b, std::initializer_list<BackupCase> cases,
                        BackupText otherwise) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kChoice;
    r.cases.assign(cases);
    r.otherwise = otherwise;
    return r;
}
// Row value - offset of the list.
inline BackupRow Indexed(const t::LocalizedTextTable& label, Binding b, ComboItems list, int offset) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kIndexed;
    r.list = list;
    r.offset = offset;
    return r;
}
// The number base + sign * value.
inline BackupRow Number(const t::LocalizedTextTable& label, Binding b, int base, int sign) {
    BackupRow r = OnOff(label, b);
    r.kind = BackupRow::kNumber;
    r.base = base;
    r.sign = sign;
    return r;
}

inline Rows Without(Rows rows, const t::LocalizedTextTable& label) {
    std::erase_if(rows, [&label](const BackupRow& r) { return r.label == &label; });
    return rows;
}
inline Rows Concat(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// 0 "Disabled", 1 "Low", 2 "Medium", any other value "High".
inline BackupRow SmartVolume(Binding b) {
    return Choice(t::SmartVolumeControlTable, b,
                  {{0, 0, Disabled()}, {1, 1, Row(ThreeLevelList, 0)}, {2, 2, Row(ThreeLevelList, 1)}},
                  Row(ThreeLevelList, 2));
}
// "Level 1" .. "Level 10" for 1 .. 10.
inline BackupRow TenLevels(const t::LocalizedTextTable& label, Binding b) {
    return Indexed(label, b, TenLevelList, 1);
}
// The voice-prompt languages 0 .. 10; any other value "English".
inline BackupRow Language(const t::LocalizedTextTable& label, Binding b) {
    BackupRow r = Indexed(label, b, ElevenLanguageList, 0);
    r.otherwise = Row(ElevenLanguageList, 0);
    return r;
}

}  // namespace zt::settings::backup
