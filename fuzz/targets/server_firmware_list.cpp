// The server's firmware list: the scan for one product, and the file it would fetch and save.
#include <algorithm>

#include "core/firmware/server_firmware_list.h"
#include "fuzz/fuzz_target.h"

namespace {

// Compares sizes first because std::equal takes its length from a alone and would read past a
// shorter b. Only A to Z are folded, so other bytes must match exactly.
bool sameLanguage(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

}  // namespace

// Takes the input first as a single line, then as a whole list, and follows a find through to the
// save name and the status record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::firmware;
    using zt::fuzz::require;
    const std::string_view text = zt::fuzz::asText(data, size);
    // Without a line break, find gives npos and substr takes the whole text, so a lone line is
    // split too.
    const ServerListLine line = SplitServerListLine(text.substr(0, text.find('\n')));
    require(line.count == 0 || (line.count >= 2 && line.count <= 4), "a line has no fields or two to four");

    const ServerFirmwareScan scan = ScanServerFirmwareList(text, "QELVO", "French");
    if (!scan.found) {
        require(scan.entries.empty() && scan.file.empty(), "nothing found offers nothing");
        return 0;
    }
    require(ServerFileUrlPath(scan.file).has_value(), "only a safe server path is ever offered");
    const std::string name = ServerFileSaveName(scan.file);
    // A name with a slash, or either dot name, would lead out of the folder or name a folder
    // instead of a file.
    require(name.find('/') == std::string::npos && name != "." && name != "..", "the save name is one plain name");
    if (!scan.entries.empty()) {
        // An empty entry list skips these checks, because a find may offer a file without any
        // language to choose.
        require(scan.selected >= 0 && scan.selected < static_cast<int>(scan.entries.size()), "a language is chosen");
        require(scan.file == scan.entries[static_cast<std::size_t>(scan.selected)].file, "the file follows the choice");
        for (std::size_t i = 0; i < scan.entries.size(); ++i)
            for (std::size_t j = i + 1; j < scan.entries.size(); ++j)
                require(!sameLanguage(scan.entries[i].language, scan.entries[j].language), "one entry per language");
    }
    CFirmwareStatus status;
    // Resets the record before the scan is applied, so the entries counted below come from this
    // scan.
    status.Reset(zt::firmware::StatusReset::kServerCheck);
    ApplyServerFirmwareScan(scan, size % 2 ? 0x3020 : 0x4D10, status);
    // Holds for a find without entries as well, where the record must count 0.
    require(status.EntryCount() == static_cast<int>(scan.entries.size()), "every entry reaches the record");
    require(status.Snapshot().m_strServerFile == scan.file, "the record holds the chosen file");
    return 0;
}
