/*
 * Finds the file of one given firmware version of a product in a single pass over the server's
 * list. Each line is tested for path, product and version; a single-file match ends the pass,
 * while language lines gather in scan.entries until a line that does not fit closes the group.
 */
#include "core/firmware/revision_list.h"

#include "core/device/product_table.h"
#include "core/device/versions.h"
#include "core/firmware/server_firmware_list.h"
#include "core/support/text_codecs.h"
#include "core/text/language_names.h"

namespace zt::firmware {

namespace {

// The version field ("v1.3": the first character is the letter) against the backed-up firmware.
bool sameVersion(const std::string& field, int nProductId, const device::CDeviceData& backup) {
    // The empty case is split off because substr(1) on an empty view throws std::out_of_range.
    const std::string_view text = field.empty() ? std::string_view() : std::string_view(field).substr(1);
    if (device::ProductHas(nProductId, device::kFourPartVersion)) {
        int type = 0, build = 0, major = 0, minor = 0;
        (void)device::ParseVersion4(text, type, build, major, minor);
        return backup.m_nFwType == type && backup.m_nFwBuild == build && backup.m_nFwMajor == major &&
               backup.m_nFwMinor == minor;
    }
    int major = 0, minor = 0;
    (void)device::ParseVersion2(text, major, minor);
    return backup.CompareFirmwareVersion(major, minor) == 0;
}

}  // namespace

RevisionScan ScanRevisionList(std::string_view bytes, std::string_view productName, int nProductId,
                              const device::CDeviceData& backup, std::string_view storedLanguage) {
    RevisionScan scan;
    // A first field of spaces trims to an empty text and would equal an empty product name.
    if (productName.empty()) return scan;
    bool group = false;
    EntryLanguages languages(scan.entries);
    // A blank line (LF alone) is left out, so it never ends a group.
    for (const ServerListLine& line : SplitServerList(bytes)) {
        const std::string path =
            line.count >= 3 ? TrimServerListField(line.fields[static_cast<std::size_t>(line.count - 1)]) : "";
        const bool ours = (line.count == 3 || line.count == 4) && TrimServerListField(line.fields[0]) == productName &&
                          ServerFileUrlPath(path).has_value();
        const bool matches = ours && sameVersion(TrimServerListField(line.fields[1]), nProductId, backup);
        if (line.count == 3) {
            // Closes the group even when this line matches, so a lone file never mixes with
            // language entries.
            if (group) break;
            if (!matches) continue;
            scan.found = true;
            scan.file = path;
            break;
        }
        if (line.count != 4 || !matches) {
            if (group) break;
            continue;
        }
        const std::string language = TrimServerListField(line.fields[2]);
        const int added = languages.Add(language, path);
        // A repeated language is skipped without closing the group, and its first file stays.
        if (added < 0) continue;
        if (!group) {
            group = true;
            scan.found = true;
            scan.selected = 0;
            scan.file = path;
        } else if (support::EqualsIgnoringAsciiCase(language, storedLanguage)) {
            scan.selected = languages.Find(text::TranslateLanguageName(language, 0));
            // Find gives -1 when no entry bears the translated name; the line's own entry then
            // keeps selected a valid index.
            if (scan.selected < 0) scan.selected = added;
            scan.file = path;
        }
    }
    return scan;
}

}  // namespace zt::firmware
