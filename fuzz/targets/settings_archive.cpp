// Settings backup archives as the restore page reads them: whatever the file holds, the record read from it keeps
// a valid FM region, writing it gives the archive's fixed 64 lines, and reading that back and writing again
// changes nothing but the device texts' line breaks (which the writer turns into spaces). A file taken as whole
// reads as it reads otherwise; an archive the writer made, and its form of older writers, is whole exactly when it
// names a product the program knows, and no cut of it is, whether after a line or inside one.
#include <algorithm>
#include <string>

#include "core/device/product_table.h"
#include "core/firmware/settings_archive.h"
#include "fuzz/fuzz_target.h"
#include "tests/support/older_archives.h"

using namespace zt::firmware;
using zt::device::CDeviceData;

namespace {

std::string written(const CDeviceData& d) { return FormatSettingsArchive(d, d.m_timeArchived); }

std::string withoutTexts(CDeviceData d) {
    d.m_strDeviceName.clear();
    for (auto& number : d.m_strSpeedDial) number.clear();
    return written(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDeviceData first = ParseSettingsArchive(zt::fuzz::asText(data, size));
    zt::fuzz::require(first.m_nFMRadioRegion >= 0 && first.m_nFMRadioRegion <= 5, "the FM region is valid");
    const std::string text = written(first);
    zt::fuzz::require(std::count(text.begin(), text.end(), '\n') == 64, "an archive has its 64 lines");
    zt::fuzz::require(text.find('\0') == std::string::npos, "an archive holds no zero byte");

    const CDeviceData second = ParseSettingsArchive(text);
    zt::fuzz::require(withoutTexts(second) == withoutTexts(first), "every number is read back as written");
    const std::string again = written(second);
    zt::fuzz::require(written(ParseSettingsArchive(again)) == again, "a written archive reads back to itself");

    if (const auto whole = ParseWholeSettingsArchive(zt::fuzz::asText(data, size)))
        zt::fuzz::require(written(*whole) == text, "a whole archive reads as any other");
    const bool known = zt::device::FindProduct(first.m_nProductId) != nullptr;
    zt::fuzz::require(ParseWholeSettingsArchive(text).has_value() == known,
                      "a written archive is whole when it names a known product");
    zt::fuzz::require(ParseWholeSettingsArchive(zt::test::OlderArchiveForm(text)).has_value() == known,
                      "so is its older form");
    for (std::size_t end = text.find('\n'); end + 1 < text.size(); end = text.find('\n', end + 1))
        zt::fuzz::require(!ParseWholeSettingsArchive(text.substr(0, end + 1)), "an archive cut after a line is none");
    zt::fuzz::require(!ParseWholeSettingsArchive(text.substr(0, size % text.size())), "a cut archive is none");
    zt::fuzz::require(!ParseWholeSettingsArchive(text.substr(0, text.size() - 1)), "an archive cut in a line is none");
    return 0;
}
