#include "core/firmware/revision_list.h"

#include "core/device/versions.h"
#include "core/firmware/server_firmware_list.h"
#include "core/support/text_codecs.h"
#include "core/text/language_names.h"

namespace zt::firmware {

namespace {

constexpr int kFourPartProduct = 0x3020;

// The version field ("v1.3": the first character is the letter) against the backed-up firmware.
bool sameVersion(const std::string& field, int nProductId, const device::CDeviceData& backup) {
    const std::string_view text = field.empty() ? std::string_view() : std::string_view(field).substr(1);
    if (nProductId == kFourPartProduct) {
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
    if (productName.empty()) return scan;
    bool group = false;
    if (const auto zero = bytes.find('\0'); zero != std::string_view::npos) bytes = bytes.substr(0, zero);
    const std::string text = support::Latin1ToUtf8(bytes);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // A blank line (LF alone) never ends a group; a CR alone is a line of no form.
        if (raw.empty()) continue;

        const ServerListLine line = SplitServerListLine(raw);
        const std::string path =
            line.count >= 3 ? TrimServerListField(line.fields[static_cast<std::size_t>(line.count - 1)]) : "";
        const bool ours = (line.count == 3 || line.count == 4) && TrimServerListField(line.fields[0]) == productName &&
                          ServerFileUrlPath(path).has_value();
        const bool matches = ours && sameVersion(TrimServerListField(line.fields[1]), nProductId, backup);
        if (line.count == 3) {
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
        if (FindEntryLanguage(scan.entries, language) >= 0) continue;
        scan.entries.push_back({path, language});
        if (!group) {
            group = true;
            scan.found = true;
            scan.selected = 0;
            scan.file = path;
        } else if (support::EqualsIgnoringAsciiCase(language, storedLanguage)) {
            scan.selected = FindEntryLanguage(scan.entries, text::TranslateLanguageName(language, 0));
            if (scan.selected < 0) scan.selected = static_cast<int>(scan.entries.size()) - 1;
            scan.file = path;
        }
    }
    return scan;
}

}  // namespace zt::firmware
