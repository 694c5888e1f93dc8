// The server's list of earlier firmware: the file a restore would fetch for a backup.
#include "core/firmware/revision_list.h"

#include "core/firmware/server_firmware_list.h"
#include "core/support/text_codecs.h"
#include "fuzz/fuzz_target.h"

// Builds a backup record and a product from the input, scans the same input as the server's list,
// and checks the result by its three shapes. Nothing found must leave every field empty; a single
// file comes without entries or a selection; a list of languages needs a valid selection that
// agrees with the file. Each file offered must also pass ServerFileUrlPath.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zt::firmware;
    using zt::fuzz::require;
    const std::string_view text = zt::fuzz::asText(data, size);
    zt::device::CDeviceData backup;
    // The first byte picks the backed-up version among those the seeds name.
    const unsigned pick = size ? static_cast<unsigned char>(text[0]) % 4 : 0;
    // The four picks give versions 1.2, 2.2, 1.3 and 2.3: for pick 3, major is 1 + 1 and minor 1 +
    // 2.
    backup.m_nFwMajor = 1 + static_cast<int>(pick % 2);
    backup.m_nFwMinor = static_cast<int>(pick / 2) + 2;
    backup.m_nFwType = 1;
    backup.m_nFwBuild = 2;
    const int product = size % 2 ? 0x3020 : 0x4D10;

    const RevisionScan scan = ScanRevisionList(text, "QELVO", product, backup, "French");
    if (!scan.found) {
        require(scan.entries.empty() && scan.file.empty() && scan.selected == -1, "nothing found offers nothing");
        return 0;
    }
    require(ServerFileUrlPath(scan.file).has_value(), "only a safe server path is ever fetched");
    if (scan.entries.empty()) {
        require(scan.selected == -1, "a single file has no language");
        return 0;
    }
    require(scan.selected >= 0 && scan.selected < static_cast<int>(scan.entries.size()), "a language is chosen");
    // The index is checked above before it is used here, since -1 cast to size_t would be a huge
    // position.
    require(scan.file == scan.entries[static_cast<std::size_t>(scan.selected)].file, "the file follows the choice");
    for (std::size_t i = 0; i < scan.entries.size(); ++i) {
        require(ServerFileUrlPath(scan.entries[i].file).has_value(), "every language's file is a safe path");
        for (std::size_t j = i + 1; j < scan.entries.size(); ++j)
            require(!zt::support::EqualsIgnoringAsciiCase(scan.entries[i].language, scan.entries[j].language),
                    "one entry per language");
    }
    return 0;
}
